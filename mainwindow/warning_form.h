#pragma once
// The warning window: the run's warnings in a memo. A plain window without
// a status bar and without behaviour of its own.
#include <QPlainTextEdit>
#include <QWidget>

class TWarningForm : public QWidget {
    Q_OBJECT
public:
    explicit TWarningForm(QWidget* parent = nullptr);

    QPlainTextEdit* WarningMemo = nullptr;  // one empty line at start
};

extern TWarningForm* WarningForm;
