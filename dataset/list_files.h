#pragma once
// Names of the two transient lists in the start-up folder and the header of
// the error list; a list of 3 or more lines holds at least one entry.
inline constexpr const char* kErrorListName = "Error.lst";
inline constexpr const char* kWarningListName = "Warning.lst";
inline constexpr const char* kErrorListHeader = " THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:";
inline constexpr int kListLinesWithEntries = 3;
