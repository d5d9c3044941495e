#pragma once
// The Save/run dialogue's file rules, which need no window: the input file's
// name chosen in the save dialog, the one-dot rule, folder comparison and
// the folder a step works in.
#include <string>

#include "platform/core/save_rules.h"  // the one-dot rule, shared with the tools
#include "platform/core/services.h"

// The name Save/run writes: the chosen name with its extension replaced by
// ".INP" (added when it has none). When the folder already holds a file whose
// name differs from that only in letter case (run.inp), that file's name is
// returned, so it is overwritten after the question rather than joined by a twin.
std::string InputFileNameFor(const std::string& chosen);

// The refusal of every open command whose chosen file does not exist, and
// the question of every save command whose file does.
inline constexpr const char* kFileDoesNotExistMessage = "File does not exist, please select another one,";
inline constexpr const char* kOverwriteQuestion = "The file already exists, overwrite?";

// True when two folders name the same place (compared as canonical paths).
bool SameFolder(const std::string& a, const std::string& b);

// Makes the folder current; raises InOutError ("Path not found") when it cannot.
void EnterFolder(const std::string& folder);

// Makes a folder current for the life of the object and goes back afterwards,
// also when an error leaves the scope. Raises InOutError ("Path not found")
// when the folder cannot be entered.
class InFolder {
public:
    explicit InFolder(const std::string& folder);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::string previous_;
};
