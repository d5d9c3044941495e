// Enter and exit events of the input page's fields.
#include "mainwindow/input_page_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

void InputFocusWatcher::Watch(QWidget* field, Handler onEnter, Handler onExit) {
    Handlers& h = handlers_[field];
    if (onEnter) h.enter = std::move(onEnter);
    if (onExit) h.exit = std::move(onExit);
    field->installEventFilter(this);
}

bool InputFocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    auto it = handlers_.find(watched);
    if (it == handlers_.end()) return false;

    // Every entry shows the field's hint, whatever brought the focus: a field
    // clicked while its window is not active (as after a message box where
    // no window manager activates the window again) gets its focus only when
    // the window becomes active, as an activation.
    if (event->type() == QEvent::FocusIn) {
        if (it->second.enter && !inExit_) it->second.enter();
        return false;
    }
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (!it->second.exit || inExit_) return false;
    // Qt has already made the next control the focus widget when it sends
    // the focus-out; remember it, since a message box takes the focus away.
    // A focus that goes to no control (a field cleared of it, or deleted when
    // the program ends) is no exit.
    QPointer<QWidget> next = QApplication::focusWidget();
    if (!next) return false;
    Handler exit = it->second.exit;  // the handler may change the table's owner state
    {
        struct ExitScope {
            bool& flag;
            explicit ExitScope(bool& f) : flag(f) { flag = true; }
            ~ExitScope() { flag = false; }
        } scope(inExit_);
        exit();
    }
    if (next && next != watched && QApplication::focusWidget() != next && next->isEnabled() &&
        next->isVisible()) {
        next->setFocus(Qt::OtherFocusReason);
        // While its window waits to be active again after a box, the focus
        // arrives only with the activation, which may never come without a
        // window manager; the user did enter the field, so its hint is shown now.
        if (QApplication::focusWidget() != next) {
            auto entered = handlers_.find(next.data());
            if (entered != handlers_.end() && entered->second.enter) entered->second.enter();
        }
    }
    return false;
}
