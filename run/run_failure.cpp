#include "run/run_failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"

namespace {

// Denied by the permissions, not by a file system mounted read-only.
bool MayNotWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

// The folder the file is made in, as the user would type it.
std::string FolderOf(const std::string& path) {
    std::string folder = FileFolder(path);
    if (folder.empty()) return ".";
    if (folder.size() > 1) folder.pop_back();
    return folder;
}

// Why the file `path` was denied, with what to do; "" when none of these.
std::string DeniedBecause(const std::string& path) {
    if (FolderExists(path)) return "A folder stands under that name: remove or rename the folder to use that name again.";
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && MayNotWrite(path)) return "The file is read-only for this user: make it writable to use that name.";
    // The file is written beside its name and renamed into place, or made anew: in its folder either way.
    const std::string folder = FolderOf(path);
    if ((exists || errno == ENOENT) && MayNotWrite(folder)) {
        return "The folder \"" + folder +
               "\" is read-only for this user, so the file cannot be written in it: make the folder writable, or "
               "use an input file in another folder.";
    }
    return "";
}

}  // namespace

std::string RunFailureText(const std::exception& e) {
    const std::string text = MessageNamingFile(e);
    const auto* io = dynamic_cast<const InOutError*>(&e);
    if (io == nullptr || io->Cause() != IoCause::AccessDenied || io->Path().empty()) return text;
    const std::string because = DeniedBecause(io->Path());
    return because.empty() ? text : text + " " + because;
}
