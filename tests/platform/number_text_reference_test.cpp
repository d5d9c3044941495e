// The number formatting against its first, printf-based version: the same
// text for every value of a large deterministic sample (random bit patterns
// over the whole double range, random values of the magnitudes the model
// writes) and for the values where rounding is delicate: exact ties, the
// doubles next to them and to decimal ties that are not exact, powers of ten,
// subnormals, the largest doubles and negative zero.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/number_text.h"
#include "tests/platform/number_text_reference.h"

namespace {

double FromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A value and its two neighbours, both signs.
void AddWithNeighbours(std::vector<double>& values, double v) {
    for (double x : {v, std::nextafter(v, 0.0), std::nextafter(v, std::numeric_limits<double>::infinity())}) {
        if (!std::isfinite(x)) continue;
        values.push_back(x);
        values.push_back(-x);
    }
}

double Parse(const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

std::vector<double> DelicateValues() {
    std::vector<double> v;
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kMinNormal = std::numeric_limits<double>::min();
    constexpr double kMinSub = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, kMax, kMinNormal, kMinSub, 2 * kMinSub, 1.0, 0.5, 0.1, 1e15, 1e-5, 0.001, 0.999})
        AddWithNeighbours(v, x);
    // Powers of ten (and the doubles nearest them) over the whole range.
    for (int e = -324; e <= 308; ++e) AddWithNeighbours(v, Parse("1e" + std::to_string(e)));
    // Exact binary ties at 3 and 15 significant digits and at 0 to 3 decimals:
    // odd multiples of 5 times a power of two.
    for (std::uint64_t d = 1005; d <= 9995; d += 30)
        for (int p = -40; p <= 40; p += 4) AddWithNeighbours(v, std::ldexp(static_cast<double>(d), p));
    for (int k = 1; k <= 12; ++k)
        for (std::uint64_t m = 1; m < 1000; m += 2) AddWithNeighbours(v, std::ldexp(static_cast<double>(m), -k));
    for (std::uint64_t m : {1234567890123455ull, 9999999999999995ull, 1000000000000005ull, 4503599627370497ull})
        for (int p = -20; p <= 20; ++p) AddWithNeighbours(v, std::ldexp(static_cast<double>(m), p));
    // Decimal ties that are not exact in binary: the nearest double lies just
    // above or below the tie, which the first check digits cannot tell apart.
    std::mt19937_64 gen(12);
    std::uniform_int_distribution<int> digits(100, 999);
    std::uniform_int_distribution<int> exps(-320, 305);
    for (int i = 0; i < 4000; ++i)
        AddWithNeighbours(v, Parse(std::to_string(digits(gen)) + "5e" + std::to_string(exps(gen))));
    for (int i = 0; i < 2000; ++i)
        AddWithNeighbours(v, Parse("0." + std::to_string(digits(gen)) + "5e" + std::to_string(exps(gen) / 100)));
    // Subnormals.
    for (int i = 0; i < 2000; ++i) v.push_back(FromBits(gen() & ((std::uint64_t{1} << 52) - 1)));
    return v;
}

std::vector<double> RandomValues() {
    std::vector<double> v;
    std::mt19937_64 gen(20261215);
    // Any finite double, by its bits.
    for (int i = 0; i < 20000; ++i) {
        const double x = FromBits(gen());
        if (std::isfinite(x)) v.push_back(x);
    }
    // The magnitudes of the result file: salinities, depths, flows and fractions.
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> scale(-12, 5);
    for (int i = 0; i < 40000; ++i) {
        const double x = unit(gen) * std::pow(10.0, scale(gen));
        v.push_back(i % 2 ? x : -x);
    }
    // Values with few decimals, as typed into an input file and then computed with.
    std::uniform_int_distribution<int> typed(0, 200000);
    for (int i = 0; i < 10000; ++i) v.push_back(typed(gen) / 1000.0);
    return v;
}

void ExpectSameAsReference(const std::vector<double>& values, bool withFixed) {
    int mismatches = 0;
    for (double x : values) {
        const auto check = [&](const std::string& expected, const std::string& actual, const char* what) {
            if (expected == actual || ++mismatches > 10) return;
            ADD_FAILURE() << what << " of " << FloatToText(x, '.') << " (bits " << std::hex
                          << std::bit_cast<std::uint64_t>(x) << std::dec << "): \"" << actual << "\", was \""
                          << expected << "\"";
        };
        check(reference::FormatE10_3(x, '.'), FormatE10_3(x, '.'), "FormatE10_3");
        check(reference::FormatE10_3(x, ','), FormatE10_3(x, ','), "FormatE10_3 with a comma");
        check(reference::FloatToText(x, '.'), FloatToText(x, '.'), "FloatToText");
        if (withFixed) {
            for (int d = 0; d <= 3; ++d)
                check(reference::FormatFixed(x, 5, d, '.'), FormatFixed(x, 5, d, '.'), "FormatFixed");
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberTextAgainstReference, DelicateValuesGiveTheSameText) { ExpectSameAsReference(DelicateValues(), true); }

TEST(NumberTextAgainstReference, RandomValuesGiveTheSameText) { ExpectSameAsReference(RandomValues(), true); }

TEST(NumberTextAgainstReference, FixedNotationOfHugeValues) {
    // 309 integer digits; the fraction digits are all zero.
    for (double x : {std::numeric_limits<double>::max(), 1e300, -1.5e200, 123456789.125e100})
        for (int d : {0, 1, 5})
            EXPECT_EQ(FormatFixed(x, 1, d, ','), reference::FormatFixed(x, 1, d, ',')) << x;
}

}  // namespace
