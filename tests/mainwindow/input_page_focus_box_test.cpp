// Leaving a field whose check opens a real message box: the box takes the
// focus from the field the user moved to, which must not count as leaving
// that field too; once the box is answered the focus and the hint go on,
// whether or not a window manager activates the window again.
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_box_service.h"
#include "tests/mainwindow/input_page_fixture.h"
#include "tests/support/modal_watchdog.h"

namespace {

// Real boxes, answered with OK by a timer, their texts recorded.
class AnsweredBoxes : public MessageService {
public:
    AnsweredBoxes() {
        SetMessageService(this);
        QObject::connect(&poll_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(10);
    }
    ~AnsweredBoxes() override { SetMessageService(nullptr); }
    void ShowMessage(const std::string& text) override {
        shown.push_back(text);
        real_.ShowMessage(text);
    }
    bool AskYesNo(const std::string& text) override { return real_.AskYesNo(text); }

    std::vector<std::string> shown;

private:
    MessageBoxService real_;
    QTimer poll_;
};

// What the window manager does once a box has closed: the main window is
// active again (the offscreen platform leaves no window active).
void Reactivate(QWidget* window) {
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

TEST_F(InputPageTest, AMessageBoxWhileLeavingAFieldDoesNotRunTheNextFieldsCheck) {
    if (!ShowInputPageAndEnter(A(1))) GTEST_SKIP() << "the window did not get the focus";

    AnsweredBoxes boxes;
    ModalWatchdog watchdog("box");
    Type(B(1), "-5");  // would give a message of its own if its check ran
    Type(A(1), "1.2");
    B(1)->setFocus(Qt::TabFocusReason);
    Reactivate(form.get());

    EXPECT_EQ(boxes.shown, std::vector<std::string>{"The irrigated area fraction cannot be greater than unity"});
    EXPECT_EQ(Text(A(1)), "1");
    EXPECT_EQ(Text(B(1)), "-5");
    EXPECT_EQ(QApplication::focusWidget(), B(1));
    EXPECT_EQ(Text(form->ExplainEdit2), "of total area (0 <= B <= 1)");

    // Leaving B 1 in its turn runs its own check.
    form->Edit2_1->setFocus(Qt::TabFocusReason);
    Reactivate(form.get());
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"The irrigated area fraction cannot be greater than unity",
                                                      "The irrigated area fraction cannot be negative"}));
    EXPECT_EQ(Text(B(1)), "0");
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2_1);
    EXPECT_FALSE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit2), "Nr of years for the model to run");
    form->hide();
}

// Without a window manager nothing activates the main window after the box:
// the field the user clicks then gets the focus only with the activation
// that the click brings, and its hint must come with it.
TEST_F(InputPageTest, TheFirstFieldClickedAfterABoxShowsItsHint) {
    if (!ShowInputPageAndEnter(A(1))) GTEST_SKIP() << "the window did not get the focus";

    {
        AnsweredBoxes boxes;
        ModalWatchdog watchdog("box");
        Type(A(1), "1.2");
        B(1)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(boxes.shown, std::vector<std::string>{"The irrigated area fraction cannot be greater than unity"});
    }
    EXPECT_EQ(Text(form->ExplainEdit2), "of total area (0 <= B <= 1)");

    // The box has closed and left no window active, as a bare X server does.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    form->Edit2_1->setFocus(Qt::MouseFocusReason);  // the click, in a window not yet active
    Reactivate(form.get());                          // the activation that follows it
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2_1);
    EXPECT_FALSE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit2), "Nr of years for the model to run");

    // The next field clicked in the active window is entered as always.
    Ts(2)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Text(form->ExplainEdit2), "Duration of season 2 in months, integer");
    form->hide();
}

}  // namespace
