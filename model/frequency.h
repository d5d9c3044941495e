#pragma once
// Cumulative frequency distribution of root-zone salinity: the salinities at
// the cumulative frequencies 20, 40, 60 and 80 % of a Gumbel-type
// distribution whose coefficients depend on the size of the area.
#include <array>

#include "platform/core/extended.h"

// The coefficients a and b of Q(p) = (a - b ln(-ln p)) C.
struct GumbelCoefficients {
    Extended a;
    Extended b;
};

// The four cumulative frequencies, in the order they are written.
inline constexpr std::array<Extended, 4> kFrequencies = {0.2L, 0.4L, 0.6L, 0.8L};

// Coefficients for a total area in ha: up to 100, more than 100 up to 1000, more than 1000.
GumbelCoefficients FrequencyCoefficients(double areaHa);

// Q(p) for the salinity C (dS/m), computed in extended precision and stored as a double.
double SalinityQuantile(double C, Extended p, const GumbelCoefficients& k);

// Q(0.2), Q(0.4), Q(0.6) and Q(0.8) of the salinity C (dS/m).
std::array<double, 4> SalinityQuantiles(double C, const GumbelCoefficients& k);
