// Opening an input file, and the file-name question of Save/run.
#include <QLineEdit>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "mainwindow/run_files.h"
#include "mainwindow/warning_form.h"
#include "model/run_state.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

void TMainForm::InputOpen_Execute() {
    // 1. Ask for the file.
    if (!InputOpen_Dialog.Execute()) {
        ShowMessage("No input file was selected");
        return;
    }
    // 2. The chosen name, which must name an existing file.
    DataMod.FileName = InputOpen_Dialog.FileName;
    if (!FileExists(DataMod.FileName)) {
        ShowMessage("File does not exist, please select another one,");
        return;
    }
    // 3. The reader has shown its message when it fails; the page keeps the
    // data and the name it shows, so nothing half-read reaches the page.
    if (!DataMod.ReadInputFile()) return;
    // 4. Opening a file ends any year-by-year series.
    DataMod.AnnualMode = false;
    RunState.YearsDone = 0;
    DataMod.AnnualStep = 0;
    NewInput = true;
    // 5. The responses' inputs only when the file turns the responses on.
    if (DataMod.Kf == 0) {
        HideResponseInputs();
    } else {
        ShowResponseInputs();
    }
    // 6. The rules start from the file's values, so they come after the page is filled.
    ShowInputData();
    ApplyInputRules();
    // 7. No warnings of an earlier run; the file's name shown.
    if (WarningForm != nullptr) WarningForm->hide();
    FileNameLabel->setText(QString::fromStdString(DataMod.FileName));
    FileNameLabel->show();
    Filename_Label->show();
    // 8. What to do next.
    ShowStatus("Edit the data.  Then use \"Save/run\", after which calculations will be done.");
    // 9. The file's two title lines.
    Title1_Edit->setText(QString::fromStdString(DataMod.Title1));
    Title2_Edit->setText(QString::fromStdString(DataMod.Title2));
    // 10. The dialog left the chosen file's folder current.
    SetDialogFolders(::CurrentFolder());
    InputSave->setEnabled(true);
    InputLoaded = true;
}

bool TMainForm::AskInputFileName() {
    DialogCancelled = false;
    if (!InputSave_Dialog.Execute()) {
        DialogCancelled = true;
        return false;
    }
    DataMod.FileName = InputFileNameFor(InputSave_Dialog.FileName);
    if (FileExists(DataMod.FileName)) return DataMod.AskYesNo("The file already exists, overwrite?");
    return true;
}
