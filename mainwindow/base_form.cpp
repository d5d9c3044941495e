#include "mainwindow/base_form.h"

#include <QMenuBar>

TBaseForm::TBaseForm(QWidget* parent) : QMainWindow(parent) {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(kStatusBarHeight);
    // One text that stays until the next one: no size grip, no timeout.
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
}

void TBaseForm::ShowStatus(const std::string& text) {
    StatusBar1->showMessage(QString::fromStdString(text));
    // repaint() paints synchronously, unlike update(), which waits for the loop.
    if (isVisible()) repaint();
}

std::string TBaseForm::StatusText() const { return StatusBar1->currentMessage().toStdString(); }

void TBaseForm::SetClientSize(int width, int height) {
    // The menu bar lies outside the client area, as on the platform the
    // sizes were designed for; the status bar lies inside it.
    int menu = 0;
    if (QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget())) menu = bar->sizeHint().height();
    resize(width, height + menu);
}
