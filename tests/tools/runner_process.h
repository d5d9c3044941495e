#pragma once
// korvane-run as a process of its own in a folder of the test's, optionally
// under the lock shim (a flock that fails as on a network file system or
// without locks, a stop just before its N-th rename), so that a test can
// hold it at a known point of its commit, signal or kill it there, and read
// what it said on standard error.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/tool_run.h"

class RunnerProcess {
public:
    // Starts korvane-run ARGS in `folder`; `shim` holds the shim's variables
    // (FLOCK, STOP_AT_RENAME), with the shim preloaded whenever it is given.
    RunnerProcess(const std::string& folder, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& shim = {})
        : err_(folder + "/../" + std::filesystem::path(folder).filename().string() + "-" +
               std::to_string(++count_) + ".err") {
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int fd = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        if (!shim.empty()) {
            ::setenv("LD_PRELOAD", KORVANE_LOCK_SHIM, 1);
            // A sanitized korvane-run accepts a library preloaded before its runtime.
            ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
        }
        for (const auto& [name, value] : shim) ::setenv(("KORVANE_SHIM_" + name).c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(KORVANE_RUN_TOOL)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(KORVANE_RUN_TOOL, argv.data());
        ::_exit(127);
    }
    ~RunnerProcess() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        std::filesystem::remove(err_);
    }
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    // Waits until the run stops at the shim's stop; false when it ended instead.
    bool WaitStopped() {
        int status = 0;
        while (::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
        }
        if (WIFSTOPPED(status)) return true;
        ended_ = true;
        status_ = status;
        return false;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // Kills it where it stands and waits for its end.
    void Kill() {
        Signal(SIGKILL);
        Signal(SIGCONT);
        Wait();
    }
    // Waits for its end; the wait status.
    int Wait() {
        while (!ended_) {
            int status = 0;
            if (::waitpid(pid_, &status, 0) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            ended_ = true;
            status_ = status;
        }
        return status_;
    }
    // The exit status, -1 when it did not exit normally.
    int ExitStatus() {
        const int status = Wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const { return FileBytes(err_); }

private:
    static inline int count_ = 0;
    std::string err_;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = -1;
};
