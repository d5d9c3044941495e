// Save/run whose run fails on a full disk (a file-size limit stands in): the
// window says that the run failed, the earlier files of that name stay as they
// were and the Output tab shows no earlier result as this run's; in a series
// the failed year is computed again by the next Save/run, and the series ends
// with the files of a series that never failed. A run denied its result file
// says what stands in the way.
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// The input file was saved before the run question: it holds the new input,
// the files beside it are still the earlier run's.
std::string RunFailed(const std::string& input) {
    return "The calculations were not completed, so this run has no output. The input file " + input +
           " holds the new input; the result, frequency and marker files under its name, if any, are an earlier "
           "run's, left as they were; once the cause above is put right, use Save/run to compute the run again.";
}
const std::string kYear2Failed =
    "The calculations of year 2 were not completed. The series' output files were left as they were after year 1; "
    "use Save/run to compute year 2 again.";

TEST_F(RoadTest, AFailedRunKeepsTheEarlierRunAndShowsNothingAsItsOutput) {
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("run"));
    ASSERT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    const std::string res = Bytes(Data("run.res")), frq = Bytes(Data("run.frq")), trf = Bytes(Data("run.trf"));
    ASSERT_GT(res.size(), 5000u);

    // A changed input (9 years) under the same name, on a disk that takes
    // the input file but not the result.
    const std::string inp = Bytes(Data("run.INP"));
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    MainForm->Edit2_1->setText("9");
    services.Answer({true, true});  // overwrite run.INP, run
    {
        FileSizeLimit limit(5000);
        SaveRun(Data("run"));
    }
    ASSERT_GE(services.messages.size(), 2u);
    // The cause names its file, as korvane-run names it.
    EXPECT_EQ(services.messages[services.messages.size() - 2], "Disk full: \"" + Data("run.res") + "\".");
    EXPECT_EQ(Last(services.messages), RunFailed(Data("run.INP")));
    EXPECT_NE(Bytes(Data("run.INP")), inp);  // the input file is the new one, as the message says
    EXPECT_EQ(Bytes(Data("run.res")), res);
    EXPECT_EQ(Bytes(Data("run.frq")), frq);
    EXPECT_EQ(Bytes(Data("run.trf")), trf);
    EXPECT_EQ(FolderNames(data), (std::vector<std::string>{"annual_no_drains.inp", "run.INP", "run.frq", "run.res",
                                                           "run.trf"}));
    EXPECT_FALSE(Shown(MainForm->WaitMemo));
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);
    EXPECT_FALSE(ModelRun.RunJustDone());
    EXPECT_EQ(DataMod.FileName, Data("run.INP"));  // what Print hands on: no output file of this run

    // The Output tab: no result at all, not the earlier run's as this one's.
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    EXPECT_FALSE(Shown(MainForm->Output_Memo));
    EXPECT_TRUE(Shown(MainForm->SaltImage1));
    EXPECT_FALSE(Shown(MainForm->Group_Button));
    EXPECT_FALSE(MainForm->OutputLoaded);
}

// The run with warnings fails at its end on a full disk: none of its warnings
// counts as given, so the next Save/run, once space is free, shows them all.
TEST_F(RoadTest, AFailedRunsWarningsAreShownByTheNextRunThatCompletes) {
    OpenInput(Example("four_seasons_99_years.inp"));
    services.Answer({true});
    {
        FileSizeLimit limit(200000);  // the input file fits, the result file does not
        SaveRun(Data("full"));
    }
    ASSERT_EQ(Last(services.messages), RunFailed(Data("full.INP")));
    EXPECT_FALSE(WarningForm->isVisible());
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    services.messages.clear();
    services.Answer({true, true});  // overwrite full.INP, run
    SaveRun(Data("full"));
    EXPECT_EQ(Last(services.messages), "One or more runtime comments are given.");
    const std::vector<std::string> shown = Memo(WarningForm->WarningMemo);
    EXPECT_TRUE(Contains(shown, " THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:"));
    EXPECT_TRUE(Contains(shown, " The drainage re-use (DRR) is reduced to equal the drainage."));
}

// A folder under the result file's name: the cause says what to do about it,
// before the window's word on the run.
TEST_F(RoadTest, ARunDeniedItsResultFileByAFolderSaysWhatToDo) {
    OpenInput(Example("annual_no_drains.inp"));
    std::filesystem::create_directory(Data("run.res"));
    services.Answer({true});
    SaveRun(Data("run"));
    ASSERT_GE(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[services.messages.size() - 2],
              "Access denied: \"" + Data("run.res") +
                  "\". A folder stands under that name: remove or rename the folder to use that name again.");
    EXPECT_EQ(Last(services.messages), RunFailed(Data("run.INP")));
    EXPECT_TRUE(std::filesystem::is_directory(Data("run.res")));
}

TEST_F(RoadTest, AFailedYearOfASeriesIsComputedAgainByTheNextSaveRun) {
    OpenInput(Example("year_by_year.inp"));
    ASSERT_EQ(DataMod.Ny, 3);
    // An unfailed series: the files it ends with.
    services.Answer({true, true});
    SaveRun(Data("series"));
    services.Answer({true, true});
    SaveRun(Data("year2"));
    services.Answer({true});
    SaveRun(Data("year3"));
    ASSERT_FALSE(ModelRun.AnnualMode());
    const std::string unfailedRes = Bytes(Data("series.res")), unfailedFrq = Bytes(Data("series.frq"));

    // The same series again, under the same names; year 2 meets a full disk.
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    services.Answer({true, true, true});  // overwrite, run, go on with year 2
    SaveRun(Data("series"));
    ASSERT_EQ(ModelRun.AnnualStep(), 2);
    const std::string year1Res = Bytes(Data("series.res")), year1Frq = Bytes(Data("series.frq"));
    services.Answer({true, true});  // overwrite year2.INP, run
    {
        FileSizeLimit limit(year1Res.size() + 1);
        SaveRun(Data("year2"));
    }
    EXPECT_EQ(Last(services.messages), kYear2Failed);
    EXPECT_EQ(Bytes(Data("series.res")), year1Res);
    EXPECT_EQ(Bytes(Data("series.frq")), year1Frq);
    EXPECT_TRUE(ModelRun.AnnualMode());
    EXPECT_EQ(ModelRun.AnnualStep(), 2);
    EXPECT_EQ(ModelCounters.YearsDone(), 1);
    EXPECT_FALSE(ModelRun.NewInput());
    EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet);

    // Save/run computes year 2 again, and the series goes on to its end.
    services.Answer({true, true, true});  // overwrite, run, go on with year 3
    SaveRun(Data("year2"));
    EXPECT_EQ(BlockYears(Data("series.res")), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    services.Answer({true, true});
    SaveRun(Data("year3"));
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Bytes(Data("series.res")), unfailedRes);
    EXPECT_EQ(Bytes(Data("series.frq")), unfailedFrq);
}

}  // namespace
