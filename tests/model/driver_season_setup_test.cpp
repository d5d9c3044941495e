// The set-up of a season step: the salinity reduction of the unirrigated
// land's evapotranspiration, reused and well water spread over the irrigated
// area, and the limits of the pumping reduction.
#include <string>

#include <gtest/gtest.h>

#include "tests/model/driver_fixture.h"

namespace {

TEST_F(DriverTest, SalineUnirrigatedLandEvaporatesLess) {
    struct Case {
        double CU0, EpU1;
    };
    const Case cases[] = {
        {5, 0.4},
        {16, 0.4},         // the factor 4 / sqrt(16) is 1: the data set is not touched
        {25, 0.8 * 0.4},   // 4 / sqrt(25) = 0.8
        {64, 0.5 * 0.4},
    };
    for (const Case& c : cases) {
        SetUp();
        DataMod.Ny = 1;
        for (int s = 1; s <= 2; ++s) {  // constant fractions: key 0, CrU is U land's salinity
            DataMod.A[s] = 0.4;
            DataMod.B[s] = 0.3;
        }
        DataMod.CU0 = c.CU0;
        RunInOneGo();
        EXPECT_EQ(DataMod.Kr, 0);
        EXPECT_NEAR(DataMod.EpU[1], c.EpU1, 1e-15) << "CU0 = " << c.CU0;
        EXPECT_EQ(RunState.EpU0[1], 0.4);
    }
}

TEST_F(DriverTest, NoIrrigatedLandTakesNoReusedOrWellWater) {
    TDataMod& d = DataMod;
    d.Kd = 1;
    for (int s = 1; s <= 2; ++s) {
        d.A[s] = d.B[s] = 0;
        d.IaA[s] = d.IaB[s] = d.EpA[s] = d.EpB[s] = 0;
        d.SoA[s] = d.SoB[s] = d.Io[s] = d.Lc[s] = 0;
        d.Gw[s] = 0.1;
        d.Fw[s] = 0.5;
    }
    d.Gu[1] = 0.01;
    RunInOneGo();
    const TRunState& r = RunState;
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(r.GuIrr[s], 0.0);
        EXPECT_EQ(r.GwIrr[s], 0.0);
        EXPECT_EQ(r.IaA[s], 0.0);
        EXPECT_EQ(r.IaB[s], 0.0);
    }
}

TEST_F(DriverTest, ReusedAndWellWaterSpreadOverTheIrrigatedArea) {
    TDataMod& d = DataMod;
    d.Ny = 1;
    d.Gw[1] = 0.14;
    d.Fw[1] = 0.5;
    d.Gu[1] = 0.007;  // less than the drains give: not capped
    RunInOneGo();
    const TRunState& r = RunState;
    // season 1: A = 0.4, B = 0.3, so S = 0.7
    EXPECT_EQ(r.GuIn[1], 0.007);
    EXPECT_NEAR(r.GuIrr[1], 0.01, 1e-15);
    EXPECT_NEAR(r.GwIrr[1], 0.2, 1e-15);
    EXPECT_NEAR(r.IaA[1], 0.8 + (0.07 + 0.007) * 0.4 / 0.7, 1e-15);
    EXPECT_NEAR(r.IaB[1], 0.7 + (0.07 + 0.007) * 0.3 / 0.7, 1e-15);
    EXPECT_EQ(d.IaA[1], 0.8);  // the data set keeps the field irrigation without those shares
}

TEST_F(DriverTest, PumpingReductionNeedsAShallowStartAndADeepTable) {
    struct Case {
        double Dw0;
        bool reduced;
    };
    const Case cases[] = {
        {4.99, true},
        {5.0, false},  // InitialDw must lie above 5 m
    };
    for (const Case& c : cases) {
        SetUp();
        TDataMod& d = DataMod;
        d.Kd = 0;
        d.Ny = 4;
        d.Dq = 40;
        d.Dw0 = c.Dw0;
        for (int s = 1; s <= 2; ++s) {
            d.Gw[s] = 0.35;
            d.Fw[s] = 0.5;
            d.Go[s] = 0.3;
        }
        RunInOneGo();
        ASSERT_GT(RunState.Dw, 10.0);
        EXPECT_EQ(RunState.GwIn[2] < 0.35, c.reduced) << "Dw0 = " << c.Dw0;
        EXPECT_EQ(RunState.PumpingReducedReported, c.reduced) << "Dw0 = " << c.Dw0;
    }
}

}  // namespace
