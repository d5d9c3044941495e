// Lines 14 and 15 of a season block and its frequency lines, by rotation key.
#include <string>
#include <vector>

#include "tests/model/result_file_fixture.h"

namespace {

// Quantile lines of the salinities used below (area 50 ha).
const std::string Q4 = "  20%    2.88E+000  40%    3.45E+000  60%    4.03E+000  80%    4.86E+000";
// The quantiles scale with the salinity: each value of Q2 is half that of Q4 (2.88 to 1.44), Q3
// three quarters and Q6 one and a half times, up to the rounding of the last digit.
const std::string Q2 = "  20%    1.44E+000  40%    1.72E+000  60%    2.02E+000  80%    2.43E+000";
const std::string Q6 = "  20%    4.33E+000  40%    5.17E+000  60%    6.05E+000  80%    7.29E+000";
const std::string Q3 = "  20%    2.16E+000  40%    2.59E+000  60%    3.02E+000  80%    3.64E+000";
std::string Title(const char* symbol) { return std::string("Cumulative frequency distribution of ") + symbol; }

struct KeyCase {
    const char* name;
    int Kr;
    double Ac, Bc, Uc;
    double A, B, U;
    double CrA, CrB, CrU, CrStar;
    std::string line14, line15;
    std::vector<std::string> freq;  // the lines between " #" and the block's last empty line
};

// Lets the test runner print a failing case by its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class RotationKeyBlock : public ResultFileTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RotationKeyBlock, SlotsAndFrequencyLines) {
    const KeyCase& c = GetParam();
    DataMod.Kr = static_cast<std::uint8_t>(c.Kr);
    RunState.Ac = c.Ac;
    RunState.Bc = c.Bc;
    RunState.Uc = c.Uc;
    RunState.CrA = c.CrA;
    RunState.CrB = c.CrB;
    RunState.CrU = c.CrU;
    RunState.CrStar = c.CrStar;
    SeasonArgs a;
    a.A = c.A;
    a.B = c.B;
    a.U = c.U;
    const std::vector<std::string> l = Block(a);
    // Nineteen lines up to the " #" marker, then the case's frequency lines, then one empty line;
    // Key1, with seven frequency lines, expects 27.
    ASSERT_EQ(l.size(), 19 + c.freq.size() + 1);
    EXPECT_EQ(l[14], c.line14);
    EXPECT_EQ(l[15], c.line15);
    EXPECT_EQ(l[18], " #");
    for (std::size_t i = 0; i < c.freq.size(); ++i) EXPECT_EQ(l[19 + i], c.freq[i]) << "frequency line " << i + 1;
    EXPECT_EQ(l.back(), "");
}

// Cells of the salinities 4, 2, 6 and 3 that most cases give to CrA, CrB, CrU and CrStar, so the
// value in a cell shows which salinity filled that slot.
const std::string V4 = " 4.00E+000", V2 = " 2.00E+000", V6 = " 6.00E+000", V3 = " 3.00E+000";
std::string L14(const std::string& a, const std::string& b, const std::string& u, const std::string& r4) {
    return "  CrA = " + a + "    CrB = " + b + "    CrU = " + u + "    Cr4 = " + r4;
}
std::string L15(const std::string& c0, const std::string& c1, const std::string& c2, const std::string& c3) {
    return "  C0* = " + c0 + "    C1* = " + c1 + "    C2* = " + c2 + "    C3* = " + c3;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RotationKeyBlock,
    ::testing::Values(
        KeyCase{"Key1", 1, 0, 0, 0.3, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(NA, NA, V6, NA), L15(NA, V4, NA, NA),
                {Title("C1*"), Q4, Title("CrU"), Q6, "", "", ""}},
        KeyCase{"Key1NoRotatedSalinity", 1, 0, 0, 0.3, 0.5, 0.3, 0.2, 0, 2, 6, 3, L14(NA, NA, V6, NA),
                L15(NA, " 0.00E+000", NA, NA), {"", "", Title("CrU"), Q6, "", "", ""}},
        KeyCase{"Key1WholeFallow", 1, 0, 0, 1.0, 0, 0, 1.0, 4, 2, 6, 3, L14(NA, NA, V6, NA), L15(NA, NA, NA, NA),
                {Title("C1*"), Q4, Title("CrU"), Q6, "", "", ""}},
        // line 15 pair 3 stands in columns 49 to 58
        KeyCase{"Key2", 2, 0.4, 0, 0, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(V4, NA, NA, NA), L15(NA, NA, V2, NA),
                {Title("CrA"), Q4, Title("C2*"), Q2, "", "", "", ""}},
        KeyCase{"Key2WholeA", 2, 1.0, 0, 0, 1.0, 0, 0, 4, 2, 6, 3, L14(V4, NA, NA, NA), L15(NA, NA, NA, NA),
                {Title("CrA"), Q4, Title("C2*"), Q2, "", "", "", ""}},
        KeyCase{"Key3", 3, 0, 0.3, 0, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(NA, V2, NA, NA), L15(NA, NA, NA, V4),
                {Title("C3*"), Q4, Title("CrB"), Q2, "", "", "", ""}},
        KeyCase{"Key4", 4, 0, 0, 0, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(NA, NA, NA, V4), L15(NA, NA, NA, NA),
                {Title("Cr4"), Q4, "", "", "", "", "", ""}},
        KeyCase{"Key4ZeroSalinity", 4, 0, 0, 0, 0.5, 0.3, 0.2, 0, 0, 0, 0, L14(NA, NA, NA, " 0.00E+000"),
                L15(NA, NA, NA, NA),
                {Title("Cr4"), "  20%    0.00E+000  40%    0.00E+000  60%    0.00E+000  80%    0.00E+000", "", "", "",
                 "", "", ""}},
        KeyCase{"Key10", 10, 0.2, 0.1, 0.1, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(V4, V2, V6, NA), L15(V3, NA, NA, NA),
                {Title("CrA"), Q4, Title("CrB"), Q2, Title("CrU"), Q6, Title("C0*"), Q3}},
        KeyCase{"Key10NoUnirrigatedThisSeason", 10, 0.2, 0.1, 0.1, 0.6, 0.3995, 0.0005, 4, 2, 6, 3,
                L14(V4, V2, V6, NA), L15(V3, NA, NA, NA),
                {Title("CrA"), Q4, Title("CrB"), Q2, "", "", Title("C0*"), Q3}},
        KeyCase{"Key10NoPermanentParts", 10, 0.0009, 0.0005, 0.0002, 0.5, 0.3, 0.2, 4, 2, 6, 3,
                L14(NA, NA, NA, NA), L15(V3, NA, NA, NA),
                {Title("CrA"), Q4, Title("CrB"), Q2, Title("CrU"), Q6, "", ""}},
        KeyCase{"Key0Whole", 0, 0.5, 0.3, 0.2, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(V4, V2, V6, NA), L15(NA, NA, NA, NA),
                {Title("CrA"), Q4, Title("CrB"), Q2, Title("CrU"), Q6, "", ""}},
        KeyCase{"Key5", 5, 0.4, 0.3, 0, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(V4, V2, NA, NA), L15(NA, V3, NA, NA),
                {Title("CrA"), Q4, Title("CrB"), Q2, Title("C0*"), Q3, "", ""}},
        KeyCase{"Key6", 6, 0.4, 0, 0.1, 0.5, 0.3, 0.2, 4, 2, 6, 3, L14(V4, NA, V6, NA), L15(NA, V3, NA, NA),
                {Title("CrA"), Q4, Title("CrU"), Q6, Title("C0*"), Q3, "", ""}},
        KeyCase{"Key7WholeBU", 7, 0, 0.7, 0.3, 0, 0.7, 0.3, 4, 2, 6, 3, L14(NA, V2, V6, NA), L15(NA, NA, NA, NA),
                {Title("CrB"), Q2, Title("CrU"), Q6, Title("C0*"), Q3, "", ""}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
