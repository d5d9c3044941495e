// Group files: the layout written, the round trip (save, open, save again
// gives the same bytes, also for 400 rows and for a group that ends inside a
// year), the one-column groups, the percentages and not-applicable marks on
// reading, files that are not group files and damaged ones, trailing empty
// lines, either separator, a byte-order mark and bad cells.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/core/group_files.h"
#include "output/core/group_table.h"
#include "platform/core/file_system.h"
#include "tests/output_core/group_fixture.h"

namespace {

// True exactly when s begins with start: rfind from position 0 can only match at index 0, so a
// match anywhere later is never found, and an empty start is always a prefix.
bool StartsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

// Each instance runs one category number; the range below gives 1 to 12, leaving out 13, which
// other tests run as the frequency text rather than a table.
class RoundTrip : public GroupTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoundTrip, SaveOpenSaveGivesTheSameBytes) {
    const int category = GetParam();
    const std::string res = Example("two_seasons_drains_reuse");
    // The memo is what the table shows. The key is copied now because dm is reset before the file
    // is read back.
    const std::vector<std::string> memo = Go(category, res);
    const std::string key = dm.GroupKey;
    // The false flag selects the group table; with true, the same call writes the frequency text,
    // as the frequency test below shows.
    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("first.prn")));

    // The table as shown, then the durations: 32 rows + 7 lines, CR LF.
    const std::string bytes = tmp.Read("first.prn");
    std::vector<std::string> lines = FileLines(tmp.File("first.prn"));
    // The 7 lines beyond the rows are the source line, two titles and the heading before them, and
    // "#", "Season durations" and the durations after them.
    ASSERT_EQ(lines.size(), 32u + 7u);
    // The first 36 lines are 4 heading lines plus 32 rows, and they match the memo line for line.
    // So the file repeats the shown table exactly.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 36), memo);
    EXPECT_EQ(lines[36], "#");
    EXPECT_EQ(lines[37], "Season durations");
    EXPECT_EQ(lines[38], "  6.0    6.0  months");
    // Equal counts of 39 for both LF and CR, with 39 lines, mean every line ends in CR LF,
    // including the last.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 39);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 39);

    // The reset makes every field checked below come from the file, not from what Go left behind.
    dm = TDataMod{};
    ASSERT_EQ(Open(tmp.File("first.prn")), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.GroupKey.Str(), key);
    EXPECT_EQ(dm.RowCount, 32);
    EXPECT_EQ(dm.GroupNs, 2);
    // 32 rows over 2 seasons give 16 years.
    EXPECT_EQ(dm.GroupNy, 16);
    EXPECT_EQ(dm.GroupTs[1], 6.0);
    EXPECT_EQ(dm.GroupSource, memo[0]);
    EXPECT_EQ(dm.GroupTitle1, memo[1]);
    EXPECT_EQ(dm.GroupTitle2, memo[2]);
    EXPECT_EQ(dm.FileName, tmp.File("first.prn"));
    EXPECT_FALSE(dm.NotGroupFile);

    // Writing the reopened group must reproduce the first file byte for byte. Anything the reader
    // dropped or altered would show up here.
    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("second.prn")));
    EXPECT_EQ(tmp.Read("second.prn"), bytes);
    EXPECT_TRUE(services.messages.empty());
}

// Each instance is named after its category's key, so a failure names the group rather than a bare
// number.
INSTANTIATE_TEST_SUITE_P(Categories, RoundTrip, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("key_") + GroupCategoryOf(info.param).key;
                         });

TEST_F(GroupTest, FourHundredRowsAreWrittenAndReadWhole) {
    // This example has four seasons over years 0 to 99, which is 100 years of 4 rows, or 400 rows.
    Go(1, Example("four_seasons_99_years"));
    // The series are copied before writing, so the values read back can be compared with those Go
    // produced.
    const DataSetVar read = dm.Series;
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("big.prn")));
    // 400 rows plus the 7 heading and closing lines make 407.
    EXPECT_EQ(FileLines(tmp.File("big.prn")).size(), 407u);
    ASSERT_EQ(Open(tmp.File("big.prn")), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.RowCount, 400);
    EXPECT_EQ(dm.GroupNy, 100);
    EXPECT_EQ(dm.GroupNs, 4);
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("again.prn")));
    EXPECT_EQ(tmp.Read("again.prn"), tmp.Read("big.prn"));
    // Values of present columns come back as written ("-" as the not-applicable mark).
    for (int i = 1; i <= kGroupColumns; ++i) {
        // Only columns marked present are compared.
        if (!SeriesPresent[i]) continue;
        for (std::int32_t r = 0; r < 400; ++r)
            EXPECT_NEAR(dm.Series[i][r], read[i][r], 1e-12 * std::abs(read[i][r])) << i << " " << r;
    }
}

TEST_F(GroupTest, AGroupEndingInsideAYearKeepsEveryRow) {
    std::vector<std::string> lines = FileLines(Example("four_seasons_99_years"));
    std::size_t blocks = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The short-circuit && counts only lines that start a year block. On the 23rd block the
        // lines are cut just before it, so 22 blocks remain.
        if (StartsWith(lines[i], "  YEAR: ") && ++blocks == 23) {
            lines.resize(i);
            break;
        }
    }
    Go(8, Lines("cut.res", lines));
    ASSERT_EQ(dm.RowCount, 22);
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("cut.prn")));
    ASSERT_EQ(Open(tmp.File("cut.prn")), GroupOpenOutcome::Opened);
    // With 4 seasons, 22 rows are 5 full years and 2 seasons of a sixth: 22 / 4 = 5.5, rounded up
    // to 6.
    EXPECT_EQ(dm.RowCount, 22);  // the rows divided by Ns, rounded up
    EXPECT_EQ(dm.GroupNy, 6);
    EXPECT_EQ(dm.GroupNs, 4);
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("cut2.prn")));
    // A group that stops mid-year must still save and reopen to the same bytes.
    EXPECT_EQ(tmp.Read("cut2.prn"), tmp.Read("cut.prn"));
}

// copiedTo is the column where the single read column must also appear. alwaysPresent marks a
// column that counts as present even when no value is positive.
struct OneColumnCase {
    const char* name;
    int category;
    int copiedTo;
    bool alwaysPresent;
};

class OneColumnFile : public GroupTest, public ::testing::WithParamInterface<OneColumnCase> {};

TEST_P(OneColumnFile, OpensWithItsColumnWhereTheGraphTakesIt) {
    const OneColumnCase& c = GetParam();
    Go(c.category, Example("saline_farmers_responses"));
    const DataSetVar fromResult = dm.Series;
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("one.prn")));
    dm = TDataMod{};
    // Presence is cleared so that the flags checked below are set by Open alone.
    SeriesPresent = {};
    ASSERT_EQ(Open(tmp.File("one.prn")), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.SeriesCount, 1);
    ASSERT_EQ(dm.Series[c.copiedTo].Length(), dm.RowCount);
    // The one column read lands in column 1 and is copied whole to copiedTo.
    EXPECT_EQ(dm.Series[c.copiedTo].Items(), dm.Series[1].Items());
    bool any = false;
    for (double v : dm.Series[1].Items()) any = any || v > 0;
    // A column counts as present if it is always present or has at least one positive value. A
    // column of zeros and marks therefore stays absent.
    EXPECT_EQ(SeriesPresent[c.copiedTo], c.alwaysPresent || any);
    // The values are those the table showed, "-" and "n.a." as the
    // not-applicable mark -1; the depth and the rotation key are always numbers.
    for (std::int32_t r = 0; r < dm.RowCount; ++r) {
        const double shown = fromResult[c.copiedTo][r];
        // When no shown value is positive and the column is neither always present nor category
        // 12, every cell is expected back as -1.
        const bool number = c.alwaysPresent || c.category == 12 || (shown >= 0 && any);
        EXPECT_DOUBLE_EQ(dm.Series[1][r], number ? shown : -1) << r;
    }
}

// Four keys are covered. They are copied to column 6 or column 5, and only Dw counts as always
// present.
INSTANTIATE_TEST_SUITE_P(Keys, OneColumnFile,
                         ::testing::Values(OneColumnCase{"Zs", 3, 6, false}, OneColumnCase{"Dw", 5, 5, true},
                                           OneColumnCase{"EaU", 10, 6, false}, OneColumnCase{"Kr", 12, 5, false}),
                         [](const ::testing::TestParamInfo<OneColumnCase>& info) {
                             return std::string(info.param.name);
                         });

// A small group file of the key with the given heading and rows.
std::vector<std::string> SmallFile(const std::string& heading, const std::vector<std::string>& rows,
                                   const std::string& durations = "  6.0    6.0  months") {
    // The source line is quoted and each title is quoted with a trailing space, matching the
    // layout the writer produces.
    std::vector<std::string> lines = {"\"Data from: /x/run.res\"", "\"Title one\" ", "\"Title two\" ", heading};
    lines.insert(lines.end(), rows.begin(), rows.end());
    // With the default durations line there are two seasons of 6.0 months.
    lines.insert(lines.end(), {"#", "Season durations", durations});
    return lines;
}

TEST_F(GroupTest, AreaAndEfficiencyFilesGivePercentagesAndHyphensTheMark) {
    const std::string a = Lines("a.prn", SmallFile(" Year Season     A         B         U        Uc",
                                                   {"  0       1      0.6       0.2       0.2    n.a.    ",
                                                    "  0       2      0,25      -         0.75      0     "}));
    ASSERT_EQ(Open(a), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.SeriesCount, 4);
    // "-" and "n.a." as the not-applicable mark of percentages, as after Go.
    EXPECT_EQ(Column(1), (std::vector<double>{60, 25}));
    // "-" reads as the mark -1 scaled by 100, giving -100.
    EXPECT_EQ(Column(2), (std::vector<double>{20, -100}));
    EXPECT_EQ(Column(3), (std::vector<double>{20, 75}));
    EXPECT_EQ(Column(4), (std::vector<double>{-100, 0}));
    // Uc holds only -100 and 0, with nothing positive, so it is not present.
    EXPECT_FALSE(SeriesPresent[4]);
    EXPECT_TRUE(SeriesPresent[1]);

    const std::string f = Lines("f.prn", SmallFile(" Year Season    FfA       FfB       Fft       JsA       JsB",
                                                   {"  0       1      0.85      0.5       -         1         n.a.  "}));
    ASSERT_EQ(Open(f), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.SeriesCount, 5);
    // The durations line still lists two values, yet the season count follows the rows.
    EXPECT_EQ(dm.GroupNs, 1);  // one row of season 1: one season, one year
    EXPECT_EQ(dm.GroupNy, 1);
    EXPECT_EQ(Column(1), std::vector<double>{85});
    // Efficiency files scale the same way, so "-" and "n.a." both give -100.
    EXPECT_EQ(Column(3), std::vector<double>{-100});
    EXPECT_EQ(Column(5), std::vector<double>{-100});
}

TEST_F(GroupTest, OneSeasonAYearTwoRows) {
    const std::string p = Lines("kr.prn", SmallFile(" Year Season      Kr",
                                                    {"  0       1        0     ", "  1       1        4     "},
                                                    " 12.0  months"));
    ASSERT_EQ(Open(p), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.GroupNs, 1);
    EXPECT_EQ(dm.GroupNy, 2);
    EXPECT_EQ(dm.GroupTs[1], 12.0);
    // Kr goes to column 5, as in the one-column case, and its values are not scaled: 4 stays 4.
    EXPECT_EQ(Column(5), (std::vector<double>{0, 4}));
    EXPECT_TRUE(SeriesPresent[5]);
}

TEST_F(GroupTest, TrailingEmptyLinesAreReadAsWithoutThem) {
    Go(4, Example("rice_and_wells"));
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("g.prn")));
    const std::string bytes = tmp.Read("g.prn");
    // Two empty lines and one line of spaces are appended after the final CR LF.
    tmp.Write("padded.prn", bytes + "\r\n\r\n   \r\n");
    ASSERT_EQ(Open(tmp.File("padded.prn")), GroupOpenOutcome::Opened);
    // 42 rows over 2 seasons give 21 years.
    EXPECT_EQ(dm.RowCount, 42);
    EXPECT_EQ(dm.GroupNs, 2);
    EXPECT_EQ(dm.GroupNy, 21);
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("again.prn")));
    // Rewriting gives the unpadded bytes, so the padding did not count as rows or durations.
    EXPECT_EQ(tmp.Read("again.prn"), bytes);
}

TEST_F(GroupTest, AFileWrittenWithACommaOpensUnderAPointAndTheReverse) {
    const std::string res = Example("two_seasons_drains_reuse");
    // Both directions are tried: written under a comma and read under a point, then the reverse.
    for (char written : {',', '.'}) {
        const char reading = written == ',' ? '.' : ',';
        SetDecimalSeparator(written);
        Go(2, res);
        const DataSetVar shown = dm.Series;
        ASSERT_TRUE(dm.WriteGroupFile(tmp.File("sep.prn")));
        EXPECT_EQ(FileLines(tmp.File("sep.prn")).back(), "  6.0    6.0  months");  // always a point
        SetDecimalSeparator(reading);
        ASSERT_EQ(Open(tmp.File("sep.prn")), GroupOpenOutcome::Opened);
        // Opening the file leaves the separator setting as it was.
        EXPECT_EQ(DecimalSeparator(), reading);
        EXPECT_EQ(dm.GroupTs[2], 6.0);
        for (int i = 1; i <= kGroupColumns; ++i)
            for (std::int32_t r = 0; r < dm.RowCount; ++r)
                if (SeriesPresent[i] && shown[i][r] >= 0) {
                    EXPECT_DOUBLE_EQ(dm.Series[i][r], shown[i][r]);
                }
    }
}

TEST_F(GroupTest, TheFrequencyTextIsSavedUnchangedAndRefusedAsAGroupFile) {
    const std::string res = Example("saline_farmers_responses");
    Go(1, res);
    // Running category 1 first means dm holds a table group when the frequency text is taken.
    Go(13, res, GroupGoOutcome::FrequencyText);
    // With true, the text is written as read, so it matches the .frq file byte for byte.
    ASSERT_TRUE(WriteGroupData(dm, true, tmp.File("freq.prn")));
    EXPECT_EQ(tmp.Read("freq.prn"), tmp.Read("saline_farmers_responses.frq"));

    // The snapshot records the group in hand so that the refused open can be shown to leave it
    // unchanged.
    const GroupSnapshot group(dm);
    std::vector<std::string> memo;
    EXPECT_EQ(OpenGroupFile(dm, tmp.File("freq.prn"), memo), GroupOpenOutcome::NotGroupFile);
    EXPECT_TRUE(dm.NotGroupFile);
    // Although the file is refused, the memo still receives its lines.
    EXPECT_EQ(memo, FileLines(tmp.File("freq.prn")));  // the memo shows the text whatever it is
    EXPECT_EQ(GroupSnapshot(dm), group);
    EXPECT_TRUE(services.messages.empty());
}

struct NotGroupCase {
    const char* name;
    std::vector<std::string> lines;
};

class NotAGroupFile : public GroupTest, public ::testing::WithParamInterface<NotGroupCase> {};

TEST_P(NotAGroupFile, IsRefusedWithoutAMessageAndLeavesTheGroupInHand) {
    Go(3, Example("year_by_year"));
    const GroupSnapshot group(dm);
    const std::string path = Lines("x.prn", GetParam().lines);
    // A file that is not a group file is refused quietly. It only sets NotGroupFile and posts no
    // message.
    EXPECT_EQ(Open(path), GroupOpenOutcome::NotGroupFile);
    EXPECT_TRUE(dm.NotGroupFile);
    EXPECT_EQ(GroupSnapshot(dm), group);
    EXPECT_TRUE(services.messages.empty());
}

const std::string kZs = " Year Season    Zs";
const std::string kRow1 = "  0       1      0.5    ";
const std::string kRow2 = "  0       2      0.5    ";

// An empty file, and one whose first line lacks the quotes around the source, both count as not
// group files rather than damaged ones.
INSTANTIATE_TEST_SUITE_P(
    Files, NotAGroupFile,
    ::testing::Values(NotGroupCase{"empty", {}},
                      NotGroupCase{"no_source_line",
                                   {"Data from: x", "\"t\" ", "\"t\" ", kZs, kRow1, "#", "Season durations",
                                    " 12.0  months"}}),
    [](const ::testing::TestParamInfo<NotGroupCase>& info) { return std::string(info.param.name); });

// A file that begins with the source line but is damaged: its defect named.
struct DamagedCase {
    const char* name;
    std::vector<std::string> lines;
    const char* defect;  // after "The group file "<name>" "
};

class DamagedGroupFile : public GroupTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedGroupFile, IsRefusedWithAMessageNamingTheDefectAndLeavesTheGroupInHand) {
    Go(3, Example("year_by_year"));
    const GroupSnapshot group(dm);
    const std::string path = Lines("x.prn", GetParam().lines);
    EXPECT_EQ(Open(path), GroupOpenOutcome::BadContent);
    // A damaged file is still recognised as a group file, so NotGroupFile stays false.
    EXPECT_FALSE(dm.NotGroupFile);
    EXPECT_EQ(GroupSnapshot(dm), group);
    // Exactly one message is posted, built from the path and the case's defect.
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The group file \"" + path + "\" " + GetParam().defect + "."});
}

// Rows of one season a year over the given years.
std::vector<std::string> YearRows(int years) {
    std::vector<std::string> rows;
    // Each row is labelled as season 1 of year y, so n rows give n years.
    for (int y = 0; y < years; ++y) rows.push_back(GroupRowLabel(y, 1) + "    0.5   ");
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedGroupFile,
    ::testing::Values(
        DamagedCase{"no_end_of_rows", {"\"Data from: x\"", "\"t\" ", "\"t\" ", kZs, kRow1, kRow2},
                    "has no \"#\" line after its rows"},
        DamagedCase{"source_line_alone", {"\"Data from: x\""}, "has no \"#\" line after its rows"},
        DamagedCase{"no_durations_title", {"\"Data from: x\"", "\"t\" ", "\"t\" ", kZs, kRow1, "#", " 12.0  months"},
                    "has no \"Season durations\" line after its \"#\" line (line 6)"},
        DamagedCase{"no_durations", {"\"Data from: x\"", "\"t\" ", "\"t\" ", kZs, kRow1, "#", "Season durations"},
                    "has no durations line after \"Season durations\""},
        DamagedCase{"unknown_key", SmallFile(" Year Season    C9*", {kRow1, kRow2}),
                    "names the unknown group \"C9*\" in its heading (line 4)"},
        DamagedCase{"no_key", SmallFile(" Year Season", {kRow1, kRow2}), "names no group in its heading (line 4)"},
        DamagedCase{"no_rows", SmallFile(kZs, {}), "has no rows"},
        DamagedCase{"row_without_season", SmallFile(kZs, {"  0       x      0.5    ", kRow2}),
                    "gives no season number on line 5"},
        DamagedCase{"season_five", SmallFile(kZs, {kRow1, "  0       5      0.5    "}),
                    "gives the season number 5 on line 6 (1 to 4 expected)"},
        DamagedCase{"season_zero", SmallFile(kZs, {"  0       0      0.5    "}),
                    "gives the season number 0 on line 5 (1 to 4 expected)"},
        DamagedCase{"fewer_rows_than_a_year", SmallFile(kZs, {"  0       3      0.5    "}),
                    "has 1 rows, fewer than the 3 seasons of one year"},
        DamagedCase{"more_than_a_hundred_years", SmallFile(kZs, YearRows(101), " 12.0  months"),
                    "holds 101 years (at most 100)"},
        DamagedCase{"too_few_durations", SmallFile(kZs, {kRow1, kRow2}, "  6.0  months"),
                    "gives fewer durations than its 2 seasons on line 9"},
        DamagedCase{"too_long_a_season", SmallFile(kZs, {kRow1, kRow2}, " 16.0    6.0  months"),
                    "gives no duration of 0 to 12 months for season 1 on line 9"},
        DamagedCase{"duration_no_number", SmallFile(kZs, {kRow1, kRow2}, "  6.0    six  months"),
                    "gives no duration of 0 to 12 months for season 2 on line 9"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(GroupTest, ACommaInTheDurationsAndAByteOrderMarkReadAsThePlainFile) {
    Go(4, Example("rice_and_wells"));
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("plain.prn")));
    const std::string plain = tmp.Read("plain.prn");
    // The durations line is the last; its points become commas.
    std::string spreadsheet = "\xEF\xBB\xBF" + plain;
    const std::size_t durations = spreadsheet.rfind("Season durations");
    ASSERT_NE(durations, std::string::npos);
    // Only text from "Season durations" to the end is changed, so the rows keep their points.
    std::replace(spreadsheet.begin() + static_cast<std::ptrdiff_t>(durations), spreadsheet.end(), '.', ',');
    // This confirms the replacement really reached the durations values.
    ASSERT_NE(spreadsheet.find(",0  months"), std::string::npos);
    tmp.Write("spreadsheet.prn", spreadsheet);

    ASSERT_EQ(Open(tmp.File("plain.prn")), GroupOpenOutcome::Opened);
    const GroupSnapshot fromPlain(dm);
    std::vector<std::string> memo;
    ASSERT_EQ(OpenGroupFile(dm, tmp.File("spreadsheet.prn"), memo), GroupOpenOutcome::Opened);
    // The memo's first line is the plain source line, without the mark in front of it.
    EXPECT_EQ(memo.front(), FileLines(tmp.File("plain.prn")).front());  // no mark shown
    EXPECT_TRUE(GroupSnapshot(dm) == fromPlain);
    // Saved again it is the plain file.
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("again.prn")));
    // The durations come back written with points, so the saved file matches the plain one.
    EXPECT_EQ(tmp.Read("again.prn"), plain);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GroupTest, ABadCellIsNamedByItsFileLineAndColumnAndLeavesTheGroupInHand) {
    Go(3, Example("year_by_year"));
    const GroupSnapshot group(dm);
    const std::string bad = Lines("bad.prn", SmallFile(kZs, {kRow1, "  0       2      0.5x   "}));
    EXPECT_EQ(Open(bad), GroupOpenOutcome::BadContent);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The group file \"" + bad + "\" has no number in column 3 (Zs) of line 6: "
                                       "'0.5x' is not a valid floating point value."});
    EXPECT_EQ(GroupSnapshot(dm), group);
    // After a failed read the separator is still the point.
    EXPECT_EQ(DecimalSeparator(), '.');

    services.messages.clear();
    const std::string third = Lines("third.prn", SmallFile(" Year Season    Gd        Ga        Gb        Gw ",
                                                           {"  0       1      0.5       0.5       3.1x      0     "}));
    // In a four-column group, Gb is column 5.
    EXPECT_EQ(Open(third), GroupOpenOutcome::BadContent);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The group file \"" + third + "\" has no number in column 5 (Gb) of line 5: "
                                       "'3.1x' is not a valid floating point value."});
    EXPECT_EQ(GroupSnapshot(dm), group);

    services.messages.clear();
    const std::string shortRow = Lines("short.prn", SmallFile(" Year Season    Gd        Ga        Gb        Gw ",
                                                              {"  0       1      0.5       0.5   "}));
    // A row that ends before a column gives the "no value" message rather than "no number".
    EXPECT_EQ(Open(shortRow), GroupOpenOutcome::BadContent);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The group file \"" + shortRow + "\" has no value in column 5 (Gb) of line 5."});
    EXPECT_EQ(GroupSnapshot(dm), group);
}

TEST_F(GroupTest, WritersReportAFileThatCannotBeCreated) {
    Go(3, Example("year_by_year"));
    // A folder bearing the file's name means no file can be created at that path.
    std::filesystem::create_directory(tmp.File("folder.prn"));
    EXPECT_FALSE(dm.WriteGroupFile(tmp.File("folder.prn")));
    EXPECT_FALSE(dm.WriteLines(tmp.File("folder.prn")));
    const std::string message = "The file \"" + tmp.File("folder.prn") +
                                "\"could not be opened. It may be damaged or in use by another program.";
    // Each of the two writers reports the failure once, with the same text.
    EXPECT_EQ(services.messages, (std::vector<std::string>{message, message}));
}

TEST_F(GroupTest, WriteLinesGoesByTheTextsOwnLineCount) {
    // An empty frequency file leaves older lines in the buffer; none is written.
    const std::string res = Example("year_by_year");
    Go(3, res);
    tmp.Write("year_by_year.frq", "");
    Go(13, res, GroupGoOutcome::FrequencyText);
    // This confirms the buffer holds lines that could have been written.
    ASSERT_GT(dm.Lines.Length(), 0);
    ASSERT_TRUE(dm.WriteLines(tmp.File("out.prn")));
    EXPECT_EQ(tmp.Read("out.prn"), "");
}

TEST(GroupFileText, DurationsLine) {
    SeasonArray ts{};
    ts[1] = 6;
    ts[2] = 6;
    // Each duration is written with one decimal, right-aligned in five characters and followed by
    // two spaces, and the line ends with "months".
    EXPECT_EQ(SeasonDurationsLine(2, ts), "  6.0    6.0  months");
    ts[1] = 3.25;
    ts[2] = 4;
    ts[3] = 0;
    ts[4] = 12;
    // 3.25 is shown as 3.3, and 12 fills the five-character field with no leading space left.
    EXPECT_EQ(SeasonDurationsLine(4, ts), "  3.3    4.0    0.0   12.0  months");
}

}  // namespace
