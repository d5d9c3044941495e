// The year-by-year carry-over: the year-end conversion of the root-zone slots
// and the transition zone, and saving and restoring the state of a series.
#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/carry_over.h"
#include "model/run_state.h"
#include "tests/support/series_state_probe.h"

namespace {

// Each test starts from a fresh run state and data set, with Ky 1 for a year-by-year series, Dr 1
// m and Dx 3 m; YearEndCarryOver and RestoreYearState read and write the globals RunState and
// DataMod directly.
class CarryOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        DataMod.Ky = 1;
        DataMod.Dr = 1.0;
        DataMod.Dx = 3.0;
    }
};

TEST_F(CarryOverTest, YearEndConversionByKey) {
    struct Case {
        const char* what;
        int Kr;
        double A, B, U, Ac, Bc, Uc, CrA, CrB, CrU;
        double wantA, wantB, wantU;
    };
    // Under key 2 the A slot keeps CrA, and B and U take ((1 - Ac) * CrB - (A - Ac) * CrA) / (1 -
    // A) = (0.8 * 4 - 0.1 * 2) / 0.7 = 3 / 0.7. Keys 1 and 3 follow the same pattern around U and
    // B. When the share covers nearly the whole area (A 0.9995, or U 1 under key 1), the other
    // slots simply take the value without that division. Key 4 sets every slot to CrA.
    const Case cases[] = {
        // the worked example: the rest's salinity 4 less the permanent A share at 2
        {"key 2", 2, 0.3, 0.5, 0.2, 0.2, 0, 0, 2, 4, 9, 2, 3 / 0.7, 3 / 0.7},
        {"key 2, A the whole area", 2, 0.9995, 0.0005, 0, 0.9995, 0, 0, 2, 4, 9, 2, 4, 4},
        {"key 1", 1, 0.4, 0.3, 0.3, 0, 0, 0.1, 5, 7, 3, (0.9 * 5 - 0.2 * 3) / 0.7, (0.9 * 5 - 0.2 * 3) / 0.7, 3},
        {"key 1, all unirrigated", 1, 0, 0, 1.0, 0, 0, 1.0, 5, 7, 3, 5, 5, 3},
        {"key 3", 3, 0.3, 0.6, 0.1, 0, 0.4, 0, 6, 2, 9, (0.6 * 6 - 0.2 * 2) / 0.4, 2, (0.6 * 6 - 0.2 * 2) / 0.4},
        {"key 4", 4, 0.5, 0.3, 0.2, 0, 0, 0, 6, 2, 9, 6, 6, 6},
        {"key 0 keeps its slots", 0, 0.5, 0.3, 0.2, 0.5, 0.3, 0.2, 6, 2, 9, 6, 2, 9},
        {"key 5 keeps its slots", 5, 0.5, 0.3, 0.2, 0.4, 0.2, 0, 6, 2, 9, 6, 2, 9},
    };
    for (const Case& c : cases) {
        // SetUp runs again for every case so that no key or slot of the previous case leaks into
        // the next one.
        SetUp();
        // Kr is a byte in the data set, hence the cast.
        DataMod.Kr = static_cast<std::uint8_t>(c.Kr);
        TRunState& r = RunState;
        r.Ac = c.Ac;
        r.Bc = c.Bc;
        r.Uc = c.Uc;
        r.CrA = c.CrA;
        r.CrB = c.CrB;
        r.CrU = c.CrU;
        double A = c.A, B = c.B, U = c.U;
        YearEndCarryOver(A, B, U);
        EXPECT_NEAR(r.CrA, c.wantA, 1e-14) << c.what;
        EXPECT_NEAR(r.CrB, c.wantB, 1e-14) << c.what;
        EXPECT_NEAR(r.CrU, c.wantU, 1e-14) << c.what;
        // the record holds the converted slots
        EXPECT_EQ(r.SavedYearState.CrA, r.CrA) << c.what;
        EXPECT_EQ(r.SavedYearState.CrB, r.CrB) << c.what;
        EXPECT_EQ(r.SavedYearState.CrU, r.CrU) << c.what;
    }
}

TEST_F(CarryOverTest, TransitionZoneWithAndWithoutDrains) {
    TRunState& r = RunState;
    double A = 0.5, B = 0.5, U = 0;
    DataMod.Kd = 1;
    DataMod.Dd = 1.8;  // 0.8 m of the 3 m transition zone above the drains
    r.Cxa = 2.0;
    r.Cxb = 6.0;
    r.Cxf = 99;
    YearEndCarryOver(A, B, U);
    // Cxf is the depth-weighted mean over Dx: 0.8 m at Cxa above the drains plus 2.2 m at Cxb
    // below them, (1.6 + 13.2) / 3 ≈ 4.93. The 99 set before is overwritten.
    EXPECT_NEAR(r.Cxf, (0.8 * 2.0 + 2.2 * 6.0) / 3.0, 1e-15);
    // With drains, Cxa and the drain depth stay as they were.
    EXPECT_EQ(r.Cxa, 2.0);
    EXPECT_EQ(DataMod.Dd, 1.8);

    // Fresh state for the case without drains, where the given Cxf of 4.5 is spread over both
    // parts of the transition zone.
    SetUp();
    DataMod.Kd = 0;
    DataMod.Dd = 1.8;
    r.Cxa = 2.0;
    r.Cxb = 6.0;
    r.Cxf = 4.5;
    YearEndCarryOver(A, B, U);
    EXPECT_EQ(r.Cxa, 4.5);
    EXPECT_EQ(r.Cxb, 4.5);
    EXPECT_EQ(DataMod.Dd, 1.0);  // without drains the drain depth becomes the root-zone depth
    EXPECT_EQ(r.SavedYearState.Dd, 1.0);
}

TEST_F(CarryOverTest, SavedStateComesBackInTheNextYearOnly) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    d.Kd = 1;
    d.Dd = 1.5;
    TSeriesStateProbe::SetAnnualPhase(0);
    d.Kr = 0;
    r.Dw = 1.23;
    r.CrA = 3;
    r.CrB = 4;
    r.CrU = 5;
    r.Cxa = 6;
    r.Cxb = 7;
    r.Cqf = 8;
    r.Zs = 0.4;
    r.Ac = 0.2;
    r.Bc = 0.3;
    r.Uc = 0.1;
    TSeriesStateProbe::SetYearsDone(2);
    double A = 0.4, B = 0.4, U = 0.2;
    YearEndCarryOver(A, B, U);
    // With Kd 1 the carry-over computes Cxf itself, so the restored value is compared with what it
    // made.
    const double Cxf = r.Cxf;
    EXPECT_EQ(r.AcPrev, 0.2);

    // The next yearly run loads the page's data set and then restores.
    const TSavedYearState saved = r.SavedYearState;
    // Wiping RunState but keeping the record mimics the next yearly run. Dd, Kd, Kf and Dw are
    // then set to values the restore must overwrite or reset.
    r = TRunState{};
    r.SavedYearState = saved;
    d.Dd = 2.2;
    d.Kd = 0;
    d.Kf = 1;
    r.Dw = 9;
    RestoreYearState();
    // A restored year runs as a series of one year, with Kf cleared and the phase back at 0.
    EXPECT_EQ(r.NumYears, 1);
    EXPECT_EQ(d.Kf, 0);
    EXPECT_EQ(ModelCounters.AnnualPhase(), 0);
    EXPECT_EQ(r.Dw, 1.23);
    EXPECT_EQ(r.CrA, 3);
    EXPECT_EQ(r.CrB, 4);
    EXPECT_EQ(r.CrU, 5);
    EXPECT_EQ(r.Cxa, 6);
    EXPECT_EQ(r.Cxb, 7);
    EXPECT_EQ(r.Cxf, Cxf);
    EXPECT_EQ(r.Cqf, 8);
    EXPECT_EQ(r.Zs, 0.4);
    EXPECT_EQ(r.Ac, 0.2);
    EXPECT_EQ(r.Bc, 0.3);
    EXPECT_EQ(r.Uc, 0.1);
    // UcPrev is taken from the restored Uc.
    EXPECT_EQ(r.UcPrev, 0.1);
    EXPECT_EQ(d.Dd, 1.5);  // the first year's drain settings hold for the series
    EXPECT_EQ(d.Kd, 1);
    EXPECT_EQ(ModelCounters.YearsDone(), 2);
}

TEST_F(CarryOverTest, FirstYearOfASeriesAndRunsInOneGoRestoreNothing) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    // The record holds values that must not come back. With phase 1 the restore still sets one
    // year, clears Kf and ends with phase and YearsDone at 0 rather than the record's 4, but Dw
    // stays 1.0.
    r.SavedYearState.Dw = 7.5;
    r.SavedYearState.YearsDone = 4;
    r.Dw = 1.0;

    TSeriesStateProbe::SetAnnualPhase(1);
    d.Kf = 1;
    RestoreYearState();
    EXPECT_EQ(ModelCounters.AnnualPhase(), 0);
    EXPECT_EQ(d.Kf, 0);
    EXPECT_EQ(r.NumYears, 1);
    EXPECT_EQ(r.Dw, 1.0);
    EXPECT_EQ(ModelCounters.YearsDone(), 0);

    SetUp();
    // With Ky 0, a run in one go, the restore changes nothing, so NumYears, Kf, the phase and Dw
    // keep the values set here.
    d.Ky = 0;
    d.Kf = 1;
    TSeriesStateProbe::SetAnnualPhase(2);
    r.NumYears = 10;
    r.SavedYearState.Dw = 7.5;
    r.Dw = 1.0;
    RestoreYearState();
    EXPECT_EQ(r.NumYears, 10);
    EXPECT_EQ(d.Kf, 1);
    EXPECT_EQ(ModelCounters.AnnualPhase(), 2);
    EXPECT_EQ(r.Dw, 1.0);
}

}  // namespace
