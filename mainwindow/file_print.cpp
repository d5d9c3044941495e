// Print: the current file goes to the system's print command, which prints
// it with the application it associates with the file.
#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "platform/core/dialog_services.h"
#include "platform/core/services.h"

namespace {

constexpr const char* kNothingToPrintMessage =
    "There is nothing to print yet. Open an input file, a result file or a group file, or save the data "
    "with Save/run; Print then prints that file.";

}  // namespace

void TMainForm::FilePrint_Execute() {
    // Right after start-up no file is in hand: say so rather than do nothing.
    if (DataMod.FileName.empty()) {
        ShowMessage(kNothingToPrintMessage);
        return;
    }
    // The answer is not used: the print service has told the user when the
    // command could not start or did not take the file.
    PrintFile(DataMod.FileName);
}
