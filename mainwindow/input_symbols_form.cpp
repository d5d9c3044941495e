/*
 * Shows the list of input symbols in a read-only, fixed-width text area beneath a Close button.
 * The text comes from the program's resources; if that text is empty, a one-line heading is shown
 * instead. Closing only hides the window.
 */
#include "mainwindow/input_symbols_form.h"

#include <QFontDatabase>

#include "platform/qt/handler_guard.h"
#include "resources/resource_texts.h"

TInputSymbolsForm* InputSymbolsForm = nullptr;

TInputSymbolsForm::TInputSymbolsForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName("InputSymbolsForm");
    setWindowTitle(QStringLiteral("Korvane input symbols"));
    auto* client = new QWidget(this);
    setCentralWidget(client);

    InputSymbolsMemo = new QPlainTextEdit(client);
    InputSymbolsMemo->setObjectName("InputSymbolsMemo");
    InputSymbolsMemo->setReadOnly(true);
    InputSymbolsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    InputSymbolsMemo->setFont(fixed);
    // Tab stops are eight widths of a space in the fixed font, so tab-separated columns in the
    // list line up.
    InputSymbolsMemo->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(' ') * 8);
    InputSymbolsMemo->setGeometry(0, 0, 626, 420);
    QString text = InputSymbolsText();
    InputSymbolsMemo->setPlainText(text.isEmpty() ? QStringLiteral("LIST OF SYMBOLS OF INPUT DATA") : text);

    InputSymbolsButton = new QPushButton(QStringLiteral("Close"), client);
    InputSymbolsButton->setObjectName("InputSymbolsButton");
    InputSymbolsButton->setGeometry(267, 432, 91, 29);
    connect(InputSymbolsButton, &QPushButton::clicked, this, Guarded([this] { InputSymbolsButtonClick(); }));

    resize(626, 499);
}

// Hiding keeps the window and its text, so it can be shown again without being rebuilt.
void TInputSymbolsForm::InputSymbolsButtonClick() { hide(); }
