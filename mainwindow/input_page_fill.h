#pragma once
// The fill rules of collecting the input page: a land use that is absent in a
// season takes its evaporation and storage efficiency, and in season 1 its
// initial root-zone salinity, from one of the land uses that are present.
// All tests are exact: a fraction of 0 is absent, the thresholds of the input
// rules play no part here.
#include "dataset/datamod.h"
#include "platform/core/extended.h"

// The unirrigated fraction 1 - A - B, evaluated at extended precision
// (1 - 0.4 - 0.6 is 0 there, 1 - 0.3 - 0.7 is not).
inline Extended UnirrigatedFraction(double A, double B) { return 1.0L - A - B; }

// EpA, EpB, EpU of season s in that order; U is the season's stored UInput.
void FillEvaporation(TDataMod& data, int s, double U);

// FsA, FsB, FsU of season s, the same three sub-steps as the evaporation.
void FillStorageEfficiency(TDataMod& data, int s, double U);

// CA0, CB0, CU0 from season 1's fractions; an absent A takes B's value
// whenever B is present, whatever the size of U.
void FillInitialSalinities(TDataMod& data);
