#include "platform/qt/handler_guard.h"

#include <exception>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/services.h"

namespace {

// The text of the error being handled (call inside a catch block).
std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& e) {
        // An input/output error names its file, as korvane-run's messages do.
        std::string text = MessageNamingFile(e);
        return text.empty() ? std::string("An unexpected error occurred.") : text;
    } catch (...) {
        return "An unexpected error occurred.";
    }
}

}  // namespace

void Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        std::string text = CurrentErrorText();
        // The box itself must not let a second error escape.
        try {
            ShowMessage(text);
        } catch (...) {
        }
    }
}

KorvaneApplication::KorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KorvaneApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
