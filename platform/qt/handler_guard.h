#pragma once
// Every event handler of the program runs through Guard: an error that
// escapes the handler is shown with its text in an OK box and the message
// loop goes on. Qt does not catch exceptions that leave a slot or an event
// handler, so without this one error would end the program.
#include <functional>
#include <utility>

#include <QApplication>

// Runs the handler; an escaping error is shown in an OK box and swallowed.
void Guard(const std::function<void()>& handler);

// A slot that runs fn through Guard, for connect(sender, signal, context, Guarded(fn)).
template <class Fn>
auto Guarded(Fn fn) {
    return [fn = std::move(fn)](auto&&...) { Guard(fn); };
}

// The application object: catches what still escapes an event handler (an
// event filter or an overridden event function) at the event dispatch, the
// last point before Qt would let it end the program.
class KorvaneApplication : public QApplication {
public:
    KorvaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
