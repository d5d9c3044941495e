// Efficiencies and sufficiencies, the farmers' responses (area given up and
// regained, where the water goes, the rotation flag, the once-only warning)
// and the shallow-water-table cut of field irrigation by depth class.
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/responses.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kTol = 1e-12;

class ResponsesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        RunState.AreaReducedReported = true;  // no list is open in most tests
    }
    void TearDown() override {
        WarnFile.Discard();
        RunState = TRunState{};
        DataMod = TDataMod{};
    }
};

// ---------- efficiencies ----------

TEST_F(ResponsesTest, EfficienciesAndSufficiencies) {
    TRunState& r = RunState;
    double A = 0.5, B = 0.3, EpA = 0.8, EpB = 0.6, IaA = 1.0, IaB = 0.0, Pp = 0.1;
    r.EaA = 0.7;
    r.RrA = 0.05;
    r.EaB = 0.3;
    r.RrB = 0.0;
    r.It = 0.6;
    CalcEfficiencies(A, B, EpA, EpB, IaA, IaB, Pp);
    EXPECT_NEAR(r.FfA, (0.7 - 0.05) / 1.1, kTol);
    EXPECT_EQ(r.FfB, 0);  // no irrigation of B land
    EXPECT_NEAR(r.FfT, ((0.7 - 0.05) * 0.5 + 0.3 * 0.3) / 0.7, kTol);
    EXPECT_NEAR(r.JsA, 0.7 / 0.8, kTol);
    EXPECT_NEAR(r.JsB, 0.5, kTol);
}

TEST_F(ResponsesTest, EfficienciesAreCappedAtOneButNotBelow) {
    TRunState& r = RunState;
    double A = 1, B = 0, EpA = 1.0, EpB = 0.0, IaA = 0.2, IaB = 0.2, Pp = 0.0;
    r.EaA = 0.9;  // more used than applied
    r.EaB = 0.0;
    r.RrB = 0.3;  // the rise exceeds the use: negative
    r.It = 0.2;
    CalcEfficiencies(A, B, EpA, EpB, IaA, IaB, Pp);
    EXPECT_EQ(r.FfA, 1);
    EXPECT_NEAR(r.FfB, -0.3 / 0.2, kTol);
    EXPECT_EQ(r.FfT, 1);
    EXPECT_EQ(r.JsB, 0);  // EaB and EpB not above 0.001
    // Stored thresholds: an irrigation of exactly 0.001 counts as present.
    IaA = 0.001;
    r.It = 0.0;
    CalcEfficiencies(A, B, EpA, EpB, IaA, IaB, Pp);
    EXPECT_EQ(r.FfA, 1);
    EXPECT_EQ(r.FfT, 0);
}

// ---------- farmers' responses ----------

struct Field {
    double A = 0.5, A0 = 0.5, B = 0.3, B0 = 0.3, Io = 0.0, IaA = 1.0, IaB = 0.8, FsA = 0.8, FsB = 0.8;
    void Respond() { ApplyFarmersResponses(A, A0, B, B0, Io, IaA, IaB, FsA, FsB); }
};

TEST_F(ResponsesTest, ReductionOfALandByCause) {
    struct Case {
        const char* what;
        double CrA, JsA, FfA;
        double A, IaA, Io;
        bool flag;
    };
    const Case cases[] = {
        {"at the threshold: nothing", 6.0, 0.8, 0.7, 0.5, 1.0, 0, false},
        {"salinity above: 5 %, water spread", 7.0, 0.9, 0.7, 0.475, 1.0 / 0.95, 0, true},
        {"salinity 1.5 x: 10 %", 9.0, 0.9, 0.7, 0.45, 1.0 / 0.9, 0, true},
        {"shortage only: 5 %, no rotation flag", 5.0, 0.75, 0.7, 0.475, 1.0 / 0.95, 0, false},
        {"severe shortage: 10 %", 5.0, 0.65, 0.7, 0.45, 1.0 / 0.9, 0, false},
        {"plentiful water poorly used goes to the bypass", 7.0, 1.0, 0.5, 0.475, 1.0, (1 / 0.95 - 1) * 0.475, true},
    };
    for (const Case& c : cases) {
        SetUp();
        TRunState& r = RunState;
        DataMod.Kr = 0;
        r.CAmax = 6.0;
        r.CBmax = 6.0;
        r.CrA = c.CrA;
        r.CrB = 2.0;
        r.JsA = c.JsA;
        r.JsB = 1.0;
        r.FfA = c.FfA;
        Field f;
        f.Respond();
        EXPECT_NEAR(f.A, c.A, kTol) << c.what;
        EXPECT_NEAR(f.IaA, c.IaA, kTol) << c.what;
        EXPECT_NEAR(f.Io, c.Io, kTol) << c.what;
        EXPECT_EQ(r.RotationResponseFlag, c.flag) << c.what;
        EXPECT_EQ(f.B, 0.3) << c.what;  // B land responds only under key 3
    }
}

TEST_F(ResponsesTest, SmallAreaReducedBelowOnePercentIsGivenUp) {
    TRunState& r = RunState;
    r.CAmax = 6;
    r.CrA = 7;
    r.JsA = 0.9;
    Field f;
    f.A = 0.0104;
    f.Respond();
    EXPECT_EQ(f.A, 0);
}

TEST_F(ResponsesTest, RecoveryUpToTheGivenArea) {
    TRunState& r = RunState;
    r.CAmax = 6;
    r.CrA = 5.0;  // below CAmax - 0.5
    r.JsA = 0.95;
    r.RotationResponseFlag = true;
    // Bypass large enough: the regained land is irrigated from it.
    Field f;
    f.A = 0.4;
    f.A0 = 0.5;
    f.Io = 0.2;
    f.Respond();
    const double A = 0.4 / 0.95, rr = A / 0.4;
    EXPECT_NEAR(f.A, A, kTol);
    EXPECT_NEAR(f.Io, 0.2 - (1 - 1 / rr) * A * 1.0, kTol);
    EXPECT_EQ(f.IaA, 1.0);
    EXPECT_TRUE(r.RotationResponseFlag);
    // Recovery past the given fraction stops there and clears the rotation flag.
    Field g;
    g.A = 0.49;
    g.A0 = 0.5;
    g.Io = 0.2;
    g.Respond();
    EXPECT_EQ(g.A, 0.5);
    EXPECT_FALSE(r.RotationResponseFlag);
    // Bypass too small: Io unchanged, the water spread over the larger area.
    Field h;
    h.A = 0.4;
    h.A0 = 0.5;
    h.Io = 0.01;
    h.Respond();
    EXPECT_EQ(h.Io, 0.01);
    EXPECT_NEAR(h.IaA, 1.0 / rr, kTol);
}

TEST_F(ResponsesTest, Key3OnlyBLandResponds) {
    TRunState& r = RunState;
    DataMod.Kr = 3;
    r.CAmax = r.CBmax = 6;
    r.CrA = 9;
    r.JsA = 0.5;  // would reduce A land under any other key
    r.CrB = 7;
    r.JsB = 0.9;
    r.FfB = 0.7;
    Field f;
    f.Respond();
    EXPECT_EQ(f.A, 0.5);
    EXPECT_NEAR(f.B, 0.3 * 0.95, kTol);
    EXPECT_NEAR(f.IaB, 0.8 / 0.95, kTol);
    EXPECT_TRUE(r.RotationResponseFlag);
    // B recovery keeps a bypass down to 0 (not 0.001).
    SetUp();
    DataMod.Kr = 3;
    r.CBmax = 6;
    r.CrB = 5;
    r.JsB = 0.95;
    Field g;
    g.B = 0.2;
    g.B0 = 0.3;
    const double B = 0.2 / 0.95, rr = B / 0.2;
    g.Io = (1 - 1 / rr) * B * 0.8 + 0.0005;  // leaves 0.0005: kept for B land
    g.Respond();
    EXPECT_NEAR(g.B, B, kTol);
    EXPECT_EQ(g.Io, 0);  // |Io| < 0.001 becomes 0, which is not below 0
    EXPECT_EQ(g.IaB, 0.8);
}

TEST_F(ResponsesTest, SlotCopiesAndKey1MixingOfRegainedLand) {
    TRunState& r = RunState;
    DataMod.Kr = 1;
    r.CAmax = 10;
    r.CrA = 4;
    r.CrU = 8;
    r.JsA = 0.95;
    Field f;
    f.A = 0.4;
    f.A0 = 0.6;
    f.Io = 0.5;
    f.Respond();
    EXPECT_EQ(r.CrB, 4);  // copy of the remainder
    const double A = 0.4 / 0.95;
    EXPECT_NEAR(r.CrA, (0.4 * 4 + (A - 0.4) * 8) / A, kTol);
    SetUp();
    DataMod.Kr = 4;
    r.CAmax = 10;
    r.CrA = 3;
    r.CrB = 7;
    r.CrU = 9;
    Field g;
    g.Respond();
    EXPECT_EQ(r.CrB, 3);
    EXPECT_EQ(r.CrU, 3);
    // With the rotation flag set the copies are not made.
    SetUp();
    DataMod.Kr = 2;
    r.RotationResponseFlag = true;
    r.CAmax = 10;
    r.CrB = 3;
    r.CrU = 9;
    Field h;
    h.Respond();
    EXPECT_EQ(r.CrU, 9);
}

TEST_F(ResponsesTest, AreaReducedIsReportedOnce) {
    RunState.WarningHeaderWritten = true;  // not the first list since the start
    WarnFile.Create();
    TRunState& r = RunState;
    r.AreaReducedReported = false;
    r.CAmax = 6;
    r.CrA = 7;
    r.JsA = 0.9;
    Field f;
    f.Respond();
    f.Respond();
    EXPECT_EQ(WarnFile.Text(),
              "\r\n The irrigated area is reduced as a response\r\n of the farmers to soil salinization.)\r\n\r\n");
}

// ---------- shallow water table ----------

TEST_F(ResponsesTest, ShallowCutClasses) {
    struct Case {
        double Dw, Rc, cA, cB;
    };
    const Case cases[] = {
        // dry land, A and B alike
        {0.34, 0, 0.05, 0.05},
        {0.31, 0, 0.05, 0.05},
        {0.27, 0, 0.10, 0.10},
        {0.22, 0, 0.15, 0.15},
        {0.17, 0, 0.20, 0.20},
        {0.12, 0, 0.25, 0.25},
        {0.10000001, 0, 0.25, 0.25},
        {0.05, 0, 0.30, 0.30},
        {-0.5, 0, 0.30, 0.30},
        // the stored 0.3 lies below the extended 0.30: the next class
        {0.3, 0, 0.10, 0.10},
        // paddy
        {0.05, 1, 0, 0},
        {-0.05, 1, 0, 0},
        {-0.10005, 1, 0.05, 0},  // between the A and B limits
        {-0.15, 1, 0.05, 0.05},
        {-0.22, 1, 0.10, 0.10},
        {-0.27, 1, 0.15, 0.15},
        {-0.32, 1, 0.20, 0.20},
        {-0.37, 1, 0.25, 0.25},
        {-0.45, 1, 0.30, 0.30},
        {-0.40005, 1, 0.30, 0.25},
        // only exactly 1 is paddy
        {0.05, 0.999, 0.30, 0.30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShallowCutFractionA(c.Dw, c.Rc), c.cA) << c.Dw << " Rc " << c.Rc;
        EXPECT_EQ(ShallowCutFractionB(c.Dw, c.Rc), c.cB) << c.Dw << " Rc " << c.Rc;
    }
}

TEST_F(ResponsesTest, ShallowCutSendsTheWaterNotAppliedToTheBypass) {
    RunState.Dw = 0.12;
    double A = 0.5, B = 0.3, Io = 0.02, IaA = 1.0, IaAIn = 0.9, IaB = 0.8, IaBIn = 0.7, RcA = 0, RcB = 1;
    ReduceIrrigationShallowWT(A, B, Io, IaA, IaAIn, IaB, IaBIn, RcA, RcB);
    EXPECT_NEAR(IaA, 0.75, kTol);
    EXPECT_EQ(IaB, 0.8);  // paddy B land at 0.12 m: no cut
    EXPECT_NEAR(Io, 0.02 + 0.25 * 1.0 * 0.5, kTol);
    EXPECT_EQ(IaAIn, 0.9);  // left to the driver
    // A bypass below 0.001 becomes 0.
    RunState.Dw = 0.0;
    double a = 0.5, b = 0.5, io = 0.0, iaA = 0.0, iaB = 0.0;
    ReduceIrrigationShallowWT(a, b, io, iaA, IaAIn, iaB, IaBIn, RcA, RcA);
    EXPECT_EQ(io, 0);
    RunState.Dw = 0.05;
    io = 0.0;
    iaA = 0.001;  // 0.3 * 0.001 * 0.5 = 0.00015 to the bypass: below 0.001
    ReduceIrrigationShallowWT(a, b, io, iaA, IaAIn, iaB, IaBIn, RcA, RcA);
    EXPECT_EQ(io, 0);
    EXPECT_NEAR(iaA, 0.0007, kTol);
}

}  // namespace
