// The run control of Save/run: the full input check with its error list, the
// model run (ModelRun) with its warning list, and the year-by-year dialogue
// after each yearly run with the end of a series. Other windows and
// korvane-run started from the same folder write lists of the same names
// there: each list's write-and-read is done in the folder's turn (ListsTurn).
// A series keeps its warnings itself and shows its own at its end, whatever
// other runs did to the folder's list between its years.
#include <exception>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "dataset/list_files.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_files.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/warning_form.h"
#include "model/model.h"
#include "model/model_run.h"
#include "model/run_state.h"
#include "platform/core/file_system.h"
#include "platform/core/folder_lock.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"

bool RunJustDone = false;
std::string SaveDataPath;
std::string SeriesDataPath;

namespace {

// What the window says after the error of a run that failed: what became of
// the output files and how to go on.
std::string RunFailedMessage(bool series, std::int32_t year) {
    if (!series) {
        return "The calculations were not completed, so this run has no output. Files of an earlier run under the "
               "same name were left as they were; once the cause above is put right, use Save/run to compute the "
               "run again.";
    }
    const std::string y = IntToText(year);
    if (year <= 1) {
        return "The calculations of year 1 were not completed, so the series has no output yet. Files of an "
               "earlier run under the same name were left as they were; use Save/run to compute year 1 again.";
    }
    return "The calculations of year " + y + " were not completed. The series' output files were left as they "
           "were after year " + IntToText(year - 1) + "; use Save/run to compute year " + y + " again.";
}

// A run that produced no output: the output view no longer offers what it showed before.
void WithdrawOutputView(TMainForm& f) {
    f.OutputLoaded = false;
    f.GroupOpenButton->hide();
    f.CloseOutput_Button->hide();
    f.OutputSymbols_Button->hide();
}

}  // namespace

bool TMainForm::RunModel() {
    // Only the run now starting can stop a series at the aquifer bottom.
    SeriesStoppedAtBottom = false;
    // The progress memo of the run.
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Calculating .....");
    try {
        // From writing Error.lst to reading Warning.lst the start-up folder's
        // lists are this run's alone; the turn ends before any question.
        const ListsTurn turn(StartFolder);
        if (!CheckAndRun()) return false;
    } catch (const TurnNotTaken& e) {
        WaitMemo->hide();
        ShowMessage(std::string(e.what()) +
                    " The input file was saved, but nothing was computed: use Save/run again when that run has "
                    "ended.");
        return false;
    }
    if (!InputErrors) {
        GroupOpenButton->show();
        CloseOutput_Button->show();
        OutputSymbols_Button->show();
        return true;
    }
    // Input errors: the Output tab lists them, and the files named after
    // this input are removed, unless they hold a running series' earlier years.
    ShowMessage("One or more errors in the input were detected.");
    WithdrawOutputView(*this);
    PageControl1->setCurrentWidget(Output_TabSheet);
    WaitMemo->hide();
    if (!DataMod.SeriesPastFirstYear()) {
        // The show handler left the result file's name as the current file
        // name; the name goes on to the frequency file, which ends as the
        // current file name.
        DataMod.FileName = ChangeExtension(DataMod.FileName, ".res");
        DeleteIfExists(DataMod.FileName);
        DataMod.FileName = ChangeExtension(DataMod.FileName, ".frq");
        DeleteIfExists(DataMod.FileName);
        const ListsTurn turn(StartFolder);
        DeleteIfExists(kWarningListName);
    }
    return true;
}

bool TMainForm::CheckAndRun() {
    // The full input check.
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
    if (InputErrors) return true;
    try {
        ModelRun.Run(DataMod.FileName);
    } catch (const std::exception& e) {
        // The model has left the earlier files (and a series' earlier years)
        // as they were: nothing of this run is pending for the Output tab.
        RunJustDone = false;
        WithdrawOutputView(*this);
        WaitMemo->hide();
        if (dynamic_cast<const SeriesFileChangedError*>(&e) != nullptr) {
            // The series cannot go on in files that are no longer its own.
            ShowMessage(std::string(e.what()) +
                        " Save/run starts the series again from year 1 under that name, replacing the file; "
                        "another name keeps it.");
            EndAnnualSeries();
        } else {
            ShowMessage(e.what());
            ShowMessage(RunFailedMessage(DataMod.AnnualMode, DataMod.AnnualStep));
        }
        return false;
    }
    if (WarningForm != nullptr) WarningForm->hide();
    RunWarnings = false;
    if (DataMod.Ky == 0) {
        // A series keeps its warnings until the series ends.
        const bool warningsRead = DataMod.ReadWarningList(RunWarnings, WarningLineCount);
        DeleteIfExists(kWarningListName);
        if (!warningsRead) {
            WaitMemo->hide();
            return false;
        }
    }
    return true;
}

void TMainForm::AfterYearRun() {
    // The year just computed and the one a Save/run computes next.
    const std::int32_t year = DataMod.AnnualStep;
    const bool yearsRemain = ModelRun.NextYear();
    const std::int32_t next = year + 1;
    const std::int32_t years = DataMod.Ny;
    // The series' result file, named after its first input.
    const std::string resName = ChangeExtension(DataMod.OutputBaseName, ".res");
    // The input file written for this year, under the name and extension it
    // was written with: the series' first input after year 1, otherwise the
    // file saved in this Save/run.
    if (year == 1) DataMod.YearInputFile = DataMod.OutputBaseName;

    if (yearsRemain) {
        // Years remain: the year's report and the question.
        ShowMessage("By setting the yearly calculation index Ky equal to 1 you have requested Korvane calculations "
                    "using the input file  " +
                    DataMod.YearInputFile + "  for a time series of  " + IntToText(years) +
                    "  years with the option to introduce annual input changes.  The end of the intermediate "
                    "annual calculations of year  " +
                    IntToText(year) + "  is reached. The intermediate results can be seen in output file  " +
                    resName);
        if (DataMod.AskYesNo("Do you wish to continue with the next year Nr " + IntToText(next))) {
            ShowMessage("Go to the input menu to continue. It is not necessary to adjust the initial values of soil "
                        "salinity and water level, this is done automatically. To keep record if input changes, the "
                        "input file may be saved in the same folder under a different (sequential) name at each "
                        "annual run.");
            // The series waits for the next Save/run with its locks in force.
            ApplyInputRules();
            return;
        }
        ShowMessage("The calculations for the time series are discontinued. Yet the intermediate results can be "
                    "seen in  " +
                    resName);
        EndAnnualSeries();
        return;
    }
    // The last year is reached; so is a year at or beyond an Ny lowered
    // during the series, which would otherwise never end.
    ShowMessage("The end of the time series is reached. The results can be seen in  " + resName);
    EndAnnualSeries();
}

void TMainForm::EndAnnualSeries() {
    // The series ends whatever becomes of its list: its counters go, and the
    // next Save/run begins a new run or series, so that no run continues the
    // ended series' files.
    NewInput = true;
    RunWarnings = false;
    std::string text;
    if (ModelRun.EndSeries(text)) DataMod.ReadWarningText(text, RunWarnings, WarningLineCount);
    try {
        // The list lies in the start-up folder, whichever folder a dialog left current.
        const ListsTurn turn(StartFolder);
        ModelRun.RemoveSeriesList();
    } catch (const KorvaneError& e) {
        // The series has its warnings; only the folder's copy of them stays.
        ShowMessage(e.what());
    }
    // The input rules unlock the initial-state inputs.
    ApplyInputRules();
}

void TMainForm::DiscardAbandonedSeriesList() {
    if (!ModelRun.HasSeriesList()) return;
    try {
        const ListsTurn turn(StartFolder);
        ModelRun.RemoveSeriesList();
    } catch (const KorvaneError&) {
        // The program is ending: a list left behind is replaced by the next run.
    }
}
