/*
 * Checks each number text function in platform/core against a fixed table of values and the exact
 * text or result expected. Formatting tests pin widths, separators, signs and the rounding of
 * exact binary ties, and expect non-finite input to throw KorvaneError. Parsing tests pass a
 * preset output variable and require it to be left untouched whenever the text is refused. The
 * throwing wrappers are expected to raise ConversionError with a message that quotes the refused
 * text.
 */
#include "platform/core/number_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/errors.h"

namespace {

// One row shared by the FormatE10_3 and FloatToText tables: input, decimal separator and the exact
// expected text.
struct ECase {
    double value;
    char sep;
    const char* text;
};

// Every expected text here is ten characters: sign or space, one digit, separator, two decimals,
// E, exponent sign and three exponent digits. For 9.9951 the rounding carries to 10.0, so the
// exponent rises to 1.
TEST(FormatE10_3, ShapesAndRounding) {
    const ECase cases[] = {
        {1.23, '.', " 1.23E+000"},
        {-4.56e-12, '.', "-4.56E-012"},
        {0.0, '.', " 0.00E+000"},
        {-0.0, '.', " 0.00E+000"},          // negative zero prints as zero
        {1.125, '.', " 1.13E+000"},         // exact binary tie: away from zero
        {-1.125, '.', "-1.13E+000"},
        {1.115, '.', " 1.11E+000"},         // 1.115 is below the tie in binary
        {9.995, '.', " 9.99E+000"},         // 9.99499999... in binary
        {9.9951, '.', " 1.00E+001"},        // carry into the exponent
        {1e100, ',', " 1,00E+100"},
        {2.5e-300, '.', " 2.50E-300"},
        {123456.0, ',', " 1,23E+005"},
    };
    // Streaming c.value names the failing row in the message.
    for (const auto& c : cases) EXPECT_EQ(FormatE10_3(c.value, c.sep), c.text) << c.value;
}

// NaN and infinity must throw rather than print.
TEST(FormatE10_3, RefusesNonFinite) {
    EXPECT_THROW(FormatE10_3(std::numeric_limits<double>::quiet_NaN(), '.'), KorvaneError);
    EXPECT_THROW(FormatE10_3(std::numeric_limits<double>::infinity(), '.'), KorvaneError);
}

// Width is only a minimum: 123.456 at width 5 gives the six characters "123.46". -0.001 rounds to
// zero at two decimals and loses its minus sign.
TEST(FormatFixed, WidthDecimalsAndTies) {
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    } cases[] = {
        {9.99, 5, 2, " 9.99"},   {10.0, 5, 2, "10.00"},   {123.456, 5, 2, "123.46"},
        {0.125, 6, 2, "  0.13"}, {-0.125, 6, 2, " -0.13"}, {2.5, 3, 0, "  3"},
        {-0.001, 6, 2, "  0.00"}, {0.0, 4, 1, " 0.0"},     {3.0, 1, 3, "3.000"},
        {1e15, 1, 1, "1000000000000000.0"},
    };
    // The three-argument call uses a default separator, which these texts show to be a point.
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value;
    // 2.25 is an exact binary tie at one decimal, so it rounds away from zero to 2,3.
    EXPECT_EQ(FormatFixed(2.25, 5, 1, ','), "  2,3");
}

// Fifteen significant digits: 1/3 gives fifteen threes, and 0.30000000000000004 gives 0.3. Plain
// notation reaches from 1e-5 to 999999999999999, while 1e-6 and 1e15 switch to E with no plus sign
// or exponent padding.
TEST(FloatToText, GeneralNumberText) {
    const ECase cases[] = {
        {0.0, '.', "0"},
        {1.5, '.', "1.5"},
        {-1.5, ',', "-1,5"},
        {100.0, '.', "100"},
        {0.1, '.', "0.1"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {1e-5, '.', "0.00001"},
        {1e-6, '.', "1E-6"},
        {-2.5e20, '.', "-2.5E20"},
        {1e15, '.', "1E15"},
        {999999999999999.0, '.', "999999999999999"},
        {123456789012.5, ',', "123456789012,5"},
        {0.30000000000000004, '.', "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value, c.sep), c.text) << c.value;
}

// Decimals are fixed in the mantissa and trailing zeros kept (1.1e9 gives 1.100E9), but zero
// prints as "0".
TEST(FormatExponent, FixedMantissaDecimals) {
    struct Case {
        double value;
        int decimals;
        char sep;
        const char* text;
    } cases[] = {
        {24200000.0, 2, '.', "2.42E7"},
        {21780000.2, 2, ',', "2,18E7"},
        {-9876542.4, 2, '.', "-9.88E6"},
        {3e9, 0, '.', "3E9"},
        {1.1e9, 3, '.', "1.100E9"},     // the zeros kept: an axis' labels alike
        {0.0, 2, '.', "0"},
        {-0.0, 1, '.', "0"},
        {1.25, 1, '.', "1.3E0"},        // exact binary tie: away from zero
        {-1.25, 1, '.', "-1.3E0"},
        {9.96, 1, '.', "1.0E1"},        // carry into the exponent
        {0.000123, 1, '.', "1.2E-4"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.value, c.decimals, c.sep), c.text) << c.value;
    // Each reads back as the value it rounds.
    double back = 0;
    // The text "-1,23E7" must parse back with the same comma separator to exactly -1.23e7.
    ASSERT_TRUE(TryTextToFloat(FormatExponent(-12345678.0, 2, ','), ',', back));
    EXPECT_EQ(back, -1.23e7);
    EXPECT_THROW(FormatExponent(std::numeric_limits<double>::infinity(), 1, '.'), KorvaneError);
    // Fifteen mantissa decimals are out of range.
    EXPECT_THROW(FormatExponent(1.0, 15, '.'), RangeError);
}

TEST(TextToFloat, AcceptsOnlyPlainDecimalNumbers) {
    struct Case {
        const char* text;
        char sep;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", '.', true, 2.5},     {"-2,5", ',', true, -2.5},  {"+3", '.', true, 3},
        {" 7.25 ", '.', true, 7.25}, {".5", '.', true, 0.5},     {"5.", '.', true, 5},
        {"1E-6", '.', true, 1e-6},   {"1.5e+3", '.', true, 1500}, {"1e-400", '.', true, 0},
        {"2,5", '.', false, 0},      {"2.5", ',', false, 0},     {"", '.', false, 0},
        {"nan", '.', false, 0},      {"inf", '.', false, 0},     {"-infinity", '.', false, 0},
        {"0x1p3", '.', false, 0},    {"1.5abc", '.', false, 0},  {"1.2.3", '.', false, 0},
        {"1e", '.', false, 0},       {"e5", '.', false, 0},      {"1e999", '.', false, 0},
        {"-", '.', false, 0},        {".", '.', false, 0},       {"1 2", '.', false, 0},
    };
    for (const auto& c : cases) {
        // -123 is a sentinel: a refused parse must not write v.
        double v = -123;
        EXPECT_EQ(TryTextToFloat(c.text, c.sep, v), c.ok) << c.text;
        // Underflow ("1e-400") is accepted as 0, while overflow ("1e999") is refused.
        if (c.ok) EXPECT_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, -123) << c.text;
    }
    try {
        TextToFloat("abc", '.');
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

// The 32-bit range is enforced at both ends; decimals, exponents and hex are refused.
TEST(TextToInt, StrictAndInRange) {
    EXPECT_EQ(TextToInt(" 42"), 42);
    EXPECT_EQ(TextToInt("-2147483648"), -2147483648LL);
    std::int32_t v = 0;
    for (const char* bad : {"", "4.0", "2147483648", "x", "1e3", "0x10"}) EXPECT_FALSE(TryTextToInt(bad, v)) << bad;
    try {
        TextToInt("x");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(RoundHalfEven, TiesGoToEven) {
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    // A value just past the tie rounds up, whatever the parity.
    EXPECT_EQ(RoundHalfEven(2.500001L), 3);
    EXPECT_THROW(RoundHalfEven(std::numeric_limits<Extended>::infinity()), RangeError);
}

}  // namespace
