#pragma once
// A run without windows: reads an input file and goes through the Save/run
// sequence the window goes through, in one go or as a year-by-year series
// that answers Yes to every year, as the main window's Save/run of an
// unchanged page would. korvane-run and the golden tests use it.
#include <string>

enum class HeadlessOutcome {
    Done = 0,         // the run or series was computed (also when stopped at the aquifer bottom)
    InputErrors = 2,  // the full input check found errors (listed in Error.lst)
    Failed = 1,       // any other error; its text is in `message`
    // The input passed its check but asks for the other mode (Ky = 1 without
    // `series`, Ky = 0 with it): nothing was run; what to give is in `message`.
    WrongMode = 3,
};

// Runs `inputFile` from the current folder, where Error.lst and Warning.lst
// are written and kept as the run's report; the verdict comes from the run's
// own check, never from a list read back, so runs started at once from one
// folder each give their own answer. With `series` the file must have Ky = 1
// and each yearly run reads the unchanged file again; without it Ky must be
// 0; an input of the other mode is WrongMode. The result, frequency and
// marker files land beside the name given, without links resolved. Input errors whose list could not be written are
// given in `message`, one a line; so are, after a run or series that is Done,
// its warnings when its Warning.lst could not be written. A series whose
// files another program changed between its years, and every other error, are Failed, with the
// text in `message` (an input/output error's text followed by its file).
HeadlessOutcome RunInputFileHeadless(const std::string& inputFile, bool series, std::string& message);
