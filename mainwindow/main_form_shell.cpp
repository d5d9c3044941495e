// The shell's handlers of the main window: the tab show handlers of the
// Intro, Input and Figure tabs, the buttons that open the small windows,
// the main window's show and close, and the standard edit actions.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextEdit>

#include "dataset/datamod.h"
#include "mainwindow/application_windows.h"
#include "mainwindow/close_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/input_symbols_form.h"
#include "mainwindow/main_form.h"
#include "platform/qt/handler_guard.h"

void TMainForm::TabShown(int index) {
    switch (index) {
        case kIntroTab: Intro_TabsheetShow(); break;
        case kInputTab: Input_TabSheetShow(); break;
        case kFigureTab: Figure_TabSheetShow(); break;
        case kOutputTab: Output_TabSheetShow(); break;
        case kGraphicsTab: Graphics_TabSheetShow(); break;
        default: break;
    }
}

void TMainForm::Intro_TabsheetShow() {
    ShowStatus("Use the Input tabsheet to continue");
    DataMod.CAmax = 8.0;
    DataMod.CBmax = 8.0;
    InputSave->setEnabled(false);
}

void TMainForm::Input_TabSheetShow() {
    if (ScrollBox1 != nullptr) ScrollBox1->verticalScrollBar()->setValue(0);
    ShowStatus("Enter data or use \"Open\" to see examples of input files in any folder or to edit existing "
               "files. Thereafter use \"Save / run\".");
    InputSave->setEnabled(true);
    // The page's starting keys reach the data set only until a file was
    // opened; the page's own fields are left as they are.
    if (!InputLoaded) {
        DataMod.Ns = 2;
        DataMod.Kd = 1;
        DataMod.Kf = 0;
        DataMod.Kr = 4;
        DataMod.Krf = 0;
        HideResponseInputs();
    }
}

void TMainForm::Figure_TabSheetShow() {
    ShowStatus("The figure gives explanations of symbols used in the input tabsheet");
}

void TMainForm::KrHelpButton_Click() { ShowWindowInFront(HelpForm); }

void TMainForm::InputSymbols_ButtonClick() { ShowWindowInFront(InputSymbolsForm); }

void TMainForm::FigureButtonClick() { ShowWindowInFront(InputSymbolsForm); }

void TMainForm::FileExit1_Execute() { close(); }

void TMainForm::showEvent(QShowEvent* event) {
    TBaseForm::showEvent(event);
    // Only a show the program causes counts: the window system restoring a
    // minimised window sends a spontaneous one.
    if (event->spontaneous()) return;
    Guard([this] {
        if (CloseForm != nullptr && CloseForm->isVisible()) {
            TerminateApplication();
            return;
        }
        // Showing the window shows its current page.
        TabShown(PageControl1->currentIndex());
    });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // While the program ends, the window closes like any other.
    if (ApplicationTerminating()) {
        event->accept();
        return;
    }
    event->ignore();
    Guard([] { ShowWindowInFront(CloseForm); });
}

namespace {

// The edit field that has the focus, in either of the kinds the program uses.
QLineEdit* FocusedLineEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
QPlainTextEdit* FocusedPlainEdit() { return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); }
QTextEdit* FocusedTextEdit() { return qobject_cast<QTextEdit*>(QApplication::focusWidget()); }

// Runs `edit` on the focused edit field, whichever of the kinds it is.
template <class Edit>
void OnFocusedEdit(Edit edit) {
    if (QLineEdit* e = FocusedLineEdit()) edit(e);
    else if (QPlainTextEdit* p = FocusedPlainEdit()) edit(p);
    else if (QTextEdit* t = FocusedTextEdit()) edit(t);
}

}  // namespace

void TMainForm::FollowFocusedEdit(QWidget* now) {
    disconnect(editSelection_);
    if (auto* e = qobject_cast<QLineEdit*>(now)) {
        editSelection_ = connect(e, &QLineEdit::selectionChanged, this, [this] { UpdateEditActions(); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(now)) {
        editSelection_ = connect(p, &QPlainTextEdit::selectionChanged, this, [this] { UpdateEditActions(); });
    } else if (auto* t = qobject_cast<QTextEdit*>(now)) {
        editSelection_ = connect(t, &QTextEdit::selectionChanged, this, [this] { UpdateEditActions(); });
    }
    UpdateEditActions();
}

void TMainForm::UpdateEditActions() {
    bool selection = false;
    bool writable = false;
    bool any = false;
    if (QLineEdit* e = FocusedLineEdit()) {
        any = true;
        selection = e->hasSelectedText();
        writable = !e->isReadOnly();
    } else if (QPlainTextEdit* e = FocusedPlainEdit()) {
        any = true;
        selection = e->textCursor().hasSelection();
        writable = !e->isReadOnly();
    } else if (QTextEdit* e = FocusedTextEdit()) {
        any = true;
        selection = e->textCursor().hasSelection();
        writable = !e->isReadOnly();
    }
    const QClipboard* clipboard = QApplication::clipboard();
    bool pasteable = clipboard != nullptr && !clipboard->text().isEmpty();
    EditCopy1->setEnabled(any && selection);
    EditCut1->setEnabled(any && selection && writable);
    EditDelete1->setEnabled(any && selection && writable);
    EditPaste1->setEnabled(any && writable && pasteable);
}

void TMainForm::EditCut1_Execute() {
    OnFocusedEdit([](auto* e) { e->cut(); });
    UpdateEditActions();
}

void TMainForm::EditCopy1_Execute() {
    OnFocusedEdit([](auto* e) { e->copy(); });
    UpdateEditActions();
}

void TMainForm::EditPaste1_Execute() {
    OnFocusedEdit([](auto* e) { e->paste(); });
    UpdateEditActions();
}

void TMainForm::EditDelete1_Execute() {
    if (QLineEdit* e = FocusedLineEdit()) {
        if (!e->isReadOnly() && e->hasSelectedText()) e->del();
    } else if (QPlainTextEdit* p = FocusedPlainEdit()) {
        if (!p->isReadOnly()) p->textCursor().removeSelectedText();
    } else if (QTextEdit* t = FocusedTextEdit()) {
        if (!t->isReadOnly()) t->textCursor().removeSelectedText();
    }
    UpdateEditActions();
}
