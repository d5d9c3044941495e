/*
 * Decides the shared parts of saving from strings alone: it counts a name's dots, applies the
 * one-dot test to the name part only, and builds a write failure's message from its cause and
 * whether the earlier file survived.
 */
#include "platform/core/save_rules.h"

#include <algorithm>

#include "platform/core/file_system.h"

int DotCount(const std::string& name) { return static_cast<int>(std::count(name.begin(), name.end(), '.')); }

bool TooManyDots(const std::string& path) { return DotCount(FileNamePart(path)) > 1; }

bool FailedWhileWriting(IoCause cause) { return cause == IoCause::DiskFull || cause == IoCause::DiskWriteError; }

std::string WriteFailureEnd(IoCause cause, bool earlierKept) {
    // Any cause other than DiskFull gets the write-error wording and advice.
    const bool full = cause == IoCause::DiskFull;
    const std::string what = full ? "the disk is full" : "the disk reported a write error";
    const std::string kept = earlierKept ? "The earlier file is kept" : "Nothing was saved";
    const std::string next = full ? "free some space on the disk and save again" : "save again, or in another folder";
    return what + ". " + kept + "; " + next + ".";
}
