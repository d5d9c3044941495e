// The graph's scaling steps as pure functions on a copy of a group: display
// factors, the value-axis bands, the nearest-integer rule on extended
// quotients, the water-table, percentage and rotation-key axes, the time axis.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/graph_drawing.h"
#include "output/core/graph_scaling.h"
#include "platform/core/errors.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/support/recording_canvas.h"

namespace {

GraphScaling Scaled(GraphGroup& g) {
    GraphScaling s;
    ScaleGraph(g, s);
    return s;
}

std::string Readable(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct AxisCase {
    const char* name;
    std::vector<double> values;  // one CrA column over one year of two seasons and more
    std::int32_t factor, axisMin, axisMax, ticks, decimals;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class GraphAxisBands : public ::testing::TestWithParam<AxisCase> {};

TEST_P(GraphAxisBands, FactorAndAxisOfOneColumn) {
    const AxisCase& c = GetParam();
    const int ny = static_cast<int>(c.values.size() + 1) / 2;
    GraphGroup g = MakeGraphGroup("CrA", 1, 2, ny, {{1, c.values}});
    const std::vector<double> before = g.Series[1].Items();
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[1], c.factor);
    EXPECT_EQ(s.AxisMin[1], c.axisMin);
    EXPECT_EQ(s.AxisMax[1], c.axisMax);
    EXPECT_EQ(s.AxisTicks[1], c.ticks);
    EXPECT_EQ(s.AxisDecimals[1], c.decimals);
    // The copy's values are multiplied by the factor (negatives then zeroed).
    for (std::size_t r = 0; r < before.size(); ++r)
        EXPECT_DOUBLE_EQ(g.Series[1][static_cast<std::int32_t>(r)], std::max(0.0, before[r]) * c.factor) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Scaling, GraphAxisBands,
    ::testing::Values(
        // Factors by the largest value after the head room of 10 %.
        AxisCase{"thousandths 2.3 to 6 get factor 1000", {0.0023, 0.006}, 1000, 2, 8, 6, 1},
        AxisCase{"hundredths get factor 100, 6.5 rounds to 6", {0.01, 0.05}, 100, 0, 6, 6, 1},
        AxisCase{"0.0909 with head room just below 0.1 gets 100", {0.0909}, 100, 0, 11, 5, 1},
        AxisCase{"0.091 with head room just above 0.1 gets 10", {0.091}, 10, 0, 2, 5, 2},
        AxisCase{"0.9 with head room 0.99 gets 10", {0.9}, 10, 0, 11, 5, 1},
        AxisCase{"0.95 with head room above 1 keeps 1", {0.95}, 1, 0, 2, 5, 2},
        AxisCase{"half a thousandth stays below 1 after the factor", {0.0005}, 1000, 0, 4, 5, 2},
        // The bands of the Part's examples.
        AxisCase{"0 to 9.05 stays in the first band, 11 intervals halved", {0, 9.05}, 1, 0, 11, 5, 1},
        AxisCase{"0 to 9.1 goes to the band of unit 4", {0, 9.1}, 1, 0, 12, 5, 2},
        AxisCase{"0 to 200 gets unit 25", {0, 200}, 1, 0, 225, 9, 0},
        AxisCase{"0 to 7 gets 0 to 9 in 9 intervals", {0, 7}, 1, 0, 9, 9, 1},
        AxisCase{"a not applicable mark puts the bottom at 0", {-1, 3, 5}, 1, 0, 6, 6, 1},
        AxisCase{"3 to 5 rounds both halves to even", {3, 5}, 1, 2, 6, 4, 1},
        AxisCase{"0 to 40 gets unit 5", {0, 40}, 1, 0, 45, 9, 1},
        AxisCase{"0 to 100 rounds 11.5 to 12 and caps 12 intervals at 10", {0, 100}, 1, 0, 120, 10, 1},
        AxisCase{"0 to 300 gets unit 50", {0, 300}, 1, 0, 350, 7, 0},
        AxisCase{"0 to 600 gets unit 100", {0, 600}, 1, 0, 700, 7, 0},
        AxisCase{"0 to 2000 gets unit 1000, 3 intervals raised to 5", {0, 2000}, 1, 0, 3000, 5, 1}),
    [](const auto& info) { return Readable(info.param.name); });

TEST(GraphScaling, NearestTakesTheExtendedValueHalfToEven) {
    EXPECT_EQ(Nearest(0.5L), 0);
    EXPECT_EQ(Nearest(-0.5L), 0);
    EXPECT_EQ(Nearest(1.5L), 2);
    EXPECT_EQ(Nearest(2.5L), 2);
    EXPECT_EQ(Nearest(-2.5L), -2);
    // A hair below a half, as only the extended type holds it, rounds down.
    EXPECT_EQ(Nearest(0.5L - 1e-19L), 0);
    EXPECT_EQ(Nearest(112.5L - 1e-17L), 112);
    EXPECT_EQ(Nearest(112.5L + 1e-17L), 113);
    EXPECT_THROW(Nearest(3e9L), RangeError);
    EXPECT_THROW(Nearest(-3e9L), RangeError);
}

TEST(GraphScaling, ATieOfTheQuotientGoesToTheEvenPixel) {
    // Zs on column 6: 0 to 6.3 gives the axis 0 to 8; 3 x 300 / 8 = 112.5 -> 112.
    GraphGroup g = MakeGraphGroup("Zs", 6, 2, 2, {{6, {0, 3, 6.3, 1}}});
    const GraphScaling s = Scaled(g);
    ASSERT_EQ(s.AxisMin[6], 0);
    ASSERT_EQ(s.AxisMax[6], 8);
    EXPECT_EQ(s.PointY[6][1], 258);
}

TEST(GraphScaling, AQuotientAHairBelowAHalfRoundsDown) {
    // Axis 0 to 60: 0.3 x 300 / 60 lies just below 1.5 in extended (the double
    // 0.3 is a little less than 0.3), so the value sits 1 pixel above the edge;
    // a quotient rounded to a double first would give 1.5 and 2 pixels.
    GraphGroup g = MakeGraphGroup("CrA", 1, 2, 2, {{1, {0, 0.3, 50, 1}}});
    const GraphScaling s = Scaled(g);
    ASSERT_EQ(s.AxisMax[1], 60);
    ASSERT_EQ(s.AxisMin[1], 0);
    EXPECT_EQ(s.PointY[1][1], 369);
}

TEST(GraphScaling, WaterTableBelowTheSurfaceTopsTheAxisAtZero) {
    GraphGroup g = MakeGraphGroup("Dw", 6, 2, 2, {{5, {-0.8, -1.5, -2.3, -1.0}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[5], 1);
    EXPECT_EQ(s.AxisMax[5], 0);
    EXPECT_EQ(s.AxisMin[5], -3);
    EXPECT_EQ(s.AxisTicks[5], 4);
    EXPECT_EQ(s.AxisDecimals[5], 1);
    // The depths stay negative in the copy.
    EXPECT_DOUBLE_EQ(g.Series[5][2], -2.3);
    EXPECT_EQ(s.PointY[5][2], 370 - Nearest((-2.3L + 3) * 300 / 3));
}

TEST(GraphScaling, WaterTableAboveTheSurfaceRaisesTheTop) {
    GraphGroup g = MakeGraphGroup("Dw", 6, 1, 2, {{5, {0.3, -1.2}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.AxisMax[5], 1);
    EXPECT_EQ(s.AxisMin[5], -2);
    EXPECT_EQ(s.AxisTicks[5], 4);
}

TEST(GraphScaling, WaterTableAtTheSurfaceEverywhereGetsAnAxisOneUnitHigh) {
    GraphGroup g = MakeGraphGroup("Dw", 6, 2, 2, {{5, {0, 0, 0, 0}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.AxisMax[5], 0);
    EXPECT_EQ(s.AxisMin[5], -1);
    EXPECT_EQ(s.AxisTicks[5], 4);
    for (std::int32_t j = 0; j < 4; ++j) EXPECT_EQ(s.PointY[5][j], 70);
}

TEST(GraphScaling, PercentagesTakeTheFixedAxis) {
    for (const char* key : {"FfA", "A"}) {
        SCOPED_TRACE(key);
        GraphGroup g = MakeGraphGroup(key, 5, 2, 2, {{1, {80, 85, 90, 95}}, {3, {40, 50, 45, 160}}});
        const GraphScaling s = Scaled(g);
        for (int i : {1, 3}) {
            EXPECT_EQ(s.AxisMin[i], 0);
            EXPECT_EQ(s.AxisMax[i], 120);
            EXPECT_EQ(s.AxisTicks[i], 6);
            EXPECT_EQ(s.AxisDecimals[i], 0);
        }
        // A percentage above 120 maps above the top edge; nothing is cut.
        EXPECT_EQ(s.PointY[3][3], 370 - 400);
    }
}

TEST(GraphScaling, AnAreaBelowOnePercentIsDrawnAsItIs) {
    // The area group's legends name no factor: its columns keep the factor 1.
    GraphGroup g = MakeGraphGroup("A", 5, 1, 2, {{1, {60, 60}}, {4, {0.5, 0.4}}, {5, {4, 4}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[4], 1);
    EXPECT_DOUBLE_EQ(g.Series[4][0], 0.5);
    EXPECT_EQ(s.PointY[4][0], 370 - Nearest(0.5L * 300 / 120));
    // The rotation key read with the group is scaled but not mapped.
    EXPECT_EQ(s.PointY[5].Length(), 0);
}

TEST(GraphScaling, EfficienciesBelowOnePercentCarryTheirFactor) {
    GraphGroup g = MakeGraphGroup("FfA", 5, 1, 2, {{1, {60, 60}}, {5, {0.5, 0.4}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[5], 10);
    EXPECT_EQ(LegendText(GraphKey::FfA, 5, s.SeriesFactor[5]), "JsB*10");
}

TEST(GraphScaling, RotationKeysUpToFiveOnTheAxisZeroToFive) {
    GraphGroup g = MakeGraphGroup("Kr", 5, 2, 2, {{5, {4, 4, 3, 1}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.AxisMin[5], 0);
    EXPECT_EQ(s.AxisMax[5], 5);
    EXPECT_EQ(s.AxisTicks[5], 5);
    EXPECT_EQ(s.AxisDecimals[5], 0);
    EXPECT_EQ(s.PointY[5][0], 370 - 240);
}

TEST(GraphScaling, RotationKeysAboveFiveDoubleTheAxis) {
    for (double key : {6.0, 7.0, 10.0}) {
        GraphGroup g = MakeGraphGroup("Kr", 5, 1, 3, {{5, {4, key, 4}}});
        const GraphScaling s = Scaled(g);
        EXPECT_EQ(s.AxisMax[5], 10) << key;
        EXPECT_EQ(s.AxisTicks[5], 5) << key;
        EXPECT_GE(s.PointY[5][1], 70) << key;
    }
}

TEST(GraphScaling, RotationKeyZeroEverywhereIsDataWithFactorOne) {
    GraphGroup g = MakeGraphGroup("Kr", 5, 2, 2, {{1, {0.5, 0.5, 0.5, 0.5}}, {5, {0, 0, 0, 0}}});
    EXPECT_TRUE(GraphHasData(g));
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[5], 1);
    EXPECT_EQ(LegendText(GraphKey::Kr, 5, s.SeriesFactor[5]), "Kr");
    for (std::int32_t j = 0; j < 4; ++j) EXPECT_EQ(s.PointY[5][j], 370);
}

TEST(GraphScaling, ZeroDurationsBecomeEqualSeasons) {
    GraphGroup g = MakeGraphGroup("CrA", 1, 3, 1, {{1, {1, 2, 3}}}, {0, 0, 0});
    GraphScaling s;
    ComputeGraphRanges(g, s);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.Ts[i], 4.0);
    EXPECT_EQ(g.Ts[4], 0.0);
}

TEST(GraphScaling, SeasonEndsAndTheTimeAxis) {
    GraphGroup g = MakeGraphGroup("CrA", 1, 2, 2, {{1, {1, 2, 3, 4}}}, {6, 6});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.TotalMonths, 24);
    EXPECT_EQ(s.StartMonth, 0);
    EXPECT_EQ(s.SeasonEndMonths.Items(), (std::vector<double>{0, 6, 12, 18, 24, 30, 36}));
    EXPECT_EQ(s.PointX.Items(), (std::vector<std::int32_t>{220, 370, 520, 670, 0}));
}

TEST(GraphScaling, UnequalSeasonsEndAtTheirMonths) {
    GraphGroup g = MakeGraphGroup("CrA", 1, 3, 1, {{1, {1, 2, 3}}}, {5, 4, 3});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.PointX.Items(), (std::vector<std::int32_t>{320, 520, 670, 0}));
}

TEST(GraphScaling, GdScalesAndMapsItsFirstFourColumnsOnly) {
    GraphGroup g = MakeGraphGroup("Gd", 6, 1, 2, {{1, {0.2, 0.3}}, {5, {-1.5, -2}}, {6, {40, 50}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[1], 10);
    EXPECT_EQ(s.PointY[6].Length(), 0);
    EXPECT_EQ(DrawnColumns(g), (std::vector<int>{1}));
}

TEST(GraphScaling, OneColumnGroupFileUsesTheColumnBeyondTheCount) {
    // A Zs group file: one column read, copied to column 6.
    GraphGroup g = MakeGraphGroup("Zs", 1, 2, 2, {{1, {0, 0.02, 0.03, 0}}, {6, {0, 0.02, 0.03, 0}}});
    const GraphScaling s = Scaled(g);
    EXPECT_EQ(s.SeriesFactor[6], 100);
    EXPECT_EQ(s.AxisMax[6], 4);
    EXPECT_EQ(DrawnColumns(g), (std::vector<int>{6}));
}

TEST(GraphScaling, TooLargeAValueIsARangeErrorBeforeAnythingIsDrawn) {
    GraphGroup g = MakeGraphGroup("CrA", 1, 1, 2, {{1, {1e12, 1}}});
    GraphScaling s;
    EXPECT_THROW(ScaleGraph(g, s), RangeError);
    // A percentage far above the fixed axis: its pixel would lie billions off the picture.
    GraphGroup f = MakeGraphGroup("FfA", 5, 1, 2, {{1, {1e9, 1}}});
    EXPECT_THROW(ScaleGraph(f, s), RangeError);
    RecordingCanvas canvas;
    EXPECT_THROW(DrawGraphPicture(f, s, canvas, '.'), RangeError);
    EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace
