#pragma once
// Line-oriented text files. Every file is written with CR LF line ends;
// readers accept CR LF, LF and a lone CR, and a last line without a line end.
// Files are closed on every path out (RAII), also when an error is thrown.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/files/file_identity.h"

// Reads the whole file into lines (line ends removed). Throws InOutError
// (e.g. "File not found") when it cannot be opened or read.
std::vector<std::string> ReadTextLines(const std::string& path);
// As ReadTextLines, but returns false instead of throwing when the file cannot
// be opened (for readers that report "could not be opened" themselves).
bool TryReadTextLines(const std::string& path, std::vector<std::string>& lines);

// Reads the whole file as bytes. Returns false when it cannot be opened (a
// folder counts as such); throws InOutError when reading fails once it is open.
bool TryReadFileBytes(const std::string& path, std::string& bytes);
// The same, giving the system's cause when it cannot be opened (a file the
// user may not read: Access denied; a folder: Access denied).
bool TryReadFileBytes(const std::string& path, std::string& bytes, IoCause& cause);

// Splits a text into lines at CR LF, LF or a lone CR.
std::vector<std::string> SplitLines(const std::string& text);

// An append that found its file no longer the one recorded: another program
// replaced or changed it, or it is gone (nothing was written); or, once the
// addition was written, the name led to another file or to none, or another
// program had cut the file, added to it or overwritten the addition while it
// was written (the addition was taken out again).
class FileChangedError : public KorvaneError {
public:
    enum class Kind { Changed, Gone, ReplacedWhileWritten, GoneWhileWritten, ChangedWhileWritten };
    explicit FileChangedError(const std::string& path, Kind kind = Kind::Changed)
        : KorvaneError(TextFor(path, kind)), path_(path), kind_(kind) {}
    const std::string& Path() const { return path_; }
    Kind What() const { return kind_; }

private:
    static std::string TextFor(const std::string& path, Kind kind) {
        switch (kind) {
            case Kind::Gone:
                return "The file " + path + " was deleted or renamed by another program.";
            case Kind::ReplacedWhileWritten:
                return "The file " + path + " was replaced by another program while it was written.";
            case Kind::GoneWhileWritten:
                return "The file " + path + " was deleted or renamed by another program while it was written.";
            case Kind::ChangedWhileWritten:
                return "The file " + path + " was changed by another program while it was written.";
            case Kind::Changed:
                break;
        }
        return "The file " + path + " was changed by another program.";
    }
    std::string path_;
    Kind kind_;
};

// A text file open for writing. Throws InOutError on every failure, also a
// full disk found when the file is finished.
//   Create writes the file in place (created, or truncated);
//   Append adds to an existing file ("File not found" otherwise; "Access
//     denied" for one the user may not write, whatever its identity). What is
//     written is kept in memory and added in one write when the file is
//     finished, so a process killed meanwhile adds nothing and a kill can
//     never leave a cut addition. Given an identity, the file must still be
//     that one (the same file, of the recorded length and change time), both
//     when it is opened and right before the write: otherwise
//     FileChangedError and nothing is written; once written, the name must
//     still lead to the file written, the file's length must be the length
//     found right before the write plus the addition, with the addition at
//     its end, and the addition must read back as written: otherwise the
//     addition is taken out again and FileChangedError tells so (an
//     overwrite of the earlier bytes that keeps the length, by another
//     program during the write, stays unseen; so does any overwrite in a
//     file this user may add to but not read). Until it is committed, the
//     addition can be cut off again;
//   Replace writes a temporary file beside the target, flushed to the disk
//     and put in place only when the file is complete: a failure leaves the
//     earlier file as it was. A target that is not a regular file (a device)
//     is written in place.
// Close is Finish then Commit; a writer that writes several files together
// finishes them all before it commits any. The destructor closes a file still
// open silently, drops an addition never written and removes a temporary
// file that was never put in place.
class TextWriter {
public:
    enum class Mode { Create, Append, Replace };
    TextWriter() = default;
    TextWriter(const std::string& path, Mode mode, const FileIdentity& expected = {}) { Open(path, mode, expected); }
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Closes (and commits) a file still open, then opens `path`. `expected`
    // is used by Append only.
    void Open(const std::string& path, Mode mode, const FileIdentity& expected = {});
    bool IsOpen() const { return file_ != nullptr || appending_; }
    const std::string& Path() const { return path_; }
    // The file a Replace puts in place (a link's file), otherwise Path().
    const std::string& Target() const { return target_.empty() ? path_ : target_; }

    void Write(const std::string& text);
    void WriteLine(const std::string& text = {});  // text followed by CR LF
    void Flush();
    // Writes what is still held, flushes to the disk and closes; reports a
    // failed write (a Replace file is then removed, an Append cut back).
    void Finish();
    // Puts a finished Replace file in place (finishing it first when still
    // open); keeps what an Append added. A failed rename removes the file.
    void Commit();
    void Close();  // Finish, then Commit
    // Never throws: closes the file and undoes it, removing a Replace file
    // not yet in place and cutting an Append file back to its length at Open.
    void Undo();
    // After Finish: the file written as it then stood; for Replace, after
    // Commit, the file as it stands under its name. After an addition was cut
    // off again: the file as the cut left it. Unknown for a device written in
    // place, and when nothing was written.
    const FileIdentity& Written() const { return written_; }

private:
    void Fail(int err);
    void Drop();  // closes the file silently and removes a temporary file not yet in place
    void ReleaseCutBack();  // Append: gives up the descriptor that could cut the file back
    void CutBack() noexcept;  // Append: cuts off what was added, then gives up the descriptor
    void AppendHeld();      // Append: the one write of what is held
    // Append: takes out the `length` bytes written that end at `end`, wherever
    // another program's cut or addition left them, then gives up the descriptor.
    void TakeOutAddition(long long end, std::size_t length) noexcept;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string target_;     // Replace: the file put in place (a link's file)
    std::string temporary_;  // Replace: the file written, until it is put in place
    int lockFd_ = -1;        // Replace: keeps the temporary file's lock until it is in place
    bool appending_ = false;     // Append: open, its text held in `held_`
    std::string held_;           // Append: the text to add
    FileIdentity expected_;      // Append: the file it must still be
    int cutBackFd_ = -1;         // Append: the file, until it is committed
    long long startLength_ = 0;  // Append: its length before the write, bytes
    FileIdentity written_;
};

// Writes lines with CR LF as the whole file, replacing it only when complete:
// on an InOutError the earlier file stays as it was.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);
