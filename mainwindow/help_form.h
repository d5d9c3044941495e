#pragma once
// The help window on the rotation key, opened by the Input tab's "Kr Help".
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/base_form.h"

class THelpForm : public TBaseForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    void CloseHelpButtonClick();  // hides the window

    QPlainTextEdit* KrMemo = nullptr;
    QPushButton* CloseHelpButton = nullptr;
};

extern THelpForm* HelpForm;
