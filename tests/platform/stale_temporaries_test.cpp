// The temporary files a killed run leaves beside its targets: the next
// replacement of a name removes that name's temporaries of processes that no
// longer run and that no open holds locked, and nothing else. And the flush
// to disk before a file is put in place.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/file_replacement.h"
#include "tests/platform/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

std::string TemporaryOf(const std::string& name, pid_t pid, int n = 1) {
    return name + "." + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

// Replaces `target` as a writer would begin to: the temporary's name (the
// descriptor is closed, the file stays).
std::string BeginReplacing(const std::string& target) {
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return FileNamePart(temporary);
}

// The temporaries a process left behind when it died after creating them
// for `targets`: their names, as the dead process made them.
std::vector<std::string> TemporariesOfAKilledRun(const std::vector<std::string>& targets) {
    ChildProcess run([&](ChildProcess& self) {
        for (const std::string& target : targets) {
            std::string temporary;
            if (CreateTemporaryBeside(target, temporary) >= 0) self.Say(FileNamePart(temporary));
        }
    });
    std::vector<std::string> names;
    for (std::string name = run.NextLine(); !name.empty(); name = run.NextLine()) names.push_back(name);
    run.Finish();
    EXPECT_EQ(names.size(), targets.size());
    return names;
}

// A temporary's name without its tail ".<pid>-<n>.tmp".
std::string Stem(const std::string& temporary) {
    return temporary.substr(0, temporary.rfind('.', temporary.size() - 5));
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

TEST(StaleTemporaries, AKilledRunsTemporaryGoesWithTheNextReplacementOfItsName) {
    // A long name is cut to make room for the temporary's tail; its
    // temporaries are found all the same, and those of another long name that
    // begins alike are not taken for them.
    const std::string longName(NAME_MAX - 6, 'n');
    for (const std::string& base : {std::string("x"), longName}) {
        SCOPED_TRACE(base.size());
        TempFolder tmp;
        const std::vector<std::string> left = TemporariesOfAKilledRun({base + ".res", base + ".frq"});
        ASSERT_EQ(left.size(), 2u);
        for (const std::string& name : left) {
            EXPECT_LE(name.size(), static_cast<std::size_t>(NAME_MAX));
            EXPECT_EQ(Stem(name).size() < base.size() + 4, base.size() > 20) << "cut";
        }
        EXPECT_NE(Stem(left[0]), Stem(left[1]));
        const std::string mine = BeginReplacing(base + ".res");
        EXPECT_FALSE(Exists(tmp.File(left[0])));
        EXPECT_TRUE(Exists(tmp.File(left[1])));  // x.frq's: only its own replacement removes it
        EXPECT_TRUE(Exists(tmp.File(mine)));     // this process still runs
        BeginReplacing(base + ".frq");
        EXPECT_FALSE(Exists(tmp.File(left[1])));
        EXPECT_TRUE(Exists(tmp.File(mine)));
    }
}

TEST(StaleTemporaries, ALiveProcesssTemporaryIsKept) {
    TempFolder tmp;
    ChildProcess alive([](ChildProcess& self) { self.AwaitGo(); });
    for (const pid_t pid : {alive.Pid(), ::getpid()}) tmp.Write(TemporaryOf("x.res", pid, 7), "unlocked");
    const pid_t dead = DeadProcessId();
    tmp.Write(TemporaryOf("x.res", dead, 7), "unlocked");
    RemoveStaleTemporaries(tmp.File("x.res"));
    EXPECT_TRUE(Exists(tmp.File(TemporaryOf("x.res", alive.Pid(), 7))));
    EXPECT_TRUE(Exists(tmp.File(TemporaryOf("x.res", ::getpid(), 7))));
    EXPECT_FALSE(Exists(tmp.File(TemporaryOf("x.res", dead, 7))));
    alive.Go();
    alive.Finish();
}

// A list that a run had moved aside to remove it when it died goes back
// under its name, unless a newer list stands there, which stays; a live
// process's is its own business.
TEST(StaleTemporaries, AListMovedAsideByARunThatDiedGoesBackUnlessANewerOneStands) {
    const auto Aside = [](pid_t pid) { return "Error.lst." + std::to_string(pid) + "-3.aside"; };
    const pid_t dead = DeadProcessId();
    {
        TempFolder tmp;
        tmp.Write(Aside(dead), "another run's list");
        RemoveStaleTemporaries("Error.lst");
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{"Error.lst"});
        EXPECT_EQ(tmp.Read("Error.lst"), "another run's list");
    }
    {
        TempFolder tmp;
        tmp.Write(Aside(dead), "an older list");
        tmp.Write("Error.lst", "the newest list");
        BeginReplacing("Error.lst");
        const std::vector<std::string> names = FolderNames(tmp.Path());
        ASSERT_EQ(names.size(), 2u);  // the list and this writer's temporary
        EXPECT_EQ(names[0], "Error.lst");
        EXPECT_EQ(tmp.Read("Error.lst"), "the newest list");
    }
    {
        TempFolder tmp;
        tmp.Write(Aside(::getpid()), "this process's");
        RemoveStaleTemporaries("Error.lst");
        EXPECT_EQ(FolderNames(tmp.Path()), std::vector<std::string>{Aside(::getpid())});
    }
}

// A run on another machine sharing the folder: its number means nothing
// here, its lock does. Stood in for by a dead number and a lock of this process.
TEST(StaleTemporaries, ATemporaryLockedByALiveOpenIsKept) {
    struct Hold {
        const char* name;
        int access;
        int lock;
    };
    for (const Hold& hold : {Hold{"exclusive", O_WRONLY, LOCK_EX}, Hold{"shared", O_RDONLY, LOCK_SH}}) {
        SCOPED_TRACE(hold.name);
        TempFolder tmp;
        const std::string name = TemporaryOf("x.res", DeadProcessId());
        tmp.Write(name, "held");
        const int fd = ::open(tmp.File(name).c_str(), hold.access | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (::flock(fd, hold.lock | LOCK_NB) != 0) {
            ::close(fd);
            GTEST_SKIP() << "no locks here: " << std::strerror(errno);
        }
        BeginReplacing("x.res");
        EXPECT_EQ(tmp.Read(name), "held");
        ::close(fd);
        RemoveStaleTemporaries("x.res");
        EXPECT_FALSE(Exists(tmp.File(name)));
    }
}

TEST(StaleTemporaries, OnlyTheNamesOwnTemporariesAreRemoved) {
    TempFolder tmp;
    const std::string dead = std::to_string(DeadProcessId());
    const std::vector<std::string> lookAlikes = {
        "x.res." + dead + "-1.tmpx", "x.res.abc-1.tmp",     "x.res." + dead + "-.tmp", "x.res.-1.tmp",
        "x.res." + dead + "-01.tmp", "x.res.0" + dead + "-1.tmp", "x.res.." + dead + "-1.tmp",
        "x.res." + dead + "-1x.tmp", "x.res." + dead + ".1.tmp", "x.res" + dead + "-1.tmp",
        "x.res.frq." + dead + "-1.tmp", "y.res." + dead + "-1.tmp", "xx.res." + dead + "-1.tmp",
        "x.re." + dead + "-1.tmp",   "x.res." + dead + "-1.TMP",  "x.res.0-1.tmp",
        "x.res.99999999999999999999-1.tmp", "x.res"};
    for (const std::string& name : lookAlikes) tmp.Write(name, "keep");
    // Named exactly as a dead run's temporary, but not a file it made: a link
    // (to a file, and dangling), a folder and a pipe.
    tmp.Write("victim", "keep");
    ASSERT_EQ(::symlink("victim", tmp.File("x.res." + dead + "-2.tmp").c_str()), 0);
    ASSERT_EQ(::symlink("missing", tmp.File("x.res." + dead + "-3.tmp").c_str()), 0);
    ASSERT_EQ(::mkdir(tmp.File("x.res." + dead + "-4.tmp").c_str(), 0777), 0);
    ASSERT_EQ(::mkfifo(tmp.File("x.res." + dead + "-5.tmp").c_str(), 0666), 0);
    tmp.Write("x.res." + dead + "-6.tmp", "stale");
    const std::vector<std::string> before = FolderNames(tmp.Path());

    RemoveStaleTemporaries("x.res");

    std::vector<std::string> expected = before;
    std::erase(expected, "x.res." + dead + "-6.tmp");
    EXPECT_EQ(FolderNames(tmp.Path()), expected);
    EXPECT_EQ(tmp.Read("victim"), "keep");
    for (const std::string& name : lookAlikes) EXPECT_EQ(tmp.Read(name), "keep") << name;
}

TEST(StaleTemporaries, TheNewTemporaryIsLockedWhileItsDescriptorIsOpen) {
    TempFolder tmp;
    std::string temporary;
    const int fd = CreateTemporaryBeside(tmp.File("x.res"), temporary);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_ACCMODE, O_WRONLY);
    const int other = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    const bool lockedElsewhere = ::flock(other, LOCK_EX | LOCK_NB) != 0;
    const int err = errno;
    if (lockedElsewhere && err != EWOULDBLOCK) {
        ::close(other);
        ::close(fd);
        GTEST_SKIP() << "no locks here: " << std::strerror(err);
    }
    EXPECT_TRUE(lockedElsewhere);
    ::close(fd);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

TEST(SyncToDisk, FilesAreFlushedAndThingsWithNothingToFlushCountAsFlushed) {
    TempFolder tmp;
    const int file = ::open(tmp.File("data").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "abc", 3), 3);
    EXPECT_TRUE(SyncToDisk(file));
    ::close(file);
    const int device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    EXPECT_TRUE(SyncToDisk(device));
    ::close(device);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    EXPECT_TRUE(SyncToDisk(pipe[1]));
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_FALSE(SyncToDisk(file));  // closed now
    EXPECT_EQ(errno, EBADF);
}

TEST(SyncToDisk, TheFolderIsFlushedQuietly) {
    TempFolder tmp;
    for (const std::string& path : {tmp.File("data"), std::string("data"), tmp.File("missing/data")}) {
        errno = EXDEV;
        SyncFolderOf(path);
        EXPECT_EQ(errno, EXDEV) << path;
    }
    errno = EXDEV;
    RemoveStaleTemporaries(tmp.File("missing/data"));
    EXPECT_EQ(errno, EXDEV);
}

}  // namespace
