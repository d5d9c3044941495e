// korvane-run and the folder's turn where it is hard to keep: on a network
// file system (a preloaded flock that fails as NFS's does) two runs at once
// still take turns, on the folder's lock file; without locks at all the run
// goes on and says so once; beside a stopped run that holds the turn it says
// that it waits and gives up after 30 s. And the results of an input reached
// through a link land beside the link; the usage and the messages that name
// their file.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/folder_lock.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/runner_process.h"
#include "tests/tools/tool_run.h"

namespace {

std::string Example(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/examples/" + name; }
std::string Golden(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/tests/model/golden/" + name; }

// The result file as its golden file holds it, the folder named by the placeholder.
std::string AsGolden(const std::string& bytes, const std::string& folder) {
    std::string text = bytes;
    for (std::size_t at = text.find(folder + "/"); at != std::string::npos; at = text.find(folder + "/", at))
        text.replace(at, folder.size() + 1, "{FOLDER}/");
    return text;
}

// The text with every `from` replaced by `to`.
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void CopyExample(const std::string& name, const TempFolder& tmp, const std::string& as) {
    std::filesystem::copy_file(Example(name), tmp.File(as), std::filesystem::copy_options::overwrite_existing);
}

// Waits until the run's standard error holds `text`, as long as the run lives.
bool SaysSoon(RunnerProcess& run, const std::string& text) {
    for (int i = 0; i < 20000; ++i) {
        if (run.Err().find(text) != std::string::npos) return true;
        ::usleep(1000);
    }
    return false;
}

// Two runs from one folder on a network file system: the second waits while
// the first holds the turn inside its commit, says so, and runs when it ends.
TEST(NetworkFolder, TwoRunsAtOnceTakeTurnsOnTheFoldersLockFile) {
    TempFolder tmp;
    CopyExample("rice_and_wells.inp", tmp, "first.inp");
    CopyExample("annual_no_drains.inp", tmp, "second.inp");
    RunnerProcess first(tmp.Path(), {"first.inp"}, {{"FLOCK", "nfs"}, {"STOP_AT_RENAME", "1"}});
    ASSERT_TRUE(first.WaitStopped()) << first.Err();
    EXPECT_TRUE(std::filesystem::exists(tmp.File(kTurnLockFileName)));
    RunnerProcess second(tmp.Path(), {"second.inp"}, {{"FLOCK", "nfs"}});
    EXPECT_TRUE(SaysSoon(second, TurnWaitText(tmp.Path()))) << second.Err();
    EXPECT_FALSE(std::filesystem::exists(tmp.File("second.res")));
    first.Signal(SIGCONT);
    EXPECT_EQ(first.ExitStatus(), 0) << first.Err();
    EXPECT_EQ(second.ExitStatus(), 0) << second.Err();
    EXPECT_TRUE(AsGolden(FileBytes(tmp.File("second.res")), tmp.Path()) ==
                Renamed(FileBytes(Golden("annual_no_drains.res")), "annual_no_drains.", "second."));
    // The warnings of each are its own: the second run's list is the folder's now.
    EXPECT_EQ(FileBytes(tmp.File("Warning.lst")), FileBytes(Golden("annual_no_drains.warnings")));
}

// Without locks the run goes on without turns and says so once.
TEST(NetworkFolder, WithoutLocksTheRunGoesOnAndSaysSoOnce) {
    TempFolder tmp;
    CopyExample("year_by_year.inp", tmp, "year_by_year.inp");
    RunnerProcess series(tmp.Path(), {"--series", "year_by_year.inp"}, {{"FLOCK", "enolck"}});
    EXPECT_EQ(series.ExitStatus(), 0) << series.Err();
    const std::string err = series.Err();
    const std::string said = NoTurnsMessage(tmp.Path());
    ASSERT_NE(err.find(said), std::string::npos) << err;
    EXPECT_EQ(err.find(said, err.find(said) + 1), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File(kTurnLockFileName)));
    EXPECT_TRUE(AsGolden(FileBytes(tmp.File("year_by_year.res")), tmp.Path()) == FileBytes(Golden("year_by_year.res")));
}

// A run stopped (Ctrl-Z) while it holds the turn: another run says after a
// second that it waits, gives up after 30 s with exit 1, and writes nothing.
TEST(StoppedNeighbour, AWaitWithoutAWindowGivesUpAfterThirtySeconds) {
    TempFolder tmp;
    CopyExample("rice_and_wells.inp", tmp, "first.inp");
    CopyExample("annual_no_drains.inp", tmp, "second.inp");
    RunnerProcess first(tmp.Path(), {"first.inp"}, {{"STOP_AT_RENAME", "1"}});
    ASSERT_TRUE(first.WaitStopped()) << first.Err();
    RunnerProcess second(tmp.Path(), {"second.inp"});
    EXPECT_EQ(second.ExitStatus(), 1);
    const std::string err = second.Err();
    EXPECT_NE(err.find(TurnWaitText(tmp.Path())), std::string::npos) << err;
    EXPECT_NE(err.find(TurnNotTaken(tmp.Path()).what() + std::string(" Nothing was run.")), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File("second.res")));
    first.Signal(SIGCONT);
    EXPECT_EQ(first.ExitStatus(), 0);
}

// mine/my.inp leads to ../shared/data.inp: the results are mine/my.res, .frq
// and .trf, and shared/ gets none. A result name that is itself a link is
// written through it, as before.
TEST(KorvaneRunNames, TheResultsLandBesideTheNameGivenNotBesideWhereItLeads) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.File("mine"));
    std::filesystem::create_directories(tmp.File("shared"));
    CopyExample("annual_no_drains.inp", tmp, "shared/data.inp");
    std::filesystem::create_symlink("../shared/data.inp", tmp.File("mine/my.inp"));
    RunnerProcess run(tmp.File("mine"), {"my.inp"});
    ASSERT_EQ(run.ExitStatus(), 0) << run.Err();
    for (const char* ext : {".res", ".frq", ".trf"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(tmp.File(std::string("mine/my") + ext))) << ext;
        EXPECT_FALSE(std::filesystem::exists(tmp.File(std::string("shared/data") + ext))) << ext;
    }
    const std::string res = FileBytes(tmp.File("mine/my.res"));
    EXPECT_NE(res.find(tmp.File("mine/my.RES")), std::string::npos);

    // mine/my.res itself a link to a file elsewhere: that file takes the result.
    std::filesystem::remove(tmp.File("mine/my.res"));
    tmp.Write("shared/kept.res", "");
    std::filesystem::create_symlink("../shared/kept.res", tmp.File("mine/my.res"));
    RunnerProcess again(tmp.File("mine"), {"my.inp"});
    ASSERT_EQ(again.ExitStatus(), 0) << again.Err();
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("mine/my.res")));
    EXPECT_EQ(FileBytes(tmp.File("shared/kept.res")), res);
}

// 2 says that what was given was refused and nothing was run: a wrong
// command line, or an input the input check refuses.
TEST(KorvaneRunUsage, AWrongCommandLineAndARefusedInputBothExitTwo) {
    TempFolder tmp;
    const ToolRun wrong = RunTool(KORVANE_RUN_TOOL, "--what x.inp", tmp);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.rfind("usage: korvane-run", 0), 0u) << wrong.err;

    // No pore space in the root zone.
    CopyExample("annual_no_drains.inp", tmp, "bad.inp");
    std::string text = FileBytes(tmp.File("bad.inp"));
    const std::string layers = "        1.00    0.45    3.00";
    ASSERT_NE(text.find(layers), std::string::npos);
    text.replace(text.find(layers), layers.size(), "        1.00    0.00    3.00");
    tmp.Write("bad.inp", text);
    const ToolRun refused = RunTool(KORVANE_RUN_TOOL, "bad.inp", tmp);
    EXPECT_EQ(refused.status, 2) << refused.err;
    EXPECT_NE(refused.err.find("(see Error.lst)"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File("bad.res")));
}

// A file that cannot be written is named after the cause, in quotes.
TEST(KorvaneRunMessages, AnInputOutputErrorNamesItsFile) {
    TempFolder tmp;
    CopyExample("four_seasons_99_years.inp", tmp, "x.inp");
    const ToolRun full = RunTool("/bin/sh", "-c \"trap '' XFSZ; ulimit -f 100; exec '" +
                                                std::string(KORVANE_RUN_TOOL) + "' x.inp\"", tmp);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("Disk full: \"" + tmp.File("x.res") + "\"."), std::string::npos) << full.err;
    EXPECT_FALSE(std::filesystem::exists(tmp.File("x.res")));
}

}  // namespace
