// The test-only preloaded library that stands in for a network file system's
// locks, a file system without locks, and a process stopped inside its
// commit, and records the flushes to disk and the renames; and the temporary
// files' locks and cleanup under it. The programs run under it are the shell
// and a small probe (shim_probe.cpp).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// The shim in place and only the variables given set. A program built with
// AddressSanitizer refuses to start with another library loaded before its
// runtime unless told not to check.
std::map<std::string, std::string> UnderTheShim(const std::map<std::string, std::string>& variables = {}) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::map<std::string, std::string> environment = {
        {"LD_PRELOAD", KORVANE_LOCK_SHIM},
        {"KORVANE_SHIM_FLOCK", ""},
        {"KORVANE_SHIM_STOP_AT_RENAME", ""},
        {"KORVANE_SHIM_STOP_NOTE", ""},
        {"KORVANE_SHIM_RECORD", ""},
        {"KORVANE_SHIM_STOP_TAKING", ""},
        {"KORVANE_SHIM_RENAME_FLAGS", ""},
        {"KORVANE_SHIM_LINK", ""},
        {"KORVANE_SHIM_PERMISSIONS", ""},
        {"KORVANE_SHIM_STOP_AFTER_RENAME", ""},
        {"KORVANE_SHIM_STOP_AFTER_RENAME_TO", ""},
        {"KORVANE_SHIM_STOP_AFTER_TEMPORARY", ""},
        {"KORVANE_SHIM_KILL_EPERM", ""},
        {"ASAN_OPTIONS", std::string(asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "") +
                             "verify_asan_link_order=0"},
    };
    for (const auto& [name, value] : variables) environment[name] = value;
    return environment;
}

// Runs the probe's steps under the shim to its end: what it printed.
std::string Probe(const std::vector<std::string>& steps, const std::map<std::string, std::string>& variables) {
    std::vector<std::string> arguments = {KORVANE_SHIM_PROBE};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    SpawnedProgram probe(arguments, UnderTheShim(variables));
    int status = 0;
    const std::string printed = probe.Finish(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return printed;
}

std::string Line(int result) { return std::to_string(result) + "\n"; }

// A lock this process takes itself, as a live run elsewhere holds one; false
// when there are no locks here (the whole suite run under the shim's enolck).
bool Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

TEST(LockShim, WithoutItsVariablesProgramsRunAsUsual) {
    TempFolder tmp;
    {
        SpawnedProgram shell({"/bin/sh", "-c", "echo ok"}, UnderTheShim());
        int status = 0;
        EXPECT_EQ(shell.Finish(status), "ok\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    tmp.Write("a", "moved");
    EXPECT_EQ(Probe({"flock", "read", "a", "ex", "flock", "folder", ".", "ex", "rename", "a", "b", "renameat", "b", "c",
                     "renameat2", "c", "d"},
                    {}),
              "0\n0\n0\n0\n0\n");
    EXPECT_EQ(tmp.Read("d"), "moved");
}

TEST(LockShim, FlockFailsAsOnANetworkFolderOrWithoutLocks) {
    // On a network folder a folder's lock is granted (by this machine alone).
    struct Case {
        const char* mode;
        const char* open;  // read, write, folder
        const char* lock;  // ex, sh, un
        int result;
    };
    const Case cases[] = {
        {"nfs", "read", "ex", EBADF},     {"nfs", "folder", "ex", 0},     {"nfs", "write", "ex", 0},
        {"nfs", "folder", "sh", 0},       {"enolck", "folder", "ex", ENOLCK},
        {"nfs", "read", "sh", 0},         {"nfs", "read", "un", 0},       {"enolck", "read", "ex", ENOLCK},
        {"enolck", "write", "ex", ENOLCK}, {"enolck", "read", "sh", ENOLCK}, {"enolck", "write", "un", 0},
        {"", "read", "ex", 0},
    };
    TempFolder tmp;
    tmp.Write("f", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.open + " " + c.lock);
        const char* path = std::string(c.open) == "folder" ? "." : "f";
        EXPECT_EQ(Probe({"flock", c.open, path, c.lock}, {{"KORVANE_SHIM_FLOCK", c.mode}}), Line(c.result));
    }
}

// Asked to, the shim holds a process to the owner's permission bits as a
// user who is not root is held (a root process is not): a file without the
// bit is refused the reading or writing, and a folder without its write bit
// the making of a name in it.
TEST(LockShim, TheOwnersPermissionBitsHoldAsForAUserWhoIsNotRoot) {
    struct Case {
        const char* call;  // the probe's step
        const char* how;
        const char* path;
        int result;
    };
    const Case cases[] = {
        {"open", "read", "none", EACCES},
        {"open", "read", "ro", 0},
        {"open", "write", "ro", EACCES},
        {"open", "write", "rw", 0},
        {"open", "create", "ro-folder/new", EACCES},
        {"open", "create", "made", 0},
        {"fopen", "rb", "none", EACCES},
        {"fopen", "rb", "ro", 0},
        {"fopen", "ab", "ro", EACCES},
        {"fopen", "r+", "ro", EACCES},
        {"fopen", "wb", "ro-folder/new", EACCES},
        {"fopen", "wb", "rw", 0},
        {"access", "r", "none", EACCES},
        {"access", "r", "ro", 0},
        {"access", "w", "ro", EACCES},
        {"access", "w", "rw", 0},
        {"access", "w", "ro-folder", EACCES},
        {"access", "w", ".", 0},
    };
    TempFolder tmp;
    tmp.Write("none", "x");
    tmp.Write("ro", "x");
    tmp.Write("rw", "x");
    std::filesystem::create_directory(tmp.File("ro-folder"));
    namespace fs = std::filesystem;
    fs::permissions(tmp.File("none"), fs::perms::none);
    fs::permissions(tmp.File("ro"), fs::perms::owner_read);
    fs::permissions(tmp.File("ro-folder"), fs::perms::owner_read | fs::perms::owner_exec);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.how + " " + c.path);
        EXPECT_EQ(Probe({c.call, c.how, c.path}, {{"KORVANE_SHIM_PERMISSIONS", "owner"}}), Line(c.result));
    }
    EXPECT_FALSE(fs::exists(tmp.File("ro-folder/new")));
}

// Two opens of one file locked in turn: the second lock is refused while the
// first holds, except a folder's on a network folder, which excludes nothing
// as another machine sees it. The temporary files' locks (through a
// descriptor open for writing) still exclude there.
TEST(LockShim, OnANetworkFolderAFolderLockExcludesNothingAndAFileLockStillExcludes) {
    struct Case {
        const char* mode;
        const char* open;  // write, folder
        bool excludes;
    };
    const Case cases[] = {{"", "write", true}, {"", "folder", true}, {"nfs", "write", true}, {"nfs", "folder", false}};
    TempFolder tmp;
    tmp.Write("f", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.open);
        const char* path = std::string(c.open) == "folder" ? "." : "f";
        EXPECT_EQ(Probe({"flock", c.open, path, "ex", "flock", c.open, path, "ex"}, {{"KORVANE_SHIM_FLOCK", c.mode}}),
                  "0\n" + Line(c.excludes ? EWOULDBLOCK : 0));
    }
}

// Each flush and each rename that succeeded, in order, with absolute paths
// and the sizes then; a rename that failed is not recorded.
TEST(LockShim, FlushesAndRenamesAreRecordedInTheirOrder) {
    TempFolder tmp;
    const std::string folder = std::filesystem::canonical(tmp.Path()).string();
    tmp.Write("a", "moved");
    EXPECT_EQ(Probe({"fsync", "a", "rename", "a", "b", "rename", "missing", "x", "fdatasync", "b", "renameat", "./b",
                     "c", "renameat2", folder + "/c", folder + "/d"},
                    {{"KORVANE_SHIM_RECORD", folder + "/record"}}),
              "0\n0\n" + Line(ENOENT) + "0\n0\n0\n");
    const std::string f = folder + "/";
    EXPECT_EQ(tmp.Read("record"), "fsync\t" + f + "a\t5\n" +                   //
                                      "rename\t" + f + "a\t" + f + "b\t5\n" +  //
                                      "fsync\t" + f + "b\t5\n" +               //
                                      "rename\t" + f + "b\t" + f + "c\t5\n" +  //
                                      "rename\t" + f + "c\t" + f + "d\t5\n");
}

TEST(LockShim, AProcessStopsJustBeforeTheRenameAsked) {
    const std::vector<std::string> renames = {"rename", "a", "b", "renameat", "b", "c", "renameat2", "c", "d"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("stop at rename " + std::to_string(n));
        TempFolder tmp;
        tmp.Write("a", "moved");
        std::vector<std::string> arguments = {KORVANE_SHIM_PROBE};
        arguments.insert(arguments.end(), renames.begin(), renames.end());
        SpawnedProgram probe(arguments, UnderTheShim({{"KORVANE_SHIM_STOP_AT_RENAME", std::to_string(n)},
                                                      {"KORVANE_SHIM_STOP_NOTE", tmp.File("note")}}));
        int signal = 0;
        const bool stopped = probe.WaitStopped(signal);
        EXPECT_EQ(stopped, n <= 3);
        if (stopped) {
            EXPECT_EQ(signal, SIGSTOP);
            const std::string from(1, static_cast<char>('a' + n - 1));
            const std::string to(1, static_cast<char>('a' + n));
            EXPECT_EQ(tmp.Read("note"), from + "\t" + to + "\n");
            EXPECT_EQ(tmp.Read(from), "moved");  // not yet renamed
            EXPECT_FALSE(std::filesystem::exists(tmp.File(to)));
            EXPECT_TRUE(probe.Continue());
        } else {
            EXPECT_FALSE(std::filesystem::exists(tmp.File("note")));
        }
        int status = 0;
        EXPECT_EQ(probe.Finish(status), "0\n0\n0\n");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(tmp.Read("d"), "moved");
    }
}

// On a network folder the temporary's lock still holds (it is taken through
// a descriptor open for writing); without locks a temporary is still made.
TEST(LockShim, ATemporaryIsMadeAndLockedWhateverTheLocks) {
    for (const char* mode : {"nfs", "enolck"}) {
        SCOPED_TRACE(mode);
        TempFolder tmp;
        std::vector<std::string> arguments = {KORVANE_SHIM_PROBE, "temporary", tmp.File("x.res"), "stop"};
        SpawnedProgram probe(arguments, UnderTheShim({{"KORVANE_SHIM_FLOCK", mode}}));
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal));
        const std::vector<std::string> names = FolderNames(tmp.Path());
        ASSERT_EQ(names.size(), 1u);
        const int fd = ::open(tmp.File(names[0]).c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const bool free = Lock(fd);
        const int err = errno;
        ::close(fd);
        if (std::string(mode) == "nfs" && (free || err == EWOULDBLOCK)) {
            EXPECT_FALSE(free) << "the temporary is not locked";
        }
        EXPECT_TRUE(probe.Continue());
        int status = 0;
        EXPECT_EQ(probe.Finish(status), "0\n0\n");
    }
}

// A dead number and a lock held by this process stand for a run on another
// machine: on a network folder the lock keeps its temporary; without locks
// only the number counts.
TEST(LockShim, AStaleTemporaryIsToldByItsLockOnANetworkFolderAndByItsNumberWithout) {
    struct Case {
        const char* mode;
        bool live;    // named with this process's number
        bool locked;  // this process holds a lock on it
        bool kept;
    };
    const Case cases[] = {
        {"nfs", false, true, true},     {"nfs", false, false, false}, {"nfs", true, false, true},
        {"enolck", false, true, false}, {"enolck", false, false, false}, {"enolck", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.live ? " live" : " dead") + (c.locked ? " locked" : ""));
        TempFolder tmp;
        const pid_t owner = c.live ? ::getpid() : DeadProcessId();
        const std::string name = "x.res." + std::to_string(owner) + "-1.tmp";
        tmp.Write(name, "left");
        const int fd = ::open(tmp.File(name).c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (c.locked && !Lock(fd)) {
            ::close(fd);
            continue;  // no locks here to stand for the other machine's
        }
        EXPECT_EQ(Probe({"stale", tmp.File("x.res")}, {{"KORVANE_SHIM_FLOCK", c.mode}}), "0\n");
        EXPECT_EQ(std::filesystem::exists(tmp.File(name)), c.kept);
        ::close(fd);
    }
}

// A live process of another user: kill refuses it (EPERM), as the shim has
// it refuse a number here. Its temporary is kept and a list it moved aside
// stays aside, whatever the locks; the same number not refused is a dead
// process's, whose temporary goes and whose list goes back.
TEST(LockShim, AnotherUsersLiveProcessKeepsItsTemporaryAndTheListItMovedAside) {
    for (const char* mode : {"", "nfs", "enolck"}) {
        for (const bool otherUser : {true, false}) {
            SCOPED_TRACE(std::string(mode) + (otherUser ? " another user's live process" : " a dead process"));
            TempFolder tmp;
            const std::string owner = std::to_string(DeadProcessId());
            const std::string temporary = "x.res." + owner + "-1.tmp";
            const std::string aside = "Error.lst." + owner + "-2.aside";
            tmp.Write(temporary, "left");
            tmp.Write(aside, "its list");
            EXPECT_EQ(Probe({"stale", tmp.File("x.res"), "stale", tmp.File("Error.lst")},
                            {{"KORVANE_SHIM_FLOCK", mode}, {"KORVANE_SHIM_KILL_EPERM", otherUser ? owner : ""}}),
                      "0\n0\n");
            if (otherUser) {
                EXPECT_EQ(FolderNames(tmp.Path()), (std::vector<std::string>{aside, temporary}));
            } else {
                EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
                EXPECT_EQ(tmp.Read("Error.lst"), "its list");
            }
        }
    }
}

// The stops after a rename to a name and after a temporary's lock: the
// process stops once, right after the first such call, and goes on after
// SIGCONT.
TEST(LockShim, AProcessStopsJustAfterTheRenameToTheNameOrTheTemporaryAsked) {
    struct Case {
        const char* variable;
        const char* value;
        std::vector<std::string> steps;
        std::vector<std::string> standing;  // how the folder's names begin while it is stopped
        const char* printed;                // each call's result
    };
    const Case cases[] = {
        {"KORVANE_SHIM_STOP_AFTER_RENAME_TO", "b",
         {"rename", "a", "c", "rename", "c", "b", "rename", "b", "d", "rename", "d", "b"}, {"b"}, "0\n0\n0\n0\n"},
        {"KORVANE_SHIM_STOP_AFTER_TEMPORARY", "x.res",
         {"temporary", "x.frq", "temporary", "x.res", "temporary", "x.res"}, {"a", "x.frq.", "x.res."}, "0\n0\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        TempFolder tmp;
        tmp.Write("a", "moved");
        std::vector<std::string> arguments = {KORVANE_SHIM_PROBE};
        arguments.insert(arguments.end(), c.steps.begin(), c.steps.end());
        SpawnedProgram probe(arguments, UnderTheShim({{c.variable, c.value}}));
        int signal = 0;
        ASSERT_TRUE(probe.WaitStopped(signal));
        EXPECT_EQ(signal, SIGSTOP);
        const std::vector<std::string> names = FolderNames(tmp.Path());
        ASSERT_EQ(names.size(), c.standing.size());
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i].rfind(c.standing[i], 0), 0u) << names[i];
        EXPECT_TRUE(probe.Continue());
        int status = 0;
        EXPECT_EQ(probe.Finish(status), c.printed);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

}  // namespace
