#pragma once
// The season-average salinity of a root-zone part: arithmetic mean of start and
// end salinity when the part gains salt, otherwise geometric mean, with the end
// salinity floored at a tenth of the start and the leaching concentration
// lowered by 1 % of the start salinity per pass until it no longer exceeds the mean.
#include <cmath>

#include "platform/core/extended.h"

// How the rule is applied to a part (which guard and damping it has).
enum class TSalinityVariant {
    FixedLandUse,      // key 0, each of A, B, U: zero guard
    RotatedRemainder,  // keys 1 to 3, the rotating part: zero guard
    PermanentPart,     // keys 1 to 3, the permanent part: salt change damped above 16 dS/m
    FullRotation,      // key 4: plain rule
};

// sqrt(C0 * C), and 0 when that product is 0 or below (no root of a negative number).
inline Extended GeometricMean(Extended c0, Extended c) {
    const Extended product = c0 * c;
    return product > 0 ? std::sqrt(product) : Extended(0);
}

// Above this start salinity (dS/m) a permanent part's salt change is damped by 4 / sqrt(C0).
inline constexpr Extended kDampingSalinity = 16.0L;

// Runs the rule for a part of start salinity C0 and pore volume Ptr * Dr (m).
// `saltChange(Cl)` gives the part's salt change with its output at the leaching
// concentration Cl. Writes the end salinity C and the season average.
template <class SaltChange>
void AvgSalinityRule(double C0, Extended poreVolume, TSalinityVariant variant, SaltChange saltChange, double& C,
                     double& average) {
    const bool zeroGuard =
        variant == TSalinityVariant::FixedLandUse || variant == TSalinityVariant::RotatedRemainder;
    double Cl = C0;
    for (;;) {
        double dS = static_cast<double>(saltChange(Cl));
        if (variant == TSalinityVariant::PermanentPart && C0 > kDampingSalinity)
            dS = static_cast<double>(4 * Extended(dS) / std::sqrt(Extended(C0)));
        // C is recomputed from C0 in every pass, never from the last C.
        C = static_cast<double>(Extended(C0) + Extended(dS) / poreVolume);
        if (zeroGuard && (C == 0 || C0 == 0)) {
            average = 0;
            return;
        }
        if (dS >= 0) {
            average = static_cast<double>((Extended(C0) + C) / 2);
            return;
        }
        if (C <= 0) C = static_cast<double>(0.1L * C0);
        average = static_cast<double>(GeometricMean(C0, C));
        const double lowered = static_cast<double>(Extended(Cl) - 0.01L * C0);
        // A start salinity so small that 1 % of it no longer moves Cl would loop forever.
        if (lowered == Cl) return;
        Cl = lowered;
        if (!(Cl > average)) return;
    }
}
