// Error.lst and Warning.lst as a run leaves them in the folder for others,
// read back by the tests (the program never reads them back): their lines
// taken in as the run takes its own.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "platform/core/errors.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"
#include "sample_data_set.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

LineSet LinesOf(const Lines& lines) {
    LineSet set;
    for (const auto& l : lines) set.Append(l);
    return set;
}

// Which list a case reads: the two readers behave alike.
enum class List { Errors, Warnings };

// Reads the current folder's list into the data set's lines: found := it has
// 3 or more lines; then its lines and count := their number, otherwise both
// stay as they were. False (message shown, found := false) when it cannot be
// opened or read.
bool ReadList(TDataMod& d, List list, bool& found, std::int32_t& count) {
    found = false;
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(list == List::Errors ? kErrorListName : kWarningListName);
    } catch (const InOutError& e) {
        ShowMessage(e.what());
        return false;
    }
    if (list == List::Errors) return d.TakeErrorLines(lines, found, count);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return d.ReadWarningText(text, found, count);
}

struct ListCase {
    const char* name;
    List list;
    std::string text;  // the file's bytes
    bool found;
    Lines lines;       // the line set afterwards when found
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListReaders : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListReaders, ReplaceTheirLinesOnlyWhenTheListHoldsEntries) {
    const ListCase& c = GetParam();
    RecordingServices services;
    TempFolder folder;
    folder.Write(c.list == List::Errors ? "Error.lst" : "Warning.lst", c.text);
    TDataMod d;
    const LineSet before = LinesOf({"earlier", "lines", "of", "a", "longer", "list"});
    d.ErrorLines = before;
    d.WarningLines = before;
    bool found = !c.found;
    std::int32_t count = 6;
    const int filesBefore = OpenFileCount();
    const bool read = ReadList(d, c.list, found, count);
    EXPECT_TRUE(read);
    EXPECT_EQ(OpenFileCount(), filesBefore);
    EXPECT_EQ(found, c.found);
    const LineSet& target = c.list == List::Errors ? d.ErrorLines : d.WarningLines;
    const LineSet& other = c.list == List::Errors ? d.WarningLines : d.ErrorLines;
    if (c.found) {
        EXPECT_EQ(target.Items(), c.lines);
        EXPECT_EQ(count, static_cast<std::int32_t>(c.lines.size()));
    } else {
        EXPECT_EQ(target, before);
        EXPECT_EQ(count, 6);
    }
    EXPECT_EQ(other, before);
    EXPECT_TRUE(services.messages.empty());
}

const char* const kWarningHeader = " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:";
const std::string kBlock =
    "\r\n The watertable drops below bottom of the aquifer in year:  3\r\n"
    " Calculations are interrupted. Please revise the input data.\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ListReaders,
    ::testing::Values(
        ListCase{"ErrorsNone", List::Errors,
                 " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n", false, {}},
        ListCase{"ErrorsOne", List::Errors,
                 " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n Rainfall in season 1 must be > 0.\r\n",
                 true,
                 {" THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:", "", " Rainfall in season 1 must be > 0."}},
        ListCase{"ErrorsWithLineFeedsOnly", List::Errors, "h\n\n e1\n e2", true, {"h", "", " e1", " e2"}},
        ListCase{"WarningsEmpty", List::Warnings, "", false, {}},
        ListCase{"WarningsHeaderOnly", List::Warnings, std::string(kWarningHeader) + "\r\n", false, {}},
        ListCase{"WarningsHeaderAndBlock", List::Warnings, std::string(kWarningHeader) + "\r\n" + kBlock, true,
                 {kWarningHeader, "", " The watertable drops below bottom of the aquifer in year:  3",
                  " Calculations are interrupted. Please revise the input data.", ""}},
        // A list created after the first one of a program run has no header.
        ListCase{"WarningsBlockWithoutHeader", List::Warnings, kBlock, true,
                 {"", " The watertable drops below bottom of the aquifer in year:  3",
                  " Calculations are interrupted. Please revise the input data.", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListReadersFailures, AListThatCannotBeReadIsReported) {
    RecordingServices services;
    TempFolder folder;
    ::mkdir(folder.File("Warning.lst").c_str(), 0755);
    TDataMod d;
    d.ErrorLines = LinesOf({"kept"});
    bool found = true;
    std::int32_t count = 1;
    EXPECT_FALSE(ReadList(d, List::Errors, found, count));
    EXPECT_FALSE(found);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(d.ErrorLines, LinesOf({"kept"}));
    found = true;
    EXPECT_FALSE(ReadList(d, List::Warnings, found, count));
    EXPECT_FALSE(found);
    EXPECT_EQ(services.messages,
              (Lines{InOutError(IoCause::FileNotFound).what(), InOutError(IoCause::AccessDenied).what()}));
}

// The run's road: the full check writes the list, the reader takes it.
TEST(ErrorListRoad, TheFullCheckWritesAndTheReaderTakesIt) {
    RecordingServices services;
    TempFolder folder;
    DataModScope scope(SampleDataSet());
    bool found = true;
    std::int32_t count = 0;
    std::vector<std::string> lines;
    FileIdentity written;
    ASSERT_TRUE(CheckInputData(lines, written));
    ASSERT_TRUE(ReadList(DataMod, List::Errors, found, count));
    EXPECT_FALSE(found);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(DataMod.ErrorLines.Length(), 0);

    DataMod.EpU[2] = 0;
    ASSERT_TRUE(CheckInputData(lines, written));
    ASSERT_TRUE(ReadList(DataMod, List::Errors, found, count));
    EXPECT_TRUE(found);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(DataMod.ErrorLines.Items(),
              (Lines{" THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:", "", " Potential evaporation EpU in season 2 must be > 0."}));
}

}  // namespace
