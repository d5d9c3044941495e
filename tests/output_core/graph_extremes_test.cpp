// Groups at the edges of what a result or group file can hold: one row, 400
// rows, only negative values, values near the limits of a double. Each is
// drawn, or refused with "No data present" or a range error before anything
// is drawn, and every line it draws costs no more pixels than the picture
// holds, however far off the picture its points lie.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "output/core/graph_drawing.h"
#include "platform/core/errors.h"
#include "platform/core/line_pixels.h"
#include "tests/output_core/graph_test_groups.h"
#include "tests/support/recording_canvas.h"

namespace {

enum class Outcome { Drawn, NoData, TooLarge };

struct ExtremeCase {
    const char* name;
    GraphGroup group;
    Outcome outcome;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

// n rows of one value pattern.
std::vector<double> Rows(int n, double (*value)(int)) {
    std::vector<double> v;
    for (int r = 0; r < n; ++r) v.push_back(value(r));
    return v;
}

class GraphExtremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(GraphExtremes, DrawnOrRefusedCleanly) {
    const ExtremeCase& c = GetParam();
    GraphGroup g = c.group;
    RecordingCanvas canvas;
    GraphScaling s;
    switch (c.outcome) {
        case Outcome::NoData:
            EXPECT_FALSE(DrawGraphPicture(g, s, canvas, '.'));
            EXPECT_TRUE(canvas.ops.empty());
            return;
        case Outcome::TooLarge:
            EXPECT_THROW(DrawGraphPicture(g, s, canvas, '.'), RangeError);
            // The scaling fails before the background is laid.
            EXPECT_TRUE(canvas.ops.empty());
            return;
        case Outcome::Drawn: break;
    }
    ASSERT_TRUE(DrawGraphPicture(g, s, canvas, '.'));
    EXPECT_EQ(canvas.ops.back().text, "Korvane: run1.res");
    // Every line laid on the picture as the image canvas lays it.
    for (const CanvasOp& line : canvas.Lines()) {
        std::int64_t painted = 0;
        ForEachLinePixel(line.from, line.to, kGraphWidth + 2, kGraphHeight + 2,
                         [&](PixelPoint, std::int64_t) { ++painted; });
        ASSERT_LE(painted, kGraphWidth + 2);
    }
    for (const std::string& label : ValueAxisLabels(DrawnValueAxis(g, s), '.')) EXPECT_FALSE(label.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Graph, GraphExtremes,
    ::testing::Values(
        ExtremeCase{"one row of one year", MakeGraphGroup("CrA", 7, 1, 1, {{1, {3}}}), Outcome::Drawn},
        ExtremeCase{"four hundred rows",
                    MakeGraphGroup("CrA", 7, 4, 100, {{1, Rows(400, [](int r) { return 1 + r % 7 * 0.5; })}}),
                    Outcome::Drawn},
        ExtremeCase{"only negative salinities", MakeGraphGroup("CrA", 7, 2, 3, {{1, Rows(6, [](int) { return -5.0; })}}),
                    Outcome::NoData},
        ExtremeCase{"only negative depths", MakeGraphGroup("Dw", 6, 2, 3, {{5, Rows(6, [](int) { return -5.0; })}}),
                    Outcome::Drawn},
        ExtremeCase{"depths a million metres down",
                    MakeGraphGroup("Dw", 6, 2, 3, {{5, Rows(6, [](int r) { return -1e6 * (1 + r % 2); })}}),
                    Outcome::Drawn},
        ExtremeCase{"values of 1e-300", MakeGraphGroup("CrA", 7, 2, 3, {{1, Rows(6, [](int r) { return 1e-300 * r; })}}),
                    Outcome::Drawn},
        ExtremeCase{"values from 1e-5 to 8e8 in one group",
                    MakeGraphGroup("CrA", 7, 2, 3, {{1, {1e-5, 1e-5}}, {2, {8e8, 1}}, {6, {1e-300, 1e-300}}}),
                    Outcome::Drawn},
        ExtremeCase{"efficiencies of millions of percent over 400 rows",
                    MakeGraphGroup("FfA", 6, 4, 100, {{1, Rows(400, [](int r) { return 1e6 * (1 + r % 3); })}}),
                    Outcome::Drawn},
        ExtremeCase{"rotation keys of ten million",
                    MakeGraphGroup("Kr", 5, 2, 50, {{5, Rows(100, [](int r) { return 1e7 * (r % 2); })}}),
                    Outcome::Drawn},
        ExtremeCase{"salinities of 1e300", MakeGraphGroup("CrA", 7, 2, 3, {{1, Rows(6, [](int) { return 1e300; })}}),
                    Outcome::TooLarge},
        ExtremeCase{"the largest double", MakeGraphGroup("Zs", 6, 1, 2, {{6, {1.7976931348623157e308, 1}}}),
                    Outcome::TooLarge},
        ExtremeCase{"depths of -1e300", MakeGraphGroup("Dw", 6, 2, 3, {{5, Rows(6, [](int) { return -1e300; })}}),
                    Outcome::TooLarge},
        ExtremeCase{"rotation keys of 1e300", MakeGraphGroup("Kr", 5, 1, 2, {{5, {1e300, 1}}}), Outcome::TooLarge},
        ExtremeCase{"salinities of 3e9", MakeGraphGroup("CrA", 7, 1, 2, {{1, {3e9, 1}}}), Outcome::TooLarge}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
