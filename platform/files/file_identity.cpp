/*
 * Fills a FileIdentity from stat data of an open descriptor or of a path; both routes go through
 * FromStat, so they accept the same files and record the same fields.
 */
#include "platform/files/file_identity.h"

#include <sys/stat.h>

namespace {

bool FromStat(const struct stat& st, FileIdentity& identity) {
    // Anything but a regular file returns false before any field is written, so the caller's
    // identity stays as it was.
    if (!S_ISREG(st.st_mode)) return false;
    identity.device = static_cast<unsigned long long>(st.st_dev);
    identity.inode = static_cast<unsigned long long>(st.st_ino);
    identity.size = static_cast<long long>(st.st_size);
    identity.changeSeconds = static_cast<long long>(st.st_ctim.tv_sec);
    identity.changeNanoseconds = static_cast<long long>(st.st_ctim.tv_nsec);
    identity.modifySeconds = static_cast<long long>(st.st_mtim.tv_sec);
    identity.modifyNanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    return true;
}

}  // namespace

bool IdentityOfOpen(int fd, FileIdentity& identity) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && FromStat(st, identity);
}

bool IdentityOfPath(const std::string& path, FileIdentity& identity) {
    struct stat st {};
    // Uses stat, not lstat, so a symbolic link yields the identity of the file it leads to.
    return ::stat(path.c_str(), &st) == 0 && FromStat(st, identity);
}
