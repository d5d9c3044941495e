// The seasonal water balance: the land-use rule, the per-part water balance of
// the root zone, the storage balance of the water-table iteration, the ponded
// season, drainage, the reuse cap with its once-per-season warning and the
// step limits of a season and of a run.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/warning_list.h"
#include "model/water_balance.h"
#include "tests/support/temp_folder.h"

namespace {

// A season of one land-use mix over a uniform soil (drainable porosity p in all layers).
struct Season {
    double A = 0, B = 0, U = 1;
    double IaA = 0, IaB = 0, EpA = 0, EpB = 0, EpU = 0, Pp = 0;
    double FsA = 1, FsB = 1, FsU = 1;
    double SoA = 0, SoB = 0, SiU = 0, SoU = 0;
    double Gi = 0, Go = 0, Lc = 0, GuIrr = 0, GwIrr = 0, Fw = 0, Ts = 6, Frd = 0;
    double Io = 0, RcA = 0, RcB = 0;
};

class WaterBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        TDataMod& d = DataMod;
        d.Ns = 2;
        d.Dr = 1.0;
        d.Dx = 2.0;
        d.Dq = 20.0;
        d.Per = d.Pex = d.Peq = 0.1;
        d.Kd = 0;
        RunState.Dc = 2.0;
        RunState.Season = 1;
        RunState.StepNo = 1;
    }
    void TearDown() override {
        try {
            WarnFile.Discard();
        } catch (...) {
        }
    }
    void Run(Season& s) {
        CalcWaterBalance(s.A, s.B, s.Io, s.GuIrr, s.Ts, s.EpA, s.EpB, s.EpU, s.Fw, s.Gi, s.Go, s.IaA, s.IaB, s.Lc,
                         s.Pp, s.RcA, s.RcB, s.SoA, s.SoB, s.SiU, s.SoU, s.FsA, s.FsB, s.FsU, s.U, s.GwIrr, s.Frd);
    }
};

TEST(LandUseEvapTest, RuleByCase) {
    struct Case {
        const char* what;
        double Fs, Ep, Fc, rain, inflow, outflow, Dw;
        double Ea, Rr;
    };
    const Case cases[] = {
        // Ep/Fs > W below the surface: the deficit is met by capillary rise in the share Fc
        {"short of water, Fc 0.5", 0.8, 0.6, 0.5, 0.1, 0.2, 0.0, 1.5, 0.8 * 0.3 + (0.6 - 0.8 * 0.3) * 0.5, 0.42 - 0.3},
        {"short of water, Fc 0", 0.8, 0.6, 0.0, 0.1, 0.2, 0.0, 3.0, 0.24, 0.0},
        {"short of water, Fc 1", 1.0, 0.6, 1.0, 0.1, 0.0, 0.0, 0.5, 0.6, 0.5},
        {"outflow lowers W", 0.5, 0.5, 0.0, 0.4, 0.4, 0.2, 2.0, 0.3, 0.0},
        {"enough water", 0.8, 0.4, 0.5, 0.3, 0.3, 0.0, 1.0, 0.4, 0.0},
        {"water above the surface", 0.8, 0.6, 1.0, 0.0, 0.0, 0.0, -0.2, 0.6, 0.0},
    };
    for (const Case& c : cases) {
        RunState.Dw = c.Dw;
        double Rr = -7, Ea = -7;
        double Ep = c.Ep, Fc = c.Fc, Fs = c.Fs, outflow = c.outflow, rain = c.rain, inflow = c.inflow;
        CalcLandUseEvap(Rr, Ep, Ea, Fc, Fs, outflow, rain, inflow);
        EXPECT_NEAR(Ea, c.Ea, 1e-15) << c.what;
        EXPECT_NEAR(Rr, c.Rr, 1e-15) << c.what;
    }
}

TEST(LandUseEvapTest, NoStorageEfficiencyWritesNothing) {
    RunState.Dw = 1.0;
    double Rr = 0.123, Ea = 0.456, Ep = 0.5, Fc = 0.5, Fs = 0, outflow = 0, rain = 0.1, inflow = 0.2;
    CalcLandUseEvap(Rr, Ep, Ea, Fc, Fs, outflow, rain, inflow);
    EXPECT_EQ(Rr, 0.123);
    EXPECT_EQ(Ea, 0.456);
}

TEST_F(WaterBalanceTest, BalancedStartMakesNoStep) {
    RunState.Dw = 1.7;
    Season s;  // no water moves at all
    Run(s);
    EXPECT_EQ(RunState.Dw, 1.7);
    EXPECT_EQ(RunState.LrT, 0.0);
    EXPECT_EQ(RunState.RrT, 0.0);
}

// Each root-zone part closes its water balance when not ponded:
// rain + inflow - outflow + capillary rise = evapotranspiration + percolation;
// and the water table moves by the net recharge over the drainable porosity.
TEST_F(WaterBalanceTest, RootZonePartsAndStorageBalance) {
    struct Case {
        const char* what;
        double Dw0;
        Season s;
    };
    Season wet;
    wet.A = 0.5; wet.B = 0.3; wet.U = 0.2;
    wet.IaA = 0.9; wet.IaB = 0.6; wet.EpA = 0.5; wet.EpB = 0.4; wet.EpU = 0.3; wet.Pp = 0.1;
    wet.FsA = 0.7; wet.FsB = 0.8; wet.FsU = 0.9; wet.SoA = 0.05; wet.SoB = 0.02; wet.SiU = 0.03; wet.SoU = 0.01;
    wet.Lc = 0.05; wet.Go = 0.1;
    Season dry = wet;
    dry.IaA = 0.2; dry.IaB = 0.1; dry.EpA = 0.8; dry.EpB = 0.7; dry.EpU = 0.6; dry.Pp = 0.0; dry.Gi = 0.3;
    dry.Go = 0.05;
    Season wells = wet;
    wells.GwIrr = 0.2; wells.Fw = 0.9; wells.GuIrr = 0.0;
    const Case cases[] = {
        {"wet season, deep table", 2.5, wet},
        {"dry season, rising groundwater", 1.8, dry},
        {"pumping from wells", 2.0, wells},
        {"table in the root zone", 0.8, dry},
    };
    for (const Case& c : cases) {
        SetUp();
        RunState.Dw = c.Dw0;
        Season s = c.s;
        Run(s);
        const TRunState& r = RunState;
        ASSERT_GE(r.Dw, 0.0) << c.what;
        EXPECT_NEAR(s.Pp + s.IaA - s.SoA + r.RrA - r.EaA - r.LrA, 0.0, 1e-12) << c.what;
        EXPECT_NEAR(s.Pp + s.IaB - s.SoB + r.RrB - r.EaB - r.LrB, 0.0, 1e-12) << c.what;
        EXPECT_NEAR(s.Pp + s.SiU - s.SoU + r.RrU - r.EaU - r.LrU, 0.0, 1e-12) << c.what;
        EXPECT_TRUE(r.LrA == 0 || r.RrA == 0) << c.what;
        EXPECT_NEAR(r.LrT, s.A * r.LrA + s.B * r.LrB + s.U * r.LrU, 1e-15) << c.what;
        EXPECT_NEAR(r.RrT, s.A * r.RrA + s.B * r.RrB + s.U * r.RrU, 1e-15) << c.what;
        EXPECT_NEAR(r.Is, s.IaA * s.A + s.Lc + s.IaB * s.B, 1e-15) << c.what;
        EXPECT_NEAR(r.It, r.Is + s.GuIrr + s.Fw * s.GwIrr, 1e-15) << c.what;
        // The net recharge of the last iteration against the water stored or released
        // (porosity 0.1 everywhere). Inside the iteration a land use short of water counts
        // both its negative percolation W - Ea and its capillary rise Ea - W.
        auto net = [](double W, double Ea) { return (W - Ea) - std::max(0.0, Ea - W); };
        // Once the table stood in the root zone the canal percolation stays halved.
        const double LcBal = (c.Dw0 < 1.0 || r.Dw < 1.0) ? 0.5 * s.Lc : s.Lc;
        const double R = LcBal + s.A * net(s.Pp + s.IaA - s.SoA, r.EaA) + s.B * net(s.Pp + s.IaB - s.SoB, r.EaB) +
                         s.U * net(s.Pp + s.SiU - s.SoU, r.EaU) + s.Gi - s.Go - s.GwIrr - r.Gd;
        EXPECT_NEAR((c.Dw0 - r.Dw) * 0.1, R, 0.002) << c.what;
    }
}

TEST_F(WaterBalanceTest, PondedSeasonHasNoPercolationAndStepsOfPorosityOne) {
    RunState.Dw = 0.5;
    Season s;
    s.A = 0.6; s.B = 0; s.U = 0.4;
    s.Gi = 0.5;  // inflow that lifts the table 0.5 m through the root zone, then 0.45 m above the surface
    s.Lc = 0.2;  // not counted once the water stands above the surface
    s.IaA = 0.3; s.EpA = 0.3; s.FsA = 1.0;  // what is applied evaporates
    Run(s);
    const TRunState& r = RunState;
    EXPECT_NEAR(r.Dw, -0.45, 0.0015);
    for (double v : {r.LrA, r.LrB, r.LrU, r.LrT, r.RrA, r.RrB, r.RrU, r.RrT}) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.EaA, 0.3);  // above the surface the potential is met
}

TEST_F(WaterBalanceTest, DrainageFromBothLevelsAndDoubledWhenPonded) {
    TDataMod& d = DataMod;
    d.Kd = 1;
    d.Dd = 1.5;
    d.QH1 = 0.002;
    d.QH2 = 0.001;
    struct Case {
        const char* what;
        double Dw0, Gi, Frd;
    };
    const Case cases[] = {
        {"above drain level", 1.0, 0.0, 0.0},
        {"drainage reduced", 1.0, 0.0, 0.4},
        {"water 0.3 m above the surface", -0.3, 0.0, 0.0},
        {"below drain level", 2.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        RunState.Dw = c.Dw0;
        Season s;
        s.Frd = c.Frd;
        s.Gi = c.Gi;
        Run(s);
        const TRunState& r = RunState;
        const double h = d.Dd - r.Dw;
        double Ga = 0, Gb = 0;
        if (h > 0) {
            Ga = (1 - c.Frd) * d.QH2 * h * h * s.Ts * 30;
            Gb = (1 - c.Frd) * d.QH1 * h * s.Ts * 30;
            if (r.Dw <= -0.1) Ga *= 2;
        }
        EXPECT_NEAR(r.Ga, Ga, 1e-12) << c.what;
        EXPECT_NEAR(r.Gb, Gb, 1e-12) << c.what;
        EXPECT_NEAR(r.Gd, Ga + Gb, 1e-12) << c.what;
    }
}

TEST_F(WaterBalanceTest, ReuseCappedToDrainageWarnedOncePerSeasonIndex) {
    TempFolder folder;
    DataMod.Ky = 0;
    ClearOnceOnlyWarningFlags();
    OpenWarningList();
    DataMod.Kd = 1;
    DataMod.Dd = 1.5;
    DataMod.QH1 = 0.0001;
    auto reuse = [&](int season, int stepNo) {
        RunState.Season = season;
        RunState.StepNo = stepNo;
        RunState.Dw = 1.4;
        RunState.GuIn[season] = 0.5;
        Season s;
        s.A = 0.5; s.B = 0.5; s.U = 0;
        s.GuIrr = 1.0;  // reuse per m2 irrigated area, far more than the drains give
        Run(s);
        EXPECT_EQ(s.GuIrr, RunState.Gd);
        EXPECT_EQ(RunState.GuIn[season], RunState.Gd);
    };
    reuse(1, 1);
    reuse(2, 2);
    reuse(1, 3);  // the same season index in year 2: no second warning
    reuse(2, 4);
    EXPECT_EQ(WarnFile.Text(),
              " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:\r\n"
              "\r\n"
              " The total drainage in year :  1, season : 1 is less than the amount of drainage reused\r\n"
              " The drainage re-use (DRR) is reduced to equal the drainage.\r\n"
              "\r\n"
              "\r\n"
              " The total drainage in year :  1, season : 2 is less than the amount of drainage reused\r\n"
              " The drainage re-use (DRR) is reduced to equal the drainage.\r\n"
              "\r\n");
}

TEST_F(WaterBalanceTest, AbsentLandUseLosesItsSurfaceOutflow) {
    RunState.Dw = 1.5;
    Season s;
    s.A = 0.0005; s.B = 0.5; s.U = 0.4995;
    s.SoA = 0.2; s.SoB = 0.1; s.SoU = 0.05;
    s.IaB = 0.4; s.EpB = 0.3; s.EpU = 0.1; s.Pp = 0.1;
    Run(s);
    EXPECT_EQ(s.SoA, 0.0);
    EXPECT_EQ(s.SoB, 0.1);
    EXPECT_EQ(s.SoU, 0.05);
    EXPECT_EQ(RunState.LrA, 0.0);
    EXPECT_EQ(RunState.RrA, 0.0);
}

// An absurd inflow that the full check accepts must not keep the program busy for ever.
TEST_F(WaterBalanceTest, StepLimitEndsWithAClearError) {
    RunState.Dw = 1.0;
    RunState.Season = 2;
    RunState.StepNo = 6;  // year 3 of a two-season run
    Season s;
    s.Gi = 1e6;
    try {
        Run(s);
        FAIL() << "no error";
    } catch (const KorvaneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The water table found no balance within 10000000 steps of 1 mm in year 3, season 2. "
                  "Please revise the input data.");
    }
    EXPECT_NEAR(RunState.Dw, 1.0 - 10000.0, 1e-3);
}

// The steps of a whole run are bounded too: a season that would balance in
// its own right stops when the run's count reaches the run's bound.
TEST_F(WaterBalanceTest, RunStepLimitStopsASeasonPartWay) {
    RunState.Dw = 1.0;
    RunState.Season = 1;
    RunState.StepNo = 7;  // year 4 of a two-season run
    RunState.WaterTableSteps = kMaxRunWaterTableSteps - 5;
    Season s;
    s.Gi = 0.5;  // some 5 m of rise at porosity 0.1: thousands of steps
    try {
        Run(s);
        FAIL() << "no error";
    } catch (const KorvaneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The water table found no balance within 20000000 steps of 1 mm in this run, which stopped in "
                  "year 4, season 1. Please revise the input data.");
    }
    EXPECT_EQ(RunState.WaterTableSteps, kMaxRunWaterTableSteps);
    EXPECT_NEAR(RunState.Dw, 1.0 - 0.005, 1e-9);
}

}  // namespace
