// Save/run: the input file's name with the page into the data set and its
// checks, the folders of the save, then the run's sequence (run/run_sequence.h)
// with the window as its front end (the input file written and the run
// question among its steps), and the way to the Output tab.
#include <QLineEdit>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/run_control.h"
#include "mainwindow/save_run_folders.h"
#include "mainwindow/warning_form.h"
#include "run/model_run.h"
#include "run/run_sequence.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

std::string SaveDataPath;
std::string SeriesDataPath;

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
    PrepareSaveRun();
    ProgressMemoOnError memoGuard(WaitMemo);
    TWindowRun frontEnd(*this);
    const TSaveRunEnd end = SaveRun(frontEnd, SaveRunFile);
    // A run that failed has said so; the memo goes with it.
    if (end == TSaveRunEnd::Failed) return;
    memoGuard.Disarm();
    // Nothing run, or stopped by input errors: the Output tab lists them already.
    if (end == TSaveRunEnd::NotRun || end == TSaveRunEnd::InputErrors) return;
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
        InputFileName = FileNamePart(SaveRunFile);
        if (TooManyDots(InputFileName)) {
            ShowMessage(kTooManyDotsMessage);
            continue;  // again
        }
        // The warnings of an earlier run go out of sight.
        if (WarningForm != nullptr) WarningForm->hide();

        // The result is named after the input, in a series going on after its
        // first year's. The folders of this save and of the run; the dialog
        // left the chosen file's folder current.
        const bool continues = ModelRun.ContinuesSeries();
        const std::string base = continues ? ModelRun.OutputBaseName() : SaveRunFile;
        CurrentFolder = ::CurrentFolder();
        if (!continues) DataFolder = CurrentFolder;
        // The folders the series folder rule compares.
        SaveDataPath = FileFolder(SaveRunFile);
        SeriesDataPath = FileFolder(base);
        // The series folder rule; nothing has been written yet.
        if (continues && base != SaveRunFile && !SameFolder(SaveDataPath, SeriesDataPath)) {
            ShowMessage(" During calculations with annual input changes, the data-path cannot be changed. "
                        "Please save the input file in  " +
                        SeriesDataPath);
            InputSave_Dialog.InitialDir = SeriesDataPath;
            continue;  // again
        }
        return true;
    }
}

void TMainForm::PrepareSaveRun() {
    // The dialogs open next in the folder of this save.
    CurrentFolder = ::CurrentFolder();
    SetDialogFolders(CurrentFolder);
    // Error.lst and Warning.lst are written and read in the start-up folder.
    EnterFolder(StartFolder);
    // No drains, no drainage flows.
    if (DataMod.Kd == 0) {
        DataMod.QH1 = 0;
        DataMod.QH2 = 0;
    }
}

bool TMainForm::SaveInputAndConfirm() {
    // The writer has shown its message when it fails: no save message, no run.
    if (!DataMod.WriteInputFile(SaveRunFile)) return false;
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Saving the data");
    Pause(kProgressPauseMs);
    if (!DataMod.AskYesNo("The data were saved in: " + SaveRunFile + ". Do you wish" +
                          " to do the calculations?")) {
        WaitMemo->clear();
        WaitMemo->hide();
        return false;
    }
    return true;
}

void TMainForm::FinishSaveRun() {
    // The final message of a run in one go.
    if (!ModelRun.AnnualMode() && !ModelRun.AnnualEnded()) {
        ShowMessage("Calculations were done and the output is saved in " +
                    ChangeExtension(SaveRunFile, ".res") + "   Use the Output tabsheet to see the results.");
    }
    // The Output tab after a run in one go and at the end of a series (also
    // one stopped at the aquifer bottom), not between the years.
    if (!ModelRun.AnnualMode() || ModelRun.AnnualEnded()) {
        OutputLoaded = true;
        SaveGroupButton->hide();
        ViewGraph_Button->hide();
        PageControl1->setCurrentWidget(Output_TabSheet);
    }
}
