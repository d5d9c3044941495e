#pragma once
// Line-oriented text files. Every file is written with CR LF line ends;
// readers accept CR LF, LF and a lone CR, and a last line without a line end.
// Files are closed on every path out (RAII), also when an error is thrown.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/errors.h"

// Reads the whole file into lines (line ends removed). Throws InOutError
// (e.g. "File not found") when it cannot be opened or read.
std::vector<std::string> ReadTextLines(const std::string& path);
// As ReadTextLines, but returns false instead of throwing when the file cannot
// be opened (for readers that report "could not be opened" themselves).
bool TryReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Reads the whole file as bytes. Returns false when it cannot be opened (a
// folder counts as such); throws InOutError when reading fails once it is open.
bool TryReadFileBytes(const std::string& path, std::string& bytes);

// Splits a text into lines at CR LF, LF or a lone CR.
std::vector<std::string> SplitLines(const std::string& text);

// A text file open for writing. Throws InOutError on every failure, also a
// full disk found at Close; the destructor closes a file still open silently.
class TextWriter {
public:
    enum class Mode { Create, Append };
    TextWriter() = default;
    TextWriter(const std::string& path, Mode mode) { Open(path, mode); }
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Create truncates or creates; Append requires the file to exist ("File not found" otherwise).
    void Open(const std::string& path, Mode mode);
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

    void Write(const std::string& text);
    void WriteLine(const std::string& text = {});  // text followed by CR LF
    void Flush();
    void Close();  // flushes and closes; reports a failed write

private:
    void Fail(int err);
    std::FILE* file_ = nullptr;
    std::string path_;
};

// Writes lines with CR LF to a new file; the file is complete or an InOutError is thrown.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
