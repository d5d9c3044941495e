// What the user does between the years of a series, and what the series then
// keeps: a result or group file opened between the years is the one shown and
// used, the initial state locks only once a year has been computed, and
// closing the program removes the series' own Warning.lst.
#include "run/model_run.h"
#include "tests/mainwindow/road_fixture.h"
#include "tests/support/screenshots.h"

namespace {

class BetweenYearsTest : public RoadTest {
protected:
    // Year 1 of the three-year example under the name "series", and Yes to year 2.
    void StartSeries() {
        OpenInput(Example("year_by_year.inp"));
        services.Answer({true, true});
        SaveRun(Data("series"));
        ASSERT_EQ(ModelRun.AnnualStep(), 2);
        ASSERT_EQ(CurrentPage(), MainForm->Input_TabSheet);
        ASSERT_TRUE(ModelRun.RunJustDone());  // the year's result waits for the Output tab
    }
    // Year 2 goes on after the series' own year 1, on the Input tab.
    void ExpectYearTwoFollows() {
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
        services.Answer({true, true});
        SaveRun(Data("series year 2"));
        EXPECT_EQ(BlockYears(Data("series.res")), (std::vector<int>{0, 0, 1, 1, 2, 2}));
        EXPECT_EQ(ModelRun.AnnualStep(), 3);
    }
    std::vector<std::string> Printed() {
        RecordingPrinter printer;
        MainForm->FilePrint->trigger();
        return printer.printed;
    }

    static std::vector<QWidget*> InitialState(const TMainForm& f) {
        return {f.Combo2, f.Edit16_1, f.Edit16_3, f.Edit18_1, f.Edit19_1, f.Edit19_4};
    }
};

TEST_F(BetweenYearsTest, OpenOutputFileShowsPrintsAndGroupsTheFileChosen) {
    StartSeries();
    const std::string chosen = OpenResult("annual_no_drains");
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(chosen));
    EXPECT_EQ(DataMod.FileName, chosen);
    EXPECT_EQ(Printed(), std::vector<std::string>{chosen});
    SaveShot(MainForm, "output_file_between_years");
    Go(1);
    EXPECT_EQ(DataMod.GroupSource, "\"Data from: " + chosen + "\"");
    EXPECT_TRUE(Shown(MainForm->ViewGraph_Button));
    // The series goes on as if its intermediate result had been looked at.
    EXPECT_FALSE(ModelRun.NewInput());
    ExpectYearTwoFollows();
}

TEST_F(BetweenYearsTest, GroupFileShowsDrawsAndPrintsTheGroupChosen) {
    OpenResult("year_by_year");
    Go(5);
    const std::string group = Data("dw.prn");
    SaveGroupAs(group);
    MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    StartSeries();

    dialogs.Choose(group);
    MainForm->GroupOpen->trigger();
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(group));
    EXPECT_EQ(DataMod.FileName, group);
    EXPECT_EQ(DataMod.GroupSource, FileLines(group)[0]);
    ASSERT_TRUE(Shown(MainForm->ViewGraph_Button));
    EXPECT_EQ(Printed(), std::vector<std::string>{group});
    services.messages.clear();
    MainForm->ViewGraph_Button->click();
    EXPECT_TRUE(services.messages.empty()) << Last(services.messages);
    EXPECT_EQ(CurrentPage(), MainForm->Graphics_TabSheet);
    EXPECT_TRUE(MainForm->GroupReady);
    EXPECT_FALSE(ModelRun.NewInput());
    ExpectYearTwoFollows();
}

// A Save/run of a series' first year that computed nothing leaves the
// initial state open, the field the check refused among it.
enum class YearOneEnds { RunDeclined, RefusedByTheCheck };

class LocksTest : public BetweenYearsTest, public ::testing::WithParamInterface<YearOneEnds> {};

TEST_P(LocksTest, TheInitialStateLocksOnlyOnceTheSeriesHasComputedAYear) {
    OpenInput(Example("year_by_year.inp"));
    if (GetParam() == YearOneEnds::RunDeclined) {
        services.Answer({false});
    } else {
        MainForm->Edit16_1->setText("0.05");  // Dr below 0.1 m
        services.Answer({true});
    }
    SaveRun(Data("year 1"));
    if (GetParam() == YearOneEnds::RefusedByTheCheck) {
        ASSERT_TRUE(MainForm->InputErrors);
        ASSERT_TRUE(Contains(Memo(MainForm->Output_Memo), " Rootzone thickness Dr must be greater than 0.1 m."));
        MainForm->PageControl1->setCurrentWidget(MainForm->Input_TabSheet);
    }
    MainForm->ApplyInputRules();  // as leaving an A field does
    for (QWidget* f : InitialState(*MainForm)) EXPECT_TRUE(f->isEnabled()) << f->objectName().toStdString();

    // Put right, the series starts with year 1 and then locks its initial state.
    MainForm->Edit16_1->setText("1.00");
    services.Answer({true, true});
    SaveRun(Data("year 1 again"));
    EXPECT_EQ(BlockYears(Data("year 1 again.res")), (std::vector<int>{0, 0, 1, 1}));
    for (QWidget* f : InitialState(*MainForm)) EXPECT_FALSE(f->isEnabled()) << f->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(YearOne, LocksTest,
                         ::testing::Values(YearOneEnds::RunDeclined, YearOneEnds::RefusedByTheCheck),
                         [](const auto& info) {
                             return info.param == YearOneEnds::RunDeclined ? "RunDeclined" : "RefusedByTheCheck";
                         });

// How a series is left when the program closes.
enum class Left { UnderWay, AbandonedByOpen };

class ClosingTest : public BetweenYearsTest, public ::testing::WithParamInterface<Left> {};

TEST_P(ClosingTest, ClosingTheProgramRemovesTheSeriesList) {
    StartSeries();
    if (GetParam() == Left::AbandonedByOpen) OpenInput(Example("annual_no_drains.inp"));
    const std::string result = Bytes(Data("series.res"));
    ASSERT_TRUE(Exists(Start("Warning.lst")));
    MainForm->close();
    EXPECT_TRUE(LoopEndsAfter([] { CloseForm->Finish_Button->click(); }));
    EXPECT_FALSE(Exists(Start("Warning.lst")));
    EXPECT_FALSE(ModelRun.HasOwnWarningList());
    EXPECT_EQ(Bytes(Data("series.res")), result);
}

INSTANTIATE_TEST_SUITE_P(Series, ClosingTest, ::testing::Values(Left::UnderWay, Left::AbandonedByOpen),
                         [](const auto& info) { return info.param == Left::UnderWay ? "UnderWay" : "AbandonedByOpen"; });

TEST_F(BetweenYearsTest, ClosingTheProgramLeavesAnotherRunsListAlone) {
    StartSeries();
    // Another run's list stands under the name now.
    start.Write("Warning.lst", "another run's list\r\n");
    MainForm->close();
    EXPECT_TRUE(LoopEndsAfter([] { CloseForm->Finish_Button->click(); }));
    EXPECT_EQ(start.Read("Warning.lst"), "another run's list\r\n");
    EXPECT_FALSE(ModelRun.HasOwnWarningList());
}

}  // namespace
