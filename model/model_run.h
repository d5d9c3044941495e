#pragma once
// The run of the model, and the year-by-year series it may be a year of: the
// one owner of the run's output files, its input check, its warnings, the
// series' state and the flags that the window's Save/run and Output tab read.
// The window's Save/run and korvane-run follow one lifecycle:
//   take     StartOver (start-up, Open, a shown run), TakeInput (the input
//            file of this Save/run), TakeModeFromKy, Start (a new run or
//            series), StartNotRun (its input saved, nothing run);
//   check    CheckInput: the full input check, its Error.lst and UInput;
//   run      Run: the run in one go, or the series' next year; its files and
//            its Warning.lst are put in place together when it completes and
//            undone when it fails;
//   go on    NextYear, after each year of a series;
//   end      EndSeries (the dialogue's end), EndSeriesOnOpen (Open),
//            CloseOutput, and the removal of the lists this run wrote.
// The state this lifecycle keeps is the data set's AnnualStep, AnnualMode,
// AnnualEnded, AnnualPhase, OutputBaseName and YearInputFile, the run
// state's YearsDone, SeriesFileName and AquiferBottomReached, and the flags
// below; the callers read them and set none of them by hand. A call out of
// order (a run whose input was not checked, a year counted twice) is a
// programming error: std::logic_error.
//
// A run decides and shows from what it found itself: its check's errors and
// its warnings are held here, in memory. Error.lst and Warning.lst in the
// start-up folder are its report for whoever reads the folder; they are
// never read back, and a list that cannot be written is said once and
// decides nothing.
#include <string>
#include <vector>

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
// file put under its name while the year was added, or it can no longer be
// written (a folder under its name, a read-only file): the year is refused (an
// addition made taken out again), the file under the name left as it is, and
// the caller ends the series, adding what the user can do next. The text
// names the file.
class SeriesFileChangedError : public KorvaneError {
public:
    using KorvaneError::KorvaneError;
};

// What the run's own full input check found.
struct TInputCheck {
    std::vector<std::string> lines;  // the error list: its header, an empty line, one line per error
    bool errors = false;             // at least one error: the run is refused
};

class TModelRun {
public:
    TRunFiles files;       // the result, frequency, marker and warning-list files of the call under way
    TWarningList warnings; // the run's warning list; a series' from its first year to its end

    // --- the run's flags ---
    // The next Save/run begins a new run or series.
    bool NewInput() const { return newInput_; }
    // A run, or the input check that stopped it, has finished and the Output
    // tab has not shown it yet.
    bool RunJustDone() const { return runJustDone_; }
    // The last yearly run passed the aquifer bottom and its series ended.
    bool StoppedAtBottom() const { return stoppedAtBottom_; }
    // Start-up, Open: the next Save/run begins anew.
    void StartOver() { newInput_ = true; }
    // The Output tab has come to the finished run: the next Save/run begins
    // anew, except while a series that has computed a year goes on (a look
    // at its intermediate results must not restart it from year 1).
    void RunSeen();
    // ... and has shown it: RunSeen, and RunJustDone goes.
    void RunShown();

    // --- take ---
    // The input file of this Save/run: a new run or series clears the series
    // state (AnnualStep 0, AnnualEnded false, YearsDone 0), and the output is
    // named after it unless a series is past its first year (OutputBaseName).
    void TakeInput(const std::string& inputFile);
    // The mode the data set's Ky asks for: AnnualMode; a series under way is not ended.
    void TakeModeFromKy();
    // A new run or series from `inputFile`, after which its files are named:
    // AnnualPhase 1, AnnualStep 1, SeriesFileName and OutputBaseName; the
    // next Save/run no longer begins anew.
    void Start(const std::string& inputFile);
    // The Save/run that started a run wrote its input but ran nothing (the
    // run question answered No): the next one begins anew again.
    void StartNotRun();

    // --- check ---
    // The one preparation of a run, for both front ends: the full check of
    // DataMod (its lines held in the result), Error.lst written into the
    // current folder (a list that cannot be written is said and decides
    // nothing), and, when the input is sound, UInput from A and B and the
    // run allowed. Clears StoppedAtBottom and sets RunJustDone.
    TInputCheck CheckInput();

    // --- run ---
    // Computes the run in one go, or the series' year AnnualStep, from the
    // data set read from `inputFile` (RunCalculation); Warning.lst is written
    // into the current folder with the run's files. Throws KorvaneError with
    // the earlier files and lists as they were, the year not counted and the
    // warnings it gave not counted as given; SeriesFileChangedError as
    // described there. Clears RunJustDone when it fails.
    RunOutcome Run(const std::string& inputFile);

    // --- go on ---
    // Counts the year of the series just computed (AnnualStep + 1, and after
    // year 1 the year's report names the series' first input); true while
    // years remain. A year at or beyond an Ny lowered during the series ends it.
    bool NextYear();

    // --- end ---
    // Ends the series: YearsDone 0, AnnualEnded true, its list closed,
    // AnnualMode false; sets StoppedAtBottom when its last year passed the
    // aquifer bottom. Gives the series' own warning list in `text`; false
    // (text empty) when no series' list was open.
    bool EndSeries(std::string& text);
    // Open ends any series without its dialogue: AnnualMode false, YearsDone
    // 0, AnnualStep 0; the next Save/run begins anew.
    void EndSeriesOnOpen();
    // Close output: what is left of an ended series' state goes (AnnualStep
    // 0, AnnualEnded false); a series under way keeps its year.
    void CloseOutput();
    // Remove the current folder's Error.lst, Warning.lst, while it is still
    // the list this run wrote last, never another run's. Throw InOutError
    // ("Access denied") when it cannot be removed.
    void RemoveOwnErrorList();
    void RemoveOwnWarningList();
    // The Error.lst of this run's last check stands in the folder.
    bool HasOwnErrorList() const { return errorList_.Known(); }
    // A Warning.lst this run wrote was not removed yet.
    bool HasOwnWarningList() const { return warningList_.Known(); }

    // The run driver's part of the commit: the warning list written whole
    // beside its name, to be put in place with the run's files. A list that
    // cannot be written is noted, said after the run and costs nothing else.
    void PrepareWarningList();

private:
    bool newInput_ = true;
    bool runJustDone_ = false;
    bool stoppedAtBottom_ = false;
    bool checked_ = false;      // CheckInput found no error since the last Run
    bool yearToCount_ = false;  // a series' year was computed and NextYear has not counted it
    FileIdentity errorList_;    // the Error.lst this run wrote last
    FileIdentity warningList_;  // the Warning.lst this run wrote last
};

// The one run of the program.
extern TModelRun ModelRun;
