// The exact layout the writer produces and every older layout the reader accepts.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "dataset/input_file_writer.h"
#include "platform/files/text_file.h"
#include "sample_data_set.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

const char* const kRiceMessage =
    "This is an old input file. Please check the values of rice factors RcA and RcB in line 5.";
const char* const kNotCorrect = "The input file is not correct, select another";

std::string ReadFixture(const std::string& name) {
    std::vector<std::string> lines = ReadTextLines(FixturePath(name));
    return CrLfText(lines);
}

// A data set whose every field differs from the fixtures' values, to show
// which fields a read leaves alone.
TDataMod Sentinels() {
    TDataMod d;
    for (const auto& [name, field] : ScalarFields()) d.*field = -7.5;
    for (const auto& [name, field] : SeasonFields())
        for (int s = 1; s <= 4; ++s) (d.*field)[s] = -7.5;
    d.Krf = 9;
    d.Line1Short = d.Line2Short = true;
    return d;
}

TEST(InputFileLayout, WriterGivesTheGoldenFileByteForByte) {
    RecordingServices services;
    TempFolder folder;
    TDataMod d = SampleDataSet();
    ASSERT_TRUE(d.WriteInputFile(folder.File("out.inp")));
    const std::string golden = ReadFixture("drained_four_seasons.inp");
    EXPECT_EQ(folder.Read("out.inp"), golden);
    EXPECT_EQ(CrLfText(InputFileLines(d)), golden);
}

TEST(InputFileLayout, GoldenFileReadsToTheSampleDataSet) {
    RecordingServices services;
    TDataMod d;
    d.FileName = FixturePath("drained_four_seasons.inp");
    ASSERT_TRUE(d.ReadInputFile());
    ExpectSameDataSet(SampleDataSet(), d);
    EXPECT_EQ(d.LineCount, 44);
    EXPECT_TRUE(services.messages.empty());
}

struct OldLayoutCase {
    const char* fixture;
    std::vector<std::string> messages;
    std::function<void(const TDataMod&)> check;
};

void PrintTo(const OldLayoutCase& c, std::ostream* os) { *os << c.fixture; }

class OlderLayouts : public ::testing::TestWithParam<OldLayoutCase> {};

// Every older layout: the values it holds land in their fields, the values it
// lacks get what the reader stores for them, and the rest is the sample's.
TEST_P(OlderLayouts, ReadIntoTheirFields) {
    const OldLayoutCase& c = GetParam();
    RecordingServices services;
    TDataMod d = Sentinels();
    d.FileName = FixturePath(c.fixture);
    EXPECT_TRUE(d.ReadInputFile());
    EXPECT_EQ(services.messages, c.messages);
    EXPECT_EQ(d.FormatKey, 99);  // every read leaves the current layout's key
    const TDataMod sample = SampleDataSet();
    EXPECT_EQ(d.Ns, 2);
    EXPECT_EQ(d.Area, sample.Area);
    EXPECT_EQ(d.Ts[2], sample.Ts[2]);
    EXPECT_EQ(d.Fw[1], sample.Fw[1]);
    EXPECT_EQ(d.Dc, sample.Dc);
    EXPECT_EQ(d.Dq, sample.Dq);
    c.check(d);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OlderLayouts,
    ::testing::Values(
        OldLayoutCase{"line1_without_krf.inp", {},
                      [](const TDataMod& d) {
                          EXPECT_EQ(d.Krf, 0);
                          EXPECT_EQ(d.Kr, 4);
                          EXPECT_TRUE(d.Line1Short);
                          EXPECT_FALSE(d.Line2Short);
                          EXPECT_EQ(d.CAmax, 8.5);
                          EXPECT_EQ(d.FsB[2], 0.70);
                      }},
        OldLayoutCase{"line2_without_max.inp", {},
                      [](const TDataMod& d) {
                          EXPECT_EQ(d.Krf, 1);
                          EXPECT_FALSE(d.Line1Short);
                          EXPECT_TRUE(d.Line2Short);
                          EXPECT_EQ(d.CAmax, 8.0);
                          EXPECT_EQ(d.CBmax, 8.0);
                          EXPECT_EQ(d.Ny, 10);
                      }},
        // 38 lines: data line 2 holds Ny and Ky only (the value after them is
        // ignored) and one line holds a single FsA, FsB and FsU.
        OldLayoutCase{"single_storage_line.inp", {},
                      [](const TDataMod& d) {
                          EXPECT_FALSE(d.Line2Short);
                          EXPECT_EQ(d.CAmax, -7.5);  // kept
                          EXPECT_EQ(d.CBmax, -7.5);
                          EXPECT_EQ(d.Ny, 10);
                          EXPECT_EQ(d.Ky, 0);
                          EXPECT_EQ(d.RcA[1], 1);
                          for (int s = 1; s <= 4; ++s) {
                              EXPECT_EQ(d.FsA[s], 0.70) << s;
                              EXPECT_EQ(d.FsB[s], 0.60) << s;
                              EXPECT_EQ(d.FsU[s], 0.50) << s;
                          }
                          EXPECT_EQ(d.Gi[2], 0.004);
                      }},
        // No rice line, no layout key, one storage line, with drains (40 lines).
        OldLayoutCase{"oldest_without_rice.inp", {kRiceMessage},
                      [](const TDataMod& d) {
                          EXPECT_EQ(d.CAmax, -7.5);
                          for (int s = 1; s <= 2; ++s) {
                              EXPECT_EQ(d.RcA[s], 0) << s;
                              EXPECT_EQ(d.RcB[s], 0) << s;
                          }
                          EXPECT_EQ(d.RcA[3], -7.5);  // beyond Ns: untouched
                          EXPECT_EQ(d.Lc[1], 0.050);
                          EXPECT_EQ(d.Io[2], 0.020);
                          EXPECT_EQ(d.EpU[2], 0.350);
                          for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.FsU[s], 0.50) << s;
                          EXPECT_EQ(d.Gi[1], 0.005);
                          EXPECT_EQ(d.Dd, 1.80);
                          EXPECT_EQ(d.Gu[2], 0.020);
                          EXPECT_EQ(d.Cxb0, 7.0);
                          EXPECT_EQ(d.Frd[2], 0.80);
                      }}),
    // The fixture's file name without its extension.
    [](const ::testing::TestParamInfo<OldLayoutCase>& info) {
        const std::string file = info.param.fixture;
        return file.substr(0, file.find('.'));
    });

TEST(InputFileLayout, SingleStorageLineIsSavedInTheCurrentLayout) {
    RecordingServices services;
    TempFolder folder;
    TDataMod d;
    d.FileName = FixturePath("single_storage_line.inp");
    ASSERT_TRUE(d.ReadInputFile());
    ASSERT_TRUE(d.WriteInputFile(folder.File("saved.inp")));
    const std::vector<std::string> lines = SplitLines(folder.Read("saved.inp"));
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[5].substr(0, 26), "        10      0       99");
    EXPECT_EQ(lines[20], "10.     FsA1    FsB1    FsA2    FsB2 ");
    EXPECT_EQ(lines[21], "        0.70    0.60    0.70    0.60");
    EXPECT_EQ(lines[23], "        0.50    0.50");
}

// The layout flags and key describe the file just read, not an earlier one.
TEST(InputFileLayout, CurrentFileAfterAnOldOneReadsCorrectly) {
    RecordingServices services;
    TDataMod d;
    d.FileName = FixturePath("line2_without_max.inp");
    ASSERT_TRUE(d.ReadInputFile());
    ASSERT_TRUE(d.Line2Short);
    d.FileName = FixturePath("drained_four_seasons.inp");
    ASSERT_TRUE(d.ReadInputFile());
    EXPECT_FALSE(d.Line1Short);
    EXPECT_FALSE(d.Line2Short);
    ExpectSameDataSet(SampleDataSet(), d);
}

// An empty file reads as a data set without seasons (every value past the
// end is 0): the two messages come, and the data set in hand stays whole.
TEST(InputFileLayout, EmptyFileChangesNothing) {
    RecordingServices services;
    TDataMod d = DataSetInHand();
    d.FileName = FixturePath("empty.inp");
    EXPECT_FALSE(d.ReadInputFile());
    EXPECT_EQ(services.messages, (std::vector<std::string>{kRiceMessage, kNotCorrect}));
    ExpectSameDataModule(DataSetInHand(), d);
}

// A whole file reaches every field the reader writes, and nothing else: a
// data set of sentinels takes the file's values throughout, keeps its group
// buffers and series state, and the layout state of the file just read.
TEST(InputFileLayout, AWholeFileReplacesEveryFieldTheReaderWrites) {
    RecordingServices services;
    TDataMod d = Sentinels();
    d.Title1 = d.Title2 = "old title";
    d.Ns = d.Kd = d.Kf = d.Kr = d.Ny = d.Ky = 9;
    d.FormatKey = 7;
    d.LineCount = 12345;
    d.GroupTitle1 = "group in hand";
    d.Lines.Append("a line shown");
    d.FileName = FixturePath("drained_four_seasons.inp");
    ASSERT_TRUE(d.ReadInputFile());
    const TDataMod sample = SampleDataSet();
    ExpectSameDataSet(sample, d);
    EXPECT_EQ(d.LineCount, 44);
    EXPECT_EQ(d.FormatKey, 99);
    EXPECT_FALSE(d.Line1Short);
    EXPECT_FALSE(d.Line2Short);
    EXPECT_EQ(d.GroupTitle1, "group in hand");
    EXPECT_EQ(d.Lines.Length(), 1);
    EXPECT_EQ(d.FileName, FixturePath("drained_four_seasons.inp"));
}

// A file written without drains (40 lines) ends before data line 20: its
// values read as 0; line 21 is not read at all.
TEST(InputFileLayout, UndrainedFileZeroesLine20AndKeepsLine21) {
    RecordingServices services;
    TempFolder folder;
    TDataMod written = SampleDataSet();
    written.Kd = 0;
    ASSERT_TRUE(written.WriteInputFile(folder.File("u.inp")));
    TDataMod d = Sentinels();
    d.FileName = folder.File("u.inp");
    ASSERT_TRUE(d.ReadInputFile());
    EXPECT_EQ(d.LineCount, 40);
    EXPECT_EQ(d.Dd, 0);
    EXPECT_EQ(d.QH1, 0);
    EXPECT_EQ(d.QH2, 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.Gu[s], 0) << s;
    EXPECT_EQ(d.Cxa0, -7.5);
    EXPECT_EQ(d.Cxb0, -7.5);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.Frd[s], -7.5) << s;
}

TEST(InputFileLayout, FewerSeasonsKeepTheHigherSeasonsAndWriteOnlyTheirOwn) {
    RecordingServices services;
    TempFolder folder;
    TDataMod two = SampleDataSet();
    two.Ns = 2;
    ASSERT_TRUE(two.WriteInputFile(folder.File("two.inp")));

    TDataMod d = SampleDataSet();
    for (int s = 1; s <= 4; ++s) d.EpA[s] = 5.0 + s;
    d.FileName = folder.File("two.inp");
    ASSERT_TRUE(d.ReadInputFile());
    EXPECT_EQ(d.EpA[1], 0.900);
    EXPECT_EQ(d.EpA[3], 8.0);
    EXPECT_EQ(d.EpA[4], 9.0);
    EXPECT_EQ(d.Frd[3], 0.50);

    ASSERT_TRUE(d.WriteInputFile(folder.File("again.inp")));
    const std::vector<std::string> lines = SplitLines(folder.Read("again.inp"));
    EXPECT_EQ(lines[6], "3.      Ts1     Ts2  ");
    EXPECT_EQ(lines[15], "        0.800   0.900   0.600   0.850");
    EXPECT_EQ(folder.Read("again.inp"), folder.Read("two.inp"));
}

// Values past those the layout asks for (columns of higher seasons, notes)
// are ignored; line ends may be CR LF, LF or CR alone; tabs separate values
// as blanks do.
TEST(InputFileLayout, ExtraValuesAndOtherLineEndsAreAccepted) {
    RecordingServices services;
    TempFolder folder;
    TDataMod two = SampleDataSet();
    two.Ns = 2;
    std::vector<std::string> lines = InputFileLines(two);
    lines[7] += "     3.2     3.4";           // Ts of seasons 3 and 4
    lines[3] += "   extra";                   // after Krf
    lines[33] += "   0.50 notes";             // after Ptq
    std::vector<std::string> tabbed = lines;
    for (std::size_t i = 3; i < tabbed.size(); i += 2) {
        std::string& l = tabbed[i];
        for (std::size_t at = l.find("  "); at != std::string::npos; at = l.find("  ")) {
            l.erase(at, 1);  // erase and assign: a replace here trips GCC 12's false -Wrestrict at -O3
            l[at] = '\t';
        }
    }
    for (const auto& [variant, end] : {std::pair{&lines, "\r\n"}, std::pair{&lines, "\n"}, std::pair{&lines, "\r"},
                                      std::pair{&tabbed, "\r\n"}}) {
        std::string text;
        for (const auto& l : *variant) text += l + end;
        folder.Write("extra.inp", text);
        TDataMod d;
        d.FileName = folder.File("extra.inp");
        ASSERT_TRUE(d.ReadInputFile());
        ExpectSameDataSet(two, d);
        EXPECT_EQ(d.Ts[3], 0);
    }
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
