#pragma once
// Run-time errors raised by the platform layer and by the program.
// Each carries the exact text that is shown to the user in an OK box.
#include <stdexcept>
#include <string>

// Base of every error the program reports to the user; what() is the text shown.
class KorvaneError : public std::runtime_error {
public:
    explicit KorvaneError(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a number: "'abc' is not a valid floating point value".
class ConversionError : public KorvaneError {
public:
    using KorvaneError::KorvaneError;
    static ConversionError NotAFloat(const std::string& text);   // "'x' is not a valid floating point value"
    static ConversionError NotAnInteger(const std::string& text);  // "'x' is not a valid integer value"
};

// An index outside its bounds or an integer overflow.
class RangeError : public KorvaneError {
public:
    RangeError() : KorvaneError("Range check error") {}
    using KorvaneError::KorvaneError;
};

// Causes of input/output errors, each with a fixed text (IoCauseText).
enum class IoCause {
    FileNotFound,      // "File not found"
    PathNotFound,      // "Path not found"
    AccessDenied,      // "Access denied"
    DiskFull,          // "Disk full"
    ReadBeyondEnd,     // "Read beyond end of file"
    DiskReadError,     // "Disk read error"
    DiskWriteError,    // "Disk write error"
    FileNotOpen,       // "File not open"
    InvalidFileName,   // "Invalid file name"
};

const char* IoCauseText(IoCause cause);

// An input/output error: what() is the cause text, e.g. "File not found".
class InOutError : public KorvaneError {
public:
    InOutError(IoCause cause, std::string path = {});
    IoCause Cause() const { return cause_; }
    const std::string& Path() const { return path_; }
    // Maps an errno value of a failed file operation to its cause.
    static IoCause CauseFromErrno(int err, bool writing);

private:
    IoCause cause_;
    std::string path_;
};

// The text of an error for a run without a window, where no dialog shows
// which file it concerns: an input/output error's cause followed by its file
// ("Disk full: \"/data/run.res\"."), every other error's own text.
std::string MessageNamingFile(const std::exception& e);
