/*
 * Paints every visible window, then sleeps the calling thread without running the event loop.
 */
#include "platform/qt/pause_service.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

void RepaintingPause::Pause(int milliseconds) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) window->repaint();
    }
    // A zero or negative wait only repaints.
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}
