// Go on a shown file that is not a result file: a frequency file opened with
// Open output file gives the groups of the result file beside it (and See
// graph and Save group work from them); any other shown text without a season
// block gives a message naming it and changes nothing in hand.
#include <QImage>

#include "output/core/group_in_hand.h"
#include "tests/mainwindow/road_fixture.h"

namespace {

class GoOnShownFiles : public RoadTest {
protected:
    TMainForm* f() const { return MainForm; }
    void OpenOutput(const std::string& path) {
        dialogs.Choose(path);
        f()->OutputOpen->trigger();
    }
};

TEST_F(GoOnShownFiles, AShownFrequencyFileGivesTheGroupsOfItsResultFile) {
    OpenInput(Example("annual_no_drains.inp"));
    services.Answer({true});
    SaveRun(Data("g"));
    ASSERT_TRUE(Exists(Data("g.frq")));
    OpenOutput(Data("g.frq"));
    ASSERT_EQ(Memo(f()->Output_Memo), FileLines(Data("g.frq")));
    const std::size_t messages = services.messages.size();

    Go(5);
    const std::vector<std::string> memo = Memo(f()->Output_Memo);
    ASSERT_EQ(memo.size(), 4u + 11u);  // source, titles, heading, year 0 and ten years
    EXPECT_EQ(memo[0], "\"Data from: " + Data("g.res") + "\"");
    EXPECT_EQ(memo[3], " Year Season     Dw");
    EXPECT_EQ(services.messages.size(), messages);
    EXPECT_TRUE(Shown(f()->SaveGroupButton));
    EXPECT_TRUE(Shown(f()->ViewGraph_Button));

    // The graph is drawn (the water table's bars), and the group saved opens as a group file.
    f()->ViewGraph_Button->click();
    EXPECT_EQ(CurrentPage(), f()->Graphics_TabSheet);
    EXPECT_FALSE(f()->GraphPicture.isNull());
    EXPECT_EQ(services.messages.size(), messages);
    f()->PageControl1->setCurrentWidget(f()->Output_TabSheet);
    SaveGroupAs(Data("dw.prn"));
    EXPECT_EQ(Last(services.messages), "The group data are saved in " + Data("dw.prn"));
    ASSERT_EQ(FileLines(Data("dw.prn")).size(), 11u + 7u);
    dialogs.Choose(Data("dw.prn"));
    f()->GroupOpen->trigger();
    EXPECT_TRUE(Shown(f()->ViewGraph_Button));
    EXPECT_EQ(DataMod.RowCount, 11);
    EXPECT_EQ(DataMod.GroupKey.Str(), "Dw");
}

TEST_F(GoOnShownFiles, AShownTextWithoutSeasonBlocksIsNamedAndNothingInHandChanges) {
    OpenResult("two_seasons_drains_reuse");
    Go(4);
    const DataSetVar series = DataMod.Series;
    const std::int32_t rows = DataMod.RowCount;
    const std::string source = DataMod.GroupSource;
    WriteTextLines(Data("notes.txt"), {"Field notes, season 1", "", "Drains cleaned in March."});
    OpenOutput(Data("notes.txt"));
    ASSERT_TRUE(Shown(f()->Output_Memo));

    Go(1);
    EXPECT_EQ(Last(services.messages),
              "The file \"" + Data("notes.txt") + "\" holds no season block of a result file, so no output group "
              "can be taken from it. Open a result file (.res) with \"Open output file\".");
    // The text stays on the page and the panel open; nothing to save or draw.
    EXPECT_EQ(Memo(f()->Output_Memo).front(), "Field notes, season 1");
    EXPECT_TRUE(Shown(f()->Panel1));
    EXPECT_FALSE(Shown(f()->SaveGroupButton));
    EXPECT_FALSE(Shown(f()->ViewGraph_Button));
    EXPECT_TRUE(DataMod.Series == series);
    EXPECT_EQ(DataMod.RowCount, rows);
    EXPECT_EQ(DataMod.GroupSource, source);
    EXPECT_EQ(DataMod.GroupKey.Str(), "Gd");
}

}  // namespace
