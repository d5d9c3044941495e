#pragma once
// The program's windows as one set: created once in the order the program
// starts them, shown and hidden afterwards, and the end of the program.
#include <QWidget>

// Creates, in this order: MainForm, CloseForm, the data module, HelpForm,
// InputSymbolsForm, OutputSymbolsForm, WarningForm. None is shown; each small
// window is placed by PlaceSmallWindow when it is shown the first time.
void CreateApplicationWindows();
// Destroys them all (the program's end, or the end of a test).
void DestroyApplicationWindows();

// Shows a modeless window, or brings it to the front when it is already visible.
void ShowWindowInFront(QWidget* window);

// Moves `window` (not yet shown) over the middle of the main window when the
// main window is visible, else over the middle of the screen, and then into
// the screen's available area, made smaller when it would not fit there.
void PlaceSmallWindow(QWidget* window);

// Ends the message loop: the program then exits. Nothing is asked or saved;
// the Warning.lst of a series left under way is removed.
void TerminateApplication();
// True once TerminateApplication ran (until the windows are created anew).
bool ApplicationTerminating();
