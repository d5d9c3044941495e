// A run's removal of its own list (Error.lst, Warning.lst): it removes the
// list only while the name still stands for the file it wrote, and a list
// another run puts under the name at the very moment of the removal stays
// there, whole. The moment is held by the lock shim, which stops a small
// probe just before its call that takes the name away; the other run's list
// lands then as a run puts its list in place, by a rename over the name.
// Also at that moment: a run on another machine sharing the folder (to which
// the probe's process number means nothing), a second removal of the name,
// and a delete that fails; and a list under a link.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/file_identity.h"
#include "platform/files/file_replacement.h"
#include "platform/files/text_file.h"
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
        {"KORVANE_SHIM_FOREIGN_PID", ""},
        {"KORVANE_SHIM_FAIL_TAKING", ""},
        {"KORVANE_SHIM_RUN_BEFORE_TAKING", ""},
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

// A list under a link is removed where the list writer writes it, the file
// the link leads to; the link stays a link. Another run's list there stays.
TEST(OwnListRemoval, AListUnderALinkGoesFromWhereTheWriterWroteIt) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another run's list landed" : "untouched");
        TempFolder tmp;
        std::filesystem::create_directory(tmp.File("lists"));
        tmp.Write("lists/Error.lst", "an earlier run's\r\n");
        std::filesystem::create_symlink("lists/Error.lst", tmp.File("Error.lst"));
        WriteTextLines("Error.lst", {"own list"});
        ASSERT_TRUE(std::filesystem::is_symlink(tmp.File("Error.lst")));
        FileIdentity own;
        ASSERT_TRUE(IdentityOfPath("Error.lst", own));
        if (replaced) {
            tmp.Write("other.tmp", "another run's\r\n");
            std::filesystem::rename(tmp.File("other.tmp"), tmp.File("lists/Error.lst"));
        }
        EXPECT_EQ(RemoveIfStillOwn("Error.lst", own), replaced ? OwnRemoval::NotOwn : OwnRemoval::Removed);
        EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("Error.lst")));
        EXPECT_EQ(std::filesystem::read_symlink(tmp.File("Error.lst")), "lists/Error.lst");
        EXPECT_EQ(FolderNames(tmp.File("lists")), replaced ? std::vector<std::string>{"Error.lst"}
                                                            : std::vector<std::string>{});
        if (replaced) {
            EXPECT_EQ(tmp.Read("lists/Error.lst"), "another run's\r\n");
        }
    }
}

// The list stands aside, about to be deleted, when a run to which the
// mover's number means nothing (on another machine sharing the folder) writes
// or removes that name and so looks for a dead run's files: where there are
// locks (also a network folder's), the list is locked and left alone, and the
// mover removes it. Without locks that run takes it for a dead run's and puts
// it back; the mover then finds its file gone and leaves the name alone,
// without an error.
TEST(OwnListRemoval, AListStandingAsideIsLeftAloneByARunThatCannotSeeItsMover) {
    struct Case {
        const char* locks;  // KORVANE_SHIM_FLOCK
        bool locked;
    };
    for (const Case& c : {Case{"", true}, Case{"nfs", true}, Case{"enolck", false}}) {
        SCOPED_TRACE(std::string("locks: ") + c.locks);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        SpawnedProgram mover(RemovingOwnList(), UnderTheShim(kFileSystems[0], {{"KORVANE_SHIM_FLOCK", c.locks},
                                                                             {"KORVANE_SHIM_STOP_TAKING",
                                                                              "Error.lst.*.aside"}}));
        int signal = 0;
        ASSERT_TRUE(mover.WaitStopped(signal)) << "the removal never came to delete its list";
        const std::string aside = "Error.lst." + std::to_string(mover.Pid()) + "-1.aside";
        ASSERT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{aside});
        {
            SpawnedProgram elsewhere({KORVANE_SHIM_PROBE, "stale", "Error.lst"},
                                     UnderTheShim(kFileSystems[0], {{"KORVANE_SHIM_FLOCK", c.locks},
                                                                    {"KORVANE_SHIM_FOREIGN_PID",
                                                                     std::to_string(mover.Pid())}}));
            int status = 0;
            EXPECT_EQ(elsewhere.Finish(status), "0\n");
        }
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{c.locked ? aside : "Error.lst"});
        EXPECT_TRUE(mover.Continue());
        int status = 0;
        EXPECT_EQ(mover.Finish(status), c.locked ? "0\nremoved\n" : "0\nnot own\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        if (c.locked) {
            EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{});
        } else {
            EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
            EXPECT_EQ(tmp.Read("Error.lst"), "own list\r\n");
        }
    }
}

// Two removals of the name at once: the first looked at the name while its
// own list stood there, the second's landed and the first moved it aside
// just as the second looks. The second takes its list from the first's
// aside, or, when it went back meanwhile, from under the name at a second
// look; the first finds it gone and leaves the name alone. Neither list is
// left.
TEST(OwnListRemoval, TwoRemovalsAtOnceLeaveNeitherList) {
    for (const FileSystem& fs : kFileSystems) {
        for (const bool backFirst : {false, true}) {
            SCOPED_TRACE(std::string(fs.name) + (backFirst ? ", put back first" : ", taken from aside"));
            TempFolder tmp;
            tmp.Write("Error.lst", "the first's list\r\n");
            // The first's second rename puts the list it moved aside back.
            SpawnedProgram first(RemovingOwnList(), UnderTheShim(fs, {{"KORVANE_SHIM_STOP_TAKING", "Error.lst"},
                                                                      {"KORVANE_SHIM_STOP_AT_RENAME", "2"}}));
            int signal = 0;
            ASSERT_TRUE(first.WaitStopped(signal)) << "the first removal never came to take the name";
            LandList(tmp, "the second's list\r\n");
            const std::string firstsAside = "Error.lst." + std::to_string(first.Pid()) + "-1.aside";
            SpawnedProgram second({KORVANE_SHIM_PROBE, "own", "Error.lst", "stop", "removeown", "Error.lst"},
                                  UnderTheShim(fs, {{"KORVANE_SHIM_STOP_TAKING", backFirst ? firstsAside : ""}}));
            ASSERT_TRUE(second.WaitStopped(signal)) << "the second never recorded its list";
            ASSERT_TRUE(first.Continue());
            ASSERT_TRUE(first.WaitStopped(signal)) << "the first never came to put the second's list back";
            ASSERT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{firstsAside});
            ASSERT_TRUE(second.Continue());
            int status = 0;
            if (backFirst) {
                ASSERT_TRUE(second.WaitStopped(signal)) << "the second never came to take its list from aside";
                EXPECT_TRUE(first.Continue());
                EXPECT_EQ(first.Finish(status), "0\nnot own\n");
                EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
                EXPECT_TRUE(second.Continue());
                EXPECT_EQ(second.Finish(status), "0\n0\nremoved\n");
            } else {
                EXPECT_EQ(second.Finish(status), "0\n0\nremoved\n");
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
                EXPECT_TRUE(first.Continue());
                EXPECT_EQ(first.Finish(status), "0\nnot own\n");
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
            EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{});
        }
    }
}

// A list that cannot be moved aside, or deleted once aside (a disk gone
// bad), stays under its name, and the cause is the call's own.
TEST(OwnListRemoval, AListThatCannotBeRemovedStaysUnderItsNameWithTheCause) {
    for (const char* failing : {"Error.lst", "Error.lst.*.aside"}) {
        SCOPED_TRACE(failing);
        TempFolder tmp;
        tmp.Write("Error.lst", "own list\r\n");
        SpawnedProgram probe(RemovingOwnList(), UnderTheShim(kFileSystems[0], {{"KORVANE_SHIM_FAIL_TAKING", failing}}));
        int status = 0;
        EXPECT_EQ(probe.Finish(status), "0\n" + std::to_string(EIO) + "\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
        EXPECT_EQ(tmp.Read("Error.lst"), "own list\r\n");
    }
}

}  // namespace
