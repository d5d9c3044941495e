// The root-zone salt balance: the averaging rule and its variants, the water
// salinities, the salt crust, the salt above the surface through a ponded
// season and its release, the closing values, and the balances of keys 0 to 4,
// each checked where its equation closes (salt change / pore volume = salinity change).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/avg_salinity_rule.h"
#include "tests/model/salt_fixture.h"

namespace {

// Absolute tolerance for every near-equality below. The expected values are built by hand from the
// same inputs, so only rounding differences are allowed.
constexpr double kTol = 1e-12;

// ---------- the averaging rule ----------

TEST(SaltAvgRule, LossIteratesUntilTheLeachingConcentrationReachesTheMean) {
    // C0 = 10, pore volume 1, output 0.2 * Cl: pass k has Cl = 10 - 0.1 k and
    // C = 8 + 0.02 k; Cl of the next pass first falls to the mean after pass 9.
    double C = 0, avg = 0;
    int passes = 0;
    // Each call receives the leaching concentration Cl of one pass and returns that pass's salt
    // change, and passes counts the calls.
    AvgSalinityRule(
        10.0, 1.0L, TSalinityVariant::FixedLandUse,
        [&](double Cl) {
            ++passes;
            return -0.2L * Cl;
        },
        C, avg);
    // Passes 0 to 9 make ten calls. Pass 9 ends at C = 8 + 0.18 = 8.18 with the mean sqrt(10 ×
    // 8.18) ≈ 9.04, and the next Cl of 9.0 no longer lies above it.
    EXPECT_EQ(passes, 10);
    EXPECT_NEAR(C, 8.18, kTol);
    EXPECT_NEAR(avg, std::sqrt(81.8), kTol);
}

TEST(SaltAvgRule, Variants) {
    struct Case {
        const char* what;
        TSalinityVariant variant;
        double C0;
        double dS;  // constant salt change (independent of Cl)
        double C;
        double avg;
    };
    const double pv = 0.5;
    // Worked cases with pore volume 0.5: a gain of 0.5 from 4 ends at 4 + 0.5 / 0.5 = 5 with the
    // arithmetic mean 4.5. At 25 the permanent part scales the change by 4 / sqrt(25) = 0.8,
    // giving 25 + 0.4 / 0.5 = 25.8. A loss of 10 from 4 would end at −16 and is floored at 0.4,
    // with the mean sqrt(4 × 0.4).
    const Case cases[] = {
        {"gain: arithmetic mean", TSalinityVariant::FixedLandUse, 4, 0.5, 5, 4.5},
        {"zero guard: start 0", TSalinityVariant::FixedLandUse, 0, 0.5, 1, 0},
        {"zero guard on the remainder", TSalinityVariant::RotatedRemainder, 0, 0.5, 1, 0},
        {"zero guard: end exactly 0", TSalinityVariant::FixedLandUse, 4, -2, 0, 0},
        {"no zero guard for the permanent part", TSalinityVariant::PermanentPart, 0, 0.5, 1, 0.5},
        {"permanent part at 16 is not damped", TSalinityVariant::PermanentPart, 16, 0.5, 17, 16.5},
        {"permanent part at 25 is damped by 4/5", TSalinityVariant::PermanentPart, 25, 0.5, 25.8, 25.4},
        {"fixed land use at 25 is not damped", TSalinityVariant::FixedLandUse, 25, 0.5, 26, 25.5},
        {"full rotation from 0 with a loss: floor 0, mean 0", TSalinityVariant::FullRotation, 0, -1, 0, 0},
        {"a loss below zero is floored at C0/10", TSalinityVariant::FullRotation, 4, -10, 0.4, std::sqrt(1.6)},
    };
    for (const Case& c : cases) {
        // Both outputs start at −99, so a result the rule never writes cannot pass as a correct
        // zero.
        double C = -99, avg = -99;
        AvgSalinityRule(
            c.C0, pv, c.variant, [&](double) { return Extended(c.dS); }, C, avg);
        EXPECT_NEAR(C, c.C, kTol) << c.what;
        EXPECT_NEAR(avg, c.avg, kTol) << c.what;
        EXPECT_TRUE(std::isfinite(C) && std::isfinite(avg)) << c.what;
    }
}

TEST(SaltAvgRule, NonPositiveProductGivesAMeanOfZero) {
    // A product of 0 or below gives 0 instead of a square root, while 2 × 8 = 16 gives 4.
    EXPECT_EQ(GeometricMean(0, 3), 0);
    EXPECT_EQ(GeometricMean(-2, 3), 0);
    EXPECT_EQ(GeometricMean(2, 0), 0);
    EXPECT_NEAR(static_cast<double>(GeometricMean(2, 8)), 4.0, kTol);
}

TEST(SaltAvgRule, TinyStartSalinityEnds) {
    // 1 % of the smallest double no longer lowers Cl; the rule must still end.
    const double tiny = std::numeric_limits<double>::denorm_min();
    double C = 0, avg = 0;
    // A constant loss of 1 over pore volume 0.5 drives the end far below zero, so the floor at a
    // tenth of the subnormal start is reached. A tenth of denorm_min rounds to 0 in IEEE
    // arithmetic, which is why only the sign and finiteness are checked.
    AvgSalinityRule(
        tiny, 0.5L, TSalinityVariant::FullRotation, [](double) { return Extended(-1); }, C, avg);
    EXPECT_GE(C, 0);
    EXPECT_TRUE(std::isfinite(avg));
}

// ---------- water salinities and the surface ----------

TEST_F(SaltTest, NoSupplyKeepsCanalSalinityNoPumpingNoWellSalinity) {
    // It becomes 0.00025, which the expectation below treats as no supply: Ci must equal Cic
    // exactly.
    s.IaA = 0.0005;
    SetSupply();
    // GwIrr is set after SetSupply and Fw stays 0, so no well water enters It. Cw is expected to
    // stay 0 even though Cqf is raised to 5.
    s.GwIrr = 0.0009;
    RunState.Cqf = 5;
    Run();
    EXPECT_EQ(RunState.Ci, RunState.Cic);
    EXPECT_EQ(RunState.Cw, 0);
    EXPECT_EQ(RunState.Cd, 0);  // no drains
}

TEST_F(SaltTest, MixedIrrigationSalinityUsesStartOfSeasonDrainWater) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kd = 1;
    r.Cxa = 2.0;
    r.Cxb = 6.0;
    r.Ga = 0.05;
    r.Gb = 0.15;
    r.Gd = 0.2;
    r.Dw = 1.2;
    r.DwPrev = 1.2;
    r.Cqf = 3.0;
    s.IaA = 0.9;
    s.IaB = 0.7;
    s.Lc = 0.05;
    s.GuIrr = 0.1;
    s.GwIrr = 0.2;
    s.Fw = 0.5;
    SetSupply();
    Run();
    // Start-of-season drain salinity from the layer values: (0.05 × 2 + 0.15 × 6) × Flx 0.9 / Gd
    // 0.2 = 4.5.
    const double CdStart = (0.05 * 2.0 + 0.15 * 6.0) * 0.9 / 0.2;
    // Well salinity is Flq × Cqf = 1 × 3.
    const double Cw = 1.0 * 3.0;
    const double Is = r.It - 0.1 - 0.5 * 0.2;
    EXPECT_NEAR(r.Cw, Cw, kTol);
    EXPECT_NEAR(r.Is, Is, kTol);
    // It = 0.45 + 0.21 + 0.05 + 0.1 + 0.1 = 0.91 and Is = 0.71, so Ci = (0.71 × Cic + 0.1 × 3 +
    // 0.1 × 4.5) / 0.91 = 1.46 / 0.91 ≈ 1.60.
    EXPECT_NEAR(r.Ci, (Is * 1.0 + 0.5 * 0.2 * Cw + 0.1 * CdStart) / r.It, kTol);
    // The printed Cd is the season's, from the layer averages, not the start value.
    EXPECT_NE(r.Cd, CdStart);
    EXPECT_GT(r.Cd, 0);
}

TEST_F(SaltTest, SaltCrustCountsAnOutflowForVerySalineLand) {
    struct Case {
        double Cr, So, SoS;
    };
    // The outflow is replaced by 0.01 × (Cr − 50) only when Cr is above 51 and the given outflow
    // is below 0.01. So 55 with 0.005 gives 0.05, while 40, 51 or an outflow of 0.01 pass
    // unchanged.
    const Case cases[] = {
        {51, 0, 0},          // 51 is not above 51
        {60, 0, 0.1},        // 0.01 * (60 - 50)
        {60, 0.01, 0.01},    // 0.01 is not below 0.01
        {55, 0.005, 0.05},   // a small outflow is replaced
        {40, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // Run rewrites the slots, so each case sets them again. s is shared across the cases and
        // only its outflows change.
        SetSlots(c.Cr, c.Cr, c.Cr, c.Cr);
        s.SoA = s.SoB = s.SoU = c.So;
        Run();
        EXPECT_NEAR(q.SoAs, c.SoS, kTol) << c.Cr << " " << c.So;
        EXPECT_NEAR(q.SoBs, c.SoS, kTol);
        EXPECT_NEAR(q.SoUs, c.SoS, kTol);
    }
}

TEST_F(SaltTest, PondedSeasonKeepsItsSurfaceSaltAndLetsOnlyTheSubsoilFlowsThrough) {
    TRunState& r = RunState;
    r.Dw = -0.2;
    r.DwPrev = -0.1;
    r.Zs = 0.3;
    r.Cp = 0.5;
    s.IaA = 0.6;
    s.IaB = 0.4;
    s.Pp = 0.1;
    s.SoA = 0.05;
    s.Go = 0.02;
    s.Gi = 0.01;  // Qdown = Go - Gi = 0.01
    s.Lc = 0.04;
    SetSupply();
    Run();
    EXPECT_NEAR(q.Qdown, 0.01, kTol);
    EXPECT_EQ(q.Qup, 0);
    // While ponded, each land use takes only the downward subsoil flow as input, and LcEff is 0
    // although Lc is 0.04.
    EXPECT_EQ(q.InA, q.Qdown);
    EXPECT_EQ(q.InB, q.Qdown);
    EXPECT_EQ(q.InU, q.Qdown);
    EXPECT_EQ(q.LcEff, 0);
    const double SurfIn = 0.6 * 0.5 + 0.4 * 0.3;
    const double SurfOut = 0.05 * 0.5;
    // Surface salt gains irrigation SurfIn = 0.3 + 0.12 = 0.42 at Ci and rain salt 0.5 × 0.1, and
    // loses runoff 0.025 and the downward flow 0.01 at Ci. The CrMean term carries weight 0.
    const double Zs = 0.3 + (r.Ci * SurfIn + 0.5 * 0.1 + q.CrMean * 0) - (r.Ci * SurfOut + r.Ci * 0.01);
    EXPECT_NEAR(r.Zs, Zs, kTol);  // carried on: the table ends above the surface
    // Salt of A land: only the subsoil flows; leaching with Qdown at Flr.
    EXPECT_LT(r.CrA, 4.0);  // input 0.01 * Ci below the runoff and leaching at 4 dS/m
    // Leached salt is Flr 0.8 times the leaching depth, here Qdown, times each average, weighted
    // by the area shares 0.5, 0.3 and 0.2.
    EXPECT_NEAR(r.LeachedSalt, (0.01 * q.AvgA * 0.5 + 0.01 * q.AvgB * 0.3 + 0.01 * q.AvgU * 0.2) * 0.8, kTol);
}

TEST_F(SaltTest, SaltAboveTheSurfaceIsReleasedWhenTheTableFalls) {
    TRunState& r = RunState;
    r.DwPrev = -0.2;
    r.Dw = 0.1;
    r.Zs = 0.4;
    r.RrA = r.RrB = r.RrU = 0;
    s.IaA = 0.3;
    s.Pp = 0.05;
    SetSupply();
    // Taken before Run: the stored 0.4 plus irrigation 0.3 × 0.5 at Ci = Cic = 1 gives 0.55, with
    // runoff and rise both zero.
    const double ZsAfter = 0.4 + r.Cic * (0.3 * 0.5) - 0;  // Ci = Cic, no outflow
    Run();
    EXPECT_TRUE(ReleaseTest1());
    EXPECT_TRUE(ReleaseTest2());
    EXPECT_NEAR(q.PondSalt, ZsAfter, kTol);  // exactly the stored salt
    EXPECT_NEAR(q.ZsConc, ZsAfter / (q.SurfNet - 0.1), kTol);
    // Each land use takes the released salt as its whole input.
    const double dSA = q.PondSalt - 4.0 * 0.8 * r.LrA;
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), dSA, kTol);
    EXPECT_NEAR((r.CrU - 4.0) * PoreVolume(), q.PondSalt, kTol);
    EXPECT_EQ(r.Zs, 0);
    // After the release, Ci is raised by spreading the 0.55 over InTot + Pp − SurfOut − DwPrev,
    // where the 0.2 is −DwPrev.
    EXPECT_NEAR(r.Ci, r.Cic + ZsAfter / (q.InTot + 0.05 - q.SurfOut + 0.2), kTol);
}

TEST_F(SaltTest, TableExactlyAtTheSurfaceAfterPondingReleasesOnlyToU) {
    TRunState& r = RunState;
    r.DwPrev = -0.2;
    r.Dw = 0.0;
    r.Zs = 0.4;
    s.IaA = 0.3;
    s.IaB = 0.2;
    s.Pp = 0.05;
    SetSupply();
    Run();
    // A Dw of exactly 0 splits the two tests: the first is false and the second true.
    EXPECT_FALSE(ReleaseTest1());
    EXPECT_TRUE(ReleaseTest2());
    ASSERT_GT(q.PondSalt, 0);
    // A: normal input plus the released salt; U: the released salt alone.
    const double inA = 0.3 * r.Cic + q.PondSalt;  // Ci before the closing adjustment
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), inA, kTol);
    EXPECT_NEAR((r.CrU - 4.0) * PoreVolume(), q.PondSalt, kTol);
    EXPECT_EQ(r.Zs, 0);
}

TEST_F(SaltTest, NoStandingWaterGivesNoConcentration) {
    TRunState& r = RunState;
    r.DwPrev = -0.1;
    r.Dw = -0.1;
    r.Zs = 0.2;
    s.SoA = 0.9;
    s.SoB = 0.9;  // SurfNet - Dw = -0.72 + 0.1 < 0
    Run();
    EXPECT_LT(q.SurfNet - r.Dw, 0);
    // Zs still holds 0.2, yet with nothing standing both the concentration and the pond salt are
    // 0, and the slots stay finite.
    EXPECT_EQ(q.ZsConc, 0);
    EXPECT_EQ(q.PondSalt, 0);
    EXPECT_TRUE(std::isfinite(r.CrA));
}

TEST_F(SaltTest, IrrigationAdjustmentSkippedWhenItsWaterSumsToZero) {
    TRunState& r = RunState;
    s.A = 1;
    s.B = 0;
    s.U = 0;
    r.DwPrev = -0.1;
    r.Dw = 0.2;
    r.Zs = 0.2;  // without the guard Ci would become infinite
    s.SoA = 0.1;  // InTot + Pp - SurfOut - DwPrev = 0 + 0 - 0.1 + 0.1 = 0
    Run();
    // The sum is exactly 0 in floating point (0 + 0 − 0.1 + 0.1), so the adjustment's divisor
    // would be zero.
    EXPECT_EQ(q.InTot + 0 - q.SurfOut - r.DwPrev, 0);
    EXPECT_EQ(r.Ci, r.Cic);
    EXPECT_TRUE(std::isfinite(r.Ci));
}

TEST_F(SaltTest, CwFlagMarksSeasonsWithoutIrrigationOfIrrigatedLand) {
    struct Case {
        double DwPrev, Dw, IaA, IaB;
        int flag;
    };
    // Only the case with the table below the surface at both ends and no irrigation of A or B sets
    // the flag. Irrigating either, or a negative Dw or DwPrev, clears it.
    const Case cases[] = {
        {1, 1, 0, 0, 1}, {1, 1, 0.2, 0, 0}, {1, 1, 0, 0.2, 0}, {-0.1, 1, 0, 0, 0}, {1, -0.1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again to reset RunState and DataMod between cases. It does not reset s, but
        // each case writes the only fields it uses.
        SetUp();
        RunState.DwPrev = c.DwPrev;
        RunState.Dw = c.Dw;
        s.IaA = c.IaA;
        s.IaB = c.IaB;
        SetSupply();
        Run();
        EXPECT_EQ(RunState.CwFlag, c.flag) << c.DwPrev << " " << c.Dw << " " << c.IaA << " " << c.IaB;
    }
}

// ---------- key 0 ----------

TEST_F(SaltTest, Key0EachLandUseBalanceClosesOnAGain) {
    TRunState& r = RunState;
    r.Cp = 0.2;
    r.RrA = 0.02;
    r.RrB = 0.01;
    r.RrU = 0.03;
    r.LrA = 0.1;
    r.LrB = 0.05;
    r.LrU = 0.01;
    s.IaA = 0.8;
    s.IaB = 0.6;
    s.SiU = 0.05;
    s.Pp = 0.1;
    s.SoA = 0.02;
    SetSupply();
    Run();
    const double Ci = r.Ci;
    // Each balance is irrigation at Ci, plus rain salt Pp × Cp = 0.02, plus rise at Flx × Cxf =
    // 0.9 × 3, less runoff SoA × fA × Cr and leaching Cr × Flr × Lr, with the outputs taken at the
    // start salinity 4.
    const double dSA = 0.8 * Ci + 0.1 * 0.2 + 0.02 * 0.9 * 3.0 - (0.02 * q.fA * 4.0 + 4.0 * 0.8 * 0.1);
    const double dSB = 0.6 * Ci + 0.1 * 0.2 + 0.01 * 0.9 * 3.0 - (4.0 * 0.8 * 0.05);
    const double dSU = 0.05 * Ci + 0.1 * 0.2 + 0.03 * 0.9 * 3.0 - (4.0 * 0.8 * 0.01);
    ASSERT_GT(dSA, 0);
    ASSERT_GT(dSB, 0);
    ASSERT_GT(dSU, 0);
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), dSA, kTol);
    EXPECT_NEAR((r.CrB - 4.0) * PoreVolume(), dSB, kTol);
    EXPECT_NEAR((r.CrU - 4.0) * PoreVolume(), dSU, kTol);
    // A gain takes the arithmetic mean of the start and end values.
    EXPECT_NEAR(q.AvgA, (4.0 + r.CrA) / 2, kTol);
    // Flr × Σ Lr × Avg × area share, summed over A, B and U.
    EXPECT_NEAR(r.LeachedSalt, (0.1 * q.AvgA * 0.5 + 0.05 * q.AvgB * 0.3 + 0.01 * q.AvgU * 0.2) * 0.8, kTol);
}

TEST_F(SaltTest, Key0LossEndsWithTheGeometricMean) {
    TRunState& r = RunState;
    r.LrA = 0.6;
    Run();
    // With no input and only A leached, A loses salt and is averaged geometrically.
    EXPECT_LT(r.CrA, 4.0);
    EXPECT_GT(r.CrA, 0);
    EXPECT_NEAR(q.AvgA, std::sqrt(4.0 * r.CrA), kTol);
}

// ---------- keys 1 to 4 ----------

TEST_F(SaltTest, Key1WithAllLandPermanentlyUnirrigatedKeepsTheRemainder) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kr = 1;
    s.A = 0;
    s.B = 0;
    s.U = 1;
    // With A and B at 0 and Uc equal to U, the remainder has no weight, so its slot CrA stays at 5
    // while U's permanent part changes.
    r.Uc = 1;
    r.LrU = 0.1;
    SetSlots(5, 7, 4, 9);
    Run();
    EXPECT_EQ(r.CrA, 5);  // remainder skipped
    EXPECT_EQ(q.AvgA, 5);
    EXPECT_EQ(r.CrB, 7);  // unused slots untouched
    EXPECT_EQ(r.CrStar, 9);
    EXPECT_NE(r.CrU, 4);
    // The skipped remainder enters the leached salt at its start salinity with weight 0.
    EXPECT_NEAR(r.LeachedSalt, (0.1 * q.AvgU * 1.0 + 0 * 5 * 0) * 0.8, kTol);
}

TEST_F(SaltTest, Key2PermanentPartBalanceClosesAndIsDampedAbove16) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kr = 2;
    r.Ac = 0.4;
    s.A = 0.5;
    s.B = 0.3;
    s.U = 0.2;
    s.IaA = 1.0;
    s.IaB = 0.5;
    r.RrA = 0.02;
    r.LrA = 0.02;
    r.LrB = 0.1;
    r.LrU = 0.0;
    r.LrT = 0.5 * 0.02 + 0.3 * 0.1;
    s.SoA = 0.01;
    for (double C0 : {4.0, 25.0}) {
        SetSlots(C0, 3, 3, 3);
        r.Cxf = 3.0;  // the previous pass moved the transition zone
        SetSupply();
        Run();
        // For the permanent part of A with C0 = 4: irrigation 1.0 at Ci less runoff fA × C0 ×
        // 0.01, with the rise RrA × Flx × Cxf added next.
        const double SinP = 1.0 * r.Ci - q.fA * C0 * 0.01 + 0;
        const double RsP = 0.02 * 0.9 * 3.0;
        double dS = SinP - 0.02 * 0.8 * C0 + RsP;
        ASSERT_GT(dS, 0) << C0;
        // Above 16 the change is scaled by 4 / sqrt(C0), so at 25 it is scaled by 4 / 5.
        if (C0 > 16) dS = 4 * dS / std::sqrt(C0);
        EXPECT_NEAR((r.CrA - C0) * PoreVolume(), dS, kTol) << C0;
    }
}

TEST_F(SaltTest, Key2WithoutAPermanentPartKeepsItsSalinity) {
    DataMod.Kr = 2;
    // An Ac of 0.0005 counts as no permanent part: CrA and its mean stay at 6 while CrB changes.
    RunState.Ac = 0.0005;
    s.IaA = 1.0;
    SetSlots(6, 3, 3, 3);
    SetSupply();
    Run();
    EXPECT_EQ(RunState.CrA, 6);
    EXPECT_EQ(q.AvgA, 6);
    EXPECT_NE(RunState.CrB, 3);
}

TEST_F(SaltTest, Key3RemainderBalanceClosesOnAGain) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kr = 3;
    r.Bc = 0.2;
    s.IaA = 0.9;
    s.IaB = 0.6;
    s.SoA = 0.02;
    s.SoB = 0.03;
    r.LrA = 0.1;
    r.LrB = 0.1;
    r.LrT = 0.5 * 0.1 + 0.3 * 0.1;
    r.RrU = 0.05;
    SetSupply();
    SetSlots(4, 5, 3, 3);
    Run();
    const double Fp = 0.2;
    const double InTot = 0.9 * 0.5 + 0.6 * 0.3;
    const double SurfOut = 0.02 * 0.5 + 0.03 * 0.3;
    // The permanent part of B (share Fp = 0.2, IaB 0.6, SoB 0.03) is taken out of the totals 0.63
    // and 0.019, and the rest is spread over 1 − Fp. Runoff uses fB at the start value 5.
    const double SinR = ((InTot - 0.6 * Fp) * r.Ci - (SurfOut - 0.03 * Fp) * q.fB * 5.0) / (1 - Fp);
    const double RsR = (r.RrT - 0 * Fp) / (1 - Fp) * 0.9 * 3.0;
    // (0.08 − 0.1 × 0.2) / 0.8 = 0.075.
    const double LrR = (r.LrT - 0.1 * Fp) / (1 - Fp);
    const double dS = SinR - LrR * 0.8 * 4.0 + RsR;
    ASSERT_GT(dS, 0);
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), dS, kTol);
}

TEST_F(SaltTest, Key4WholeAreaBalanceClosesAndLeavesTheOtherSlots) {
    TDataMod& d = DataMod;
    TRunState& r = RunState;
    d.Kr = 4;
    r.Cp = 0.3;
    s.IaA = 0.8;
    s.IaB = 0.5;
    s.Pp = 0.2;
    s.SoA = 0.05;
    r.RrA = 0.01;
    r.LrA = 0.1;
    r.LrT = 0.05;
    SetSupply();
    SetSlots(4, 8, 9, 10);
    Run();
    const double InTot = 0.8 * 0.5 + 0.5 * 0.3;
    // The whole area in one balance: total irrigation at Ci, rain salt 0.2 × 0.3 and total rise
    // RrT at 0.9 × 3, less runoff at fA times the start value 4.
    const double Sin4 = InTot * r.Ci + 0.2 * 0.3 + r.RrT * 0.9 * 3.0 - q.fA * 4.0 * (0.05 * 0.5);
    const double dS = Sin4 - 0.05 * 0.8 * 4.0;
    ASSERT_GT(dS, 0);
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), dS, kTol);
    // For key 4, only LrT and A's average enter the leached salt.
    EXPECT_NEAR(r.LeachedSalt, 0.8 * 0.05 * q.AvgA, kTol);
    EXPECT_EQ(r.CrB, 8);
    EXPECT_EQ(r.CrU, 9);
    EXPECT_EQ(r.CrStar, 10);
}

// Which slots each key's branch changes; the others keep their last value
// (the key-0 balances run only for key 0).
TEST_F(SaltTest, EachKeyChangesOnlyItsOwnSlots) {
    struct Case {
        int Kr;
        bool A, B, U, Star;
    };
    // Each row lists which of CrA, CrB, CrU and CrStar the key's branch is expected to move from
    // the values 4, 5, 6 and 7.
    const Case cases[] = {
        {0, true, true, true, false},  {1, true, false, true, false}, {2, true, true, false, false},
        {3, true, true, false, false}, {4, true, false, false, false}, {5, true, true, false, true},
        {6, true, false, true, true},  {7, false, true, true, true},   {10, true, true, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        TRunState& r = RunState;
        // The case keeps the key as an int, and it is cast to std::uint8_t when stored.
        DataMod.Kr = static_cast<std::uint8_t>(c.Kr);
        s = TSaltSeason{};
        s.A = 0.5;
        s.B = 0.3;
        s.U = 0.2;
        r.Ac = 0.3;
        r.Bc = 0.1;
        r.Uc = 0.1;
        s.IaA = 0.8;
        s.IaB = 0.6;
        s.SiU = 0.1;
        r.LrA = r.LrB = r.LrU = 0.1;
        r.LrT = 0.1;
        SetSupply();
        SetSlots(4, 5, 6, 7);
        Run();
        // A slot counts as changed when it differs from its start value, so these inputs must move
        // every slot a branch touches.
        EXPECT_EQ(r.CrA != 4, c.A) << "key " << c.Kr;
        EXPECT_EQ(r.CrB != 5, c.B) << "key " << c.Kr;
        EXPECT_EQ(r.CrU != 6, c.U) << "key " << c.Kr;
        EXPECT_EQ(r.CrStar != 7, c.Star) << "key " << c.Kr;
        for (double v : {r.CrA, r.CrB, r.CrU, r.CrStar, r.Cxf, r.Cqf, r.LeachedSalt, r.Ci, r.Zs})
            EXPECT_TRUE(std::isfinite(v)) << "key " << c.Kr;
    }
}

}  // namespace
