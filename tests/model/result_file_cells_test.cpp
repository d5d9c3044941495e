// The cells of the result and frequency files: exact binary ties round away
// from zero, a negative zero prints as zero, integers right-aligned.
#include <gtest/gtest.h>

#include "model/result_cells.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/number_text.h"

namespace {

TEST(ResultCells, ValueCellsAsWritten) {
    DecimalSeparatorRestorer keep;
    SetDecimalSeparator('.');
    struct Row {
        double v;
        const char* cell;
    };
    const Row rows[] = {
        {1.125, " 1.13E+000"},    // an exact tie goes away from zero
        {-1.125, "-1.13E+000"},
        {0.0125, " 1.25E-002"},   // not a tie in binary: stays below
        {-0.0, " 0.00E+000"},     // no minus sign on zero
        {0.0, " 0.00E+000"},
        {-0.1, "-1.00E-001"},     // a negative value fills the ten columns
        {9.995, " 9.99E+000"},    // 9.995 is stored below the half
        {9.9951, " 1.00E+001"},
        {1e-120, " 1.00E-120"},
    };
    for (const Row& r : rows) EXPECT_EQ(ValueCell(r.v), r.cell) << r.v;
    EXPECT_EQ(CellIf(false, 1.0), "     -    ");
    EXPECT_EQ(CellIf(true, 1.0), " 1.00E+000");
}

TEST(ResultCells, CommaSeparator) {
    DecimalSeparatorRestorer keep;
    SetDecimalSeparator(',');
    EXPECT_EQ(ValueCell(-4.56e-2), "-4,56E-002");
    EXPECT_EQ(FormatFixed(2.25, 5, 1, DecimalSeparator()), "  2,3");  // the frequency file's durations
}

TEST(ResultCells, PresenceThresholdsAtExtendedPrecision) {
    EXPECT_TRUE(Present(0.001));   // a stored 0.001 lies above the extended 0.001
    EXPECT_FALSE(Present(0.000999));
    EXPECT_FALSE(Whole(0.999L));
    EXPECT_FALSE(Whole(static_cast<Extended>(0.999)));  // the stored double lies just below
    EXPECT_TRUE(Whole(static_cast<Extended>(0.3) + 0.7));
    EXPECT_EQ(IntField(7, 4), "   7");
    EXPECT_EQ(IntField(12345, 4), "12345");
}

}  // namespace
