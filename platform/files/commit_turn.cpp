#include "platform/files/commit_turn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/files/file_replacement.h"

namespace {

using std::chrono::milliseconds;

constexpr char kLockEnd[] = ".lock";
// The holder's way of holding, in its line: by the flock, or by the creation alone.
constexpr char kByLock[] = "flock";
constexpr char kByCreation[] = "excl";

// The turns this process holds now: a line naming this process is a turn
// held here (another commit of this process waits for it), or one this
// process could not remove when its commit ended.
std::atomic<int> heldHere{0};

CommitTurnHooks& Hooks() {
    static CommitTurnHooks hooks;
    return hooks;
}

// This machine's boot and this process's pid namespace: a holder's process
// number tells whether it runs only where both are the reader's own (not on
// another machine sharing the folder, nor in another container). "-" when
// either is unknown.
const std::string& ThisMachine() {
    static const std::string machine = [] {
        std::string boot;
        if (std::FILE* f = std::fopen("/proc/sys/kernel/random/boot_id", "re")) {
            char line[80] = {};
            if (std::fgets(line, sizeof line, f) != nullptr) boot = line;
            std::fclose(f);
        }
        while (!boot.empty() && (boot.back() == '\n' || boot.back() == ' ')) boot.pop_back();
        char ns[80];
        const ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns - 1);
        if (boot.empty() || n <= 0 || boot.find(' ') != std::string::npos) return std::string("-");
        std::string pidSpace(ns, static_cast<std::size_t>(n));
        if (pidSpace.find(' ') != std::string::npos) return std::string("-");
        boot += '/';
        boot += pidSpace;
        return boot;
    }();
    return machine;
}

// The line a holder writes into the lock file: "<pid> <machine> <how>".
struct HolderLine {
    long pid = 0;
    std::string machine;
    std::string how;
};

std::optional<HolderLine> ReadHolder(int fd) {
    char buffer[256];
    ssize_t n;
    do {
        n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return std::nullopt;
    std::istringstream in(std::string(buffer, static_cast<std::size_t>(n)));
    HolderLine holder;
    if (!(in >> holder.pid >> holder.machine >> holder.how) || holder.pid <= 0) return std::nullopt;
    return holder;
}

void WriteHolder(int fd, const char* how) {
    const std::string line = std::to_string(::getpid()) + " " + ThisMachine() + " " + how + "\n";
    // The line serves another run's judgement only; a failure costs the order nothing here.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t n = ::pwrite(fd, line.data(), line.size(), 0);
    }
}

// The holder named may still run: a live process on this machine, or one
// whose number means nothing here (another machine, another container).
bool MayRun(const HolderLine& holder) {
    if (holder.machine == "-" || holder.machine != ThisMachine()) return true;
    if (holder.pid == static_cast<long>(::getpid())) return heldHere.load() > 0;
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(holder.pid), 0) == 0 || errno != ESRCH;
}

// The open file is still the one under the name.
bool StillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Takes away the lock file `fd` has open, whose holder died, while it is
// still that file: it is moved to a name of this process's own first (only
// one taker can move it), so that a newer holder's file that has taken the
// name meanwhile is never removed but goes back. False when the file cannot
// be moved (a folder this process may not change): it stays in the way.
bool RemoveDeadHoldersFile(const std::string& lock, int fd) {
    struct stat seen {};
    if (::fstat(fd, &seen) != 0) return false;
    const std::string aside = TemporaryName(lock);
    // ENOENT: another taker was first.
    if (std::rename(lock.c_str(), aside.c_str()) != 0) return errno == ENOENT;
    struct stat moved {};
    if (::lstat(aside.c_str(), &moved) != 0 || moved.st_dev != seen.st_dev || moved.st_ino != seen.st_ino) {
        // A newer holder's file: it goes back, unless yet another has taken the name since.
        if (RenameUnlessTaken(aside, lock)) return true;
    }
    (void)::unlink(aside.c_str());
    return true;
}

enum class Attempt {
    Held,       // the turn is this process's
    Taken,      // another commit holds it
    Again,      // the name changed under the attempt: at once again
    Unordered,  // no lock file can be made here
};

Attempt TryTake(const std::string& lock, int& held) {
    bool created = true;
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        // Given back meanwhile.
        if (fd < 0 && errno == ENOENT) return Attempt::Again;
    }
    if (fd < 0) return errno == EINTR ? Attempt::Again : Attempt::Unordered;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Attempt::Unordered;
    }
    // Every user sharing the folder can open it for writing, as a lock on a network file system needs.
    if (created) (void)::fchmod(fd, 0666);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Its holder may have given it back (removed it) between the open and the lock.
        if (!StillNamed(fd, lock)) {
            ::close(fd);
            return Attempt::Again;
        }
        // A run whose file system has no locks holds it by its line alone.
        const auto holder = created ? std::nullopt : ReadHolder(fd);
        if (holder && holder->how == kByCreation && MayRun(*holder)) {
            ::close(fd);
            return Attempt::Taken;
        }
        WriteHolder(fd, kByLock);
        held = fd;
        return Attempt::Held;
    }
    const int err = errno;
    if (err == EWOULDBLOCK || err == EINTR) {
        ::close(fd);
        return err == EINTR ? Attempt::Again : Attempt::Taken;
    }
    // No locks here (ENOLCK and the like): the exclusive creation holds the turn.
    if (created) {
        WriteHolder(fd, kByCreation);
        held = fd;
        return Attempt::Held;
    }
    // A file without a line is one its creator is about to write.
    const auto holder = ReadHolder(fd);
    if (!holder || MayRun(*holder)) {
        ::close(fd);
        return Attempt::Taken;
    }
    const bool removed = RemoveDeadHoldersFile(lock, fd);
    ::close(fd);
    return removed ? Attempt::Again : Attempt::Taken;
}

std::string TimeoutText(const std::string& resultPath, const std::string& lock, milliseconds wait) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    return "Another run is putting its files in place under the name " + ChangeExtension(resultPath, "") +
           " (the .res, .frq and .trf files): this run waited " + IntToText(seconds) +
           (seconds == 1 ? " second" : " seconds") +
           " for it to finish, then gave up; none of its own files were put in place or removed there. Run it "
           "again once the other run has ended. If no other run of that name is under way, on this computer or "
           "on another one sharing the folder, delete " +
           lock + ", which a run cut short while putting its files in place left behind.";
}

}  // namespace

std::string CommitTurn::LockFileOf(const std::string& resultPath) { return NameBeside(resultPath, kLockEnd); }

CommitTurn::CommitTurn(const std::string& resultPath, milliseconds wait) : lock_(LockFileOf(resultPath)) {
    // The files a taker that died had moved aside.
    RemoveStaleTemporaries(lock_);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool waited = false;
    for (milliseconds pause{1};;) {
        const Attempt attempt = TryTake(lock_, fd_);
        if (attempt == Attempt::Held) {
            ++heldHere;
            if (Hooks().taken) Hooks().taken();
            return;
        }
        if (attempt == Attempt::Unordered) return;
        // Nothing is held yet: a signal ends the wait, and the run is undone.
        if (TerminationRequested()) throw KorvaneError("The run was interrupted.");
        if (std::chrono::steady_clock::now() >= deadline) throw CommitTurnTimeout(TimeoutText(resultPath, lock_, wait));
        if (attempt == Attempt::Again) continue;
        if (!waited && Hooks().waiting) Hooks().waiting();
        waited = true;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds(50));
    }
}

CommitTurn::~CommitTurn() {
    if (fd_ < 0) return;
    // Removed before it is closed: a commit waiting on the file finds it no
    // longer under the name and makes a new one.
    if (StillNamed(fd_, lock_)) (void)::unlink(lock_.c_str());
    ::close(fd_);
    --heldHere;
}

void SetCommitTurnHooks(CommitTurnHooks hooks) { Hooks() = std::move(hooks); }
