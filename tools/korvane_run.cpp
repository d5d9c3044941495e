// korvane-run [--series] INPUT.inp
// Runs an input file without windows from the current folder, which plays the
// start-up folder: Error.lst and Warning.lst land (and stay) there, the result,
// frequency and marker files beside the input file. Runs started from one
// folder (other korvane-run, the program's windows) take turns with the lists;
// a window's series keeps its Warning.lst, which this run then leaves in place
// of its own. Progress lines and messages go to standard error; there are no pauses.
// Exit status: 0 after a run, 2 when the input check found errors, 1 otherwise.
#include <cstring>
#include <iostream>
#include <string>

#include "model/headless_run.h"
#include "model/model.h"
#include "platform/core/services.h"

namespace {

class NoPause : public PauseService {
public:
    void Pause(int) override {}
};

int Usage() {
    std::cerr << "usage: korvane-run [--series] INPUT.inp\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool series = false;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--series") == 0) {
            series = true;
        } else if (input.empty() && argv[i][0] != '-') {
            input = argv[i];
        } else {
            return Usage();
        }
    }
    if (input.empty()) return Usage();

    NoPause noPause;
    SetPauseService(&noPause);
    ClearOnceOnlyWarningFlags();  // as the main window does when the program starts

    std::string message;
    const HeadlessOutcome outcome = RunInputFileHeadless(input, series, message);
    SetPauseService(nullptr);
    switch (outcome) {
        case HeadlessOutcome::Done:
            return 0;
        case HeadlessOutcome::InputErrors:
            std::cerr << "One or more errors in the input were detected (see Error.lst).\n";
            return 2;
        case HeadlessOutcome::Failed:
            break;
    }
    std::cerr << message << "\n";
    return 1;
}
