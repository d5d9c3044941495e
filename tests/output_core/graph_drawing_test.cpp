// The graph drawn on the recording canvas: the order and coordinates of the
// titles, axis labels, ticks, legends and curves for a few groups, the
// decisions taken before anything is drawn, and the group in hand left as it was.
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/graph_drawing.h"
#include "output/core/group_in_hand.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/support/recording_canvas.h"

namespace {

// Collects, in drawing order, the texts whose start lies left of xMax. With 65 it keeps the
// value-axis labels, which end at x = 64, and drops the time axis' "0", which starts at x = 65.
// Titles and legends start further right and are dropped as well.
std::vector<std::string> TextsBetween(const RecordingCanvas& c, std::int32_t xMax) {
    std::vector<std::string> out;
    for (const CanvasOp& op : c.Texts())
        if (op.from.x < xMax) out.push_back(op.text);
    return out;
}

// The tick lines left of the value axis, by their y.
std::vector<std::int32_t> ValueTicks(const RecordingCanvas& c) {
    // A value tick is a horizontal line from the value axis at x = 70 to x = 66, so four pixels
    // long. Ticks are returned in the order they were drawn, which the tests expect to be from the
    // top down.
    std::vector<std::int32_t> ys;
    for (const CanvasOp& op : c.Lines())
        if (op.from.x == 70 && op.to.x == 66 && op.from.y == op.to.y) ys.push_back(op.from.y);
    return ys;
}

// Two recordings match only if they hold the same number of operations and every recorded field of
// each pair is equal, in the same order.
bool SameOps(const RecordingCanvas& a, const RecordingCanvas& b) {
    if (a.ops.size() != b.ops.size()) return false;
    for (std::size_t i = 0; i < a.ops.size(); ++i) {
        const CanvasOp &x = a.ops[i], &y = b.ops[i];
        if (x.kind != y.kind || x.from != y.from || x.to != y.to || x.text != y.text || x.brush != y.brush ||
            x.pen != y.pen || x.penWidth != y.penWidth || x.penStyle != y.penStyle || x.font != y.font ||
            x.bold != y.bold)
            return false;
    }
    return true;
}

// The first operation fills the whole 748 by 448 picture white. The two titles follow at x = 120,
// fifteen pixels apart.
TEST(GraphDrawing, BackgroundThenTitlesInTealOnWhite) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 7, 2, 2, {{1, {1, 2, 7, 3}}}));
    ASSERT_GE(c.ops.size(), 3u);
    EXPECT_EQ(c.ops[0].kind, CanvasOp::Kind::Fill);
    EXPECT_EQ(c.ops[0].from, (PixelPoint{0, 0}));
    EXPECT_EQ(c.ops[0].to, (PixelPoint{747, 447}));
    EXPECT_EQ(c.ops[0].brush, kWhite);
    EXPECT_EQ(c.ops[1].text, "\"First title\" ");
    EXPECT_EQ(c.ops[1].from, (PixelPoint{120, 15}));
    EXPECT_EQ(c.ops[2].from, (PixelPoint{120, 30}));
    for (int i : {1, 2}) {
        EXPECT_EQ(c.ops[i].font, kTeal);
        EXPECT_EQ(c.ops[i].brush, kWhite);
        EXPECT_TRUE(c.ops[i].bold);
    }
}

TEST(GraphDrawing, RootZoneSalinityZeroToSeven) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 7, 2, 2, {{1, {0, 2, 7, 3}}}));
    // Axis 0 to 9 in 9 intervals: 9.0 at the top down to 1.0; the bottom unlabelled.
    EXPECT_EQ(TextsBetween(c, 65),
              (std::vector<std::string>{"9.0", "8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0", "1.0"}));
    // At six pixels a character, "9.0" is 18 pixels wide, so it starts at 64 - 18 = 46. Its top is
    // 6 pixels above the tick.
    const CanvasOp* top = c.FindText("9.0");
    ASSERT_NE(top, nullptr);
    // Ends 6 pixels left of the axis, centred on the tick at y = 70.
    EXPECT_EQ(top->from, (PixelPoint{64 - 18, 70 - 6}));
    EXPECT_EQ(top->font, kMaroon);
    EXPECT_EQ(top->brush, kLabelGround);
    EXPECT_EQ(ValueTicks(c), (std::vector<std::int32_t>{70, 103, 137, 170, 203, 237, 270, 303, 337, 370}));
    // The time axis' "0" sits just right of and below the corner of the axes, at x = 65, y = 380.
    const CanvasOp* zero = c.FindText("0");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->from, (PixelPoint{65, 380}));
    EXPECT_EQ(c.FindText("Year")->from, (PixelPoint{625, 395}));
    EXPECT_EQ(c.FindText("Soil salinity, EC in dS/m")->from, (PixelPoint{80, 55}));
    // The remark is drawn in plain type, unlike the bold legend "CrA".
    const CanvasOp* remark =
        c.FindText("Only applicable values are shown depending on the value of rotation key Kr");
    ASSERT_NE(remark, nullptr);
    EXPECT_EQ(remark->from, (PixelPoint{300, 45}));
    EXPECT_FALSE(remark->bold);
    EXPECT_TRUE(c.FindText("CrA")->bold);
}

// One group with the value-axis labels it should get and whether its bottom tick is labelled.
struct BottomCase {
    const char* name;
    GraphGroup group;
    std::vector<std::string> labels;  // from the top down
    bool bottomLabelled;               // the last of them stands at the bottom tick
};

// Lets gtest name the case by its name in failure messages.
void PrintTo(const BottomCase& c, std::ostream* os) { *os << c.name; }

class GraphAxisBottom : public ::testing::TestWithParam<BottomCase> {};

// A bottom other than 0 carries its label, as the water table's does, so the
// time axis' "0" at that corner is not taken for it; a bottom of 0 has none.
TEST_P(GraphAxisBottom, IsLabelledWhereItIsNotZero) {
    // The labels must come out in the given order, and the last one must end at x = 64. It stands
    // at the bottom tick only where the bottom is labelled.
    const BottomCase& p = GetParam();
    RecordingCanvas c = Drawn(p.group);
    EXPECT_EQ(TextsBetween(c, 65), p.labels);
    const CanvasOp* last = c.FindText(p.labels.back());
    ASSERT_NE(last, nullptr);
    // Ends 6 pixels left of the axis, centred on its tick (half of 13 pixels is 6).
    EXPECT_EQ(last->from.x + c.TextWidth(p.labels.back()), 64);
    // With bottomLabelled false the last label must stand higher, at a tick above the bottom at y
    // = 370.
    EXPECT_EQ(last->from.y == 370 - 6, p.bottomLabelled);
    EXPECT_EQ(last->font, kMaroon);
    EXPECT_EQ(c.FindText("0")->from, (PixelPoint{65, 380}));
}

// The names are used as test-name suffixes, so each holds only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Groups, GraphAxisBottom,
    ::testing::Values(
        // 2.3 to 6 dS/m: axis 2 to 8 in 6 intervals.
        BottomCase{"salinity_from_2", MakeGraphGroup("CrA", 7, 2, 2, {{1, {2.3, 3, 6, 4}}}),
                   {"8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0"}, true},
        // 0.5 to 0.8 m.dS/m, shown times 10: axis 4 to 10 in 6 intervals.
        BottomCase{"salt_storage_from_4", MakeGraphGroup("Zs", 6, 2, 2, {{6, {0.5, 0.6, 0.8, 0.7}}}),
                   {"10.0", "9.0", "8.0", "7.0", "6.0", "5.0", "4.0"}, true},
        BottomCase{"water_table", MakeGraphGroup("Dw", 6, 2, 2, {{5, {-0.5, -3.2, -2.0, -1.0}}}),
                   {"0.0", "-1.0", "-2.0", "-3.0", "-4.0"}, true},
        BottomCase{"salinity_from_0", MakeGraphGroup("CrA", 7, 2, 2, {{1, {0, 2, 7, 3}}}),
                   {"9.0", "8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0", "1.0"}, false},
        BottomCase{"efficiency", MakeGraphGroup("FfA", 6, 2, 2, {{1, {80, 85, 90, 70}}}),
                   {"100", "80", "60", "40", "20"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The form of a value-axis label: "F" and its decimals for the fixed
// notation, "E" and its mantissa decimals for the exponent form; "0" for a
// zero, which every form writes without decimals or exponent.
std::string LabelForm(const std::string& label, char sep) {
    // In "fixed", leading spaces are allowed for padded labels such as " 8". Group 2 holds the
    // decimals, and its length is 0 when there are none. In "exponent", the mantissa has one digit
    // before its decimals. For example, "2.42E8" gives "E2", "-1E9" gives "E0" and "9.0" gives
    // "F1".
    static const std::regex fixed(R"( *-?\d+([.,](\d+))?)");
    static const std::regex exponent(R"(-?\d([.,](\d+))?E-?\d+)");
    std::smatch m;
    if (label == "0") return "0";
    // A label that holds the separator not in use counts as wrong, so "9.0" fails under ','.
    if (label.find(sep == '.' ? ',' : '.') != std::string::npos) return "other separator";
    if (std::regex_match(label, m, exponent)) return "E" + std::to_string(m[2].length());
    if (std::regex_match(label, m, fixed)) return "F" + std::to_string(m[2].length());
    return "no number";
}

// The labels' one form, where they have one ("" where they have two or none).
std::string OneForm(const std::vector<std::string>& labels, char sep) {
    // Zeros are skipped because every form writes them alike. Any unreadable label, or a second
    // form, gives "". Labels that are all zero give "0". For example, {"0", "-2420000",
    // "-4840000"} gives "F0".
    std::string form;
    for (const std::string& label : labels) {
        const std::string f = LabelForm(label, sep);
        if (f == "0") continue;
        if (f == "no number" || f == "other separator" || (!form.empty() && f != form)) return "";
        form = f;
    }
    return form.empty() ? "0" : form;
}

// One axis with the separator to use, the expected labels and the form they must share.
struct AxisLabelCase {
    const char* name;
    ValueAxis axis;
    char separator;
    std::vector<std::string> labels;  // from the top down
    const char* form;                 // their one form
};

void PrintTo(const AxisLabelCase& c, std::ostream* os) { *os << c.name; }

// The bottom is labelled exactly when it is not zero, following the rule tested by
// GraphAxisBottom.
ValueAxis Axis(std::int64_t top, std::int64_t bottom, std::int32_t intervals, std::int32_t decimals) {
    ValueAxis a;
    a.top = top;
    a.bottom = bottom;
    a.intervals = intervals;
    a.decimals = decimals;
    a.bottomLabel = bottom != 0;
    return a;
}

class ValueAxisLabelForms : public ::testing::TestWithParam<AxisLabelCase> {};

// On the recording canvas a character is 6 pixels wide: a label ending at
// x = 64 takes at most 10 characters. Every label of an axis is written alike,
// ends 6 pixels left of the axis and starts inside the picture.
TEST_P(ValueAxisLabelForms, OneFormThatFitsLeftOfTheAxis) {
    // PlaceValueAxisLabels gives no value when no form fits. Here every case must fit.
    const AxisLabelCase& c = GetParam();
    RecordingCanvas canvas;
    const std::optional<std::vector<PlacedText>> placed = PlaceValueAxisLabels(c.axis, c.separator, canvas);
    ASSERT_TRUE(placed.has_value());
    std::vector<std::string> texts;
    for (const PlacedText& label : *placed) {
        SCOPED_TRACE(label.text);
        texts.push_back(label.text);
        // Each placed width must be the canvas's own measure of the text, and the label must end
        // at x = 64 without starting left of the picture.
        EXPECT_EQ(label.width, canvas.TextWidth(label.text));
        EXPECT_GE(label.x, 0);
        EXPECT_EQ(label.x + label.width, 64);
    }
    EXPECT_EQ(texts, c.labels);
    EXPECT_EQ(OneForm(texts, c.separator), c.form);
    EXPECT_TRUE(canvas.ops.empty());  // measured, not drawn
}

// Ten characters, 60 pixels, fit: "24200000.0" starts at x = 4. At eleven characters, 66 pixels,
// zero decimals are dropped: "242000000.0" becomes "242000000". Where decimals count, as with
// 242000000 down to 2 in ten steps of 24199999.8, which gives "217800000.2", exponents with two
// mantissa decimals are used instead. Whole numbers that are still too wide become exponents too.
INSTANTIATE_TEST_SUITE_P(
    Axes, ValueAxisLabelForms,
    ::testing::Values(
        AxisLabelCase{"ordinary", Axis(9, 0, 9, 1), '.',
                      {"9.0", "8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0", "1.0"}, "F1"},
        // Ten characters still fit, from x = 4: the labels as they are.
        AxisLabelCase{"just_fitting", Axis(24200000, 1000000, 10, 1), '.',
                      {"24200000.0", "21880000.0", "19560000.0", "17240000.0", "14920000.0", "12600000.0",
                       "10280000.0", "7960000.0", "5640000.0", "3320000.0", "1000000.0"},
                      "F1"},
        AxisLabelCase{"just_fitting_with_two_decimals", Axis(2420001, 0, 10, 2), '.',
                      {"2420001.00", "2178000.90", "1936000.80", "1694000.70", "1452000.60", "1210000.50",
                       "968000.40", "726000.30", "484000.20", "242000.10"},
                      "F2"},
        AxisLabelCase{"just_fitting_negative", Axis(0, -9000000, 10, 1), '.',
                      {"0.0", "-900000.0", "-1800000.0", "-2700000.0", "-3600000.0", "-4500000.0", "-5400000.0",
                       "-6300000.0", "-7200000.0", "-8100000.0", "-9000000.0"},
                      "F1"},
        // One character too wide, every decimal a zero: the same labels without them.
        AxisLabelCase{"just_too_wide_zero_decimals", Axis(242000000, 10000000, 10, 1), '.',
                      {"242000000", "218800000", "195600000", "172400000", "149200000", "126000000", "102800000",
                       "79600000", "56400000", "33200000", "10000000"},
                      "F0"},
        AxisLabelCase{"just_too_wide_zero_decimals_under_a_comma", Axis(242000000, 10000000, 10, 1), ',',
                      {"242000000", "218800000", "195600000", "172400000", "149200000", "126000000", "102800000",
                       "79600000", "56400000", "33200000", "10000000"},
                      "F0"},
        AxisLabelCase{"two_zero_decimals", Axis(24200000, 0, 10, 2), '.',
                      {"24200000", "21780000", "19360000", "16940000", "14520000", "12100000", "9680000",
                       "7260000", "4840000", "2420000"},
                      "F0"},
        AxisLabelCase{"just_too_wide_negative_zero_decimals", Axis(0, -24200000, 10, 1), '.',
                      {"0", "-2420000", "-4840000", "-7260000", "-9680000", "-12100000", "-14520000", "-16940000",
                       "-19360000", "-21780000", "-24200000"},
                      "F0"},
        // Decimals that count ("217800000.2"): exponents, two mantissa
        // decimals, each within a tenth of an interval of its value.
        AxisLabelCase{"just_too_wide_decimals_that_count", Axis(242000000, 2, 10, 1), '.',
                      {"2.42E8", "2.18E8", "1.94E8", "1.69E8", "1.45E8", "1.21E8", "9.68E7", "7.26E7", "4.84E7",
                       "2.42E7", "2.00E0"},
                      "E2"},
        AxisLabelCase{"decimals_that_count_under_a_comma", Axis(242000000, 2, 10, 1), ',',
                      {"2,42E8", "2,18E8", "1,94E8", "1,69E8", "1,45E8", "1,21E8", "9,68E7", "7,26E7", "4,84E7",
                       "2,42E7", "2,00E0"},
                      "E2"},
        AxisLabelCase{"negative_decimals_that_count", Axis(0, -12345678, 10, 1), '.',
                      {"0", "-1.23E6", "-2.47E6", "-3.70E6", "-4.94E6", "-6.17E6", "-7.41E6", "-8.64E6", "-9.88E6",
                       "-1.11E7", "-1.23E7"},
                      "E2"},
        // Whole numbers still too wide without their zero decimals.
        AxisLabelCase{"whole_numbers_too_wide", Axis(0, -2000000000, 10, 1), '.',
                      {"0", "-2.0E8", "-4.0E8", "-6.0E8", "-8.0E8", "-1.0E9", "-1.2E9", "-1.4E9", "-1.6E9", "-1.8E9",
                       "-2.0E9"},
                      "E1"},
        AxisLabelCase{"exponents_without_decimals", Axis(0, -5000000000, 5, 0), '.',
                      {"0", "-1E9", "-2E9", "-3E9", "-4E9", "-5E9"}, "E0"},
        AxisLabelCase{"eleven_digits_without_decimals", Axis(24200000000, 0, 10, 0), '.',
                      {"2.42E10", "2.18E10", "1.94E10", "1.69E10", "1.45E10", "1.21E10", "9.68E9", "7.26E9",
                       "4.84E9", "2.42E9"},
                      "E2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Labels that fit in no form leave the axis without labels: the graph is refused.
TEST(GraphDrawing, LabelsThatFitInNoFormAreNotPlaced) {
    // Each character here is 20 pixels wide, so only three characters fit left of x = 64.
    struct WideCanvas : RecordingCanvas {
        std::int32_t TextWidth(const std::string& text) override { return 20 * static_cast<std::int32_t>(text.size()); }
    } canvas;
    EXPECT_TRUE(PlaceValueAxisLabels(Axis(9, 0, 9, 1), '.', canvas).has_value());  // "9.0": 60 pixels
    EXPECT_FALSE(PlaceValueAxisLabels(Axis(12, 0, 8, 1), '.', canvas).has_value());  // "1.2E1": 100
    // Even the exponent form "2.42E8" takes 120 pixels.
    EXPECT_FALSE(PlaceValueAxisLabels(Axis(242000000, 2, 10, 1), '.', canvas).has_value());
}

// Salt storage to 220 million: every label drawn inside the picture, each
// the value of its tick.
TEST(GraphDrawing, WideValueLabelsStayInsideThePicture) {
    // The largest value, 220 million, with its head room gives the top label 242000000. That is
    // eleven characters with ".0", so it is drawn without decimals.
    RecordingCanvas c = Drawn(MakeGraphGroup("Zs", 6, 1, 4, {{6, {1e7, 5e7, 1e8, 2.2e8}}}));
    const std::vector<std::string> labels = TextsBetween(c, 65);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "242000000");
    for (const std::string& label : labels) {
        const CanvasOp* op = c.FindText(label);
        ASSERT_NE(op, nullptr);
        EXPECT_GE(op->from.x, 0) << label;
        EXPECT_EQ(op->from.x + c.TextWidth(label), 64) << label;
    }
}

// The ticks are 50 pixels apart from y = 120 down to the bottom. "80" is 12 pixels wide, so it
// starts at 52 and 6 pixels above its tick at 170.
TEST(GraphDrawing, EfficiencyTicksAndLabels) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("FfA", 6, 2, 2, {{1, {80, 85, 90, 70}}}));
    EXPECT_EQ(ValueTicks(c), (std::vector<std::int32_t>{120, 170, 220, 270, 320, 370}));
    EXPECT_EQ(TextsBetween(c, 65), (std::vector<std::string>{"100", "80", "60", "40", "20"}));
    const CanvasOp* label = c.FindText("80");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->from, (PixelPoint{64 - 12, 170 - 6}));
}

// This group's titles stand 5 pixels higher than the others, at y = 10 and 25. Its only legend
// sits at (80, 50).
TEST(GraphDrawing, WaterTableHangsFromTheSurface) {
    const RecordingCanvas c =
        Drawn(MakeGraphGroup("Dw", 6, 2, 2, {{5, {-0.5, -3.2, -2.0, -1.0}}}));
    EXPECT_EQ(TextsBetween(c, 65), (std::vector<std::string>{"0.0", "-1.0", "-2.0", "-3.0", "-4.0"}));
    EXPECT_EQ(c.ops[1].from, (PixelPoint{120, 10}));
    EXPECT_EQ(c.ops[2].from, (PixelPoint{120, 25}));
    const CanvasOp* legend = c.FindText("Dw");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->from, (PixelPoint{80, 50}));
    EXPECT_EQ(legend->font, kNavy);
    // No caption: between the titles and the legend only axis texts.
    EXPECT_EQ(c.FindText("Depth of the water table Dw in m"), nullptr);
    // Bars for rows 1 to 3 from the zero line y = 70 down to the depth.
    std::vector<CanvasOp> bars;
    // Bars are the fills that start on the zero line, which leaves out the white background.
    for (const CanvasOp& op : c.Fills())
        if (op.from.y == 70 && op.brush != kWhite) bars.push_back(op);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].from, (PixelPoint{220, 70}));
    // On the axis from 0 to -4 over 300 pixels, -3.2 lies (-3.2 + 4) * 300 / 4 = 60 pixels above
    // the bottom, so the bar ends at y = 310. Row 1 spans x = 220 to 370.
    EXPECT_EQ(bars[0].to, (PixelPoint{370, 370 - Nearest((-3.2L + 4) * 300 / 4)}));
    EXPECT_EQ(bars[0].brush, kSilver);  // row 1: season 2
    EXPECT_EQ(bars[1].brush, kOlive);   // row 2: season 1
}

// The labels are padded to two characters, so " 8" follows "10". A key of 4 out of 10 gives a bar
// 120 pixels high, ending at y = 250.
TEST(GraphDrawing, RotationKeysDrawBarsUpFromTheBottom) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("Kr", 5, 2, 2, {{5, {0, 4, 0, 10}}}));
    EXPECT_EQ(TextsBetween(c, 65), (std::vector<std::string>{"10", " 8", " 6", " 4", " 2"}));
    EXPECT_EQ(c.FindText("Crop rotation index (-)")->font, kNavy);
    std::vector<CanvasOp> bars;
    for (const CanvasOp& op : c.Fills())
        if (op.brush != kWhite) bars.push_back(op);
    // The three bars are those of rows 0 to 2. The bar for key 0 has no height, and the bar for
    // key 10 reaches the top, y = 70.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].from, (PixelPoint{220, 250}));  // key 4 of 10
    EXPECT_EQ(bars[0].to, (PixelPoint{370, 370}));
    EXPECT_EQ(bars[1].from.y, bars[1].to.y);  // key 0: no height
    EXPECT_EQ(bars[2].from, (PixelPoint{520, 70}));
}

// Column 2 holds 0.2 and 0.3, which are shown times 10. Column 5 holds thousandths, which are
// shown times 1000. The legends stand 50 pixels apart on y = 70, each in its curve's colour.
TEST(GraphDrawing, LegendsOfThreeColumnsWithTheirFactors) {
    const RecordingCanvas c = Drawn(MakeGraphGroup(
        "CrA", 7, 1, 2, {{1, {2, 3}}, {2, {0.2, 0.3}}, {5, {0.002, 0.003}}}));
    EXPECT_EQ(c.FindText("CrA")->from, (PixelPoint{85, 70}));
    EXPECT_EQ(c.FindText("CrB*10")->from, (PixelPoint{135, 70}));
    EXPECT_EQ(c.FindText("C0*1000")->from, (PixelPoint{185, 70}));
    EXPECT_EQ(c.FindText("CrB*10")->font, kGreen);
    // The legend text is built from the column's name and the factor passed in, whatever the
    // factor the data would give.
    EXPECT_EQ(LegendText(GraphKey::CrA, 2, 1000), "CrB*1000");
}

// A value of -1 marks a not applicable season. Each of those seasons becomes a dotted, level,
// 1-pixel segment that keeps the height of the season before it. Those segments are white in the
// first three years and silver in the last two. The solid blue 2-pixel segments rise from where
// the dotted ones end.
TEST(GraphDrawing, NotApplicableSeasonsAreGapsThenDottedInTheLastTwoYears) {
    // Two seasons over five years; the second season is not applicable.
    const RecordingCanvas c =
        Drawn(MakeGraphGroup("CrA", 7, 2, 5, {{1, {3, -1, 3.5, -1, 4, -1, 4.5, -1, 5, -1}}}));
    // The column's nine segments follow its legend.
    const int legend = c.IndexOfText("CrA");
    ASSERT_GE(legend, 0);
    std::vector<CanvasOp> segments;
    // The loop takes the first nine line operations after the legend and skips any other kind of
    // operation in between.
    for (std::size_t i = static_cast<std::size_t>(legend) + 1; i < c.ops.size() && segments.size() < 9; ++i)
        if (c.ops[i].kind == CanvasOp::Kind::Line) segments.push_back(c.ops[i]);
    ASSERT_EQ(segments.size(), 9u);
    for (int j : {1, 3, 5, 7, 9}) {
        const CanvasOp& seg = segments[static_cast<std::size_t>(j - 1)];
        SCOPED_TRACE(j);
        EXPECT_EQ(seg.penStyle, PenStyle::Dotted);
        EXPECT_EQ(seg.penWidth, 1);
        EXPECT_EQ(seg.pen, j < 6 ? kWhite : kSilver);
        EXPECT_EQ(seg.from.y, seg.to.y);  // the first season's height kept
    }
    for (int j : {2, 4, 6, 8}) {
        const CanvasOp& seg = segments[static_cast<std::size_t>(j - 1)];
        SCOPED_TRACE(j);
        EXPECT_EQ(seg.penStyle, PenStyle::Solid);
        EXPECT_EQ(seg.penWidth, 2);
        EXPECT_EQ(seg.pen, kBlue);
        EXPECT_EQ(seg.from.y, segments[static_cast<std::size_t>(j - 2)].to.y);
    }
    // Ten seasons share 600 pixels, 60 each, so row 0 ends at x = 130.
    EXPECT_EQ(segments[0].from, (PixelPoint{130, segments[0].to.y}));
}

// Each year is 150 pixels wide. Its number stands 5 pixels left of the year's end, at y = 380.
TEST(GraphDrawing, YearLabelsAndTicksOfTwoSeasonsOverFourYears) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("CrA", 7, 2, 4, {{1, {1, 2, 3, 4, 5, 6, 7, 8}}}));
    for (int year = 1; year <= 4; ++year) {
        const CanvasOp* label = c.FindText(std::to_string(year));
        ASSERT_NE(label, nullptr) << year;
        EXPECT_EQ(label->from, (PixelPoint{70 + 150 * year - 5, 380}));
    }
    // The ticks below the time axis are collected as the x and length of each. Ticks at season
    // ends are 4 pixels long and ticks at year ends are 6.
    std::vector<std::pair<std::int32_t, std::int32_t>> ticks;  // x, length
    for (const CanvasOp& op : c.Lines())
        if (op.from.y == 370 && op.from.x == op.to.x && op.to.y > 370 && op.from.x > 70)
            ticks.emplace_back(op.from.x, op.to.y - 370);
    EXPECT_EQ(ticks, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {145, 4}, {220, 6}, {295, 4}, {370, 6}, {445, 4}, {520, 6}, {595, 4}, {670, 6}}));
}

// The axes are drawn after the curves, so they lie on top of them. The footer comes last.
TEST(GraphDrawing, AxesOverTheCurvesAndTheFooterLast) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("Zs", 6, 1, 3, {{6, {1, 2, 3}}}));
    const std::size_t n = c.ops.size();
    ASSERT_GE(n, 3u);
    // The value axis starts 4 pixels below the time axis and runs up to y = 70.
    EXPECT_EQ(c.ops[n - 3].from, (PixelPoint{70, 374}));
    EXPECT_EQ(c.ops[n - 3].to, (PixelPoint{70, 70}));
    EXPECT_EQ(c.ops[n - 2].from, (PixelPoint{70, 370}));
    EXPECT_EQ(c.ops[n - 2].to, (PixelPoint{670, 370}));
    // The salt-storage group leaves its navy pen for the axes.
    EXPECT_EQ(c.ops[n - 2].pen, kNavy);
    EXPECT_EQ(c.ops[n - 1].text, "Korvane: run1.res");
    EXPECT_EQ(c.ops[n - 1].from, (PixelPoint{70, 415}));
    EXPECT_EQ(c.ops[n - 1].font, kMaroon);
}

// There are three rows of one season each, 200 pixels apart, so row 0 ends at x = 270. By the
// code, column 1's steps sit 1 pixel left and 2 lower, and column 2's sit 1 pixel right and 2
// higher.
TEST(GraphDrawing, OffsetStepsOfTheIrrigationGroup) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("It", 5, 1, 3, {{1, {1, 1, 1}}, {2, {1, 1, 1}}}));
    // Column 1 one pixel left and two lower, column 2 on the values: rise, then level.
    const int first = c.IndexOfText("It");
    const int second = c.IndexOfText("Is");
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    // The line right after each legend is that column's first rise. The line after it is the level
    // step that follows.
    const CanvasOp& rise1 = c.ops[static_cast<std::size_t>(first) + 1];
    const CanvasOp& level1 = c.ops[static_cast<std::size_t>(first) + 2];
    const CanvasOp& rise2 = c.ops[static_cast<std::size_t>(second) + 1];
    const std::int32_t y = 370 - 150;  // 1 on the axis 0 to 2
    EXPECT_EQ(rise1.from, (PixelPoint{270 - 1, y + 2}));
    EXPECT_EQ(level1.to, (PixelPoint{470 - 1, y + 2}));
    EXPECT_EQ(rise2.from, (PixelPoint{270 + 1, y - 2}));
}

// Drawing must depend only on the group, not on anything left over from an earlier drawing.
TEST(GraphDrawing, TheSameGroupDrawnTwiceGivesTheSamePicture) {
    const GraphGroup g = MakeGraphGroup("CrA", 7, 2, 3, {{1, {3, -1, 3.5, -1, 4, 2}}, {2, {0.1, 0.2, 0.3, 0, 0, 0}}});
    EXPECT_TRUE(SameOps(Drawn(g), Drawn(g)));
}

// A group and whether the graph finds anything in it to draw.
struct NoDataCase {
    const char* name;
    GraphGroup group;
    bool hasData;
};

void PrintTo(const NoDataCase& c, std::ostream* os) { *os << c.name; }

class GraphNoData : public ::testing::TestWithParam<NoDataCase> {};

// The sentinel 77 in AxisMax[1] shows that a refused group is turned down before any scaling is
// written or anything is drawn. GraphHasData and DrawGraphPicture must agree on each case.
TEST_P(GraphNoData, DecidedBeforeAnythingIsDrawn) {
    GraphGroup g = GetParam().group;
    EXPECT_EQ(GraphHasData(g), GetParam().hasData);
    RecordingCanvas canvas;
    GraphScaling s;
    s.AxisMax[1] = 77;
    EXPECT_EQ(DrawGraphPicture(g, s, canvas, '.'), GetParam().hasData);
    if (!GetParam().hasData) {
        EXPECT_TRUE(canvas.ops.empty());
        EXPECT_EQ(s.AxisMax[1], 77);
    }
}

// GraphKeyOf turns the text into the group's key. The case "Xyz" stands for a key the graph does
// not know.
GraphGroup WithKey(GraphGroup g, const char* key) {
    g.Key = GraphKeyOf(key);
    return g;
}

// Each series is cut to at most `rows` values, in step with RowCount. Columns are numbered from 1
// to kGroupColumns.
GraphGroup WithRows(GraphGroup g, std::int32_t rows) {
    g.RowCount = rows;
    for (int i = 1; i <= kGroupColumns; ++i) g.Series[i].SetLength(std::min(g.Series[i].Length(), rows));
    return g;
}

// The cases cover columns that each key reads or ignores, all-zero data (refused for salinities,
// drawn for rotation keys), unknown keys and too few rows.
INSTANTIATE_TEST_SUITE_P(
    Drawing, GraphNoData,
    ::testing::Values(
        NoDataCase{"salinities all zero", MakeGraphGroup("CrA", 7, 2, 2, {{1, {0, 0, -1, 0}}}), false},
        NoDataCase{"salinity in one column", MakeGraphGroup("CrA", 7, 2, 2, {{7, {0, 0, 1, 0}}}), true},
        NoDataCase{"salt storage not present", MakeGraphGroup("Zs", 6, 2, 2, {{1, {1, 2, 3, 4}}}), false},
        NoDataCase{"discharge only in the depth column", MakeGraphGroup("Gd", 6, 1, 2, {{5, {1, 2}}}), false},
        NoDataCase{"efficiency file with only JsB", MakeGraphGroup("FfA", 5, 1, 2, {{5, {40, 50}}}), true},
        NoDataCase{"efficiency with only EaU", MakeGraphGroup("FfA", 6, 1, 2, {{6, {40, 50}}}), false},
        NoDataCase{"area file with only Uc", MakeGraphGroup("A", 4, 1, 2, {{4, {10, 10}}}), true},
        NoDataCase{"area with only the key", MakeGraphGroup("A", 5, 1, 2, {{5, {400, 400}}}), false},
        NoDataCase{"rotation keys all zero", MakeGraphGroup("Kr", 5, 1, 2, {{5, {0, 0}}}), true},
        NoDataCase{"water table below the surface", MakeGraphGroup("Dw", 6, 1, 2, {{5, {-1, -2}}}), true},
        NoDataCase{"a key the graph does not know",
                   WithKey(MakeGraphGroup("CrA", 7, 1, 2, {{1, {1, 2}}}), "Xyz"), false},
        NoDataCase{"no rows", WithRows(MakeGraphGroup("CrA", 7, 2, 1, {{1, {1, 2}}}), 0), false},
        NoDataCase{"fewer rows than seasons",
                   [] {
                       // Two rows of a three-season group with Ny set to 0 leave not one whole
                       // year.
                       GraphGroup g = WithRows(MakeGraphGroup("CrA", 7, 3, 1, {{1, {1, 2, 3}}}), 2);
                       g.Ny = 0;
                       return g;
                   }(),
                   false}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes '_'.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The group has two seasons over two years, cut to three rows while it is in hand.
TEST(GraphDrawing, AGroupCutShortInsideAYearStopsAtItsLastRow) {
    TDataMod dm;
    ColumnFlags present{};
    GraphGroup full = MakeGraphGroup("CrA", 7, 2, 2, {{1, {1, 2, 3, 4}}});
    PutGroupInHand(dm, present, full, "CrA");
    dm.RowCount = 3;  // the last block of the file is missing
    // The series are shortened too, so they stay as long as RowCount says.
    for (int i = 1; i <= kGroupColumns; ++i) dm.Series[i].SetLength(std::min(dm.Series[i].Length(), 3));
    GraphGroup g = CopyGroupInHand(dm, present);
    EXPECT_EQ(g.RowCount, 3);
    EXPECT_EQ(g.Ny, 2);
    RecordingCanvas c;
    GraphScaling s;
    ASSERT_TRUE(DrawGraphPicture(g, s, c, '.'));
    // Season ends are filled in for the three rows that exist. The fourth slot stays 0.
    EXPECT_EQ(s.PointX.Items(), (std::vector<std::int32_t>{220, 370, 520, 0}));
    EXPECT_NE(c.FindText("1"), nullptr);
    EXPECT_EQ(c.FindText("2"), nullptr);  // year 2 never ends
}

// The copy may be changed while it is drawn, for example scaled by a factor or given durations.
// The series, the present flags and the durations of the group in hand must stay as they were.
TEST(GraphDrawing, TheGroupInHandIsNeverChanged) {
    TDataMod dm;
    ColumnFlags present{};
    const GraphGroup source =
        MakeGraphGroup("CrA", 7, 2, 2, {{1, {0.002, -1, 0.004, 0.003}}, {2, {1, -1, 2, 3}}}, {0, 0});
    PutGroupInHand(dm, present, source, "CrA");
    const DataSetVar before = dm.Series;
    const ColumnFlags presentBefore = present;
    GraphGroup g = CopyGroupInHand(dm, present);
    RecordingCanvas c;
    GraphScaling s;
    ASSERT_TRUE(DrawGraphPicture(g, s, c, '.'));
    // Column 1 holds thousandths, so drawing picks the factor 1000 for it.
    EXPECT_EQ(s.SeriesFactor[1], 1000);
    EXPECT_TRUE(dm.Series == before);
    EXPECT_TRUE(present == presentBefore);
    EXPECT_EQ(dm.GroupTs[1], 0.0);  // the copy's durations were filled in, not the group in hand's
    EXPECT_EQ(g.Ts[1], 6.0);
}

// The labels shown are those of a 0 to 1 axis with two decimals. DrawnValueAxis reports the same
// top and bottom that the labels show.
TEST(GraphDrawing, AnAxisWithoutHeightIsLabelledAsItIsMapped) {
    // Values so small that even with the factor 1000 the axis rounds to 0 to 0:
    // the values are mapped on an axis one unit high, and labelled so.
    GraphGroup g = MakeGraphGroup("CrA", 7, 1, 2, {{1, {1e-300, 2e-300}}});
    RecordingCanvas c;
    GraphScaling s;
    ASSERT_TRUE(DrawGraphPicture(g, s, c, '.'));
    ASSERT_EQ(s.AxisMin[1], 0);
    ASSERT_EQ(s.AxisMax[1], 0);
    EXPECT_EQ(TextsBetween(c, 65), (std::vector<std::string>{"1.00", "0.80", "0.60", "0.40", "0.20"}));
    const ValueAxis axis = DrawnValueAxis(g, s);
    EXPECT_EQ(axis.top, 1);
    EXPECT_EQ(axis.bottom, 0);
    // Values this close to 0 lie at the bottom of the axis, y = 370.
    EXPECT_EQ(s.PointY[1][1], 370);
}

// With ',' the top label of the 0 to 9 axis is written "9,0".
TEST(GraphDrawing, CommaSeparatorInTheLabels) {
    GraphGroup g = MakeGraphGroup("CrA", 7, 1, 2, {{1, {0, 7}}});
    RecordingCanvas c;
    GraphScaling s;
    ASSERT_TRUE(DrawGraphPicture(g, s, c, ','));
    EXPECT_NE(c.FindText("9,0"), nullptr);
}

}  // namespace

namespace {

// One group, with the legend its curve follows and how that curve's first rise is drawn.
struct CurveCase {
    const char* name;
    GraphGroup group;
    const char* legend;
    std::int32_t offset;  // of the first rise from the end of row 0's season
    int penWidth;
    Colour pen;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class GraphCurves : public ::testing::TestWithParam<CurveCase> {};

// The operation right after the legend must be a vertical line. With two seasons over two years,
// that line stands at row 0's season end plus the offset. The legend is written in the curve's pen
// colour.
TEST_P(GraphCurves, FirstRiseAfterTheLegend) {
    const CurveCase& c = GetParam();
    const RecordingCanvas canvas = Drawn(c.group);
    const int legend = canvas.IndexOfText(c.legend);
    ASSERT_GE(legend, 0) << c.legend;
    ASSERT_LT(static_cast<std::size_t>(legend) + 1, canvas.ops.size());
    const CanvasOp& rise = canvas.ops[static_cast<std::size_t>(legend) + 1];
    EXPECT_EQ(rise.kind, CanvasOp::Kind::Line);
    EXPECT_EQ(rise.from.x, 220 + c.offset);  // row 0 ends at x = 220 (two seasons over two years)
    EXPECT_EQ(rise.to.x, rise.from.x);
    EXPECT_EQ(rise.penWidth, c.penWidth);
    EXPECT_EQ(rise.pen, c.pen);
    EXPECT_EQ(canvas.ops[static_cast<std::size_t>(legend)].font, c.pen);
}

// For some keys the legend is not the key itself: column 5 of "Cxf" is "Ci", column 3 of "Gd" is
// "Gb" and column 4 of "LrA" is "LrAve".
INSTANTIATE_TEST_SUITE_P(
    Drawing, GraphCurves,
    ::testing::Values(
        CurveCase{"Cxf column 5 steps without offset, wide",
                  MakeGraphGroup("Cxf", 7, 2, 2, {{5, {1, 2, 3, 4}}}), "Ci", 0, 2, kSilver},
        CurveCase{"EaU steps without offset", MakeGraphGroup("EaU", 6, 2, 2, {{6, {1, 2, 3, 4}}}), "EaU", 0, 1,
                  kNavy},
        CurveCase{"Gd column 3 two pixels right", MakeGraphGroup("Gd", 6, 2, 2, {{3, {1, 2, 3, 4}}}), "Gb", 2, 1,
                  kGreen},
        CurveCase{"FfA column 1 one pixel left", MakeGraphGroup("FfA", 6, 2, 2, {{1, {50, 60, 70, 80}}}), "FfA", -1,
                  1, kGreen},
        CurveCase{"LrA column 4 three pixels right", MakeGraphGroup("LrA", 4, 2, 2, {{4, {1, 2, 3, 4}}}), "LrAve", 3,
                  1, Colour{0, 255, 0}}),
    [](const auto& info) {
        // Spaces in the names become '_' for gtest.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Row k's season ends at x = 70 + 150 * (k + 1), so segment k joins the end of row k - 1 to the
// end of row k, with no level steps in between.
TEST(GraphDrawing, SaltStorageIsOnePolyline) {
    const RecordingCanvas c = Drawn(MakeGraphGroup("Zs", 6, 2, 2, {{6, {1, 2, 3, 4}}}));
    const int legend = c.IndexOfText("Zs");
    ASSERT_GE(legend, 0);
    // Three segments, each from the end of one row's season to the next.
    for (int k = 1; k <= 3; ++k) {
        const CanvasOp& seg = c.ops[static_cast<std::size_t>(legend + k)];
        EXPECT_EQ(seg.from.x, 70 + 150 * k);
        EXPECT_EQ(seg.to.x, 70 + 150 * (k + 1));
        EXPECT_EQ(seg.pen, kNavy);
    }
    EXPECT_EQ(c.FindText("Salt storage Zs in m.dS/m")->font, kNavy);
}

// Column 5 holds the key read with the group, and no legend is drawn for it. This remark text
// stands at x = 293 rather than the 300 of the salinity remark.
TEST(GraphDrawing, AreaLegendsShowTheNamesAlone) {
    const RecordingCanvas c =
        Drawn(MakeGraphGroup("A", 5, 1, 2, {{1, {60, 60}}, {4, {0.5, 0.5}}, {5, {4, 4}}}));
    EXPECT_NE(c.FindText("Uc"), nullptr);
    EXPECT_EQ(c.FindText("Kr"), nullptr);  // the key read with the group is not drawn
    EXPECT_EQ(c.FindText("Area fractions (%)")->font, kMaroon);
    EXPECT_EQ(
        c.FindText("Only applicable values are shown depending on the parameter values employed")->from,
        (PixelPoint{293, 45}));
}

}  // namespace
