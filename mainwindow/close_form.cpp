/*
 * Builds the exit window, a read-only farewell text with a Finish button and a status line, and
 * ends the program from it. The Finish click and any close of the window both call
 * TerminateApplication; the close event is accepted first. The status sentence is put back each
 * time the window is shown.
 */
#include "mainwindow/close_form.h"

#include <QCloseEvent>
#include <QShowEvent>

#include "mainwindow/application_windows.h"
#include "platform/qt/handler_guard.h"
#include "resources/resource_texts.h"

TCloseForm* CloseForm = nullptr;

TCloseForm::TCloseForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName("CloseForm");
    setWindowTitle(QStringLiteral("Korvane exit"));
    auto* client = new QWidget(this);
    setCentralWidget(client);

    Finish_MemoMemo = new QPlainTextEdit(client);
    Finish_MemoMemo->setObjectName("Finish_MemoMemo");
    Finish_MemoMemo->setReadOnly(true);
    Finish_MemoMemo->setGeometry(16, 12, 255, 145);
    QString text = ExitText();
    // An empty ExitText falls back to a built-in thank-you line.
    Finish_MemoMemo->setPlainText(text.isEmpty() ? QStringLiteral("\n  Thank you for using Korvane") : text);

    Finish_Button = new QPushButton(QStringLiteral("Finish"), client);
    Finish_Button->setObjectName("Finish_Button");
    Finish_Button->setGeometry(98, 172, 91, 29);
    Finish_Button->setDefault(true);
    connect(Finish_Button, &QPushButton::clicked, this, Guarded([this] { Finish_ButtonClick(); }));

    // The window is narrow: the status text must still fit in one line.
    QFont small = StatusBar1->font();
    QString status = QStringLiteral("Click on the Finish button to end the program.");
    // The font steps down half a point at a time until the sentence fits the window's 287 pixels
    // less 16, stopping at 6 points.
    while (small.pointSizeF() > 6 && QFontMetrics(small).horizontalAdvance(status) > 287 - 16) {
        small.setPointSizeF(small.pointSizeF() - 0.5);
    }
    StatusBar1->setFont(small);

    resize(287, 251);
}

void TCloseForm::Finish_ButtonClick() { TerminateApplication(); }

void TCloseForm::showEvent(QShowEvent* event) {
    TBaseForm::showEvent(event);
    Guard([this] { ShowStatus("Click on the Finish button to end the program."); });
}

void TCloseForm::closeEvent(QCloseEvent* event) {
    event->accept();
    Guard([] { TerminateApplication(); });
}
