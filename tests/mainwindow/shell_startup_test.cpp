// The state of the windows right after start-up: the main window's caption,
// size, tabs, menu, actions and dialogs, its own state, the small windows.
#include <QKeySequence>
#include <QWindow>
#include <QTabBar>

#include "model/run_state.h"
#include "platform/core/decimal_separator.h"
#include "tests/mainwindow/shell_fixture.h"

TEST_F(ShellTest, MainWindowCaptionSizeAndTabs) {
    EXPECT_EQ(MainForm->windowTitle().toStdString(), "Korvane, Ostrivan Model");
    // The title is checked again once the window is shown, this time on its native window handle.
    ShowMainWindow();
    EXPECT_EQ(MainForm->windowHandle()->title().toStdString(), "Korvane, Ostrivan Model");
    EXPECT_EQ(MainForm->width(), 755);
    // The 537 is measured without the menu bar: it is the window's height minus the menu bar's.
    EXPECT_EQ(MainForm->height() - MainForm->menuBar()->height(), 537);
    EXPECT_EQ(MainForm->StatusBar1->height(), 24);
    // QRect::bottom() is top + height - 1, so this puts the status bar's lower edge on the
    // window's last row.
    EXPECT_EQ(MainForm->StatusBar1->geometry().bottom(), MainForm->height() - 1);

    // Each caption has a space on each side, and captions[i] and pages[i] are paired by tab index.
    const char* captions[] = {" Intro ", " Input ", " Figure ", " Output ", " Graphics "};
    QWidget* pages[] = {MainForm->Intro_Tabsheet, MainForm->Input_TabSheet, MainForm->Figure_TabSheet,
                        MainForm->Output_TabSheet, MainForm->Graphics_TabSheet};
    ASSERT_EQ(MainForm->PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(MainForm->PageControl1->tabText(i).toStdString(), captions[i]);
        EXPECT_EQ(MainForm->PageControl1->widget(i), pages[i]);
    }
    // No accelerator sneaks into a tab caption.
    EXPECT_EQ(MainForm->PageControl1->tabBar()->tabText(0).toStdString(), " Intro ");
}

TEST_F(ShellTest, StartsOnTheIntroTabWithSaveRunDisabled) {
    // Save/run is already disabled before the window is shown, and showing the Intro tab keeps it
    // so.
    EXPECT_FALSE(MainForm->InputSave->isEnabled());
    ShowMainWindow();
    EXPECT_EQ(MainForm->PageControl1->currentIndex(), TMainForm::kIntroTab);
    EXPECT_EQ(MainForm->StatusText(), "Use the Input tabsheet to continue");
    EXPECT_FALSE(MainForm->InputSave->isEnabled());
    // The Intro page's show handler ran with the data module in place.
    EXPECT_EQ(DataMod.CAmax, 8.0);
    EXPECT_EQ(DataMod.CBmax, 8.0);
    // Start-up shows no message box, so the recording services hold none.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ShellTest, ActionsWithTheirCaptionsShortcutsAndStartStates) {
    struct Row {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;  // the edit actions: only with an edit field focused
    };
    // The rows follow ActionList1's order, so row i is checked against the i-th action and a
    // reordered list fails at that index.
    const Row rows[] = {
        {MainForm->EditCopy1, "&Copy", QKeySequence("Ctrl+C"), false},
        {MainForm->EditCut1, "Cu&t", QKeySequence("Ctrl+X"), false},
        {MainForm->EditPaste1, "&Paste", QKeySequence("Ctrl+V"), false},
        {MainForm->EditDelete1, "&Delete", QKeySequence("Del"), false},
        {MainForm->FileExit1, "ProgramE&xit", QKeySequence(), true},
        {MainForm->InputOpen, "&InputOpen", QKeySequence("Ctrl+I"), true},
        {MainForm->OutputOpen, "&OutputOpen", QKeySequence("Ctrl+O"), true},
        {MainForm->InputSave, "Input&Save", QKeySequence(), false},
        {MainForm->GraphOpen, "&GraphOpen", QKeySequence("Ctrl+G"), true},
        {MainForm->GraphSave, "g&RaphSave", QKeySequence("Ctrl+R"), false},
        {MainForm->FilePrint, "File&Print", QKeySequence("Ctrl+P"), true},
        {MainForm->GroupSave, "Save group", QKeySequence(), true},
        {MainForm->GroupOpen, "Gro&upOpen", QKeySequence("Ctrl+U"), true},
    };
    // The count is asserted first so that the indexing below cannot run past the list.
    ASSERT_EQ(MainForm->ActionList1.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.caption);
        EXPECT_EQ(MainForm->ActionList1[i], r.action);
        EXPECT_EQ(r.action->text().toStdString(), r.caption);
        // An empty QKeySequence means no shortcut, as with FileExit1, InputSave and GroupSave.
        EXPECT_EQ(r.action->shortcut(), r.shortcut);
        EXPECT_EQ(r.action->isEnabled(), r.enabled);
    }
    // One key, one action: Ctrl+X is Cut's alone.
    for (QAction* a : MainForm->ActionList1) {
        // Cut itself is skipped, and every other action in the list must not carry Ctrl+X.
        if (a != MainForm->EditCut1) {
            EXPECT_NE(a->shortcut(), QKeySequence("Ctrl+X")) << a->objectName().toStdString();
        }
    }
}

// OutputOpen carries its own hint; the Output page's button bound to it keeps
// its own, and binding gives no other action a hint (GraphOpen has the File
// menu item's "Open a graphis file", which the Graphics page's tests check).
TEST_F(ShellTest, OutputOpenHasItsHintAndItsButtonKeepsItsOwn) {
    // The action's hint and the button's hint differ, so the button keeps its own text and does
    // not take the action's.
    EXPECT_EQ(MainForm->OutputOpen->toolTip().toStdString(), "Open an output file");
    EXPECT_EQ(MainForm->OutputFile_Button->toolTip().toStdString(), "Open an existing output file");
    for (QAction* a : MainForm->ActionList1) {
        // OutputOpen and GraphOpen are skipped because each has a hint of its own. Every other
        // action must still show Qt's default.
        if (a == MainForm->OutputOpen || a == MainForm->GraphOpen) continue;
        // Qt's tooltip of an action without one is its caption without the '&'.
        EXPECT_EQ(a->toolTip(), QString(a->text()).remove('&')) << a->objectName().toStdString();
    }
}

TEST_F(ShellTest, MenuItemsInTheirOrder) {
    QList<QAction*> menus = MainForm->MainMenu1->actions();
    // There are exactly two top-level menus: "File" has no '&' while "&Edit" does.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text().toStdString(), "File");
    EXPECT_EQ(menus[1]->text().toStdString(), "&Edit");
    QList<QAction*> file = MainForm->FileMenu->actions();
    // GroupOpen comes after FileExit1. Because the whole list is compared, actions not listed,
    // such as InputSave, GraphSave and GroupSave, must not be in the File menu.
    QList<QAction*> expectedFile = {MainForm->InputOpen, MainForm->OutputOpen, MainForm->GraphOpen,
                                    MainForm->FilePrint, MainForm->FileExit1,  MainForm->GroupOpen};
    EXPECT_EQ(file, expectedFile);
    // The Edit menu runs Cut, Copy, Paste, Delete, unlike ActionList1, where Copy comes first.
    QList<QAction*> expectedEdit = {MainForm->EditCut1, MainForm->EditCopy1, MainForm->EditPaste1,
                                    MainForm->EditDelete1};
    EXPECT_EQ(MainForm->EditMenu->actions(), expectedEdit);
}

TEST_F(ShellTest, FileDialogsWithFiltersExtensionsAndTheStartUpFolder) {
    struct Row {
        const FileDialog* dialog;
        FileDialogKind kind;
        const char* filter;
        const char* ext;
    };
    // Each filter has the form "description|pattern" with one pattern, and DefaultExt is that
    // pattern's extension without the dot.
    const Row rows[] = {
        {&MainForm->InputOpen_Dialog, FileDialogKind::Open, "Input files (*.inp)|*.inp", "inp"},
        {&MainForm->InputSave_Dialog, FileDialogKind::Save, "Input files (*.inp)|*.inp", "inp"},
        {&MainForm->OutputOpen_Dialog, FileDialogKind::Open, "Result files (*.res)|*.res", "res"},
        {&MainForm->GraphOpen_Dialog, FileDialogKind::Open, "Image files (*.bmp)|*.bmp", "bmp"},
        {&MainForm->GraphSave_Dialog, FileDialogKind::Save, "Image files (*.bmp)|*.bmp", "bmp"},
        {&MainForm->GroupOpen_Dialog, FileDialogKind::Open, "PRN files (*.prn)|*.prn", "prn"},
        {&MainForm->GroupSave_Dialog, FileDialogKind::Save, "PRN files (*.prn)|*.prn", "prn"},
    };
    // start is the fixture's start-up folder, and both the window's StartFolder and each dialog's
    // InitialDir must equal its path.
    EXPECT_EQ(MainForm->StartFolder, start.Path());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filter);
        EXPECT_EQ(r.dialog->Kind, r.kind);
        EXPECT_EQ(r.dialog->Filter, r.filter);
        EXPECT_EQ(r.dialog->DefaultExt, r.ext);
        EXPECT_EQ(r.dialog->InitialDir, start.Path());
    }
}

TEST_F(ShellTest, OwnStateAfterTheCreationHandler) {
    // Right after creation, ModelRun reports new input and each of the window's flags checked here
    // is false.
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_FALSE(MainForm->OutputLoaded);
    EXPECT_FALSE(MainForm->GroupReady);
    EXPECT_FALSE(MainForm->InputLoaded);
    EXPECT_FALSE(MainForm->InputErrors);
    EXPECT_FALSE(MainForm->RunWarnings);
    EXPECT_FALSE(MainForm->DialogCancelled);
    // The window holds the same separator that SystemDecimalSeparator() returns.
    EXPECT_EQ(MainForm->SystemDecimalSeparator, SystemDecimalSeparator());
    // Creating the main window touches no field of the data module.
    EXPECT_EQ(DataMod.Ns, 0);
    EXPECT_EQ(DataMod.CAmax, 0.0);
}

TEST_F(ShellTest, OnceOnlyWarningFlagsAreClearedOnlyAtStartUp) {
    // Every once-only flag is set first, so a later false can only come from clearing.
    RunState.WarningHeaderWritten = true;
    RunState.KrChangeReported = true;
    RunState.IrrigationReducedReported = true;
    RunState.PumpingReducedReported = true;
    RunState.AreaReducedReported = true;
    // DrainReuseWarned is set, and later checked, for indices 1 to 4.
    for (int s = 1; s <= 4; ++s) RunState.DrainReuseWarned[s] = true;
    // Visiting the tabs leaves them alone ...
    ShowMainWindow();
    // Each of the five tabs becomes current in turn while the window is visible.
    for (int i = 0; i < 5; ++i) MainForm->PageControl1->setCurrentIndex(i);
    EXPECT_TRUE(RunState.WarningHeaderWritten);
    EXPECT_TRUE(RunState.DrainReuseWarned[3]);
    // ... a new start of the program clears them.
    DestroyApplicationWindows();
    // Destroying and re-creating the windows repeats the start-up, and after it every flag set
    // above must read false.
    CreateApplicationWindows();
    EXPECT_FALSE(RunState.WarningHeaderWritten);
    EXPECT_FALSE(RunState.KrChangeReported);
    EXPECT_FALSE(RunState.IrrigationReducedReported);
    EXPECT_FALSE(RunState.PumpingReducedReported);
    EXPECT_FALSE(RunState.AreaReducedReported);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(RunState.DrainReuseWarned[s]) << s;
}

TEST_F(ShellTest, SmallWindowsHiddenWithCaptionsAndSizes) {
    struct Row {
        QWidget* window;
        const char* caption;
        int width, height;  // 0: the size is the program's choice
    };
    const Row rows[] = {
        {CloseForm, "Korvane exit", 287, 251},
        {HelpForm, "Help in Korvane", 673, 511},
        {InputSymbolsForm, "Korvane input symbols", 626, 499},
        {OutputSymbolsForm, "Korvane output symbols", 0, 0},
        {WarningForm, "Warning", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        // The ASSERT stops at a missing window before it is dereferenced below.
        ASSERT_NE(r.window, nullptr);
        EXPECT_FALSE(r.window->isVisible());
        EXPECT_EQ(r.window->windowTitle().toStdString(), r.caption);
        // Rows with width 0 skip both size checks, but their caption and hidden state are still
        // checked.
        if (r.width != 0) {
            EXPECT_EQ(r.window->width(), r.width);
            EXPECT_EQ(r.window->height(), r.height);
        }
    }
    // KrMemo starts at the top of its parent and is 417 high.
    EXPECT_EQ(HelpForm->KrMemo->height(), 417);
    EXPECT_EQ(HelpForm->KrMemo->y(), 0);
    EXPECT_EQ(WarningForm->WarningMemo->toPlainText().toStdString(), "");
    // Even an empty QPlainTextEdit document holds one block, so a count of 1 together with empty
    // text means nothing was added, not even an empty line.
    EXPECT_EQ(WarningForm->WarningMemo->document()->blockCount(), 1);
    EXPECT_EQ(WarningForm->font().family().toStdString(), "MS Sans Serif");
    EXPECT_TRUE(InputSymbolsForm->InputSymbolsMemo->toPlainText().contains("LIST OF SYMBOLS OF INPUT DATA"));
    // startsWith, unlike contains above, also pins the leading spaces of the first line.
    EXPECT_TRUE(OutputSymbolsForm->OutputSymbolsMemo->toPlainText().startsWith(
        "               LIST OF SYMBOLS OF OUTPUT DATA"));
    EXPECT_TRUE(CloseForm->Finish_MemoMemo->toPlainText().contains("  Thank you for using Korvane"));
    EXPECT_EQ(CloseForm->Finish_Button->text().toStdString(), "Finish");
    EXPECT_EQ(HelpForm->CloseHelpButton->text().toStdString(), "Close");
    EXPECT_EQ(InputSymbolsForm->InputSymbolsButton->text().toStdString(), "Close");
    EXPECT_EQ(MainForm->FigureButton->text().toStdString(), "Symbols list");
    EXPECT_EQ(MainForm->LogoImage->toolTip().toStdString(), "Water and land, soil and plant");
}
