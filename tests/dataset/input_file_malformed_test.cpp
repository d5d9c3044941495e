// Damaged and unreadable input files: the reader never crashes, closes the
// file before it reports, shows the message of the failure and says so, and
// leaves the data set in hand exactly as it was.
#include <sys/stat.h>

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

bool IsShortLineMessage(const std::string& m) {
    return m.rfind("Line ", 0) == 0 && m.find(" of the input file ends before all its values were read.") != std::string::npos;
}

// Reads `text` as an input file and returns the reader's result.
bool ReadText(TempFolder& folder, TDataMod& d, const std::string& text) {
    folder.Write("in.inp", text);
    d.FileName = folder.File("in.inp");
    return d.ReadInputFile();
}

class TruncatedFiles : public ::testing::TestWithParam<std::uint8_t> {};

// Every line count short of the whole file, and every file cut inside its
// last line, is refused with a message, changes nothing and leaves no file open.
TEST_P(TruncatedFiles, AreRefusedWithAMessage) {
    TDataMod sample = SampleDataSet();
    sample.Kd = GetParam();
    const std::vector<std::string> lines = InputFileLines(sample);
    TempFolder folder;
    const int filesBefore = OpenFileCount();
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        for (bool cutInside : {false, true}) {
            if (cutInside && (kept == 0 || lines[kept - 1].size() < 2)) continue;
            std::vector<std::string> part(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
            if (cutInside) part.back().resize(part.back().size() / 2);
            RecordingServices services;
            TDataMod d = DataSetInHand();
            SCOPED_TRACE(testing::Message() << "lines kept " << kept << (cutInside ? ", last one cut" : ""));
            EXPECT_FALSE(ReadText(folder, d, CrLfText(part)));
            ASSERT_FALSE(services.messages.empty());
            for (const std::string& m : services.messages)
                EXPECT_TRUE(m == kRiceMessage || m == kNotCorrect || IsShortLineMessage(m)) << m;
            EXPECT_NE(services.messages.back(), kRiceMessage);
            EXPECT_EQ(OpenFileCount(), filesBefore);
            ExpectSameDataModule(DataSetInHand(), d);
        }
    }
    // The whole file reads without a message.
    RecordingServices services;
    TDataMod d;
    EXPECT_TRUE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_TRUE(services.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Drains, TruncatedFiles, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<std::uint8_t>& info) {
                             return std::string(info.param == 1 ? "WithDrains" : "WithoutDrains");
                         });

// A text where a number is due: the message of the failed conversion, and
// neither the values before it nor those after it change.
struct BadValueCase {
    int fileLine;      // 1-based line of the input file
    int valueIndex;    // 0-based value on that line
    const char* text;  // what stands there instead
    const char* message;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << "line " << c.fileLine << " '" << c.text << "'"; }

class BadValues : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(BadValues, EndTheReadWithTheConversionOrRangeError) {
    const BadValueCase& c = GetParam();
    std::vector<std::string> lines = InputFileLines(SampleDataSet());
    std::string& line = lines[static_cast<std::size_t>(c.fileLine - 1)];
    std::vector<std::string> values;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) values.push_back(line.substr(start, i - start));
    }
    values.at(static_cast<std::size_t>(c.valueIndex)) = c.text;
    line.clear();
    for (const auto& v : values) line += "  " + v;

    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    d.Title1 = "title in hand";
    const TDataMod before = d;
    const int filesBefore = OpenFileCount();
    EXPECT_FALSE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_EQ(services.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(OpenFileCount(), filesBefore);
    ExpectSameDataModule(before, d);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadValues,
    ::testing::Values(BadValueCase{4, 0, "abc", "'abc' is not a valid floating point value"},
                      BadValueCase{34, 4, "nan", "'nan' is not a valid floating point value"},
                      BadValueCase{34, 4, "inf", "'inf' is not a valid floating point value"},
                      BadValueCase{34, 4, "-INF", "'-INF' is not a valid floating point value"},
                      BadValueCase{34, 4, "1.5abc", "'1.5abc' is not a valid floating point value"},
                      BadValueCase{34, 4, "0x10", "'0x10' is not a valid floating point value"},
                      BadValueCase{34, 4, "8,50", "'8,50' is not a valid floating point value"},
                      BadValueCase{34, 4, "1e999", "'1e999' is not a valid floating point value"},
                      BadValueCase{8, 2, "3.2.", "'3.2.' is not a valid floating point value"},
                      BadValueCase{4, 1, "2.5", "'2.5' is not a valid integer value"},
                      BadValueCase{4, 2, "one", "'one' is not a valid integer value"},
                      BadValueCase{4, 2, "256", "Range check error"},
                      BadValueCase{4, 4, "-1", "Range check error"},
                      BadValueCase{6, 2, "99x", "'99x' is not a valid integer value"},
                      BadValueCase{40, 3, "--1.5", "'--1.5' is not a valid floating point value"}),
    // "Line40_MinusMinus1Point5": the file line and the text, its signs and separators spelt out.
    [](const ::testing::TestParamInfo<BadValueCase>& info) {
        std::string name = "Line" + std::to_string(info.param.fileLine) + "_";
        for (const char* p = info.param.text; *p != '\0'; ++p) {
            if (*p == '-')
                name += "Minus";
            else if (*p == '.')
                name += "Point";
            else if (*p == ',')
                name += "Comma";
            else
                name += *p;
        }
        return name;
    });

// A file that differs from the data set in hand in every value before its
// bad one: none of those values reaches the data set.
TEST(MalformedInputFile, ValuesBeforeABadValueDoNotReachTheDataSet) {
    TDataMod other = SampleDataSet();
    other.Title1 = "another area";
    other.Ns = 3;
    other.Kd = 0;
    other.Dr = 0.60;
    other.Dx = 1.75;
    for (int s = 1; s <= 3; ++s) other.Ts[s] = 4.0;
    std::vector<std::string> lines = InputFileLines(other);
    lines[33] = "    0.60    0.45    1.75    0.40    nan    0.35";
    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    EXPECT_FALSE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_EQ(services.messages, std::vector<std::string>{"'nan' is not a valid floating point value"});
    ExpectSameDataModule(DataSetInHand(), d);
}

TEST(MalformedInputFile, SevenSeasonsAreARangeErrorAfterSeasonFour) {
    TDataMod sample = SampleDataSet();
    std::vector<std::string> lines = InputFileLines(sample);
    lines[3] = "      1250.5    7       1       1       4       1";
    lines[7] += "     1.0     1.0     1.0";
    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    d.Ns = 2;
    d.Ts[1] = 6.0;
    const TDataMod before = d;
    EXPECT_FALSE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Range check error"});
    ExpectSameDataModule(before, d);
}

// A file whose Ns was edited to 0: the lines stay in step, lines 20 and 21,
// whose values follow the seasons, each give the message, and the data set
// keeps its seasons and every other value.
TEST(MalformedInputFile, NoSeasonsWithDrainsGivesTheMessageForLines20And21) {
    const TDataMod sample = SampleDataSet();
    std::vector<std::string> lines = InputFileLines(sample);
    lines[3] = "      1250.5    0       1       1       4       1";
    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    d.Title1 = "title in hand";
    d.Dq = d.Dd = d.Cxa0 = 2.25;
    const TDataMod before = d;
    EXPECT_FALSE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_EQ(services.messages, (std::vector<std::string>{kNotCorrect, kNotCorrect}));
    ExpectSameDataModule(before, d);
}

TEST(MalformedInputFile, ADataLineEndingEarlyNamesItsLine) {
    std::vector<std::string> lines = InputFileLines(SampleDataSet());
    lines[13] = "        0.050   0.010   0.040";  // Lc/Io of line 6 with three values for four seasons
    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    d.Lc[2] = 0.125;
    const TDataMod before = d;
    EXPECT_FALSE(ReadText(folder, d, CrLfText(lines)));
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"Line 14 of the input file ends before all its values were read."});
    ExpectSameDataModule(before, d);
}

// Files a user may open by mistake: notes renamed .inp, and the program's own
// result and frequency files. Each is refused with the reader's message and
// the data set in hand keeps every value, title, key and layout flag.
struct NotAnInputFileCase {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
};

void PrintTo(const NotAnInputFileCase& c, std::ostream* os) { *os << c.name; }

std::string GoldenOutput(const std::string& name) {
    const std::vector<std::string> lines = ReadTextLines(std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name);
    return CrLfText(lines);
}

class NotAnInputFile : public ::testing::TestWithParam<NotAnInputFileCase> {};

TEST_P(NotAnInputFile, LeavesTheDataSetInHandAsItWas) {
    const NotAnInputFileCase& c = GetParam();
    RecordingServices services;
    TempFolder folder;
    TDataMod d = DataSetInHand();
    const int filesBefore = OpenFileCount();
    EXPECT_FALSE(ReadText(folder, d, c.text));
    EXPECT_EQ(services.messages, c.messages);
    EXPECT_EQ(OpenFileCount(), filesBefore);
    ExpectSameDataModule(DataSetInHand(), d);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotAnInputFile,
    ::testing::Values(
        // Two lines: every value past the end reads as 0, so the file would
        // have passed for a data set without seasons.
        NotAnInputFileCase{"ShortNote", "Field visit\r\nbring the piezometer readings\r\n",
                           {kRiceMessage, kNotCorrect}},
        NotAnInputFileCase{"LongerNote",
                           "Field visit\r\nNorth block\r\n\r\nbring the piezometer readings\r\n"
                           "and the drain outflow of 12 May\r\n",
                           {"'bring' is not a valid floating point value"}},
        NotAnInputFileCase{"ResultFile", GoldenOutput("annual_no_drains.res"),
                           {"'The' is not a valid floating point value"}},
        NotAnInputFileCase{"FrequencyFile", GoldenOutput("four_seasons_99_years.frq"),
                           {"'\"YEAR:' is not a valid floating point value"}}),
    [](const ::testing::TestParamInfo<NotAnInputFileCase>& info) { return std::string(info.param.name); });

TEST(MalformedInputFile, AFileThatCannotBeOpenedChangesNothing) {
    RecordingServices services;
    TempFolder folder;
    ::mkdir(folder.File("folder.inp").c_str(), 0755);
    for (const std::string& name : {folder.File("missing.inp"), folder.File("folder.inp")}) {
        services.messages.clear();
        TDataMod d = SampleDataSet();
        d.LineCount = 12;
        d.FileName = name;
        EXPECT_FALSE(d.ReadInputFile());
        EXPECT_EQ(services.messages, std::vector<std::string>{"The file \"" + name +
                                                              "\"could not be opened. It may be dameged or in use "
                                                              "by another program."});
        TDataMod expected = SampleDataSet();
        ExpectSameDataSet(expected, d);
        EXPECT_EQ(d.LineCount, 12);
    }
}

// Damage of every kind a file can suffer (characters replaced, lines lost or
// doubled, bytes that are no text): the reader answers, with a message
// whenever it refuses, and never crashes or leaves the file open.
TEST(MalformedInputFile, RandomDamageNeverCrashes) {
    const std::string golden = CrLfText(InputFileLines(SampleDataSet()));
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    const char kChars[] = " \t\r\n0123456789.-+eEx,abc\x01\xff";
    TempFolder folder;
    const int filesBefore = OpenFileCount();
    for (int round = 0; round < 400; ++round) {
        std::string text = golden;
        switch (round % 4) {
            case 0:  // a few characters replaced
                for (int k = 0; k < 3; ++k) text[next(static_cast<std::uint32_t>(text.size()))] = kChars[next(sizeof kChars - 1)];
                break;
            case 1: {  // a stretch of text removed
                std::size_t at = next(static_cast<std::uint32_t>(text.size()));
                text.erase(at, next(200));
                break;
            }
            case 2: {  // a stretch of text doubled
                std::size_t at = next(static_cast<std::uint32_t>(text.size()));
                text.insert(at, text.substr(at, next(200)));
                break;
            }
            default:  // bytes that are no text at all
                text.clear();
                for (std::uint32_t k = next(3000); k > 0; --k) text.push_back(static_cast<char>(next(256)));
        }
        RecordingServices services;
        TDataMod d = DataSetInHand();
        SCOPED_TRACE(round);
        const bool read = ReadText(folder, d, text);
        if (!read) {
            ASSERT_FALSE(services.messages.empty());
            EXPECT_NE(services.messages.back(), kRiceMessage);
            ExpectSameDataModule(DataSetInHand(), d);
        }
        for (const std::string& m : services.messages) EXPECT_LT(m.size(), 200u) << m;
        ASSERT_EQ(OpenFileCount(), filesBefore);
    }
}

}  // namespace
