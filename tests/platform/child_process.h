#pragma once
// Child processes for the cases that end a process, need another one alive or
// dead, or run a program under the lock shim. Every wait on them is bounded
// (tests/support/held_process.h): a child that hangs fails the case, naming
// what was waited for, and is killed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/held_process.h"

namespace child_process {

// Long enough for any of these children on a busy machine under the sanitizers.
inline constexpr held_process::milliseconds kLimit{30000};

// Everything readable from `fd` until its writers close it, for at most `limit`.
inline std::string ReadToEnd(int fd, held_process::milliseconds limit = kLimit) {
    std::string text;
    if (!held_process::ReadUntilClosed(fd, text, held_process::Clock::now() + limit))
        ADD_FAILURE() << "waited " << held_process::Seconds(limit) << " for a child's output to end";
    return text;
}

inline void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace child_process

// A forked child running `body`, which talks to the test through two pipes;
// it leaves by _exit(0) after the body, so nothing of the test program's own
// ending (its exit handlers, its buffered output) runs twice. The pipes close
// on exec, so no program started later holds them open.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(ChildProcess&)>& body) {
        int up[2];
        int down[2];
        if (::pipe2(up, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        if (::pipe2(down, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            ::close(up[0]);
            ::close(up[1]);
            return;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            toParent_ = up[1];
            fromParent_ = down[0];
            body(*this);
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        fromChild_ = up[0];
        toChild_ = down[1];
        if (pid < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
        process_.Adopt(pid);
    }
    ~ChildProcess() {
        process_.Kill();
        for (const int fd : {fromChild_, toChild_}) {
            if (fd >= 0) ::close(fd);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // In the child: a line to the test.
    void Say(const std::string& line) const { child_process::WriteAll(toParent_, line + "\n"); }
    // In the child: waits until the test calls Go, or until the test is gone.
    void AwaitGo() const {
        char c = 0;
        while (::read(fromParent_, &c, 1) < 0 && errno == EINTR) {
        }
    }

    pid_t Pid() const { return process_.Pid(); }
    // Signals the child while it lives (never once reaped); false when not sent.
    bool Signal(int signal) { return process_.Signal(signal); }
    // The next line the child said, without its end; "" when it said no more,
    // or said nothing within the bound (a failure, and the child killed).
    std::string NextLine() {
        std::string line;
        if (fromChild_ < 0) return line;
        if (held_process::ReadLine(fromChild_, line, held_process::Clock::now() + child_process::kLimit) < 0) {
            ADD_FAILURE() << "waited " << held_process::Seconds(child_process::kLimit) << " for the child's next line";
            process_.Kill();
        }
        return line;
    }
    void Go() const { child_process::WriteAll(toChild_, "g"); }
    // Waits for the child's end: the rest of what it said, and how it ended in `status`.
    std::string Finish() {
        std::string rest;
        if (fromChild_ >= 0 &&
            !held_process::ReadUntilClosed(fromChild_, rest, held_process::Clock::now() + child_process::kLimit)) {
            ADD_FAILURE() << "waited " << held_process::Seconds(child_process::kLimit)
                          << " for the child to close its pipe";
            process_.Kill();
        }
        process_.Wait("the child to end", child_process::kLimit);
        return rest;
    }
    int Status() const { return process_.Status(); }

private:
    HeldProcess process_;
    int fromChild_ = -1, toChild_ = -1;   // the test's ends
    int toParent_ = -1, fromParent_ = -1;  // the child's ends
};

// The number of a process that has ended (and been reaped), as a killed run's.
inline pid_t DeadProcessId() {
    HeldProcess child;
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    child.Adopt(pid);
    child.Wait("a child that exits at once to end", child_process::kLimit);
    return pid;
}

// A program started by fork and exec, its standard output read through a
// pipe. `environment` replaces the variables it names (an empty value
// removes one); the rest come from this process.
class SpawnedProgram {
public:
    SpawnedProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        ProgramStart start;
        start.arguments = arguments;
        start.environment = environment;
        start.outFd = out[1];
        process_.Start(start);
        ::close(out[1]);
        output_ = out[0];
        what_ = arguments.empty() ? std::string("the program") : arguments[0];
    }
    ~SpawnedProgram() {
        process_.Kill();
        if (output_ >= 0) ::close(output_);
    }
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    pid_t Pid() const { return process_.Pid(); }
    // Waits (bounded) until the program is seen stopped or ends; true when it
    // stopped (by `signal`).
    bool WaitStopped(int& signal) {
        if (!process_.WaitStopped(what_ + " to stop", child_process::kLimit)) return false;
        signal = process_.StopSignal();
        return true;
    }
    // Signals the program while it lives (never once reaped); false when not sent.
    bool Signal(int signal) { return process_.Signal(signal); }
    // Lets a program seen stopped go on; false (nothing sent) otherwise.
    bool Continue() { return process_.Continue(); }
    // Waits (bounded) for the end: all it printed, and its status in `status`
    // (-1 when it had to be killed).
    std::string Finish(int& status) {
        std::string text;
        if (output_ >= 0 &&
            !held_process::ReadUntilClosed(output_, text, held_process::Clock::now() + child_process::kLimit)) {
            ADD_FAILURE() << "waited " << held_process::Seconds(child_process::kLimit) << " for " << what_
                          << " to close its standard output";
            process_.Kill();
        }
        process_.Wait(what_ + " to end", child_process::kLimit);
        status = process_.Status();
        return text;
    }

private:
    HeldProcess process_;
    std::string what_ = "the program";
    int output_ = -1;
};
