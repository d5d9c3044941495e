// Fractions that are the same in every season (and every one-season data set)
// are a fixed land use: the sum of the permanent fractions is then 1 and a
// given key 0 or 10 must give key 0, whatever the rounding of 1 - A - B.
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/rotation.h"
#include "model/run_state.h"

namespace {

class FixedLandUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        RunState.KrChangeReported = true;  // no list is open
    }
    void TearDown() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
    }
};

TEST_F(FixedLandUseTest, UnchangingFractionsGiveKeyZero) {
    struct Case {
        double A, B;
        int seasons;
    };
    const Case cases[] = {
        {0.45, 0.10, 1}, {0.45, 0.10, 3}, {0.00, 0.01, 1}, {0.01, 0.12, 2}, {0.60, 0.25, 1}, {0.50, 0.25, 2},
    };
    for (const Case& c : cases) {
        for (int KrGiven : {0, 10}) {
            SetUp();
            DataMod.Ns = static_cast<std::uint8_t>(c.seasons);
            for (int s = 1; s <= c.seasons; ++s) {
                RunState.A[s] = c.A;
                RunState.B[s] = c.B;
            }
            DataMod.Kr = static_cast<std::uint8_t>(KrGiven);
            RunState.StepNo = 0;
            ClassifyRotation();
            EXPECT_EQ(DataMod.Kr, 0) << "A = " << c.A << ", B = " << c.B << ", " << c.seasons
                                     << " season(s), given key " << KrGiven;
        }
    }
}

}  // namespace
