// Ending the program: the main window refuses to close and shows the exit
// window; Finish, or closing the exit window, ends the message loop.
#include <QCloseEvent>
#include <QWindow>

#include "tests/mainwindow/shell_fixture.h"

TEST_F(ShellTest, ClosingTheMainWindowShowsTheExitWindowInstead) {
    ShowMainWindow();
    EXPECT_FALSE(MainForm->close());
    QApplication::processEvents();
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(CloseForm->isVisible());
    EXPECT_EQ(CloseForm->StatusText(), "Click on the Finish button to end the program.");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.questions.empty());
    // The main window stays usable.
    MainForm->PageControl1->setCurrentIndex(TMainForm::kFigureTab);
    EXPECT_EQ(MainForm->PageControl1->currentIndex(), TMainForm::kFigureTab);
}

TEST_F(ShellTest, ExitActionDoesWhatTheCloseBoxDoes) {
    ShowMainWindow();
    MainForm->FileExit1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(CloseForm->isVisible());
}

TEST_F(ShellTest, FinishEndsTheProgramWithoutAQuestion) {
    ShowMainWindow();
    MainForm->close();
    ASSERT_TRUE(CloseForm->isVisible());
    EXPECT_TRUE(LoopEndsAfter([] { CloseForm->Finish_Button->click(); }));
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(ApplicationTerminating());
}

TEST_F(ShellTest, ClosingTheExitWindowEndsTheProgram) {
    ShowMainWindow();
    MainForm->close();
    EXPECT_TRUE(LoopEndsAfter([] { CloseForm->close(); }));
    EXPECT_TRUE(services.questions.empty());
}

TEST_F(ShellTest, TheLoopGoesOnWhileOnlyTheMainWindowIsClosed) {
    ShowMainWindow();
    // Closing the main window twice never ends the loop: the guard timer does.
    EXPECT_FALSE(LoopEndsAfter([] {
        MainForm->close();
        MainForm->close();
    }, 300));
    EXPECT_FALSE(ApplicationTerminating());
    EXPECT_TRUE(MainForm->isVisible());
}

TEST_F(ShellTest, MainWindowShownByTheProgramWhileTheExitWindowIsVisibleEnds) {
    ShowMainWindow();
    MainForm->close();
    EXPECT_TRUE(LoopEndsAfter([] {
        MainForm->hide();
        MainForm->show();
    }));
}

TEST_F(ShellTest, RestoringTheMinimisedMainWindowDoesNotEndTheProgram) {
    ShowMainWindow();
    MainForm->close();
    ASSERT_TRUE(CloseForm->isVisible());
    int shows = 0;
    // Counts the show events the main window gets, as the window system sends them.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show && e->spontaneous()) ++*count;
            return false;
        }
    } counter(&shows);
    MainForm->installEventFilter(&counter);
    MainForm->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // The window system restores it: the state change comes through the window.
    MainForm->windowHandle()->setWindowStates(Qt::WindowNoState);
    QApplication::processEvents();
    MainForm->removeEventFilter(&counter);
    if (shows == 0) GTEST_SKIP() << "this platform sends no show on restoring";
    EXPECT_FALSE(ApplicationTerminating());
    EXPECT_TRUE(CloseForm->isVisible());
}
