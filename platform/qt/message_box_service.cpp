/*
 * Shows messages and yes/no questions as modal Qt boxes over the active window, messages captioned
 * with the application's name.
 */
#include "platform/qt/message_box_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QString MessageBoxCaption() { return QCoreApplication::applicationName(); }

void MessageBoxService::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, MessageBoxCaption(), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // Escape closes the box as OK, its only button.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxService::AskYesNo(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape gives No, so the result is true only for a chosen Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
