#pragma once
// File-system services: the current folder, existence, deletion and the parts
// of a file name. Extensions are taken from the name part only, so a dot in a
// folder name ("dir.v1/run") is never mistaken for one.
#include <string>

std::string CurrentFolder();                         // absolute, without trailing '/'
bool SetCurrentFolder(const std::string& folder);   // false when it cannot be entered
bool FileExists(const std::string& path);            // a regular file (not a folder)
bool FolderExists(const std::string& path);          // a folder (a link to one counts)
// Nothing of that name: no file, no folder (a link that leads nowhere counts as
// nothing). False when the answer is unknown, e.g. a folder that cannot be searched.
bool NothingNamed(const std::string& path);
bool DeleteFile(const std::string& path);            // true when a file was removed
std::string FileFolder(const std::string& path);     // folder part with trailing '/', "" when none
std::string FileNamePart(const std::string& path);   // name with extension, no folder
std::string FileExtension(const std::string& path);  // ".ext" of the name part, "" when none
// The path can only name a folder: its name part is empty (it ends in '/'), "." or "..".
bool NamesAFolder(const std::string& path);
// Replaces the extension of the name part (ext given with its dot, or "" to drop it).
std::string ChangeExtension(const std::string& path, const std::string& ext);
// The name the user gave, made absolute: its folder as CanonicalPath gives
// it, its name part as it is, so that a name that is a link keeps the name
// (and the folder) of the link rather than those of the file it leads to.
std::string AbsolutePath(const std::string& path);
// Absolute path with "." and ".." and links resolved as far as the folders exist.
std::string CanonicalPath(const std::string& path);
// Joins a folder and a name with exactly one '/'.
std::string JoinPath(const std::string& folder, const std::string& name);
