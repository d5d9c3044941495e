#include "run/model_run.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "model/carry_over.h"
#include "model/model.h"
#include "model/model_counters.h"
#include "model/output_files.h"
#include "model/run_driver.h"
#include "model/run_state.h"
#include "platform/core/extended.h"
#include "platform/files/file_replacement.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/termination.h"

TModelRun ModelRun;

namespace {

// Removes the current folder's list `name` while it is still the file
// `own` records, also when another run's list lands meanwhile, and forgets
// it either way.
void RemoveOwnList(const char* name, FileIdentity& own) {
    const FileIdentity recorded = own;
    own = {};
    if (RemoveIfStillOwn(name, recorded) == OwnRemoval::Failed) {
        throw InOutError(InOutError::CauseFromErrno(errno, true), ListPath(name));
    }
}

// A later year of a series found one of its files replaced, changed or gone,
// or the name led to another file or to none once the year was added, or
// another program cut the file, added to it or overwrote the year while the
// year was added.
[[noreturn]] void RefuseChangedSeriesFile(const FileChangedError& e) {
    const int year = RunState.YearsDone + 1;
    const std::string which = e.Path() == ResFile.Path() ? "result file " : "frequency file ";
    const std::string done = IntToText(year - 1);
    const std::string next = IntToText(year);
    switch (e.What()) {
        case FileChangedError::Kind::Gone:
            throw SeriesFileChangedError("The " + which + e.Path() +
                                         " that this series wrote is gone: another program has deleted or "
                                         "renamed it since year " +
                                         done + ". Year " + next + " was not computed and the series ends.");
        case FileChangedError::Kind::ReplacedWhileWritten:
            throw SeriesFileChangedError("The " + which + e.Path() +
                                         " was replaced by another program while year " + next +
                                         " was added to it: the year went into a file that no longer has that "
                                         "name, so it was taken out again and not counted. The series ends, "
                                         "and the file now under that name was left as it is.");
        case FileChangedError::Kind::GoneWhileWritten:
            throw SeriesFileChangedError("The " + which + e.Path() +
                                         " was deleted or renamed by another program while year " + next +
                                         " was added to it: the year was taken out again and not counted, and "
                                         "the series ends.");
        case FileChangedError::Kind::ChangedWhileWritten:
            throw SeriesFileChangedError("The " + which + e.Path() +
                                         " was changed by another program while year " + next +
                                         " was added to it: the year was taken out again and not counted. The "
                                         "series ends, and the file was left as the other program left it.");
        case FileChangedError::Kind::Changed:
            break;
    }
    throw SeriesFileChangedError("The " + which + e.Path() +
                                 " is no longer the file this series wrote: another program has replaced or "
                                 "changed it since year " +
                                 done + ". Year " + next +
                                 " was not computed, the series ends, and the file was left as it is.");
}

// A later year of a series whose result or frequency file can no longer be
// opened for its addition (a folder put under its name, the file made
// read-only): the series cannot go on in that file, as when it was changed.
bool SeriesFileUnwritable(const InOutError& e) {
    return DataMod.Ky == 1 && RunState.YearsDone > 0 && e.Cause() == IoCause::AccessDenied &&
           (e.Path() == ResFile.Path() || e.Path() == FrqFile.Path());
}

[[noreturn]] void RefuseUnwritableSeriesFile(const InOutError& e, bool folder) {
    const int year = RunState.YearsDone + 1;
    const std::string which = e.Path() == ResFile.Path() ? "result file " : "frequency file ";
    const std::string next = IntToText(year);
    if (folder) {
        throw SeriesFileChangedError("The " + which + e.Path() +
                                     " that this series wrote is now a folder: another program has put a folder "
                                     "under its name since year " +
                                     IntToText(year - 1) + ". Year " + next +
                                     " was not computed and the series ends; remove or rename the folder to use "
                                     "that name again.");
    }
    throw SeriesFileChangedError("The " + which + e.Path() + " that this series wrote can no longer be written: " +
                                 e.what() + ". Year " + next +
                                 " was not computed, the series ends, and the file was left as it is; make it "
                                 "writable again to use that name.");
}

}  // namespace

void TModelRun::Expect(bool inOrder, const char* call, const char* why) const {
    if (!inOrder) throw std::logic_error(std::string("ModelRun.") + call + ": " + why);
}

bool TModelRun::ContinuesSeries() const {
    const TDataMod& d = DataMod;
    // Ky switched to "no" ends the series first: the Save/run is a new run.
    return !newInput_ && d.SeriesPastFirstYear() && d.Ky == 1;
}

void TModelRun::StartOver() {
    Expect(step_ == TRunStep::Idle, "StartOver", "a Save/run is under way");
    newInput_ = true;
}

void TModelRun::RunSeen() {
    Expect(step_ == TRunStep::Idle, "RunSeen", "a Save/run is under way");
    const TDataMod& d = DataMod;
    // A series whose first year failed the check still starts again.
    if (!(d.SeriesPastFirstYear() && !d.AnnualEnded)) newInput_ = true;
}

void TModelRun::RunShown() {
    RunSeen();
    runJustDone_ = false;
}

void TModelRun::TakeInput(const std::string& inputFile) {
    Expect(step_ == TRunStep::Idle, "TakeInput", "the input of this Save/run is taken already");
    TDataMod& d = DataMod;
    if (newInput_) {
        d.AnnualStep = 0;
        d.AnnualEnded = false;
        TModelCounters::SetYearsDone(0);
    }
    startedNow_ = false;
    // The input the result is named after: in a series, its first year's.
    if (d.AnnualStep < 2) d.OutputBaseName = inputFile;
    step_ = TRunStep::Taken;
}

void TModelRun::TakeModeFromKy() {
    Expect(step_ == TRunStep::Taken, "TakeModeFromKy", "no input was taken");
    TDataMod& d = DataMod;
    if (d.Ky == 0) {
        d.AnnualMode = false;
    } else {
        d.AnnualMode = true;
        d.AnnualEnded = false;
    }
}

void TModelRun::Start() {
    Expect(step_ == TRunStep::Taken, "Start", "no input was taken");
    Expect(newInput_, "Start", "a series is under way");
    TDataMod& d = DataMod;
    TModelCounters::SetAnnualPhase(1);
    d.AnnualStep = 1;
    RunState.SeriesFileName = d.OutputBaseName.Value();
    RunOutputFiles.ForgetSeries();
    newInput_ = false;
    startedNow_ = true;
}

void TModelRun::StartNotRun() {
    Expect(step_ == TRunStep::Taken || step_ == TRunStep::Checked, "StartNotRun", "no input was taken");
    // Only a run this Save/run started is undone; a series going on stays.
    if (startedNow_) newInput_ = true;
    startedNow_ = false;
    step_ = TRunStep::Idle;
}

TInputCheck TModelRun::CheckInput() {
    Expect(step_ == TRunStep::Taken, "CheckInput", "no input was taken");
    Expect(!newInput_, "CheckInput", "no run or series was started");
    TDataMod& d = DataMod;
    // Only the run now starting can stop a series at the aquifer bottom.
    stoppedAtBottom_ = false;
    TInputCheck check;
    FileIdentity written;
    {
        // A Ctrl-C meanwhile ends the program once the list is whole or undone.
        const TerminationDeferred signalsWait;
        if (!CheckInputData(check.lines, written)) written = {};
    }
    // The list now standing is this run's; an earlier one of its own is replaced.
    errorList_ = written;
    check.errors = check.lines.size() >= static_cast<std::size_t>(kListLinesWithEntries);
    runJustDone_ = true;
    if (check.errors) {
        step_ = TRunStep::Idle;
        return check;
    }
    for (int s = 1; s <= d.Ns; ++s) UInput[s] = static_cast<double>(1 - Extended(d.A[s]) - d.B[s]);
    step_ = TRunStep::Checked;
    return check;
}

void TModelRun::RemoveFilesOfRefusedInput() {
    Expect(step_ == TRunStep::Idle, "RemoveFilesOfRefusedInput", "a Save/run is under way");
    // A series under way keeps its earlier years.
    Expect(!DataMod.SeriesPastFirstYear(), "RemoveFilesOfRefusedInput", "the files hold a series' earlier years");
    RunOutputFiles.RemoveNamed(DataMod.OutputBaseName);
}

RunOutcome TModelRun::Run(const std::string& inputFile) {
    Expect(step_ == TRunStep::Checked, "Run", "the input was not checked since the last run");
    TDataMod& d = DataMod;
    // The input of the year about to be computed, for the year's report.
    if (d.AnnualMode) d.YearInputFile = inputFile;
    d.FileName = inputFile;
    TModelCounters::SetAquiferBottomReached(false);
    RunOutputFiles.listError.reset();
    try {
        ComputeAndCommit();
    } catch (...) {
        // The run stays started, to be computed again by the next Save/run.
        runJustDone_ = false;
        step_ = TRunStep::Idle;
        throw;
    }
    if (RunOutputFiles.listError) {
        ShowListNotWritten(kWarningListName, *RunOutputFiles.listError);
    } else {
        warningList_ = RunOutputFiles.Warn.Written();  // the list this run put in place
    }
    const bool yearToCount = d.AnnualMode && !RunState.AquiferBottomReached;
    step_ = yearToCount ? TRunStep::YearComputed : TRunStep::Idle;
    return RunState.AquiferBottomReached ? RunOutcome::AquiferBottom : RunOutcome::Completed;
}

bool TModelRun::NextYear() {
    Expect(step_ == TRunStep::YearComputed, "NextYear", "no year of a series was just computed");
    step_ = TRunStep::Idle;
    TDataMod& d = DataMod;
    // After year 1 the year's report names the series' first input.
    if (d.AnnualStep == 1) d.YearInputFile = d.OutputBaseName.Value();
    d.AnnualStep = d.AnnualStep + 1;
    return d.AnnualStep < d.Ny + 1;
}

bool TModelRun::EndSeries(std::string& text) {
    Expect(step_ == TRunStep::Idle || step_ == TRunStep::YearComputed, "EndSeries", "a Save/run is under way");
    TDataMod& d = DataMod;
    if (d.AnnualMode && RunState.AquiferBottomReached) stoppedAtBottom_ = true;
    TModelCounters::SetYearsDone(0);
    step_ = TRunStep::Idle;
    d.AnnualEnded = true;
    // A series' list stays open from its first year to its end; a closed one is another run's.
    const bool own = WarnFile.IsOpen();
    WarnFile.Close();
    text = own ? WarnFile.Text() : std::string();
    d.AnnualMode = false;
    newInput_ = true;
    return own;
}

void TModelRun::EndSeriesOnOpen() {
    Expect(step_ == TRunStep::Idle || step_ == TRunStep::YearComputed, "EndSeriesOnOpen", "a Save/run is under way");
    DataMod.AnnualMode = false;
    TModelCounters::SetYearsDone(0);
    DataMod.AnnualStep = 0;
    step_ = TRunStep::Idle;
    newInput_ = true;
}

void TModelRun::CloseOutput() {
    Expect(step_ == TRunStep::Idle, "CloseOutput", "a Save/run is under way");
    TDataMod& d = DataMod;
    // A series under way keeps its year and its flags, so that the next
    // Save/run computes the next year rather than a "year 0".
    if (d.AnnualMode && !d.AnnualEnded) return;
    d.AnnualStep = 0;
    d.AnnualEnded = false;
}

void TModelRun::RemoveOwnErrorList() { RemoveOwnList(kErrorListName, errorList_); }

void TModelRun::RemoveOwnWarningList() { RemoveOwnList(kWarningListName, warningList_); }

void TModelRun::Reset() {
    TDataMod& d = DataMod;
    d.AnnualStep = 0;
    d.AnnualMode = false;
    d.AnnualEnded = false;
    d.OutputBaseName = std::string();
    d.YearInputFile = std::string();
    RunState.SeriesFileName = std::string();
    RunOutputFiles.ForgetSeries();
    WarnFile.Discard();
    step_ = TRunStep::Idle;
    newInput_ = true;
    startedNow_ = false;
    runJustDone_ = false;
    stoppedAtBottom_ = false;
    errorList_ = {};
    warningList_ = {};
}

void TModelRun::ComputeAndCommit() {
    TDataMod& d = DataMod;
    // A call that fails leaves the series as it found it, so that its year is
    // computed again, and the current file name at the input file: no output
    // file of this call is there to be named.
    const TSeriesCarry before = KeepSeriesCarry();
    const TWarningsGiven given = KeepWarningsGiven();
    const std::string inputFile = d.FileName;
    // After a failure the call's files are undone (a file written whole is
    // removed before it replaces the earlier one, a series' addition is cut
    // off), its warning list with them, so that what stands in the folder is
    // an earlier run's; the series and its warnings are put back as found.
    const auto undo = [&] {
        RunOutputFiles.Undo();
        PutBackSeriesCarry(before);
        PutBackWarningsGiven(given);
        d.FileName = inputFile;
    };
    // A signal meanwhile ends the process only once the call has undone or
    // committed its files.
    const TerminationDeferred signalsWait;
    try {
        RunCalculation();
        StopWhenTerminationRequested();
        // The list is written once the run's files are complete, and takes
        // its name with them: a signal up to then undoes the run and leaves
        // the folder's list as it was, one during the commit waits for its end.
        RunOutputFiles.Commit([this] {
            StopWhenTerminationRequested();
            PrepareWarningList();
            StopWhenTerminationRequested();
        });
    } catch (const FileChangedError& e) {
        undo();
        RefuseChangedSeriesFile(e);
    } catch (const InOutError& e) {
        const bool unwritable = SeriesFileUnwritable(e);
        std::error_code ignored;
        const bool folder = unwritable && std::filesystem::is_directory(e.Path(), ignored);
        undo();
        if (unwritable) RefuseUnwritableSeriesFile(e, folder);
        throw;
    } catch (...) {
        undo();
        throw;
    }
}

void TModelRun::PrepareWarningList() {
    // A run in one go's list is complete with its run; a series' stays open.
    if (DataMod.Ky != 1) WarnFile.Close();
    try {
        WarnFile.WriteWhole(RunOutputFiles.Warn);
        RunOutputFiles.listReady = true;
    } catch (const InOutError& e) {
        RunOutputFiles.Warn.Undo();
        RunOutputFiles.listError = e;
    }
}
