#pragma once
// What every save command shares, in the windows and in the windowless
// tools alike: the one-dot rule of the file's name, and the words of a write
// that failed once the file was begun (the disk full).
#include <string>

#include "platform/core/errors.h"

// The number of '.' characters in a file name.
int DotCount(const std::string& name);
// The one-dot rule of every file a save command names: more than one dot in
// the name part (a folder may have dots of its own) is refused with this message.
bool TooManyDots(const std::string& path);
inline constexpr const char* kTooManyDotsMessage =
    "The number of dots (.) in the file name should not be greater than 1. Please adjust.";

// True for the failures of a write under way (the disk full, a write
// error), as against those of creating the file (not found, access denied).
bool FailedWhileWriting(IoCause cause);

// The end of the message of a write that failed while writing, after "...
// could not be written" and a colon: the cause, what became of the file and
// what to do, as one sentence and a second ("the disk is full. The earlier
// file is kept; free some space on the disk and save again."). The file
// saved over stays as it was when `earlierKept`; otherwise none was left.
std::string WriteFailureEnd(IoCause cause, bool earlierKept);
