#pragma once
// The run control without windows: reads an input file, runs the full input
// check and the model in one go or as a year-by-year series that answers Yes
// to every year, as the main window's Save/run of an unchanged page would.
// korvane-run and the golden tests use it.
#include <string>

enum class HeadlessOutcome {
    Done = 0,         // the run or series was computed (also when stopped at the aquifer bottom)
    InputErrors = 2,  // the full input check listed errors in Error.lst
    Failed = 1,       // any other error; its text is in `message`
};

// Runs `inputFile` from the current folder (where Error.lst and Warning.lst
// are written and kept). With `series` the file must have Ky = 1 and each
// yearly run reads the unchanged file again; without it Ky must be 0.
HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message);
