#pragma once
// Root-zone salt balance of the rotation keys 5, 6, 7 and 10: two or three
// permanently used parts, each in its own slot, and a rotated remainder in
// CrStar, each computed in a single pass at its start salinity.
#include "model/root_zone_salt.h"

// The branch of the key in force (DataMod.Kr 5, 6, 7 or 10), with the step's
// quantities in `q` and the current season's fractions and surface outflows
// (without the salt-crust rule). Writes the key's slots, the averages in `q`
// and LeachedSalt. Does nothing for other keys.
void CalcRootZoneSaltRotatedRemainder(double& A, double& B, double& U, double& SoA, double& SoB, double& SoU,
                                      TSaltStep& q);
