// The holder of the tests' child processes keeps them from hanging a test or
// hitting a stranger: a stop counts once waitpid shows it, not when the child
// says it is about to stop; nothing is sent to a child that is not live; and
// a wait that runs out fails, naming what it waited for, and kills the child.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

namespace {

using std::chrono::milliseconds;

ProgramStart Shell(const std::string& script) {
    ProgramStart start;
    start.arguments = {"/bin/sh", "-c", script};
    return start;
}

// The child notes that it stops, then stops, as the lock shim does: the note
// is there before the stop, and only the stop seen lets it go on.
TEST(HeldProcess, AStopAnnouncedBeforeItHappensIsContinuedOnlyOnceSeen) {
    ScratchFolder own;
    const std::string note = own.File("note");
    HeldProcess child(Shell("echo stopping > '" + note + "'; kill -STOP $$; echo went on >> '" + note + "'"));
    ASSERT_TRUE(child.WaitUntil([&] { return std::filesystem::exists(note); }, "the note"));
    ASSERT_TRUE(child.WaitStopped("the child to stop"));
    EXPECT_EQ(child.StopSignal(), SIGSTOP);
    // Its own process group: the test's group being orphaned (its shell gone)
    // does not wake it with SIGHUP and SIGCONT.
    EXPECT_EQ(::getpgid(child.Pid()), child.Pid());
    EXPECT_TRUE(child.Continue());
    EXPECT_FALSE(child.Continue()) << "continued twice without a second stop";
    const int status = child.Wait("the child to end");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(HeldProcess, NothingIsSentToAChildThatIsNotStoppedOrNotLive) {
    HeldProcess running(Shell("exec sleep 30"));
    ASSERT_TRUE(running.Live());
    EXPECT_FALSE(running.Continue()) << "a running child is not continued";
    EXPECT_TRUE(running.Signal(SIGTERM));
    const int status = running.Wait("the sleeper to end");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // Reaped: its number may be another process's now.
    EXPECT_FALSE(running.Live());
    EXPECT_FALSE(running.Signal(SIGKILL));
    EXPECT_FALSE(running.Continue());
    running.Kill();
    EXPECT_EQ(running.Status(), status);

    // Never started: no number at all, and certainly not 0 or -1.
    HeldProcess none;
    EXPECT_FALSE(none.Live());
    EXPECT_FALSE(none.Signal(SIGKILL));
    EXPECT_EQ(none.Wait("nothing"), -1);
}

TEST(HeldProcess, AProgramThatCannotStartFailsTheTestNamingIt) {
    ScratchFolder own;
    ProgramStart missing;
    missing.arguments = {own.File("missing")};
    EXPECT_NONFATAL_FAILURE(HeldProcess never(missing),
                            "cannot start " + own.File("missing") + " (exec)");
    ProgramStart elsewhere = Shell("exit 0");
    elsewhere.folder = own.File("no such folder");
    EXPECT_NONFATAL_FAILURE(HeldProcess lost(elsewhere), "(change to the folder)");
}

// What hung the window's test: a child stopped for good, and a wait for its
// end without a bound. Each wait gives up, says for what, and the child goes.
TEST(HeldProcess, AWaitThatRunsOutFailsNamingWhatItWaitedForAndKillsTheChild) {
    struct Case {
        const char* script;
        bool waitForStop;
        const char* message;
    };
    const Case cases[] = {
        {"kill -STOP $$", false, "waited 1 s for the stopped child to end; killed it"},
        {"exec sleep 30", false, "waited 1 s for the stopped child to end; killed it"},
        {"exec sleep 30", true, "waited 1 s for the sleeper to stop; killed it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        HeldProcess child(Shell(c.script));
        if (c.waitForStop) {
            EXPECT_NONFATAL_FAILURE(child.WaitStopped("the sleeper to stop", milliseconds(1000)), c.message);
        } else {
            EXPECT_NONFATAL_FAILURE(child.Wait("the stopped child to end", milliseconds(1000)), c.message);
        }
        EXPECT_FALSE(child.Live());
        EXPECT_FALSE(child.Signal(SIGCONT));
    }
}

TEST(HeldProcess, OutputGoesWhereItIsSentAndTheEnvironmentIsTheOneGiven) {
    TempFolder tmp;
    ProgramStart start = Shell("pwd; echo \"[$KORVANE_HELD_A][${KORVANE_HELD_B-unset}]\"; echo said >&2");
    std::filesystem::create_directory(tmp.File("sub"));
    start.folder = tmp.File("sub");
    start.outFile = tmp.File("out");
    start.errFile = tmp.File("err");
    start.environment = {{"KORVANE_HELD_A", "a b"}, {"KORVANE_HELD_B", ""}};
    ::setenv("KORVANE_HELD_B", "inherited", 1);
    HeldProcess child(start);
    ::unsetenv("KORVANE_HELD_B");
    EXPECT_EQ(child.Wait("the shell to end"), 0);
    EXPECT_EQ(tmp.Read("out"), tmp.File("sub") + "\n[a b][unset]\n");
    EXPECT_EQ(tmp.Read("err"), "said\n");
}

}  // namespace
