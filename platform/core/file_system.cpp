/*
 * Wraps std::filesystem with error codes, so a failure reads as false or an empty string instead
 * of an exception; name parts come from plain string work at the last '/', and AbsolutePath
 * resolves only the folder part.
 */
#include "platform/core/file_system.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string CurrentFolder() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

bool SetCurrentFolder(const std::string& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    return !ec;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool NothingNamed(const std::string& path) {
    std::error_code ec;
    // A failing status, such as on a folder that cannot be searched, reports type none rather than
    // not_found, so the answer is then false.
    return !path.empty() && fs::status(path, ec).type() == fs::file_type::not_found;
}

bool DeleteFile(const std::string& path) {
    // Only regular files are removed, so a folder or a missing name gives false.
    if (!FileExists(path)) return false;
    std::error_code ec;
    return fs::remove(path, ec);
}

std::string FileFolder(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNamePart(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FileExtension(const std::string& path) {
    std::string name = FileNamePart(path);
    std::size_t dot = name.find_last_of('.');
    // The dot is searched in the name part alone: "run.v2.inp" gives ".inp", and a name such as
    // ".profile" counts wholly as an extension.
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool NamesAFolder(const std::string& path) {
    const std::string name = FileNamePart(path);
    return name.empty() || name == "." || name == "..";
}

std::string ChangeExtension(const std::string& path, const std::string& ext) {
    std::string folder = FileFolder(path);
    std::string name = FileNamePart(path);
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.resize(dot);
    return folder + name + ext;
}

std::string CanonicalPath(const std::string& path) {
    std::error_code ec;
    // weakly_canonical resolves the leading folders that exist and keeps the rest as written;
    // trailing slashes are then removed, but a lone "/" stays.
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string AbsolutePath(const std::string& path) {
    if (NamesAFolder(path)) return CanonicalPath(path);
    const std::string folder = FileFolder(path);
    // A bare name is resolved against ".", so "run.inp" becomes the current folder joined with
    // "run.inp".
    return JoinPath(CanonicalPath(folder.empty() ? "." : folder), FileNamePart(path));
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
