// The show handlers of the tabs: status texts, the Save/run action and what
// the Intro and Input tabs put into the data set; the buttons that open the
// small windows.
#include <QStatusTipEvent>

#include "tests/mainwindow/shell_fixture.h"

namespace {

const char kInputStatus[] =
    "Enter data or use \"Open\" to see examples of input files in any folder or to edit existing files. "
    "Thereafter use \"Save / run\".";

void ShowTab(int index) {
    MainForm->PageControl1->setCurrentIndex(index);
    QApplication::processEvents();
}

// The five keys that the Input tab may put into the data set.
struct Keys {
    int Ns, Kd, Kf, Kr, Krf;
};
constexpr Keys kStartingKeys{2, 1, 0, 4, 0};
constexpr Keys kScrambledKeys{4, 0, 1, 7, 1};  // unlike the page's starting keys

// Keys unlike the page's starting keys.
void ScrambleKeys() {
    DataMod.Ns = kScrambledKeys.Ns;
    DataMod.Kd = kScrambledKeys.Kd;
    DataMod.Kf = kScrambledKeys.Kf;
    DataMod.Kr = kScrambledKeys.Kr;
    DataMod.Krf = kScrambledKeys.Krf;
}

void ExpectKeys(const Keys& k) {
    EXPECT_EQ(DataMod.Ns, k.Ns);
    EXPECT_EQ(DataMod.Kd, k.Kd);
    EXPECT_EQ(DataMod.Kf, k.Kf);
    EXPECT_EQ(DataMod.Kr, k.Kr);
    EXPECT_EQ(DataMod.Krf, k.Krf);
}

}  // namespace

TEST_F(ShellTest, EachTabSetsItsStatusTextAndTheSaveRunAction) {
    ShowMainWindow();
    struct Row {
        int tab;
        const char* status;  // nullptr: set by a page built elsewhere
        bool saveRun;
    };
    const Row rows[] = {
        {TMainForm::kInputTab, kInputStatus, true},
        {TMainForm::kFigureTab, "The figure gives explanations of symbols used in the input tabsheet", true},
        {TMainForm::kIntroTab, "Use the Input tabsheet to continue", false},
        {TMainForm::kInputTab, kInputStatus, true},
        {TMainForm::kOutputTab, nullptr, false},
        {TMainForm::kInputTab, kInputStatus, true},
        {TMainForm::kGraphicsTab, nullptr, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tab);
        ShowTab(r.tab);
        if (r.status != nullptr) {
            EXPECT_EQ(MainForm->StatusText(), r.status);
        }
        EXPECT_EQ(MainForm->InputSave->isEnabled(), r.saveRun);
    }
}

TEST_F(ShellTest, InputTabPutsTheStartingKeysWhileNoFileWasOpened) {
    ShowMainWindow();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ScrambleKeys();
        ShowTab(TMainForm::kInputTab);
        ExpectKeys(kStartingKeys);
        ShowTab(TMainForm::kIntroTab);
    }
}

TEST_F(ShellTest, InputTabLeavesTheDataSetAloneAfterAFileWasOpened) {
    ShowMainWindow();
    MainForm->InputLoaded = true;
    ScrambleKeys();
    ShowTab(TMainForm::kInputTab);
    ExpectKeys(kScrambledKeys);
    EXPECT_EQ(MainForm->StatusText(), kInputStatus);
    EXPECT_TRUE(MainForm->InputSave->isEnabled());
}

TEST_F(ShellTest, IntroTabSetsTheHighestAcceptedSalinitiesAtEveryVisit) {
    ShowMainWindow();
    MainForm->InputLoaded = true;
    for (int visit = 0; visit < 2; ++visit) {
        ShowTab(TMainForm::kInputTab);
        DataMod.CAmax = 3.5;
        DataMod.CBmax = 12;
        DataMod.Ns = 3;
        ShowTab(TMainForm::kIntroTab);
        EXPECT_EQ(DataMod.CAmax, 8.0);
        EXPECT_EQ(DataMod.CBmax, 8.0);
        EXPECT_EQ(DataMod.Ns, 3);  // nothing else
    }
}

TEST_F(ShellTest, ShowHandlersRunOnlyWhileTheWindowIsShown) {
    // The creation handler's tab change runs nothing; the first show does.
    DataMod.CAmax = 1;
    MainForm->PageControl1->setCurrentIndex(TMainForm::kFigureTab);
    EXPECT_EQ(DataMod.CAmax, 1.0);
    EXPECT_EQ(MainForm->StatusText(), "");
    MainForm->PageControl1->setCurrentIndex(TMainForm::kIntroTab);
    ShowMainWindow();
    EXPECT_EQ(DataMod.CAmax, 8.0);
    // A page made current again while already current does not run again.
    DataMod.CAmax = 2;
    ShowTab(TMainForm::kIntroTab);
    EXPECT_EQ(DataMod.CAmax, 2.0);
}

TEST_F(ShellTest, ButtonsShowTheSmallWindowsAndTheirCloseButtonsHideThem) {
    ShowMainWindow();
    MainForm->KrHelpButton_Click();
    EXPECT_TRUE(HelpForm->isVisible());
    HelpForm->CloseHelpButton->click();
    EXPECT_FALSE(HelpForm->isVisible());

    ShowTab(TMainForm::kFigureTab);
    MainForm->FigureButton->click();
    EXPECT_TRUE(InputSymbolsForm->isVisible());
    // Showing a window that is already visible keeps it there.
    MainForm->InputSymbols_ButtonClick();
    EXPECT_TRUE(InputSymbolsForm->isVisible());
    InputSymbolsForm->InputSymbolsButton->click();
    EXPECT_FALSE(InputSymbolsForm->isVisible());
    // The main window stays usable: the windows are modeless.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ShellTest, InputPageButtonsOpenTheirWindows) {
    if (MainForm->KrHelpButton == nullptr || MainForm->InputSymbols_Button == nullptr) {
        GTEST_SKIP() << "the input page is not built";
    }
    ShowMainWindow();
    ShowTab(TMainForm::kInputTab);
    MainForm->KrHelpButton->click();
    EXPECT_TRUE(HelpForm->isVisible());
    MainForm->InputSymbols_Button->click();
    EXPECT_TRUE(InputSymbolsForm->isVisible());
}

TEST_F(ShellTest, StatusLineIsPaintedAtOnce) {
    ShowMainWindow();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    QWidget* text = MainForm->StatusBar1->findChild<QWidget*>("StatusText");
    ASSERT_NE(text, nullptr);
    text->installEventFilter(&counter);
    MainForm->ShowStatus("A long command is running");
    // Painted before the handler returns to the message loop.
    EXPECT_GT(counter.paints, 0);
    text->removeEventFilter(&counter);
    EXPECT_EQ(MainForm->StatusText(), "A long command is running");
}

TEST_F(ShellTest, BrowsingTheMenuKeepsTheStatusText) {
    ShowMainWindow();
    QStatusTipEvent tip(QString{});
    QCoreApplication::sendEvent(MainForm, &tip);
    EXPECT_EQ(MainForm->StatusText(), "Use the Input tabsheet to continue");
}
