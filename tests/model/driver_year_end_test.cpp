// The year end of a run with farmers' responses: the rotation is classified
// again and a permanent part that grew takes in the salinity of the land it
// came from, the second formula using what the first produced.
#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/run_driver.h"
#include "model/run_state.h"

namespace {

TEST(YearEndReclassificationTest, GrownPermanentPartsMixByArea) {
    struct Case {
        const char* what;
        int Kr;
        double CrA, CrB, CrU;
        double wantA, wantB, wantU;
    };
    // Before: Ac 0.2, Bc 0.1, Uc 0.2. After: A 0.3 / 0.4, B 0.3 / 0.2, so Ac 0.3, Bc 0.2, Uc 0.4.
    const double CrU1 = (0.2 * 6 + 0.2 * 3) / 0.4;   // key 1: U grew by 0.2 from the rest at CrA
    const double CrA1 = (0.2 * 3 + 0.1 * CrU1) / 0.3;  // then A with the new CrU
    const double CrA2 = (0.2 * 3 + 0.1 * 5) / 0.3;   // key 2: A first, from the rest at CrB
    const double CrB2 = (0.1 * 5 + 0.1 * CrA2) / 0.2;
    const double CrB3 = (0.1 * 5 + 0.1 * 3) / 0.2;   // key 3: B first
    const double CrA3 = (0.2 * 3 + 0.1 * CrB3) / 0.3;
    const Case cases[] = {
        {"key 1", 1, 3, 5, 6, CrA1, 5, CrU1},
        {"key 2", 2, 3, 5, 6, CrA2, CrB2, 6},
        {"key 3", 3, 3, 5, 6, CrA3, CrB3, 6},
        {"key 4: no mixing", 4, 3, 5, 6, 3, 5, 6},
    };
    for (const Case& c : cases) {
        RunState = TRunState{};
        DataMod = TDataMod{};
        RunState.KrChangeReported = true;  // no list is open in this test
        DataMod.Ns = 2;
        DataMod.Kr = static_cast<std::uint8_t>(c.Kr);
        TRunState& r = RunState;
        r.StepNo = 4;
        r.Season = 2;
        r.KrInit = c.Kr;
        r.A[1] = 0.3;
        r.A[2] = 0.4;
        r.B[1] = 0.3;
        r.B[2] = 0.2;
        r.Ac = 0.2;
        r.Bc = 0.1;
        r.Uc = 0.2;
        r.CrA = c.CrA;
        r.CrB = c.CrB;
        r.CrU = c.CrU;
        YearEndReclassification();
        EXPECT_EQ(DataMod.Kr, c.Kr) << c.what;
        EXPECT_EQ(r.AcPrev, 0.2) << c.what;
        EXPECT_NEAR(r.dAc, 0.1, 1e-15) << c.what;
        EXPECT_NEAR(r.dBc, 0.1, 1e-15) << c.what;
        EXPECT_NEAR(r.dUc, 0.2, 1e-15) << c.what;
        EXPECT_NEAR(r.CrA, c.wantA, 1e-14) << c.what;
        EXPECT_NEAR(r.CrB, c.wantB, 1e-14) << c.what;
        EXPECT_NEAR(r.CrU, c.wantU, 1e-14) << c.what;
    }
}

}  // namespace
