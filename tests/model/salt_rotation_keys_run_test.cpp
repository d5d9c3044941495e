// Whole runs under every rotation key (0 to 7 and 10), with and without the
// farmers' responses and with a water table that rises above the surface: the
// key found, and salt results that stay finite and positive on the way.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/driver_fixture.h"

namespace {

struct KeyCase {
    int Kr;
    double A1, A2, B1, B2;
};

const KeyCase kKeyCases[] = {
    {0, 0.4, 0.4, 0.3, 0.3}, {1, 0.7, 0.0, 0.0, 0.7}, {2, 0.5, 0.5, 0.5, 0.0},
    {3, 0.5, 0.0, 0.5, 0.5}, {4, 1.0, 0.0, 0.0, 1.0}, {5, 0.5, 0.3, 0.5, 0.7},
    {6, 0.6, 0.6, 0.3, 0.0}, {7, 0.3, 0.0, 0.3, 0.6}, {10, 0.6, 0.4, 0.2, 0.2},
};

class SaltKeysRunTest : public DriverTest {
protected:
    void Fractions(const KeyCase& c) {
        DataMod.A[1] = c.A1;
        DataMod.A[2] = c.A2;
        DataMod.B[1] = c.B1;
        DataMod.B[2] = c.B2;
        DataMod.Kr = 0;
        DataMod.Ny = 6;
    }
    static void ExpectSaltStateSound(const std::string& what) {
        const TRunState& r = RunState;
        for (double v : {r.CrA, r.CrB, r.CrU, r.CrStar, r.Cxa, r.Cxb, r.Cxf, r.Cqf}) {
            EXPECT_TRUE(std::isfinite(v)) << what;
            EXPECT_GE(v, 0) << what;
        }
        for (double v : {r.Ci, r.Cd, r.Cw, r.Zs, r.LeachedSalt}) EXPECT_TRUE(std::isfinite(v)) << what;
    }
};

TEST_F(SaltKeysRunTest, EveryKeyRunsToTheEnd) {
    for (const KeyCase& c : kKeyCases) {
        SetUp();
        Fractions(c);
        RunInOneGo();
        EXPECT_EQ(DataMod.Kr, c.Kr) << "key " << c.Kr;
        EXPECT_EQ(folder.Read("case.trf"), "2\r\n") << "key " << c.Kr;
        ExpectSaltStateSound("key " + std::to_string(c.Kr));
    }
}

TEST_F(SaltKeysRunTest, EveryKeyWithTheFarmersResponses) {
    for (const KeyCase& c : kKeyCases) {
        SetUp();
        Fractions(c);
        DataMod.Kf = 1;
        DataMod.Krf = 1;
        DataMod.CAmax = 3.2;  // just above the start: salinization makes the farmers respond
        DataMod.CBmax = 3.2;
        DataMod.Cic = 2.0;
        RunInOneGo();
        ExpectSaltStateSound("responses, key " + std::to_string(c.Kr));
    }
}

TEST_F(SaltKeysRunTest, EveryKeyThroughPondedSeasonsAndBack) {
    for (const KeyCase& c : kKeyCases) {
        SetUp();
        Fractions(c);
        DataMod.Kd = 0;
        DataMod.Gi[1] = 1.2;  // the table rises above the surface in the first season ...
        DataMod.Go[2] = 1.5;  // ... and falls below it again in the second
        RunInOneGo();
        ExpectSaltStateSound("ponded, key " + std::to_string(c.Kr));
        const std::string res = folder.Read("case.res");
        const std::size_t ponded = res.find("Dw  = -");
        ASSERT_NE(ponded, std::string::npos) << "key " << c.Kr << ": never ponded";
        EXPECT_NE(res.find("Dw  =  ", ponded), std::string::npos) << "key " << c.Kr << ": never below again";
    }
}

}  // namespace
