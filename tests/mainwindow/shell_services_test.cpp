// The window half of the platform services: the guard around handlers, the
// message boxes, the progress memo, the pause, and the numbers' start-up
// (printing has its own tests).
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <clocale>
#include <cstdio>

#include <QMessageBox>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/qt/handler_guard.h"
#include "platform/qt/memo_progress_sink.h"
#include "platform/qt/message_box_service.h"
#include "platform/qt/pause_service.h"
#include "tests/support/modal_watchdog.h"
#include "tests/support/recording_services.h"

// Each of the first three handlers throws something different, one of them a plain int that is no
// error class. Guard catches each throw, records exactly one message for it and returns, so
// control reaches the fourth handler and sets ran.
TEST(HandlerGuard, AnEscapingErrorBecomesAnOkBoxAndTheNextHandlerRuns) {
    RecordingServices services;
    Guard([] { throw InOutError(IoCause::FileNotFound, "x.inp"); });
    Guard([] { throw ConversionError::NotAFloat("abc"); });
    Guard([] { throw 42; });
    bool ran = false;
    Guard([&] { ran = true; });
    // There are three messages, not four, because the handler that returns normally adds nothing.
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0], "File not found: \"x.inp\".");  // the cause names its file
    EXPECT_EQ(services.messages[1], "'abc' is not a valid floating point value");
    EXPECT_EQ(services.messages[2], "An unexpected error occurred.");
    EXPECT_TRUE(ran);
}

TEST(HandlerGuard, GuardedSlotOfAButton) {
    RecordingServices services;
    QPushButton button;
    int clicks = 0;
    // Guarded turns the throwing lambda into a slot. The button is the context object, so the
    // connection lasts as long as the button does.
    QObject::connect(&button, &QPushButton::clicked, &button, Guarded([&] {
                         ++clicks;
                         throw RangeError();
                     }));
    button.click();
    // The second click still runs the body and reports again, so a caught throw leaves the
    // connection in place: two clicks give two increments and two identical messages.
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Range check error", "Range check error"}));
}

namespace {

class ThrowingWidget : public QWidget {
protected:
    // Only QEvent::User throws. Every other event goes on to QWidget::event, so the widget's
    // construction, show and destruction events are handled normally.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw RangeError();
        return QWidget::event(e);
    }
};

}  // namespace

TEST(HandlerGuard, TheApplicationCatchesWhatEscapesAnEventHandler) {
    RecordingServices services;
    ThrowingWidget widget;
    QEvent event(QEvent::User);
    // sendEvent delivers the event synchronously. The expectation is that the RangeError does not
    // leave sendEvent but ends as one recorded message.
    QCoreApplication::sendEvent(&widget, &event);
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Range check error"}));
}

namespace {

// Runs `ask` while the loop answers the box that it opens with `answer`.
template <class Ask>
auto WithBox(Ask ask, const std::function<void(QMessageBox*)>& answer) {
    QTimer poll;
    // The lambda looks only at the active modal widget and does nothing unless it is a
    // QMessageBox, so ticks before the box opens are harmless.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) answer(box);
    });
    // The 10 ms poll can fire only because the box runs its own event loop inside ask(). Without
    // that loop, answer would never be called.
    poll.start(10);
    ModalWatchdog watchdog("box");
    return ask();
}

}  // namespace

TEST(MessageBoxes, OkBoxShowsTheTextWithOneButton) {
    MessageBoxService service;
    std::string text;
    int buttons = 0;
    // ShowMessage gives no value, so the lambda returns 0 to give WithBox something to pass back.
    WithBox([&] {
                service.ShowMessage("No output file was selected");
                return 0;
            },
            [&](QMessageBox* box) {
                text = box->text().toStdString();
                // The buttons are counted before the click, because the click closes the box.
                buttons = static_cast<int>(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            });
    EXPECT_EQ(text, "No output file was selected");
    EXPECT_EQ(buttons, 1);
}

TEST(MessageBoxes, YesNoIsTrueOnlyForYes) {
    MessageBoxService service;
    struct Row {
        const char* how;
        std::function<void(QMessageBox*)> answer;
        bool expected;
    };
    // These are four ways to leave the box, and only the Yes button may make AskYesNo return true.
    const Row rows[] = {
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, false},
        {"Escape",
         [](QMessageBox* b) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // The key press goes straight to the box, not through the keyboard focus.
             QCoreApplication::sendEvent(b, &esc);
         },
         false},
        {"close box", [](QMessageBox* b) { b->close(); }, false},
    };
    for (const Row& r : rows) {
        // Each row opens a new box, and r.how names the row when its expectation fails.
        bool answer = WithBox([&] { return service.AskYesNo("Do you wish to continue?"); }, r.answer);
        EXPECT_EQ(answer, r.expected) << r.how;
    }
}

TEST(ProgressMemo, LinesAreAddedInOrder) {
    QPlainTextEdit memo;
    MemoProgressSink sink;
    sink.AddProgressLine(" lost");  // no memo yet: nothing happens
    // Until SetMemo the sink has no memo, so the earlier line is dropped rather than kept: it is
    // absent from the final text.
    sink.SetMemo(&memo);
    sink.AddProgressLine(" Saving the data");
    sink.AddProgressLine(" Calculating .....");
    // Lines are joined by a newline with none after the last, and each keeps its leading space.
    EXPECT_EQ(memo.toPlainText().toStdString(), " Saving the data\n Calculating .....");
}

TEST(Pause, WaitsAtLeastTheTimeAsked) {
    QPlainTextEdit memo;
    memo.show();
    RepaintingPause pause;
    auto before = std::chrono::steady_clock::now();
    // Pause takes milliseconds, as the comparison with 50 ms on the monotonic steady_clock shows.
    // The check is a lower bound only.
    pause.Pause(50);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));
}

// The system's separator is read from the user's settings when the program
// starts: the test program runs itself again under a comma locale, where this
// test checks what the start-up found.
TEST(StartUp, SystemSeparatorFollowsTheUserSettings) {
    // In the child run the variable is set. The child compares both separators with its first
    // character, checks that LC_NUMERIC is still "C", and returns before the loop below, so it
    // never starts a further child.
    if (const char* expected = std::getenv("KORVANE_EXPECT_SEPARATOR")) {
        EXPECT_EQ(SystemDecimalSeparator(), expected[0]);
        EXPECT_EQ(DecimalSeparator(), expected[0]);
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        return;
    }
    // nl_NL must give ',' and en_US must give '.'. LANG and LC_NUMERIC are removed so that LC_ALL
    // alone names the locale.
    for (const char* locale : {"nl_NL.UTF-8", "en_US.UTF-8"}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LANG");
        env.remove("LC_NUMERIC");
        env.insert("LC_ALL", locale);
        env.insert("KORVANE_EXPECT_SEPARATOR", std::string_view(locale).starts_with("nl") ? "," : ".");
        child.setProcessEnvironment(env);
        // This runs the same test binary, filtered to this one test.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=StartUp.SystemSeparatorFollowsTheUserSettings"});
        // A child that has not ended within 30000 ms fails for the named locale and stops the
        // test.
        ASSERT_TRUE(child.waitForFinished(30000)) << locale;
        // The child's standard output is attached so that a failing child's own report shows here.
        EXPECT_EQ(child.exitCode(), 0) << locale << "\n" << child.readAllStandardOutput().toStdString();
    }
}

TEST(StartUp, NumbersOfTheCLibraryStayInTheCLocale) {
    // The test program starts as the program does.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    // Under a comma locale "%.1f" would print 2,5, so reading "2.5" shows that printf's numbers
    // follow the C locale.
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    EXPECT_STREQ(text, "2.5");
}
