// Opening an input file, and the file-name question of Save/run.
#include <string>

#include <QLineEdit>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "mainwindow/save_run_file_rules.h"
#include "mainwindow/warning_form.h"
#include "run/model_run.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

void TMainForm::InputOpen_Execute() {
    // The file to open.
    if (!InputOpen_Dialog.Execute()) {
        ShowMessage("No input file was selected");
        return;
    }
    // A file that does not exist or cannot be read leaves the file in hand
    // current, so that Print still hands over the file the page shows.
    const std::string fileInHand = DataMod.FileName;
    DataMod.FileName = InputOpen_Dialog.FileName;
    if (!FileExists(DataMod.FileName)) {
        ShowMessage(kFileDoesNotExistMessage);
        DataMod.FileName = fileInHand;
        return;
    }
    // The reader has shown its message when it fails and has left the
    // data set as it was, so the page, the data set and the name agree.
    if (!DataMod.ReadInputFile()) {
        DataMod.FileName = fileInHand;
        return;
    }
    // Opening a file ends any year-by-year series.
    ModelRun.EndSeriesOnOpen();
    // The farmers'-response inputs as the file's Kf asks.
    if (DataMod.Kf == 0) {
        HideResponseInputs();
    } else {
        ShowResponseInputs();
    }
    // The rules start from the file's values, so they come after the page is filled.
    ShowInputData();
    ApplyInputRules();
    // The warning of an earlier run goes; the page names the file.
    if (WarningForm != nullptr) WarningForm->hide();
    FileNameLabel->setText(QString::fromStdString(DataMod.FileName));
    FileNameLabel->show();
    Filename_Label->show();
    // What to do next.
    ShowStatus("Edit the data.  Then use \"Save/run\", after which calculations will be done.");
    // The titles.
    Title1_Edit->setText(QString::fromStdString(DataMod.Title1));
    Title2_Edit->setText(QString::fromStdString(DataMod.Title2));
    // The dialog left the chosen file's folder current.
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
    SaveRunFile = InputFileNameFor(InputSave_Dialog.FileName);
    // The name chosen is the current file from now on, the one Print hands on.
    DataMod.FileName = SaveRunFile;
    if (FileExists(SaveRunFile)) return DataMod.AskYesNo(kOverwriteQuestion);
    return true;
}
