#pragma once
// Which file a name stands for, how long it is and when it last changed: a
// series records it for its result files after each year and finds out,
// before it appends the next, whether another program has replaced or changed
// them meanwhile. The change time moves with every write, also one that keeps
// the length, and no program can set it back. POSIX, no Qt.
#include <string>

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;  // bytes; -1: nothing recorded
    long long changeSeconds = 0;      // change time (st_ctim)
    long long changeNanoseconds = 0;
    long long modifySeconds = 0;      // modification time (st_mtim), which a rename keeps
    long long modifyNanoseconds = 0;
    bool Known() const { return size >= 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file; false (nothing known) when fstat fails.
bool IdentityOfOpen(int fd, FileIdentity& identity);
// The identity of the regular file a path names (links followed); false when
// there is none.
bool IdentityOfPath(const std::string& path, FileIdentity& identity);
