// Print: the current file goes to the system's print command, which prints
// it with the application it associates with the file.
#include <string>

#include <QCursor>
#include <QGuiApplication>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "platform/core/dialog_services.h"
#include "platform/core/services.h"

namespace {

constexpr const char* kNothingToPrintMessage =
    "There is nothing to print yet. Open an input file, a result file or a group file, or save the data "
    "with Save/run; Print then prints that file.";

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
    PrintOutcome outcome;
    {
        SendingToPrinter sending(*this, DataMod.FileName);
        outcome = PrintFile(DataMod.FileName);
    }
    // Sent or not, the user hears what became of the file, once the wait is over.
    if (!outcome.message.empty()) ShowMessage(outcome.message);
}
