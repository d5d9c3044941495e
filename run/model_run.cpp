#include "run/model_run.h"

#include <cerrno>
#include <stdexcept>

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
    const int year = ModelCounters.YearsDone() + 1;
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
    return DataMod.Ky == 1 && ModelCounters.YearsDone() > 0 && e.Cause() == IoCause::AccessDenied &&
           (e.Path() == ResFile.Path() || e.Path() == FrqFile.Path());
}

[[noreturn]] void RefuseUnwritableSeriesFile(const InOutError& e, bool folder) {
    const int year = ModelCounters.YearsDone() + 1;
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

std::string TModelRun::BrokenStepTruth() const {
    const TRunFiles& files = RunOutputFiles;
    const std::int32_t yearsDone = ModelCounters.YearsDone();
    const std::uint8_t phase = ModelCounters.AnnualPhase();
    const bool bottom = ModelCounters.AquiferBottomReached();
    // Every step: no call of the model under way.
    if (files.Res.IsOpen() || files.Frq.IsOpen() || files.Trf.IsOpen())
        return "a result, frequency or marker file of a call is still open";
    if (files.Warn.IsOpen() || files.listReady) return "a warning list of a call is still waiting to be put in place";
    if (annualMode_ && annualEnded_) return "the series is both under way and ended";
    if (newInput_) {
        if (step_ == TRunStep::Checked || step_ == TRunStep::YearComputed)
            return "the input was checked or a year computed without a run or series started";
        if (yearsDone != 0) return "no series is under way, yet the model counts " + IntToText(yearsDone) + " years done";
        return {};
    }
    // A run or series is started: its year, and the years the model counted.
    if (annualStep_ < 1) return "a run or series is started without a year to compute";
    const bool counted = yearsDone == annualStep_;  // the model's count of the year just computed
    if (step_ == TRunStep::YearComputed) {
        if (!annualMode_ || bottom) return "a year to count outside a series going on";
        if (!counted) return "year " + IntToText(annualStep_) + " computed, yet the model counts " + IntToText(yearsDone) + " years done";
        return {};
    }
    // The aquifer bottom ends a series at once; until then its last year is counted.
    const bool endsAtBottom = step_ == TRunStep::Idle && annualMode_ && bottom && counted;
    if (yearsDone != annualStep_ - 1 && !endsAtBottom)
        return "year " + IntToText(annualStep_) + " to compute, yet the model counts " + IntToText(yearsDone) + " years done";
    if (annualMode_ && yearsDone == 0 && phase != 1) return "a series' first year to compute, yet the model's phase is " + IntToText(phase);
    if (annualMode_ && yearsDone > 0 && phase != 0) return "a series under way, yet the model's phase is " + IntToText(phase);
    return {};
}

void TModelRun::EnterStep(TRunStep next) {
    step_ = next;
#ifndef NDEBUG
    // The builds the tests run without optimisation hold every step to its truths.
    if (!checkStepTruths_) return;
    const std::string broken = BrokenStepTruth();
    if (!broken.empty()) throw std::logic_error("ModelRun: " + broken);
#endif
}

bool TModelRun::ContinuesSeries() const {
    // Ky switched to "no" ends the series first: the Save/run is a new run.
    return !newInput_ && SeriesPastFirstYear() && DataMod.Ky == 1;
}

void TModelRun::StartOver() {
    Expect(step_ == TRunStep::Idle, "StartOver", "a Save/run is under way");
    newInput_ = true;
}

void TModelRun::RunSeen() {
    Expect(step_ == TRunStep::Idle, "RunSeen", "a Save/run is under way");
    // A series whose first year failed the check still starts again.
    if (!(SeriesPastFirstYear() && !annualEnded_)) newInput_ = true;
}

void TModelRun::RunShown() {
    RunSeen();
    runJustDone_ = false;
}

void TModelRun::TakeInput(const std::string& inputFile) {
    Expect(step_ == TRunStep::Idle, "TakeInput", "the input of this Save/run is taken already");
    if (newInput_) {
        annualStep_ = 0;
        annualEnded_ = false;
        ModelCounters.ForgetYears({});
    }
    startedNow_ = false;
    // The input the result is named after: in a series, its first year's.
    if (annualStep_ < 2) outputBaseName_ = inputFile;
    EnterStep(TRunStep::Taken);
}

void TModelRun::TakeModeFromKy() {
    Expect(step_ == TRunStep::Taken, "TakeModeFromKy", "no input was taken");
    if (DataMod.Ky == 0) {
        annualMode_ = false;
    } else {
        annualMode_ = true;
        annualEnded_ = false;
    }
}

void TModelRun::Start() {
    Expect(step_ == TRunStep::Taken, "Start", "no input was taken");
    Expect(newInput_, "Start", "a series is under way");
    ModelCounters.StartSeries({});
    annualStep_ = 1;
    seriesFileName_ = outputBaseName_;
    RunOutputFiles.ForgetSeries();
    newInput_ = false;
    startedNow_ = true;
}

void TModelRun::StartNotRun() {
    Expect(step_ == TRunStep::Taken || step_ == TRunStep::Checked, "StartNotRun", "no input was taken");
    // Only a run this Save/run started is undone; a series going on stays.
    if (startedNow_) newInput_ = true;
    startedNow_ = false;
    EnterStep(TRunStep::Idle);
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
        EnterStep(TRunStep::Idle);
        return check;
    }
    for (int s = 1; s <= d.Ns; ++s) UInput[s] = static_cast<double>(1 - Extended(d.A[s]) - d.B[s]);
    EnterStep(TRunStep::Checked);
    return check;
}

void TModelRun::RemoveFilesOfRefusedInput() {
    Expect(step_ == TRunStep::Idle, "RemoveFilesOfRefusedInput", "a Save/run is under way");
    // A series under way keeps its earlier years.
    Expect(!SeriesPastFirstYear(), "RemoveFilesOfRefusedInput", "the files hold a series' earlier years");
    RunOutputFiles.RemoveNamed(outputBaseName_);
}

RunOutcome TModelRun::Run(const std::string& inputFile) {
    Expect(step_ == TRunStep::Checked, "Run", "the input was not checked since the last run");
    // The input of the year about to be computed, for the year's report.
    if (annualMode_) yearInputFile_ = inputFile;
    RunOutputFiles.listError.reset();
    try {
        ComputeAndCommit({inputFile, seriesFileName_, annualMode_, annualStep_});
    } catch (...) {
        // The run stays started, to be computed again by the next Save/run.
        runJustDone_ = false;
        EnterStep(TRunStep::Idle);
        throw;
    }
    if (RunOutputFiles.listError) {
        ShowListNotWritten(kWarningListName, *RunOutputFiles.listError);
    } else {
        warningList_ = RunOutputFiles.Warn.Written();  // the list this run put in place
    }
    const bool bottom = ModelCounters.AquiferBottomReached();
    EnterStep(annualMode_ && !bottom ? TRunStep::YearComputed : TRunStep::Idle);
    return bottom ? RunOutcome::AquiferBottom : RunOutcome::Completed;
}

bool TModelRun::NextYear() {
    Expect(step_ == TRunStep::YearComputed, "NextYear", "no year of a series was just computed");
    // After year 1 the year's report names the series' first input.
    if (annualStep_ == 1) yearInputFile_ = outputBaseName_;
    annualStep_ = annualStep_ + 1;
    EnterStep(TRunStep::Idle);
    return annualStep_ < DataMod.Ny + 1;
}

bool TModelRun::EndSeries(std::string& text) {
    Expect(step_ == TRunStep::Idle || step_ == TRunStep::YearComputed, "EndSeries", "a Save/run is under way");
    if (annualMode_ && ModelCounters.AquiferBottomReached()) stoppedAtBottom_ = true;
    ModelCounters.ForgetYears({});
    annualEnded_ = true;
    // A series' list stays open from its first year to its end; a closed one is another run's.
    const bool own = WarnFile.IsOpen();
    WarnFile.Close();
    text = own ? WarnFile.Text() : std::string();
    annualMode_ = false;
    newInput_ = true;
    EnterStep(TRunStep::Idle);
    return own;
}

void TModelRun::EndSeriesOnOpen() {
    Expect(step_ == TRunStep::Idle || step_ == TRunStep::YearComputed, "EndSeriesOnOpen", "a Save/run is under way");
    annualMode_ = false;
    ModelCounters.ForgetYears({});
    annualStep_ = 0;
    newInput_ = true;
    EnterStep(TRunStep::Idle);
}

void TModelRun::CloseOutput() {
    Expect(step_ == TRunStep::Idle, "CloseOutput", "a Save/run is under way");
    // A series under way keeps its year and its flags, so that the next
    // Save/run computes the next year rather than a "year 0".
    if (annualMode_ && !annualEnded_) return;
    annualStep_ = 0;
    annualEnded_ = false;
}

void TModelRun::RemoveOwnErrorList() { RemoveOwnList(kErrorListName, errorList_); }

void TModelRun::RemoveOwnWarningList() { RemoveOwnList(kWarningListName, warningList_); }

void TModelRun::Reset() {
    annualStep_ = 0;
    annualMode_ = false;
    annualEnded_ = false;
    outputBaseName_.clear();
    yearInputFile_.clear();
    seriesFileName_.clear();
    ModelCounters.Reset({});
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

void TModelRun::ComputeAndCommit(const TModelCall& call) {
    // A call that fails leaves the series as it found it, so that its year is
    // computed again.
    const TSeriesCarry before = KeepSeriesCarry();
    const TWarningsGiven given = KeepWarningsGiven();
    // After a failure the call's files are undone (a file written whole is
    // removed before it replaces the earlier one, a series' addition is cut
    // off), its warning list with them, so that what stands in the folder is
    // an earlier run's; the series and its warnings are put back as found.
    const auto undo = [&] {
        RunOutputFiles.Undo();
        PutBackSeriesCarry(before);
        PutBackWarningsGiven(given);
    };
    // A signal meanwhile ends the process only once the call has undone or
    // committed its files.
    const TerminationDeferred signalsWait;
    try {
        RunCalculation(call);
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
        const bool folder = unwritable && FolderExists(e.Path());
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
