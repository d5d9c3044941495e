// Print: the current file goes to the system's print command, which prints
// it with the application it associates with the file. Only a file that is
// there is sent: for one that is gone the print command would only answer
// that it cannot read it, with advice about printers that does not apply.
#include <string>

#include <QCursor>
#include <QGuiApplication>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "run/model_run.h"
#include "platform/core/dialog_services.h"
#include "platform/core/file_system.h"
#include "platform/core/services.h"

namespace {

constexpr const char* kOpenOrSaveNext =
    " Open an input file, a result file or a group file, or save the data with Save/run; Print then prints that "
    "file.";
const std::string kNothingToPrintMessage = std::string("There is nothing to print yet.") + kOpenOrSaveNext;

// Why the current file, not there or not a file, cannot be printed. After a
// refused input it is the frequency file that the run has just removed with
// the result file.
std::string NothingToPrint(const std::string& file, bool removedByRefusedRun) {
    const std::string named = "\"" + file + "\"";
    if (removedByRefusedRun) {
        return "There is nothing to print: the input was refused (the Output tab lists its errors), so the run "
               "removed the result and frequency files under its name, and " +
               named +
               " does not exist. Once the input is put right, Save/run writes them anew; Print then prints the "
               "result file.";
    }
    if (NothingNamed(file))
        return "There is nothing to print: the file " + named +
               " no longer exists (it has been deleted, moved or renamed)." + kOpenOrSaveNext;
    return "There is nothing to print: " + named +
           " is no longer a file (a folder or another kind of entry stands under its name, or its folder cannot "
           "be searched)." +
           kOpenOrSaveNext;
}

// The print command may take up to half a minute to answer, with the window
// still: while it lasts the status line says what is going on and the
// cursor is busy; both are put back however the wait ends.
class SendingToPrinter {
public:
    SendingToPrinter(TBaseForm& form, const std::string& file) : form_(form), status_(form.StatusText()) {
        // The cursor first: the status line's repaint then shows it too.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        form_.ShowStatus("Sending \"" + file + "\" to the printer ...");
    }
    ~SendingToPrinter() {
        form_.ShowStatus(status_);
        QGuiApplication::restoreOverrideCursor();
    }
    SendingToPrinter(const SendingToPrinter&) = delete;
    SendingToPrinter& operator=(const SendingToPrinter&) = delete;

private:
    TBaseForm& form_;
    std::string status_;
};

}  // namespace

void TMainForm::FilePrint_Execute() {
    // Right after start-up no file is in hand: say so rather than do nothing.
    if (DataMod.FileName.empty()) {
        ShowMessage(kNothingToPrintMessage);
        return;
    }
    const std::string& file = DataMod.FileName;
    if (!FileExists(file)) {
        const bool refused = InputErrors && !ModelRun.SeriesPastFirstYear() &&
                             file == ChangeExtension(ModelRun.OutputBaseName(), ".frq");
        ShowMessage(NothingToPrint(file, refused));
        return;
    }
    PrintOutcome outcome;
    {
        SendingToPrinter sending(*this, DataMod.FileName);
        outcome = PrintFile(DataMod.FileName);
    }
    // Sent or not, the user hears what became of the file, once the wait is over.
    if (!outcome.message.empty()) ShowMessage(outcome.message);
}
