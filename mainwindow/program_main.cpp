// The program's main block: the application object, the windows in their
// order, the message loop until the program ends.
#include <QApplication>

#include "mainwindow/application_windows.h"
#include "mainwindow/main_form.h"
#include "platform/files/termination.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/start_up.h"

// Runs the program; returns when the application terminates.
int ProgramMain(int argc, char** argv) {
    KorvaneApplication application(argc, argv);
    // The title is the application's name, not its display name: Qt would
    // append a display name to every window caption.
    QCoreApplication::setApplicationName(QStringLiteral("Ostrivan model"));
    // The exit window alone ends the program.
    application.setQuitOnLastWindowClosed(false);
    InitNumbersAfterApplication();

    // Ctrl-C, a closed terminal or a kill during a run undoes the run before the program ends.
    InstallTerminationHandlers();
    QtServices services;
    CreateApplicationWindows();
    services.progress.SetMemo(MainForm->WaitMemo);
    MainForm->show();
    int result = application.exec();
    DestroyApplicationWindows();
    return result;
}

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
