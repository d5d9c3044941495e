#pragma once
// The run of the model, and the year-by-year series it may be a year of: the
// one owner of a run's life. It holds the series' state (AnnualStep,
// AnnualMode, AnnualEnded, OutputBaseName, YearInputFile and SeriesFileName:
// private fields written in model_run.cpp only, read everywhere through the
// accessors below), the flags the window's Save/run and Output tab read, the
// run's input check and its warnings, and it alone opens, puts in place,
// undoes and deletes a run's files; it gives the model the files and the
// series' state of each call as its argument (TModelCall). The model's own
// counters (YearsDone, AnnualPhase, AquiferBottomReached) are the model's to
// write as it computes (model/model_counters.h).
//
// Both front ends, the window's Save/run and korvane-run, go through one
// sequence of these calls (run/run_sequence.h):
//   take    TakeInput, TakeModeFromKy, then Start for a new run or series
//           (NewInput), or StartNotRun when nothing is run after all;
//   check   CheckInput: the full input check, its Error.lst and UInput; on
//           errors RemoveFilesOfRefusedInput;
//   run     Run: the run in one go, or the series' next year; its files and
//           its Warning.lst are put in place together when it completes and
//           undone when it fails;
//   go on   NextYear, after each year of a series;
//   end     EndSeries (the dialogue's end), EndSeriesOnOpen (Open),
//           CloseOutput, and the removal of the lists this run wrote.
// Step() says where a Save/run stands. A call out of this order (a check
// before the input was taken, a run whose input was not checked or that was
// never started, Start during a series, the input taken twice, a year
// counted twice or not at all) is a programming error: std::logic_error,
// with nothing changed.
//
// A run decides and shows from what it found itself: its check's errors and
// its warnings are held here, in memory. Error.lst and Warning.lst in the
// start-up folder are its report for whoever reads the folder; they are
// never read back, and a list that cannot be written, or removed by the
// window, is said once and decides nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "model/output_files.h"
#include "model/run_state.h"
#include "platform/core/errors.h"
#include "platform/files/file_identity.h"

// What a run that did not fail came to.
enum class RunOutcome {
    Completed,      // the run in one go, or the series' year, was computed
    AquiferBottom,  // the water table fell below the aquifer bottom (a run in one go stopped there)
};

// A later year of a series found its result or frequency file replaced,
// changed or removed by another program since the previous year, or another
// file or none put under its name, or the file cut, added to or the year
// overwritten, while the year was added, or it can no longer be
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

// Where a Save/run stands in the sequence, and what holds in each step.
//
// In every step no call of the model is under way: none of the call's
// result, frequency or marker files is open and no warning list waits to be
// put in place, so none of the run's temporary files stands in a folder (a
// killed process's are the next run's to remove). Of the folder's lists,
// the run's own are those it recorded (HasOwnErrorList: the Error.lst its
// last check wrote, while it stands; HasOwnWarningList: the Warning.lst its
// last completed call put in place), never one it found there. A series is
// never both under way (AnnualMode) and ended (AnnualEnded).
//   Idle          No Save/run under way. With NewInput, no run or series is
//                 started and the model counts no years (YearsDone 0).
//                 Otherwise a run or series is started, AnnualStep >= 1 is
//                 the year the next Save/run computes and the model has
//                 counted the years before it (YearsDone = AnnualStep - 1);
//                 in a series AnnualPhase is 1 before its first year is
//                 computed, 0 after. A series whose year passed the aquifer
//                 bottom (AquiferBottomReached) has that year counted
//                 (YearsDone = AnnualStep) until EndSeries, which comes next.
//                 The series' files hold its completed years, as the series
//                 recorded them (SeriesPastFirstYear); the result, frequency
//                 and marker files of a run in one go are all its own.
//   Taken         The input of this Save/run is taken (TakeInput): as Idle,
//                 TakeModeFromKy and Start (AnnualStep 1, AnnualPhase 1,
//                 SeriesFileName) may follow.
//   Checked       The input passed the check (not NewInput); Error.lst of the
//                 check is the run's own unless it could not be written; the
//                 counters as in Idle: Run may come.
//   YearComputed  A year of a series was computed, its files put in place
//                 together with Warning.lst (the run's own now), and the
//                 model has counted it (YearsDone = AnnualStep), the aquifer
//                 bottom not reached: NextYear counts it for the run.
// BrokenStepTruth checks what of this the run holds in memory; the builds
// the tests run unoptimised (Debug, the sanitizer build) check it at every
// step change and throw std::logic_error when a truth is broken.
enum class TRunStep {
    Idle,          // no Save/run under way (a series may wait for its next year)
    Taken,         // the input of this Save/run is taken (TakeInput), the run or series perhaps started
    Checked,       // the input passed the check: Run may come
    YearComputed,  // a year of a series was computed: NextYear counts it
};

class TModelRun {
public:
    TModelRun() = default;
    TModelRun(const TModelRun&) = delete;
    TModelRun& operator=(const TModelRun&) = delete;

    // --- the series' state ---
    // The year of the series being computed: 1 during its first yearly run,
    // raised by one after each.
    std::int32_t AnnualStep() const { return annualStep_; }
    // A year-by-year series is under way.
    bool AnnualMode() const { return annualMode_; }
    // The series has ended.
    bool AnnualEnded() const { return annualEnded_; }
    // The input file after which the result file shown after a run is named:
    // in a series, its first year's.
    const std::string& OutputBaseName() const { return outputBaseName_; }
    // The input file of the year just computed in a series (after year 1 the
    // series' first input).
    const std::string& YearInputFile() const { return yearInputFile_; }
    // The input file of a series' first year, after which the model names
    // every yearly run's files.
    const std::string& SeriesFileName() const { return seriesFileName_; }
    // A series is under way and has computed a year: its files hold its
    // earlier years and its initial state is carried by the model.
    bool SeriesPastFirstYear() const { return annualMode_ && annualStep_ >= 2; }

    // --- where the run stands ---
    TRunStep Step() const { return step_; }
    // The first truth of the step (see TRunStep) that does not hold, from
    // what the run and the model hold in memory; empty when all hold.
    std::string BrokenStepTruth() const;
    // The next Save/run begins a new run or series.
    bool NewInput() const { return newInput_; }
    // A run, or the input check that stopped it, has finished and the Output
    // tab has not shown it yet.
    bool RunJustDone() const { return runJustDone_; }
    // The last yearly run passed the aquifer bottom and its series ended.
    bool StoppedAtBottom() const { return stoppedAtBottom_; }
    // A Save/run of the data set now in hand computes the next year of a
    // series under way (not a new run or series): its output keeps the
    // series' name and its input must be saved in the series' folder.
    bool ContinuesSeries() const;
    // The run's warning list; a series' from its first year to its end.
    const TWarningList& Warnings() const { return WarnFile; }
    // The last run's Warning.lst could not be written or put in place.
    bool WarningListNotWritten() const { return RunOutputFiles.listError.has_value(); }

    // --- the Output tab and the window's start ---
    // Start-up, Open: the next Save/run begins anew.
    void StartOver();
    // The Output tab has come to the finished run: the next Save/run begins
    // anew, except while a series that has computed a year goes on (a look
    // at its intermediate results must not restart it from year 1).
    void RunSeen();
    // ... and has shown it: RunSeen, and RunJustDone goes.
    void RunShown();

    // --- take ---
    // The input file of this Save/run (Idle): a new run or series clears the
    // series state (AnnualStep 0, AnnualEnded false, YearsDone 0), and the
    // output is named after it unless the Save/run continues a series
    // (OutputBaseName).
    void TakeInput(const std::string& inputFile);
    // The mode the data set's Ky asks for: AnnualMode; a series under way is not ended.
    void TakeModeFromKy();
    // A new run or series from the input taken (NewInput only), after which
    // its files are named: AnnualPhase 1, AnnualStep 1, SeriesFileName; the
    // next Save/run no longer begins anew.
    void Start();
    // The Save/run wrote its input but runs nothing (the run question
    // answered No, or what its check found could not be shown): back to Idle; when it started a run or series, the next
    // Save/run begins anew.
    void StartNotRun();

    // --- check ---
    // The one preparation of a run, for both front ends, once the input is
    // taken and a run or series is started (not NewInput): the full check of
    // DataMod (its lines held in the result), Error.lst written into the
    // current folder (a list that cannot be written is said and decides
    // nothing), and, when the input is sound, UInput from A and B (Checked).
    // Input errors end the Save/run (Idle). Clears StoppedAtBottom and sets
    // RunJustDone.
    TInputCheck CheckInput();
    // After input errors outside a series under way: the result, frequency
    // and marker files named after this input go, the marker first, so that
    // none of an earlier run stays beside a refused input. The one deleter of
    // a run's output files besides the run's own undoing.
    void RemoveFilesOfRefusedInput();

    // --- run ---
    // Computes the run in one go, or the series' year AnnualStep, from the
    // data set read from `inputFile` (Checked only); Warning.lst is written
    // into the current folder with the run's files. Throws KorvaneError with
    // the earlier files and lists as they were, the year not counted and the
    // warnings it gave not counted as given; SeriesFileChangedError as
    // described there. Clears RunJustDone when it fails. A run in one go
    // ends the Save/run; a series' year waits for NextYear.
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
    // the list this run wrote last, never another run's; the list is
    // forgotten either way. Throw InOutError with the cause and the list's
    // full path when it cannot be removed (it stays); the sequence says so
    // and goes on, as the run never depends on its lists.
    void RemoveOwnErrorList();
    void RemoveOwnWarningList();
    // The Error.lst of this run's last check stands in the folder.
    bool HasOwnErrorList() const { return errorList_.Known(); }
    // A Warning.lst this run wrote was not removed yet.
    bool HasOwnWarningList() const { return warningList_.Known(); }

    // The run of a program just started: its series, lists, flags and the
    // series' files forgotten (the run state and the once-only warning flags
    // are the model's: see ClearOnceOnlyWarningFlags).
    void Reset();

private:
    // Refuses a call out of the sequence.
    void Expect(bool inOrder, const char* call, const char* why) const;
    // The step changes, once the call's state is complete.
    void EnterStep(TRunStep next);
    // One call of the run driver, its files put in place together or undone.
    void ComputeAndCommit(const TModelCall& call);
    // The commit's part of the list: written whole beside its name, to be put
    // in place with the run's files. A list that cannot be written is noted,
    // said after the run and costs nothing else.
    void PrepareWarningList();

    // The tests' way to put a page or a unit in a series' state without running one.
    friend struct TSeriesStateProbe;

    std::int32_t annualStep_ = 0;
    bool annualMode_ = false;
    bool annualEnded_ = false;
    std::string outputBaseName_;
    std::string yearInputFile_;
    std::string seriesFileName_;
    TRunStep step_ = TRunStep::Idle;
    bool checkStepTruths_ = true;  // off only in a test that breaks them on purpose
    bool newInput_ = true;
    bool startedNow_ = false;  // this Save/run started its run or series
    bool runJustDone_ = false;
    bool stoppedAtBottom_ = false;
    FileIdentity errorList_;    // the Error.lst this run wrote last
    FileIdentity warningList_;  // the Warning.lst this run wrote last
};

// The one run of the program.
extern TModelRun ModelRun;
