// korvane-run --series and its result and frequency files: killed at any
// point of a year's commit, what the group reader takes from the two files
// is the same years, or it names the file that is short; a file another
// program changed in place, deleted, put a folder in place of, or put under
// the name while a year was added ends the series with a message that says what happened and what to
// do next, and the year is not counted.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "tests/support/change_time.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

// The last year of a table korvane-group printed: the first word of its last row.
int LastTableYear(const std::string& out) {
    int year = -1;
    bool rows = false;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        if (rows && !line.empty()) year = std::stoi(line);
        if (line.rfind(" Year Season", 0) == 0) rows = true;
        start = end + 1;
    }
    return year;
}

// The last year of the frequency text korvane-group printed.
int LastFrequencyYear(const std::string& out) {
    int year = -1;
    for (std::size_t at = out.find("\"YEAR:"); at != std::string::npos; at = out.find("\"YEAR:", at + 1))
        year = std::stoi(out.substr(at + 6, 6));
    return year;
}

// The series example (three years, two seasons): each year puts its error
// list in place first (renames 1, 5 and 7); year 1 commits its result and
// frequency files and its warning list (renames 2 to 4), each later year adds
// to the result file, then to the frequency file (a series write each), then
// commits its warning list (renames 6 and 8). Killed before each, korvane-group
// reads both files to the same year, or says which one is short and that
// the series is to be started again; once the series has run again, both
// read to its end.
TEST(KilledSeriesCommit, TheGroupReaderTakesTheSameYearsFromBothFilesOrNamesTheShortOne) {
    struct Point {
        const char* stop;
        int n;
        int resYear;  // the result file's last year, -1: no result file
        int frqYear;  // the frequency file's last year, -1: no frequency file
    };
    const Point points[] = {
        {"STOP_AT_RENAME", 2, -1, -1},       {"STOP_AT_RENAME", 3, 1, -1},
        {"STOP_AT_SERIES_WRITE", 1, 1, 1},   {"STOP_AT_SERIES_WRITE", 2, 2, 1},
        {"STOP_AT_RENAME", 6, 2, 2},         {"STOP_AT_SERIES_WRITE", 3, 2, 2},
        {"STOP_AT_SERIES_WRITE", 4, 3, 2},   {"STOP_AT_RENAME", 8, 3, 3},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string("killed at ") + p.stop + " " + std::to_string(p.n));
        TempFolder tmp;
        std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
        {
            RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, {{p.stop, std::to_string(p.n)}});
            ASSERT_TRUE(series.WaitStopped()) << series.Err();
            series.Kill();
        }
        const ToolRun results = RunTool(KORVANE_GROUP_TOOL, "table 1 s.res", tmp);
        const ToolRun frequencies = RunTool(KORVANE_GROUP_TOOL, "table 13 s.res", tmp);
        if (p.resYear < 0) {
            EXPECT_EQ(results.status, 1);
            EXPECT_NE(results.err.find("does not exist"), std::string::npos) << results.err;
        } else if (p.frqYear < 0) {
            EXPECT_EQ(results.status, 0) << results.err;
            EXPECT_EQ(LastTableYear(results.out), p.resYear);
            EXPECT_EQ(frequencies.status, 1);
            EXPECT_NE(frequencies.err.find("does not exist"), std::string::npos) << frequencies.err;
        } else if (p.resYear == p.frqYear) {
            ASSERT_EQ(results.status, 0) << results.err;
            ASSERT_EQ(frequencies.status, 0) << frequencies.err;
            EXPECT_EQ(LastTableYear(results.out), p.resYear);
            EXPECT_EQ(LastFrequencyYear(frequencies.out), p.frqYear);
        } else {
            const std::string said = "The frequency file \"" + tmp.File("s.frq") + "\" holds years 0 to " +
                                     std::to_string(p.frqYear) + ", the result file \"" + tmp.File("s.res") +
                                     "\" years 0 to " + std::to_string(p.resYear) + ": the frequency file lacks year " +
                                     std::to_string(p.resYear) +
                                     ", as when the series stopped between its two additions of that year, or "
                                     "another program cut the file. Start the series again with Save/run to write "
                                     "both files anew.\n";
            EXPECT_EQ(results.status, 1);
            EXPECT_EQ(results.err, said);
            EXPECT_EQ(results.out, "");
            EXPECT_EQ(frequencies.status, 1);
            EXPECT_EQ(frequencies.err, said);
        }

        RunnerProcess again(tmp.Path(), {"--series", "s.inp"});
        ASSERT_EQ(again.ExitStatus(), 0) << again.Err();
        const ToolRun whole = RunTool(KORVANE_GROUP_TOOL, "table 1 s.res", tmp);
        EXPECT_EQ(LastTableYear(whole.out), 3) << whole.err;
        const ToolRun wholeFrequencies = RunTool(KORVANE_GROUP_TOOL, "table 13 s.res", tmp);
        EXPECT_EQ(LastFrequencyYear(wholeFrequencies.out), 3) << wholeFrequencies.err;
    }
}

// What another program does to the series' result file, with the series
// stopped where it does it, and the first words of the message that follows.
struct Interference {
    const char* name;
    const char* stop;  // the shim's stop
    int n;
    void (*apply)(const TempFolder&);
    const char* said;  // after "The result file PATH"
};

void OverwriteOneByte(const TempFolder& t) {
    EXPECT_TRUE(ChangeTimePassed(t.File("s.res"))) << "the clock did not pass the result file's change time";
    std::fstream f(t.File("s.res"), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(1);
    f.put('k');  // " KORVANE" becomes " kORVANE", the length stays
}

void Delete(const TempFolder& t) { std::filesystem::remove(t.File("s.res")); }

void RenameAway(const TempFolder& t) { std::filesystem::rename(t.File("s.res"), t.File("s.old")); }

void FolderUnderTheName(const TempFolder& t) {
    std::filesystem::remove(t.File("s.res"));
    std::filesystem::create_directory(t.File("s.res"));
}

// The series' file moved aside, another put under its name.
void ReplaceUnderTheName(const TempFolder& t) {
    std::filesystem::rename(t.File("s.res"), t.File("s.old"));
    t.Write("s.res", "another program's file\r\n");
}

// Between the years (the result file in place, the series about to put its
// frequency file beside it), between the open of the year's addition and
// its write, or right after the write: the second year is refused, the series ends with exit status 1,
// the message says what to do next, no file holds a year the other lacks,
// and a file moved aside holds the first year only.
TEST(ChangedSeriesFile, EndsTheSeriesWithTheNextStepAndCountsNoYearItDidNotKeep) {
    const Interference changes[] = {
        {"overwritten in place between the years", "STOP_AT_RENAME", 3, OverwriteOneByte,
         " is no longer the file this series wrote: another program has replaced or changed it since year 1. "
         "Year 2 was not computed, the series ends, and the file was left as it is."},
        {"deleted between the years", "STOP_AT_RENAME", 3, Delete,
         " that this series wrote is gone: another program has deleted or renamed it since year 1. Year 2 was not "
         "computed and the series ends."},
        {"a folder put under the name between the years", "STOP_AT_RENAME", 3, FolderUnderTheName,
         " that this series wrote is now a folder: another program has put a folder under its name since year 1. "
         "Year 2 was not computed and the series ends; remove or rename the folder to use that name again."},
        {"replaced during the write", "STOP_AT_SERIES_WRITE", 1, ReplaceUnderTheName,
         " was replaced by another program while year 2 was added to it: the year went into a file that no longer "
         "has that name, so it was taken out again and not counted. The series ends, and the file now under that "
         "name was left as it is."},
        {"deleted during the write", "STOP_AFTER_SERIES_WRITE", 1, Delete,
         " was deleted or renamed by another program while year 2 was added to it: the year was taken out again "
         "and not counted, and the series ends."},
        {"renamed away during the write", "STOP_AFTER_SERIES_WRITE", 1, RenameAway,
         " was deleted or renamed by another program while year 2 was added to it: the year was taken out again "
         "and not counted, and the series ends."},
    };
    for (const Interference& change : changes) {
        SCOPED_TRACE(change.name);
        TempFolder tmp;
        std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
        // Stopped after the write, the series has added year 2 already: year 1
        // is read first, at rename 5, where year 2's error list takes its name.
        const bool afterTheWrite = std::string(change.stop) == "STOP_AFTER_SERIES_WRITE";
        std::map<std::string, std::string> stops = {{change.stop, std::to_string(change.n)}};
        if (afterTheWrite) stops["STOP_AT_RENAME"] = "5";
        RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, stops);
        ASSERT_TRUE(series.WaitStopped()) << series.Err();
        const std::string firstYear = FileBytes(tmp.File("s.res"));
        if (afterTheWrite) {
            series.Signal(SIGCONT);
            ASSERT_TRUE(series.WaitStopped()) << series.Err();
        }
        change.apply(tmp);
        const bool present = std::filesystem::exists(tmp.File("s.res"));
        const bool folder = std::filesystem::is_directory(tmp.File("s.res"));
        const std::string left = present && !folder ? FileBytes(tmp.File("s.res")) : "";
        series.Signal(SIGCONT);
        EXPECT_EQ(series.ExitStatus(), 1);
        // The message follows the progress lines of the years computed.
        const std::string err = series.Err();
        const std::size_t lastLine = err.rfind('\n', err.size() >= 2 ? err.size() - 2 : 0);
        EXPECT_EQ(lastLine == std::string::npos ? err : err.substr(lastLine + 1),
                  "The result file " + tmp.File("s.res") + change.said +
                      " Run korvane-run --series again, which starts from year 1 and replaces the file, or copy the "
                      "input under another name to keep it.\n");
        EXPECT_EQ(std::filesystem::exists(tmp.File("s.res")), present);
        EXPECT_EQ(std::filesystem::is_directory(tmp.File("s.res")), folder);
        if (present && !folder) {
            EXPECT_EQ(FileBytes(tmp.File("s.res")), left);
        }
        if (std::filesystem::exists(tmp.File("s.old"))) {
            EXPECT_EQ(FileBytes(tmp.File("s.old")), firstYear);  // the year written into it taken out again
        }
        // The frequency file holds year 1 only, as the series left it after that year.
        int frequencyYears = 0;
        for (const std::string& line : ReadTextLines(tmp.File("s.frq")))
            if (line == " #") ++frequencyYears;
        EXPECT_EQ(frequencyYears, 2);  // years 0 and 1
    }
}

// What another program does to a series' file: `path` is the file.
using Change = void (*)(const std::string& path);

void CutHundred(const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 100);
}

const std::string kAddedLine = "another program's line\r\n";
void AddLine(const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::app) << kAddedLine; }

// A hundred bytes added: with CutHundred before the write, the file ends at
// the length the series expects.
const std::string kAddedHundred = std::string(98, 'Y') + "\r\n";
void AddHundred(const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::app) << kAddedHundred; }

// Its last 300 bytes overwritten, the length kept: cut, and 298 X and CR LF written in their place.
void OverwriteTheLast300(const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 300);
    std::ofstream(path, std::ios::binary | std::ios::app) << std::string(298, 'X') << "\r\n";
}

// Another program cuts the series' file, adds to it or overwrites the year's
// addition in the very instant the year is written (just before the year's
// one write, just after it, or both): the year's addition is taken out again
// wherever it landed, the file is as the other program left it, the other
// file holds year 1 as the series left it, and the series ends with exit
// status 1 and the message for a file another program changed while the
// year was added.
TEST(SeriesAppend, AFileCutOrAddedToDuringTheYearsWriteRefusesTheYear) {
    struct Case {
        const char* name;
        const char* file;  // the file the other program changes
        Change before;     // with the series stopped right before the year's write to it; nullptr: nothing
        Change after;      // right after that write; nullptr: nothing
        // The file once the series has ended, from year 1's bytes and those the change before the write left.
        std::string (*expected)(const std::string& firstYear, const std::string& leftBefore);
    };
    const auto asLeft = [](const std::string&, const std::string& leftBefore) { return leftBefore; };
    const auto firstYearOnly = [](const std::string& firstYear, const std::string&) { return firstYear; };
    const Case cases[] = {
        {"result file cut before the write", "s.res", CutHundred, nullptr, asLeft},
        {"result file added to before the write", "s.res", AddLine, nullptr, asLeft},
        // Cut into year 2's addition: what is left of it goes.
        {"result file cut into the year after the write", "s.res", nullptr, CutHundred, firstYearOnly},
        {"frequency file cut before the write", "s.frq", CutHundred, nullptr, asLeft},
        // Year 2's addition taken out from under the other program's line.
        {"frequency file added to after the write", "s.frq", nullptr, AddLine,
         [](const std::string& firstYear, const std::string&) { return firstYear + kAddedLine; }},
        // The length and the end of the file as the series expects them, the year's bytes not.
        {"result file's year overwritten after the write, its length kept", "s.res", nullptr, OverwriteTheLast300,
         firstYearOnly},
        // The length as the series expects it, the year's addition not at the end.
        {"result file cut before the write and added to after it, to the length expected", "s.res", CutHundred,
         AddHundred,
         [](const std::string&, const std::string& leftBefore) { return leftBefore + kAddedHundred; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool result = std::string(c.file) == "s.res";
        // The shim's stops at the series write: 1 the result file's, 2 the frequency file's.
        const std::string write = result ? "1" : "2";
        std::map<std::string, std::string> stops = {{"STOP_AT_RENAME", "5"}};
        if (c.before != nullptr) stops["STOP_AT_SERIES_WRITE"] = write;
        if (c.after != nullptr) stops["STOP_AFTER_SERIES_WRITE"] = write;
        TempFolder tmp;
        std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
        // Rename 5 puts year 2's error list in place: both files hold year 1 then.
        RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, stops);
        ASSERT_TRUE(series.WaitStopped()) << series.Err();
        std::map<std::string, std::string> firstYear;
        for (const std::string f : {"s.res", "s.frq"}) firstYear[f] = FileBytes(tmp.File(f));
        std::string leftBefore = firstYear[c.file];
        for (const Change change : {c.before, c.after}) {
            if (change == nullptr) continue;
            series.Signal(SIGCONT);
            ASSERT_TRUE(series.WaitStopped()) << series.Err();
            change(tmp.File(c.file));
            if (change == c.before) leftBefore = FileBytes(tmp.File(c.file));
        }
        series.Signal(SIGCONT);
        EXPECT_EQ(series.ExitStatus(), 1);
        const std::string err = series.Err();
        const std::size_t lastLine = err.rfind('\n', err.size() >= 2 ? err.size() - 2 : 0);
        EXPECT_EQ(lastLine == std::string::npos ? err : err.substr(lastLine + 1),
                  std::string(result ? "The result file " : "The frequency file ") + tmp.File(c.file) +
                      " was changed by another program while year 2 was added to it: the year was taken out again "
                      "and not counted. The series ends, and the file was left as the other program left it. Run "
                      "korvane-run --series again, which starts from year 1 and replaces the file, or copy the "
                      "input under another name to keep it.\n");
        EXPECT_EQ(FileBytes(tmp.File(c.file)), c.expected(firstYear[c.file], leftBefore));
        const std::string other = result ? "s.frq" : "s.res";
        EXPECT_EQ(FileBytes(tmp.File(other)), firstYear[other]);
    }
}

}  // namespace
