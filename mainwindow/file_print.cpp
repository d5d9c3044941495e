// Print: the current file goes to the system's print command, which prints
// it with the application it associates with the file.
#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "platform/core/dialog_services.h"

void TMainForm::FilePrint_Execute() {
    // Nothing has named a file yet: there is nothing to hand over.
    if (DataMod.FileName.empty()) return;
    // The answer is not used: the print service reports a command that could not start.
    PrintFile(DataMod.FileName);
}
