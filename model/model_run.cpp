#include "model/model_run.h"

#include <stdexcept>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "model/model.h"
#include "model/run_state.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"
#include "platform/core/termination.h"

TModelRun ModelRun;

// The names under which the model's writers reach the run's files.
TextWriter& ResFile = ModelRun.files.Res;
TextWriter& FrqFile = ModelRun.files.Frq;
TextWriter& TrfFile = ModelRun.files.Trf;
TWarningList& WarnFile = ModelRun.warnings;

namespace {

// Removes the current folder's list `name` while it is still the file
// `own` records, and forgets it either way.
void RemoveOwnList(const char* name, FileIdentity& own) {
    if (!own.Known()) return;
    FileIdentity now;
    const bool same = IdentityOfPath(name, now) && now == own;
    own = {};
    if (same && !DeleteFile(name)) throw InOutError(IoCause::AccessDenied, name);
}

}  // namespace

void TModelRun::RunSeen() {
    const TDataMod& d = DataMod;
    // A series whose first year failed the check still starts again.
    if (!(d.SeriesPastFirstYear() && !d.AnnualEnded)) newInput_ = true;
}

void TModelRun::RunShown() {
    RunSeen();
    runJustDone_ = false;
}

void TModelRun::TakeInput(const std::string& inputFile) {
    TDataMod& d = DataMod;
    if (newInput_) {
        d.AnnualStep = 0;
        d.AnnualEnded = false;
        RunState.YearsDone = 0;
        yearToCount_ = false;
    }
    // The input the result is named after: in a series, its first year's.
    if (d.AnnualStep < 2) d.OutputBaseName = inputFile;
}

void TModelRun::TakeModeFromKy() {
    TDataMod& d = DataMod;
    if (d.Ky == 0) {
        d.AnnualMode = false;
    } else {
        d.AnnualMode = true;
        d.AnnualEnded = false;
    }
}

void TModelRun::Start(const std::string& inputFile) {
    TDataMod& d = DataMod;
    d.AnnualPhase = 1;
    d.AnnualStep = 1;
    d.OutputBaseName = inputFile;
    RunState.SeriesFileName = inputFile;
    newInput_ = false;
    yearToCount_ = false;
}

void TModelRun::StartNotRun() { newInput_ = true; }

TInputCheck TModelRun::CheckInput() {
    TDataMod& d = DataMod;
    // Only the run now starting can stop a series at the aquifer bottom.
    stoppedAtBottom_ = false;
    checked_ = false;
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
    if (check.errors) return check;
    for (int s = 1; s <= d.Ns; ++s) UInput[s] = static_cast<double>(1 - Extended(d.A[s]) - d.B[s]);
    checked_ = true;
    return check;
}

RunOutcome TModelRun::Run(const std::string& inputFile) {
    if (!checked_) throw std::logic_error("ModelRun.Run: the input was not checked since the last run");
    if (yearToCount_) throw std::logic_error("ModelRun.Run: the series' last year was not counted");
    checked_ = false;
    TDataMod& d = DataMod;
    // The input of the year about to be computed, for the year's report.
    if (d.AnnualMode) d.YearInputFile = inputFile;
    d.FileName = inputFile;
    RunState.AquiferBottomReached = false;
    files.listError.reset();
    try {
        RunCalculation();
    } catch (...) {
        runJustDone_ = false;
        throw;
    }
    if (files.listError) {
        ShowListNotWritten(kWarningListName, *files.listError);
    } else {
        warningList_ = files.Warn.Written();  // the list this run put in place
    }
    if (d.AnnualMode) yearToCount_ = !RunState.AquiferBottomReached;
    return RunState.AquiferBottomReached ? RunOutcome::AquiferBottom : RunOutcome::Completed;
}

bool TModelRun::NextYear() {
    if (!yearToCount_) throw std::logic_error("ModelRun.NextYear: no year of a series was just computed");
    yearToCount_ = false;
    TDataMod& d = DataMod;
    // After year 1 the year's report names the series' first input.
    if (d.AnnualStep == 1) d.YearInputFile = d.OutputBaseName;
    d.AnnualStep += 1;
    return d.AnnualStep < d.Ny + 1;
}

bool TModelRun::EndSeries(std::string& text) {
    TDataMod& d = DataMod;
    if (d.AnnualMode && RunState.AquiferBottomReached) stoppedAtBottom_ = true;
    RunState.YearsDone = 0;
    yearToCount_ = false;
    d.AnnualEnded = true;
    // A series' list stays open from its first year to its end; a closed one is another run's.
    const bool own = warnings.IsOpen();
    warnings.Close();
    text = own ? warnings.Text() : std::string();
    d.AnnualMode = false;
    newInput_ = true;
    return own;
}

void TModelRun::EndSeriesOnOpen() {
    DataMod.AnnualMode = false;
    RunState.YearsDone = 0;
    DataMod.AnnualStep = 0;
    yearToCount_ = false;
    newInput_ = true;
}

void TModelRun::CloseOutput() {
    TDataMod& d = DataMod;
    // A series under way keeps its year and its flags, so that the next
    // Save/run computes the next year rather than a "year 0".
    if (d.AnnualMode && !d.AnnualEnded) return;
    d.AnnualStep = 0;
    d.AnnualEnded = false;
}

void TModelRun::RemoveOwnErrorList() { RemoveOwnList(kErrorListName, errorList_); }

void TModelRun::RemoveOwnWarningList() { RemoveOwnList(kWarningListName, warningList_); }

void TModelRun::PrepareWarningList() {
    // A run in one go's list is complete with its run; a series' stays open.
    if (DataMod.Ky != 1) warnings.Close();
    try {
        warnings.WriteWhole(files.Warn);
        files.listReady = true;
    } catch (const InOutError& e) {
        files.Warn.Undo();
        files.listError = e;
    }
}
