// The salinity lines' dotted and white stretches follow the values the group
// holds as not applicable, never a real value on the axis bottom; a group
// file keeps those marks, so its graph is the graph drawn after Go.
#include <string>
#include <vector>

#include "output/core/graph_drawing.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/output_core/group_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

// The `count` line segments drawn after the legend `legend`.
std::vector<CanvasOp> SegmentsAfter(const RecordingCanvas& c, const std::string& legend, std::size_t count) {
    std::vector<CanvasOp> segments;
    const int at = c.IndexOfText(legend);
    if (at < 0) return segments;
    for (std::size_t i = static_cast<std::size_t>(at) + 1; i < c.ops.size() && segments.size() < count; ++i)
        if (c.ops[i].kind == CanvasOp::Kind::Line) segments.push_back(c.ops[i]);
    return segments;
}

void ExpectSolid(const CanvasOp& seg, Colour colour) {
    EXPECT_EQ(seg.penStyle, PenStyle::Solid);
    EXPECT_EQ(seg.penWidth, 2);
    EXPECT_EQ(seg.pen, colour);
}

TEST(GraphNotApplicable, ARealValueOnTheAxisBottomIsDrawnSolid) {
    // 2 to 5.5 dS/m: the axis runs from 2, so the first year lies on the bottom edge.
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 8, 2, 3, {{1, {2, 2, 3.5, 4, 5, 5.5}}}));
    const std::vector<CanvasOp> segments = SegmentsAfter(c, "CrA", 5);
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[0].from.y, 370);
    EXPECT_EQ(segments[0].to.y, 370);
    for (std::size_t j = 0; j < segments.size(); ++j) {
        SCOPED_TRACE(j + 1);
        ExpectSolid(segments[j], kBlue);
    }
    EXPECT_LT(segments[1].to.y, 370);  // the climb from the bottom value is drawn
}

TEST(GraphNotApplicable, SeasonsNotApplicableAtTheStartLeadWhiteToTheFirstValue) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 8, 2, 2, {{2, {-1, -1, 3, 4}}}));
    const std::vector<CanvasOp> segments = SegmentsAfter(c, "CrB", 3);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].penStyle, PenStyle::Dotted);  // along the edge, nothing to carry
    EXPECT_EQ(segments[0].pen, kSilver);
    EXPECT_EQ(segments[0].from.y, 370);
    EXPECT_EQ(segments[1].pen, kWhite);  // up to the first value, level with it
    EXPECT_EQ(segments[1].from.y, segments[1].to.y);
    ExpectSolid(segments[2], kGreen);
}

TEST(GraphNotApplicable, AValueAfterADottedStretchClimbsSolid) {
    // Not applicable in year 1's second season only, then 0 on the axis bottom
    // (a column with a mark has its axis from 0).
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 8, 2, 3, {{1, {3, 4, 5, -1, 0, 0}}}));
    const std::vector<CanvasOp> segments = SegmentsAfter(c, "CrA", 5);
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[2].penStyle, PenStyle::Dotted);
    EXPECT_EQ(segments[2].from.y, segments[2].to.y);  // the height before it kept
    ExpectSolid(segments[3], kBlue);                  // down to 2 on the bottom edge
    EXPECT_EQ(segments[3].to.y, 370);
    ExpectSolid(segments[4], kBlue);
}

class GroupFileGraph : public GroupTest {};

TEST_F(GroupFileGraph, DrawsTheNotApplicableSeasonsAsAfterGo) {
    // Farmers' responses change the rotation: a salinity drawn has seasons without a value.
    Go(1, Example("saline_farmers_responses"));
    bool someNotApplicable = false;
    for (int i = 1; i <= kGroupColumns; ++i)
        for (double v : dm.Series[i].Items()) someNotApplicable = someNotApplicable || (SeriesPresent[i] && v < 0);
    ASSERT_TRUE(someNotApplicable);
    const RecordingCanvas afterGo = Drawn(CopyGroupInHand(dm, SeriesPresent));
    ASSERT_TRUE(dm.WriteGroupFile(tmp.File("crA.prn")));
    ASSERT_EQ(Open(tmp.File("crA.prn")), GroupOpenOutcome::Opened);
    const RecordingCanvas afterOpen = Drawn(CopyGroupInHand(dm, SeriesPresent));

    // Everything but the footer, which names the file drawn from.
    ASSERT_EQ(afterOpen.ops.size(), afterGo.ops.size());
    for (std::size_t i = 0; i + 1 < afterGo.ops.size(); ++i) {
        const CanvasOp &a = afterGo.ops[i], &b = afterOpen.ops[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.from, b.from);
        EXPECT_EQ(a.to, b.to);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.pen, b.pen);
        EXPECT_EQ(a.penStyle, b.penStyle);
    }
    EXPECT_EQ(afterOpen.ops.back().text, "Korvane: crA.prn");
}

}  // namespace
