// A run's removal of its own list (Error.lst, Warning.lst): it removes the
// list only while the name still stands for the file it wrote, and a list
// another run puts under the name at the very moment of the removal stays
// there, whole. The moment is held by the lock shim, which stops a small
// probe just before its call that takes the name away; the other run's list
// lands then as a run puts its list in place, by a rename over the name.
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/file_identity.h"
#include "platform/files/file_replacement.h"
#include "tests/platform/child_process.h"
#include "tests/support/change_time.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// Another run's list put in place as a run puts it: written beside the name, then renamed over it.
void LandList(const TempFolder& tmp, const std::string& text) {
    tmp.Write("other.tmp", text);
    std::filesystem::rename(tmp.File("other.tmp"), tmp.File("Error.lst"));
}

// The file systems the put-back meets: renameat2's RENAME_NOREPLACE, none
// (an NFS client: a hard link instead), and neither that nor hard links.
struct FileSystem {
    const char* name;
    const char* renameFlags;
    const char* link;
};
const FileSystem kFileSystems[] = {
    {"local", "", ""},
    {"without RENAME_NOREPLACE", "einval", ""},
    {"without RENAME_NOREPLACE and hard links", "einval", "eperm"},
};

// The probe under the shim, with the stops and the file system asked for.
std::map<std::string, std::string> UnderTheShim(const FileSystem& fs, const std::map<std::string, std::string>& stops) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::map<std::string, std::string> environment = {
        {"LD_PRELOAD", KORVANE_LOCK_SHIM},
        {"KORVANE_SHIM_FLOCK", ""},
        {"KORVANE_SHIM_STOP_AT_RENAME", ""},
        {"KORVANE_SHIM_STOP_TAKING", ""},
        {"KORVANE_SHIM_STOP_NOTE", ""},
        {"KORVANE_SHIM_RECORD", ""},
        {"KORVANE_SHIM_RENAME_FLAGS", fs.renameFlags},
        {"KORVANE_SHIM_LINK", fs.link},
        {"ASAN_OPTIONS", std::string(asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "") +
                             "verify_asan_link_order=0"},
    };
    for (const auto& [name, value] : stops) environment[name] = value;
    return environment;
}

// The probe records the identity of its own Error.lst, then removes it while it is its own.
std::vector<std::string> RemovingOwnList() {
    return {KORVANE_SHIM_PROBE, "own", "Error.lst", "removeown", "Error.lst"};
}

TEST(OwnListRemoval, OnlyTheFileStillItsOwnGoes) {
    struct Case {
        const char* name;
        void (*change)(const TempFolder&);  // what befalls the list after it was written
        const char* left;                   // Error.lst afterwards, nullptr: none
        OwnRemoval removal;
    };
    const Case cases[] = {
        {"untouched", [](const TempFolder&) {}, nullptr, OwnRemoval::Removed},
        {"replaced by another run's list", [](const TempFolder& t) { LandList(t, "another run's\r\n"); },
         "another run's\r\n", OwnRemoval::NotOwn},
        {"overwritten in place, same length",
         [](const TempFolder& t) {
             EXPECT_TRUE(ChangeTimePassed(t.File("Error.lst")));
             std::fstream f(t.File("Error.lst"), std::ios::in | std::ios::out | std::ios::binary);
             f.put('O');
         },
         "Own list\r\n", OwnRemoval::NotOwn},
        {"deleted", [](const TempFolder& t) { std::filesystem::remove(t.File("Error.lst")); }, nullptr,
         OwnRemoval::NotOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        FileIdentity own;
        ASSERT_TRUE(IdentityOfPath("Error.lst", own));
        c.change(tmp);
        EXPECT_EQ(RemoveIfStillOwn("Error.lst", own), c.removal);
        if (c.left == nullptr) {
            EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{});
        } else {
            EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
            EXPECT_EQ(tmp.Read("Error.lst"), c.left);
        }
    }
    // Nothing recorded: nothing is removed.
    TempFolder tmp;
    tmp.Write("Error.lst", "own list\r\n");
    EXPECT_EQ(RemoveIfStillOwn("Error.lst", FileIdentity{}), OwnRemoval::NotOwn);
    EXPECT_EQ(tmp.Read("Error.lst"), "own list\r\n");
}

// The other run's list lands after the removal has found the list its own
// and just before it takes the name: that list stays under the name, whole,
// and nothing else is left in the folder.
TEST(OwnListRemoval, AListLandingDuringTheRemovalStays) {
    for (const FileSystem& fs : kFileSystems) {
        SCOPED_TRACE(fs.name);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        SpawnedProgram probe(RemovingOwnList(), UnderTheShim(fs, {{"KORVANE_SHIM_STOP_TAKING", "Error.lst"}}));
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to take the name";
        const std::string refused =
            " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:\r\n\r\n Critical depth Dc must be > rootzone depth "
            "Dr.\r\n";
        LandList(tmp, refused);
        EXPECT_TRUE(probe.Continue());
        int status = 0;
        EXPECT_EQ(probe.Finish(status), "0\nnot own\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
        EXPECT_EQ(tmp.Read("Error.lst"), refused);
    }
}

// A list lands as above, and a third one while the removal puts the second
// back: the newest stays under the name, whole; the one it would have
// replaced anyway is gone, and no file is left under another name.
TEST(OwnListRemoval, AListLandingWhileAnotherIsPutBackWins) {
    for (const FileSystem& fs : kFileSystems) {
        SCOPED_TRACE(fs.name);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        // The first rename moves the name aside, the second puts it back.
        SpawnedProgram probe(RemovingOwnList(), UnderTheShim(fs, {{"KORVANE_SHIM_STOP_TAKING", "Error.lst"},
                                                                  {"KORVANE_SHIM_STOP_AT_RENAME", "2"}}));
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to take the name";
        LandList(tmp, "the second run's list\r\n");
        ASSERT_TRUE(probe.Continue());
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to put the second run's list back";
        LandList(tmp, "the third run's list\r\n");
        EXPECT_TRUE(probe.Continue());
        int status = 0;
        EXPECT_EQ(probe.Finish(status), "0\nnot own\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
        EXPECT_EQ(tmp.Read("Error.lst"), "the third run's list\r\n");
    }
}

// A Ctrl-C or a kill (SIGTERM) that comes while another run's list stands
// aside under the removal's private name ends the process only once that list
// is back under its name: with the signal's default action and with the
// handlers the programs install (which end the process at once outside a run).
TEST(OwnListRemoval, ASignalWhileAnotherRunsListStandsAsideWaitsUntilItIsBack) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* printed;  // before the signal ended it
    };
    const std::vector<std::string> removing = RemovingOwnList();
    const Case cases[] = {
        {"default action", removing, "0\n"},
        {"the programs' handlers", {removing[0], "handlers", "own", "Error.lst", "removeown", "Error.lst"}, "0\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        // The first rename moves the name aside, the second puts it back.
        SpawnedProgram probe(c.steps, UnderTheShim(kFileSystems[0], {{"KORVANE_SHIM_STOP_TAKING", "Error.lst"},
                                                                     {"KORVANE_SHIM_STOP_AT_RENAME", "2"}}));
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to take the name";
        LandList(tmp, "another run's list\r\n");
        ASSERT_TRUE(probe.Continue());
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to put the other run's list back";
        const std::vector<std::string> aside = FolderNames(tmp.Path());
        ASSERT_EQ(aside.size(), 1u);
        ASSERT_NE(aside[0], "Error.lst");
        ASSERT_TRUE(probe.Signal(SIGTERM));
        probe.Continue();
        int status = 0;
        EXPECT_EQ(probe.Finish(status), c.printed);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
        EXPECT_EQ(tmp.Read("Error.lst"), "another run's list\r\n");
    }
}

// Killed (SIGKILL, as a power cut would end it) with another run's list moved
// aside, just before it puts it back: the list waits under the probe's own
// name, and the next run that writes or removes that name puts it back.
TEST(OwnListRemoval, ARemovalKilledMidwayLosesNoOtherRunsList) {
    TempFolder tmp;
    tmp.Write("Error.lst", "own list\r\n");
    {
        const auto stops = UnderTheShim(kFileSystems[0], {{"KORVANE_SHIM_STOP_TAKING", "Error.lst"},
                                                          {"KORVANE_SHIM_STOP_AT_RENAME", "2"}});
        SpawnedProgram probe(RemovingOwnList(), stops);
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to take the name";
        LandList(tmp, "another run's list\r\n");
        ASSERT_TRUE(probe.Continue());
        ASSERT_TRUE(probe.WaitStopped(signal)) << "the removal never came to put the other run's list back";
    }  // killed where it stands
    const std::vector<std::string> left = FolderNames(tmp.Path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("Error.lst.", 0), 0u) << left[0];
    EXPECT_EQ(tmp.Read(left[0]), "another run's list\r\n");
    RemoveStaleTemporaries("Error.lst");
    EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
    EXPECT_EQ(tmp.Read("Error.lst"), "another run's list\r\n");
}

}  // namespace
