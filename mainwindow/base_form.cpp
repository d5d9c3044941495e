#include "mainwindow/base_form.h"

#include <QEvent>
#include <QMenuBar>

TBaseForm::TBaseForm(QWidget* parent) : QMainWindow(parent) {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(kStatusBarHeight);
    // One text that stays until the next one: no size grip, no timeout.
    StatusBar1->setSizeGripEnabled(false);
    statusText_ = new QLabel(StatusBar1);
    statusText_->setObjectName("StatusText");
    statusText_->setTextFormat(Qt::PlainText);
    statusText_->setContentsMargins(4, 0, 0, 0);
    StatusBar1->addWidget(statusText_, 1);
    setStatusBar(StatusBar1);
}

bool TBaseForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(event);
}

void TBaseForm::ShowStatus(const std::string& text) {
    statusText_->setText(QString::fromStdString(text));
    // repaint() paints synchronously, unlike update(), which waits for the loop.
    if (isVisible()) repaint();
}

std::string TBaseForm::StatusText() const { return statusText_->text().toStdString(); }

void TBaseForm::SetClientSize(int width, int height) {
    // The menu bar lies outside the client area, as on the platform the
    // sizes were designed for; the status bar lies inside it.
    int menu = 0;
    if (QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget())) menu = bar->sizeHint().height();
    resize(width, height + menu);
}
