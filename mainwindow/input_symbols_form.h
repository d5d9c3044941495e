#pragma once
// The list of the input symbols with meaning, unit and admissible range,
// opened by the Input tab's "Symbols" and the Figure tab's "Symbols list".
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/base_form.h"

class TInputSymbolsForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TInputSymbolsForm(QWidget* parent = nullptr);

    void InputSymbolsButtonClick();  // hides the window

    QPlainTextEdit* InputSymbolsMemo = nullptr;
    QPushButton* InputSymbolsButton = nullptr;
};

extern TInputSymbolsForm* InputSymbolsForm;
