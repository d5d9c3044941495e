#pragma once
#include <exception>
#include <string>

#include "platform/core/errors.h"

// Names of the two transient lists in the start-up folder and their headers;
// a list of 3 or more lines holds at least one entry.
inline constexpr const char* kErrorListName = "Error.lst";
inline constexpr const char* kWarningListName = "Warning.lst";
inline constexpr const char* kErrorListHeader = " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:";
inline constexpr const char* kWarningListHeader = " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:";
inline constexpr int kListLinesWithEntries = 3;

// What a run says, once, when one of its lists cannot be written into the
// start-up folder: the list's full path, the cause and what to do. The run
// goes on from what it holds itself.
std::string ListNotWrittenMessage(const std::string& listPath, const InOutError& e);
// Shows that message for the list `listName` of the current folder, the first
// time only: each list's failure is said once from the program's start (a
// series that cannot write its list says so once, not every year).
void ShowListNotWritten(const char* listName, const InOutError& e);
// What the window says when a list its run wrote could not be removed: the
// list's full path (`e`'s, an InOutError's) and the cause. The list stays; a
// run never depends on its lists, so this one goes on.
std::string ListNotRemovedMessage(const std::exception& e);
// The program starts: each list's failure is to be said again.
void ForgetListsNotWrittenSaid();
// The full path of the list `listName` in the current folder.
std::string ListPath(const char* listName);
