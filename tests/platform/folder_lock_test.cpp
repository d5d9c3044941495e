// The folder's turn: another process finds it taken while a turn is held, a
// turn inside a turn shares it, a wait for it is shown through the wait
// service and can be given up, and messages given during a turn are shown
// after it. Run under a preloaded flock that behaves as a network file
// system's, the same holds with the lock on the folder's lock file.
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/folder_lock.h"
#include "platform/core/services.h"
#include "tests/support/held_process.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_folder.h"

namespace {

// A wait service that records what it is told and answers by `keepOn`.
class ScriptedWait : public WaitService {
public:
    explicit ScriptedWait(std::function<bool(int call, int waitedMs)> keepOn) : keepOn_(std::move(keepOn)) {
        SetWaitService(this);
    }
    ~ScriptedWait() override { SetWaitService(nullptr); }
    // Whatever `keepOn` says, a wait past a minute fails and is given up.
    bool KeepWaiting(const std::string& text, int waitedMs) override {
        texts.insert(text);
        ++calls;
        if (waitedMs >= 60000) {
            ADD_FAILURE() << "waited " << waitedMs / 1000 << " s for the turn (" << text << "); gave it up";
            return false;
        }
        return keepOn_(calls, waitedMs);
    }
    void WaitOver() override { ++over; }
    int calls = 0;
    int over = 0;
    std::set<std::string> texts;

private:
    std::function<bool(int, int)> keepOn_;
};

// The other process is this test program again, running only the case below
// (a fork would share this process's turn). `note` is the file it writes
// once it holds the turn.
ProgramStart TurnTaker(const std::string& folder, const char* how, const std::string& note = "") {
    ProgramStart start;
    start.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                       "--gtest_filter=TurnTaker.TakesTheTurn"};
    start.environment = {{"KORVANE_TEST_TURN_FOLDER", folder},
                         {"KORVANE_TEST_TURN_HOW", how},
                         {"KORVANE_TEST_TURN_NOTE", note}};
    start.outFile = "/dev/null";
    return start;
}

// Whether another process could take the folder's turn now, without waiting.
bool AnotherProcessGetsTheTurn(const std::string& folder) {
    HeldProcess probe(TurnTaker(folder, "probe"));
    const int status = probe.Wait("another process to try the folder's turn", std::chrono::seconds(30));
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another process holding the folder's turn until it is ended; its note, in
// a folder of its own, is written once it holds the turn.
class TurnHeldElsewhere {
public:
    explicit TurnHeldElsewhere(const std::string& folder) : process_(TurnTaker(folder, "hold", own_.File("held"))) {
        const std::string note = own_.File("held");
        EXPECT_TRUE(process_.WaitUntil([&] { return std::filesystem::exists(note); },
                                       "another process to take the folder's turn", std::chrono::seconds(30)))
            << "it ended instead, status " << process_.Status();
    }
    void End() { process_.Kill(); }

private:
    ScratchFolder own_;
    HeldProcess process_;  // after own_: killed before its folder goes
};

// The other process's part: takes the folder's turn without waiting and exits
// 0 (1 when another process holds it), or holds it until it is killed.
TEST(TurnTaker, TakesTheTurn) {
    const char* folder = std::getenv("KORVANE_TEST_TURN_FOLDER");
    if (folder == nullptr) GTEST_SKIP() << "only as another process of the folder-lock cases";
    const std::string how = std::getenv("KORVANE_TEST_TURN_HOW");
    const char* note = std::getenv("KORVANE_TEST_TURN_NOTE");
    ScriptedWait giveUp([](int, int) { return false; });
    try {
        const FolderLock turn(folder);
        if (how == "hold") {
            if (note != nullptr) std::ofstream(note) << "held";
            for (;;) ::pause();
        }
        std::_Exit(0);
    } catch (const TurnNotTaken&) {
        std::_Exit(1);
    }
}

// The folder's names, without the lock file that a network file system needs.
std::set<std::string> NamesBesideTheLockFile(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != kTurnLockFileName) names.insert(name);
    }
    return names;
}

TEST(FolderLock, AnotherProcessWaitsWhileTheTurnIsHeld) {
    TempFolder folder;
    EXPECT_TRUE(AnotherProcessGetsTheTurn(folder.Path()));
    {
        const FolderLock turn(folder.Path());
        EXPECT_EQ(FolderLock::Held(), &turn);
        EXPECT_FALSE(AnotherProcessGetsTheTurn(folder.Path()));
        {
            // A turn inside the turn shares it rather than waiting on itself.
            const FolderLock inner(".");
            EXPECT_EQ(FolderLock::Held(), &turn);
        }
        EXPECT_FALSE(AnotherProcessGetsTheTurn(folder.Path()));
    }
    EXPECT_EQ(FolderLock::Held(), nullptr);
    EXPECT_TRUE(AnotherProcessGetsTheTurn(folder.Path()));
    // The turn adds nothing to the folder but, where the folder cannot be locked, its lock file.
    EXPECT_TRUE(NamesBesideTheLockFile(folder.Path()).empty());
}

// While another process holds the turn the wait goes through the wait
// service: given up, nothing is held; the other run ending, the turn comes.
TEST(FolderLock, TheWaitIsShownAndCanBeGivenUp) {
    TempFolder folder;
    {
        TurnHeldElsewhere other(folder.Path());
        ScriptedWait wait([](int call, int) { return call < 3; });
        try {
            const FolderLock turn(folder.Path());
            ADD_FAILURE() << "the turn was taken";
        } catch (const TurnNotTaken& e) {
            EXPECT_NE(std::string(e.what()).find("the wait for it was given up"), std::string::npos) << e.what();
        }
        EXPECT_EQ(wait.calls, 3);
        EXPECT_EQ(wait.over, 1);
        EXPECT_EQ(wait.texts, std::set<std::string>{TurnWaitText(folder.Path())});
        EXPECT_EQ(FolderLock::Held(), nullptr);
    }
    TurnHeldElsewhere other(folder.Path());
    ScriptedWait wait([&](int call, int) {
        if (call == 2) other.End();
        return true;
    });
    {
        const FolderLock turn(folder.Path());
        EXPECT_NE(FolderLock::Held(), nullptr);
        EXPECT_GE(wait.calls, 2);
        EXPECT_EQ(wait.over, 1);
    }
    // Without a wait no service is asked.
    ScriptedWait never([](int, int) {
        ADD_FAILURE() << "asked to wait";
        return false;
    });
    const FolderLock turn(folder.Path());
}

// Without a window the wait is said once after a second and given up after 30 s.
TEST(FolderLock, TheDefaultWaitTellsOnceAndHasABound) {
    SetWaitService(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(KeepWaiting("waiting", 0));
    EXPECT_TRUE(KeepWaiting("waiting", kTurnNoticeMs - 1));
    EXPECT_TRUE(KeepWaiting("waiting", kTurnNoticeMs));
    EXPECT_TRUE(KeepWaiting("waiting", kTurnGiveUpMs - 1));
    EXPECT_FALSE(KeepWaiting("waiting", kTurnGiveUpMs));
    WaitOver();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "waiting\n");
    EXPECT_LE(kTurnGiveUpMs, 30000);
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsPathNotFound) {
    TempFolder folder;
    try {
        const FolderLock turn(folder.File("missing"));
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.Cause(), IoCause::PathNotFound);
    }
    EXPECT_EQ(FolderLock::Held(), nullptr);
}

TEST(HeldMessages, MessagesWaitForTheEndQuestionsDoNot) {
    RecordingServices services;
    services.Answer({true});
    {
        HeldMessages held;
        ShowMessage("first");
        EXPECT_TRUE(MessageYesNo("asked at once"));
        ShowMessage("second");
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_EQ(services.events,
              (std::vector<std::string>{"question: asked at once", "message: first", "message: second"}));
}

}  // namespace
