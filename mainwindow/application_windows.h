#pragma once
// The program's windows as one set: created once in the order the program
// starts them, shown and hidden afterwards, and the end of the program.
#include <QWidget>

// Creates, in this order: MainForm, CloseForm, the data module, HelpForm,
// InputSymbolsForm, OutputSymbolsForm, WarningForm. None is shown.
void CreateApplicationWindows();
// Destroys them all (the program's end, or the end of a test).
void DestroyApplicationWindows();

// Shows a modeless window, or brings it to the front when it is already visible.
void ShowWindowInFront(QWidget* window);

// Ends the message loop: the program then exits. Nothing is asked or saved.
void TerminateApplication();
// True once TerminateApplication ran (until the windows are created anew).
bool ApplicationTerminating();
