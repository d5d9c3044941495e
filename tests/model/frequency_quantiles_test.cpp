// The salinity quantiles of the cumulative frequency distribution.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/frequency.h"
#include "model/result_cells.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/number_text.h"

namespace {

struct QuantileCase {
    double area;     // ha
    double C;        // dS/m
    std::array<const char*, 4> cells;  // Q(0.2) .. Q(0.8) as written
};

// "Area100_5Salinity10" for 100.5 ha and 10 dS/m.
std::string CaseName(const QuantileCase& c) {
    return "Area" + FloatToText(c.area, '_') + "Salinity" + FloatToText(c.C, '_');
}

void PrintTo(const QuantileCase& c, std::ostream* os) { *os << CaseName(c); }

class FrequencyQuantiles : public ::testing::TestWithParam<QuantileCase> {};

TEST_P(FrequencyQuantiles, CellsAsWritten) {
    DecimalSeparatorRestorer keep;
    SetDecimalSeparator('.');
    const QuantileCase& c = GetParam();
    const std::array<double, 4> q = SalinityQuantiles(c.C, FrequencyCoefficients(c.area));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(ValueCell(q[i]), c.cells[i]) << "p index " << i;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedAndClassLimits, FrequencyQuantiles,
    ::testing::Values(
        // 4.0 dS/m on a small and on a large area
        QuantileCase{50, 4.0, {" 2.88E+000", " 3.45E+000", " 4.03E+000", " 4.86E+000"}},
        QuantileCase{5000, 4.0, {" 1.77E+000", " 2.94E+000", " 4.16E+000", " 5.88E+000"}},
        // exactly 100 ha is still the small class; just above it the middle class
        QuantileCase{100, 4.0, {" 2.88E+000", " 3.45E+000", " 4.03E+000", " 4.86E+000"}},
        QuantileCase{100.5, 10.0, {" 6.58E+000", " 8.38E+000", " 1.02E+001", " 1.29E+001"}},
        // exactly 1000 ha is the middle class; just above it the large class
        QuantileCase{1000, 10.0, {" 6.58E+000", " 8.38E+000", " 1.02E+001", " 1.29E+001"}},
        QuantileCase{1000.5, 4.0, {" 1.77E+000", " 2.94E+000", " 4.16E+000", " 5.88E+000"}},
        // a salinity of 0 gives quantiles of 0
        QuantileCase{50, 0.0, {" 0.00E+000", " 0.00E+000", " 0.00E+000", " 0.00E+000"}}),
    [](const ::testing::TestParamInfo<QuantileCase>& info) { return CaseName(info.param); });

TEST(FrequencyCoefficients, ClassesByArea) {
    struct Row {
        double area;
        Extended a, b;
    };
    const Row rows[] = {{0, 0.84L, 0.25L},     {100, 0.84L, 0.25L},    {100.0001, 0.81L, 0.32L},
                        {1000, 0.81L, 0.32L},  {1000.0001, 0.69L, 0.52L}, {1e6, 0.69L, 0.52L}};
    for (const Row& r : rows) {
        GumbelCoefficients k = FrequencyCoefficients(r.area);
        EXPECT_EQ(k.a, r.a) << r.area;
        EXPECT_EQ(k.b, r.b) << r.area;
    }
}

}  // namespace
