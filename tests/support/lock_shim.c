/* A library preloaded into test programs (LD_PRELOAD) to make the degraded
 * environments of a run testable on a local disk. It wraps flock, the rename,
 * link and unlink calls, the flushes to disk, write and open, and does what the
 * environment asks, read at each call; with none of its variables set it only
 * passes the calls on.
 *
 *   KORVANE_SHIM_FLOCK=nfs      the locks of an NFS client, where flock is
 *                               carried out by a byte-range lock: an exclusive
 *                               flock on a regular file not open for writing
 *                               fails with EBADF; a flock on a folder succeeds
 *                               and takes no lock, since the lock it takes
 *                               there is seen by its own machine only and
 *                               excludes nothing on another one;
 *   KORVANE_SHIM_FLOCK=enolck   every flock fails with ENOLCK, as on a file
 *                               system without locks (LOCK_UN still succeeds);
 *   KORVANE_SHIM_STOP_AT_RENAME=N
 *                               just before the process's N-th call (N >= 1)
 *                               of rename, renameat or renameat2, the process
 *                               stops itself (SIGSTOP); after SIGCONT the
 *                               rename goes ahead;
 *   KORVANE_SHIM_STOP_NOTE=PATH before that stop, one line "FROM\tTO\n" (the
 *                               paths as passed) is appended to PATH;
 *   KORVANE_SHIM_RECORD=PATH    each fsync or fdatasync and each rename,
 *                               renameat or renameat2 that succeeds is
 *                               appended to PATH as it returns, one line in
 *                               one write (O_APPEND), in the order of the
 *                               calls:
 *                                 "fsync\tPATH\tSIZE\n"  (fdatasync too) the
 *                                 descriptor's file, as /proc/self/fd names
 *                                 it, and its size then;
 *                                 "rename\tFROM\tTO\tSIZE\n"  both made
 *                                 absolute, and the size FROM had.
 *   KORVANE_SHIM_STOP_AT_SERIES_WRITE=N
 *                               just before the process's N-th call (N >= 1)
 *                               of write on a file whose name ends in ".res"
 *                               or ".frq" (a series' addition; the stdio of
 *                               a file written whole does not call it), the
 *                               process stops itself (SIGSTOP); after SIGCONT
 *                               the write goes ahead;
 *   KORVANE_SHIM_STOP_AFTER_SERIES_WRITE=N
 *                               the same, just after that N-th write has
 *                               returned (counted with the stop before);
 *   KORVANE_SHIM_STOP_TAKING=NAME
 *                               just before the process's first call that
 *                               takes the name NAME away (the last part of
 *                               the path passed is NAME): unlink, unlinkat,
 *                               remove, or rename, renameat or renameat2 from
 *                               it, the process stops itself (SIGSTOP);
 *                               after SIGCONT the call goes ahead;
 *   KORVANE_SHIM_RENAME_FLAGS=einval
 *                               renameat2 with flags fails with EINVAL, as on
 *                               an NFS client;
 *   KORVANE_SHIM_LINK=eperm     link and linkat fail with EPERM, as on a file
 *                               system without hard links.
 *
 *   KORVANE_SHIM_STOP_AT_TAKEN=N
 *                               just after the process's N-th open with
 *                               O_CREAT and O_EXCL that fails with EEXIST
 *                               (a name another process holds, as a commit
 *                               finds its name's turn taken: each look at
 *                               the turn makes one), the process stops
 *                               itself (SIGSTOP); after SIGCONT the open
 *                               returns;
 *
 *   KORVANE_SHIM_STOP_AFTER_RENAME=N
 *                               just after the process's N-th call (N >= 1)
 *                               of rename, renameat or renameat2 has
 *                               returned, whether it succeeded or not, the
 *                               process stops itself (SIGSTOP), so that a
 *                               test can act between a file taking its name
 *                               and what the process does next; after
 *                               SIGCONT it goes on (see the end of the file).
 *
 * The variables pass on to child processes like LD_PRELOAD itself, and each
 * process counts its own renames. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

static void *Next(const char *name) { return dlsym(RTLD_NEXT, name); }

static void AfterRename(void);

static int IsVariable(const char *name, const char *value) {
    const char *set = getenv(name);
    return set != NULL && strcmp(set, value) == 0;
}

int flock(int fd, int operation) {
    static int (*real)(int, int) = NULL;
    if (real == NULL) real = (int (*)(int, int))Next("flock");
    if (IsVariable("KORVANE_SHIM_FLOCK", "enolck") && (operation & LOCK_UN) == 0) {
        errno = ENOLCK;
        return -1;
    }
    if (IsVariable("KORVANE_SHIM_FLOCK", "nfs")) {
        struct stat st;
        /* Granted by this machine alone: another one sees no lock. */
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return 0;
    }
    if (IsVariable("KORVANE_SHIM_FLOCK", "nfs") && (operation & LOCK_EX) != 0) {
        const int flags = fcntl(fd, F_GETFL);
        if (flags != -1 && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EBADF;
            return -1;
        }
    }
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd, operation);
}

static void WriteAll(int fd, const char *text) {
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        left -= (size_t)n;
    }
}

/* Stops the process before its first call that takes the name asked for
 * away; errno is kept. */
static void BeforeTaking(const char *path) {
    static int done = 0;
    const char *name = getenv("KORVANE_SHIM_STOP_TAKING");
    if (name == NULL || *name == '\0' || path == NULL) return;
    const char *slash = strrchr(path, '/');
    const char *last = slash != NULL ? slash + 1 : path;
    if (strcmp(last, name) != 0 || __atomic_exchange_n(&done, 1, __ATOMIC_SEQ_CST) != 0) return;
    const int savedErrno = errno;
    raise(SIGSTOP);
    errno = savedErrno;
}

/* Stops the process before its N-th rename when asked to; errno is kept. */
static void BeforeRename(const char *from, const char *to) {
    static unsigned long count = 0;
    const unsigned long call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
    const char *stopAt = getenv("KORVANE_SHIM_STOP_AT_RENAME");
    if (stopAt == NULL || *stopAt == '\0') return;
    char *end = NULL;
    const unsigned long n = strtoul(stopAt, &end, 10);
    if (*end != '\0' || n == 0 || n != call) return;
    const int savedErrno = errno;
    const char *notePath = getenv("KORVANE_SHIM_STOP_NOTE");
    if (notePath != NULL && *notePath != '\0') {
        const int note = open(notePath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (note >= 0) {
            WriteAll(note, from != NULL ? from : "");
            WriteAll(note, "\t");
            WriteAll(note, to != NULL ? to : "");
            WriteAll(note, "\n");
            close(note);
        }
    }
    raise(SIGSTOP);
    errno = savedErrno;
}

/* The record of flushes and renames (KORVANE_SHIM_RECORD). */

/* `path` made absolute against the folder `dirFd` stands for; "" if unknown. */
static void Absolute(int dirFd, const char *path, char *out, size_t size) {
    out[0] = '\0';
    if (path == NULL || size == 0) return;
    if (path[0] == '/') {
        if (snprintf(out, size, "%s", path) >= (int)size) out[0] = '\0';
        return;
    }
    char base[4096];
    if (dirFd == AT_FDCWD) {
        if (getcwd(base, sizeof base) == NULL) return;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirFd);
        const ssize_t n = readlink(link, base, sizeof base - 1);
        if (n < 0) return;
        base[n] = '\0';
    }
    while (path[0] == '.' && path[1] == '/') path += 2;
    if (snprintf(out, size, "%s/%s", base, path) >= (int)size) out[0] = '\0';
}

static const char *RecordPath(void) {
    const char *path = getenv("KORVANE_SHIM_RECORD");
    return path != NULL && *path != '\0' ? path : NULL;
}

/* Appends one line in one write, so that lines of several processes never mix. */
static void RecordLine(const char *line) {
    const char *path = RecordPath();
    if (path == NULL) return;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const size_t length = strlen(line);
    if (write(fd, line, length) != (ssize_t)length) {
        /* A record cut short shows as a line the test cannot read. */
    }
    close(fd);
}

static void RecordFlush(int fd, int result) {
    if (result != 0 || RecordPath() == NULL) return;
    const int savedErrno = errno;
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    path[n < 0 ? 0 : n] = '\0';
    struct stat st;
    const long long size = fstat(fd, &st) == 0 ? (long long)st.st_size : -1;
    char line[4096 + 64];
    if (snprintf(line, sizeof line, "fsync\t%s\t%lld\n", path, size) < (int)sizeof line) RecordLine(line);
    errno = savedErrno;
}

/* A rename to record: its paths and FROM's size, taken before the call. */
struct RenameRecord {
    int active;
    char from[4096];
    char to[4096];
    long long size;
};

static void BeginRenameRecord(struct RenameRecord *r, int fromDir, const char *from, int toDir, const char *to) {
    r->active = RecordPath() != NULL;
    if (!r->active) return;
    const int savedErrno = errno;
    Absolute(fromDir, from, r->from, sizeof r->from);
    Absolute(toDir, to, r->to, sizeof r->to);
    struct stat st;
    r->size = r->from[0] != '\0' && stat(r->from, &st) == 0 ? (long long)st.st_size : -1;
    errno = savedErrno;
}

static void EndRenameRecord(const struct RenameRecord *r, int result) {
    if (!r->active || result != 0) return;
    const int savedErrno = errno;
    char line[2 * 4096 + 64];
    if (snprintf(line, sizeof line, "rename\t%s\t%s\t%lld\n", r->from, r->to, r->size) < (int)sizeof line)
        RecordLine(line);
    errno = savedErrno;
}

/* fsync and fdatasync: the real call, recorded when asked to. */
static int Flush(const char *name, int fd) {
    int (*real)(int) = (int (*)(int))Next(name);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    const int result = real(fd);
    RecordFlush(fd, result);
    return result;
}

int fsync(int fd) { return Flush("fsync", fd); }

int fdatasync(int fd) { return Flush("fdatasync", fd); }

int rename(const char *from, const char *to) {
    static int (*real)(const char *, const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *, const char *))Next("rename");
    BeforeTaking(from);
    BeforeRename(from, to);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    struct RenameRecord record;
    BeginRenameRecord(&record, AT_FDCWD, from, AT_FDCWD, to);
    const int result = real(from, to);
    EndRenameRecord(&record, result);
    AfterRename();
    return result;
}

int renameat(int fromDir, const char *from, int toDir, const char *to) {
    static int (*real)(int, const char *, int, const char *) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, const char *))Next("renameat");
    BeforeTaking(from);
    BeforeRename(from, to);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    struct RenameRecord record;
    BeginRenameRecord(&record, fromDir, from, toDir, to);
    const int result = real(fromDir, from, toDir, to);
    EndRenameRecord(&record, result);
    AfterRename();
    return result;
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) {
    static int (*real)(int, const char *, int, const char *, unsigned int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, const char *, unsigned int))Next("renameat2");
    BeforeTaking(from);
    BeforeRename(from, to);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    if (flags != 0 && IsVariable("KORVANE_SHIM_RENAME_FLAGS", "einval")) {
        errno = EINVAL;
        return -1;
    }
    struct RenameRecord record;
    BeginRenameRecord(&record, fromDir, from, toDir, to);
    const int result = real(fromDir, from, toDir, to, flags);
    EndRenameRecord(&record, result);
    AfterRename();
    return result;
}

/* unlink, unlinkat and remove: the real call, after the stop asked for. */
int unlink(const char *path) {
    static int (*real)(const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *))Next("unlink");
    BeforeTaking(path);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(path);
}

int unlinkat(int dirFd, const char *path, int flags) {
    static int (*real)(int, const char *, int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int))Next("unlinkat");
    BeforeTaking(path);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(dirFd, path, flags);
}

int remove(const char *path) {
    static int (*real)(const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *))Next("remove");
    BeforeTaking(path);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(path);
}

/* link and linkat: refused when asked to. */
int link(const char *from, const char *to) {
    static int (*real)(const char *, const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *, const char *))Next("link");
    if (IsVariable("KORVANE_SHIM_LINK", "eperm") || real == NULL) {
        errno = real == NULL ? ENOSYS : EPERM;
        return -1;
    }
    return real(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) {
    static int (*real)(int, const char *, int, const char *, int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, const char *, int))Next("linkat");
    if (IsVariable("KORVANE_SHIM_LINK", "eperm") || real == NULL) {
        errno = real == NULL ? ENOSYS : EPERM;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}

/* Stops the process before (or after) its N-th write on a result or
 * frequency file when asked to. */
static int EndsWith(const char *text, size_t length, const char *end) {
    const size_t n = strlen(end);
    return length >= n && memcmp(text + length - n, end, n) == 0;
}

static int IsCall(const char *variable, unsigned long call) {
    const char *stopAt = getenv(variable);
    if (stopAt == NULL || *stopAt == '\0') return 0;
    char *end = NULL;
    const unsigned long n = strtoul(stopAt, &end, 10);
    return *end == '\0' && n != 0 && n == call;
}

/* The number of this write among the series writes; 0 for another write, or
 * when no series stop is asked for. */
static unsigned long SeriesWriteCall(int fd) {
    static unsigned long count = 0;
    const char *before = getenv("KORVANE_SHIM_STOP_AT_SERIES_WRITE");
    const char *after = getenv("KORVANE_SHIM_STOP_AFTER_SERIES_WRITE");
    if ((before == NULL || *before == '\0') && (after == NULL || *after == '\0')) return 0;
    const int savedErrno = errno;
    char link[64];
    char name[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, name, sizeof name);
    unsigned long call = 0;
    if (length > 0 && (EndsWith(name, (size_t)length, ".res") || EndsWith(name, (size_t)length, ".frq"))) {
        call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
    }
    errno = savedErrno;
    return call;
}

ssize_t write(int fd, const void *buffer, size_t count) {
    static ssize_t (*real)(int, const void *, size_t) = NULL;
    if (real == NULL) real = (ssize_t (*)(int, const void *, size_t))Next("write");
    const unsigned long call = SeriesWriteCall(fd);
    if (call != 0 && IsCall("KORVANE_SHIM_STOP_AT_SERIES_WRITE", call)) raise(SIGSTOP);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    const ssize_t result = real(fd, buffer, count);
    if (call != 0 && IsCall("KORVANE_SHIM_STOP_AFTER_SERIES_WRITE", call)) {
        const int savedErrno = errno;
        raise(SIGSTOP);
        errno = savedErrno;
    }
    return result;
}

/* The stop after the N-th rename (KORVANE_SHIM_STOP_AFTER_RENAME): its own
 * count of the calls, apart from the stop before one; errno is kept. */
static void AfterRename(void) {
    static unsigned long count = 0;
    const unsigned long call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
    const char *stopAfter = getenv("KORVANE_SHIM_STOP_AFTER_RENAME");
    if (stopAfter == NULL || *stopAfter == '\0') return;
    char *end = NULL;
    const unsigned long n = strtoul(stopAfter, &end, 10);
    if (*end != '\0' || n == 0 || n != call) return;
    const int savedErrno = errno;
    raise(SIGSTOP);
    errno = savedErrno;
}

/* The stop after the N-th exclusive creation that finds its name taken
 * (KORVANE_SHIM_STOP_AT_TAKEN); errno is kept. */
int open(const char *path, int flags, ...) {
    static int (*real)(const char *, int, ...) = NULL;
    static unsigned long count = 0;
    if (real == NULL) real = (int (*)(const char *, int, ...))Next("open");
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = (mode_t)va_arg(arguments, unsigned int);
        va_end(arguments);
    }
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    const int result = real(path, flags, mode);
    if (result < 0 && errno == EEXIST && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
        const int savedErrno = errno;
        const unsigned long call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
        if (IsCall("KORVANE_SHIM_STOP_AT_TAKEN", call)) raise(SIGSTOP);
        errno = savedErrno;
    }
    return result;
}
