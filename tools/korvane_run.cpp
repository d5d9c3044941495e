// korvane-run [--series] INPUT.inp
// Runs an input file without windows from the current folder, which plays the
// start-up folder: Error.lst and Warning.lst land (and stay) there, the result,
// frequency and marker files beside the input file (beside the name given,
// also when it is a link). The verdict is the run's own: runs started at once
// from one folder (other korvane-run, the program's windows) each give their
// own answer, and a list that cannot be written is said and decides nothing. Ctrl-C, a
// closed terminal or a kill undoes the run (or lets its files be put in place)
// before the program ends. Progress lines and messages go to standard error;
// there are no pauses.
// Exit status: 0 after a run; 2 when what was given was refused and nothing
// was run (a wrong command line, given with the usage on standard error, an
// input the input check found errors in, or an input of the other mode: Ky = 1
// without --series, Ky = 0 with it); 1 otherwise.
#include <iostream>
#include <string>

#include "run/headless_run.h"
#include "model/model.h"
#include "platform/core/services.h"
#include "platform/files/termination.h"
#include "tools/tool_command_line.h"

namespace {

class NoPause : public PauseService {
public:
    void Pause(int) override {}
};

constexpr const char* kUsage =
    "usage: korvane-run [--series] INPUT.inp   runs INPUT.inp in one go, or with --series a year-by-year\n"
    "                                          input (Ky = 1) as a series\n"
    "       korvane-run -h | --help            this text\n"
    "-- ends the options: an INPUT.inp after it may begin with a dash.\n";

// A wrong command line: what was refused and why, then the usage.
int Usage(const std::string& why) { return RefuseCommandLine("korvane-run", why, kUsage); }

}  // namespace

int main(int argc, char** argv) {
    bool series = false;
    std::string input;
    const ToolCommandLine line = ReadToolCommandLine(argc, argv, {{"--series", false}});
    // Help wins wherever it stands, as in the other tools.
    if (line.help) {
        std::cout << kUsage;
        return 0;
    }
    if (!line.refusal.empty()) return Usage(line.refusal);
    for (const ToolArgument& arg : line.arguments) {
        if (arg.IsOption("--series")) {
            series = true;
        } else if (arg.text.empty()) {
            return Usage("an empty argument names no input file.");
        } else if (arg.mayBeOption && arg.text[0] == '-') {
            return Usage("\"" + arg.text + "\" is not an option.");
        } else if (input.empty()) {
            input = arg.text;
        } else {
            return Usage("\"" + arg.text + "\" is a second input file; one is run at a time.");
        }
    }
    if (input.empty()) return Usage("no input file given.");

    InstallTerminationHandlers();
    NoPause noPause;
    SetPauseService(&noPause);
    ClearOnceOnlyWarningFlags();  // as the main window does when the program starts

    std::string message;
    const HeadlessOutcome outcome = RunInputFileHeadless(input, series, message);
    SetPauseService(nullptr);
    switch (outcome) {
        case HeadlessOutcome::Done:
            // Without its list in the folder the warnings themselves are given.
            if (!message.empty()) std::cerr << "One or more runtime comments are given:\n" << message << "\n";
            return 0;
        case HeadlessOutcome::InputErrors:
            // Without its list in the folder the errors themselves are given.
            if (message.empty()) {
                std::cerr << "One or more errors in the input were detected (see Error.lst).\n";
            } else {
                std::cerr << "One or more errors in the input were detected:\n" << message << "\n";
            }
            return 2;
        case HeadlessOutcome::WrongMode:
            // Refused, nothing run, as a wrong command line is.
            std::cerr << message << "\n";
            return 2;
        case HeadlessOutcome::Failed:
            break;
    }
    std::cerr << message << "\n";
    return 1;
}
