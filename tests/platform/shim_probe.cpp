// A small program the lock shim's tests run under the shim. Each step of its
// command line is one call; it prints the call's result, 0 or the errno, on a
// line of its own:
//   flock read|write|folder PATH ex|sh|un   opens PATH so, then flock(LOCK_NB)
//   rename|renameat|renameat2 FROM TO
//   fsync|fdatasync PATH                    opens PATH for adding to it, then the call
//   temporary TARGET                        CreateTemporaryBeside, the file left
//   stale TARGET                            RemoveStaleTemporaries (prints 0)
//   own PATH                                records the identity of the file PATH names (prints 0)
//   removeown PATH                          RemoveIfStillOwn with the identity recorded last:
//                                           prints "removed", "not own" or the errno
//   open read|write|create PATH             open(2) for reading, for adding, or making a new file
//   fopen MODE PATH                         fopen(3) in MODE ("r", "a", ...)
//   access r|w PATH                         access(2) with R_OK or W_OK
//   turn RESULT MS                          CommitTurn of the result file RESULT, waiting at
//                                           most MS milliseconds: prints "held" (kept until
//                                           the probe ends), "unordered" or "timeout"
//   stop                                    stops until SIGCONT (prints 0)
//   handlers                                installs the programs' SIGINT/SIGHUP/SIGTERM
//                                           handlers, as korvane-run does (prints 0)
// The descriptors it opens stay open, and their locks held, until it ends.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/commit_turn.h"
#include "platform/files/file_identity.h"
#include "platform/files/file_replacement.h"
#include "platform/files/termination.h"

namespace {

int Result(bool ok) { return ok ? 0 : errno; }

int Flock(const std::string& how, const char* path, const std::string& operation) {
    const int access = how == "write" ? O_WRONLY | O_CREAT : how == "folder" ? O_RDONLY | O_DIRECTORY : O_RDONLY;
    const int fd = ::open(path, access | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    const int lock = operation == "ex" ? LOCK_EX : operation == "sh" ? LOCK_SH : LOCK_UN;
    return Result(::flock(fd, lock | LOCK_NB) == 0);
}

int Open(const std::string& how, const char* path) {
    const int flags = how == "read" ? O_RDONLY : how == "write" ? O_WRONLY | O_APPEND : O_WRONLY | O_CREAT | O_EXCL;
    const int fd = ::open(path, flags | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

int Fopen(const char* mode, const char* path) {
    std::FILE* f = std::fopen(path, mode);
    if (f == nullptr) return errno;
    std::fclose(f);
    return 0;
}

int Flush(const std::string& how, const char* path) {
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = Result((how == "fsync" ? ::fsync(fd) : ::fdatasync(fd)) == 0);
    ::close(fd);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    FileIdentity own;
    std::vector<std::unique_ptr<CommitTurn>> turns;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        const int left = argc - 1 - i;
        int result = 0;
        if (step == "flock" && left >= 3) {
            result = Flock(argv[i + 1], argv[i + 2], argv[i + 3]);
            i += 3;
        } else if (step == "rename" && left >= 2) {
            result = Result(::rename(argv[i + 1], argv[i + 2]) == 0);
            i += 2;
        } else if (step == "renameat" && left >= 2) {
            result = Result(::renameat(AT_FDCWD, argv[i + 1], AT_FDCWD, argv[i + 2]) == 0);
            i += 2;
        } else if (step == "renameat2" && left >= 2) {
            result = Result(::renameat2(AT_FDCWD, argv[i + 1], AT_FDCWD, argv[i + 2], 0) == 0);
            i += 2;
        } else if ((step == "fsync" || step == "fdatasync") && left >= 1) {
            result = Flush(step, argv[++i]);
        } else if (step == "temporary" && left >= 1) {
            std::string temporary;
            result = Result(CreateTemporaryBeside(argv[++i], temporary) >= 0);
        } else if (step == "stale" && left >= 1) {
            RemoveStaleTemporaries(argv[++i]);
        } else if (step == "own" && left >= 1) {
            result = Result(IdentityOfPath(argv[++i], own));
        } else if (step == "removeown" && left >= 1) {
            const OwnRemoval removal = RemoveIfStillOwn(argv[++i], own);
            if (removal != OwnRemoval::Failed) {
                std::printf("%s\n", removal == OwnRemoval::Removed ? "removed" : "not own");
                std::fflush(stdout);
                continue;
            }
            result = errno;
        } else if (step == "open" && left >= 2) {
            result = Open(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (step == "fopen" && left >= 2) {
            result = Fopen(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (step == "access" && left >= 2) {
            result = Result(::access(argv[i + 2], std::string(argv[i + 1]) == "r" ? R_OK : W_OK) == 0);
            i += 2;
        } else if (step == "turn" && left >= 2) {
            const char* said = "held";
            try {
                turns.push_back(
                    std::make_unique<CommitTurn>(argv[i + 1], std::chrono::milliseconds(std::stol(argv[i + 2]))));
                if (!turns.back()->Held()) said = "unordered";
            } catch (const CommitTurnTimeout&) {
                said = "timeout";
            }
            i += 2;
            std::printf("%s\n", said);
            std::fflush(stdout);
            continue;
        } else if (step == "stop") {
            ::raise(SIGSTOP);
        } else if (step == "handlers") {
            InstallTerminationHandlers();
        } else {
            std::fprintf(stderr, "shim_probe: unknown step %s\n", argv[i]);
            return 2;
        }
        std::printf("%d\n", result);
        std::fflush(stdout);
    }
    return 0;
}
