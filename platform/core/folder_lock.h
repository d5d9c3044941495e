#pragma once
// Advisory locks (flock) for the runs started from one folder: the folder's
// own lock, by which they take turns with the folder's fixed-name lists, and
// a lock on one file, by which a run marks a file of the folder as its own and
// in use. Only programs that take the same locks are kept out. POSIX, no Qt.
#include <string>
#include <utility>
#include <vector>

// The folder's turn, held while the object lives: an exclusive lock on an open
// of the folder itself, so no file is added to it. The constructor waits while
// another process holds the turn; one made while this process holds a turn
// already is part of that turn (no second lock, no wait on itself). On a file
// system without locks the turn is taken without one. Throws InOutError
// ("Path not found") when the folder cannot be opened.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    // Puts back every file set aside, then releases the lock.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The turn this process holds, or nullptr.
    static FolderLock* Held();
    // Moves the folder's file `name` to a private name of this turn; when the
    // turn ends it goes back under `name`, replacing what then stands there.
    // Throws InOutError when it cannot be moved.
    void SetAside(const std::string& name);

private:
    FolderLock* outer_ = nullptr;  // the turn this one is part of, nullptr for the outermost
    int folder_ = -1;              // the open folder the lock is on
    std::vector<std::pair<std::string, std::string>> aside_;  // (name, private name), in the order set aside
};

// A lock on one file, taken without waiting and held until Release or the end
// of the object. Where the file system has no locks it only keeps the file open.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file and locks it; false (nothing held) when it cannot be
    // opened or another open of it, in this or another process, holds a lock.
    bool Take(const std::string& path);
    void Release();
    bool Holds() const { return file_ >= 0; }
    // True when `path` names the file held, whatever name it had when taken.
    bool IsAt(const std::string& path) const;
    // The held file's whole content, read through the lock's own open of it,
    // wherever its name has gone meanwhile. Throws InOutError ("Disk read error").
    std::string Content() const;

private:
    int file_ = -1;
};

// True when `path` is a file that another open, in this or another process,
// holds locked.
bool FileLockedElsewhere(const std::string& path);
