#pragma once
// A child process that a test holds on to: a program started by fork and
// exec, or a forked child of the test program itself. Every wait has a
// deadline; when it passes, the test fails with a message naming what it
// waited for, and the child is killed so that nothing is left waiting on it.
// A stop counts only once waitpid(WUNTRACED) has shown it, whatever the
// child said before stopping. Signals go only to the child's own number, and
// only until it has been reaped: after that the number may be another
// process's, and 0 or -1 would reach a whole group.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace held_process {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for a sanitized korvane-run of the longest example on a busy
// machine; well inside the time ctest gives a test.
inline constexpr milliseconds kStopLimit{60000};
inline constexpr milliseconds kEndLimit{90000};

inline std::string Seconds(milliseconds limit) { return std::to_string(limit.count() / 1000) + " s"; }

// Waits until `fd` can be read or the deadline passes; false on the deadline.
inline bool Readable(int fd, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true;  // the read that follows tells what is wrong
    }
}

// Appends what `fd` gives until its writers close it; false when the deadline
// passes first.
inline bool ReadUntilClosed(int fd, std::string& text, Clock::time_point deadline) {
    char buffer[4096];
    for (;;) {
        if (!Readable(fd, deadline)) return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// One line from `fd`, without its end: 1 for a line, 0 when the writers
// closed it (what came before the close is in `line`), -1 on the deadline.
inline int ReadLine(int fd, std::string& line, Clock::time_point deadline) {
    line.clear();
    for (;;) {
        if (!Readable(fd, deadline)) return -1;
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        if (c == '\n') return 1;
        line += c;
    }
}

}  // namespace held_process

// What to start: everything is prepared before the fork, so that the child
// only changes folder, redirects and execs.
struct ProgramStart {
    std::vector<std::string> arguments;              // arguments[0]: the program's path
    std::string folder;                              // its current folder; "" keeps the test's
    std::map<std::string, std::string> environment;  // replaces the variables it names; "" removes one
    std::string outFile;                             // its standard output, created afresh; "" keeps the test's
    std::string errFile;                             // its standard error, likewise
    int outFd = -1;                                  // its standard output instead of outFile (a pipe's end)
};

class HeldProcess {
public:
    using milliseconds = held_process::milliseconds;

    HeldProcess() = default;
    explicit HeldProcess(const ProgramStart& start) { Start(start); }
    ~HeldProcess() {
        if (Live()) Kill();
    }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    // Takes on a child of this process just forked (a number <= 0: none).
    void Adopt(pid_t child) {
        pid_ = child;
        reaped_ = child <= 0;
    }

    // Starts the program; a program that cannot be started fails the test.
    void Start(const ProgramStart& start) {
        std::vector<std::string> variables;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string variable = *e;
            if (start.environment.count(variable.substr(0, variable.find('='))) == 0) variables.push_back(variable);
        }
        for (const auto& [name, value] : start.environment) {
            if (!value.empty()) variables.push_back(name + "=" + value);
        }
        std::vector<char*> argv;
        for (const std::string& a : start.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        name_ = start.arguments.empty() ? std::string("(nothing)") : start.arguments[0];
        // The child writes its errno here when it cannot exec; a close on exec says it started.
        int report[2];
        if (start.arguments.empty() || ::pipe2(report, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "cannot start " << name_ << ": " << std::strerror(errno);
            return;
        }
        // The child gets a process group of its own: a stopped child in the
        // test's group would be sent SIGHUP and SIGCONT by the kernel as soon
        // as that group is orphaned (the shell that started ctest exits while
        // it runs), and so go on or die while the test holds it. In a group of
        // its own it is orphaned only when the test itself is gone, and then
        // the same rule ends it rather than leaving it stopped for good.
        const pid_t child = ::fork();
        if (child == 0) {
            ::setpgid(0, 0);
            ::close(report[0]);
            int step = 0;
            if (!start.folder.empty() && ::chdir(start.folder.c_str()) != 0) step = 1;
            if (step == 0 && !Redirect(start.outFd, start.outFile, STDOUT_FILENO)) step = 2;
            if (step == 0 && !Redirect(-1, start.errFile, STDERR_FILENO)) step = 3;
            if (step == 0) ::execve(argv[0], argv.data(), envp.data());
            const int failure[2] = {step, errno};
            [[maybe_unused]] const ssize_t n = ::write(report[1], failure, sizeof failure);
            ::_exit(127);
        }
        ::close(report[1]);
        if (child < 0) {
            ADD_FAILURE() << "fork for " << name_ << ": " << std::strerror(errno);
            ::close(report[0]);
            return;
        }
        ::setpgid(child, child);  // either side may be first; the other's call then fails harmlessly
        Adopt(child);
        int failure[2] = {0, 0};
        ssize_t n = -1;
        if (held_process::Readable(report[0], held_process::Clock::now() + milliseconds(10000))) {
            while ((n = ::read(report[0], failure, sizeof failure)) < 0 && errno == EINTR) {
            }
        }
        ::close(report[0]);
        if (n > 0) {
            static const char* const kSteps[] = {"exec", "change to the folder", "open its standard output",
                                                 "open its standard error"};
            ADD_FAILURE() << "cannot start " << name_ << " (" << kSteps[failure[0] & 3]
                          << "): " << std::strerror(failure[1]);
            Wait("the child that could not start " + name_ + " to end");
        } else if (n < 0) {
            ADD_FAILURE() << "waited 10 s for " << name_ << " to start";
            Kill();
        }
    }

    pid_t Pid() const { return pid_; }
    // Started and not yet reaped: its number is still its own.
    bool Live() const { return pid_ > 0 && !reaped_; }
    bool Stopped() const { return Live() && stopped_; }
    int StopSignal() const { return stopSignal_; }
    // The wait status once reaped, -1 before.
    int Status() const { return status_; }

    // Waits until waitpid shows the child stopped: true then; false when it
    // ended instead, or when the deadline passed (a failure naming `what`,
    // and the child killed).
    bool WaitStopped(const std::string& what, milliseconds limit = held_process::kStopLimit) {
        const auto deadline = held_process::Clock::now() + limit;
        for (auto pause = milliseconds(1); Live() && !stopped_; pause = std::min(pause * 2, milliseconds(20))) {
            if (Reap(WUNTRACED)) continue;
            if (held_process::Clock::now() >= deadline) {
                ADD_FAILURE() << "waited " << held_process::Seconds(limit) << " for " << what << "; killed it";
                Kill();
                return false;
            }
            std::this_thread::sleep_for(pause);
        }
        return Stopped();
    }

    // Waits until `seen` holds, as long as the child lives: true then; false
    // when the child ended first, or when the deadline passed (a failure
    // naming `what`, and the child killed). For a state the child shows in a
    // file only after it is true.
    bool WaitUntil(const std::function<bool()>& seen, const std::string& what,
                   milliseconds limit = held_process::kStopLimit) {
        const auto deadline = held_process::Clock::now() + limit;
        for (auto pause = milliseconds(1); !seen(); pause = std::min(pause * 2, milliseconds(20))) {
            Reap(0);
            if (!Live()) return seen();
            if (held_process::Clock::now() >= deadline) {
                ADD_FAILURE() << "waited " << held_process::Seconds(limit) << " for " << what << "; killed it";
                Kill();
                return false;
            }
            std::this_thread::sleep_for(pause);
        }
        return true;
    }

    // Sends `signal` to the child while it is live; false when it is not
    // (or kill refused).
    bool Signal(int signal) {
        if (!Live()) return false;
        if (::kill(pid_, signal) != 0) return false;
        if (signal == SIGCONT) stopped_ = false;
        return true;
    }
    // Lets a child seen stopped go on; false (nothing sent) for any other.
    bool Continue() { return Stopped() && Signal(SIGCONT); }

    // Kills the child where it stands, stopped or not, and reaps it.
    void Kill() {
        if (!Live()) return;
        ::kill(pid_, SIGKILL);
        Wait("the killed " + name_ + " to end", milliseconds(10000));
    }

    // Waits for the child's end: its wait status; on the deadline a failure
    // naming `what`, the child killed, and -1.
    int Wait(const std::string& what, milliseconds limit = held_process::kEndLimit) {
        const auto deadline = held_process::Clock::now() + limit;
        for (auto pause = milliseconds(1); Live(); pause = std::min(pause * 2, milliseconds(20))) {
            if (Reap(0)) continue;
            if (held_process::Clock::now() >= deadline) {
                ADD_FAILURE() << "waited " << held_process::Seconds(limit) << " for " << what << "; killed it";
                if (::kill(pid_, SIGKILL) == 0) {
                    // SIGKILL ends even a stopped process; a bound all the same
                    // (a process in a hung file system's call cannot end).
                    const auto killedAt = held_process::Clock::now();
                    while (!Reap(0) && held_process::Clock::now() - killedAt < milliseconds(10000))
                        std::this_thread::sleep_for(milliseconds(5));
                }
                if (Live()) ADD_FAILURE() << name_ << " (process " << pid_ << ") would not end even when killed";
                status_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(pause);
        }
        return status_;
    }

private:
    // Points `target` at `fd`, or at `file` created afresh; neither: leaves it.
    static bool Redirect(int fd, const std::string& file, int target) {
        if (fd < 0 && file.empty()) return true;
        const int opened = fd >= 0 ? fd : ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return opened >= 0 && ::dup2(opened, target) >= 0;
    }

    // One look at the child without blocking; true when its state changed.
    bool Reap(int options) {
        int status = 0;
        const pid_t got = ::waitpid(pid_, &status, WNOHANG | options);
        if (got == 0) return false;
        if (got < 0) {
            if (errno == EINTR) return false;
            // Not ours to wait for any more (reaped elsewhere): its number may be reused.
            reaped_ = true;
            return true;
        }
        if (WIFSTOPPED(status)) {
            stopped_ = true;
            stopSignal_ = WSTOPSIG(status);
            return true;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            reaped_ = true;
            stopped_ = false;
            status_ = status;
            return true;
        }
        return false;
    }

    std::string name_ = "the child";
    pid_t pid_ = -1;
    bool reaped_ = true;
    bool stopped_ = false;
    int stopSignal_ = 0;
    int status_ = -1;
};
