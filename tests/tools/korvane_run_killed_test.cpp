// korvane-run ended at the worst moments: killed inside its commit, the
// files under the run's name are always one run's (the earlier run's, the new
// one's, or one run's with the others removed), and the next run of that name
// removes the temporary files it left; a Ctrl-C, a closed terminal or a kill
// by SIGTERM lets the commit finish or undoes it, and leaves no temporary
// file; a series killed between its years holds whole years only.
#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

const std::vector<std::string> kRunFiles = {"x.res", "x.frq", "x.trf"};
// The start-up folder's lists, which take their names with the run's files.
const std::vector<std::string> kLists = {"Error.lst", "Warning.lst"};

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

// What stands under the run's name and the lists' names: each file's bytes,
// or nothing. Compared whole; a failure prints each file's length and digest,
// so that it is said at once rather than as a diff of a 99-year result.
struct FileSet : std::map<std::string, std::optional<std::string>> {
    using map::map;
};

void PrintTo(const FileSet& set, std::ostream* out) {
    for (const auto& [name, bytes] : set) {
        *out << "\n  " << name << ": ";
        if (!bytes) {
            *out << "none";
            continue;
        }
        std::uint32_t digest = 2166136261u;  // FNV-1a
        for (const unsigned char c : *bytes) digest = (digest ^ c) * 16777619u;
        *out << bytes->size() << " bytes, digest " << std::hex << digest << std::dec;
    }
}
FileSet Files(const TempFolder& tmp) {
    FileSet set;
    std::vector<std::string> names = kRunFiles;
    names.insert(names.end(), kLists.begin(), kLists.end());
    for (const std::string& name : names) {
        if (std::filesystem::exists(tmp.File(name))) {
            set[name] = FileBytes(tmp.File(name));
        } else {
            set[name] = std::nullopt;
        }
    }
    return set;
}

// The folder's temporary files ("<name>.<pid>-<n>.tmp").
std::vector<std::string> Temporaries(const TempFolder& tmp) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) found.push_back(name);
    }
    return found;
}

// The earlier run of x: the annual example; the new one: the 99-year example
// copied over x.inp. Gives the earlier run's files.
FileSet EarlierRun(const TempFolder& tmp) {
    std::filesystem::copy_file(Example("annual_no_drains.inp"), tmp.File("x.inp"),
                               std::filesystem::copy_options::overwrite_existing);
    RunnerProcess earlier(tmp.Path(), {"x.inp"});
    EXPECT_EQ(earlier.ExitStatus(), 0) << earlier.Err();
    std::filesystem::copy_file(Example("four_seasons_99_years.inp"), tmp.File("x.inp"),
                               std::filesystem::copy_options::overwrite_existing);
    return Files(tmp);
}

// Whether every one of the run's files present is `run`'s own.
bool AllFrom(const FileSet& state, const FileSet& run) {
    for (const std::string& name : kRunFiles)
        if (state.at(name) && state.at(name) != run.at(name)) return false;
    return true;
}

// A run in one go puts its error list in place (rename 1), then commits the
// result, frequency and marker files (renames 2 to 4) and, last, its warning
// list (rename 5). Killed before each, the name holds one run's files; the
// earlier frequency file and marker are gone before the new result file takes
// the name; each list is the earlier one, whole, until its own rename, and the
// warning list stays the earlier run's until all the run's files are in
// place. The next run of x completes and removes the killed run's temporary
// files.
TEST(KilledCommit, TheFilesUnderTheNameAreAlwaysOneRunsOnly) {
    // Another run's error list, so that the error list's own rename shows.
    const std::string theirErrors = " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n another run's\r\n";
    for (int renames = 1; renames <= 5; ++renames) {
        SCOPED_TRACE("killed before rename " + std::to_string(renames));
        TempFolder tmp;
        FileSet earlier = EarlierRun(tmp);
        ASSERT_TRUE(earlier.at("Warning.lst"));
        tmp.Write("Error.lst", theirErrors);
        earlier["Error.lst"] = theirErrors;
        RunnerProcess killed(tmp.Path(), {"x.inp"}, {{"STOP_AT_RENAME", std::to_string(renames)}});
        ASSERT_TRUE(killed.WaitStopped()) << killed.Err();
        killed.Kill();
        const FileSet left = Files(tmp);
        EXPECT_FALSE(Temporaries(tmp).empty());
        if (!left.at("x.frq")) {
            // The frequency text of what is left: none, never the other run's.
            const ToolRun table = RunTool(KORVANE_GROUP_TOOL, "table 13 x.res", tmp);
            EXPECT_EQ(table.status, 1);
            EXPECT_NE(table.err.find("x.frq\" does not exist."), std::string::npos) << table.err;
        }

        RunnerProcess next(tmp.Path(), {"x.inp"});
        ASSERT_EQ(next.ExitStatus(), 0) << next.Err();
        const FileSet fresh = Files(tmp);
        ASSERT_NE(fresh.at("Warning.lst"), earlier.at("Warning.lst"));
        EXPECT_TRUE(Temporaries(tmp).empty());
        EXPECT_TRUE(AllFrom(left, earlier) || AllFrom(left, fresh));
        // Exactly: killed before its error list, the earlier run's; then, once the
        // earlier marker and frequency file are gone, one result file alone;
        // then the new run's files as they take their names, the warning list last.
        const std::optional<std::string> none;
        const FileSet expected[] = {
            earlier,
            {{"x.res", earlier.at("x.res")}, {"x.frq", none}, {"x.trf", none},
             {"Error.lst", fresh.at("Error.lst")}, {"Warning.lst", earlier.at("Warning.lst")}},
            {{"x.res", fresh.at("x.res")}, {"x.frq", none}, {"x.trf", none},
             {"Error.lst", fresh.at("Error.lst")}, {"Warning.lst", earlier.at("Warning.lst")}},
            {{"x.res", fresh.at("x.res")}, {"x.frq", fresh.at("x.frq")}, {"x.trf", none},
             {"Error.lst", fresh.at("Error.lst")}, {"Warning.lst", earlier.at("Warning.lst")}},
            {{"x.res", fresh.at("x.res")}, {"x.frq", fresh.at("x.frq")}, {"x.trf", fresh.at("x.trf")},
             {"Error.lst", fresh.at("Error.lst")}, {"Warning.lst", earlier.at("Warning.lst")}},
        };
        EXPECT_EQ(left, expected[renames - 1]);
    }
}

// SIGINT, SIGTERM and SIGHUP: during the input check's list, during the
// model's calculation (the result and frequency files half written beside
// their names) and inside the commit. Before the commit the run is undone,
// inside it the commit finishes; either way no temporary file stays and the
// program ends by the signal.
TEST(SignalledCommit, FinishesOrIsUndoneAndLeavesNoTemporaryFile) {
    struct Point {
        const char* name;
        const char* stop;  // the shim's stop
        const char* at;
        bool undone;  // the run is undone (otherwise its commit finishes)
    };
    const Point points[] = {
        {"before rename 1 (the error list)", "STOP_AT_RENAME", "1", true},
        {"in the calculation, the frequency file's temporary just made", "STOP_AFTER_TEMPORARY", "x.frq", true},
        {"before rename 3 (inside the commit)", "STOP_AT_RENAME", "3", false},
    };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const Point& p : points) {
            SCOPED_TRACE("signal " + std::to_string(signal) + " " + p.name);
            TempFolder tmp;
            const FileSet earlier = EarlierRun(tmp);
            const std::string earlierList = FileBytes(tmp.File("Warning.lst"));
            RunnerProcess run(tmp.Path(), {"x.inp"}, {{p.stop, p.at}});
            ASSERT_TRUE(run.WaitStopped()) << run.Err();
            if (std::string(p.stop) == "STOP_AFTER_TEMPORARY") {
                // Stopped where it means to be: the result file and the frequency file half written.
                ASSERT_EQ(Temporaries(tmp).size(), 2u);
            }
            run.Signal(signal);
            run.Signal(SIGCONT);
            const int status = run.Wait();
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(Temporaries(tmp), std::vector<std::string>{});
            const FileSet left = Files(tmp);
            if (p.undone) {
                EXPECT_EQ(left, earlier);  // undone, its warning list with it
                EXPECT_EQ(FileBytes(tmp.File("Warning.lst")), earlierList);
            } else {
                RunnerProcess again(tmp.Path(), {"x.inp"});
                ASSERT_EQ(again.ExitStatus(), 0);
                EXPECT_EQ(left, Files(tmp));  // finished: the new run's files, all three
            }
        }
    }
}

// A series killed at any of its commits holds whole years: every year it
// holds has all its season blocks, in the result and the frequency file.
TEST(KilledSeries, HoldsWholeYearsOnly) {
    // Each year puts its error list in place first; year 1 then commits its
    // result and frequency files and its warning list (renames 1 to 4), each
    // later year its warning list after its additions (renames 2 year + 1
    // and 2 year + 2).
    for (const int renames : {1, 3, 4, 5, 6, 8}) {
        SCOPED_TRACE("killed before rename " + std::to_string(renames));
        TempFolder tmp;
        std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
        RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, {{"STOP_AT_RENAME", std::to_string(renames)}});
        ASSERT_TRUE(series.WaitStopped()) << series.Err();
        series.Kill();
        if (!std::filesystem::exists(tmp.File("s.res"))) {
            EXPECT_LE(renames, 2);
            continue;
        }
        std::map<int, int> blocks;  // year: season blocks
        for (const std::string& line : ReadTextLines(tmp.File("s.res")))
            if (line.rfind("  YEAR: ", 0) == 0) ++blocks[std::stoi(line.substr(8, 4))];
        const int years = renames <= 3 ? 1 : (renames - 2) / 2;
        ASSERT_EQ(static_cast<int>(blocks.size()), years + 1);
        for (const auto& [year, count] : blocks) EXPECT_EQ(count, 2) << "year " << year;
        if (renames == 3) {
            EXPECT_FALSE(std::filesystem::exists(tmp.File("s.frq")));  // killed before it took its name
            continue;
        }
        int frequencyBlocks = 0;
        for (const std::string& line : ReadTextLines(tmp.File("s.frq")))
            if (line == " #") ++frequencyBlocks;
        EXPECT_EQ(frequencyBlocks, years + 1);
    }
}

}  // namespace
