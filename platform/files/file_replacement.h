#pragma once
// Replacing a file without risking the earlier one: the new content is written
// to a temporary file beside the target (in its folder, so that putting it in
// place is a rename that never crosses file systems) and put in place only
// when it is complete and closed. TextWriter's Replace mode is built on these.
#include <string>

#include "platform/files/file_identity.h"

// The file a replacement of `path` puts in place: `path` itself, or the file
// that a link at `path` leads to, so that the link stays a link.
std::string ReplacementTarget(const std::string& path);

// Whether `target` is written through a temporary file: it does not exist yet
// or is a regular file. A device (/dev/full) or a pipe is written in place.
bool ReplacesByRename(const std::string& target);

// Creates a new, empty temporary file beside `target` and gives its name
// ("<name>.<pid>-<n>.tmp"; a name too long for that is cut and ends in "~" and
// a digest of the whole name, so two long names never share temporaries). It
// is open for writing only. It gets the permissions of the existing target
// (those of a new file otherwise) and is locked (flock) through the returned
// descriptor, so that a run on another machine sharing the folder can tell it
// is live; the lock lasts as long as an open of that descriptor (or a dup of
// it). First removes the stale temporary files of `target`
// (RemoveStaleTemporaries). Returns its descriptor, or -1 with errno set: the
// folder is missing or not writable, or an existing target is not writable
// (EACCES, as opening it would be).
int CreateTemporaryBeside(const std::string& target, std::string& temporary);

// Removes the temporary files of `target` that a process left when it died
// before putting them in place (a killed run): those named as
// CreateTemporaryBeside names them for `target` whose process no longer runs
// on this machine and that no open holds locked (where the file system has no
// locks, the number alone decides). Never a live run's file, nor another
// name's, nor anything but a regular file (a link is not followed). A file
// such a process had moved aside in RemoveIfStillOwn ("<name>.<pid>-<n>.aside",
// locked as a temporary is while it stands there) is put back under the name
// instead, unless a file stands there, and removed then. Quiet: a file that
// cannot be removed stays, and errno is kept.
void RemoveStaleTemporaries(const std::string& target);

// Flushes the file's data to the disk (fsync), so that a power cut after the
// rename that follows leaves the new file, never an empty one; false with errno set.
// A device or a pipe, which has nothing to flush, counts as flushed.
bool SyncToDisk(int fd);
// The same for the folder that holds `path`, after a rename into it. Quiet:
// errno is kept.
void SyncFolderOf(const std::string& path);

// Puts `temporary` in place of `target` by renaming it; false with errno set.
bool PutInPlace(const std::string& temporary, const std::string& target);

enum class OwnRemoval { Removed, NotOwn, Failed };

// Removes the file `path` names (under a link, the file it leads to, as a
// replacement writes it; the link stays) while it is still the file `own`
// records (the same file, of that length and change time), and never one
// that another program puts under the name meanwhile: the file is moved to a
// name of this process's own ("<name>.<pid>-<n>.aside"), locked there as a
// temporary is, and removed only when what was moved is the file looked at;
// another one goes back under the name unless a newer one has taken it since,
// which then stays (the one moved is removed, as the newer one would have
// replaced it). Where the name stands for no file or another one, the file
// may be held aside by another process's removal at that moment: it is taken
// from there, and the name looked at once more. NotOwn: the name stood for
// another file, or for none, and nothing of this process's was removed; also
// when the file moved aside was taken meanwhile by another run's writer (a
// run on another machine, without locks, that took this process for dead),
// whatever it left under the name then staying. Failed, with errno set: the
// file could not be moved or removed, and stays under its name. The three
// signals are held back meanwhile.
OwnRemoval RemoveIfStillOwn(const std::string& path, const FileIdentity& own);

// The name beside `target` made of its name and `tail` (".lock", or
// ".<pid>-<n>.tmp"), cut and marked with a digest of the whole name as the
// temporaries' names are when too long for a folder entry.
std::string NameBeside(const std::string& target, const std::string& tail);

// A name of this process's own beside `target`, "<name>.<pid>-<n>.tmp" (cut
// as NameBeside cuts it), never given twice: a temporary's, as
// RemoveStaleTemporaries knows them.
std::string TemporaryName(const std::string& target);

// Renames `from` to `to` while no file stands there; false with errno EEXIST
// when one does. Without RENAME_NOREPLACE and without hard links (an NFS
// client without them) the name is looked at first, and a file landing in
// between is the one replaced.
bool RenameUnlessTaken(const std::string& from, const std::string& to);
