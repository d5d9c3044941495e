// Open an example, Save/run it and read the result on the Output tab: a run
// in one go with Yes, the same with No, a run stopped by input errors and a
// run with warnings, end to end through the window with scripted answers.
#include "tests/mainwindow/road_fixture.h"

namespace {

const std::vector<std::string> kProgressOfARun = {" Saving the data", " Calculating .....", " Still busy .....",
                                                  " Almost done ....", " Finalizing ......"};

TEST_F(RoadTest, SaveRunWithYesShowsTheResultOnTheOutputTab) {
    OpenInput(Example("annual_no_drains.inp"));
    ASSERT_EQ(DataMod.FileName, Data("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("first run"));

    const std::string input = Data("first run.INP");
    const std::string result = Data("first run.res");
    EXPECT_TRUE(Exists(input));
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0], "The data were saved in: " + input + ". Do you wish to do the calculations?");
    EXPECT_EQ(Last(services.messages), "Calculations were done and the output is saved in " + result +
                                           "   Use the Output tabsheet to see the results.");
    EXPECT_EQ(services.progress, kProgressOfARun);
    // A pause after every line but " Calculating ....."
    EXPECT_EQ(services.pauses, std::vector<int>(4, kProgressPauseMs));

    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_TRUE(Shown(MainForm->Output_Memo));
    EXPECT_FALSE(Shown(MainForm->SaltImage1));
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(result));
    EXPECT_EQ(DataMod.FileName, result);
    EXPECT_FALSE(Shown(MainForm->WaitMemo));
    EXPECT_FALSE(MainForm->InputSave->isEnabled());

    // The lists live in the start-up folder and are gone after the run.
    EXPECT_FALSE(Exists(Start("Error.lst")));
    EXPECT_FALSE(Exists(Start("Warning.lst")));
    EXPECT_FALSE(Exists(Data("Error.lst")));
    EXPECT_FALSE(Exists(Data("Warning.lst")));
    ASSERT_TRUE(Exists(Data("first run.trf")));
    EXPECT_EQ(FileLines(Data("first run.trf")), std::vector<std::string>{"2"});
    EXPECT_TRUE(Exists(Data("first run.frq")));

    // The buttons of a shown run.
    EXPECT_TRUE(Shown(MainForm->Group_Button));
    EXPECT_TRUE(MainForm->Group_Button->isEnabled());
    EXPECT_TRUE(Shown(MainForm->GroupOpenButton));
    EXPECT_TRUE(Shown(MainForm->CloseOutput_Button));
    EXPECT_TRUE(Shown(MainForm->OutputSymbols_Button));
    EXPECT_FALSE(Shown(MainForm->SaveGroupButton));
    EXPECT_FALSE(Shown(MainForm->ViewGraph_Button));
    EXPECT_TRUE(MainForm->OutputLoaded);
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_FALSE(ModelRun.RunJustDone());
    EXPECT_FALSE(Shown(WarningForm));
    EXPECT_EQ(MainForm->StatusText(),
              "Click \"Output groups\" or \"Group file\" to see graphs. Alternatively click \"Output file\" to "
              "open an output file to make graphs.");
    EXPECT_EQ(MainForm->DataFolder, data);
    EXPECT_EQ(::CurrentFolder(), data);

    // Print after a shown run hands over the result file, as one argument.
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_EQ(printer.printed, std::vector<std::string>{result});
}

TEST_F(RoadTest, SaveRunWithNoWritesTheFileAndRunsNothing) {
    OpenInput(Example("annual_no_drains.inp"));
    ASSERT_TRUE(ModelRun.NewInput());
    services.Answer({false});
    SaveRun(Data("kept"));

    EXPECT_TRUE(Exists(Data("kept.INP")));
    EXPECT_FALSE(Exists(Data("kept.res")));
    EXPECT_FALSE(Exists(Data("kept.trf")));
    EXPECT_EQ(services.progress, std::vector<std::string>{" Saving the data"});
    EXPECT_FALSE(Shown(MainForm->WaitMemo));
    EXPECT_TRUE(MainForm->WaitMemo->toPlainText().isEmpty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    // Nothing ran, so no series has started: the next Save/run starts afresh.
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_FALSE(ModelRun.RunJustDone());

    // Print after No hands over the input file just written.
    RecordingPrinter printer;
    MainForm->FilePrint->trigger();
    EXPECT_EQ(printer.printed, std::vector<std::string>{Data("kept.INP")});
}

TEST_F(RoadTest, InputErrorsAreListedAndTheFilesOfThisInputDeleted) {
    OpenInput(Example("annual_no_drains.inp"));
    // Passes the check before saving, fails the full check (row of Dr).
    MainForm->Edit16_1->setText("0.05");
    // Old output named after this input must not survive a stopped run.
    std::ofstream(Data("bad.res")) << "old result\r\n";
    std::ofstream(Data("bad.frq")) << "old frequencies\r\n";
    std::ofstream(Data("bad.trf")) << "2\r\n";  // no marker may claim a complete run beside nothing
    // Another program's list in the start-up folder is not this run's to delete.
    start.Write("Warning.lst", "another run's\r\n");
    services.Answer({true});
    SaveRun(Data("bad"));

    EXPECT_TRUE(Exists(Data("bad.INP")));
    EXPECT_FALSE(Exists(Data("bad.res")));
    EXPECT_FALSE(Exists(Data("bad.frq")));
    EXPECT_FALSE(Exists(Data("bad.trf")));
    EXPECT_FALSE(Exists(Start("Error.lst")));
    EXPECT_EQ(Bytes(Start("Warning.lst")), "another run's\r\n");
    EXPECT_EQ(Last(services.messages), "One or more errors in the input were detected.");
    EXPECT_FALSE(Contains(services.progress, " Finalizing ......"));

    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    const std::vector<std::string> expected = {" THE FOLLOWING ERRORS WERE FOUND IN THE INPUT FILE:",
                                               "",
                                               " Rootzone thickness Dr must be greater than 0.1 m.",
                                               "",
                                               " CALCULATIONS COULD NOT BE DONE",
                                               " Please adjust the input."};
    EXPECT_EQ(Memo(MainForm->Output_Memo), expected);
    EXPECT_TRUE(Shown(MainForm->Output_Memo));
    EXPECT_FALSE(Shown(MainForm->WaitMemo));
    EXPECT_FALSE(MainForm->OutputLoaded);
    EXPECT_TRUE(MainForm->InputErrors);
    EXPECT_FALSE(Shown(MainForm->GroupOpenButton));
    EXPECT_FALSE(Shown(MainForm->CloseOutput_Button));
    EXPECT_FALSE(Shown(MainForm->OutputSymbols_Button));
    EXPECT_FALSE(Shown(MainForm->Group_Button));
    // The deletions leave the frequency file's name as the current file name.
    EXPECT_EQ(DataMod.FileName, Data("bad.frq"));
    EXPECT_FALSE(ModelRun.RunJustDone());
}

TEST_F(RoadTest, RunWithWarningsShowsTheMessageThenTheWindowThenTheResult) {
    OpenInput(Example("rice_and_wells.inp"));
    services.Answer({true});
    SaveRun(Data("wells"));

    const auto& events = services.events;
    auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    const auto comments = at("message: One or more runtime comments are given.");
    const auto final = at("message: Calculations were done and the output is saved in " + Data("wells.res") +
                          "   Use the Output tabsheet to see the results.");
    ASSERT_LT(comments, static_cast<long>(events.size()));
    ASSERT_LT(final, static_cast<long>(events.size()));
    EXPECT_LT(final, comments);  // the final message comes before the Output tab opens

    ASSERT_TRUE(Shown(WarningForm));
    const std::vector<std::string> warnings = Memo(WarningForm->WarningMemo);
    ASSERT_GE(warnings.size(), 4u);
    EXPECT_EQ(warnings.front(), "");
    EXPECT_EQ(warnings.back(), "");
    EXPECT_EQ(warnings[1], " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:");
    EXPECT_TRUE(Contains(warnings, "    As the water table rises to the soil surface,"));
    EXPECT_EQ(static_cast<std::int32_t>(warnings.size()), MainForm->WarningLineCount + 2);
    EXPECT_FALSE(MainForm->RunWarnings);  // shown once only

    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("wells.res")));
    EXPECT_FALSE(Exists(Start("Warning.lst")));

    // Showing the page again does not repeat the warnings.
    const auto before = services.messages.size();
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    EXPECT_EQ(services.messages.size(), before);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("wells.res")));
}

TEST_F(RoadTest, InputFileThatCannotBeWrittenEndsAfterTheWritersMessage) {
    OpenInput(Example("annual_no_drains.inp"));
    // A folder in place of the input file: it exists (the overwrite question)
    // but cannot be written.
    std::filesystem::create_directory(Data("blocked.INP"));
    SaveRun(Data("blocked"));
    // "blocked.INP" is a folder, not a file: no overwrite question.
    ASSERT_FALSE(services.messages.empty());
    EXPECT_NE(Last(services.messages).find("could not be opened"), std::string::npos) << Last(services.messages);
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(services.progress.empty());
    EXPECT_FALSE(Shown(MainForm->WaitMemo));
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
}

TEST_F(RoadTest, KySwitchedToNoDuringASeriesEndsTheSeriesFirst) {
    OpenInput(Example("year_by_year.inp"));
    ASSERT_EQ(DataMod.Ky, 1);
    services.Answer({true, true});  // run, and go on with year 2
    SaveRun(Data("series"));
    ASSERT_TRUE(ModelRun.AnnualMode());
    ASSERT_EQ(ModelRun.AnnualStep(), 2);
    ASSERT_EQ(CurrentPage(), MainForm->Input_TabSheet);  // between the years: no Output tab
    ASSERT_TRUE(Exists(Start("Warning.lst")));            // the series keeps its list open

    MainForm->ComboKy->setCurrentIndex(0);  // "no"
    services.Answer({true});
    SaveRun(Data("in one go"));

    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_FALSE(Exists(Start("Warning.lst")));
    EXPECT_EQ(Last(services.messages), "Calculations were done and the output is saved in " +
                                           Data("in one go.res") + "   Use the Output tabsheet to see the results.");
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("in one go.res")));
    // A fresh run: its result file begins with year 0, not year 2 of the series.
    EXPECT_EQ(ModelRun.OutputBaseName(), Data("in one go.INP"));
    EXPECT_TRUE(Exists(Data("in one go.trf")));
    // The series' own result stays.
    EXPECT_TRUE(Exists(Data("series.res")));
}


// A series that never computed a year holds no list with the model; Ky
// switched to "no" then simply runs in one go.
struct UnrunFirstYear {
    const char* name;
    bool inputError;  // true: the full check stops year 1; false: No to the run question
};
void PrintTo(const UnrunFirstYear& c, std::ostream* os) { *os << c.name; }

class KyNoAfterAnUnrunFirstYearTest : public RoadTest, public ::testing::WithParamInterface<UnrunFirstYear> {};

TEST_P(KyNoAfterAnUnrunFirstYearTest, RunsInOneGo) {
    OpenInput(Example("year_by_year.inp"));
    ASSERT_EQ(DataMod.Ky, 1);
    if (GetParam().inputError) {
        MainForm->Edit19_5->setText("0.50");  // Dc below Dr
        services.Answer({true});
    } else {
        services.Answer({false});
    }
    SaveRun(Data("series"));
    ASSERT_TRUE(ModelRun.AnnualMode());
    ASSERT_FALSE(Exists(Start("Warning.lst")));
    MainForm->Edit19_5->setText("1.80");
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);

    MainForm->ComboKy->setCurrentIndex(0);  // "no"
    services.messages.clear();
    services.Answer({true});
    SaveRun(Data("in one go"));

    EXPECT_EQ(services.messages, std::vector<std::string>{"Calculations were done and the output is saved in " +
                                                          Data("in one go.res") +
                                                          "   Use the Output tabsheet to see the results."});
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("in one go.res")));
    EXPECT_FALSE(Exists(Start("Warning.lst")));
}

INSTANTIATE_TEST_SUITE_P(Series, KyNoAfterAnUnrunFirstYearTest,
                         ::testing::Values(UnrunFirstYear{"InputErrorsInTheFirstYear", true},
                                           UnrunFirstYear{"NoToTheRunQuestion", false}),
                         [](const ::testing::TestParamInfo<UnrunFirstYear>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
