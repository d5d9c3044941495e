#pragma once
// Entry into and exit from the fields of the input page. An entry is every
// gain of the input focus, also one that comes with the activation of the
// window, so the hint follows the focus. An exit is the loss of the input
// focus to another control of the program: a focus-out because the window
// lost activation or a popup opened is no exit. A check that shows
// a message box while a field is left makes Qt take the focus from the next
// field too; that second focus-out must not run the next field's check, so
// exits do not nest, and afterwards the focus goes to the field the user
// moved to.
#include <functional>
#include <unordered_map>

#include <QObject>

class QEvent;
class QWidget;

class InputFocusWatcher : public QObject {
public:
    using Handler = std::function<void()>;

    explicit InputFocusWatcher(QObject* parent) : QObject(parent) {}

    // Runs `onEnter` when `field` gets the focus and `onExit` when it loses it;
    // either may be empty. The handlers are expected to guard themselves.
    void Watch(QWidget* field, Handler onEnter, Handler onExit);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        Handler enter;
        Handler exit;
    };
    std::unordered_map<const QObject*, Handlers> handlers_;
    bool inExit_ = false;
};
