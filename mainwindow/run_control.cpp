// The run control of Save/run: the run's own input check, the model run
// (ModelRun) with its warnings, and the year-by-year dialogue after each
// yearly run with the end of a series. What the window decides and shows
// comes from the run itself; Error.lst and Warning.lst in the start-up
// folder are the run's report, removed afterwards only while they are still
// its own, so that other windows and korvane-run started from the same
// folder each keep their own answer.
#include <exception>

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/warning_form.h"
#include "model/model.h"
#include "model/model_run.h"
#include "model/run_state.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"

std::string SaveDataPath;
std::string SeriesDataPath;

namespace {

// What the window says after the error of a run that failed: what became of
// the output files and how to go on. The input file was saved before the
// run question, so it holds the new input, unlike the files beside it.
std::string RunFailedMessage(bool series, std::int32_t year, const std::string& inputFile) {
    const std::string kept = "The input file " + inputFile +
                             " holds the new input; the result, frequency and marker files under its name, if any, "
                             "are an earlier run's, left as they were";
    if (!series) {
        return "The calculations were not completed, so this run has no output. " + kept +
               "; once the cause above is put right, use Save/run to compute the run again.";
    }
    const std::string y = IntToText(year);
    if (year <= 1) {
        return "The calculations of year 1 were not completed, so the series has no output yet. " + kept +
               "; use Save/run to compute year 1 again.";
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
    // The progress memo of the run.
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Calculating .....");
    if (!CheckAndRun()) return false;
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
        // current file name. No marker of an earlier run stays beside them
        // to claim a complete run.
        DataMod.FileName = ChangeExtension(DataMod.FileName, ".res");
        DeleteIfExists(DataMod.FileName);
        DeleteIfExists(ChangeExtension(DataMod.FileName, ".trf"));
        DataMod.FileName = ChangeExtension(DataMod.FileName, ".frq");
        DeleteIfExists(DataMod.FileName);
        const InFolder start(StartFolder);
        ModelRun.RemoveOwnWarningList();
    }
    return true;
}

bool TMainForm::CheckAndRun() {
    // The full input check; the folder's Error.lst is its report, removed
    // again while it is still this run's.
    const TInputCheck check = ModelRun.CheckInput();
    InputErrors = false;
    if (!DataMod.TakeErrorLines(check.lines, InputErrors, ErrorLineCount)) {
        WaitMemo->hide();
        return false;
    }
    ModelRun.RemoveOwnErrorList();
    if (InputErrors) return true;
    const std::string inputFile = DataMod.FileName;
    try {
        ModelRun.Run(inputFile);
    } catch (const std::exception& e) {
        // The model has left the earlier files (and a series' earlier years)
        // as they were: nothing of this run is pending for the Output tab.
        WithdrawOutputView(*this);
        WaitMemo->hide();
        if (dynamic_cast<const SeriesFileChangedError*>(&e) != nullptr) {
            // The series cannot go on in files that are no longer its own.
            ShowMessage(std::string(e.what()) +
                        " Save/run starts the series again from year 1 under that name, replacing the file; "
                        "another name keeps it.");
            EndAnnualSeries();
        } else {
            ShowMessage(MessageNamingFile(e));
            ShowMessage(RunFailedMessage(DataMod.AnnualMode, DataMod.AnnualStep, inputFile));
        }
        return false;
    }
    if (WarningForm != nullptr) WarningForm->hide();
    RunWarnings = false;
    if (DataMod.Ky == 0) {
        // A series keeps its warnings until the series ends.
        if (!DataMod.ReadWarningText(ModelRun.warnings.Text(), RunWarnings, WarningLineCount)) {
            WaitMemo->hide();
            return false;
        }
        ModelRun.RemoveOwnWarningList();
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
    RunWarnings = false;
    std::string text;
    if (ModelRun.EndSeries(text)) DataMod.ReadWarningText(text, RunWarnings, WarningLineCount);
    try {
        // The list lies in the start-up folder, whichever folder a dialog left current.
        const InFolder start(StartFolder);
        ModelRun.RemoveOwnWarningList();
    } catch (const KorvaneError& e) {
        // The series has its warnings; only the folder's copy of them stays.
        ShowMessage(MessageNamingFile(e));
    }
    // The input rules unlock the initial-state inputs.
    ApplyInputRules();
}

void TMainForm::DiscardAbandonedSeriesList() {
    if (!ModelRun.HasOwnWarningList()) return;
    try {
        const InFolder start(StartFolder);
        ModelRun.RemoveOwnWarningList();
    } catch (const KorvaneError&) {
        // The program is ending: a list left behind is replaced by the next run.
    }
}
