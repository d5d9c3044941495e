// Output groups from result files: every category of a real run (heading,
// titles, row labels, values), the time frame, either decimal separator,
// files cut short, foreign and damaged files, and the frequency text.
#include <algorithm>
#include <string>
#include <vector>

#include "output/core/group_table.h"
#include "output/core/result_groups.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "tests/output_core/group_fixture.h"

namespace {

bool StartsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

// Row 0 of the example two_seasons_drains_reuse (year 0, season 1), read off its
// first block: It 0.81, Is 0, IaA 0.9, IaB 0.7, Io 0.05, Dw 1.2, A 0.6, B 0.2,
// U 0.2, Uc 0.2, Kr 1, CrU 6, C1* 3.88, Cxa 4, Cxb 3.5, Cqf 3.5, Ci 0, Cd 0;
// -1 where the block shows "-".
struct CategoryCase {
    const char* name;
    int category;
    const char* heading;
    int seriesCount;
    std::vector<double> firstRow;  // columns 1 to seriesCount after Go
    int shownColumns;
};

class EveryCategory : public GroupTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(EveryCategory, TableOfARealRun) {
    const CategoryCase& c = GetParam();
    const std::string res = Example("two_seasons_drains_reuse");
    const std::vector<std::string> memo = Go(c.category, res);
    const GroupCategory& category = GroupCategoryOf(c.category);
    const GroupKeyInfo* key = FindGroupKey(category.key);
    ASSERT_NE(key, nullptr);

    // Fifteen years of two seasons and the two year-0 blocks.
    EXPECT_EQ(dm.GroupNs, 2);
    EXPECT_EQ(dm.GroupNy, 16);
    EXPECT_EQ(dm.GroupTs[1], 6.0);
    EXPECT_EQ(dm.GroupTs[2], 6.0);
    ASSERT_EQ(dm.RowCount, 32);
    EXPECT_EQ(dm.SeriesCount, c.seriesCount);
    EXPECT_EQ(dm.GroupKey.Str(), category.key);
    EXPECT_EQ(dm.FileName, res);

    ASSERT_EQ(memo.size(), 32u + 4u);
    EXPECT_EQ(memo[0], "\"Data from: " + res + "\"");
    EXPECT_EQ(memo[1], std::string("\"") + key->title1 + "\" ");
    EXPECT_EQ(memo[2], std::string("\"") + key->title2 + "\" ");
    EXPECT_EQ(memo[3], c.heading);
    EXPECT_EQ(dm.GroupSource, memo[0]);
    EXPECT_EQ(dm.GroupTitle1, memo[1]);
    EXPECT_EQ(dm.GroupTitle2, memo[2]);
    EXPECT_EQ(dm.GroupHeading, memo[3]);
    // The table stays in the line buffer without the source line.
    ASSERT_EQ(dm.Lines.Length(), 35);
    for (int i = 0; i < 35; ++i) EXPECT_EQ(dm.Lines[i], memo[static_cast<std::size_t>(i) + 1]);

    EXPECT_TRUE(StartsWith(memo[4], "  0       1   "));
    EXPECT_TRUE(StartsWith(memo[5], "  0       2   "));
    EXPECT_TRUE(StartsWith(memo[6], "  1       1   "));
    EXPECT_TRUE(StartsWith(memo[4 + 19], "  9       2   "));
    EXPECT_TRUE(StartsWith(memo[4 + 20], " 10       1   "));
    EXPECT_TRUE(StartsWith(memo[35], " 15       2   "));
    for (std::size_t r = 4; r < memo.size(); ++r) EXPECT_EQ(memo[r].size(), 14u + 10u * c.shownColumns) << r;

    for (int i = 1; i <= c.seriesCount; ++i) {
        ASSERT_EQ(dm.Series[i].Length(), 32) << i;
        EXPECT_DOUBLE_EQ(dm.Series[i][0], c.firstRow[static_cast<std::size_t>(i - 1)]) << "column " << i;
    }
    EXPECT_TRUE(services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Categories, EveryCategory,
    ::testing::Values(
        CategoryCase{"root_zone_salinities", 1,
                     " Year Season    CrA       CrB       CrU       Cr4       C0*       C1*       C2*       C3*", 8,
                     {-1, -1, 6, -1, -1, 3.88, -1, -1}, 8},
        CategoryCase{"other_salinities", 2,
                     " Year Season    Cxf       Cxa       Cxb       Cqf       Ci        Cd        Cw", 7,
                     {-1, 4, 3.5, 3.5, 0, 0, -1}, 7},
        CategoryCase{"salt_storage", 3, " Year Season    Zs", 6, {0, 0, 0, 0, 1.2, -1}, 1},
        CategoryCase{"drain_and_well_discharge", 4, " Year Season    Gd        Ga        Gb        Gw ", 6,
                     {0, 0, 0, 0, 1.2, -1}, 4},
        CategoryCase{"water_table_depth_negated", 5, " Year Season     Dw", 6, {0, 0, 0, 0, -1.2, -1}, 1},
        CategoryCase{"percolation", 6, " Year Season    LrA       LrB       LrU       Lr", 4, {0, 0, 0, 0}, 4},
        CategoryCase{"capillary_rise", 7, " Year Season    RrA       RrB       RrU       Rr", 4, {0, 0, 0, 0}, 4},
        CategoryCase{"irrigation_with_bypass_third", 8,
                     " Year Season     It        Is        Io       IaA       IaB", 5, {0.81, 0, 0.05, 0.9, 0.7}, 5},
        CategoryCase{"efficiencies_in_percent", 9, " Year Season    FfA       FfB       Fft       JsA       JsB", 6,
                     {0, 0, 0, 0, 0, 0}, 5},
        CategoryCase{"fallow_evaporation", 10, " Year Season    EaU", 6, {0, 0, 0, 0, 0, 0}, 1},
        CategoryCase{"area_fractions_in_percent", 11, " Year Season     A         B         U        Uc", 5,
                     {60, 20, 20, 20, 100}, 4},
        CategoryCase{"rotation_key", 12, " Year Season      Kr", 5, {0.6, 0.2, 0.2, 0.2, 1}, 1}),
    [](const ::testing::TestParamInfo<CategoryCase>& info) { return std::string(info.param.name); });

TEST_F(GroupTest, CellsOfTheFirstRows) {
    const std::string res = Example("two_seasons_drains_reuse");
    // Depth below the surface, negative; always a number.
    EXPECT_EQ(Go(5, res)[4], "  0       1   " + std::string("   -1.2   "));
    EXPECT_TRUE(SeriesPresent[5]);
    // The rotation key as a number.
    EXPECT_EQ(Go(12, res)[4], "  0       1   " + std::string("     1    "));
    // Bypass between Is and IaA; a present column's zero is a number.
    EXPECT_EQ(Go(8, res)[4], std::string("  0       1   ") + "   0.81   " + "     0    " + "   0.05   " + "    0.9   " +
                                 "    0.7   ");
    // CrA, CrB and Cr4 show "-" (n.a.) where the column has no value at all.
    const std::vector<std::string> crA = Go(1, res);
    EXPECT_EQ(crA[4].substr(14, 10), "  n.a.    ");
    EXPECT_EQ(crA[4].substr(34, 10), "     6    ");
    EXPECT_FALSE(SeriesPresent[1]);
    EXPECT_TRUE(SeriesPresent[3]);
}

TEST_F(GroupTest, PercentagesAfterTheTableFractionsInIt) {
    const std::string res = Example("two_seasons_drains_reuse");
    const std::vector<std::string> memo = Go(11, res);
    EXPECT_EQ(memo[4], std::string("  0       1   ") + "    0.6   " + "    0.2   " + "    0.2   " + "    0.2   ");
    EXPECT_DOUBLE_EQ(dm.Series[1][0], 60);
    EXPECT_EQ(dm.Lines[3], memo[4]);  // the table kept for Save group holds the fractions
}

TEST_F(GroupTest, YearsFromTenOnAndAllCategoriesOfOneSeasonRuns) {
    const std::string res = Example("annual_no_drains");
    const std::vector<std::string> memo = Go(5, res);
    EXPECT_EQ(dm.GroupNs, 1);
    EXPECT_EQ(dm.GroupNy, 11);
    ASSERT_EQ(dm.RowCount, 11);
    EXPECT_TRUE(StartsWith(memo[4 + 9], "  9       1   "));
    EXPECT_TRUE(StartsWith(memo[4 + 10], " 10       1   "));
}

TEST_F(GroupTest, FourHundredRowsOfNinetyNineYears) {
    const std::string res = Example("four_seasons_99_years");
    const std::vector<std::string> memo = Go(1, res);
    EXPECT_EQ(dm.GroupNs, 4);
    EXPECT_EQ(dm.GroupNy, 100);
    EXPECT_EQ(dm.RowCount, 400);
    EXPECT_TRUE(StartsWith(memo.back(), " 99       4   "));
}

// The value lines rewritten with the other decimal separator.
std::vector<std::string> WithSeparator(std::vector<std::string> lines, char from, char to) {
    for (std::string& line : lines)
        if (line.find(" = ") != std::string::npos) std::replace(line.begin(), line.end(), from, to);
    return lines;
}

TEST_F(GroupTest, EitherDecimalSeparatorGivesTheSameValues) {
    const std::string res = Example("saline_farmers_responses");
    Go(1, res);
    const DataSetVar expected = dm.Series;
    const std::string comma = Lines("comma.res", WithSeparator(FileLines(res), '.', ','));

    for (char system : {'.', ','}) {
        SCOPED_TRACE(system);
        for (const std::string& file : {res, comma}) {
            SetDecimalSeparator(system);
            dm.Series = {};
            Go(1, file);
            EXPECT_EQ(dm.Series, expected);
            EXPECT_EQ(DecimalSeparator(), system);
        }
    }
    // The table's cells are written with the separator in force.
    SetDecimalSeparator(',');
    const std::vector<std::string> memo = Go(11, res);
    EXPECT_NE(memo[4].find("0,"), std::string::npos);
}

TEST_F(GroupTest, AFileCutShortInsideAYearKeepsItsSeasonCount) {
    const std::string res = Example("four_seasons_99_years");
    std::vector<std::string> lines = FileLines(res);
    // Keep the blocks up to year 5 season 2: the cut falls at the next block's "YEAR" line.
    std::size_t blocks = 0, cut = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (StartsWith(lines[i], "  YEAR: ") && ++blocks == 4 * 5 + 3) {
            cut = i;
            break;
        }
    }
    ASSERT_GT(cut, 0u);
    const std::vector<std::string> whole = lines;
    lines.resize(cut);
    const std::string cutFile = Lines("cut.res", lines);

    const std::vector<std::string> memo = Go(3, cutFile);
    EXPECT_EQ(dm.GroupNs, 4);  // the largest season found, not that of the last block
    EXPECT_EQ(dm.GroupNy, 6);
    EXPECT_EQ(dm.RowCount, 22);
    EXPECT_TRUE(StartsWith(memo.back(), "  5       2   "));

    // Cut inside a block, before its section's lines: the rows before it.
    lines.assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut) + 11);  // up to the block's line 11
    Go(1, Lines("cut_block.res", lines));
    EXPECT_EQ(dm.RowCount, 22);
    Go(4, Lines("cut_block.res", lines));
    EXPECT_EQ(dm.RowCount, 23);  // its Gd lines are there
}

// A file that ends inside a line of its last block, as a run stopped by a
// full disk leaves it: the blocks before the cut, never a value cut short.
struct CutLineCase {
    const char* name;
    int category;
    int lastLine;        // the block's line the file ends with (3 the season line)
    std::size_t keep;    // characters of that line kept
    std::int32_t rows;   // rows of the group
};

class CutInsideALine : public GroupTest, public ::testing::WithParamInterface<CutLineCase> {};

TEST_P(CutInsideALine, GivesTheWholeBlocksBeforeIt) {
    const CutLineCase& c = GetParam();
    std::vector<std::string> lines = FileLines(Example("four_seasons_99_years"));
    std::size_t blocks = 0, cut = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (StartsWith(lines[i], "  YEAR: ") && ++blocks == 23) {
            cut = i;
            break;
        }
    }
    ASSERT_GT(cut, 0u);
    lines.resize(cut + static_cast<std::size_t>(c.lastLine));
    ASSERT_LE(c.keep, lines.back().size());
    lines.back().resize(c.keep);
    Go(c.category, Lines("cut.res", lines));
    EXPECT_EQ(dm.RowCount, c.rows);
    EXPECT_EQ(dm.GroupNs, 4);
    EXPECT_EQ(dm.GroupNy, 6);
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutInsideALine,
    ::testing::Values(CutLineCase{"in_the_season_line", 1, 3, 21, 22},
                      CutLineCase{"in_the_duration", 1, 3, 27, 22},
                      CutLineCase{"in_a_value", 1, 15, 31, 22},
                      CutLineCase{"before_the_last_value", 1, 15, 50, 22},
                      CutLineCase{"in_the_eighth_value", 1, 15, 58, 22},
                      CutLineCase{"after_the_last_value_read", 1, 15, 78, 23},
                      CutLineCase{"in_the_rotation_key", 12, 13, 31, 22},
                      CutLineCase{"after_the_rotation_key", 12, 13, 32, 23}),
    [](const ::testing::TestParamInfo<CutLineCase>& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    const char* find;     // the first line beginning so ...
    const char* replace;  // ... becomes this
    const char* message;  // after "The file "<name>" is not a correct result file: "
};

class DamagedResultFile : public GroupTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedResultFile, GivesItsMessageAndLeavesTheGroupInHand) {
    const DamageCase& c = GetParam();
    const std::string res = Example("year_by_year");
    Go(4, res);
    const GroupSnapshot before(dm);
    const std::vector<std::string> lines_before(dm.Lines.Items());

    std::vector<std::string> lines = FileLines(res);
    std::size_t at = 0;
    for (std::size_t seen = 0; at < lines.size(); ++at)
        if (StartsWith(lines[at], c.find) && ++seen == 3) break;  // a block after the first two
    ASSERT_LT(at, lines.size());
    lines[at] = c.replace;
    const std::string bad = Lines("bad.res", lines);

    std::vector<std::string> memo{"kept"};
    EXPECT_EQ(RunGroupCategory(dm, 1, bad, memo), GroupGoOutcome::Failed);
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string prefix = "The file \"" + bad + "\" is not a correct result file: ";
    if (std::string(c.message).rfind("'", 0) == 0)
        EXPECT_EQ(services.messages[0], c.message);
    else
        EXPECT_EQ(services.messages[0], prefix + "line " + std::to_string(at + 1) + " " + c.message);
    EXPECT_EQ(GroupSnapshot(dm), before);
    EXPECT_EQ(dm.Lines.Items(), lines_before);
    EXPECT_EQ(memo, std::vector<std::string>{"kept"});
    EXPECT_EQ(DecimalSeparator(), '.');
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedResultFile,
    ::testing::Values(
        DamageCase{"season_seven", "  Season:", "  Season:  7   Duration:  6.0  months.",
                   "gives the season number 7 (1 to 4 expected)."},
        DamageCase{"season_zero", "  Season:", "  Season:  0   Duration:  6.0  months.",
                   "gives the season number 0 (1 to 4 expected)."},
        DamageCase{"no_season_number", "  Season:", "  Season:  x   Duration:  6.0  months.",
                   "gives no season number."},
        DamageCase{"year_three_hundred", "  YEAR: ", "  YEAR:  300   Name of input (data) file used:x.INP",
                   "gives the year 300 (0 to 99 expected)."},
        DamageCase{"negative_year", "  YEAR: ", "  YEAR:   -1   Name of input (data) file used:x.INP",
                   "gives the year -1 (0 to 99 expected)."},
        DamageCase{"no_year", "  YEAR: ", "  YEAR: ", "gives no year after \"YEAR:\"."},
        DamageCase{"duration_with_comma", "  Season:", "  Season:  1   Duration:  6,0  months.",
                   "gives no duration of 0 to 12 months."},
        DamageCase{"season_line_cut_short", "  Season:", "  Season:  1   Durati",
                   "gives no duration of 0 to 12 months."},
        DamageCase{"duration_too_long", "  Season:", "  Season:  1   Duration: 13.0  months.",
                   "gives no duration of 0 to 12 months."},
        DamageCase{"label_missing", "  CrA = ", "  XYZ =  1.00E+000", "should begin with \"  CrA = \"."},
        DamageCase{"value_missing", "  C0* = ", "  C0* =      -        C1* =", "has no value after \"C1* =\"."},
        DamageCase{"not_a_number", "  CrA = ", "  CrA =  1.2x         CrB =      -        CrU =      -    ",
                   "'1.2x' is not a valid floating point value"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A shown text that holds no season block (a result file's header alone, an
// empty file, a group file, a list) is no result file: Go says so, naming the
// file, and nothing in hand changes.
TEST_F(GroupTest, AFileWithoutSeasonBlocksIsRefusedByName) {
    const std::string res = Example("two_seasons_drains_reuse");
    Go(4, res);
    const GroupSnapshot before(dm);
    const std::vector<std::string> linesBefore = dm.Lines.Items();
    const std::string header = Lines("header.res", {" KORVANE: A predictive computation method", ""});
    const std::string empty = Lines("empty.res", {});
    const std::string group = Lines("g.prn", {"\"Data from: x\"", "\"a\" ", "\"b\" ", " Year Season    Zs",
                                              "  0       1      0.5    ", "#", "Season durations", " 12.0  months"});
    const std::string list = Lines("Error.lst", {"", " Errors in the input", ""});
    for (const std::string& file : {header, empty, group, list}) {
        SCOPED_TRACE(file);
        services.messages.clear();
        std::vector<std::string> memo{"kept"};
        EXPECT_EQ(RunGroupCategory(dm, 1, file, memo), GroupGoOutcome::Failed);
        EXPECT_EQ(services.messages,
                  std::vector<std::string>{"The file \"" + file + "\" holds no season block of a result file, so no "
                                           "output group can be taken from it. Open a result file (.res) with "
                                           "\"Open output file\"."});
        EXPECT_EQ(memo, std::vector<std::string>{"kept"});
        EXPECT_EQ(GroupSnapshot(dm), before);
        EXPECT_EQ(dm.Lines.Items(), linesBefore);
    }
}

TEST_F(GroupTest, AResultFileThatCannotBeOpened) {
    const std::string res = tmp.File("missing.res");
    std::vector<std::string> memo;
    EXPECT_EQ(RunGroupCategory(dm, 2, res, memo), GroupGoOutcome::Failed);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The file \"" + res + "\" does not exist. A result file is written by a run, "
                                       "beside its input file: run the input file again with Save/run."});
}

TEST_F(GroupTest, TheFrequencyCategoryShowsTheFrequencyFile) {
    const std::string res = Example("rice_and_wells");
    Go(2, res);
    const GroupSnapshot group(dm);
    const std::vector<std::string> memo = Go(13, res, GroupGoOutcome::FrequencyText);
    EXPECT_EQ(memo, FileLines(ChangeExtension(res, ".frq")));
    EXPECT_EQ(dm.LineCount, static_cast<std::int32_t>(memo.size()));
    EXPECT_EQ(dm.FileName, res);
    EXPECT_EQ(GroupSnapshot(dm), group);  // the group in hand stays for the graph

    std::filesystem::remove(ChangeExtension(res, ".frq"));
    Go(13, res, GroupGoOutcome::Failed);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(dm.FileName, res);
}

}  // namespace
