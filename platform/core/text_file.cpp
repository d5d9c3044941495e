/*
 * Reads whole files into memory and writes text through TextWriter, which opens a file in one of
 * three modes. Create truncates the file and writes in place. Append writes at the end and keeps a
 * duplicated descriptor and the starting length, so that Abandon can cut the file back. Replace,
 * where the target allows it, writes into a temporary beside the target that only Commit puts in
 * place; otherwise it writes the target directly. Every error goes through Fail, which drops the
 * open file and any temporary before throwing InOutError.
 */
#include "platform/core/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/core/file_replacement.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// CR, LF or CRLF each end one line: "a\r\nb\n" gives "a" and "b", and "a\n\nb" keeps the empty
// middle line. A last line without an ending is kept only if it has characters, so "a\n" gives one
// line and "" gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    bool pending = false;  // a line has started and not yet been ended
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current.push_back(c);
            pending = true;
        }
    }
    if (pending) lines.push_back(current);
    return lines;
}

// A folder is reported as EACCES before any open, and a read error after partial reading as EIO.
// TryReadFileBytes turns EIO into a thrown error instead of false.
static bool ReadWhole(const std::string& path, std::string& text, int& err) {
    if (IsFolder(path)) {
        err = EACCES;
        return false;
    }
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        err = errno;
        return false;
    }
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) text.append(buf, n);
    if (std::ferror(f.get())) {
        err = EIO;
        return false;
    }
    return true;
}

bool TryReadFileBytes(const std::string& path, std::string& bytes) {
    std::string text;
    int err = 0;
    if (!ReadWhole(path, text, err)) {
        if (err == EIO) throw InOutError(IoCause::DiskReadError, path);
        return false;
    }
    bytes = std::move(text);
    return true;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::string text;
    int err = 0;
    if (!ReadWhole(path, text, err)) throw InOutError(InOutError::CauseFromErrno(err, false), path);
    return SplitLines(text);
}

bool TryReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    int err = 0;
    if (!ReadWhole(path, text, err)) return false;
    lines = SplitLines(text);
    return true;
}

// Destroying a writer without Close discards its work: the file is closed, a Replace temporary is
// deleted and the append descriptor released, but an append is not cut back.
TextWriter::~TextWriter() {
    Drop();
    ReleaseCutBack();
}

void TextWriter::Open(const std::string& path, Mode mode) {
    // Reopening first commits whatever the writer had open, which can throw for the earlier file
    // before the new one is touched.
    Close();
    path_ = path;
    if (IsFolder(path)) Fail(EACCES);
    switch (mode) {
        case Mode::Create:
            file_ = std::fopen(path.c_str(), "wb");
            if (!file_) Fail(errno);
            break;
        case Mode::Append: {
            struct stat st {};
            // Append needs an existing file; a missing one is reported as ENOENT rather than
            // created.
            if (::stat(path.c_str(), &st) != 0) Fail(ENOENT);
            file_ = std::fopen(path.c_str(), "ab");
            if (!file_) Fail(errno);
            // A descriptor of its own, so the cut-back reaches this file even after it is closed.
            cutBackFd_ = ::dup(::fileno(file_));
            if (cutBackFd_ < 0 || ::fstat(cutBackFd_, &st) != 0) Fail(errno);
            startLength_ = static_cast<long long>(st.st_size);
            break;
        }
        case Mode::Replace: {
            target_ = ReplacementTarget(path);
            if (!ReplacesByRename(target_)) {
                file_ = std::fopen(path.c_str(), "wb");
                if (!file_) Fail(errno);
                break;
            }
            const int fd = CreateTemporaryBeside(target_, temporary_);
            if (fd < 0) Fail(errno);
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                const int err = errno;
                ::close(fd);
                Fail(err);
            }
            break;
        }
    }
}

void TextWriter::Drop() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void TextWriter::ReleaseCutBack() {
    if (cutBackFd_ >= 0) ::close(cutBackFd_);
    cutBackFd_ = -1;
}

void TextWriter::Fail(int err) {
    // A Replace file that failed can never be put in place.
    Drop();
    throw InOutError(InOutError::CauseFromErrno(err, true), path_);
}

void TextWriter::Write(const std::string& text) {
    if (!file_) throw InOutError(IoCause::FileNotOpen, path_);
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno);
}

void TextWriter::WriteLine(const std::string& text) {
    Write(text);
    Write("\r\n");
}

void TextWriter::Flush() {
    if (!file_) throw InOutError(IoCause::FileNotOpen, path_);
    if (std::fflush(file_) != 0) Fail(errno);
}

// The file is taken out of file_ before closing, so a throw from Fail has nothing left to close
// twice. A flush failure's errno replaces the stream's earlier error flag, which alone counts as
// EIO, and a close failure counts only when nothing failed before it.
void TextWriter::Finish() {
    if (!file_) return;
    std::FILE* f = file_;
    file_ = nullptr;
    bool bad = std::ferror(f) != 0;
    int err = bad ? EIO : 0;
    if (std::fflush(f) != 0) {
        bad = true;
        err = errno;
    }
    if (std::fclose(f) != 0 && !bad) {
        bad = true;
        err = errno;
    }
    if (bad) Fail(err);
}

void TextWriter::Commit() {
    Finish();
    if (!temporary_.empty()) {
        // A failed rename throws through Fail, which deletes the temporary.
        if (!PutInPlace(temporary_, target_)) Fail(errno);
        temporary_.clear();
    }
    ReleaseCutBack();
}

void TextWriter::Close() { Commit(); }

// Deletes a Replace temporary and, for Append, truncates the file back to its length at Open,
// removing every line added since.
void TextWriter::Abandon() {
    Drop();
    // Nothing is left to report: the error that made the writer give up is the one shown.
    if (cutBackFd_ >= 0) (void)::ftruncate(cutBackFd_, static_cast<off_t>(startLength_));
    ReleaseCutBack();
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    TextWriter w(path, TextWriter::Mode::Replace);
    for (const auto& line : lines) w.WriteLine(line);
    w.Close();
}
