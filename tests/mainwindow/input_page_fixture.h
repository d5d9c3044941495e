#pragma once
// A fresh main window with its input page for each test, a fresh data set,
// recorded messages, and the decimal separator of the test's choice (both
// the separator in force and the one remembered at start-up), put back
// afterwards.
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "platform/core/decimal_separator.h"
#include "tests/support/recording_services.h"

class InputPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSystem_ = ::SystemDecimalSeparator();
        savedCurrent_ = ::DecimalSeparator();
        DataMod = TDataMod{};
        form = std::make_unique<TMainForm>();
        UseSeparator('.');
    }
    void TearDown() override {
        form.reset();
        DataMod = TDataMod{};
        InitSystemDecimalSeparator(savedSystem_);
        SetDecimalSeparator(savedCurrent_);
    }

    // The system separator as the program would have found it at start-up.
    void UseSeparator(char sep) {
        InitSystemDecimalSeparator(sep);
        form->SystemDecimalSeparator = sep;
    }

    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
    static void Type(QLineEdit* e, const std::string& text) { e->setText(QString::fromStdString(text)); }
    static bool Enabled(const QWidget* w) { return w->isEnabled(); }
    // Visibility as set on the control itself (the window is never shown).
    static bool Shown(const QWidget* w) { return !w->isHidden(); }

    // Shows the window on its input page (which sets Ns = 2), active, and
    // clicks into `field`; false when the platform gave the window no focus,
    // which the caller answers with GTEST_SKIP.
    bool ShowInputPageAndEnter(QWidget* field) {
        form->show();
        form->PageControl1->setCurrentIndex(TMainForm::kInputTab);
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        field->setFocus(Qt::MouseFocusReason);
        return QApplication::focusWidget() == field;
    }

    QLineEdit* A(int s) const { return form->GridEdits[4][2 * s - 1]; }
    QLineEdit* B(int s) const { return form->GridEdits[4][2 * s]; }
    QLineEdit* PGw(int s) const { return form->GridEdits[15][2 * s - 1]; }
    QLineEdit* FPw(int s) const { return form->GridEdits[15][2 * s]; }
    QLineEdit* Ts(int s) const { return form->SeasonEdits[1][s]; }
    QLineEdit* FsU(int s) const { return form->SeasonEdits[2][s]; }
    QLineEdit* SDu(int s) const { return form->SeasonEdits[3][s]; }
    QLineEdit* Frd(int s) const { return form->SeasonEdits[4][s]; }

    RecordingServices services;
    std::unique_ptr<TMainForm> form;

private:
    char savedSystem_ = '.';
    char savedCurrent_ = '.';
};
