#include "platform/core/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/core/file_system.h"

namespace {

// Longest name a folder entry may have.
constexpr std::size_t kMaxNameLength = NAME_MAX;

// Temporary names are told apart by the process and a counter, so two
// programs writing into one folder never share one.
std::string TemporaryName(const std::string& target) {
    static unsigned long counter = 0;
    std::string tail(1, '.');
    tail += std::to_string(::getpid());
    tail += '-';
    tail += std::to_string(++counter);
    tail += ".tmp";
    std::string name = FileNamePart(target);
    if (name.size() + tail.size() > kMaxNameLength) name.resize(kMaxNameLength - tail.size());
    return FileFolder(target) + name + tail;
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

int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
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
            temporary = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool PutInPlace(const std::string& temporary, const std::string& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}
