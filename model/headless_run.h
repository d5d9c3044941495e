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
// without it Ky must be 0. The result, frequency and marker files land beside
// the name given, without links resolved. A wait for the turn that is given
// up, a series whose files another program changed between its years, and
// every other error are Failed, with the text in `message` (an input/output
// error's text followed by the file it concerns).
HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message);
