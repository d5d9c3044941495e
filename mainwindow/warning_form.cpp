#include "mainwindow/warning_form.h"

#include <QFont>
#include <QVBoxLayout>

TWarningForm* WarningForm = nullptr;

TWarningForm::TWarningForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("WarningForm");
    setWindowTitle(QStringLiteral("Warning"));
    // The face the window was designed in; where it is missing the sans-serif
    // hint picks the system's own.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setStyleHint(QFont::SansSerif);
    setFont(face);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    WarningMemo = new QPlainTextEdit(this);
    WarningMemo->setObjectName("WarningMemo");
    WarningMemo->setReadOnly(true);
    WarningMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One empty line: a document holds one empty block when its text is empty.
    WarningMemo->setPlainText(QString());
    layout->addWidget(WarningMemo);
    resize(560, 300);
}
