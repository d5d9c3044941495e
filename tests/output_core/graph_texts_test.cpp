// Legends and year labels that never cover one another: a legend at its
// place or just after the one before it, a year label only where it clears
// the label before it, the last year's label kept, every tick drawn. On the
// recording canvas (6 pixels a character), for a 99-year group and a few
// made by hand.
#include <string>
#include <vector>

#include "output/core/graph_drawing.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/output_core/group_fixture.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr std::int32_t kBlank = RecordingCanvas::kCharWidth;

// The placed texts are the canvas's texts, and each stands a blank clear of the one before.
void ExpectDrawnAndClear(const RecordingCanvas& c, const std::vector<PlacedText>& placed, std::int32_t y,
                         std::int32_t firstClearOf) {
    std::int32_t end = firstClearOf;
    for (const PlacedText& t : placed) {
        SCOPED_TRACE(t.text);
        EXPECT_GE(t.x, end + kBlank);
        EXPECT_EQ(t.width, RecordingCanvas::kCharWidth * static_cast<std::int32_t>(t.text.size()));
        bool drawn = false;
        for (const CanvasOp& op : c.Texts()) drawn = drawn || (op.text == t.text && op.from == PixelPoint{t.x, y});
        EXPECT_TRUE(drawn);
        end = t.x + t.width;
    }
}

class NinetyNineYears : public GroupTest {};

TEST_F(NinetyNineYears, PercolationLegendsFollowOneAnotherWhole) {
    Go(6, Example("four_seasons_99_years"));
    const RecordedGraph d = DrawRecorded(CopyGroupInHand(dm, SeriesPresent));
    std::vector<std::string> texts;
    for (const PlacedText& t : d.texts.legends) texts.push_back(t.text);
    ASSERT_EQ(texts, (std::vector<std::string>{"LrA*10", "LrB*10", "LrU*1000", "LrAve*10"}));
    // At their places while they fit, then just after the longer one.
    EXPECT_EQ(d.texts.legends[0].x, 85);
    EXPECT_EQ(d.texts.legends[1].x, 135);
    EXPECT_EQ(d.texts.legends[2].x, 185);
    EXPECT_EQ(d.texts.legends[3].x, 185 + 48 + kBlank);
    EXPECT_EQ(d.texts.legends[3].column, 4);
    ExpectDrawnAndClear(d.canvas, d.texts.legends, 70, 85 - 2 * kBlank);
}

TEST_F(NinetyNineYears, YearLabelsClearOneAnotherAndTheLastIsKept) {
    Go(1, Example("four_seasons_99_years"));
    const RecordedGraph d = DrawRecorded(CopyGroupInHand(dm, SeriesPresent));
    const std::vector<PlacedText>& labels = d.texts.yearLabels;
    ASSERT_FALSE(labels.empty());
    // Clear of the axis' "0" and of one another, in the order of the years.
    ExpectDrawnAndClear(d.canvas, labels, 380, 65 + RecordingCanvas::kCharWidth);
    int year = 0;
    for (const PlacedText& t : labels) {
        EXPECT_GT(std::stoi(t.text), year);
        year = std::stoi(t.text);
        EXPECT_EQ(t.x, d.scaling.PointX[year * 4 - 1] - 5);
    }
    EXPECT_EQ(labels.back().text, "100");
    EXPECT_EQ(labels.back().x, 665);
    EXPECT_LT(labels.size(), 50u);
    // Nothing else at the labels' height but those and the "0".
    int texts = 0;
    for (const CanvasOp& op : d.canvas.Texts()) texts += op.from.y == 380 ? 1 : 0;
    EXPECT_EQ(texts, static_cast<int>(labels.size()) + 1);
    // Every season end keeps its tick: 100 year ends and 300 others.
    int yearTicks = 0, seasonTicks = 0;
    for (const CanvasOp& op : d.canvas.Lines()) {
        if (op.from.y != 370 || op.from.x != op.to.x || op.from.x <= 70) continue;
        yearTicks += op.to.y == 376 ? 1 : 0;
        seasonTicks += op.to.y == 374 ? 1 : 0;
    }
    EXPECT_EQ(yearTicks, 100);
    EXPECT_EQ(seasonTicks, 300);
}

TEST(GraphTexts, EightLongLegendsEachFollowTheOneBefore) {
    // Every column in thousandths: names with "*1000", each longer than 50 pixels.
    std::vector<std::pair<int, std::vector<double>>> columns;
    for (int i = 1; i <= 8; ++i) columns.push_back({i, {0.0005 * i, 0.001 * i}});
    const RecordedGraph d = DrawRecorded(MakeGraphGroup("CrA", 8, 1, 2, columns));
    ASSERT_EQ(d.texts.legends.size(), 8u);
    EXPECT_EQ(d.texts.legends[0].text, "CrA*1000");
    EXPECT_EQ(d.texts.legends[7].text, "C3*1000");
    EXPECT_EQ(d.texts.legends[7].column, 8);
    ExpectDrawnAndClear(d.canvas, d.texts.legends, 70, 85 - 2 * kBlank);
    for (std::size_t c = 1; c < 8; ++c) {
        const PlacedText& before = d.texts.legends[c - 1];
        EXPECT_EQ(d.texts.legends[c].x, before.x + before.width + kBlank) << c;
    }
    EXPECT_EQ(d.canvas.FindText("C3*1000")->font, kC3Colour);
}

TEST(GraphTexts, AFewYearsKeepEveryLabelAndTheWaterTableItsLegend) {
    const RecordedGraph d = DrawRecorded(MakeGraphGroup("Dw", 6, 2, 4, {{5, {-1, -2, -1, -2, -1, -2, -1, -2}}}));
    std::vector<std::string> labels;
    for (const PlacedText& t : d.texts.yearLabels) labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4"}));
    ASSERT_EQ(d.texts.legends.size(), 1u);
    EXPECT_EQ(d.texts.legends[0], (PlacedText{5, 80, 12, "Dw"}));
}

TEST(GraphTexts, TheLastYearGoesInPlaceOfTheLabelItWouldCover) {
    // 35 years of one season: about 17 pixels a year, labels from "10" on 12
    // pixels wide and a blank apart, so every other one from there is drawn.
    std::vector<double> values(35, 1.0);
    const RecordedGraph d = DrawRecorded(MakeGraphGroup("Zs", 6, 1, 35, {{6, values}}));
    std::vector<std::string> labels;
    for (const PlacedText& t : d.texts.yearLabels) labels.push_back(t.text);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[labels.size() - 2], "32");
    EXPECT_EQ(labels.back(), "35");  // in place of 34, which it would cover
    ExpectDrawnAndClear(d.canvas, d.texts.yearLabels, 380, 65 + RecordingCanvas::kCharWidth);
}

}  // namespace
