#pragma once
// Child processes for the cases that end a process, need another one alive or
// dead, or run a program under the lock shim.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace child_process {

// Everything readable from `fd` until its writers close it.
inline std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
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
// ending (its exit handlers, its buffered output) runs twice.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void(ChildProcess&)>& body) {
        int up[2];
        int down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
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
        if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
    }
    ~ChildProcess() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (const int fd : {fromChild_, toChild_}) {
            if (fd >= 0) ::close(fd);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // In the child: a line to the test.
    void Say(const std::string& line) const { child_process::WriteAll(toParent_, line + "\n"); }
    // In the child: waits until the test calls Go.
    void AwaitGo() const {
        char c = 0;
        while (::read(fromParent_, &c, 1) < 0 && errno == EINTR) {
        }
    }

    pid_t Pid() const { return pid_; }
    // The next line the child said, without its end; "" when it said no more.
    std::string NextLine() {
        char c = 0;
        std::string line;
        for (;;) {
            const ssize_t n = ::read(fromChild_, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == '\n') return line;
            line += c;
        }
    }
    void Go() const { child_process::WriteAll(toChild_, "g"); }
    // Waits for the child's end: the rest of what it said, and how it ended in `status`.
    std::string Finish() {
        const std::string rest = child_process::ReadToEnd(fromChild_);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        status_ = status;
        return rest;
    }
    int Status() const { return status_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    int fromChild_ = -1, toChild_ = -1;   // the test's ends
    int toParent_ = -1, fromParent_ = -1;  // the child's ends
};

// The number of a process that has ended (and been reaped), as a killed run's.
inline pid_t DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A program started with posix_spawn, its standard output read through a pipe.
// `environment` replaces the variables it names (an empty value removes one);
// the rest come from this process.
class SpawnedProgram {
public:
    SpawnedProgram(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment) {
        std::vector<std::string> variables;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string variable = *e;
            if (environment.count(variable.substr(0, variable.find('='))) == 0) variables.push_back(variable);
        }
        for (const auto& [name, value] : environment) {
            if (!value.empty()) variables.push_back(name + "=" + value);
        }
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const int err = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = out[0];
        if (err != 0) {
            pid_ = -1;
            ADD_FAILURE() << "cannot start " << arguments[0] << ": " << std::strerror(err);
        }
    }
    ~SpawnedProgram() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    pid_t Pid() const { return pid_; }
    // Waits until the program stops or ends; true when it stopped (by `signal`).
    bool WaitStopped(int& signal) {
        int status = 0;
        while (::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
        }
        if (WIFSTOPPED(status)) {
            signal = WSTOPSIG(status);
            return true;
        }
        ended_ = true;
        status_ = status;
        return false;
    }
    // Waits for the end: all it printed, and its status in `status`.
    std::string Finish(int& status) {
        const std::string text = child_process::ReadToEnd(output_);
        while (!ended_) {
            int s = 0;
            if (::waitpid(pid_, &s, 0) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            ended_ = true;
            status_ = s;
        }
        status = status_;
        return text;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool ended_ = false;
    int status_ = -1;
};
