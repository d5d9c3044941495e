#pragma once
// The run of the model, and the year-by-year series it may be a year of: the
// one owner of the run's output files, its warnings and the series' state,
// with the one lifecycle that the window's Save/run and korvane-run follow:
//   prepare  Reset (a fresh Save/run), TakeModeFromKy, Start (a new run or series);
//   run      Run: the run in one go, or the series' next year; its files and
//            its warning list are committed when it completes and undone when it fails;
//   go on    NextYear, after each year of a series;
//   end      EndSeries, and RemoveSeriesList where the folder's list goes too.
// The state this lifecycle keeps is the data set's AnnualStep, AnnualMode,
// AnnualEnded, AnnualPhase, OutputBaseName and YearInputFile and the run
// state's YearsDone, SeriesFileName and AquiferBottomReached; the callers
// read them, and set none of them by hand.
#include <string>

#include "model/run_files.h"
#include "model/warning_list.h"
#include "platform/core/errors.h"
#include "platform/core/file_identity.h"

// What a run that did not fail came to.
enum class RunOutcome {
    Completed,      // the run in one go, or the series' year, was computed
    AquiferBottom,  // the water table fell below the aquifer bottom (a run in one go stopped there)
};

// A later year of a series found its result or frequency file replaced,
// changed or removed by another program since the previous year, or another
// file put under its name while the year was added: the year is refused (an
// addition made taken out again), the file under the name left as it is, and
// the caller ends the series, adding what the user can do next. The text
// names the file.
class SeriesFileChangedError : public KorvaneError {
public:
    using KorvaneError::KorvaneError;
};

class TModelRun {
public:
    TRunFiles files;       // the result, frequency and marker files of the call under way
    TWarningList warnings; // the run's warning list; a series' from its first year to its end

    // --- prepare ---
    // A fresh Save/run: no series goes on (AnnualStep 0, AnnualEnded false, YearsDone 0).
    void Reset();
    // The mode the data set's Ky asks for: AnnualMode; a series under way is not ended.
    void TakeModeFromKy();
    // A new run or series from `inputFile`, after which its files are named:
    // AnnualPhase 1, AnnualStep 1, SeriesFileName and OutputBaseName.
    void Start(const std::string& inputFile);

    // --- run ---
    // Computes the run in one go, or the series' year AnnualStep, from the
    // data set read from `inputFile` (RunCalculation), in the current folder's
    // turn held by the caller (Warning.lst is written there). Throws
    // KorvaneError with the earlier files as they were and the year not
    // counted; SeriesFileChangedError as described there.
    RunOutcome Run(const std::string& inputFile);

    // --- go on ---
    // Counts the year of the series just computed (AnnualStep + 1); true while
    // years remain. A year at or beyond an Ny lowered during the series ends it.
    bool NextYear();

    // --- end ---
    // Ends the series: YearsDone 0, AnnualEnded true, its list closed,
    // AnnualMode false. Gives the series' own warning list in `text`; false
    // (text empty) when no series' list was open.
    bool EndSeries(std::string& text);
    // Open ends any series without its dialogue: AnnualMode false, YearsDone
    // 0, AnnualStep 0. Its list stays until the next run replaces it.
    void Abandon();
    // Removes the current folder's Warning.lst when it is still the list the
    // series wrote last, never another run's; the caller holds the folder's
    // turn. Throws InOutError ("Access denied") when it cannot be removed.
    void RemoveSeriesList();
    // A series' list was written into the folder and not yet removed.
    bool HasSeriesList() const { return seriesList_.Known(); }

    // The run driver's part of the commit: the warning list written whole
    // into the current folder; a run in one go's list is complete with it
    // (InOutError when it cannot be written), a series' is written again
    // after its next year when it cannot be written now.
    void SaveWarningList();

private:
    FileIdentity seriesList_;  // the Warning.lst the series wrote last
};

// The one run of the program.
extern TModelRun ModelRun;
