#pragma once
// The list of the output symbols, opened by the Symbols buttons of the
// Output and Graphics pages. No behaviour of its own.
#include <QPlainTextEdit>
#include <QScrollArea>

#include "mainwindow/base_form.h"

class TOutputSymbolsForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TOutputSymbolsForm(QWidget* parent = nullptr);

    QScrollArea* OutputSymbolsScrollBox = nullptr;
    QPlainTextEdit* OutputSymbolsMemo = nullptr;  // tall, read-only: the scroll box scrolls it
};

extern TOutputSymbolsForm* OutputSymbolsForm;
