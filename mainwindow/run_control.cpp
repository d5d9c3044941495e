// The run control of Save/run: the full input check with its error list, the
// model run with its warning list, and the end of a year-by-year series.
#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_files.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/warning_form.h"
#include "model/model.h"
#include "model/run_state.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

bool RunJustDone = false;
std::string SaveDataPath;
std::string SeriesDataPath;

bool TMainForm::RunModel() {
    // 1.
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Calculating .....");
    // 2. Error.lst lies in the current folder, which Save/run made the start-up folder.
    if (!CheckInputData()) {
        WaitMemo->hide();
        return false;
    }
    const bool listRead = DataMod.ReadErrorList(InputErrors, ErrorLineCount);
    DeleteIfExists(kErrorListName);
    if (!listRead) {
        // Without the list nobody knows whether the input is sound: no run.
        WaitMemo->hide();
        return false;
    }
    RunJustDone = true;
    // 3. Input errors: the Output tab lists them, and the files named after
    // this input are removed, unless they hold a running series' earlier years.
    if (InputErrors) {
        ShowMessage("One or more errors in the input were detected.");
        OutputLoaded = false;
        GroupOpenButton->hide();
        CloseOutput_Button->hide();
        OutputSymbols_Button->hide();
        PageControl1->setCurrentWidget(Output_TabSheet);
        WaitMemo->hide();
        if (!(DataMod.AnnualMode && DataMod.AnnualStep >= 2)) {
            // The show handler left the result file's name as the current file
            // name; the name goes on to the frequency file, which ends as the
            // current file name.
            DataMod.FileName = ChangeExtension(DataMod.FileName, ".res");
            DeleteIfExists(DataMod.FileName);
            DataMod.FileName = ChangeExtension(DataMod.FileName, ".frq");
            DeleteIfExists(DataMod.FileName);
            DeleteIfExists(kWarningListName);
        }
        return true;
    }
    // 4.
    RunState.AquiferBottomReached = false;
    RunCalculation();
    if (WarningForm != nullptr) WarningForm->hide();
    RunWarnings = false;
    if (DataMod.Ky == 0) {
        // A series keeps its list with the model until the series ends.
        const bool warningsRead = DataMod.ReadWarningList(RunWarnings, WarningLineCount);
        DeleteIfExists(kWarningListName);
        if (!warningsRead) {
            WaitMemo->hide();
            return false;
        }
    }
    GroupOpenButton->show();
    CloseOutput_Button->show();
    OutputSymbols_Button->show();
    return true;
}

// The year's report and the question whether to go on come with the
// year-by-year dialogue; until then a series advances one year per Save/run
// and ends, with its list read, after its last year.
void TMainForm::AfterYearRun() {
    const std::int32_t year = DataMod.AnnualStep;
    DataMod.AnnualStep = year + 1;
    if (DataMod.AnnualMode && DataMod.AnnualStep == static_cast<std::int32_t>(DataMod.Ny) + 1) {
        EndAnnualSeries();
    }
}

bool TMainForm::EndAnnualSeries() {
    RunState.YearsDone = 0;
    DataMod.AnnualEnded = true;
    CloseWarningList();
    // The list lies in the start-up folder, whichever folder a dialog left current.
    const std::string here = ::CurrentFolder();
    EnterFolder(StartFolder);
    const bool read = DataMod.ReadWarningList(RunWarnings, WarningLineCount);
    DeleteIfExists(kWarningListName);
    EnterFolder(here);
    if (!read) return false;
    DataMod.AnnualMode = false;
    ApplyInputRules();
    return true;
}
