#include "model/frequency.h"

#include <cmath>

GumbelCoefficients FrequencyCoefficients(double areaHa) {
    // The class limits are tested with "more than", so exactly 100 ha and
    // exactly 1000 ha belong to the smaller class.
    if (areaHa > 1000.0L) return {0.69L, 0.52L};
    if (areaHa > 100.0L) return {0.81L, 0.32L};
    return {0.84L, 0.25L};
}

double SalinityQuantile(double C, Extended p, const GumbelCoefficients& k) {
    return Store((k.a - k.b * std::log(-std::log(p))) * X(C));
}

std::array<double, 4> SalinityQuantiles(double C, const GumbelCoefficients& k) {
    std::array<double, 4> q{};
    for (std::size_t i = 0; i < kFrequencies.size(); ++i) q[i] = SalinityQuantile(C, kFrequencies[i], k);
    return q;
}
