// Two korvane-runs of one name whose commits meet: the later one waits for
// the earlier one's renames, then puts all its own files in place, so that
// the files under the name are one run's, the later one's; with locks, with a
// network folder's locks, without any, and between a run with locks and one
// without. A refused input's files go only after the other run's commit. A
// run killed in its commit leaves its lock file, which the next commit of the
// name takes over and removes; a signal during the wait undoes the waiting
// run at once; a wait that runs out fails the run and leaves the files as the
// other run puts them.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

const std::vector<std::string> kRunFiles = {"x.res", "x.frq", "x.trf"};

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }

// x.inp: the annual example with `years` years (Ny), or refused by the input
// check (a root zone thinner than 0.1 m).
void WriteInput(const TempFolder& tmp, int years, bool refused = false) {
    std::string text = FileBytes(Example("annual_no_drains.inp"));
    const std::string ny = "\r\n        10      0";
    const auto at = text.find(ny);
    ASSERT_NE(at, std::string::npos);
    const std::string value = std::to_string(years);
    text.replace(at + 2, 10, std::string(10 - value.size(), ' ') + value);
    if (refused) {
        const std::string dr = "        1.00    0.45";
        const auto drAt = text.find(dr);
        ASSERT_NE(drAt, std::string::npos);
        text.replace(drAt, dr.size(), "        0.05    0.45");
    }
    std::ofstream(tmp.File("x.inp"), std::ios::binary) << text;
}

// What stands under the run's name: each file's bytes, or nothing.
using FileSet = std::map<std::string, std::optional<std::string>>;
FileSet Files(const TempFolder& tmp) {
    FileSet set;
    for (const std::string& name : kRunFiles) {
        set[name] = std::filesystem::exists(tmp.File(name)) ? std::optional(FileBytes(tmp.File(name))) : std::nullopt;
    }
    return set;
}

// What a set holds, short enough to read in a failure: the season blocks of
// the result and frequency file, the marker's bytes.
std::string Described(const FileSet& set) {
    std::string text;
    for (const auto& [name, bytes] : set) {
        text += (text.empty() ? "" : ", ") + name + ": ";
        if (!bytes) {
            text += "none";
            continue;
        }
        const std::string mark = name == "x.frq" ? "\r\n #\r\n" : name == "x.res" ? "  YEAR: " : "";
        if (mark.empty()) {
            text += std::to_string(bytes->size()) + " bytes";
            continue;
        }
        int blocks = 0;
        for (auto at = bytes->find(mark); at != std::string::npos; at = bytes->find(mark, at + 1)) ++blocks;
        text += std::to_string(blocks) + " blocks";
    }
    return text;
}

// The files under the name are byte for byte `expected`.
void ExpectFiles(const TempFolder& tmp, const FileSet& expected) {
    const FileSet found = Files(tmp);
    EXPECT_TRUE(found == expected) << "found " << Described(found) << "; expected " << Described(expected);
}

// The files a lone run of x.inp with `years` years leaves; they are removed again.
FileSet LoneRun(const TempFolder& tmp, int years) {
    WriteInput(tmp, years);
    RunnerProcess lone(tmp.Path(), {"x.inp"});
    EXPECT_EQ(lone.ExitStatus(), 0) << lone.Err();
    const FileSet files = Files(tmp);
    for (const std::string& name : kRunFiles) std::filesystem::remove(tmp.File(name));
    return files;
}

// Whatever stands in the folder besides the input, the run's files and the
// lists: a lock file, a temporary.
std::vector<std::string> Leftovers(const TempFolder& tmp) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) {
        const std::string name = entry.path().filename().string();
        if (name != "x.inp" && name != "Error.lst" && name != "Warning.lst" &&
            std::find(kRunFiles.begin(), kRunFiles.end(), name) == kRunFiles.end()) {
            left.push_back(name);
        }
    }
    return left;
}

// The shim's variables for a run on a file system with locks (""), with a
// network folder's ("nfs", and renameat2 without its flags) or without any
// ("enolck"), and a stop.
std::map<std::string, std::string> Shim(const std::string& locks, std::map<std::string, std::string> stop = {}) {
    stop["FLOCK"] = locks;
    stop["RENAME_FLAGS"] = locks == "nfs" ? "einval" : "";
    return stop;
}

struct Modes {
    const char* earlier;
    const char* later;
};

class CommitTurns : public ::testing::TestWithParam<Modes> {};

// The earlier run (10 years) stops once its result file has taken its name;
// the later one (5 years) computes, finds the name's turn taken and waits:
// nothing of it is in place yet. Once the earlier run has gone on and ended,
// the later one puts all its files in place: the files under the name are
// exactly those of a lone 5-year run, and nothing else is left.
TEST_P(CommitTurns, TheLaterOfTwoCommitsOfOneNamePutsAllItsFilesInPlaceAfterTheEarlier) {
    TempFolder tmp;
    const FileSet tenYears = LoneRun(tmp, 10);
    const FileSet fiveYears = LoneRun(tmp, 5);
    ASSERT_NE(tenYears.at("x.frq"), fiveYears.at("x.frq"));
    WriteInput(tmp, 10);
    RunnerProcess earlier(tmp.Path(), {"x.inp"}, Shim(GetParam().earlier, {{"STOP_AFTER_RENAME", "2"}}));
    ASSERT_TRUE(earlier.WaitStopped()) << earlier.Err();
    const FileSet halfWay = {{"x.res", tenYears.at("x.res")}, {"x.frq", std::nullopt}, {"x.trf", std::nullopt}};
    ASSERT_TRUE(Files(tmp) == halfWay) << Described(Files(tmp));

    WriteInput(tmp, 5);
    RunnerProcess later(tmp.Path(), {"x.inp"}, Shim(GetParam().later, {{"STOP_AT_TAKEN", "2"}}));
    // Should it not wait, what it leaves mixed with the earlier run's files shows below.
    EXPECT_TRUE(later.WaitStopped()) << later.Err();
    ExpectFiles(tmp, halfWay);
    later.Signal(SIGCONT);  // it waits on, the earlier run still stopped
    earlier.Signal(SIGCONT);
    EXPECT_EQ(earlier.ExitStatus(), 0) << earlier.Err();
    EXPECT_EQ(later.ExitStatus(), 0) << later.Err();
    ExpectFiles(tmp, fiveYears);
    EXPECT_EQ(Leftovers(tmp), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LockModes, CommitTurns,
                         ::testing::Values(Modes{"", ""}, Modes{"nfs", "nfs"}, Modes{"enolck", "enolck"},
                                           Modes{"", "enolck"}, Modes{"enolck", ""}),
                         [](const auto& info) {
                             const auto name = [](const std::string& mode) {
                                 return mode.empty() ? std::string("Locks") : mode == "nfs" ? "Nfs" : "NoLocks";
                             };
                             return name(info.param.earlier) + "Then" + name(info.param.later);
                         });

// A refused input removes the files under its name: only once the other
// run's commit of that name has ended, so that none of that run's files
// (here its frequency file and marker, renamed after the removal otherwise)
// stays without the others.
TEST(CommitTurnsOfARefusedInput, RemoveTheFilesOnlyAfterTheOtherRunsCommit) {
    TempFolder tmp;
    WriteInput(tmp, 10);
    RunnerProcess earlier(tmp.Path(), {"x.inp"}, Shim("", {{"STOP_AFTER_RENAME", "2"}}));
    ASSERT_TRUE(earlier.WaitStopped()) << earlier.Err();
    const std::string result = FileBytes(tmp.File("x.res"));
    WriteInput(tmp, 10, true);
    RunnerProcess refused(tmp.Path(), {"x.inp"}, Shim("", {{"STOP_AT_TAKEN", "2"}}));
    EXPECT_TRUE(refused.WaitStopped()) << refused.Err();
    EXPECT_TRUE(FileBytes(tmp.File("x.res")) == result) << "x.res is no longer the other run's";
    refused.Signal(SIGCONT);
    earlier.Signal(SIGCONT);
    EXPECT_EQ(earlier.ExitStatus(), 0) << earlier.Err();
    EXPECT_EQ(refused.ExitStatus(), 2) << refused.Err();
    const FileSet none = {{"x.res", std::nullopt}, {"x.frq", std::nullopt}, {"x.trf", std::nullopt}};
    ExpectFiles(tmp, none);
    EXPECT_EQ(Leftovers(tmp), std::vector<std::string>{});
}

// A series' year is a commit of its name too: its additions and, in its
// last year, its marker. The series stops right after a later year's addition
// to its result file, holding the turn; a run in one go of the name (another
// input named alike) waits for it, and the series goes on and ends whole
// before the other run puts its files in place.
TEST(CommitTurnsOfASeries, AYearsAdditionsAreWaitedForByAnotherCommitOfTheName) {
    TempFolder tmp;
    std::filesystem::copy_file(Example("annual_no_drains.inp"), tmp.File("s.dat"));
    RunnerProcess lone(tmp.Path(), {"s.dat"});
    ASSERT_EQ(lone.ExitStatus(), 0) << lone.Err();
    const std::string theirs = FileBytes(tmp.File("s.res"));
    const std::string theirFrequencies = FileBytes(tmp.File("s.frq"));
    for (const char* ext : {".res", ".frq", ".trf"}) std::filesystem::remove(tmp.File(std::string("s") + ext));

    std::filesystem::copy_file(Example("year_by_year.inp"), tmp.File("s.inp"));
    RunnerProcess series(tmp.Path(), {"--series", "s.inp"}, Shim("", {{"STOP_AFTER_SERIES_WRITE", "1"}}));
    ASSERT_TRUE(series.WaitStopped()) << series.Err();
    RunnerProcess other(tmp.Path(), {"s.dat"}, Shim("", {{"STOP_AT_TAKEN", "2"}}));
    EXPECT_TRUE(other.WaitStopped()) << other.Err();
    series.Signal(SIGCONT);
    EXPECT_EQ(series.ExitStatus(), 0) << series.Err();
    other.Signal(SIGCONT);
    EXPECT_EQ(other.ExitStatus(), 0) << other.Err();
    EXPECT_TRUE(FileBytes(tmp.File("s.res")) == theirs) << "s.res is not the run in one go's";
    EXPECT_TRUE(FileBytes(tmp.File("s.frq")) == theirFrequencies) << "s.frq is not the run in one go's";
    EXPECT_TRUE(std::filesystem::exists(tmp.File("s.trf")));
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.rfind("s.", 0) != 0 || name.size() == 5) << name;
    }
}

class KilledTurnHolder : public ::testing::TestWithParam<const char*> {};

// Killed in its commit, a run leaves its lock file (and its temporaries);
// the next run of the name takes the turn over, completes, and leaves
// nothing of either.
TEST_P(KilledTurnHolder, LeavesItsLockFileToTheNextCommitOfTheName) {
    TempFolder tmp;
    const FileSet tenYears = LoneRun(tmp, 10);
    WriteInput(tmp, 10);
    RunnerProcess killed(tmp.Path(), {"x.inp"}, Shim(GetParam(), {{"STOP_AFTER_RENAME", "2"}}));
    ASSERT_TRUE(killed.WaitStopped()) << killed.Err();
    killed.Kill();
    EXPECT_TRUE(std::filesystem::exists(tmp.File("x.res.lock")));
    RunnerProcess next(tmp.Path(), {"x.inp"}, Shim(GetParam()));
    EXPECT_EQ(next.ExitStatus(), 0) << next.Err();
    ExpectFiles(tmp, tenYears);
    EXPECT_EQ(Leftovers(tmp), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LockModes, KilledTurnHolder, ::testing::Values("", "nfs", "enolck"), [](const auto& info) {
    const std::string mode = info.param;
    return mode.empty() ? std::string("Locks") : mode == "nfs" ? std::string("Nfs") : std::string("NoLocks");
});

class SignalledTurnWait : public ::testing::TestWithParam<const char*> {};

// SIGINT while the run waits for the turn: the run is undone and ends by the
// signal at once, long before the wait's bound, holding nothing and leaving
// nothing; the other run's commit goes on and ends whole.
TEST_P(SignalledTurnWait, UndoesTheWaitingRunAtOnce) {
    TempFolder tmp;
    const FileSet tenYears = LoneRun(tmp, 10);
    WriteInput(tmp, 10);
    RunnerProcess earlier(tmp.Path(), {"x.inp"}, Shim(GetParam(), {{"STOP_AFTER_RENAME", "2"}}));
    ASSERT_TRUE(earlier.WaitStopped()) << earlier.Err();
    WriteInput(tmp, 5);
    RunnerProcess later(tmp.Path(), {"x.inp"}, Shim(GetParam(), {{"STOP_AT_TAKEN", "2"}}));
    ASSERT_TRUE(later.WaitStopped()) << later.Err();
    later.Signal(SIGINT);
    later.Signal(SIGCONT);
    // Well inside the 30 s the wait would otherwise last.
    const int status = later.Wait(held_process::milliseconds(20000));
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    earlier.Signal(SIGCONT);
    EXPECT_EQ(earlier.ExitStatus(), 0) << earlier.Err();
    ExpectFiles(tmp, tenYears);
    EXPECT_EQ(Leftovers(tmp), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LockModes, SignalledTurnWait, ::testing::Values("", "enolck"), [](const auto& info) {
    return std::string(info.param).empty() ? std::string("Locks") : std::string("NoLocks");
});

// A run whose wait for the turn runs out (the other run stays stopped in its
// commit) fails: exit status 1 and the message naming the name, the lock
// file and what to do; none of its files in place, none left. The other run
// then ends its commit whole. It waits out the whole bound.
TEST(CommitTurnLong, ARunWhoseWaitRunsOutFailsAndPutsNothingInPlace) {
    TempFolder tmp;
    const FileSet tenYears = LoneRun(tmp, 10);
    WriteInput(tmp, 10);
    RunnerProcess earlier(tmp.Path(), {"x.inp"}, Shim("", {{"STOP_AFTER_RENAME", "2"}}));
    ASSERT_TRUE(earlier.WaitStopped()) << earlier.Err();
    WriteInput(tmp, 5);
    RunnerProcess later(tmp.Path(), {"x.inp"});
    EXPECT_EQ(later.ExitStatus(), 1);
    const std::string name = tmp.File("x");
    const std::string said =
              "Another run is putting its files in place under the name " + name +
                  " (the .res, .frq and .trf files): this run waited 30 seconds for it to finish, then gave up; none "
                  "of its own files were put in place or removed there. Run it again once the other run has ended. "
                  "If no other run of that name is under way, on this computer or on another one sharing the "
                  "folder, delete " +
                  name + ".res.lock, which a run cut short while putting its files in place left behind.\n";
    // After its progress lines.
    const std::string err = later.Err();
    EXPECT_EQ(err.substr(err.size() - std::min(err.size(), said.size())), said) << err;
    const FileSet halfWay = {{"x.res", tenYears.at("x.res")}, {"x.frq", std::nullopt}, {"x.trf", std::nullopt}};
    ExpectFiles(tmp, halfWay);
    earlier.Signal(SIGCONT);
    EXPECT_EQ(earlier.ExitStatus(), 0) << earlier.Err();
    ExpectFiles(tmp, tenYears);
    EXPECT_EQ(Leftovers(tmp), std::vector<std::string>{});
}

}  // namespace
