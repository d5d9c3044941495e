#pragma once
// The words of a text file of the Output page (a result, frequency or group
// file) that could not be opened: one text for the windows and the
// windowless tools alike.
#include <string>

// A file that could not be opened for reading. One that is not there is said
// to be missing, with where it comes from (a result or frequency file: from a
// run); any other is one that may be damaged or in use.
std::string CannotReadMessage(const std::string& fileName);

// A file that could not be created for writing.
std::string CannotCreateMessage(const std::string& fileName);
