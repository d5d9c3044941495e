#include "platform/core/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/errors.h"

namespace {

FolderLock* g_held = nullptr;  // the outermost turn of this process

// A file system that keeps no locks gives one of these; the lock is then
// left out rather than the run refused.
bool NoLocksHere(int err) { return err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS; }

int OpenForLock(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void CloseFile(int fd) {
    if (fd >= 0) ::close(fd);  // the lock goes with the last descriptor of the open
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    if (g_held != nullptr) {
        outer_ = g_held;
        return;
    }
    folder_ = OpenForLock(folder.empty() ? "." : folder, O_DIRECTORY);
    if (folder_ < 0) throw InOutError(IoCause::PathNotFound, folder);
    int rc;
    do {
        rc = ::flock(folder_, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && !NoLocksHere(errno)) {
        const int err = errno;
        CloseFile(folder_);
        throw InOutError(InOutError::CauseFromErrno(err, false), folder);
    }
    g_held = this;
}

FolderLock::~FolderLock() {
    if (outer_ != nullptr) return;
    // The latest first, so that each file goes back where it was taken from.
    for (auto it = aside_.rbegin(); it != aside_.rend(); ++it)
        ::renameat(folder_, it->second.c_str(), folder_, it->first.c_str());
    CloseFile(folder_);
    g_held = nullptr;
}

FolderLock* FolderLock::Held() { return g_held; }

void FolderLock::SetAside(const std::string& name) {
    if (outer_ != nullptr) {
        outer_->SetAside(name);
        return;
    }
    const std::string hidden =
        "." + name + ".aside-" + std::to_string(::getpid()) + "-" + std::to_string(aside_.size() + 1);
    if (::renameat(folder_, name.c_str(), folder_, hidden.c_str()) != 0)
        throw InOutError(InOutError::CauseFromErrno(errno, true), name);
    aside_.emplace_back(name, hidden);
}

bool FileLock::Take(const std::string& path) {
    Release();
    const int fd = OpenForLock(path, 0);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && !NoLocksHere(errno)) {
        CloseFile(fd);
        return false;
    }
    file_ = fd;
    return true;
}

void FileLock::Release() {
    CloseFile(file_);
    file_ = -1;
}

bool FileLock::IsAt(const std::string& path) const {
    struct stat held {}, named {};
    if (file_ < 0 || ::fstat(file_, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return S_ISREG(named.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string FileLock::Content() const {
    if (file_ < 0) throw InOutError(IoCause::FileNotOpen);
    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(file_, buffer, sizeof buffer, at);
        if (n == 0) return text;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw InOutError(IoCause::DiskReadError);
        }
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

bool FileLockedElsewhere(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = OpenForLock(path, 0);
    if (fd < 0) return false;
    // A shared probe: two runs probing at once do not see each other.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    CloseFile(fd);
    return held;
}
