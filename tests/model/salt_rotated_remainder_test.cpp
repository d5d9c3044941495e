// The root-zone balances of the keys 5, 6, 7 and 10: single passes at the start
// salinity, no rain salt, the raised start value, the remainder without weight,
// the release tests and the ponded season of key 10.
#include <cmath>

#include <gtest/gtest.h>

#include "model/rotated_remainder.h"
#include "tests/model/salt_fixture.h"

namespace {

constexpr double kTol = 1e-12;

class SaltRemainderTest : public SaltTest {
protected:
    void SetUp() override {
        SaltTest::SetUp();
        TRunState& r = RunState;
        DataMod.Kr = 5;
        s.A = 0.5;
        s.B = 0.3;
        s.U = 0.2;
        r.Ac = 0.3;
        r.Bc = 0.2;
        r.Uc = 0.1;
        r.Ci = 1.2;
        q.Cxu = 3.0;
        SetSlots(4, 5, 6, 7);
        q.fA = (10 + 4.0) / 100;
        q.fB = (10 + 5.0) / 100;
        q.fU = (10 + 6.0) / 100;
    }
    void Branch() { CalcRootZoneSaltRotatedRemainder(s.A, s.B, s.U, s.SoA, s.SoB, s.SoU, q); }
};

TEST_F(SaltRemainderTest, RainAloneBringsNoSaltSoEveryPartCanOnlyLose) {
    TRunState& r = RunState;
    s.Pp = 0.3;
    r.Cp = 2.0;  // rain salt counts for keys 0 to 4 only
    r.LrA = 0.1;
    r.LrB = 0.05;
    r.LrU = 0.08;
    s.SoA = 0.02;
    Branch();
    const double dSA = -(0.02 * q.fA * 4.0 + 4.0 * 0.8 * 0.1);
    const double dSB = -(5.0 * 0.8 * 0.05);
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), dSA, kTol);
    EXPECT_NEAR((r.CrB - 5.0) * PoreVolume(), dSB, kTol);
    EXPECT_NEAR(q.AvgA, std::sqrt(4.0 * r.CrA), kTol);
    // Remainder weights: A - Ac, B - Bc, U.
    const double wA = 0.2, wB = 0.1, wU = 0.2, wT = 0.5;
    const double outStar = (0.02 * wA * q.fA + (0.1 * wA + 0.05 * wB + 0.08 * wU) * 0.8) * 7.0 / wT;
    EXPECT_NEAR((r.CrStar - 7.0) * PoreVolume(), -outStar, kTol);
    EXPECT_LT(r.CrStar, 7.0);
    EXPECT_EQ(r.CrU, 6.0);  // key 5 has no U part
    // Leached salt, the example of key 5.
    EXPECT_NEAR(r.LeachedSalt,
                0.8 * (0.1 * q.AvgA * 0.3 + 0.05 * q.AvgB * 0.2 + (0.1 * wA + 0.05 * wB + 0.08 * wU) * q.AvgStar),
                kTol);
}

TEST_F(SaltRemainderTest, GainIsAveragedArithmeticallyAndTheInputIsWeighted) {
    TRunState& r = RunState;
    DataMod.Kr = 10;
    q.InA = 0.8;
    q.InB = 0.6;
    q.InU = 0.1;
    r.RrA = 0.01;
    r.RrB = 0.02;
    r.RrU = 0.03;
    Branch();
    const double wA = 0.2, wB = 0.1, wU = 0.1, wT = 0.4;
    const double inStar = (0.8 * wA + 0.6 * wB + 0.1 * wU) * 1.2 / wT + (0.01 * wA + 0.02 * wB + 0.03 * wU) * 0.9 * 3.0 / wT;
    EXPECT_NEAR((r.CrStar - 7.0) * PoreVolume(), inStar, kTol);
    EXPECT_NEAR(q.AvgStar, (7.0 + r.CrStar) / 2, kTol);
    const double inU = 0.1 * 1.2 + 0.03 * 0.9 * 3.0;
    EXPECT_NEAR((r.CrU - 6.0) * PoreVolume(), inU, kTol);
}

TEST_F(SaltRemainderTest, LossBelowZeroEndsAtATenthWithTheGeometricMean) {
    TRunState& r = RunState;
    r.LrA = 5.0;  // leaches far more than the part holds
    Branch();
    EXPECT_NEAR(r.CrA, 0.4, kTol);
    EXPECT_NEAR(q.AvgA, std::sqrt(4.0 * 0.4), kTol);
}

TEST_F(SaltRemainderTest, StartSalinityOfZeroIsRaisedOnALoss) {
    TRunState& r = RunState;
    // At a start of 0 the outputs vanish, so only a negative input (here an
    // irrigation salinity below 0, which the checks do not let through) loses salt.
    SetSlots(0, 5, 6, 7);
    r.Ci = -1.0;
    q.InA = 0.5;
    Branch();
    EXPECT_EQ(r.CrAPrev, 0.001);  // the start-of-step copy itself
    // The end value came from the unraised start (0 + 0 / pv = 0) and is floored at C0/10.
    EXPECT_NEAR(r.CrA, 0.0001, 1e-15);
    EXPECT_NEAR(q.AvgA, std::sqrt(0.001 * 0.0001), 1e-15);
}

TEST_F(SaltRemainderTest, RemainderWithoutWeightKeepsItsSalinity) {
    TRunState& r = RunState;
    DataMod.Kr = 5;
    s.A = 0.6;
    s.B = 0.4;
    s.U = 0;
    r.Ac = 0.6;
    r.Bc = 0.4;  // wT = 0 this season
    r.LrA = 0.1;
    q.InA = 1.0;
    Branch();
    EXPECT_EQ(r.CrStar, 7.0);
    EXPECT_EQ(q.AvgStar, 7.0);
    EXPECT_TRUE(std::isfinite(r.LeachedSalt));
    EXPECT_NEAR(r.LeachedSalt, 0.8 * (0.1 * q.AvgA * 0.6 + 0 * q.AvgB * 0.4), kTol);
}

TEST_F(SaltRemainderTest, TableExactlyAtTheSurfaceAfterPonding) {
    // Release test 1 fails (the permanent parts take their normal input);
    // release test 2 holds (the remainder takes the released salt).
    TRunState& r = RunState;
    r.DwPrev = -0.2;
    r.Dw = 0.0;
    q.PondSalt = 0.25;
    q.InA = 0.5;
    Branch();
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), 0.5 * 1.2, kTol);
    EXPECT_NEAR((r.CrStar - 7.0) * PoreVolume(), 0.25, kTol);
    // Dw above 0: release test 1 holds as well, every part takes the released salt.
    SetSlots(4, 5, 6, 7);
    r.Dw = 0.1;
    Branch();
    EXPECT_NEAR((r.CrA - 4.0) * PoreVolume(), 0.25, kTol);
    EXPECT_NEAR((r.CrB - 5.0) * PoreVolume(), 0.25, kTol);
}

TEST_F(SaltRemainderTest, PondedKey10RemainderLosesTheRiseAtItsStartSalinity) {
    TRunState& r = RunState;
    r.Dw = -0.1;
    r.DwPrev = -0.1;
    q.Qdown = 0.02;
    q.Qup = 0.1;
    // The water balance leaves no rise while ponded; set one to see the term.
    r.RrA = 0.04;
    r.RrB = 0.02;
    r.RrU = 0.0;
    double star[2] = {};
    for (int k = 0; k < 2; ++k) {
        SetSlots(4, 5, 6, 7);
        DataMod.Kr = k == 0 ? 10 : 5;
        Branch();
        star[k] = r.CrStar;
    }
    const double wA = 0.2, wB = 0.1, wU10 = 0.1, wU5 = 0.2;
    const double in10 = (0.02 * wA + 0.02 * wB + 0.02 * wU10) * 1.2 / 0.4 + (0.1 * wA + 0.1 * wB + 0.1 * wU10) * 0.9 * 3.0 / 0.4 -
                        (0.04 * wA + 0.02 * wB) * 0.8 * 7.0 / 0.4;
    const double out10 = ((0.02 * wA + 0.02 * wB + 0.02 * wU10) * 0.8) * 7.0 / 0.4;
    EXPECT_NEAR((star[0] - 7.0) * PoreVolume(), in10 - out10, kTol);
    const double in5 = (0.02 * wA + 0.02 * wB + 0.02 * wU5) * 1.2 / 0.5 + (0.1 * wA + 0.1 * wB + 0.1 * wU5) * 0.9 * 3.0 / 0.5;
    const double out5 = ((0.02 * wA + 0.02 * wB + 0.02 * wU5) * 0.8) * 7.0 / 0.5;
    EXPECT_NEAR((star[1] - 7.0) * PoreVolume(), in5 - out5, kTol);
}

TEST_F(SaltRemainderTest, KeysSixAndSevenUseTheirOwnParts) {
    TRunState& r = RunState;
    q.InA = q.InB = q.InU = 0.5;
    DataMod.Kr = 6;
    Branch();
    EXPECT_NE(r.CrA, 4.0);
    EXPECT_EQ(r.CrB, 5.0);
    EXPECT_NE(r.CrU, 6.0);
    SetSlots(4, 5, 6, 7);
    DataMod.Kr = 7;
    Branch();
    EXPECT_EQ(r.CrA, 4.0);
    EXPECT_NE(r.CrB, 5.0);
    EXPECT_NE(r.CrU, 6.0);
    // Key 7: weights A, B - Bc, U - Uc.
    const double wA = 0.5, wB = 0.1, wU = 0.1;
    EXPECT_NEAR((r.CrStar - 7.0) * PoreVolume(), (0.5 * wA + 0.5 * wB + 0.5 * wU) * 1.2 / (wA + wB + wU), kTol);
}

}  // namespace
