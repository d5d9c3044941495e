// The Output page: its fixed layout, the show handler without a run, Open
// output file (cancel, missing name, unreadable file, a large file), Close
// output and the Symbols button.
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/not_root.h"
#include "tests/support/test_front_end.h"
#include "tests/support/series_state_probe.h"

namespace {

using OutputPageTest = RoadTest;

// Each button's caption and tool tip as set at start-up; all seven are shown before the Output
// page is first shown.
TEST_F(OutputPageTest, StartUpLayoutCaptionsAndHints) {
    TMainForm* f = MainForm;
    struct Button {
        QPushButton* button;
        const char* caption;
        const char* hint;
    };
    const Button buttons[] = {
        {f->OutputFile_Button, "Open output file", "Open an existing output file"},
        {f->Group_Button, "Output groups", "Select output data"},
        {f->SaveGroupButton, "Save group", "Save the selected data to a *.PRN file"},
        {f->GroupOpenButton, "Group file", "Select an existing saved group file with selected output data"},
        {f->ViewGraph_Button, "See graph", "See the graph of the selected output data"},
        {f->CloseOutput_Button, "Close output", "Close the present output file"},
        {f->OutputSymbols_Button, "Symbols", "See a list of symbols used in the output"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text().toStdString(), b.caption);
        EXPECT_EQ(b.button->toolTip().toStdString(), b.hint);
        EXPECT_TRUE(Shown(b.button)) << b.caption;  // the fixed layout, before the page is first shown
    }
    EXPECT_EQ(f->Output_TabSheet->toolTip().toStdString(), "Save the selected data in a *.PRN file");
    EXPECT_FALSE(Shown(f->Output_Memo));
    EXPECT_TRUE(Shown(f->SaltImage1));
    EXPECT_FALSE(Shown(f->Panel1));
    // The memo's face is set by pixel size, not by point size.
    EXPECT_EQ(f->Output_Memo->font().family().toStdString(), "Courier New");
    EXPECT_EQ(f->Output_Memo->font().pixelSize(), 13);
}

TEST_F(OutputPageTest, ShownWithNothingLoadedHidesTheOutputButtons) {
    // Making the Output tab current runs its show handler. With nothing loaded and no run, it
    // hides the output buttons and the memo, disables InputSave, sets the status text and shows no
    // message.
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    EXPECT_FALSE(MainForm->InputSave->isEnabled());
    EXPECT_EQ(MainForm->StatusText(),
              "Click \"Output groups\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
              "open an output file to make graphs.");
    for (QWidget* w : {static_cast<QWidget*>(MainForm->Group_Button), static_cast<QWidget*>(MainForm->SaveGroupButton),
                       static_cast<QWidget*>(MainForm->ViewGraph_Button),
                       static_cast<QWidget*>(MainForm->CloseOutput_Button),
                       static_cast<QWidget*>(MainForm->OutputSymbols_Button), static_cast<QWidget*>(MainForm->Output_Memo)})
        EXPECT_FALSE(Shown(w)) << w->objectName().toStdString();
    // The show handler leaves these alone, so they stay shown from the start-up layout.
    EXPECT_TRUE(Shown(MainForm->GroupOpenButton));  // unchanged by the page
    EXPECT_TRUE(Shown(MainForm->OutputFile_Button));
    EXPECT_TRUE(Shown(MainForm->SaltImage1));
    EXPECT_TRUE(services.messages.empty());
}

// Each row starts on the Input tab with every button and the memo shown and "kept text" in the
// memo. Showing the Output page then sets what is shown from OutputLoaded and InputErrors alone,
// always clears GroupReady and never touches the memo's text.
TEST_F(OutputPageTest, ShowingThePageAgainWithoutARunKeepsTheTextAndSetsTheButtons) {
    // The three rows of a showing without a run: nothing loaded, nothing
    // loaded but input errors listed, something loaded.
    struct Row {
        const char* name;
        bool outputLoaded, inputErrors;
        // outputButtons stands for the save, graph, close and symbols buttons, which the
        // expectations check together.
        bool groupButton, outputButtons, memo, picture;  // shown afterwards
    };
    // With input errors listed, the memo shows and the picture hides even though no output is
    // loaded.
    const Row rows[] = {
        {"nothing loaded", false, false, false, false, false, true},
        {"input errors listed", false, true, false, false, true, false},
        {"output loaded", true, false, true, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
        // A pending run would send the show handler down its run branch; marking the run shown
        // keeps each row on the path without a run.
        if (ModelRun.RunJustDone()) ModelRun.RunShown();
        MainForm->OutputLoaded = r.outputLoaded;
        MainForm->InputErrors = r.inputErrors;
        MainForm->GroupReady = true;
        MainForm->Output_Memo->setPlainText(QStringLiteral("kept text"));
        MainForm->Output_Memo->show();
        MainForm->SaltImage1->hide();
        for (QWidget* w : {static_cast<QWidget*>(MainForm->Group_Button), static_cast<QWidget*>(MainForm->SaveGroupButton),
                           static_cast<QWidget*>(MainForm->ViewGraph_Button),
                           static_cast<QWidget*>(MainForm->CloseOutput_Button),
                           static_cast<QWidget*>(MainForm->OutputSymbols_Button)})
            w->show();

        MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);

        EXPECT_FALSE(MainForm->GroupReady);
        EXPECT_EQ(Shown(MainForm->Group_Button), r.groupButton);
        for (QWidget* w : {static_cast<QWidget*>(MainForm->SaveGroupButton), static_cast<QWidget*>(MainForm->ViewGraph_Button),
                           static_cast<QWidget*>(MainForm->CloseOutput_Button),
                           static_cast<QWidget*>(MainForm->OutputSymbols_Button)})
            EXPECT_EQ(Shown(w), r.outputButtons) << w->objectName().toStdString();
        EXPECT_EQ(Shown(MainForm->Output_Memo), r.memo);
        EXPECT_EQ(Shown(MainForm->SaltImage1), r.picture);
        EXPECT_EQ(Memo(MainForm->Output_Memo), std::vector<std::string>{"kept text"});
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST_F(OutputPageTest, OpenOutputFileShowsTheFile) {
    const std::string path = Data("some.res");
    std::ofstream(path) << "line 1\r\nline 2\nline 3";
    dialogs.Choose(path);
    MainForm->OutputOpen->trigger();
    // CRLF, a bare LF and a last line with no line end all give separate memo lines, and no empty
    // line is added at the end.
    EXPECT_EQ(Memo(MainForm->Output_Memo), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    EXPECT_TRUE(Shown(MainForm->Output_Memo));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_TRUE(MainForm->OutputLoaded);
    EXPECT_EQ(DataMod.FileName, path);
    // The chosen file's folder becomes the current folder and the start folder of the group-file
    // dialog.
    EXPECT_EQ(MainForm->CurrentFolder, data);
    EXPECT_EQ(MainForm->GroupOpen_Dialog.InitialDir, data);
    for (QWidget* w : {static_cast<QWidget*>(MainForm->Group_Button), static_cast<QWidget*>(MainForm->GroupOpenButton),
                       static_cast<QWidget*>(MainForm->CloseOutput_Button),
                       static_cast<QWidget*>(MainForm->OutputSymbols_Button)})
        EXPECT_TRUE(Shown(w)) << w->objectName().toStdString();
    EXPECT_FALSE(Shown(MainForm->SaltImage1));
    // After a plain output file, View graph and Save group stay hidden until a group table is
    // made.
    EXPECT_FALSE(Shown(MainForm->ViewGraph_Button));
    EXPECT_FALSE(Shown(MainForm->SaveGroupButton));
    EXPECT_FALSE(Shown(MainForm->Panel1));
    // The page was not current: its show handler set its own status text.
    EXPECT_EQ(MainForm->StatusText(),
              "Click \"Output groups\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
              "open an output file to make graphs.");

    // Opened again while the page is current: the command's own status text stays.
    dialogs.Choose(path);
    MainForm->OutputOpen->trigger();
    // This text differs from the show handler's only by the singular "Output group", which tells
    // the two apart.
    EXPECT_EQ(MainForm->StatusText(),
              "Click \"Output group\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
              "open an output file to make graphs.");
}

TEST_F(OutputPageTest, OpenOutputFileCancelMissingAndUnreadable) {
    // Set beforehand so the test can see the cancel clear it.
    MainForm->OutputLoaded = true;
    dialogs.Cancel();
    MainForm->OutputOpen->trigger();
    EXPECT_EQ(Last(services.messages), "No output file was selected");
    EXPECT_FALSE(MainForm->OutputLoaded);

    dialogs.Choose(Data("missing.res"));
    MainForm->OutputOpen->trigger();
    EXPECT_EQ(Last(services.messages), "File does not exist, please select another one,");
    // The missing name is still stored in DataMod.FileName even though nothing was opened.
    EXPECT_EQ(DataMod.FileName, Data("missing.res"));

    // A folder of the chosen name is not an existing file: the missing-file message.
    std::filesystem::create_directory(Data("locked.res"));
    dialogs.Choose(Data("locked.res"));
    MainForm->OutputOpen->trigger();
    EXPECT_EQ(Last(services.messages), "File does not exist, please select another one,");
    // None of the failed opens showed the memo.
    EXPECT_FALSE(Shown(MainForm->Output_Memo));
}

TEST_F(OutputPageTest, OpenOutputFileWithoutReadPermission) {
    // The reader's message, and the memo stays hidden as step 1 left it.
    const std::string closed = Data("closed.res");
    std::ofstream(closed) << "secret\r\n";
    // No permission bits at all. Root could still read the file, hence the switch to a user who is
    // not root.
    std::filesystem::permissions(closed, std::filesystem::perms::none);
    // The temporary tree is opened to other users, so that user can reach the folder and only the
    // file's own bits stop the read.
    AsAUserWhoIsNotRoot::OpenToOthers(start.Path());
    dialogs.Choose(closed);
    {
        const AsAUserWhoIsNotRoot user;
        // Both asserts guard the premise: if the process cannot act as such a user, or that user
        // can still read the file, the test stops instead of passing for the wrong reason.
        ASSERT_TRUE(user.Holds()) << "this test cannot act as a user whom permissions hold";
        ASSERT_FALSE(std::ifstream(closed).good()) << "permissions do not stop this user from reading";
        // Triggered inside the block so the user switch ends before the checks below.
        MainForm->OutputOpen->trigger();
    }
    EXPECT_EQ(Last(services.messages),
              "The file \"" + closed + "\"could not be opened. It may be damaged or in use by another program.");
    EXPECT_FALSE(Shown(MainForm->Output_Memo));
}

TEST_F(OutputPageTest, AResultFileThatCannotBeReadKeepsTheRunPending) {
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("pending"));
    // The run was accepted and shown on the Output page, so none is pending here.
    ASSERT_FALSE(ModelRun.RunJustDone());
    // The result file is replaced by a folder before the page shows the run
    // once more: the reader's message, and the run stays pending.
    // A run of this data set checked, which the page has not shown yet: this
    // test stops the Save/run between its check and its run.
    TTestFrontEnd checkedOnly;
    // Returning false from the check hook stops the Save/run after its check, so it ends as Failed
    // without running, while the checks below still find a run pending.
    checkedOnly.atTakeCheck = [](const TInputCheck& check) {
        EXPECT_FALSE(check.errors);
        return false;
    };
    ASSERT_EQ(::SaveRun(checkedOnly, DataMod.FileName), TSaveRunEnd::Failed);
    ModelRun.RemoveOwnErrorList();
    std::filesystem::remove(Data("pending.res"));
    // A folder with the result file's name makes reading the result fail.
    std::filesystem::create_directory(Data("pending.res"));
    // Leaving the Output tab and coming back runs its show handler, which reads the pending run's
    // result file.
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    EXPECT_EQ(Last(services.messages), "The file \"" + Data("pending.res") +
                                           "\"could not be opened. It may be damaged or in use by another program.");
    // The failed read keeps the run pending: RunJustDone is still set.
    EXPECT_TRUE(ModelRun.RunJustDone());
    EXPECT_FALSE(Shown(MainForm->Output_Memo));
}

TEST_F(OutputPageTest, ElevenThousandLinesReachTheMemo) {
    std::string text;
    // Every line ends with CRLF, the last one included.
    for (int i = 0; i < 11000; ++i) text += "line " + std::to_string(i) + "\r\n";
    start.Write("data/big.res", text);
    dialogs.Choose(Data("big.res"));
    MainForm->OutputOpen->trigger();
    EXPECT_EQ(DataMod.LineCount, 11000);
    EXPECT_EQ(MainForm->Output_Memo->blockCount(), 11000);
    EXPECT_EQ(Memo(MainForm->Output_Memo).back(), "line 10999");
}

TEST_F(OutputPageTest, CloseOutputGoesToTheInputPageAndKeepsTheView) {
    const std::string path = Data("some.res");
    std::ofstream(path) << "kept\r\n";
    dialogs.Choose(path);
    MainForm->OutputOpen->trigger();
    // The probe sets the annual step and the ended flag away from their defaults, so the close can
    // be seen to reset them to 0 and false.
    TSeriesStateProbe::SetAnnualStep(3);
    TSeriesStateProbe::SetAnnualEnded(true);
    MainForm->CloseOutput_Button->click();
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    EXPECT_EQ(ModelRun.AnnualStep(), 0);
    EXPECT_FALSE(ModelRun.AnnualEnded());
    // Close output leaves OutputLoaded set, so showing the page again brings back the memo and the
    // Group button.
    EXPECT_TRUE(MainForm->OutputLoaded);
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), std::vector<std::string>{"kept"});
    EXPECT_TRUE(Shown(MainForm->Output_Memo));
    EXPECT_TRUE(Shown(MainForm->Group_Button));
}

TEST_F(OutputPageTest, SymbolsShowsTheOutputSymbolsWindow) {
    MainForm->OutputSymbols_Button->click();
    EXPECT_TRUE(OutputSymbolsForm->isVisible());
}

}  // namespace
