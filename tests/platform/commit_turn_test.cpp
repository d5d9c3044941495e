// The turns of two commits of one name: a second commit waits for the first
// and takes the turn once it is given back; a wait that runs out says so and
// takes nothing; a lock file whose holder died is taken over and removed at
// the end of the turn, one whose holder may run is waited for; where no lock
// file can be made the commit goes on alone; and the same between programs
// with locks, with a network folder's and without any, in every pairing
// (the probe, shim_probe.cpp, run under the lock shim).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/commit_turn.h"
#include "tests/platform/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

using std::chrono::milliseconds;

// The folder's entries, by name.
std::vector<std::string> Entries(const TempFolder& tmp) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The hooks set for a test, and none again after it.
class Hooks {
public:
    explicit Hooks(CommitTurnHooks hooks) { SetCommitTurnHooks(std::move(hooks)); }
    ~Hooks() { SetCommitTurnHooks({}); }
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;
};

TEST(CommitTurn, ASecondCommitOfTheNameWaitsForTheFirstAndTakesTheTurnOnceItIsGivenBack) {
    TempFolder tmp;
    const std::string result = tmp.File("x.res");
    EXPECT_EQ(CommitTurn::LockFileOf(result), tmp.File("x.res.lock"));
    std::optional<CommitTurn> first(std::in_place, result);
    ASSERT_TRUE(first->Held());
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{"x.res.lock"});
    int waits = 0;
    int taken = 0;
    const Hooks hooks({[&] {
                           ++waits;
                           first.reset();  // the first commit ends while the second waits
                       },
                       [&] { ++taken; }});
    {
        const CommitTurn second(result, milliseconds(20000));
        EXPECT_TRUE(second.Held());
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(Entries(tmp), std::vector<std::string>{"x.res.lock"});
    }
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
    // Another name's turn is its own.
    const CommitTurn mine(result);
    const CommitTurn other(tmp.File("y.res"), milliseconds(0));
    EXPECT_TRUE(other.Held());
}

TEST(CommitTurn, AWaitThatRunsOutSaysWhichNameAndWhatToDoAndTakesNothing) {
    TempFolder tmp;
    const std::string result = tmp.File("x.res");
    const CommitTurn first(result);
    try {
        const CommitTurn second(result, milliseconds(1000));
        ADD_FAILURE() << "the second commit took the turn the first holds";
    } catch (const CommitTurnTimeout& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Another run is putting its files in place under the name " + tmp.File("x") +
                      " (the .res, .frq and .trf files): this run waited 1 second for it to finish, then gave up; "
                      "none of its own files were put in place or removed there. Run it again once the other run "
                      "has ended. If no other run of that name is under way, on this computer or on another one "
                      "sharing the folder, delete " +
                      tmp.File("x.res.lock") + ", which a run cut short while putting its files in place left behind.");
    }
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{"x.res.lock"});
}

// What a holder writes into its lock file: "<pid> <machine> <how>".
struct HolderLine {
    std::string pid, machine, how;
};
HolderLine LineOf(const std::string& lock) {
    std::istringstream in(Bytes(lock));
    HolderLine line;
    in >> line.pid >> line.machine >> line.how;
    return line;
}

// Whether flock locks work here (not so when the whole suite runs as on a
// file system without locks).
bool LocksHere(const TempFolder& tmp) {
    const int fd = ::open(tmp.File("probe").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool locks = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) ::close(fd);
    std::filesystem::remove(tmp.File("probe"));
    return locks;
}

// A lock file found with no commit of this process holding it: its holder
// died (a number that has ended, or this process's own), and the turn is
// taken over and the file removed at its end; or its holder may still run,
// without locks (a live process here, a number from another machine or
// container), and it is waited for. Where locks work, a file whose lock is
// free is stale whatever a holder by flock wrote, or when nothing is written
// yet; without them, the line alone tells, and a file without one is its
// creator's, about to write it.
TEST(CommitTurn, ALockFileIsTakenOverOnlyWhenItsHolderCannotRun) {
    TempFolder tmp;
    const std::string result = tmp.File("x.res");
    const std::string lock = tmp.File("x.res.lock");
    const bool locks = LocksHere(tmp);
    std::string here;
    {
        const CommitTurn mine(result);
        const HolderLine line = LineOf(lock);
        EXPECT_EQ(line.pid, std::to_string(::getpid()));
        EXPECT_EQ(line.how, locks ? "flock" : "excl");
        here = line.machine;
    }
    const std::string dead = std::to_string(DeadProcessId());
    const std::string live = std::to_string(::getppid());
    struct Case {
        std::string line;
        bool takenOver;
    };
    const Case cases[] = {
        {dead + " " + here + " excl\n", true},
        {dead + " " + here + " flock\n", true},
        {std::to_string(::getpid()) + " " + here + " excl\n", true},
        {"", locks},
        {live + " " + here + " flock\n", locks},
        {live + " " + here + " excl\n", false},
        {dead + " another-boot/pid:[1] excl\n", false},
        {dead + " - excl\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lock file holding \"" + c.line + "\"");
        tmp.Write("x.res.lock", c.line);
        if (c.takenOver) {
            {
                const CommitTurn turn(result, milliseconds(5000));
                EXPECT_TRUE(turn.Held());
                EXPECT_EQ(LineOf(lock).pid, std::to_string(::getpid()));
            }
            EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
        } else {
            EXPECT_THROW({ const CommitTurn turn(result, milliseconds(200)); }, CommitTurnTimeout);
            EXPECT_EQ(Bytes(lock), c.line);
        }
    }
}

// A folder or a link under the lock file's name: the commit goes on without
// a turn, as it would alone, and what stands there is left as it is.
TEST(CommitTurn, WhereNoLockFileCanBeMadeTheCommitGoesOnAlone) {
    TempFolder tmp;
    const std::string result = tmp.File("x.res");
    const std::string lock = tmp.File("x.res.lock");
    std::filesystem::create_directory(lock);
    {
        const CommitTurn turn(result, milliseconds(0));
        EXPECT_FALSE(turn.Held());
    }
    EXPECT_TRUE(std::filesystem::is_directory(lock));
    std::filesystem::remove(lock);
    tmp.Write("elsewhere", "kept");
    std::filesystem::create_symlink("elsewhere", lock);
    {
        const CommitTurn turn(result, milliseconds(0));
        EXPECT_FALSE(turn.Held());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(lock));
    EXPECT_EQ(tmp.Read("elsewhere"), "kept");
}

// A name too long to take ".lock" gets a lock file that fits the folder, of
// its own: two such names never share one.
TEST(CommitTurn, ANameTooLongForItsLockFileGetsOneOfItsOwnThatFits) {
    TempFolder tmp;
    const std::string stem(250, 'n');
    const std::string one = tmp.File(stem + "1.res");
    const std::string two = tmp.File(stem + "2.res");
    EXPECT_LE(std::filesystem::path(CommitTurn::LockFileOf(one)).filename().string().size(), 255u);
    EXPECT_NE(CommitTurn::LockFileOf(one), CommitTurn::LockFileOf(two));
    {
        const CommitTurn first(one);
        const CommitTurn second(two, milliseconds(0));
        EXPECT_TRUE(first.Held());
        EXPECT_TRUE(second.Held());
        EXPECT_EQ(Entries(tmp).size(), 2u);
    }
    EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
}

// The probe under the shim with the locks of `mode` ("" real locks, "nfs" a
// network folder's, "enolck" none) and no other variable of the shim's.
std::map<std::string, std::string> Locks(const std::string& mode) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {
        {"LD_PRELOAD", KORVANE_LOCK_SHIM},
        {"KORVANE_SHIM_FLOCK", mode},
        {"KORVANE_SHIM_STOP_AT_RENAME", ""},
        {"KORVANE_SHIM_STOP_AFTER_RENAME", ""},
        {"KORVANE_SHIM_STOP_AT_TAKEN", ""},
        {"KORVANE_SHIM_STOP_NOTE", ""},
        {"KORVANE_SHIM_RECORD", ""},
        {"KORVANE_SHIM_STOP_TAKING", ""},
        {"KORVANE_SHIM_RENAME_FLAGS", mode == "nfs" ? "einval" : ""},
        {"KORVANE_SHIM_LINK", ""},
        {"ASAN_OPTIONS", std::string(asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "") +
                             "verify_asan_link_order=0"},
    };
}

std::string ModeName(const std::string& mode) { return mode.empty() ? "locks" : mode; }

// A turn held by a program with one kind of locks is waited for by a
// program with any kind, and given back it leaves nothing; the lock file of
// a holder killed in its turn is taken over by the next and removed.
TEST(CommitTurnModes, ATurnIsWaitedForAndADeadHoldersTakenOverWhateverTheLocksOnEitherSide) {
    const std::vector<std::string> modes = {"", "nfs", "enolck"};
    for (const std::string& holderMode : modes) {
        for (const std::string& takerMode : modes) {
            SCOPED_TRACE("held with " + ModeName(holderMode) + ", taken with " + ModeName(takerMode));
            TempFolder tmp;
            const std::string result = tmp.File("x.res");
            const std::vector<std::string> hold = {KORVANE_SHIM_PROBE, "turn", result, "1000", "stop"};
            const std::vector<std::string> take = {KORVANE_SHIM_PROBE, "turn", result, "300"};
            int signal = 0;
            int status = 0;
            {
                SpawnedProgram holder(hold, Locks(holderMode));
                ASSERT_TRUE(holder.WaitStopped(signal));
                SpawnedProgram taker(take, Locks(takerMode));
                EXPECT_EQ(taker.Finish(status), "timeout\n");
                EXPECT_TRUE(holder.Continue());
                EXPECT_EQ(holder.Finish(status), "held\n0\n");
                EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
            }
            {
                SpawnedProgram killed(hold, Locks(holderMode));
                ASSERT_TRUE(killed.WaitStopped(signal));
                killed.Signal(SIGKILL);
                killed.Finish(status);
                EXPECT_EQ(Entries(tmp), std::vector<std::string>{"x.res.lock"});
                SpawnedProgram taker(take, Locks(takerMode));
                EXPECT_EQ(taker.Finish(status), "held\n");
                EXPECT_EQ(Entries(tmp), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
