#pragma once
// A modal window that a test failed to answer must not hang the test program:
// after five seconds the watchdog records a failure and closes it. It stops
// with the scope that holds it.
#include <string>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

class ModalWatchdog {
public:
    // `what` names the window in the failure ("dialog", "box").
    explicit ModalWatchdog(std::string what) : what_(std::move(what)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the " << what_ << " was still open";
                dialog->done(0);
            }
        });
        timer_.start(5000);
    }
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

private:
    std::string what_;
    QTimer timer_;
};
