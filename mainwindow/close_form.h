#pragma once
// The exit window: shown when the main window is closed; its Finish button,
// or closing it in any way, ends the program.
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/base_form.h"

class TCloseForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TCloseForm(QWidget* parent = nullptr);

    void Finish_ButtonClick();

    QPlainTextEdit* Finish_MemoMemo = nullptr;
    QPushButton* Finish_Button = nullptr;

protected:
    void showEvent(QShowEvent* event) override;    // FormShow
    void closeEvent(QCloseEvent* event) override;  // FormClose
};

extern TCloseForm* CloseForm;
