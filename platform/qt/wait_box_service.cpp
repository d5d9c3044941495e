/*
 * Shows a modal box with Cancel once a wait passes kTurnNoticeMs, and removes it in WaitOver.
 */
#include "platform/qt/wait_box_service.h"

#include <QApplication>
#include <QProgressDialog>

#include "platform/qt/message_box_service.h"

WaitBoxService::WaitBoxService() = default;
WaitBoxService::~WaitBoxService() = default;

bool WaitBoxService::KeepWaiting(const std::string& text, int waitedMs) {
    // Short waits show nothing and always go on.
    if (waitedMs < kTurnNoticeMs) return true;
    if (!box_) {
        // A range of 0 to 0 makes a busy indicator with no percentage.
        box_ = std::make_unique<QProgressDialog>(QString::fromStdString(text), QStringLiteral("Cancel"), 0, 0,
                                                 QApplication::activeWindow());
        box_->setWindowTitle(MessageBoxCaption());
        box_->setWindowModality(Qt::ApplicationModal);
        box_->setMinimumDuration(0);
        box_->setAutoClose(false);
        box_->setAutoReset(false);
        box_->show();
    }
    // Lets the window repaint and the Cancel click arrive.
    QCoreApplication::processEvents();
    return !box_->wasCanceled();
}

void WaitBoxService::WaitOver() { box_.reset(); }
