#pragma once
// The model and the input rules evaluate intermediate results in the 80-bit
// extended type and store doubles; thresholds are extended constants so that
// a stored 0.001 compares as "present" and 1 - 0.3 - 0.7 is not exactly 0.
#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "intermediate arithmetic relies on the 80-bit extended type (64-bit mantissa)");

// Widens a stored double for an intermediate computation.
inline constexpr Extended X(double v) { return v; }
// Stores an intermediate result: the only narrowing to double.
inline constexpr double Store(Extended v) { return static_cast<double>(v); }

// A fraction, flow or area below this counts as absent.
inline constexpr Extended kNegligible = 0.001L;
// A fraction above this counts as the whole.
inline constexpr Extended kWhole = 0.999L;
