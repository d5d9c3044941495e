// TEMPORARY until the platform branch lands.
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include "platform/core/file_replacement.h"
#include "platform/core/file_system.h"
// A descriptor that cannot be synced (EINVAL) or lives on a read-only file system (EROFS) counts
// as synced, so only other fsync failures give false.
bool SyncToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }
void SyncFolderOf(const std::string& path) {
    const std::string f = FileFolder(path);
    // An empty folder means the working folder; if the folder cannot be opened, the sync is
    // skipped without a report.
    const int fd = ::open(f.empty() ? "." : f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) { ::fsync(fd); ::close(fd); }
}
#include "platform/core/termination.h"
void InstallTerminationHandlers() {}
TerminationDeferred::TerminationDeferred() {}
TerminationDeferred::~TerminationDeferred() {}
bool TerminationRequested() { return false; }
SignalsHeldBack::SignalsHeldBack() {}
SignalsHeldBack::~SignalsHeldBack() {}
void RemoveStaleTemporaries(const std::string&) {}
