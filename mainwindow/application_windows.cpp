#include "mainwindow/application_windows.h"

#include <QApplication>

#include "dataset/datamod.h"
#include "mainwindow/close_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/input_symbols_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/output_symbols_form.h"
#include "mainwindow/warning_form.h"

namespace {
bool g_terminating = false;
}  // namespace

void CreateApplicationWindows() {
    g_terminating = false;
    new TMainForm;  // sets MainForm itself before its creation handler runs
    CloseForm = new TCloseForm;
    // The data module: every field back to 0, empty or false.
    DataMod = TDataMod();
    HelpForm = new THelpForm;
    InputSymbolsForm = new TInputSymbolsForm;
    OutputSymbolsForm = new TOutputSymbolsForm;
    WarningForm = new TWarningForm;
}

void DestroyApplicationWindows() {
    // The small windows first: the main window's handlers refer to them.
    delete WarningForm;
    WarningForm = nullptr;
    delete OutputSymbolsForm;
    OutputSymbolsForm = nullptr;
    delete InputSymbolsForm;
    InputSymbolsForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete CloseForm;
    CloseForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

void ShowWindowInFront(QWidget* window) {
    if (window == nullptr) return;
    if (window->isMinimized()) window->showNormal();
    // The first time, over the middle of the main window rather than
    // wherever the window system puts a new window.
    if (!window->isVisible() && !window->property("korvanePlaced").toBool() && MainForm != nullptr &&
        window != MainForm && MainForm->isVisible()) {
        QRect main = MainForm->frameGeometry();
        window->move(main.center() - QPoint(window->width() / 2, window->height() / 2));
        window->setProperty("korvanePlaced", true);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void TerminateApplication() {
    g_terminating = true;
    // exit(), not quit(): quit() asks every window to close first, and the
    // main window refuses, which would cancel the end of the program.
    QCoreApplication::exit(0);
}

bool ApplicationTerminating() { return g_terminating; }
