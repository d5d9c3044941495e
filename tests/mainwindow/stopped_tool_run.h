#pragma once
// A korvane-run started by a window test from a folder of its choosing under
// the lock shim, with the shim's stop given, and seen stopped there (the
// stop counts once waitpid has shown it). `Continue` lets it go on, `Kill`
// ends it where it stands, `Finished` waits for its exit status.
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <QCoreApplication>

#include "tests/support/held_process.h"
#include "tests/support/temp_folder.h"

class StoppedToolRun {
public:
    // `stops`: the shim's variables that stop it; `where`: the stop, said when it is not reached.
    StoppedToolRun(const std::string& folder, const std::string& input,
                   const std::map<std::string, std::string>& stops, const std::string& where)
        : what_("korvane-run " + input) {
        ProgramStart start;
        start.arguments = {(QCoreApplication::applicationDirPath() + "/../tools/korvane-run").toStdString(), input};
        start.folder = folder;
        start.environment = stops;
        start.environment["LD_PRELOAD"] = KORVANE_LOCK_SHIM;
        // The shim notes a rename stop just before it.
        start.environment["KORVANE_SHIM_STOP_NOTE"] = own_.File("note");
        start.outFile = "/dev/null";
        start.errFile = own_.File("err");
        process_.Start(start);
        EXPECT_TRUE(process_.WaitStopped(what_ + " to stop " + where)) << "it ended instead: " << Err();
    }
    StoppedToolRun(const StoppedToolRun&) = delete;
    StoppedToolRun& operator=(const StoppedToolRun&) = delete;

    void Continue() { EXPECT_TRUE(process_.Continue()) << what_ << " is not stopped"; }
    void Kill() { process_.Kill(); }
    int Finished() {
        const int status = process_.Wait(what_ + " to end");
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string Err() const {
        std::ifstream in(own_.File("err"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string what_;
    ScratchFolder own_;    // its note and standard error, no other test's
    HeldProcess process_;  // after own_: killed before its folder goes
};
