#pragma once
// The seasonal water balance: the water table moves in 1 mm steps until the
// water stored or released by the layers it passes matches the net recharge,
// with evapotranspiration, percolation, capillary rise and drainage
// recomputed at every step because they depend on the depth.
#include <cstdint>

// The step of the water-table iteration, m.
inline constexpr long double kWaterTableStep = 0.001L;
// The iteration gives up after this many steps (10 km of water-table movement).
inline constexpr long kMaxWaterTableSteps = 10000000L;
// A run gives up after this many steps over all its seasons. The largest run of
// the examples and test inputs takes under 70 000; twice the season's bound lets
// a single runaway season still be reported as such.
inline constexpr std::int64_t kMaxRunWaterTableSteps = 2 * static_cast<std::int64_t>(kMaxWaterTableSteps);

// One season step: sets RunState.Dw and the season's water results (Ea, Lr, Rr
// of each land use, LrT, RrT, Is, It, Ga, Gb, Gd); caps the reuse GuIrr and
// RunState.GuIn to the drainage; zeroes the surface outflow of an absent land
// use. Io, RcA and RcB are not used. Throws KorvaneError, naming the year and
// the season, when the table finds no balance within kMaxWaterTableSteps steps
// or the run's steps (RunState.WaterTableSteps) pass kMaxRunWaterTableSteps.
void CalcWaterBalance(double& A, double& B, double& Io, double& GuIrr, double& Ts, double& EpA, double& EpB,
                      double& EpU, double& Fw, double& Gi, double& Go, double& IaA, double& IaB, double& Lc,
                      double& Pp, double& RcA, double& RcB, double& SoA, double& SoB, double& SiU, double& SoU,
                      double& FsA, double& FsB, double& FsU, double& U, double& GwIrr, double& Frd);

// Actual evapotranspiration and capillary rise of U, A and B land in this order
// (an absent land use gets 0 for its Ea, Lr, Rr and surface outflow).
void CalcEvapAndRise(double& A, double& B, double& EpA, double& Fc, double& U, double& FsU, double& FsB,
                     double& FsA, double& SoU, double& SiU, double& SoB, double& SoA, double& Pp, double& IaB,
                     double& IaA, double& EpU, double& EpB);

// Ea and Rr of one land use from its potential Ep, storage efficiency Fs and its
// water W = rain + inflow - outflow; with Fs <= 0 it writes nothing.
void CalcLandUseEvap(double& Rr, double& Ep, double& Ea, double& Fc, double& Fs, double& outflow, double& rain,
                     double& inflow);
