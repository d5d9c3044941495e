/*
 * Builds the rotation-key help window: KrHelpText in a read-only, unwrapped, fixed-pitch text box
 * with both scroll bars, and a Close button that only hides the window, so the same window is
 * shown again next time.
 */
#include "mainwindow/help_form.h"

#include <QFontDatabase>

#include "platform/qt/handler_guard.h"
#include "resources/resource_texts.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName("HelpForm");
    setWindowTitle(QStringLiteral("Help in Korvane"));
    auto* client = new QWidget(this);
    setCentralWidget(client);

    KrMemo = new QPlainTextEdit(client);
    KrMemo->setObjectName("KrMemo");
    KrMemo->setReadOnly(true);
    // Scroll bars both ways: the lines keep the breaks of the text.
    KrMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    KrMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    KrMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    KrMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    KrMemo->setGeometry(0, 0, 673, 417);
    QString text = KrHelpText();
    // An empty KrHelpText falls back to a one-line title.
    KrMemo->setPlainText(text.isEmpty() ? QStringLiteral("Help on the rotation key Kr") : text);

    CloseHelpButton = new QPushButton(QStringLiteral("Close"), client);
    CloseHelpButton->setObjectName("CloseHelpButton");
    CloseHelpButton->setGeometry(291, 436, 91, 29);
    connect(CloseHelpButton, &QPushButton::clicked, this, Guarded([this] { CloseHelpButtonClick(); }));

    resize(673, 511);
}

// Hiding keeps the window and its text for the next showing.
void THelpForm::CloseHelpButtonClick() { hide(); }
