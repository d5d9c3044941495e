// The transition zone (one layer, or two around the drains) and the aquifer:
// each layer's salt change divided by pore space and thickness equals its
// salinity change, the depth forms and their boundaries, the drain-water
// salinity, thin layers and the aquifer without salt.
#include <cmath>

#include <gtest/gtest.h>

#include "model/deeper_layers_salt.h"
#include "tests/model/salt_fixture.h"

namespace {

constexpr double kTol = 1e-12;

class SaltDeeperTest : public SaltTest {
protected:
    void SetUp() override {
        SaltTest::SetUp();
        TRunState& r = RunState;
        r.Ci = 1.5;
        r.LrT = 0.2;
        r.RrT = 0.0;
        r.Cxf = 3.0;
        r.Cxa = 2.0;
        r.Cxb = 4.0;
        r.Cqf = 2.0;
    }
    double LcEff = 0.04, Leached = 0.5, Vdown = 0, Vup = 0;
};

TEST_F(SaltDeeperTest, OneLayerBalanceClosesOnAGain) {
    TRunState& r = RunState;
    r.Dw = 1.5;  // in the transition zone
    r.RrT = 0.05;
    Vup = 0.02;
    double CxAvg = -1;
    CalcTransitionZoneSalt(LcEff, CxAvg, Leached, Vdown, Vup);
    const double dS = 0.04 * 1.5 + 0.5 + 0.02 * 1.0 * 2.0 - (0.05 + 0) * 0.9 * 3.0;
    ASSERT_GT(dS, 0);
    EXPECT_NEAR((r.Cxf - 3.0) * 0.4 * 2.0, dS, kTol);
    EXPECT_NEAR(CxAvg, (3.0 + r.Cxf) / 2, kTol);
}

TEST_F(SaltDeeperTest, OneLayerBelowTheZoneUsesItsSecondFormFromTheBoundaryOn) {
    TRunState& r = RunState;
    r.RrT = 0.05;
    Leached = 0.8;
    for (double Dw : {3.0, 3.5}) {  // Dr + Dx = 3 exactly, and deeper
        r.Dw = Dw;
        r.Cxf = 3.0;
        double CxAvg = 0;
        CalcTransitionZoneSalt(LcEff, CxAvg, Leached, Vdown, Vup);
        const double dS = 0.8 - 0.2 * 0.9 * 3.0 - (0.9 * 3.0 - 1.0 * 2.0) * 0.05;
        ASSERT_GT(dS, 0);
        EXPECT_NEAR((r.Cxf - 3.0) * 0.4 * 2.0, dS, kTol) << Dw;
    }
}

TEST_F(SaltDeeperTest, OneLayerLossIsFlooredAndAveragedGeometrically) {
    TRunState& r = RunState;
    r.Dw = 1.5;
    r.RrT = 2.0;  // a large rise carries far more salt out than comes in
    Leached = 0;
    LcEff = 0;
    double CxAvg = 0;
    CalcTransitionZoneSalt(LcEff, CxAvg, Leached, Vdown, Vup);
    EXPECT_GT(r.Cxf, 0);
    EXPECT_LT(r.Cxf, 3.0);
    EXPECT_NEAR(CxAvg, std::sqrt(3.0 * r.Cxf), kTol);
}

TEST_F(SaltDeeperTest, TwoLayersAboveTheDrainsBothBalancesClose) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    d.Dd = 1.5;  // upper layer 0.5 m, lower 1.5 m
    r.Dw = 1.2;
    r.RrT = 0.01;
    r.Ga = 0.05;
    r.Gb = 0.01;
    Vup = 0.03;
    double CxaAvg = 0, CxbAvg = 0;
    CalcTransitionZoneSaltDrained(LcEff, CxbAvg, CxaAvg, Leached, Vdown, Vup);
    const double UpB = 0.03 - 0.01, DownA = 0.2 - 0.05;
    const double OutA = 0.01 + DownA + 0.05, OutB = UpB + 0 + 0.01;
    const double dSa = UpB * 0.9 * 4.0 + 0.5 - OutA * 0.9 * 2.0;
    ASSERT_GT(dSa, 0);
    EXPECT_NEAR((r.Cxa - 2.0) * 0.5 * 0.4, dSa, kTol);
    EXPECT_NEAR(CxaAvg, (2.0 + r.Cxa) / 2, kTol);
    const double dSb = DownA * 0.9 * CxaAvg + 0.04 * 1.5 + 0.03 * 1.0 * 2.0 - OutB * 0.9 * 4.0;
    ASSERT_GT(dSb, 0);
    EXPECT_NEAR((r.Cxb - 4.0) * 1.5 * 0.4, dSb, kTol);
}

TEST_F(SaltDeeperTest, TableAtDrainDepthUsesTheUpperLayersSecondForm) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    d.Dd = 1.5;
    r.Dw = 1.5;
    r.RrT = 0.02;
    double CxaAvg = 0, CxbAvg = 0;
    CalcTransitionZoneSaltDrained(LcEff, CxbAvg, CxaAvg, Leached, Vdown, Vup);
    const double dSa = 0.5 - 0.2 * 0.9 * 2.0 + 0.02 * 0.9 * (4.0 - 2.0);
    ASSERT_GT(dSa, 0);
    EXPECT_NEAR((r.Cxa - 2.0) * 0.5 * 0.4, dSa, kTol);
}

TEST_F(SaltDeeperTest, DrainsAtTheBottomOfTheTransitionZoneLeaveAThinLowerLayerAlone) {
    // Dd = Dr + Dx passes the full check; in extended arithmetic the lower
    // layer can be a few 1E-17 m thick and must keep its salinity.
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    d.Dr = 0.3;
    d.Dx = 0.6;
    d.Dd = d.Dr + d.Dx;
    r.Dw = 0.5;
    r.Ga = 0.1;
    r.Gb = 0.05;
    r.Gd = 0.15;
    double CxaAvg = 0, CxbAvg = 0;
    CalcTransitionZoneSaltDrained(LcEff, CxbAvg, CxaAvg, Leached, Vdown, Vup);
    EXPECT_EQ(r.Cxb, 4.0);
    EXPECT_EQ(CxbAvg, 4.0);
    EXPECT_NE(r.Cxa, 2.0);
    // And through the whole step: Cd is finite and uses the kept salinity.
    SaltTest::SetUp();
    d.Kd = 1;
    d.Dr = 0.3;
    d.Dx = 0.6;
    d.Dd = d.Dr + d.Dx;
    r.Dw = 0.5;
    r.DwPrev = 0.5;
    r.Cxb = 4.0;
    r.Ga = 0.1;
    r.Gb = 0.05;
    r.Gd = 0.15;
    Run();
    EXPECT_EQ(r.Cxb, 4.0);
    EXPECT_TRUE(std::isfinite(r.Cd));
    EXPECT_TRUE(std::isfinite(r.Cqf));
}

TEST_F(SaltDeeperTest, DrainSalinityNeedsADrainFlowAboveTheThreshold) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    r.Dw = 1.2;
    r.DwPrev = 1.2;
    r.Ga = 0.0005;
    r.Gb = 0.0004;
    r.Gd = 0.0009;
    r.LrA = 0.2;
    r.LrT = 0.1;
    Run();
    EXPECT_EQ(r.Cd, 0);
    EXPECT_NE(r.Cxa, 3.0);  // the layers still follow their balances
    // Without drains: Cd 0 and the drained layers untouched.
    SaltTest::SetUp();
    r.LrA = 0.2;
    r.LrT = 0.1;
    r.Dw = 1.2;
    r.DwPrev = 1.2;
    r.Cxa = 2.0;
    r.Cxb = 5.0;
    Run();
    EXPECT_EQ(r.Cd, 0);
    EXPECT_EQ(r.Cxa, 2.0);
    EXPECT_EQ(r.Cxb, 5.0);
    EXPECT_NE(r.Cxf, 3.0);
}

TEST_F(SaltDeeperTest, DrainSalinityFromTheSeasonAverages) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    r.Dw = 1.2;
    r.DwPrev = 1.2;
    r.Ga = 0.05;
    r.Gb = 0.1;
    r.Gd = 0.15;
    r.LrT = 0.3;
    r.Ci = 1.0;
    double Gi = 0.1, Go = 0.0, GwIrr = 0.0, lc = 0.0;
    // Recompute the averages by calling the layers on the same start state.
    const double Cxa0 = r.Cxa, Cxb0 = r.Cxb, Cqf0 = r.Cqf;
    double Vd = 0, Vu = 0.1, CxaAvg = 0, CxbAvg = 0, leached = 0.4;
    r.LeachedSalt = leached;
    CalcTransitionZoneSaltDrained(lc, CxbAvg, CxaAvg, leached, Vd, Vu);
    r.Cxa = Cxa0;
    r.Cxb = Cxb0;
    r.Cqf = Cqf0;
    CalcDeeperLayersSalt(Gi, Go, GwIrr, lc);
    EXPECT_NEAR(r.Cd, (0.05 * CxaAvg + 0.1 * CxbAvg) * 0.9 / 0.15, kTol);
}

TEST_F(SaltDeeperTest, VerticalExchangeByTheBalanceOfHorizontalFlows) {
    TRunState& r = RunState;
    r.Dw = 1.5;
    r.Cqf = 2.0;
    r.LeachedSalt = 0.5;
    r.RrT = 0;
    r.LrT = 0;
    // Gi = Go + GwIrr: no exchange, so the layer sees neither Vup nor Vdown.
    double Gi = 0.5, Go = 0.25, GwIrr = 0.25, lc = 0;
    CalcDeeperLayersSalt(Gi, Go, GwIrr, lc);
    const double dS = 0.5;
    EXPECT_NEAR((r.Cxf - 3.0) * 0.4 * 2.0, dS, kTol);
}

TEST_F(SaltDeeperTest, AquiferBalanceClosesAndSwitchesFormInsideTheAquifer) {
    TRunState& r = RunState;
    double Gi = 0.3, Go = 0.05, lc = 0.04, LrT = 0.2, CxbAvg = 0, CxAvg = 3.5, GwIrr = 0.0, Ch = 4.0, Ci = 1.5;
    double Vd = 0.0, Vu = 0.1;
    struct Case {
        double Dw;
        bool inside;
    };
    for (const Case c : {Case{1.5, false}, Case{3.0, false}, Case{3.2, true}}) {
        r.Dw = c.Dw;
        r.Cqf = 2.0;
        r.RrT = 0.01;
        CalcAquiferSalt(Gi, Go, lc, LrT, CxbAvg, CxAvg, Vd, Vu, GwIrr, Ch, Ci);
        const double T = 0.3 * 4.0 - (0 + 0.05) * 2.0;
        const double dS = c.inside ? 0.2 * 0.9 * 3.5 + T + 0.04 * 1.5 - 0.01 * 1.0 * 2.0
                                   : 0 * 0.9 * 3.5 + T - 0.1 * 1.0 * 2.0;
        ASSERT_GT(dS, 0);
        EXPECT_NEAR((r.Cqf - 2.0) * 0.3 * 10.0, dS, kTol) << c.Dw;
    }
}

TEST_F(SaltDeeperTest, AquiferWithoutSaltLosingSaltStaysAtZeroInOnePass) {
    TRunState& r = RunState;
    r.Cqf = 0;
    r.Dw = 1.5;
    double Gi = 0.0, Go = 0.5, lc = 0, LrT = 0, CxbAvg = 0, CxAvg = 0, GwIrr = 0.2, Ch = 0, Ci = 0;
    // With Cl = 0 only the inflow from above counts; a negative salinity there
    // (not a real input) is the one way to a salt loss of an aquifer without salt.
    double Vd = 0.1, Vu = 0.0;
    r.RrT = 0;
    CxAvg = -1;
    CalcAquiferSalt(Gi, Go, lc, LrT, CxbAvg, CxAvg, Vd, Vu, GwIrr, Ch, Ci);
    EXPECT_EQ(r.Cqf, 0);
}

TEST_F(SaltDeeperTest, AquiferLossFloorsAtATenthOnlyBelowZero) {
    TRunState& r = RunState;
    r.Cqf = 2.0;
    r.Dw = 1.5;
    double Gi = 0.0, Go = 30.0, lc = 0, LrT = 0, CxbAvg = 0, CxAvg = 0, GwIrr = 0, Ch = 0, Ci = 0;
    double Vd = 0.0, Vu = 0.0;
    CalcAquiferSalt(Gi, Go, lc, LrT, CxbAvg, CxAvg, Vd, Vu, GwIrr, Ch, Ci);
    EXPECT_NEAR(r.Cqf, 0.2, kTol);
}

}  // namespace
