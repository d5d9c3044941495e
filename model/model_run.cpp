#include "model/model_run.h"

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/run_state.h"
#include "platform/core/file_system.h"

TModelRun ModelRun;

// The names under which the model's writers reach the run's files.
TextWriter& ResFile = ModelRun.files.Res;
TextWriter& FrqFile = ModelRun.files.Frq;
TextWriter& TrfFile = ModelRun.files.Trf;
TWarningList& WarnFile = ModelRun.warnings;

void TModelRun::Reset() {
    DataMod.AnnualStep = 0;
    DataMod.AnnualEnded = false;
    RunState.YearsDone = 0;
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
}

RunOutcome TModelRun::Run(const std::string& inputFile) {
    TDataMod& d = DataMod;
    // The input of the year about to be computed, for the year's report.
    if (d.AnnualMode) d.YearInputFile = inputFile;
    d.FileName = inputFile;
    RunState.AquiferBottomReached = false;
    RunCalculation();
    return RunState.AquiferBottomReached ? RunOutcome::AquiferBottom : RunOutcome::Completed;
}

bool TModelRun::NextYear() {
    TDataMod& d = DataMod;
    d.AnnualStep += 1;
    return d.AnnualStep < d.Ny + 1;
}

bool TModelRun::EndSeries(std::string& text) {
    TDataMod& d = DataMod;
    RunState.YearsDone = 0;
    d.AnnualEnded = true;
    // A series' list stays open from its first year to its end; a closed one is another run's.
    const bool own = warnings.IsOpen();
    warnings.Close();
    text = own ? warnings.Text() : std::string();
    d.AnnualMode = false;
    return own;
}

void TModelRun::Abandon() {
    DataMod.AnnualMode = false;
    RunState.YearsDone = 0;
    DataMod.AnnualStep = 0;
}

void TModelRun::RemoveSeriesList() {
    if (!seriesList_.Known()) return;
    FileIdentity now;
    const bool own = IdentityOfPath(kWarningListName, now) && now == seriesList_;
    seriesList_ = {};
    if (own && !DeleteFile(kWarningListName)) throw InOutError(IoCause::AccessDenied, kWarningListName);
}

void TModelRun::SaveWarningList() {
    if (DataMod.Ky == 1) {
        // The folder's copy of a series' list: the series keeps its warnings
        // itself, so a copy that cannot be written (something else stands
        // under the name) costs no year; the next year writes it again.
        try {
            seriesList_ = warnings.Save();
        } catch (const InOutError&) {
            seriesList_ = {};
        }
    } else {
        warnings.Close();
        warnings.Save();
    }
}
