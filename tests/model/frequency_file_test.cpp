// The frequency file (.frq): its title, year, season and heading lines and
// the value rows of the rotation keys 1 to 4.
#include <string>
#include <vector>

#include "tests/model/result_file_fixture.h"

namespace {

// Tests the frequency file by writing season blocks through the ResultFileTest fixture and
// comparing the file's lines with exact expected text. One test walks two years of two seasons,
// with the year-0 blocks included, and checks the title, year, season and heading lines together
// with the " #" that ends each year. A parameterised test checks which value rows each rotation
// key writes. A last test checks that the decimal separator reaches both the result and the
// frequency file.
const std::string kHeading1 = "- - -            Cumulative \"frequency of\" \"soil salinity\"";
const std::string kHeading2 = "- Salinity    -    20%       40%       60%       80%    ";

TEST_F(ResultFileTest, FrequencyFileOfTwoSeasonsAndTwoYears) {
    DataMod.Ns = 2;
    DataMod.Ny = 2;
    DataMod.Kr = 0;
    RunState.FilesBase = tmp.File("two.frq");
    OpenFiles();
    // Steps -1 and 0 become the two year-0 blocks, StepNo 0 with Season 1 and 2. Steps 1 to 4 give
    // Season (step - 1) % 2 + 1, so 1, 2, 1, 2, which covers years 1 and 2.
    for (int step = -1; step <= 4; ++step) {
        // steps -1 and 0 stand for the two year-0 blocks
        RunState.StepNo = step < 1 ? 0 : step;
        RunState.Season = step < 1 ? step + 2 : (step - 1) % 2 + 1;
        SeasonArgs a;
        a.Ts = RunState.Season == 1 ? 5.0 : 7.0;
        Write(a);
    }
    Close();
    // Only the year-0 line names the input file, with .INP in place of the .frq given as
    // FilesBase. Later year lines carry only the year number.
    const std::vector<std::string> expected = {
        "  FREQUENCY DISTRIBUTION OF SOIL SALINITY",
        "  \"(meant for\" spreadsheet use)",
        "",
        " \"YEAR:     0\" -  -  \"Name of\"  \"input\"  \"file:\" " + tmp.File("two.INP"),
        " \"Season:   1\" -  Duration:  \"  5.0  months\"",
        kHeading1,
        kHeading2,
        "",
        " \"Season:   2\" -  Duration:  \"  7.0  months\"",
        kHeading1,
        kHeading2,
        " #",
        "",
        " \"YEAR:     1\"",
        " \"Season:   1\" -  Duration:  \"  5.0  months\"",
        kHeading1,
        kHeading2,
        "",
        " \"Season:   2\" -  Duration:  \"  7.0  months\"",
        kHeading1,
        kHeading2,
        " #",
        "",
        " \"YEAR:     2\"",
        " \"Season:   1\" -  Duration:  \"  5.0  months\"",
        kHeading1,
        kHeading2,
        "",
        " \"Season:   2\" -  Duration:  \"  7.0  months\"",
        kHeading1,
        kHeading2,
        " #",
        "",
    };
    EXPECT_EQ(FrqLines(), expected);
}

struct RowCase {
    const char* name;
    int Kr;
    double CrA, CrB, CrU;
    std::vector<std::string> rows;
};

// Makes gtest print a failing case by its name rather than by the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class FrequencyRows : public ResultFileTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FrequencyRows, RowsOfTheKey) {
    const RowCase& c = GetParam();
    DataMod.Kr = static_cast<std::uint8_t>(c.Kr);
    RunState.CrA = c.CrA;
    RunState.CrB = c.CrB;
    RunState.CrU = c.CrU;
    RunState.CrStar = 3.0;
    RunState.Ac = 0.2;
    RunState.Bc = 0.2;
    RunState.Uc = 0.1;
    Block();
    const std::vector<std::string> f = FrqLines();
    // year line, season line, two headings, the rows, " #" (Ns = 1) and the empty line
    ASSERT_EQ(f.size(), 4 + c.rows.size() + 2);
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(f[4 + i], c.rows[i]);
    EXPECT_EQ(f[f.size() - 2], " #");
    EXPECT_EQ(f.back(), "");
}

// Each row's four quantiles scale with the salinity it stands for. R2 is half of R4, and R6 is one
// and a half times R4.
const std::string R4 = "    - 2.88E+000 3.45E+000 4.03E+000 4.86E+000";
const std::string R2 = "    - 1.44E+000 1.72E+000 2.02E+000 2.43E+000";
const std::string R6 = "    - 4.33E+000 5.17E+000 6.05E+000 7.29E+000";

// Keys 0, 5, 6, 7 and 10 write no rows. Key1NoRest and Key3NoB drop the row whose salinity is near
// zero, while Key4Zero still writes a row of zeros.
INSTANTIATE_TEST_SUITE_P(
    Keys, FrequencyRows,
    ::testing::Values(RowCase{"Key1", 1, 4, 2, 6, {"-  C1*    " + R4, "-  CrU    " + R6}},
                      RowCase{"Key1NoRest", 1, 0.0005, 2, 6, {"-  CrU    " + R6}},
                      RowCase{"Key2", 2, 4, 2, 6, {"-  CrA    " + R4, "-  C2*    " + R2}},
                      RowCase{"Key3", 3, 4, 2, 6, {"-  C3*    " + R4, "-  CrB    " + R2}},
                      RowCase{"Key3NoB", 3, 4, 0, 6, {"-  C3*    " + R4}},
                      RowCase{"Key4", 4, 4, 2, 6, {"-  Cr4    " + R4}},
                      RowCase{"Key4Zero", 4, 0, 0, 0, {"-  Cr4        - 0.00E+000 0.00E+000 0.00E+000 0.00E+000"}},
                      RowCase{"Key0", 0, 4, 2, 6, {}}, RowCase{"Key5", 5, 4, 2, 6, {}},
                      RowCase{"Key6", 6, 4, 2, 6, {}}, RowCase{"Key7", 7, 4, 2, 6, {}},
                      RowCase{"Key10", 10, 4, 2, 6, {}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(ResultFileTest, FrequencyFileWithCommaSeparator) {
    SetDecimalSeparator(',');
    DataMod.Kr = 4;
    RunState.CrA = 4.0;
    SeasonArgs a;
    a.Ts = 2.5;
    const std::vector<std::string> l = Block(a);
    EXPECT_EQ(l[20], "  20%    2,88E+000  40%    3,45E+000  60%    4,03E+000  80%    4,86E+000");
    const std::vector<std::string> f = FrqLines();
    EXPECT_EQ(f[1], " \"Season:   1\" -  Duration:  \"  2,5  months\"");
    EXPECT_EQ(f[4], "-  Cr4        - 2,88E+000 3,45E+000 4,03E+000 4,86E+000");
}

}  // namespace
