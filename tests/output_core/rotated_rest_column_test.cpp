// The root-zone salinity group's eighth column, C3* (the rest of the land
// under rotation key 3, pair 4 of line 15): through the table, Save group,
// Group file and the graph; and a CrA group file of seven columns, written
// before the group had the eighth, still read.
#include <string>
#include <vector>

#include "output/core/graph_drawing.h"
#include "output/core/group_files.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/output_core/group_fixture.h"

namespace {

class RotatedRest : public GroupTest {
protected:
    // The rotation-key-3 example: CrB and C3* hold values, the other six none.
    void SetUp() override {
        GroupTest::SetUp();
        memo = Go(1, Example("rice_and_wells"));
    }
    std::vector<std::string> memo;
};

TEST_F(RotatedRest, TheTableShowsC3StarInTheColumnItsHeadingNames) {
    EXPECT_EQ(dm.SeriesCount, 8);
    ASSERT_EQ(dm.Series[8].Length(), 42);
    EXPECT_DOUBLE_EQ(dm.Series[8][0], 2.57);
    EXPECT_DOUBLE_EQ(dm.Series[8][2], 1.74);
    EXPECT_TRUE(SeriesPresent[8]);
    // Ten names over ten fields, as a spreadsheet reads them.
    EXPECT_EQ(memo[3], " Year Season    CrA       CrB       CrU       Cr4       C0*       C1*       C2*       C3*");
    EXPECT_EQ(memo[4], "  0       1     n.a.        2.5     n.a.      n.a.      n.a.      n.a.      n.a.       2.57   ");
    for (std::size_t r = 4; r < memo.size(); ++r) EXPECT_EQ(memo[r].size(), 14u + 80u) << r;
}

TEST_F(RotatedRest, SavedAndOpenedTheGroupKeepsItsEightColumns) {
    const DataSetVar extracted = dm.Series;
    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("crA.prn")));
    const std::string bytes = tmp.Read("crA.prn");
    dm = TDataMod{};
    SeriesPresent = {};
    ASSERT_EQ(Open(tmp.File("crA.prn")), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.SeriesCount, 8);
    EXPECT_TRUE(SeriesPresent[8]);
    EXPECT_EQ(dm.Series[8].Items(), extracted[8].Items());
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("again.prn")));
    EXPECT_EQ(tmp.Read("again.prn"), bytes);
}

TEST_F(RotatedRest, TheGraphDrawsC3StarInItsOwnColour) {
    const RecordedGraph d = DrawRecorded(CopyGroupInHand(dm, SeriesPresent));
    const RecordingCanvas& canvas = d.canvas;
    const GraphTexts& placed = d.texts;
    ASSERT_EQ(placed.legends.size(), 2u);
    EXPECT_EQ(placed.legends[0].text, "CrB");
    EXPECT_EQ(placed.legends[1], (PlacedText{8, 135, 18, "C3*"}));
    const int legend = canvas.IndexOfText("C3*");
    ASSERT_GE(legend, 0);
    EXPECT_EQ(canvas.ops[static_cast<std::size_t>(legend)].font, kC3Colour);
    // Its line follows in the same colour, 2 pixels wide.
    const CanvasOp& first = canvas.ops[static_cast<std::size_t>(legend) + 1];
    EXPECT_EQ(first.kind, CanvasOp::Kind::Line);
    EXPECT_EQ(first.pen, kC3Colour);
    EXPECT_EQ(first.penWidth, 2);
    // The colour stands apart from the seven others.
    for (Colour other : {kBlue, kGreen, kRed, kLime, kSilver, kFuchsia, kLightOrange}) EXPECT_FALSE(other == kC3Colour);
}

TEST_F(RotatedRest, ASevenColumnFileWrittenBeforeIsStillRead) {
    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("eight.prn")));
    // The same file as it was written with seven columns: the rows without their last cell.
    std::vector<std::string> lines = FileLines(tmp.File("eight.prn"));
    for (std::size_t r = 4; r + 3 < lines.size(); ++r) lines[r].resize(14 + 70);
    const std::string seven = Lines("seven.prn", lines);
    const DataSetVar extracted = dm.Series;
    SeriesPresent = {};
    ASSERT_EQ(Open(seven), GroupOpenOutcome::Opened);
    EXPECT_EQ(dm.SeriesCount, 7);
    EXPECT_FALSE(SeriesPresent[8]);
    EXPECT_EQ(dm.Series[2].Items(), extracted[2].Items());
    EXPECT_TRUE(services.messages.empty());
    // Its graph draws the seven.
    const GraphTexts placed = DrawRecorded(CopyGroupInHand(dm, SeriesPresent)).texts;
    ASSERT_EQ(placed.legends.size(), 1u);
    EXPECT_EQ(placed.legends[0].text, "CrB");
    // Saved again, it stays a seven-column file.
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("seven_again.prn")));
    EXPECT_EQ(tmp.Read("seven_again.prn"), tmp.Read("seven.prn"));
}

TEST_F(RotatedRest, ACellMissingFromTheEighthColumnIsNamed) {
    ASSERT_TRUE(WriteGroupData(dm, false, tmp.File("eight.prn")));
    std::vector<std::string> lines = FileLines(tmp.File("eight.prn"));
    lines[6].resize(14 + 70);  // the third row without its C3* cell
    const std::string path = Lines("short.prn", lines);
    EXPECT_EQ(Open(path), GroupOpenOutcome::BadContent);
    EXPECT_EQ(services.messages,
              std::vector<std::string>{"The group file \"" + path + "\" has no value in column 10 (C3*) of line 7."});
}

}  // namespace
