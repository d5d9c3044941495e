#pragma once
// File rules of the Save/run road that need no window: the input file's name
// chosen in the save dialog, the one-dot rule, folder comparison and the
// deletion of the lists and result files.
#include <string>

// The name Save/run writes: the chosen name with its extension replaced by
// ".INP" (added when it has none). When the folder already holds a file whose
// name differs from that only in letter case (run.inp), that file's name is
// returned, so it is overwritten after the question rather than joined by a twin.
std::string InputFileNameFor(const std::string& chosen);

// The number of '.' characters in a file name.
int DotCount(const std::string& name);
// The one-dot rule of every file a save command names: more than one dot in
// the name part (a folder may have dots of its own) is refused with this message.
bool TooManyDots(const std::string& path);
inline constexpr const char* kTooManyDotsMessage =
    "The number of dots (.) in the file name should not be greater than 1. Please adjust.";
// The refusal of every open command whose chosen file does not exist, and
// the question of every save command whose file does.
inline constexpr const char* kFileDoesNotExistMessage = "File does not exist, please select another one,";
inline constexpr const char* kOverwriteQuestion = "The file already exists, overwrite?";

// True when two folders name the same place (compared as canonical paths).
bool SameFolder(const std::string& a, const std::string& b);

// Deletes the file when it exists; a file that exists and cannot be deleted
// raises InOutError ("Access denied"), which ends the command.
void DeleteIfExists(const std::string& path);

// Makes the folder current; raises InOutError ("Path not found") when it cannot.
void EnterFolder(const std::string& folder);
