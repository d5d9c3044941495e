// The value-axis labels of groups with wide values, as drawn on the recording
// canvas (6 pixels a character, so ten characters fit left of the axis): one
// form per axis, each label centred on its tick and ending 6 pixels left of
// the axis; and the groups the graph refuses, with their messages, before
// anything is drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/graph_drawing.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/support/recording_canvas.h"

namespace {

// n values from `first` to `last` in even steps.
std::vector<double> Even(double first, double last, int n = 11) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k) values.push_back(first + (last - first) * k / (n - 1));
    return values;
}

struct WideGroupCase {
    const char* name;
    GraphGroup group;
    std::vector<std::string> labels;  // from the top down
};

void PrintTo(const WideGroupCase& c, std::ostream* os) { *os << c.name; }

class WideValueGroups : public ::testing::TestWithParam<WideGroupCase> {};

TEST_P(WideValueGroups, LabelsOfOneFormEndLeftOfTheTicks) {
    const WideGroupCase& c = GetParam();
    RecordedGraph d = DrawRecorded(c.group);
    const ValueAxis axis = DrawnValueAxis(c.group, d.scaling);
    std::vector<std::string> texts;
    for (const PlacedText& label : d.texts.valueLabels) texts.push_back(label.text);
    EXPECT_EQ(texts, c.labels);
    // As drawn: each on its tick, from the top down, inside the picture and
    // clear of the ticks (x = 66 to 70).
    std::vector<CanvasOp> drawn;
    for (const CanvasOp& op : d.canvas.Texts())
        if (op.from.x < 65 && op.from.y < 380) drawn.push_back(op);
    ASSERT_EQ(drawn.size(), c.labels.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE(drawn[k].text);
        EXPECT_EQ(drawn[k].text, c.labels[k]);
        EXPECT_GE(drawn[k].from.x, 0);
        EXPECT_EQ(drawn[k].to.x, 64);
        const std::int32_t tick = Nearest(70 + 300.0L * static_cast<std::int32_t>(k) / axis.intervals);
        EXPECT_EQ(drawn[k].from.y, tick - 6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graph, WideValueGroups,
    ::testing::Values(
        // The axis from CrB's bottom 2 to CrA's top: ten characters, which fit here.
        WideGroupCase{"salinities_to_22_million_beside_ones_to_5",
                      MakeGraphGroup("CrA", 8, 1, 11, {{1, Even(1e6, 2.2e7)}, {2, Even(2.5, 5)}}),
                      {"24200000.0", "21780000.2", "19360000.4", "16940000.6", "14520000.8", "12100001.0",
                       "9680001.2", "7260001.4", "4840001.6", "2420001.8", "2.0"}},
        // "-11111110.2" is eleven characters, and its decimals count.
        WideGroupCase{"water_table_down_to_12_million",
                      MakeGraphGroup("Dw", 6, 1, 11, {{5, Even(-1e6, -12345678)}}),
                      {"0", "-1.23E6", "-2.47E6", "-3.70E6", "-4.94E6", "-6.17E6", "-7.41E6", "-8.64E6", "-9.88E6",
                       "-1.11E7", "-1.23E7"}},
        // "2090000000.0" loses its zero decimals, as all its neighbours do.
        WideGroupCase{"irrigation_from_1_1_to_1_9_billion",
                      MakeGraphGroup("It", 5, 1, 11, {{1, Even(1.1e9, 1.9e9)}}),
                      {"2090000000", "1881100000", "1672200000", "1463300000", "1254400000", "1045500000",
                       "836600000", "627700000", "418800000", "209900000", "1000000"}},
        WideGroupCase{"salt_storage_to_a_billion", MakeGraphGroup("Zs", 6, 1, 11, {{6, Even(0, 1e9)}}),
                      {"1100000000", "990000000", "880000000", "770000000", "660000000", "550000000", "440000000",
                       "330000000", "220000000", "110000000"}},
        WideGroupCase{"salt_storage_to_a_million", MakeGraphGroup("Zs", 6, 1, 11, {{6, Even(0, 1e6)}}),
                      {"1100000.0", "990000.0", "880000.0", "770000.0", "660000.0", "550000.0", "440000.0",
                       "330000.0", "220000.0", "110000.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    GraphGroup group;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedGroups : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedGroups, AreRefusedWithTheFileAndTheReasonBeforeAnythingIsDrawn) {
    const RefusedCase& c = GetParam();
    GraphGroup g = c.group;
    RecordingCanvas canvas;
    GraphScaling s;
    try {
        DrawGraphPicture(g, s, canvas, '.');
        ADD_FAILURE() << "drawn";
    } catch (const GraphRefusedError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(canvas.ops.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Graph, RefusedGroups,
    ::testing::Values(
        RefusedCase{"salt_storage_reaching_2_billion", MakeGraphGroup("Zs", 6, 1, 11, {{6, Even(1e9, 2e9)}}),
                    "The graph of \"/data/run1.res\" is not made: its values reach 2000000000, beyond what its value "
                    "axis can hold: the axis, which ends a tenth above the largest value, runs between whole "
                    "numbers from -2147483648 to 2147483647. The values can be read in the group's table."},
        RefusedCase{"water_table_3_billion_down", MakeGraphGroup("Dw", 6, 1, 2, {{5, {-1, -3e9}}}),
                    "The graph of \"/data/run1.res\" is not made: its values reach -3000000000, beyond what its value "
                    "axis can hold: the axis, which ends a tenth above the largest value, runs between whole "
                    "numbers from -2147483648 to 2147483647. The values can be read in the group's table."},
        RefusedCase{"rotation_keys_of_1e300", MakeGraphGroup("Kr", 5, 1, 2, {{5, {1e300, 1}}}),
                    "The graph of \"/data/run1.res\" is not made: its values reach 1E300, too far outside its value "
                    "axis from 0 to 10 to be drawn. The values can be read in the group's table."},
        RefusedCase{"efficiencies_of_1e12_percent", MakeGraphGroup("FfA", 6, 1, 2, {{1, {1e12, 50}}}),
                    "The graph of \"/data/run1.res\" is not made: its values reach 1000000000000, too far outside "
                    "its value axis from 0 to 120 to be drawn. The values can be read in the group's table."}),
    [](const auto& info) { return std::string(info.param.name); });

// A face so wide that no form of the labels fits left of the axis.
TEST(RefusedGroups, LabelsThatFitInNoForm) {
    struct WideCanvas : RecordingCanvas {
        std::int32_t TextWidth(const std::string& text) override { return 20 * static_cast<std::int32_t>(text.size()); }
    } canvas;
    GraphGroup g = MakeGraphGroup("Zs", 6, 1, 11, {{6, Even(1.5, 10)}});
    GraphScaling s;
    try {
        DrawGraphPicture(g, s, canvas, '.');
        ADD_FAILURE() << "drawn";
    } catch (const GraphRefusedError& e) {
        EXPECT_EQ(std::string(e.what()), "The graph of \"/data/run1.res\" is not made: the labels of its value axis "
                                         "from 0 to 12 fit left of the axis in no form. The values can be read in "
                                         "the group's table.");
    }
    EXPECT_TRUE(canvas.ops.empty());
}

}  // namespace
