#pragma once
// Which file a name stands for, and how long it is: a series records it for
// its result files after each year and finds out, before it appends the next,
// whether another program has replaced or changed them meanwhile. POSIX, no Qt.
#include <string>

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;  // bytes; -1: nothing recorded
    bool Known() const { return size >= 0; }
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file; false (nothing known) when fstat fails.
bool IdentityOfOpen(int fd, FileIdentity& identity);
// The identity of the regular file a path names (links followed); false when
// there is none.
bool IdentityOfPath(const std::string& path, FileIdentity& identity);
