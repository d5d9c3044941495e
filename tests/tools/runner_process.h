#pragma once
// korvane-run as a process of its own in a folder of the test's, optionally
// under the lock shim (a flock that fails as on a network file system or
// without locks, a stop just before its N-th rename), so that a test can
// hold it at a known point of its commit, signal or kill it there, and read
// what it said on standard error. Its standard error is kept in a temporary
// folder of the object's own, never beside the test's folder, where tests
// running at once could meet.
#include <sys/wait.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

class RunnerProcess {
public:
    // Starts korvane-run ARGS in `folder`; `shim` holds the shim's variables
    // without their prefix (FLOCK, STOP_AT_RENAME ...), with the shim
    // preloaded whenever it is given.
    RunnerProcess(const std::string& folder, const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& shim = {})
        : what_("korvane-run") {
        ProgramStart start;
        start.arguments = {KORVANE_RUN_TOOL};
        for (const std::string& a : args) {
            start.arguments.push_back(a);
            what_ += " " + a;
        }
        start.folder = folder;
        start.outFile = "/dev/null";
        start.errFile = ErrFile();
        if (!shim.empty()) {
            start.environment["LD_PRELOAD"] = KORVANE_LOCK_SHIM;
            // A sanitized korvane-run accepts a library preloaded before its runtime.
            start.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
        }
        for (const auto& [name, value] : shim) {
            start.environment["KORVANE_SHIM_" + name] = value;
            if (name.rfind("STOP", 0) == 0) stops_ += " " + name + "=" + value;
        }
        process_.Start(start);
    }
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    // Waits (bounded) until the run is seen stopped at the shim's stop; false
    // when it ended instead or never stopped.
    bool WaitStopped() { return process_.WaitStopped(what_ + " to stop where the shim stops it" + Stops()); }
    // Signals the run while it lives; nothing once it has been reaped.
    void Signal(int signal) const { process_.Signal(signal); }
    // Kills it where it stands and waits for its end.
    void Kill() { process_.Kill(); }
    // Waits (bounded) for its end; the wait status, -1 when it had to be killed.
    int Wait(held_process::milliseconds limit = held_process::kEndLimit) {
        if (process_.Live()) process_.Wait(what_ + " to end", limit);
        return process_.Status();
    }
    // The exit status, -1 when it did not exit normally.
    int ExitStatus() {
        const int status = Wait();
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const { return FileBytes(ErrFile()); }

private:
    std::string ErrFile() const { return own_.File("err"); }
    std::string Stops() const { return stops_.empty() ? std::string() : " (" + stops_.substr(1) + ")"; }

    std::string what_;
    std::string stops_;  // the shim's stops asked for, for the waits' messages
    ScratchFolder own_;
    mutable HeldProcess process_;  // after own_: killed before its folder goes; Signal notes a SIGCONT
};
