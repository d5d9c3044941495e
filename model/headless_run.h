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
// are written and kept), holding the folder's turn (FolderLock) throughout, so
// that runs started from one folder never mix their lists. With `series` the
// file must have Ky = 1 and each yearly run reads the unchanged file again;
// without it Ky must be 0. A live series' Warning.lst of another program in
// the folder is set aside for the run and put back afterwards, in place of
// this run's own list.
HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message);
