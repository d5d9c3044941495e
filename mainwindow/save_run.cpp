// Save/run along the run's lifecycle (ModelRun): the input file's name with
// the page into the data set and its checks, the run or series prepared,
// the input file written and the run question, the run, and the way to the
// Output tab, in the order of its steps.
#include <QLineEdit>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/warning_form.h"
#include "model/model_run.h"
#include "model/run_state.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

// Hides the progress memo when Save/run leaves by an error, so the page is
// not left showing lines of a run that is no longer going on.
class ProgressMemoOnError {
public:
    explicit ProgressMemoOnError(QPlainTextEdit* memo) : memo_(memo) {}
    ~ProgressMemoOnError() {
        if (armed_ && memo_ != nullptr) memo_->hide();
    }
    ProgressMemoOnError(const ProgressMemoOnError&) = delete;
    ProgressMemoOnError& operator=(const ProgressMemoOnError&) = delete;
    void Disarm() { armed_ = false; }

private:
    QPlainTextEdit* memo_;
    bool armed_ = true;
};

}  // namespace

void TMainForm::InputSave_Execute() {
    if (!AskSaveRunInput()) return;
    const bool started = PrepareSaveRun();
    ProgressMemoOnError memoGuard(WaitMemo);
    if (!SaveInputAndConfirm()) {
        // Nothing was run, so no series was started.
        if (started) ModelRun.StartNotRun();
        memoGuard.Disarm();
        return;
    }
    if (!RunModel()) return;
    memoGuard.Disarm();
    // Stopped by input errors: the Output tab lists them already.
    if (InputErrors) return;
    FinishSaveRun();
}

bool TMainForm::AskSaveRunInput() {
    for (;;) {
        // The file name, or nothing is saved.
        if (!AskInputFileName()) {
            ShowMessage("The input data were not saved");
            return false;
        }
        // The titles.
        DataMod.Title1 = Title1_Edit->text().toStdString();
        DataMod.Title2 = Title2_Edit->text().toStdString();
        // The system's decimal separator, whatever a handler left in force.
        SetDecimalSeparator(SystemDecimalSeparator);
        // The page into the data set.
        CollectInputData();
        // The check before saving shows its own message(s); the input file is not written.
        bool ok = false;
        CheckBeforeSave(ok);
        if (!ok) return false;
        // The one-dot rule.
        InputFileName = FileNamePart(DataMod.FileName);
        if (TooManyDots(InputFileName)) {
            ShowMessage(kTooManyDotsMessage);
            continue;  // again
        }
        // The warnings of an earlier run go out of sight.
        if (WarningForm != nullptr) WarningForm->hide();

        // Ky switched to "no" while a series that has computed a year is under
        // way: the series is ended first (its warnings read, its list
        // removed), and this Save/run starts a fresh run in one go instead of
        // one that carries the series' counters. A series whose first year
        // never ran (the check stopped it, or the run was declined) has no
        // list, and the run in one go simply replaces it.
        if (DataMod.SeriesPastFirstYear() && DataMod.Ky == 0) EndAnnualSeries();

        // A new run or series clears the series state; the result is named
        // after the input, in a series after its first year's.
        ModelRun.TakeInput(DataMod.FileName);
        // The folders of this save and of the run; the dialog left the chosen file's folder current.
        CurrentFolder = ::CurrentFolder();
        if (DataMod.AnnualStep < 2) DataFolder = CurrentFolder;
        // The folders the series folder rule compares.
        SaveDataPath = FileFolder(DataMod.FileName);
        SeriesDataPath = FileFolder(DataMod.OutputBaseName);
        // The series folder rule; nothing has been written yet.
        if (DataMod.OutputBaseName != DataMod.FileName && DataMod.AnnualMode && DataMod.AnnualStep > 1 &&
            !SameFolder(SaveDataPath, SeriesDataPath)) {
            ShowMessage(" During calculations with annual input changes, the data-path cannot be changed. "
                        "Please save the input file in  " +
                        SeriesDataPath);
            InputSave_Dialog.InitialDir = SeriesDataPath;
            continue;  // again
        }
        return true;
    }
}

bool TMainForm::PrepareSaveRun() {
    // The dialogs open next in the folder of this save.
    CurrentFolder = ::CurrentFolder();
    SetDialogFolders(CurrentFolder);
    // Error.lst and Warning.lst are written and read in the start-up folder.
    EnterFolder(StartFolder);
    ModelRun.TakeModeFromKy();
    const bool start = ModelRun.NewInput();
    if (start) ModelRun.Start(DataMod.FileName);
    // No drains, no drainage flows.
    if (DataMod.Kd == 0) {
        DataMod.QH1 = 0;
        DataMod.QH2 = 0;
    }
    return start;
}

bool TMainForm::SaveInputAndConfirm() {
    // The writer has shown its message when it fails: no save message, no run.
    if (!DataMod.WriteInputFile(DataMod.FileName)) return false;
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Saving the data");
    Pause(kProgressPauseMs);
    if (!DataMod.AskYesNo("The data were saved in: " + DataMod.FileName + ". Do you wish" +
                          " to do the calculations?")) {
        WaitMemo->clear();
        WaitMemo->hide();
        return false;
    }
    return true;
}

void TMainForm::FinishSaveRun() {
    // The end of the progress memo.
    AddProgressLine(" Finalizing ......");
    Pause(kProgressPauseMs);
    WaitMemo->hide();
    // The year-by-year dialogue. A yearly run that passed the aquifer bottom
    // cannot be continued, and the message asks the user to adjust the
    // initial state and start again: the series ends (its warnings read, its
    // locks lifted) before the Output tab shows it.
    if (DataMod.AnnualMode) {
        if (RunState.AquiferBottomReached) {
            EndAnnualSeries();
        } else {
            AfterYearRun();
        }
    }
    // The final message of a run in one go.
    if (!DataMod.AnnualMode && !DataMod.AnnualEnded) {
        ShowMessage("Calculations were done and the output is saved in " +
                    ChangeExtension(DataMod.FileName, ".res") + "   Use the Output tabsheet to see the results.");
    }
    // The Output tab after a run in one go and at the end of a series (also
    // one stopped at the aquifer bottom, ended above), not between the years.
    if (!DataMod.AnnualMode || DataMod.AnnualEnded) {
        OutputLoaded = true;
        SaveGroupButton->hide();
        ViewGraph_Button->hide();
        PageControl1->setCurrentWidget(Output_TabSheet);
    }
}
