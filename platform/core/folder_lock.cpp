#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

FolderLock* g_held = nullptr;   // the outermost turn of this process
bool g_noTurnsTold = false;     // the message on a folder without locks was given

// A file system that keeps no locks gives one of these.
bool NoLocksHere(int err) { return err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS; }

int OpenRetrying(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// 0 when the lock was taken, otherwise the errno of the attempt (EWOULDBLOCK: held elsewhere).
int TryLock(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

std::string Shown(const std::string& folder) { return folder.empty() || folder == "." ? CurrentFolder() : folder; }

}  // namespace

TurnNotTaken::TurnNotTaken(const std::string& folder)
    : KorvaneError("Another run started from the folder " + Shown(folder) +
                   " is still using its lists Error.lst and Warning.lst, and the wait for it was given up.") {}

std::string TurnWaitText(const std::string& folder) {
    return "Waiting for another run started from the folder " + Shown(folder) +
           " to finish with its lists Error.lst and Warning.lst ...";
}

std::string NoTurnsMessage(const std::string& folder) {
    return "The folder " + Shown(folder) +
           " keeps no file locks, so runs started from it cannot take turns with its lists Error.lst and "
           "Warning.lst. The runs go on without turns; runs started from it at the same time may mix their lists.";
}

FolderLock::FolderLock(const std::string& folder) {
    if (g_held != nullptr) {
        outer_ = g_held;
        return;
    }
    const std::string place = folder.empty() ? "." : folder;
    fd_ = OpenRetrying(place, O_RDONLY | O_DIRECTORY);
    if (fd_ < 0) throw InOutError(IoCause::PathNotFound, folder);
    int err = TryLock(fd_);
    if (err == EBADF) {
        // An exclusive lock on a network file system needs an open for writing,
        // which a folder cannot have: the lock goes on a file of its own.
        ::close(fd_);
        const std::string lockFile = JoinPath(place, kTurnLockFileName);
        fd_ = OpenRetrying(lockFile, O_RDWR | O_CREAT | O_NOFOLLOW);
        if (fd_ < 0) throw InOutError(InOutError::CauseFromErrno(errno, true), lockFile);
        err = TryLock(fd_);
    }
    if (err == EWOULDBLOCK) {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            if (!KeepWaiting(TurnWaitText(folder), static_cast<int>(waited.count()))) {
                WaitOver();
                ::close(fd_);
                throw TurnNotTaken(folder);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kTurnPollMs));
            err = TryLock(fd_);
            if (err != EWOULDBLOCK) break;
        }
        WaitOver();
    }
    if (err != 0 && NoLocksHere(err)) {
        if (!g_noTurnsTold) {
            g_noTurnsTold = true;
            ShowMessage(NoTurnsMessage(folder));
        }
    } else if (err != 0) {
        ::close(fd_);
        throw InOutError(InOutError::CauseFromErrno(err, false), folder);
    }
    g_held = this;
}

FolderLock::~FolderLock() {
    if (outer_ != nullptr) return;
    ::close(fd_);  // the lock goes with the last descriptor of the open
    g_held = nullptr;
}

FolderLock* FolderLock::Held() { return g_held; }
