#include "platform/files/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/file_system.h"
#include "platform/files/termination.h"

namespace {

// Longest name a folder entry may have.
constexpr std::size_t kMaxNameLength = NAME_MAX;
constexpr char kTemporaryEnd[] = ".tmp";
// A file RemoveIfStillOwn has moved aside to look at it.
constexpr char kAsideEnd[] = ".aside";

// The name part a temporary of a file named `name` starts with, when its tail
// (".<pid>-<n>.tmp") is `tailLength` long. A name too long to take the tail is
// cut, and a digest of the whole name keeps the temporaries of two long names
// that begin alike (x.res and x.frq of a long x) apart.
std::string TemporaryStem(const std::string& name, std::size_t tailLength) {
    if (name.size() + tailLength <= kMaxNameLength) return name;
    std::uint32_t digest = 2166136261u;  // FNV-1a
    for (const unsigned char c : name) digest = (digest ^ c) * 16777619u;
    char mark[10];
    std::snprintf(mark, sizeof mark, "~%08x", static_cast<unsigned>(digest));
    return name.substr(0, kMaxNameLength - tailLength - (sizeof mark - 1)) + mark;
}

// Temporary names (and the names of files moved aside) are told apart by the
// process and a counter, so two programs writing into one folder never share one.
std::string PrivateName(const std::string& target, const char* end) {
    static unsigned long counter = 0;
    std::string tail(1, '.');
    tail += std::to_string(::getpid());
    tail += '-';
    tail += std::to_string(++counter);
    tail += end;
    return NameBeside(target, tail);
}

// Reads the decimal number that ends at `end` in `s` (digits as std::to_string
// writes them: at least one, no leading zero) and moves `end` to its start.
std::optional<unsigned long long> NumberBefore(const std::string& s, std::size_t& end) {
    std::size_t start = end;
    while (start > 0 && s[start - 1] >= '0' && s[start - 1] <= '9') --start;
    if (start == end || end - start > 19 || (s[start] == '0' && end - start > 1)) return std::nullopt;
    const unsigned long long value = std::stoull(s.substr(start, end - start));
    end = start;
    return value;
}

// The process of `entry` when it is a name that TemporaryName could have made
// for a file named `name`, with the end `end`.
std::optional<pid_t> TemporaryOwner(const std::string& entry, const std::string& name,
                                    const std::string& end = kTemporaryEnd) {
    const std::size_t endLength = end.size();
    if (entry.size() <= endLength || entry.compare(entry.size() - endLength, endLength, end) != 0) {
        return std::nullopt;
    }
    std::size_t at = entry.size() - endLength;
    const auto counter = NumberBefore(entry, at);
    if (!counter || *counter == 0 || at == 0 || entry[at - 1] != '-') return std::nullopt;
    --at;
    const auto pid = NumberBefore(entry, at);
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long long>(INT_MAX) || at == 0 || entry[at - 1] != '.') {
        return std::nullopt;
    }
    --at;
    if (entry.compare(0, at, TemporaryStem(name, entry.size() - at)) != 0) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// Errors of flock that say the file system has no locks, rather than that
// another open holds one.
bool LocksUnavailable(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == EINVAL || err == EBADF;
}

// Removes the temporary at `path` left by `owner`, when that process no
// longer runs here and no open of the file holds it locked (a run on another
// machine sharing the folder). Given `putBackAs`, the file is one moved aside
// from that name: it goes back there, and is removed only when a newer file
// has taken the name.
void RemoveWhenStale(const std::string& path, pid_t owner, const std::string* putBackAs = nullptr) {
    // EPERM: it runs, under another user.
    if (owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH) return;
    // For writing, as a lock on a network file system needs; never through a
    // link, and without waiting on a pipe.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || LocksUnavailable(errno);
    // Only the very file looked at, should its name have been taken meanwhile.
    if (unlocked && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::lstat(path.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        if (putBackAs == nullptr || (!RenameUnlessTaken(path, *putBackAs) && errno == EEXIST)) {
            (void)::unlink(path.c_str());
        }
    }
    ::close(fd);
}

// Whether `now` is the file `own` records, but for its change time, which a
// move aside and back moves: the same file, of that length, last written then.
bool SameButMoved(const FileIdentity& now, const FileIdentity& own) {
    return now.device == own.device && now.inode == own.inode && now.size == own.size &&
           now.modifySeconds == own.modifySeconds && now.modifyNanoseconds == own.modifyNanoseconds;
}

// Removes the file at `target`, open as `fd` and found to be the one `now`
// identifies, through a name of this process's own; closes `fd`.
OwnRemoval MoveAsideAndRemove(const std::string& target, int fd, const FileIdentity& now) {
    // Locked while it stands aside, as a temporary is, so that a run on
    // another machine, to which this process's number means nothing, leaves
    // it alone. Shared: the descriptor is open for reading only, which a
    // network folder's exclusive lock refuses; it still excludes the
    // exclusive lock a stale file's remover takes.
    (void)::flock(fd, LOCK_SH | LOCK_NB);
    // Safe order: a crash at any step leaves another run's list under its name or aside, where the next run finds it.
    const std::string aside = PrivateName(target, kAsideEnd);
    if (std::rename(target.c_str(), aside.c_str()) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return err == ENOENT ? OwnRemoval::NotOwn : OwnRemoval::Failed;
    }
    // What was moved is the file looked at when it has its number (the move
    // itself changes the change time); a link put there meanwhile is not.
    struct stat moved {};
    const bool same = ::lstat(aside.c_str(), &moved) == 0 && S_ISREG(moved.st_mode) &&
                      static_cast<unsigned long long>(moved.st_dev) == now.device &&
                      static_cast<unsigned long long>(moved.st_ino) == now.inode;
    OwnRemoval removal = OwnRemoval::NotOwn;
    int err = 0;
    if (same) {
        if (::unlink(aside.c_str()) == 0) {
            removal = OwnRemoval::Removed;
        } else if (errno != ENOENT) {
            err = errno;
            (void)RenameUnlessTaken(aside, target);
            removal = OwnRemoval::Failed;
        }
        // ENOENT: another run's writer took it for a dead run's and put it
        // back, or gave it up to a newer list there; what stands under the
        // name now is left alone.
    } else if (!RenameUnlessTaken(aside, target) && errno == EEXIST) {
        // Another program's file landed between the look and the move: it
        // goes back, unless a newer one has taken the name since, which then replaces it.
        (void)::unlink(aside.c_str());
    }
    ::close(fd);
    errno = err;
    return removal;
}

// Two removals at once: another process may hold this process's list moved
// aside, having looked at the name while its own list stood there just
// before this one's landed. The list is taken from there; that process then
// finds its file aside gone and leaves the name alone. NotOwn: no file aside
// is this list, or it went back under the name meanwhile.
OwnRemoval RemoveFromAnothersAside(const std::string& target, const FileIdentity& own) {
    const std::string folder = FileFolder(target);
    const std::string name = FileNamePart(target);
    std::string found;
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const auto mover = TemporaryOwner(entry->d_name, name, kAsideEnd);
            if (!mover || *mover == ::getpid()) continue;
            const std::string path = folder + entry->d_name;
            const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            FileIdentity aside;
            const bool recorded = IdentityOfOpen(fd, aside) && SameButMoved(aside, own);
            ::close(fd);
            if (recorded) {
                found = path;
                break;
            }
        }
        ::closedir(dir);
    }
    // The private name is never given again: it holds this list or nothing.
    if (found.empty()) return OwnRemoval::NotOwn;
    if (::unlink(found.c_str()) == 0) return OwnRemoval::Removed;
    return errno == ENOENT ? OwnRemoval::NotOwn : OwnRemoval::Failed;
}

}  // namespace

std::string ReplacementTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    return CanonicalPath(path);
}

bool ReplacesByRename(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return true;
    return S_ISREG(st.st_mode);
}

void RemoveStaleTemporaries(const std::string& target) {
    const int savedErrno = errno;
    const std::string folder = FileFolder(target);
    const std::string name = FileNamePart(target);
    if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (const auto owner = TemporaryOwner(entry->d_name, name)) {
                RemoveWhenStale(folder + entry->d_name, *owner);
            } else if (const auto mover = TemporaryOwner(entry->d_name, name, kAsideEnd)) {
                RemoveWhenStale(folder + entry->d_name, *mover, &target);
            }
        }
        ::closedir(dir);
    }
    errno = savedErrno;
}

int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
    RemoveStaleTemporaries(target);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // A file the user may not write stays protected, as it was when it was overwritten in place.
    if (exists && ::access(target.c_str(), W_OK) != 0) return -1;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(target);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // The replaced file keeps its permissions; a failure here only loses them.
            if (exists) (void)::fchmod(fd, st.st_mode & 07777);
            // Marks the file live for a run on another machine, to which this
            // process's number means nothing. Without locks the number alone
            // protects it, on this machine.
            (void)::flock(fd, LOCK_EX | LOCK_NB);
            temporary = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool SyncToDisk(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // A device or a pipe has nothing to flush.
        return errno == EINVAL || errno == EROFS;
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    const int savedErrno = errno;
    const std::string folder = FileFolder(path);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        while (::fsync(fd) != 0 && errno == EINTR) {
        }
        ::close(fd);
    }
    errno = savedErrno;
}

bool PutInPlace(const std::string& temporary, const std::string& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

OwnRemoval RemoveIfStillOwn(const std::string& path, const FileIdentity& own) {
    if (!own.Known()) return OwnRemoval::NotOwn;
    // A signal waits till the file moved aside is gone or back, lest another run's list stay under a private name.
    const SignalsHeldBack held;
    // The file the writer wrote: under a link, the one it leads to; the link stays a link.
    const std::string target = ReplacementTarget(path);
    RemoveStaleTemporaries(target);
    // A second look, should another removal have held the list aside during
    // the first; it may have put it back since, which moved its change time.
    for (int look = 0; look < 2; ++look) {
        // Held open, the file looked at keeps its number: no other file can take it meanwhile.
        const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        FileIdentity now;
        if (fd >= 0 && IdentityOfOpen(fd, now) && (now == own || (look > 0 && SameButMoved(now, own)))) {
            return MoveAsideAndRemove(target, fd, now);
        }
        if (fd >= 0) ::close(fd);
        const OwnRemoval aside = RemoveFromAnothersAside(target, own);
        if (aside != OwnRemoval::NotOwn) return aside;
    }
    return OwnRemoval::NotOwn;
}

std::string NameBeside(const std::string& target, const std::string& tail) {
    return FileFolder(target) + TemporaryStem(FileNamePart(target), tail.size()) + tail;
}

std::string TemporaryName(const std::string& target) { return PrivateName(target, kTemporaryEnd); }

bool RenameUnlessTaken(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != ENOTSUP) return false;
    // Without the flag (an NFS client), a hard link takes a name only while it is free as well.
    if (::link(from.c_str(), to.c_str()) == 0) {
        (void)::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    // Neither (no hard links either): the name is looked at first, and a file
    // landing in between is the one replaced.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}
