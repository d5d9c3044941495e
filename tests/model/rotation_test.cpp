// Rotation classification and the starting salinities of the slots: the
// classification examples as a table, the farmers' rotation response, the key
// of a series, the once-only warning, and the slot rules by key.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/rotation.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "tests/support/temp_folder.h"
#include "tests/support/series_state_probe.h"

namespace {

constexpr double kTol = 1e-12;

class RotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        RunState.KrChangeReported = true;  // no list is open in most tests
    }
    void TearDown() override {
        WarnFile.Discard();
        RunState = TRunState{};
        DataMod = TDataMod{};
    }
    static void Seasons(const std::vector<double>& A, const std::vector<double>& B) {
        DataMod.Ns = static_cast<std::uint8_t>(A.size());
        for (std::size_t i = 0; i < A.size(); ++i) {
            RunState.A[static_cast<int>(i) + 1] = A[i];
            RunState.B[static_cast<int>(i) + 1] = B[i];
        }
    }
    static int Classify(int KrGiven) {
        DataMod.Kr = static_cast<std::uint8_t>(KrGiven);
        RunState.StepNo = 0;
        ClassifyRotation();
        return DataMod.Kr;
    }
};

TEST_F(RotationTest, ClassificationTable) {
    struct Case {
        const char* what;
        int KrGiven;
        std::vector<double> A, B;
        int Kr;
    };
    const Case cases[] = {
        {"A and B rotate, no U land", 0, {0.5, 0.3}, {0.5, 0.7}, 5},
        {"fractions the same every season: key 10 not kept", 10, {0.5, 0.5}, {0.25, 0.25}, 0},
        {"fixed land use", 0, {0.4, 0.4, 0.4}, {0.3, 0.3, 0.3}, 0},
        {"A varies, all three have permanent parts", 0, {0.6, 0.4}, {0.2, 0.2}, 10},
        {"permanent A and U, B only in one season", 0, {0.6, 0.6}, {0.3, 0.0}, 6},
        {"permanent B and U", 0, {0.3, 0.0}, {0.3, 0.6}, 7},
        {"only A permanent", 0, {0.5, 0.5}, {0.5, 0.0}, 2},
        {"only B permanent", 0, {0.5, 0.0}, {0.5, 0.5}, 3},
        {"only U permanent", 0, {0.7, 0.0}, {0.0, 0.7}, 1},
        {"nothing permanent", 0, {1.0, 0.0}, {0.0, 1.0}, 4},
        {"given 2 but no A crops in one season", 2, {0.5, 0.0}, {0.3, 0.8}, 4},
        {"given 2 with A in every season", 2, {0.5, 0.2}, {0.3, 0.8}, 2},
        {"given 3 with B present", 3, {0.5, 0.2}, {0.3, 0.8}, 3},
        {"given 1 without U land", 1, {0.5, 0.2}, {0.5, 0.8}, 4},
        {"given 1 with U land", 1, {0.5, 0.2}, {0.3, 0.6}, 1},
        {"given 4: always 4", 4, {0.5, 0.5}, {0.3, 0.3}, 4},
        {"given 5, B absent: 2", 5, {0.5, 0.5}, {0.5, 0.0}, 2},
        {"given 5, both present", 5, {0.5, 0.4}, {0.2, 0.3}, 5},
        {"given 6, U absent: 2", 6, {0.5, 0.5}, {0.5, 0.5}, 2},
        {"given 7, U absent: 3", 7, {0.5, 0.5}, {0.5, 0.5}, 3},
        {"given 7, both present", 7, {0.1, 0.3}, {0.5, 0.5}, 7},
        // A fraction in (0, 0.001) is both present and absent; the later rule wins.
        {"tiny A: B-only rule overrides the A-and-B rule", 0, {0.0005, 0.0005}, {0.5, 0.9995}, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        Seasons(c.A, c.B);
        EXPECT_EQ(Classify(c.KrGiven), c.Kr) << c.what;
        EXPECT_EQ(RunState.KrInit, c.KrGiven) << c.what;
    }
}

TEST_F(RotationTest, PermanentFractionsAreTheSeasonMinimaAndTinyULandIsNone) {
    Seasons({0.5, 0.3}, {0.5, 0.7});
    Classify(0);
    EXPECT_EQ(RunState.Ac, 0.3);
    EXPECT_EQ(RunState.Bc, 0.5);
    EXPECT_EQ(RunState.Uc, 0);
    // 1 - 0.3 - 0.7 is not 0 at extended precision, but below 0.001: no U land.
    EXPECT_EQ(RunState.U[2], 0);
    Seasons({0.5, 0.4}, {0.4995, 0.3});
    Classify(0);
    EXPECT_EQ(RunState.U[1], 0);
    EXPECT_EQ(RunState.Uc, 0);
    EXPECT_NEAR(RunState.U[2], 0.3, kTol);
}

TEST_F(RotationTest, RotationResponseOverridesTheKeyWhenUnirrigatedLandIsPermanent) {
    struct Case {
        int KrGiven;
        int Kr;
    };
    // Seasons with permanent A, B and U parts: the fractions alone give 10 for
    // keys 0 and 10; the response overrides every key but 10, which keeps that.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {4, 1}, {3, 3}, {5, 6}, {6, 6}, {7, 7}, {10, 10}};
    for (const Case& c : cases) {
        SetUp();
        Seasons({0.4, 0.5}, {0.3, 0.1});  // Ac 0.4, Bc 0.1, Uc 0.3
        RunState.RotationResponseFlag = true;
        EXPECT_EQ(Classify(c.KrGiven), c.Kr) << c.KrGiven;
    }
    // Without permanent U land the response changes nothing.
    SetUp();
    Seasons({0.5, 0.3}, {0.5, 0.7});
    RunState.RotationResponseFlag = true;
    EXPECT_EQ(Classify(4), 4);
}

TEST_F(RotationTest, LaterCallsOfARunKeepTheInitialKey) {
    Seasons({0.5, 0.3}, {0.5, 0.7});
    EXPECT_EQ(Classify(0), 5);
    RunState.StepNo = 3;  // a later year: the key in the data set is now 5
    ClassifyRotation();
    EXPECT_EQ(RunState.KrInit, 0);
    EXPECT_EQ(DataMod.Kr, 5);
}

TEST_F(RotationTest, ASeriesClassifiesEveryYearFromTheKeyOfItsFirstYear) {
    // The series' state as the run gives it to the model's call.
    RunState.Call.AnnualMode = true;
    RunState.Call.AnnualStep = 1;
    Seasons({0.5, 0.3}, {0.5, 0.7});
    EXPECT_EQ(Classify(0), 5);
    EXPECT_EQ(RunState.KrSeries, 0);
    // Second yearly run: the data set holds 5 from the first year, the series key is 0.
    RunState.Call.AnnualStep = 2;
    Seasons({0.5, 0.5}, {0.3, 0.3});
    EXPECT_EQ(Classify(5), 0);
    EXPECT_EQ(RunState.KrInit, 0);
    EXPECT_EQ(RunState.KrSeries, 0);
}

TEST_F(RotationTest, KeyChangeIsReportedOnce) {
    RunState.WarningHeaderWritten = true;  // not the first list since the start
    WarnFile.Create();
    RunState.KrChangeReported = false;
    Seasons({0.5, 0.3}, {0.5, 0.7});
    Classify(0);
    Classify(0);  // a second change (say a later run) is not reported again
    Seasons({0.5, 0.5}, {0.3, 0.3});
    Classify(0);  // no change: nothing
    EXPECT_EQ(WarnFile.Text(),
              "\r\n The initial rotation key Kr was changed from  0  to  5\r\n"
              "  Later it may or may not change again.\r\n\r\n");
    EXPECT_TRUE(RunState.KrChangeReported);
}

TEST_F(RotationTest, UnchangedKeyWritesNothingAndLeavesTheFlagClear) {
    RunState.KrChangeReported = false;
    Seasons({0.5, 0.5}, {0.3, 0.3});
    EXPECT_EQ(Classify(0), 0);  // no list open: a write would throw
    EXPECT_FALSE(RunState.KrChangeReported);
}

// ---------- starting salinities ----------

class RootZoneStartTest : public RotationTest {
protected:
    void SetUp() override {
        RotationTest::SetUp();
        DataMod.CA0 = 4.0;
        DataMod.CB0 = 6.0;
        DataMod.CU0 = 10.0;
    }
    // Season 1 fractions, the key found and the permanent fractions.
    static void Start(int Kr, double A1, double B1, double Ac = 0, double Bc = 0, double Uc = 0) {
        DataMod.Kr = static_cast<std::uint8_t>(Kr);
        RunState.A[1] = A1;
        RunState.B[1] = B1;
        RunState.U[1] = 1 - A1 - B1 < 0.001 ? 0 : 1 - A1 - B1;
        RunState.Ac = Ac;
        RunState.Bc = Bc;
        RunState.Uc = Uc;
        InitRootZoneSalinity();
    }
};

TEST_F(RootZoneStartTest, SlotsByKey) {
    TRunState& r = RunState;
    Start(0, 0.5, 0.3);
    EXPECT_EQ(r.CrA, 4.0);
    EXPECT_EQ(r.CrB, 6.0);
    EXPECT_EQ(r.CrU, 10.0);
    Start(1, 0.5, 0.3);
    EXPECT_NEAR(r.CrA, (0.5 * 4 + 0.3 * 6) / 0.8, kTol);
    EXPECT_EQ(r.CrU, 10.0);
    Start(2, 0.5, 0.3);
    EXPECT_NEAR(r.CrB, (0.3 * 6 + 0.2 * 10) / 0.5, kTol);
    Start(3, 0.5, 0.3);
    EXPECT_NEAR(r.CrA, (0.5 * 4 + 0.2 * 10) / 0.7, kTol);
    Start(4, 0.5, 0.3);  // the A salinity stands for the whole area
    EXPECT_EQ(r.CrA, 4.0);
    EXPECT_EQ(r.CrB, 4.0);
    EXPECT_EQ(r.CrU, 4.0);
    Start(5, 0.5, 0.3);
    EXPECT_NEAR(r.CrStar, (0.5 * 4 + 0.3 * 6 + 0.2 * 10) / 1.0, kTol);
    Start(1, 0.0, 0.0);  // all land unirrigated in season 1: nothing to rotate
    EXPECT_EQ(r.CrA, 0);
}

TEST_F(RootZoneStartTest, PermanentPartWithoutAStartingSalinityTakesOne) {
    TRunState& r = RunState;
    DataMod.CA0 = 0;
    Start(2, 0.5, 0.3);
    EXPECT_EQ(r.CrA, 6.0);  // CB0
    SetUp();
    DataMod.CU0 = 0;
    Start(1, 0.5, 0.3);
    EXPECT_EQ(r.CrU, 4.0);
    SetUp();
    DataMod.CB0 = 0;
    Start(3, 0.5, 0.3);
    EXPECT_EQ(r.CrB, 4.0);
    SetUp();
    DataMod.CU0 = 0;
    Start(5, 0.5, 0.3);
    EXPECT_NEAR(r.CrU, (0.5 * 4 + 0.3 * 6) / 0.8, kTol);
    SetUp();
    DataMod.CB0 = -1;
    Start(6, 0.5, 0.3);
    EXPECT_NEAR(r.CrB, (0.5 * 4 + 0.2 * 10) / 0.7, kTol);
    SetUp();
    DataMod.CA0 = 0;
    Start(7, 0.5, 0.3);
    EXPECT_NEAR(r.CrA, (0.3 * 6 + 0.2 * 10) / 0.5, kTol);
}

TEST_F(RootZoneStartTest, Key0WithoutULandInSeasonOneGivesUTheLargerPermanentPart) {
    TRunState& r = RunState;
    Start(0, 0.6, 0.4, 0.6, 0.4);
    EXPECT_EQ(r.CrU, 4.0);
    Start(0, 0.4, 0.6, 0.4, 0.6);
    EXPECT_EQ(r.CrU, 6.0);
    Start(0, 0.5, 0.5, 0.5, 0.5);  // Ac >= Bc
    EXPECT_EQ(r.CrU, 4.0);
}

TEST_F(RootZoneStartTest, LaterYearOfASeriesStartsFromTheCarriedSalinitiesAndMixesGrownParts) {
    TRunState& r = RunState;
    DataMod.Ky = 1;
    TSeriesStateProbe::SetYearsDone(2);
    r.CrA = 3.0;  // as restored
    r.CrB = 5.0;
    r.CrU = 9.0;
    r.UcPrev = 0.1;
    r.AcPrev = 0.3;
    Start(1, 0.5, 0.3, 0.3, 0.0, 0.2);  // dUc = 0.1 > 0, dAc = 0
    const double SA = (0.5 * 3 + 0.3 * 5) / 0.8;
    EXPECT_NEAR(r.CrU, (0.1 * 9.0 + 0.1 * 3.0) / 0.2, kTol);  // starting SA, not the remainder's value
    EXPECT_NEAR(r.CrA, SA, kTol);
    EXPECT_NEAR(r.dUc, 0.1, kTol);
    // The second year of a series does not mix.
    TSeriesStateProbe::SetYearsDone(1);
    r.CrA = 3.0;
    r.CrB = 5.0;
    r.CrU = 9.0;
    Start(1, 0.5, 0.3, 0.3, 0.0, 0.2);
    EXPECT_EQ(r.CrU, 9.0);
}

}  // namespace
