// The input file's name at Save/run: the ".INP" extension, the one-dot rule,
// cancel, No to overwrite, a name that differs only in letter case, and the
// series folder rule.
#include "tests/mainwindow/road_fixture.h"

namespace {

TEST_F(RoadTest, TheTypedExtensionIsReplacedByINP) {
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({false});
    SaveRun(Data("a.b"));
    EXPECT_TRUE(Exists(Data("a.INP")));
    EXPECT_FALSE(Exists(Data("a.b")));
    EXPECT_EQ(DataMod.FileName, Data("a.INP"));
    EXPECT_EQ(MainForm->InputFileName, "a.INP");
}

TEST_F(RoadTest, TwoDotsAreRefusedAndTheNameIsAskedAgain) {
    OpenInput(Example("annual_no_drains.inp"));
    dialogs.Choose(Data("x.y.z"));  // becomes x.y.INP: refused
    services.Answer({false});
    SaveRun(Data("x"));
    ASSERT_GE(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0],
              "The number of dots (.) in the file name should not be greater than 1. Please adjust.");
    EXPECT_EQ(dialogs.requests.size(), 3u);  // the open, and the save dialog twice
    EXPECT_FALSE(Exists(Data("x.y.INP")));
    EXPECT_TRUE(Exists(Data("x.INP")));
}

TEST_F(RoadTest, CancelAndNoToOverwriteSaveNothing) {
    OpenInput(Example("annual_no_drains.inp"));
    dialogs.Cancel();
    MainForm->InputSave->trigger();
    EXPECT_EQ(Last(services.messages), "The input data were not saved");
    EXPECT_TRUE(MainForm->DialogCancelled);

    std::ofstream(Data("old.INP")) << "untouched";
    services.Answer({false});
    SaveRun(Data("old"));
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0], "The file already exists, overwrite?");
    EXPECT_EQ(Last(services.messages), "The input data were not saved");
    EXPECT_FALSE(MainForm->DialogCancelled);
    EXPECT_EQ(start.Read("data/old.INP"), "untouched");
    EXPECT_TRUE(services.progress.empty());
}

TEST_F(RoadTest, ANameDifferingOnlyInCaseIsOverwrittenAfterTheQuestion) {
    OpenInput(Example("annual_no_drains.inp"));
    std::ofstream(Data("run.inp")) << "old";
    services.Answer({true, false});  // overwrite: Yes; run: No
    SaveRun(Data("RUN"));
    ASSERT_EQ(services.questions.size(), 2u);
    EXPECT_EQ(services.questions[0], "The file already exists, overwrite?");
    EXPECT_EQ(DataMod.FileName, Data("run.inp"));
    EXPECT_FALSE(Exists(Data("RUN.INP")));
    EXPECT_NE(start.Read("data/run.inp"), "old");
    EXPECT_EQ(FileLines(Data("run.inp")).size(), 40u);  // the whole data set, no drains
}

TEST_F(RoadTest, TheSeriesFolderRuleComparesCanonicalFolders) {
    OpenInput(Example("year_by_year.inp"));
    services.Answer({true, true});  // run, and go on with year 2
    SaveRun(Data("year1"));
    ASSERT_TRUE(ModelRun.AnnualMode());
    ASSERT_EQ(ModelRun.AnnualStep(), 2);

    // The same folder reached through "sub/..": accepted.
    std::filesystem::create_directory(Data("sub"));
    services.Answer({false});
    SaveRun(data + "/sub/../year2");
    EXPECT_TRUE(Exists(Data("year2.INP")));
    EXPECT_FALSE(Contains(services.messages, " During calculations with annual input changes, the data-path "
                                             "cannot be changed. Please save the input file in  " +
                                                 data + "/"));

    // Another folder: refused, and the dialog opens in the series' folder.
    services.Answer({false});
    dialogs.Choose(Data("sub/year2b"));
    SaveRun(Data("year2c"));
    EXPECT_TRUE(Contains(services.messages, " During calculations with annual input changes, the data-path "
                                            "cannot be changed. Please save the input file in  " +
                                                data + "/"));
    EXPECT_FALSE(Exists(Data("sub/year2b.INP")));
    EXPECT_EQ(dialogs.requests.back().initialFolder, data + "/");
    EXPECT_TRUE(Exists(Data("year2c.INP")));
}

}  // namespace
