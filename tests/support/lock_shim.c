/* A library preloaded into test programs (LD_PRELOAD) to make the degraded
 * environments of a run testable on a local disk. It wraps flock, the rename,
 * link and unlink calls, the flushes to disk, write, open and kill, and does
 * what the environment asks, read at each call; with none of its variables set
 * it only passes the calls on.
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
 *                               the path passed is NAME, or matches it as a
 *                               pattern of fnmatch: "Error.lst.*.aside"):
 *                               unlink, unlinkat, remove, or rename,
 *                               renameat or renameat2 from it, the process
 *                               stops itself (SIGSTOP); after SIGCONT the
 *                               call goes ahead;
 *   KORVANE_SHIM_RUN_BEFORE_TAKING=NAME with KORVANE_SHIM_RUN=COMMAND
 *                               just before the process's first call that
 *                               takes a name NAME (as above) away, and after
 *                               the stop there if one is asked for, the shim
 *                               runs COMMAND (/bin/sh -c) and waits for its
 *                               end (at most 120 s, then kills it), so that
 *                               another program acts at that very moment in
 *                               a process that cannot be stopped (the test
 *                               program itself); then the call goes ahead.
 *                               COMMAND gets the environment without these
 *                               two variables;
 *   KORVANE_SHIM_FAIL_TAKING=NAME
 *                               the process's first call that takes a name
 *                               NAME (as above) away fails with EIO, doing
 *                               nothing, as on a disk gone bad (a rename so
 *                               failed is not counted among the renames);
 *   KORVANE_SHIM_FOREIGN_PID=PID
 *                               kill(PID, 0) fails with ESRCH: the number of
 *                               a live process on another machine sharing
 *                               the folder (or in another container), which
 *                               means nothing here; other signals pass on;
 *   KORVANE_SHIM_RENAME_FLAGS=einval
 *                               renameat2 with flags fails with EINVAL, as on
 *                               an NFS client;
 *   KORVANE_SHIM_LINK=eperm     link and linkat fail with EPERM, as on a file
 *                               system without hard links.
 *
 *   KORVANE_SHIM_PERMISSIONS=owner
 *                               the owner's permission bits hold for the
 *                               process as for an owner who is not root,
 *                               also when it runs as root: open, openat and
 *                               fopen (and their 64 forms) of an existing
 *                               file or folder fail with EACCES when the
 *                               access asked for (read, write) lacks its
 *                               owner's bit, access and faccessat likewise
 *                               for R_OK and W_OK, and a create of a name
 *                               not there (O_CREAT, fopen "w" or "a") fails
 *                               so when its folder lacks the owner's write
 *                               bit; so that `chmod` refuses a test's
 *                               child what it refuses a user.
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
 *                               SIGCONT it goes on (see the end of the file);
 *   KORVANE_SHIM_STOP_AFTER_RENAME_TO=NAME
 *                               the same, just after the process's first
 *                               such call to a path whose last part is NAME;
 *   KORVANE_SHIM_STOP_AFTER_TEMPORARY=NAME
 *                               just after the process's first flock of a
 *                               temporary file of NAME (a file whose name
 *                               begins with "NAME." and ends in ".tmp") has
 *                               returned, the process stops itself (SIGSTOP),
 *                               so that a test can act while a writer has
 *                               that temporary open; after SIGCONT it goes on;
 *   KORVANE_SHIM_KILL_EPERM=PID kill of the process PID, with any signal
 *                               (0 too), fails with EPERM, as for a live
 *                               process of another user.
 *
 * The variables pass on to child processes like LD_PRELOAD itself, and each
 * process counts its own renames. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

static void *Next(const char *name) { return dlsym(RTLD_NEXT, name); }

static void AfterRename(const char *to);
static void AfterLocking(int fd);

static int IsVariable(const char *name, const char *value) {
    const char *set = getenv(name);
    return set != NULL && strcmp(set, value) == 0;
}

/* The flock the environment asks for. */
static int FlockAsAsked(int fd, int operation) {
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

int flock(int fd, int operation) {
    const int result = FlockAsAsked(fd, operation);
    AfterLocking(fd);
    return result;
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

extern char **environ;

/* The last part of `path`, and whether it is the name, or matches the
 * pattern, that the variable `variable` holds. */
static int TakesName(const char *variable, const char *path) {
    const char *name = getenv(variable);
    if (name == NULL || *name == '\0' || path == NULL) return 0;
    const char *slash = strrchr(path, '/');
    const char *last = slash != NULL ? slash + 1 : path;
    return strcmp(last, name) == 0 || fnmatch(name, last, 0) == 0;
}

/* Runs KORVANE_SHIM_RUN and waits for its end, at most 120 s. Everything the
 * child needs is made before the fork: a threaded program's child may only
 * exec. */
static void RunCommand(void) {
    const char *command = getenv("KORVANE_SHIM_RUN");
    if (command == NULL || *command == '\0') return;
    size_t count = 0;
    while (environ[count] != NULL) ++count;
    char **variables = calloc(count + 1, sizeof *variables);
    if (variables == NULL) return;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (strncmp(environ[i], "KORVANE_SHIM_RUN=", 17) == 0 ||
            strncmp(environ[i], "KORVANE_SHIM_RUN_BEFORE_TAKING=", 31) == 0)
            continue;
        variables[kept++] = environ[i];
    }
    char *const arguments[] = {"sh", "-c", (char *)command, NULL};
    sigset_t none;
    sigemptyset(&none);
    const pid_t child = fork();
    if (child == 0) {
        /* The signals a removal holds back are not the command's. */
        sigprocmask(SIG_SETMASK, &none, NULL);
        execve("/bin/sh", arguments, variables);
        _exit(127);
    }
    free(variables);
    if (child < 0) return;
    for (long waited = 0;; waited += 10) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return;
        if (waited >= 120000) break;
        usleep(10000);
    }
    kill(child, SIGKILL);
    while (waitpid(child, NULL, 0) < 0 && errno == EINTR) {
    }
}

/* Before a call that takes the name `path` away: the stop, the command and
 * the failure asked for, each at the first such call. -1 with errno EIO when
 * the call is to fail; errno is kept otherwise. */
static int BeforeTaking(const char *path) {
    static int stopped = 0;
    static int ran = 0;
    static int failed = 0;
    const int savedErrno = errno;
    if (TakesName("KORVANE_SHIM_STOP_TAKING", path) && __atomic_exchange_n(&stopped, 1, __ATOMIC_SEQ_CST) == 0)
        raise(SIGSTOP);
    if (TakesName("KORVANE_SHIM_RUN_BEFORE_TAKING", path) && __atomic_exchange_n(&ran, 1, __ATOMIC_SEQ_CST) == 0)
        RunCommand();
    if (TakesName("KORVANE_SHIM_FAIL_TAKING", path) && __atomic_exchange_n(&failed, 1, __ATOMIC_SEQ_CST) == 0) {
        errno = EIO;
        return -1;
    }
    errno = savedErrno;
    return 0;
}

/* The process a variable names by its number, or 0. */
static long NamedProcess(const char *variable) {
    const char *value = getenv(variable);
    if (value == NULL || *value == '\0') return 0;
    char *end = NULL;
    const long n = strtol(value, &end, 10);
    return *end == '\0' && n > 0 ? n : 0;
}

/* kill: signal 0 to the process KORVANE_SHIM_FOREIGN_PID names finds none (a
 * process on another machine); any signal to the one KORVANE_SHIM_KILL_EPERM
 * names is refused with EPERM (another user's process). */
int kill(pid_t pid, int sig) {
    static int (*real)(pid_t, int) = NULL;
    if (real == NULL) real = (int (*)(pid_t, int))Next("kill");
    if (sig == 0 && pid > 0 && NamedProcess("KORVANE_SHIM_FOREIGN_PID") == (long)pid) {
        errno = ESRCH;
        return -1;
    }
    if (pid > 0 && NamedProcess("KORVANE_SHIM_KILL_EPERM") == (long)pid) {
        errno = EPERM;
        return -1;
    }
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(pid, sig);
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
    if (BeforeTaking(from) != 0) return -1;
    BeforeRename(from, to);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    struct RenameRecord record;
    BeginRenameRecord(&record, AT_FDCWD, from, AT_FDCWD, to);
    const int result = real(from, to);
    EndRenameRecord(&record, result);
    AfterRename(to);
    return result;
}

int renameat(int fromDir, const char *from, int toDir, const char *to) {
    static int (*real)(int, const char *, int, const char *) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, const char *))Next("renameat");
    if (BeforeTaking(from) != 0) return -1;
    BeforeRename(from, to);
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    struct RenameRecord record;
    BeginRenameRecord(&record, fromDir, from, toDir, to);
    const int result = real(fromDir, from, toDir, to);
    EndRenameRecord(&record, result);
    AfterRename(to);
    return result;
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) {
    static int (*real)(int, const char *, int, const char *, unsigned int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, const char *, unsigned int))Next("renameat2");
    if (BeforeTaking(from) != 0) return -1;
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
    AfterRename(to);
    return result;
}

/* unlink, unlinkat and remove: the real call, after the stop asked for. */
int unlink(const char *path) {
    static int (*real)(const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *))Next("unlink");
    if (BeforeTaking(path) != 0) return -1;
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(path);
}

int unlinkat(int dirFd, const char *path, int flags) {
    static int (*real)(int, const char *, int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int))Next("unlinkat");
    if (BeforeTaking(path) != 0) return -1;
    if (real == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return real(dirFd, path, flags);
}

int remove(const char *path) {
    static int (*real)(const char *) = NULL;
    if (real == NULL) real = (int (*)(const char *))Next("remove");
    if (BeforeTaking(path) != 0) return -1;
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

/* Whether `path`'s last part is `name`. */
static int LastPartIs(const char *path, const char *name) {
    if (path == NULL) return 0;
    const char *slash = strrchr(path, '/');
    return strcmp(slash != NULL ? slash + 1 : path, name) == 0;
}

/* The stop after the N-th rename (KORVANE_SHIM_STOP_AFTER_RENAME): its own
 * count of the calls, apart from the stop before one; and the stop after
 * the first rename to NAME (KORVANE_SHIM_STOP_AFTER_RENAME_TO). errno is kept. */
static void AfterRename(const char *to) {
    static unsigned long count = 0;
    static int renamedTo = 0;
    const unsigned long call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
    int stop = 0;
    const char *stopAfter = getenv("KORVANE_SHIM_STOP_AFTER_RENAME");
    if (stopAfter != NULL && *stopAfter != '\0') {
        char *end = NULL;
        const unsigned long n = strtoul(stopAfter, &end, 10);
        stop = *end == '\0' && n != 0 && n == call;
    }
    const char *name = getenv("KORVANE_SHIM_STOP_AFTER_RENAME_TO");
    if (name != NULL && *name != '\0' && LastPartIs(to, name) &&
        __atomic_exchange_n(&renamedTo, 1, __ATOMIC_SEQ_CST) == 0) {
        stop = 1;
    }
    if (!stop) return;
    const int savedErrno = errno;
    raise(SIGSTOP);
    errno = savedErrno;
}

/* The owner's permission bits (KORVANE_SHIM_PERMISSIONS=owner). */

/* Whether the owner's bits refuse `path` the access asked for: EACCES then,
 * 0 otherwise (also for a name the shim does not judge); errno is kept. */
static int OwnerRefuses(int dirFd, const char *path, int read, int write, int create) {
    if (!IsVariable("KORVANE_SHIM_PERMISSIONS", "owner") || path == NULL) return 0;
    const int savedErrno = errno;
    int refused = 0;
    struct stat st;
    if (fstatat(dirFd, path, &st, 0) == 0) {
        refused = (read && (st.st_mode & S_IRUSR) == 0) || (write && (st.st_mode & S_IWUSR) == 0);
    } else if (errno == ENOENT && create) {
        /* A new name is made in its folder: the folder's write bit decides. */
        char folder[4096];
        const char *slash = strrchr(path, '/');
        if (slash == NULL) {
            snprintf(folder, sizeof folder, ".");
        } else if (slash == path) {
            snprintf(folder, sizeof folder, "/");
        } else if ((size_t)(slash - path) < sizeof folder) {
            snprintf(folder, sizeof folder, "%.*s", (int)(slash - path), path);
        } else {
            folder[0] = '\0';
        }
        refused = folder[0] != '\0' && fstatat(dirFd, folder, &st, 0) == 0 && (st.st_mode & S_IWUSR) == 0;
    }
    errno = savedErrno;
    return refused ? EACCES : 0;
}

static int OpenRefuses(int dirFd, const char *path, int flags) {
    /* A descriptor for the name alone reads and writes nothing. */
    if ((flags & O_PATH) != 0) return 0;
    const int mode = flags & O_ACCMODE;
    return OwnerRefuses(dirFd, path, mode != O_WRONLY, mode != O_RDONLY || (flags & O_TRUNC) != 0,
                        (flags & O_CREAT) != 0);
}

static int ModeRefuses(const char *path, const char *mode) {
    if (mode == NULL) return 0;
    const int plus = strchr(mode, '+') != NULL;
    const int reading = mode[0] == 'r' || plus;
    const int writing = mode[0] != 'r' || plus;
    return OwnerRefuses(AT_FDCWD, path, reading, writing, mode[0] == 'w' || mode[0] == 'a');
}

/* The mode argument of an open, present when a file may be made. */
#define OPEN_MODE(flags)                              \
    mode_t mode = 0;                                  \
    if (((flags) & (O_CREAT | O_TMPFILE)) != 0) {     \
        va_list arguments;                            \
        va_start(arguments, flags);                   \
        mode = (mode_t)va_arg(arguments, int);        \
        va_end(arguments);                            \
    }

/* The stop after the N-th exclusive creation that finds its name taken
 * (KORVANE_SHIM_STOP_AT_TAKEN); the open's result and errno are kept. */
static int AfterOpen(int result, int flags) {
    static unsigned long count = 0;
    if (result < 0 && errno == EEXIST && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
        const int savedErrno = errno;
        const unsigned long call = __atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST);
        if (IsCall("KORVANE_SHIM_STOP_AT_TAKEN", call)) raise(SIGSTOP);
        errno = savedErrno;
    }
    return result;
}

static int OpenPath(const char *name, const char *path, int flags, mode_t mode) {
    const int refused = OpenRefuses(AT_FDCWD, path, flags);
    int (*real)(const char *, int, ...) = (int (*)(const char *, int, ...))Next(name);
    if (refused != 0 || real == NULL) {
        errno = refused != 0 ? refused : ENOSYS;
        return -1;
    }
    return AfterOpen(real(path, flags, mode), flags);
}

static int OpenAt(const char *name, int dirFd, const char *path, int flags, mode_t mode) {
    const int refused = OpenRefuses(dirFd, path, flags);
    int (*real)(int, const char *, int, ...) = (int (*)(int, const char *, int, ...))Next(name);
    if (refused != 0 || real == NULL) {
        errno = refused != 0 ? refused : ENOSYS;
        return -1;
    }
    return AfterOpen(real(dirFd, path, flags, mode), flags);
}

int open(const char *path, int flags, ...) {
    OPEN_MODE(flags)
    return OpenPath("open", path, flags, mode);
}

int open64(const char *path, int flags, ...) {
    OPEN_MODE(flags)
    return OpenPath("open64", path, flags, mode);
}

int openat(int dirFd, const char *path, int flags, ...) {
    OPEN_MODE(flags)
    return OpenAt("openat", dirFd, path, flags, mode);
}

int openat64(int dirFd, const char *path, int flags, ...) {
    OPEN_MODE(flags)
    return OpenAt("openat64", dirFd, path, flags, mode);
}

static FILE *CallFopen(const char *name, const char *path, const char *mode) {
    const int refused = ModeRefuses(path, mode);
    FILE *(*real)(const char *, const char *) = (FILE * (*)(const char *, const char *)) Next(name);
    if (refused != 0 || real == NULL) {
        errno = refused != 0 ? refused : ENOSYS;
        return NULL;
    }
    return real(path, mode);
}

FILE *fopen(const char *path, const char *mode) { return CallFopen("fopen", path, mode); }

FILE *fopen64(const char *path, const char *mode) { return CallFopen("fopen64", path, mode); }

int access(const char *path, int how) {
    static int (*real)(const char *, int) = NULL;
    if (real == NULL) real = (int (*)(const char *, int))Next("access");
    const int refused = how == F_OK ? 0 : OwnerRefuses(AT_FDCWD, path, (how & R_OK) != 0, (how & W_OK) != 0, 0);
    if (refused != 0 || real == NULL) {
        errno = refused != 0 ? refused : ENOSYS;
        return -1;
    }
    return real(path, how);
}

int faccessat(int dirFd, const char *path, int how, int flags) {
    static int (*real)(int, const char *, int, int) = NULL;
    if (real == NULL) real = (int (*)(int, const char *, int, int))Next("faccessat");
    const int refused = how == F_OK ? 0 : OwnerRefuses(dirFd, path, (how & R_OK) != 0, (how & W_OK) != 0, 0);
    if (refused != 0 || real == NULL) {
        errno = refused != 0 ? refused : ENOSYS;
        return -1;
    }
    return real(dirFd, path, how, flags);
}

/* The stop after the first lock of a temporary of NAME
 * (KORVANE_SHIM_STOP_AFTER_TEMPORARY); errno is kept. */
static void AfterLocking(int fd) {
    static int done = 0;
    const char *name = getenv("KORVANE_SHIM_STOP_AFTER_TEMPORARY");
    if (name == NULL || *name == '\0') return;
    const int savedErrno = errno;
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    path[length < 0 ? 0 : length] = '\0';
    const char *slash = strrchr(path, '/');
    const char *last = slash != NULL ? slash + 1 : path;
    const size_t n = strlen(name);
    if (strncmp(last, name, n) == 0 && last[n] == '.' && EndsWith(last, strlen(last), ".tmp") &&
        __atomic_exchange_n(&done, 1, __ATOMIC_SEQ_CST) == 0) {
        raise(SIGSTOP);
    }
    errno = savedErrno;
}
