#pragma once
// The folder's turn: runs started from one folder (other windows, korvane-run)
// write and read lists of fixed names there (Error.lst, Warning.lst), so each
// takes the folder's turn for the time it writes and reads them. The turn is
// an advisory lock (flock); only programs that take the same lock are kept
// out. POSIX, no Qt.
#include <string>

#include "platform/core/errors.h"

// The hidden file the turn is locked on where a folder itself cannot be
// locked (a network file system locks only files open for writing). It is
// left in the folder: removing a lock file would let two runs lock two files.
inline constexpr const char* kTurnLockFileName = ".korvane-lists.lock";

// The wait for the turn was given up (the wait service said so: the user
// cancelled, or a run without a window waited too long). Nothing was locked.
class TurnNotTaken : public KorvaneError {
public:
    explicit TurnNotTaken(const std::string& folder);
};

// The folder's turn, held while the object lives. The constructor waits while
// another process holds the turn, through the wait service (KeepWaiting),
// which may give the wait up (TurnNotTaken). One made while this process
// holds a turn already is part of that turn (no second lock, no wait on
// itself). The lock is taken on an open of the folder itself, so nothing is
// added to it; where the file system refuses that (NFS), on the hidden file
// kTurnLockFileName opened for writing. Where the file system has no locks at
// all (ENOLCK), the turn is taken without one, and the first time in the
// program this is said in a message. Throws InOutError ("Path not found")
// when the folder cannot be opened.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The turn this process holds, or nullptr.
    static FolderLock* Held();

private:
    FolderLock* outer_ = nullptr;  // the turn this one is part of, nullptr for the outermost
    int fd_ = -1;                  // the open the lock is on
};

// The text shown while the turn is awaited.
std::string TurnWaitText(const std::string& folder);
// The message given once when a folder keeps no locks.
std::string NoTurnsMessage(const std::string& folder);
