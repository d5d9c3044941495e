// The key combos' change and exit handlers, and the enter and exit events
// of the page's fields (which focus-outs count as leaving a field).
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "mainwindow/input_page_fields.h"
#include "mainwindow/input_page_focus.h"
#include "platform/core/errors.h"
#include "tests/mainwindow/input_page_fixture.h"

namespace {

void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);  // a user's choice
}

TEST_F(InputPageTest, NsChangeEnablesTheSeasonsChosenAndLeavesTheirTexts) {
    Choose(form->Combo2, 2);  // "3"
    for (int row = 1; row <= 4; ++row) {
        EXPECT_TRUE(Enabled(form->SeasonEdits[row][3]));
        EXPECT_TRUE(Enabled(form->SeasonLabels[row][3]));
        EXPECT_FALSE(Enabled(form->SeasonEdits[row][4]));
        EXPECT_EQ(Text(form->SeasonEdits[row][3]), "-1");
    }
    for (int L : {4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}) {
        EXPECT_TRUE(Enabled(form->GridEdits[L][5])) << L;
        EXPECT_TRUE(Enabled(form->GridEdits[L][6])) << L;
        EXPECT_TRUE(Enabled(form->GridLabels[L][6])) << L;
        EXPECT_FALSE(Enabled(form->GridEdits[L][7])) << L;
        EXPECT_EQ(Text(form->GridEdits[L][5]), "-1");
    }
    EXPECT_EQ(DataMod.Ns, 0);  // the change alone does not store Ns
    form->ComboNrOfSeasonsExit();
    EXPECT_EQ(DataMod.Ns, 3);

    Choose(form->Combo2, 0);  // "1"
    for (int s = 2; s <= 4; ++s) {
        EXPECT_FALSE(Enabled(Ts(s)));
        EXPECT_FALSE(Enabled(A(s)));
        EXPECT_FALSE(Enabled(form->GridLabels[4][2 * s]));
    }
    EXPECT_EQ(Text(Ts(2)), "6");
    EXPECT_EQ(Text(A(2)), "0.4");
    EXPECT_TRUE(Enabled(Ts(1)));
}

TEST_F(InputPageTest, KdChangeDisablesAndEnablesTheDrainageFields) {
    DataMod.Ns = 2;
    QWidget* fixed[] = {form->Edit20_1, form->Edit20_2, form->Edit20_3, form->Edit21_1, form->Edit21_2};
    Choose(form->Combo3, 0);
    for (QWidget* f : fixed) {
        EXPECT_FALSE(Enabled(f));
        EXPECT_FALSE(Enabled(CaptionOf(f)));
    }
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FALSE(Enabled(SDu(s)));
        EXPECT_FALSE(Enabled(Frd(s)));
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Text(form->Edit20_1), "1.2");  // texts not touched
    EXPECT_EQ(DataMod.Kd, 0);
    form->Combo3->setCurrentIndex(1);
    form->ComboKdIndexExit();
    EXPECT_EQ(DataMod.Kd, 1);

    Choose(form->Combo3, 1);
    for (QWidget* f : fixed) EXPECT_TRUE(Enabled(f));
    for (int s = 1; s <= 2; ++s) {
        EXPECT_TRUE(Enabled(SDu(s)));
        EXPECT_TRUE(Enabled(Frd(s)));
        EXPECT_TRUE(Enabled(form->SeasonLabels[3][s]));
    }
    EXPECT_FALSE(Enabled(SDu(3)));
    EXPECT_FALSE(Enabled(Frd(4)));
    EXPECT_EQ(services.messages,
              std::vector<std::string>{" A drainage system is installed. Please check the data in lines 20 and 21."});
}

TEST_F(InputPageTest, KfChangeShowsOrHidesTheResponseInputsAndRunsTheRulesOnAChange) {
    DataMod.Ns = 2;
    form->HideResponseInputs();
    Choose(form->Combo4, 1);
    EXPECT_EQ(DataMod.Kf, 1);
    EXPECT_TRUE(Shown(form->Combo6));
    EXPECT_TRUE(Shown(form->Label1_6));
    // The rules ran: A and B of the page are in the data set, and with Kf = 1
    // and area present the maximum salinities stay visible.
    EXPECT_EQ(DataMod.A[1], 0.4);
    EXPECT_EQ(DataMod.B[2], 0.3);
    EXPECT_TRUE(Shown(form->Edit2_3));
    EXPECT_TRUE(Shown(form->Label2_4));

    Choose(form->Combo4, 0);
    EXPECT_EQ(DataMod.Kf, 0);
    for (QWidget* w : {static_cast<QWidget*>(form->Combo6), static_cast<QWidget*>(form->Label1_6),
                       static_cast<QWidget*>(form->Edit2_3), static_cast<QWidget*>(form->Label2_3),
                       static_cast<QWidget*>(form->Edit2_4), static_cast<QWidget*>(form->Label2_4)}) {
        EXPECT_FALSE(Shown(w)) << w->objectName().toStdString();
    }
}

TEST_F(InputPageTest, KfExitStoresTheKeyAndRunsTheRulesOnlyWhenItChanged) {
    DataMod.Ns = 2;
    form->Combo4->setCurrentIndex(1);
    form->ComboKfIndexExit();
    EXPECT_EQ(DataMod.Kf, 1);
    EXPECT_EQ(DataMod.A[1], 0.4);  // the rules ran
    DataMod.A[1] = 0.9;
    form->ComboKfIndexExit();      // unchanged: no rules
    EXPECT_EQ(DataMod.A[1], 0.9);
}

TEST_F(InputPageTest, KyExitLocksTheResponsesKeyInAYearByYearCalculation) {
    DataMod.Ns = 2;
    DataMod.Kf = 1;
    form->ShowResponseInputs();
    form->ComboKy->setCurrentIndex(1);
    form->ComboAnnualIndexExit();
    EXPECT_EQ(DataMod.Ky, 1);
    EXPECT_FALSE(Enabled(form->Combo4));
    EXPECT_FALSE(Enabled(form->Label1_4));
    EXPECT_FALSE(Shown(form->Combo6));
    EXPECT_FALSE(Shown(form->Edit2_3));

    form->ComboKy->setCurrentIndex(0);
    form->ComboAnnualIndexExit();
    EXPECT_EQ(DataMod.Ky, 0);
    EXPECT_TRUE(Enabled(form->Combo4));
    EXPECT_TRUE(Shown(form->Combo6));
    EXPECT_TRUE(Shown(form->Label1_6));
    EXPECT_TRUE(Shown(form->Edit2_3));  // by the rules: Kf = 1 and A present
    EXPECT_EQ(DataMod.A[1], 0.4);
}

TEST_F(InputPageTest, AComboWithoutASelectedItemNeverStoresAKey) {
    DataMod.Ns = 2;
    DataMod.Kd = 1;
    form->Combo3->setCurrentIndex(-1);
    EXPECT_THROW(form->ComboKdIndexExit(), RangeError);
    EXPECT_EQ(DataMod.Kd, 1);
    form->Combo2->setCurrentIndex(-1);
    EXPECT_THROW(form->ComboNrOfSeasonsExit(), RangeError);
    EXPECT_EQ(DataMod.Ns, 2);
}

TEST_F(InputPageTest, ProgramSelectionsRaiseNoHandler) {
    DataMod.Ns = 2;
    form->Combo3->setCurrentIndex(0);
    form->Combo4->setCurrentIndex(1);
    EXPECT_TRUE(Enabled(form->Edit20_1));
    EXPECT_EQ(DataMod.Kf, 0);
    EXPECT_TRUE(services.messages.empty());
}

// The watcher on two plain fields of a shown window, with focus events as
// Qt sends them; the second field holds the focus, the first is being left.
class FocusWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        second->setFocus(Qt::OtherFocusReason);
        if (QApplication::focusWidget() != second) GTEST_SKIP() << "the window did not get the focus";
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    InputFocusWatcher watcher{&window};
    std::vector<std::string> log;

    static void Send(QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(FocusWatcherTest, OnlyAFocusOutToAnotherControlIsAnExit) {
    watcher.Watch(first, [&] { log.push_back("enter"); }, [&] { log.push_back("exit"); });
    for (Qt::FocusReason r : {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason,
                              Qt::ShortcutFocusReason, Qt::OtherFocusReason}) {
        Send(first, QEvent::FocusOut, r);
    }
    EXPECT_EQ(log.size(), 5u);
    log.clear();
    Send(first, QEvent::FocusOut, Qt::ActiveWindowFocusReason);  // another window became active
    Send(first, QEvent::FocusOut, Qt::PopupFocusReason);         // a combo's list opened
    EXPECT_TRUE(log.empty());
    // Every gain of the focus is an entry, so the hint follows the focus.
    Send(first, QEvent::FocusIn, Qt::TabFocusReason);
    Send(first, QEvent::FocusIn, Qt::PopupFocusReason);        // a combo's list closed
    Send(first, QEvent::FocusIn, Qt::ActiveWindowFocusReason);  // the window became active
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "enter", "enter"}));
    // The focus taken away to no control at all (as when the window goes).
    log.clear();
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(log, std::vector<std::string>{"enter"});
    first->clearFocus();
    EXPECT_EQ(log, std::vector<std::string>{"enter"});
}

TEST_F(FocusWatcherTest, AFocusOutWhileAnExitRunsIsNotTheNextFieldsExit) {
    // A message box during the first field's check takes the focus from the
    // second field as well; the second field's check must not run then.
    watcher.Watch(first, {}, [&] {
        log.push_back("first exit");
        Send(second, QEvent::FocusOut, Qt::OtherFocusReason);
        Send(second, QEvent::FocusIn, Qt::OtherFocusReason);
    });
    watcher.Watch(second, [&] { log.push_back("second enter"); }, [&] { log.push_back("second exit"); });
    Send(first, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(log, std::vector<std::string>{"first exit"});
    log.clear();
    first->setFocus(Qt::TabFocusReason);
    log.clear();
    Send(second, QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(log, std::vector<std::string>{"second exit"});
}

TEST_F(FocusWatcherTest, AfterAnExitTheFocusGoesToTheControlTheUserMovedTo) {
    QLineEdit* box = new QLineEdit(&window);  // stands for a message box taking the focus
    watcher.Watch(first, {}, [&] { box->setFocus(Qt::OtherFocusReason); });
    first->setFocus(Qt::MouseFocusReason);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

// A field clicked while its window is not active (after a message box where
// no window manager activates the window again): the focus moves there at
// once, the field gets it only with the activation the click brings, and it
// is entered then.
TEST_F(FocusWatcherTest, AFieldFocusedWhileItsWindowIsInactiveIsEnteredOnActivation) {
    watcher.Watch(first, [&] { log.push_back("first enter"); }, [&] { log.push_back("first exit"); });
    watcher.Watch(second, [&] { log.push_back("second enter"); }, [&] { log.push_back("second exit"); });
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    first->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(log.empty());  // no event while the window is inactive, so no exit of the second field
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(log, std::vector<std::string>{"first enter"});
}

TEST_F(InputPageTest, LeavingAFieldByTheFocusRunsItsCheckAndTheFocusGoesOn) {
    if (!ShowInputPageAndEnter(A(1))) GTEST_SKIP() << "the window did not get the focus";
    // Entering A 1 showed its hint: longer than 70 characters, two lines.
    EXPECT_TRUE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit1), "Irrigated A area (under group A crops) during season 1 as a fraction  ");
    EXPECT_EQ(Text(form->ExplainEdit2), "of total area (0 <= A <= 1)");
    Type(A(1), "1.2");
    B(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The irrigated area fraction cannot be greater than unity"});
    EXPECT_EQ(Text(A(1)), "1");
    EXPECT_EQ(DataMod.A[1], 1.0);
    EXPECT_EQ(QApplication::focusWidget(), B(1));
    EXPECT_EQ(Text(form->ExplainEdit2), "of total area (0 <= B <= 1)");
    // Entering a field with a short hint hides the first line again.
    form->Edit2_1->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Shown(form->ExplainEdit1));
    EXPECT_EQ(Text(form->ExplainEdit2), "Nr of years for the model to run");
    // Another window taking the activation is no exit: Ny 150 is not checked.
    Type(form->Edit2_1, "150");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_EQ(Text(form->Edit2_1), "150");
    EXPECT_EQ(services.messages.size(), 1u);
    form->hide();
}

}  // namespace
