// The seasonal water balance: evapotranspiration and capillary rise per land
// use, percolation, irrigation supply, subsurface drainage with the reuse cap,
// and the 1 mm water-table iteration that balances storage and net recharge.
#include "model/water_balance.h"

#include <cmath>

#include "dataset/datamod.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/number_text.h"

namespace {

// Drainable porosity of the layer the water table stands in after a step
// (1.0 for water above the surface).
Extended StepPorosity(double Dw) {
    const TDataMod& d = DataMod;
    if (Dw <= 0) return 1.0L;
    if (Dw <= d.Dr) return d.Per;
    if (Extended(Dw) <= Extended(d.Dr) + d.Dx) return d.Pex;
    return d.Peq;
}

// Percolation from the root zone per land use. An area that covers the whole
// leaves the other two without percolation.
void Percolation(double A, double B, double U, double Pp, double IaA, double IaB, double SiU, double SoA,
                 double SoB, double SoU) {
    TRunState& r = RunState;
    r.LrA = Store(Extended(Pp) + IaA - r.EaA - SoA);
    if (A < kNegligible) r.LrA = 0;
    if (A > kWhole) {
        r.LrB = 0;
        r.LrU = 0;
        return;
    }
    r.LrB = Store(Extended(Pp) + IaB - r.EaB - SoB);
    if (B < kNegligible) r.LrB = 0;
    if (B > kWhole) {
        r.LrA = 0;
        r.LrU = 0;
        return;
    }
    r.LrU = Store(Extended(Pp) - r.EaU + SiU - SoU);
    if (U < kNegligible) r.LrU = 0;
    if (U > kWhole) {
        r.LrA = 0;
        r.LrB = 0;
    }
}

void Totals(double A, double B, double U) {
    TRunState& r = RunState;
    r.RrT = Store(Extended(A) * r.RrA + Extended(B) * r.RrB + Extended(U) * r.RrU);
    r.LrT = Store(Extended(A) * r.LrA + Extended(B) * r.LrB + Extended(U) * r.LrU);
}

// Nets percolation against capillary rise so that at most one is non-zero;
// two equal values stay as they are.
void NetOut(double& Lr, double& Rr) {
    if (Lr > Rr) {
        Lr = Store(Extended(Lr) - Rr);
        Rr = 0;
    }
    if (Rr > Lr) {
        Rr = Store(Extended(Rr) - Lr);
        Lr = 0;
    }
}

// The error that ends a season or a run whose water table found no balance,
// naming the year and the season where it stopped.
KorvaneError NoBalance(std::int64_t steps, const std::string& scope) {
    return KorvaneError("The water table found no balance within " + IntToText(steps) + " steps of 1 mm" + scope +
                        " in year " + IntToText(BlockYear()) + ", season " + IntToText(RunState.Season) +
                        ". Please revise the input data.");
}

}  // namespace

void CalcLandUseEvap(double& Rr, double& Ep, double& Ea, double& Fc, double& Fs, double& outflow, double& rain,
                     double& inflow) {
    if (!(Fs > 0)) return;  // not settled what such a land use yields: its last values stand
    const Extended W = Extended(rain) + inflow - outflow;
    if (Extended(Ep) / Fs > W && RunState.Dw >= 0) {
        Ea = Store(Extended(Fs) * W + (Extended(Ep) - Extended(Fs) * W) * Fc);
        const Extended rise = Extended(Ea) - W;
        Rr = rise < 0 ? 0.0 : Store(rise);
    } else {
        Ea = Ep;
        Rr = 0;
    }
}

void CalcEvapAndRise(double& A, double& B, double& EpA, double& Fc, double& U, double& FsU, double& FsB,
                     double& FsA, double& SoU, double& SiU, double& SoB, double& SoA, double& Pp, double& IaB,
                     double& IaA, double& EpU, double& EpB) {
    TRunState& r = RunState;
    if (U < kNegligible) {
        r.EaU = r.LrU = r.RrU = 0;
        SoU = 0;
    } else {
        CalcLandUseEvap(r.RrU, EpU, r.EaU, Fc, FsU, SoU, Pp, SiU);
    }
    if (A < kNegligible) {
        r.EaA = r.LrA = r.RrA = 0;
        SoA = 0;
    } else {
        CalcLandUseEvap(r.RrA, EpA, r.EaA, Fc, FsA, SoA, Pp, IaA);
    }
    if (B < kNegligible) {
        r.EaB = r.LrB = r.RrB = 0;
        SoB = 0;
    } else {
        CalcLandUseEvap(r.RrB, EpB, r.EaB, Fc, FsB, SoB, Pp, IaB);
    }
}

void CalcWaterBalance(double& A, double& B, double& /*Io*/, double& GuIrr, double& Ts, double& EpA, double& EpB,
                      double& EpU, double& Fw, double& Gi, double& Go, double& IaA, double& IaB, double& Lc,
                      double& Pp, double& /*RcA*/, double& /*RcB*/, double& SoA, double& SoB, double& SiU,
                      double& SoU, double& FsA, double& FsB, double& FsU, double& U, double& GwIrr, double& Frd) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;

    double S = 0;         // StorageChange: the porosity-weighted steps so far, m
    bool rising = false;  // an iteration asked for a rising step
    bool falling = false; // an iteration asked for a falling step
    double LcBal = Lc;    // the canal percolation counted in the balance
    double Fc = 0;        // CapillaryFactor
    int direction = 0;
    long steps = 0;

    for (;;) {
        const Extended dcap = Extended(r.Dc) - 0.5L * d.Dr;
        if (dcap > 0) {
            Extended f = (Extended(r.Dc) - r.Dw) / dcap;
            if (f < 0) f = 0;
            if (f > 1) f = 1;
            Fc = Store(f);
        } else {
            Fc = 1;
        }

        if (r.Dw < d.Dr) {
            LcBal = Store(0.5L * Lc);
            if (r.Dw < 0) LcBal = 0;
        }

        CalcEvapAndRise(A, B, EpA, Fc, U, FsU, FsB, FsA, SoU, SiU, SoB, SoA, Pp, IaB, IaA, EpU, EpB);

        Percolation(A, B, U, Pp, IaA, IaB, SiU, SoA, SoB, SoU);

        r.Is = Store(Extended(IaA) * A + Lc + Extended(IaB) * B);
        r.It = Store(Extended(r.Is) + GuIrr + Extended(Fw) * GwIrr);

        const Extended h = Extended(d.Dd) - r.Dw;
        if (h <= 0 || d.Kd == 0) {
            r.Ga = r.Gb = r.Gd = 0;
        } else {
            r.Ga = Store((1 - Extended(Frd)) * d.QH2 * h * h * Ts * 30);
            r.Gb = Store((1 - Extended(Frd)) * d.QH1 * h * Ts * 30);
            if (r.Dw <= -0.1L) r.Ga = Store(2 * Extended(r.Ga));
            r.Gd = Store(Extended(r.Ga) + r.Gb);
        }

        if (r.Gd < GuIrr) {
            GuIrr = r.Gd;
            r.GuIn[r.Season] = r.Gd;
            if (!r.DrainReuseWarned[r.Season]) {
                WriteDrainReuseWarning(BlockYear(), r.Season);
                r.DrainReuseWarned[r.Season] = true;
            }
        }

        Totals(A, B, U);

        const double R = Store(Extended(LcBal) + r.LrT + Gi - Go - GwIrr - r.RrT - r.Gd);  // NetRecharge, m

        if (R > S) {
            direction = 1;
            rising = true;
        } else {
            direction = -1;
            falling = true;
        }

        if ((rising && falling) || std::fabs(Extended(R) - S) < kWaterTableStep) break;

        // Without these limits an absurd recharge would keep the program busy
        // for ever in one season, or for very long over the seasons of a run.
        if (steps >= kMaxWaterTableSteps) throw NoBalance(kMaxWaterTableSteps, "");
        if (r.WaterTableSteps >= kMaxRunWaterTableSteps) throw NoBalance(kMaxRunWaterTableSteps, " in this run, which stopped");
        ++steps;
        ++r.WaterTableSteps;
        r.Dw = Store(Extended(r.Dw) - direction * kWaterTableStep);
        S = Store(Extended(S) + direction * kWaterTableStep * StepPorosity(r.Dw));
    }

    if (r.Dw < 0) {
        r.LrA = r.LrB = r.LrU = r.LrT = 0;
        r.RrA = r.RrB = r.RrU = r.RrT = 0;
    }
    for (double* v : {&r.LrA, &r.LrB, &r.LrU, &r.LrT, &r.RrA, &r.RrB, &r.RrU, &r.RrT}) {
        if (*v < 0) *v = 0;
    }
    NetOut(r.LrA, r.RrA);
    NetOut(r.LrB, r.RrB);
    NetOut(r.LrU, r.RrU);
    if (A < kNegligible) r.LrA = r.RrA = 0;
    if (B < kNegligible) r.LrB = r.RrB = 0;
    if (U < kNegligible) r.LrU = r.RrU = 0;
    Totals(A, B, U);
}
