#pragma once
// Replacing a file without risking the earlier one: the new content is written
// to a temporary file beside the target (in its folder, so that putting it in
// place is a rename that never crosses file systems) and put in place only
// when it is complete and closed. TextWriter's Replace mode is built on these.
#include <string>

// The file a replacement of `path` puts in place: `path` itself, or the file
// that a link at `path` leads to, so that the link stays a link.
std::string ReplacementTarget(const std::string& path);

// Whether `target` is written through a temporary file: it does not exist yet
// or is a regular file. A device (/dev/full) or a pipe is written in place.
bool ReplacesByRename(const std::string& target);

// Creates a new, empty temporary file beside `target` and gives its name. It
// gets the permissions of the existing target (those of a new file otherwise).
// Returns its descriptor, or -1 with errno set: the folder is missing or not
// writable, or an existing target is not writable (EACCES, as opening it would be).
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Puts `temporary` in place of `target` by renaming it; false with errno set.
bool PutInPlace(const std::string& temporary, const std::string& target);
