// Save/run: the input file's name, the page into the data set, the checks,
// the series state, writing the input file, the run question, the run and
// the way to the Output tab. The numbered comments follow the order of the
// steps; "again" marks the two refusals that ask for the name once more.
#include <QLineEdit>

#include "dataset/datamod.h"
#include "dataset/input_checks.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_files.h"
#include "mainwindow/run_flags.h"
#include "mainwindow/warning_form.h"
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
    for (;;) {
        // 1.
        if (!AskInputFileName()) {
            ShowMessage("The input data were not saved");
            return;
        }
        // 2.
        DataMod.Title1 = Title1_Edit->text().toStdString();
        DataMod.Title2 = Title2_Edit->text().toStdString();
        // 3.
        SetDecimalSeparator(SystemDecimalSeparator);
        // 4.
        CollectInputData();
        // 5. The check shows its own message(s); the input file is not written.
        bool ok = false;
        CheckBeforeSave(ok);
        if (!ok) return;
        // 6.
        InputFileName = FileNamePart(DataMod.FileName);
        if (DotCount(InputFileName) > 1) {
            ShowMessage("The number of dots (.) in the file name should not be greater than 1. Please adjust.");
            continue;  // again
        }
        // 7.
        if (WarningForm != nullptr) WarningForm->hide();

        // Ky switched to "no" while a series is under way: the series is ended
        // first (its Warning.lst closed, read and deleted), and this Save/run
        // starts a fresh run in one go instead of one that carries the series'
        // counters.
        if (DataMod.AnnualMode && DataMod.Ky == 0) {
            if (!EndAnnualSeries()) return;
            NewInput = true;
        }

        // 8.
        if (NewInput) {
            DataMod.AnnualStep = 0;
            DataMod.AnnualEnded = false;
            RunState.YearsDone = 0;
        }
        // 9.
        if (DataMod.AnnualStep < 2) DataMod.OutputBaseName = DataMod.FileName;
        // 10.
        if (DataMod.AnnualMode) DataMod.YearInputFile = DataMod.FileName;
        // 11. The dialog left the chosen file's folder current.
        CurrentFolder = ::CurrentFolder();
        if (DataMod.AnnualStep < 2) DataFolder = CurrentFolder;
        // 12.
        SaveDataPath = FileFolder(DataMod.FileName);
        SeriesDataPath = FileFolder(DataMod.OutputBaseName);
        // 13. The series folder rule; nothing has been written yet.
        if (DataMod.OutputBaseName != DataMod.FileName && DataMod.AnnualMode && DataMod.AnnualStep > 1 &&
            !SameFolder(SaveDataPath, SeriesDataPath)) {
            ShowMessage(" During calculations with annual input changes, the data-path cannot be changed. "
                        "Please save the input file in  " +
                        SeriesDataPath);
            InputSave_Dialog.InitialDir = SeriesDataPath;
            continue;  // again
        }
        break;
    }

    // 14.
    CurrentFolder = ::CurrentFolder();
    SetDialogFolders(CurrentFolder);
    // 15. Error.lst and Warning.lst are written and read in the start-up folder.
    EnterFolder(StartFolder);
    // 16.
    if (DataMod.Ky == 0) {
        DataMod.AnnualMode = false;
    } else {
        DataMod.AnnualMode = true;
        DataMod.AnnualEnded = false;
    }
    // 17. Remembered, so that a Save/run that runs nothing starts no series.
    const bool newInputBefore = NewInput;
    if (NewInput) {
        DataMod.AnnualPhase = 1;
        DataMod.AnnualStep = 1;
        NewInput = false;
        RunState.SeriesFileName = DataMod.FileName;
    }
    // 18.
    if (DataMod.Kd == 0) {
        DataMod.QH1 = 0;
        DataMod.QH2 = 0;
    }
    // 19. The writer has shown its message when it fails: no save message, no run.
    if (!DataMod.WriteInputFile(DataMod.FileName)) {
        NewInput = newInputBefore;
        return;
    }
    // 20.
    ProgressMemoOnError memoGuard(WaitMemo);
    WaitMemo->show();
    WaitMemo->clear();
    AddProgressLine(" Saving the data");
    Pause(kProgressPauseMs);
    // 21.
    if (!DataMod.AskYesNo("The data were saved in: " + DataMod.FileName + ". Do you wish" +
                          " to do the calculations?")) {
        WaitMemo->clear();
        WaitMemo->hide();
        NewInput = newInputBefore;
        memoGuard.Disarm();
        return;
    }
    // 22.
    if (!RunModel()) return;
    // 23. The Output tab lists the errors already.
    if (InputErrors) {
        memoGuard.Disarm();
        return;
    }
    // 24.
    AddProgressLine(" Finalizing ......");
    Pause(kProgressPauseMs);
    WaitMemo->hide();
    memoGuard.Disarm();
    // 25.
    if (DataMod.AnnualMode && !RunState.AquiferBottomReached) AfterYearRun();
    // 26. A run in one go.
    if (!DataMod.AnnualMode && !DataMod.AnnualEnded) {
        ShowMessage("Calculations were done and the output is saved in " +
                    ChangeExtension(DataMod.FileName, ".res") + "   Use the Output tabsheet to see the results.");
    }
    // 27. Not between the years of a series.
    if (!DataMod.AnnualMode || DataMod.AnnualEnded ||
        (RunState.AquiferBottomReached && DataMod.AnnualMode && !DataMod.AnnualEnded)) {
        OutputLoaded = true;
        SaveGroupButton->hide();
        ViewGraph_Button->hide();
        PageControl1->setCurrentWidget(Output_TabSheet);
    }
}
