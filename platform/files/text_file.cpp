#include "platform/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/core/file_system.h"
#include "platform/files/file_replacement.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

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

static bool ReadWhole(const std::string& path, std::string& text, int& err) {
    if (FolderExists(path)) {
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
    IoCause ignored = IoCause::FileNotFound;
    return TryReadFileBytes(path, bytes, ignored);
}

bool TryReadFileBytes(const std::string& path, std::string& bytes, IoCause& cause) {
    std::string text;
    int err = 0;
    if (!ReadWhole(path, text, err)) {
        if (err == EIO) throw InOutError(IoCause::DiskReadError, path);
        cause = InOutError::CauseFromErrno(err, false);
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

TextWriter::~TextWriter() {
    Drop();
    ReleaseCutBack();
}

void TextWriter::Open(const std::string& path, Mode mode, const FileIdentity& expected) {
    Close();
    path_ = path;
    target_.clear();
    written_ = {};
    if (FolderExists(path)) Fail(EACCES);
    switch (mode) {
        case Mode::Create:
            file_ = std::fopen(path.c_str(), "wb");
            if (!file_) Fail(errno);
            break;
        case Mode::Append: {
            FileIdentity now;
            if (!IdentityOfPath(path, now)) {
                // The file recorded has gone since: another program's doing, not a wrong name.
                if (expected.Known()) throw FileChangedError(path, FileChangedError::Kind::Gone);
                Fail(ENOENT);
            }
            // A file made read-only has a new change time too: it is said to
            // be unwritable, the true cause, rather than changed.
            if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) Fail(errno);
            // Refused before anything is computed or written: a series' other file, still its own, is not touched.
            if (expected.Known() && !(now == expected)) throw FileChangedError(path);
            expected_ = expected;
            held_.clear();
            appending_ = true;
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
            // The lock taken on the temporary file lasts while an open of it
            // does. Close-on-exec like the first, so that a program started
            // meanwhile (a print) does not hold the lock of a writer that has
            // died and keep its temporary from looking stale.
            lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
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
    appending_ = false;
    held_.clear();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void TextWriter::ReleaseCutBack() {
    if (cutBackFd_ >= 0) ::close(cutBackFd_);
    cutBackFd_ = -1;
}

void TextWriter::CutBack() noexcept {
    if (cutBackFd_ >= 0) {
        (void)::ftruncate(cutBackFd_, static_cast<off_t>(startLength_));
        // The cut moves the change time: the file is as the writer left it, not as another program did.
        written_ = {};
        (void)IdentityOfOpen(cutBackFd_, written_);
    }
    ReleaseCutBack();
}

void TextWriter::Fail(int err) {
    // A Replace file that failed can never be put in place, an addition never kept.
    Drop();
    CutBack();
    throw InOutError(InOutError::CauseFromErrno(err, true), path_);
}

void TextWriter::Write(const std::string& text) {
    if (appending_) {
        held_ += text;
        return;
    }
    if (!file_) throw InOutError(IoCause::FileNotOpen, path_);
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno);
}

void TextWriter::WriteLine(const std::string& text) {
    Write(text);
    Write("\r\n");
}

void TextWriter::Flush() {
    if (appending_) return;  // held until the one write
    if (!file_) throw InOutError(IoCause::FileNotOpen, path_);
    if (std::fflush(file_) != 0) Fail(errno);
}

void TextWriter::AppendHeld() {
    appending_ = false;
    // Open for reading too, so that the addition can be read back once
    // written; a file the user may add to but not read is added to unread.
    bool readable = true;
    int fd;
    do {
        fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EACCES) {
        readable = false;
        do {
            fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        if (errno == ENOENT && expected_.Known()) {
            Drop();
            throw FileChangedError(path_, FileChangedError::Kind::Gone);
        }
        Fail(errno);
    }
    const std::string text = std::move(held_);
    held_.clear();
    // The file written to is the one opened now, whatever its name led to before.
    FileIdentity now;
    if (!IdentityOfOpen(fd, now) || (expected_.Known() && !(now == expected_))) {
        ::close(fd);
        throw FileChangedError(path_);
    }
    cutBackFd_ = fd;
    startLength_ = now.size;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    // Where the addition ended: each write went to the end of the file as it then stood.
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || !SyncToDisk(fd) || !IdentityOfOpen(fd, written_)) Fail(errno);
    if (!expected_.Known()) return;
    // A file put under the name between the open and the write did not get
    // the addition; a name that leads nowhere now lost its file meanwhile.
    FileIdentity named;
    if (!IdentityOfPath(path_, named) || named.device != written_.device || named.inode != written_.inode) {
        const bool gone = NothingNamed(path_);
        TakeOutAddition(end, text.size());
        throw FileChangedError(path_, gone ? FileChangedError::Kind::GoneWhileWritten
                                           : FileChangedError::Kind::ReplacedWhileWritten);
    }
    // Cut or added to by another program around the write: the addition does
    // not follow the year before as the series left it.
    const auto refuseAsChanged = [&] {
        TakeOutAddition(end, text.size());
        written_ = {};  // the file is as another program left it, not the series
        throw FileChangedError(path_, FileChangedError::Kind::ChangedWhileWritten);
    };
    if (written_.size != startLength_ + static_cast<long long>(text.size()) || end != written_.size) refuseAsChanged();
    // Overwritten in place, at the same length, while it was written: the
    // addition no longer reads as written. Read after the identity was taken,
    // so that a change after the read moves the change time the next year
    // compares. (An overwrite of the earlier years' bytes that keeps the
    // length, before the identity was taken, stays unseen.)
    if (!readable) return;
    const off_t start = end - static_cast<off_t>(text.size());  // where the addition landed
    std::string back(text.size(), '\0');
    std::size_t done = 0;
    while (done < back.size()) {
        const ssize_t n = ::pread(fd, back.data() + done, back.size() - done, start + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            CutBack();
            throw InOutError(InOutError::CauseFromErrno(err, false), path_);
        }
        if (n == 0) break;  // cut since
        done += static_cast<std::size_t>(n);
    }
    if (done != back.size() || back != text) refuseAsChanged();
}

void TextWriter::TakeOutAddition(long long end, std::size_t length) noexcept {
    const long long start = end - static_cast<long long>(length);
    struct stat st {};
    if (cutBackFd_ >= 0 && ::fstat(cutBackFd_, &st) == 0 && st.st_size > start) {
        if (st.st_size > end) {
            // What another program added after the addition moves down over
            // it, read through the name while it still leads to the file.
            std::string tail(static_cast<std::size_t>(st.st_size - end), '\0');
            ssize_t n = -1;
            const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            struct stat named {};
            if (reader >= 0) {
                if (::fstat(reader, &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino) {
                    n = ::pread(reader, tail.data(), tail.size(), static_cast<off_t>(end));
                }
                ::close(reader);
            }
            // Without O_APPEND, so that the tail lands where it is written.
            if (n == static_cast<ssize_t>(tail.size()) &&
                ::fcntl(cutBackFd_, F_SETFL, ::fcntl(cutBackFd_, F_GETFL) & ~O_APPEND) == 0 &&
                ::pwrite(cutBackFd_, tail.data(), tail.size(), static_cast<off_t>(start)) == n) {
                (void)::ftruncate(cutBackFd_, static_cast<off_t>(st.st_size - static_cast<off_t>(length)));
            }
        } else {
            (void)::ftruncate(cutBackFd_, static_cast<off_t>(start));
        }
        written_ = {};
        (void)IdentityOfOpen(cutBackFd_, written_);
    }
    ReleaseCutBack();
}

void TextWriter::Finish() {
    if (appending_) {
        AppendHeld();
        return;
    }
    if (!file_) return;
    std::FILE* f = file_;
    bool bad = std::ferror(f) != 0;
    int err = bad ? EIO : 0;
    if (!bad && std::fflush(f) != 0) {
        bad = true;
        err = errno;
    }
    // A file put in place by a rename is on the disk before it is.
    if (!bad && !temporary_.empty() && (!SyncToDisk(::fileno(f)) || !IdentityOfOpen(::fileno(f), written_))) {
        bad = true;
        err = errno;
    }
    file_ = nullptr;
    if (std::fclose(f) != 0 && !bad) {
        bad = true;
        err = errno;
    }
    if (bad) Fail(err);
}

void TextWriter::Commit() {
    Finish();
    if (!temporary_.empty()) {
        if (!PutInPlace(temporary_, target_)) Fail(errno);
        temporary_.clear();
        SyncFolderOf(target_);
        // The rename moves the file's change time: the identity is taken as it now stands.
        if (lockFd_ >= 0) (void)IdentityOfOpen(lockFd_, written_);
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    ReleaseCutBack();
}

void TextWriter::Close() { Commit(); }

void TextWriter::Undo() {
    Drop();
    // Nothing is left to report: the error that made the writer give up is the one shown.
    CutBack();
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    TextWriter w(path, TextWriter::Mode::Replace);
    for (const auto& line : lines) w.WriteLine(line);
    w.Close();
}
