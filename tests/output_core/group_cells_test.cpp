// The pieces of a group table: the 10-character cells (centring, long number
// texts fitted into 9 characters, the hyphen and n.a. cells), the 14-character
// row labels, and the reader of numbers in either decimal separator.
#include <string>

#include <gtest/gtest.h>

#include "output/core/group_table.h"
#include "platform/core/any_separator.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"

namespace {

// One number cell case: the value, the decimal separator to print it with, and the exact
// 10-character cell expected, blanks included.
struct CellCase {
    const char* name;
    double value;
    char sep;
    const char* cell;
};

class NumberCell : public ::testing::TestWithParam<CellCase> {};

// The whole cell is compared, so the position of the centred text counts as much as its digits and
// the separator.
TEST_P(NumberCell, IsTenCharactersWithTheTextCentred) {
    const CellCase& c = GetParam();
    const std::string cell = GroupNumberCell(c.value, c.sep);
    EXPECT_EQ(cell, c.cell);
    EXPECT_EQ(cell.size(), 10u);
    EXPECT_EQ(cell.front(), ' ');  // two cells never touch
}

// The texts that fit keep all their digits; longer ones are squeezed into the 9 characters after
// the leading blank. Examples: -0.123456789 rounds to " -0.123457", the tie -12345678.5 goes away
// from zero to -12345679, and 9.9999999999e9 rounds up to 1E10, whose text is then centred.
INSTANTIATE_TEST_SUITE_P(
    Cells, NumberCell,
    ::testing::Values(CellCase{"zero", 0.0, '.', "     0    "},
                      CellCase{"quarter", 0.25, '.', "   0.25   "},
                      CellCase{"quarter_comma", 0.25, ',', "   0,25   "},
                      CellCase{"eight_characters", -1.23456, '.', " -1.23456 "},
                      CellCase{"nine_characters_kept", 0.0000123, '.', " 0.0000123"},
                      CellCase{"small_negative_to_exponent", -0.0000123, '.', " -1.23E-5 "},
                      CellCase{"billion_to_exponent", 1230000000.0, '.', "  1.23E9  "},
                      CellCase{"three_digit_exponent", -1.23e-100, '.', " -1.2E-100"},
                      CellCase{"twelve_characters_rounded", -0.123456789, '.', " -0.123457"},
                      CellCase{"tie_away_from_zero", -12345678.5, '.', " -12345679"},
                      CellCase{"fixed_keeps_more_digits", 123456.789012, '.', " 123456.79"},
                      CellCase{"large_exponent", 1.5e200, ',', "  1,5E200 "},
                      CellCase{"rounding_carries_into_the_exponent", 9.9999999999e9, '.', "   1E10   "},
                      CellCase{"negative_depth", -1.2, '.', "   -1.2   "}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// Whether a cell shows a hyphen, "n.a." or the number depends on the value, on whether its column
// has any value above 0, and on whether the column always shows its number. So -1 shows a hyphen
// in a column with values and "n.a." in one without.
TEST(GroupCell, HyphenAndNotAvailableByPresenceAndSign) {
    struct Case {
        double value;
        bool present, alwaysNumber;
        const char* cell;
    };
    const Case cases[] = {
        {-1, true, false, "   -      "},   // not applicable in a column that has values
        {-1, false, false, "  n.a.    "},  // not applicable in a column without any
        {0, false, false, "   -      "},   // all zeros: nothing to show
        {0, true, false, "     0    "},
        {0.5, true, false, "    0.5   "},
        {-1.5, false, true, "   -1.5   "},  // Dw and Kr: always the number
        {0, false, true, "     0    "},     // a rotation key 0 is a number
    };
    for (const Case& c : cases) EXPECT_EQ(GroupCell(c.value, c.present, c.alwaysNumber, '.'), c.cell) << c.value;
}

// The year sits right-aligned in the first three characters and the season follows at a fixed
// place. One-digit and two-digit years both give 14 characters, as the loop checks for years 0 to
// 99.
TEST(GroupRowLabel, FourteenCharactersForEveryYear) {
    EXPECT_EQ(GroupRowLabel(0, 1), "  0       1   ");
    EXPECT_EQ(GroupRowLabel(9, 4), "  9       4   ");
    EXPECT_EQ(GroupRowLabel(10, 1), " 10       1   ");
    EXPECT_EQ(GroupRowLabel(99, 4), " 99       4   ");
    for (int year : {0, 5, 10, 42, 99}) EXPECT_EQ(GroupRowLabel(year, 2).size(), 14u) << year;
}

// Categories are numbered from 1. Captions are compared exactly, trailing blanks included. Only
// categories 9 and 11 have 100 for afterTable, and only category 5 negates column 5.
TEST(GroupCategories, CaptionsKeysAndSections) {
    struct Row {
        const char* caption;
        const char* key;
        const char* section;
    };
    const Row rows[kGroupCategoryCount] = {
        {" Soil salinities rootzone           ", "CrA", "CrA"},
        {"Other salinities               ", "Cxf", "Cxf"},
        {"Salt storage at soil surface (Zs)", "Zs", "Gd"},
        {"Drain and well discharge     ", "Gd", "Gd"},
        {"Depth of the water table (Dw) ", "Dw", "Gd"},
        {"Percolation from the root zone      ", "LrA", "LrA"},
        {"Capillary rise into the rootzone     ", "RrA", "RrA"},
        {"Canal/field irrigation, bypass      ", "It", "It"},
        {"Irrigation efficiency/sufficiency ", "FfA", "FfA"},
        {"Actual evaporation fallow land ", "EaU", "FfA"},
        {"Crop area fractions", "A", "A"},
        {"Rotation key  ", "Kr", "A"},
        {"See the frequency of salinity       ", "", ""},
    };
    for (int n = 1; n <= kGroupCategoryCount; ++n) {
        const GroupCategory& c = GroupCategoryOf(n);
        EXPECT_STREQ(c.caption, rows[n - 1].caption) << n;
        EXPECT_STREQ(c.key, rows[n - 1].key) << n;
        EXPECT_STREQ(c.sectionKey, rows[n - 1].section) << n;
        EXPECT_EQ(c.afterTable, n == 9 || n == 11 ? 100 : 1) << n;
        EXPECT_EQ(c.negateColumn5, n == 5) << n;
    }
    // Numbers outside the categories are a RangeError, not an empty category.
    EXPECT_THROW(GroupCategoryOf(0), RangeError);
    EXPECT_THROW(GroupCategoryOf(14), RangeError);
    // A legend text with its factor mark is not taken for a group key.
    EXPECT_EQ(FindGroupKey("C3*"), nullptr);
}

// The decimal separator is set process-wide, so it is reset to the point before and after each
// test; a failing case then leaves no comma behind for later tests.
class AnySeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(AnySeparator, ReadsEitherSeparatorAndPutsTheCurrentOneBack) {
    struct Case {
        char current;
        const char* text;
        double value;
    };
    // Each text is read with the separator set in turn to the point and to the comma. The exponent
    // form "-2,5E-003" gives -0.0025 however the separator is set.
    const Case cases[] = {
        {'.', "1.25", 1.25}, {'.', "1,25", 1.25}, {',', "1,25", 1.25}, {',', "1.25", 1.25},
        {'.', "-2,5E-003", -0.0025}, {',', "7", 7.0}, {'.', "0", 0.0},
    };
    for (const Case& c : cases) {
        SetDecimalSeparator(c.current);
        EXPECT_EQ(StrToFloatAnySep(c.text), c.value) << c.text;
        EXPECT_EQ(DecimalSeparator(), c.current) << c.text;
    }
}

// After a failed read the message quotes the text as given, and the separator set before the call
// is still in force, for both separators.
TEST_F(AnySeparator, ASecondFailureNamesTheTextAndStillPutsTheSeparatorBack) {
    for (char current : {'.', ','}) {
        SetDecimalSeparator(current);
        try {
            StrToFloatAnySep("1.2x");
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), "'1.2x' is not a valid floating point value");
        }
        EXPECT_EQ(DecimalSeparator(), current);
    }
    // A text holding both a point and a comma is refused, not read as a thousands grouping.
    EXPECT_THROW(StrToFloatAnySep("1.234,5"), ConversionError);
}

}  // namespace
