#pragma once
// The one sequence of a Save/run, for the window and for korvane-run alike:
// the input taken, the run or series started, the input check, the run, and
// the year's dialogue or the series' end, each call of the run (ModelRun) in
// the one order it accepts. What differs between the front ends (the page
// saved and the run question, the progress lines, what is shown and whether
// the lists stay in the folder) is the front end's.
#include <exception>
#include <string>

#include "run/model_run.h"

class TRunFrontEnd {
public:
    virtual ~TRunFrontEnd() = default;
    // The lists stay in the folder as the run's report (korvane-run), or are
    // removed once taken in, while still the run's own (the window).
    virtual bool KeepsLists() const = 0;
    // The run is taken and, when new, started: the input is written and the
    // user asked (the window), or the file read is run as it is. False: nothing runs.
    virtual bool ConfirmRun() = 0;
    // The input check is about to begin.
    virtual void CheckBegins() {}
    // The check's lines; false when they cannot be taken in (the Save/run ends).
    virtual bool TakeCheck(const TInputCheck& check) = 0;
    // The check refused the input; the refused input's files are gone.
    virtual void InputRefused(const TInputCheck& check) = 0;
    // The run failed; its files and the series are as they were before it.
    virtual void RunFailed(const std::exception& e) = 0;
    // A later year found the series' file no longer its own; the series ends next.
    virtual void SeriesFileChanged(const SeriesFileChangedError& e) = 0;
    // The warnings of a run in one go, or of a series at its end (`text`
    // empty when it gave none); false when they cannot be taken in.
    virtual bool TakeWarnings(const std::string& text) = 0;
    // A run in one go, or a year of a series, completed.
    virtual void RunCompleted() {}
    // ... and its warnings are taken in: the end of its progress, before the
    // year's dialogue.
    virtual void RunEnds() {}
    // A series' year was computed and counted: true to wait for the next
    // year's Save/run, false to end the series. `year` is the year just
    // computed; `yearsRemain` is false after the last one.
    virtual bool GoOnWithNextYear(int year, bool yearsRemain) = 0;
    // A list this run wrote could not be removed: said, and the run goes on.
    virtual void ListNotRemoved(const std::exception& e) = 0;
    // The series has ended (its warnings taken in, its list removed unless kept).
    virtual void SeriesEnded() {}
};

// How a Save/run ended.
enum class TSaveRunEnd {
    NotRun,       // the run question was answered No; nothing was run
    InputErrors,  // the input check refused the input
    Failed,       // the run failed (or its check's or warnings' lines could not be taken in)
    RunDone,      // a run in one go was computed
    YearDone,     // a series' year was computed and the series waits for the next
    SeriesEnded,  // a series' year was computed and the series ended (also at the aquifer bottom)
};

// One Save/run of `inputFile`, the data set in hand: a Ky switched to "no"
// during a series ends the series first. A list that cannot be removed is
// said (ListNotRemoved) and the Save/run goes on. Exceptions other than the
// run's own failures go to the caller.
TSaveRunEnd SaveRun(TRunFrontEnd& frontEnd, const std::string& inputFile);

// Ends the series under way: its warnings to the front end, its list removed
// unless the front end keeps the lists.
void EndSeries(TRunFrontEnd& frontEnd);
