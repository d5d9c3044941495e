// The result block's layout as the writer and the output-group reader share
// it: labels of 8 and 10 characters on a 20-column grid, the rotation key's
// wider label, and the value fields the reader takes.
#include <string>

#include <gtest/gtest.h>

#include "model/result_block_layout.h"

namespace {

namespace rb = result_block;

TEST(ResultBlockLayout, LabelsStandOnTheTwentyColumnGrid) {
    for (int line = rb::kFirstValueLine; line <= rb::kLastValueLine; ++line) {
        EXPECT_EQ(rb::PairLabel(line, 1).size(), 8u) << line;
        EXPECT_EQ(rb::PairLabel(line, 1).substr(0, 2), "  ") << line;
        EXPECT_EQ(rb::PairLabel(line, 1).substr(5), " = ") << line;
        for (int pair = 2; pair <= 4; ++pair) {
            const std::string_view label = rb::PairLabel(line, pair);
            if (label.empty()) continue;
            const std::size_t width = line == rb::kUcLine ? 11u : 10u;  // "    Kr   = "
            EXPECT_EQ(label.size(), width) << line << " " << pair;
            EXPECT_EQ(label.substr(0, 4), "    ") << line << " " << pair;
        }
    }
    EXPECT_EQ(rb::PairLabel(rb::kUcLine, 2), "    Kr   = ");
    EXPECT_EQ(rb::PairLabel(rb::kGwLine, 2), "    Dw  = ");
    EXPECT_EQ(rb::PairLabel(rb::kC0Line, 4), "    C3* = ");
}

TEST(ResultBlockLayout, ValueFieldsCoverTheValueCells) {
    // The k-th value cell stands in columns 20k-11 to 20k-2 (counted from 1).
    for (int pair = 1; pair <= 4; ++pair) {
        const int firstColumn = rb::ValueFieldStart(pair) + 1;
        EXPECT_EQ(firstColumn, 20 * pair - 11) << pair;
        EXPECT_GE(firstColumn + rb::kValueFieldWidth - 1, 20 * pair - 2) << pair;
    }
    // The rotation key's 3 columns (30 to 32) lie inside the second field.
    EXPECT_LE(rb::ValueFieldStart(2) + 1, 30);
    EXPECT_GE(rb::ValueFieldStart(2) + rb::kValueFieldWidth, 32);
    EXPECT_EQ(rb::kSeasonLabel.size(), 9u);
    EXPECT_EQ(rb::kDurationLabel.size(), 12u);
    EXPECT_EQ(rb::kSeasonLabel.substr(0, rb::kSeasonLineStart.size()), rb::kSeasonLineStart);
}

}  // namespace
