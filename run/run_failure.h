#pragma once
// What the front ends say of an error that ended a run: the input/output
// error with its file, and, where the run was denied a file it writes, what
// stands in the way and what to do about it. No Qt.
#include <exception>
#include <string>

// MessageNamingFile's text ("Access denied: \"/data/s.res\"."), followed for
// an "Access denied" by its cause when it is one of these, with the next
// step: a folder under the file's name (remove or rename it), a file the user
// may not write (make it writable), a folder in which the user may not make
// the file (make it writable, or use another one). Any other error's text as
// MessageNamingFile gives it.
std::string RunFailureText(const std::exception& e);
