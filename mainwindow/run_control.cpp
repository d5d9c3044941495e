// The window's part of the Save/run sequence (run/run_sequence.h): the
// progress lines, the messages, the Output tab's view and the year-by-year
// dialogue after each yearly run. What the window decides and shows comes
// from the run itself; Error.lst and Warning.lst in the start-up folder are
// the run's report, removed afterwards only while they are still its own, so
// that other windows and korvane-run started from the same folder each keep
// their own answer.
#include "mainwindow/run_control.h"

#include <exception>

#include "dataset/datamod.h"
#include "dataset/list_files.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/warning_form.h"
#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "run/model_run.h"
#include "run/run_failure.h"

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

}  // namespace

TWindowRun::TWindowRun(TMainForm& form) : f_(form) {}

void TWindowRun::WithdrawOutputView() {
    f_.OutputLoaded = false;
    f_.GroupOpenButton->hide();
    f_.CloseOutput_Button->hide();
    f_.OutputSymbols_Button->hide();
}

bool TWindowRun::ConfirmRun() { return f_.SaveInputAndConfirm(); }

void TWindowRun::CheckBegins() {
    // The progress memo of the run.
    f_.WaitMemo->show();
    f_.WaitMemo->clear();
    AddProgressLine(" Calculating .....");
}

bool TWindowRun::TakeCheck(const TInputCheck& check) {
    f_.InputErrors = false;
    if (DataMod.TakeErrorLines(check.lines, f_.InputErrors, f_.ErrorLineCount)) return true;
    f_.WaitMemo->hide();
    return false;
}

void TWindowRun::InputRefused(const TInputCheck&) {
    // The Output tab lists the errors.
    ShowMessage("One or more errors in the input were detected.");
    WithdrawOutputView();
    f_.PageControl1->setCurrentWidget(f_.Output_TabSheet);
    f_.WaitMemo->hide();
    // The frequency file of the refused input, gone with its result, is the current file.
    if (!ModelRun.SeriesPastFirstYear()) DataMod.FileName = ChangeExtension(ModelRun.OutputBaseName(), ".frq");
}

void TWindowRun::RunFailed(const std::exception& e) {
    // The model has left the earlier files (and a series' earlier years)
    // as they were: nothing of this run is pending for the Output tab.
    WithdrawOutputView();
    f_.WaitMemo->hide();
    ShowMessage(RunFailureText(e));
    // A run that fails leaves the current file name at its input file.
    ShowMessage(RunFailedMessage(ModelRun.AnnualMode(), ModelRun.AnnualStep(), DataMod.FileName));
}

void TWindowRun::SeriesFileChanged(const SeriesFileChangedError& e) {
    WithdrawOutputView();
    f_.WaitMemo->hide();
    ShowMessage(std::string(e.what()) +
                " Save/run starts the series again from year 1 under that name, replacing the file; "
                "another name keeps it.");
}

void TWindowRun::RunCompleted() {
    if (WarningForm != nullptr) WarningForm->hide();
    f_.RunWarnings = false;
}

bool TWindowRun::TakeWarnings(const std::string& text) {
    if (DataMod.ReadWarningText(text, f_.RunWarnings, f_.WarningLineCount)) return true;
    f_.WaitMemo->hide();
    return false;
}

void TWindowRun::RunEnds() {
    f_.GroupOpenButton->show();
    f_.CloseOutput_Button->show();
    f_.OutputSymbols_Button->show();
    // The end of the progress memo.
    AddProgressLine(" Finalizing ......");
    Pause(kProgressPauseMs);
    f_.WaitMemo->hide();
}

bool TWindowRun::GoOnWithNextYear(int year, bool yearsRemain) {
    // The series' result file, named after its first input.
    const std::string resName = ChangeExtension(ModelRun.OutputBaseName(), ".res");
    if (!yearsRemain) {
        ShowMessage("The end of the time series is reached. The results can be seen in  " + resName);
        return false;
    }
    const std::int32_t next = year + 1;
    // Years remain: the year's report and the question.
    ShowMessage("By setting the yearly calculation index Ky equal to 1 you have requested Korvane calculations "
                "using the input file  " +
                ModelRun.YearInputFile() + "  for a time series of  " + IntToText(DataMod.Ny) +
                "  years with the option to introduce annual input changes.  The end of the intermediate "
                "annual calculations of year  " +
                IntToText(year) + "  is reached. The intermediate results can be seen in output file  " + resName);
    if (DataMod.AskYesNo("Do you wish to continue with the next year Nr " + IntToText(next))) {
        ShowMessage("Go to the input menu to continue. It is not necessary to adjust the initial values of soil "
                    "salinity and water level, this is done automatically. To keep record if input changes, the "
                    "input file may be saved in the same folder under a different (sequential) name at each "
                    "annual run.");
        // The series waits for the next Save/run with its locks in force.
        f_.ApplyInputRules();
        return true;
    }
    ShowMessage("The calculations for the time series are discontinued. Yet the intermediate results can be "
                "seen in  " +
                resName);
    return false;
}

// Said, and the run goes on: it decides and shows from what it holds itself.
void TWindowRun::ListNotRemoved(const std::exception& e) { ShowMessage(ListNotRemovedMessage(e)); }

// The input rules unlock the initial-state inputs.
void TWindowRun::SeriesEnded() { f_.ApplyInputRules(); }

void TMainForm::DiscardAbandonedSeriesList() {
    if (!ModelRun.HasOwnWarningList()) return;
    try {
        const InFolder start(StartFolder);
        ModelRun.RemoveOwnWarningList();
    } catch (const KorvaneError&) {
        // The program is ending: a list left behind is replaced by the next run.
    }
}
