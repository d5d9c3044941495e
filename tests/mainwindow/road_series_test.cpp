// Save/run in a year-by-year series as far as this road takes it: the series
// state between the years, input errors past the first year (nothing is
// deleted), and the end of the series after its last year.
#include "tests/mainwindow/road_fixture.h"

namespace {

TEST_F(RoadTest, ASeriesRunsYearByYearAndShowsItsResultAtTheEnd) {
    OpenInput(Example("year_by_year.inp"));
    ASSERT_EQ(DataMod.Ny, 3);
    for (int year = 1; year <= 3; ++year) {
        // Run, and go on after the first two years; the end comes unasked.
        if (year < 3) {
            services.Answer({true, true});
        } else {
            services.Answer({true});
        }
        SaveRun(Data("year" + std::to_string(year)));
        if (year < 3) {
            EXPECT_TRUE(ModelRun.AnnualMode()) << year;
            EXPECT_EQ(ModelRun.AnnualStep(), year + 1);
            EXPECT_EQ(CurrentPage(), MainForm->Input_TabSheet) << year;
            EXPECT_FALSE(ModelRun.NewInput());
            EXPECT_EQ(ModelRun.OutputBaseName(), Data("year1.INP"));
            EXPECT_TRUE(ModelRun.RunJustDone());  // pending until the page shows it
        }
    }
    // The series has ended: its list was read and deleted, its result shown.
    EXPECT_FALSE(ModelRun.AnnualMode());
    EXPECT_TRUE(ModelRun.AnnualEnded());
    EXPECT_FALSE(Exists(Start("Warning.lst")));
    EXPECT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    EXPECT_EQ(DataMod.FileName, Data("year1.res"));
    EXPECT_EQ(Memo(MainForm->Output_Memo), FileLines(Data("year1.res")));
    // No message of a run in one go at the end of a series.
    for (const auto& m : services.messages) EXPECT_EQ(m.find("Calculations were done"), std::string::npos) << m;
    EXPECT_TRUE(ModelRun.NewInput());
    EXPECT_FALSE(Exists(Data("year1.trf")));
}

TEST_F(RoadTest, InputErrorsPastTheFirstYearDeleteNothing) {
    OpenInput(Example("year_by_year.inp"));
    services.Answer({true, true});  // run, and go on with year 2
    SaveRun(Data("series"));
    ASSERT_EQ(ModelRun.AnnualStep(), 2);
    const std::vector<std::string> year1 = FileLines(Data("series.res"));
    MainForm->Edit19_5->setText("0.50");  // Dc below Dr; line 16 is locked in a series
    services.Answer({true});
    SaveRun(Data("series year 2"));
    EXPECT_EQ(Last(services.messages), "One or more errors in the input were detected.");
    EXPECT_TRUE(Exists(Data("series.res")));
    EXPECT_TRUE(Exists(Data("series.frq")));
    EXPECT_EQ(FileLines(Data("series.res")), year1);
    EXPECT_TRUE(Exists(Start("Warning.lst")));  // the series' list stays with the model
    EXPECT_EQ(Memo(MainForm->Output_Memo).back(), " Please adjust the input.");
}

TEST_F(RoadTest, AGroupFileBeforeTheRunNoLongerDisablesOutputGroups) {
    MainForm->Group_Button->setEnabled(false);  // as after a group file was opened
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("groups"));
    EXPECT_TRUE(MainForm->Group_Button->isEnabled());
    EXPECT_TRUE(Shown(MainForm->Group_Button));
}

}  // namespace
