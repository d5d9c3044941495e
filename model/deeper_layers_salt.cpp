// Transition-zone and aquifer salt balance of one season step, fed by the salt
// that percolation leached from the root zone, and the drain-water salinity of
// the season from the two drained layers.
#include "model/deeper_layers_salt.h"

#include <algorithm>

#include "dataset/datamod.h"
#include "model/avg_salinity_rule.h"
#include "model/run_state.h"

namespace {

// The iteration of a transition-zone layer: that of the root zone, except that
// it goes on while Cl is at least the average (not only above it).
template <class SaltChange>
void LayerSalinityRule(double C0, Extended poreVolume, SaltChange saltChange, double& C, double& average) {
    double Cl = C0;
    for (;;) {
        const double dS = Store(saltChange(Cl));
        C = Store(X(C0) + X(dS) / poreVolume);
        if (C == 0 || C0 == 0) {
            average = 0;
            return;
        }
        if (dS >= 0) {
            average = Store((X(C0) + C) / 2);
            return;
        }
        if (C <= 0) C = Store(0.1L * C0);
        average = Store(GeometricMean(C0, C));
        const double lowered = Store(X(Cl) - 0.01L * C0);
        if (lowered == Cl) return;  // 1 % of C0 below the resolution of Cl
        Cl = lowered;
        if (!(Cl >= average)) return;
    }
}

}  // namespace

void CalcDeeperLayersSalt(double& Gi, double& Go, double& GwIrr, double& LcEff) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const Extended V = X(Gi) - Go - GwIrr;
    double Vup = 0, Vdown = 0;
    if (V >= 0) {
        Vup = Store(V);
    } else {
        Vdown = Store(-V);
    }
    double CxAvg = 0, CxaAvg = 0, CxbAvg = 0;
    if (d.Kd == 1) {
        CalcTransitionZoneSaltDrained(LcEff, CxbAvg, CxaAvg, r.LeachedSalt, Vdown, Vup);
    } else {
        CalcTransitionZoneSalt(LcEff, CxAvg, r.LeachedSalt, Vdown, Vup);
    }
    r.Cd = 0;
    if (d.Kd == 1 && r.Gd > kNegligible) r.Cd = Store((X(r.Ga) * CxaAvg + X(r.Gb) * CxbAvg) * d.Flx / r.Gd);
    CalcAquiferSalt(Gi, Go, LcEff, r.LrT, CxbAvg, CxAvg, Vdown, Vup, GwIrr, r.Ch, r.Ci);
}

void CalcTransitionZoneSalt(double& LcEff, double& CxAvg, double& LeachedSalt, double& Vdown, double& Vup) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const double C0 = r.Cxf;
    // A layer of (almost) no thickness holds no salt to change: it keeps its salinity.
    if (X(d.Dx) < kNegligible) {
        CxAvg = C0;
        return;
    }
    const bool belowZone = r.Dw >= X(d.Dr) + d.Dx;
    LayerSalinityRule(
        C0, X(d.Ptx) * d.Dx,
        [&](double Cl) {
            Extended dS = X(LcEff) * r.Ci + LeachedSalt + X(Vup) * d.Flq * r.Cqf - (X(r.RrT) + Vdown) * d.Flx * Cl;
            if (belowZone)
                dS = X(LeachedSalt) - X(r.LrT) * d.Flx * Cl - (X(d.Flx) * Cl - X(d.Flq) * r.Cqf) * r.RrT;
            return dS;
        },
        r.Cxf, CxAvg);
}

void CalcTransitionZoneSaltDrained(double& LcEff, double& CxbAvg, double& CxaAvg, double& LeachedSalt,
                                   double& Vdown, double& Vup) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const double UpB = std::max(Store(X(Vup) - r.Gb), 0.0);     // upward flow passing the drain level
    const double DownA = std::max(Store(X(r.LrT) - r.Ga), 0.0);  // percolation passing the drain level
    const double OutA = Store(X(r.RrT) + DownA + r.Ga);          // water leaving the upper layer
    const double OutB = Store(X(UpB) + Vdown + r.Gb);            // water leaving the lower layer

    // Upper layer, from Dr to the drains. In its second form Cxa is the value
    // of the previous pass (C0 in the first), which the rule leaves in r.Cxa.
    const double C0a = r.Cxa;
    const Extended thicknessA = X(d.Dd) - d.Dr;
    if (thicknessA < kNegligible) {
        CxaAvg = C0a;
    } else {
        const double CxbStart = r.Cxb;
        const bool atOrBelowDrains = r.Dw >= d.Dd;
        LayerSalinityRule(
            C0a, thicknessA * d.Ptx,
            [&](double Cl) {
                Extended dS = X(UpB) * d.Flx * CxbStart + LeachedSalt - X(OutA) * d.Flx * Cl;
                if (atOrBelowDrains)
                    dS = X(LeachedSalt) - X(r.LrT) * d.Flx * Cl + X(r.RrT) * d.Flx * (X(CxbStart) - r.Cxa);
                return dS;
            },
            r.Cxa, CxaAvg);
    }

    // Lower layer, from the drains to Dr + Dx; takes in what passes the upper one.
    const double C0b = r.Cxb;
    const Extended thicknessB = X(d.Dr) + d.Dx - d.Dd;
    if (thicknessB < kNegligible) {
        CxbAvg = C0b;
        return;
    }
    const bool belowZone = r.Dw >= X(d.Dr) + d.Dx;
    LayerSalinityRule(
        C0b, thicknessB * d.Ptx,
        [&](double Cl) {
            Extended dS = X(DownA) * d.Flx * CxaAvg + X(LcEff) * r.Ci + X(Vup) * d.Flq * r.Cqf - X(OutB) * d.Flx * Cl;
            if (belowZone) dS = X(r.LrT) * d.Flx * (X(CxaAvg) - Cl) + (X(d.Flq) * r.Cqf - X(d.Flx) * Cl) * r.RrT;
            return dS;
        },
        r.Cxb, CxbAvg);
}

void CalcAquiferSalt(double& Gi, double& Go, double& LcEff, double& LrT, double& CxbAvg, double& CxAvg,
                     double& Vdown, double& Vup, double& GwIrr, double& Ch, double& Ci) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const double C0 = r.Cqf;
    if (X(d.Dq) < kNegligible) return;  // no aquifer to speak of: its salinity stays
    const Extended poreVolume = X(d.Ptq) * d.Dq;
    const double CxT = d.Kd == 1 ? CxbAvg : CxAvg;  // transition-zone water reaching the aquifer
    const bool inAquifer = r.Dw > X(d.Dr) + d.Dx;
    double Cl = C0;
    for (;;) {
        // Inflow at its own salinity, pumping at Flq times Cl, outflow at Cl itself.
        const double T = Store(X(Gi) * Ch - (X(GwIrr) * d.Flq + Go) * Cl);
        double dS = Store(X(Vdown) * d.Flx * CxT + T - X(Vup) * d.Flq * Cl);
        if (inAquifer) dS = Store(X(LrT) * d.Flx * CxT + T + X(LcEff) * Ci - X(r.RrT) * d.Flq * Cl);
        r.Cqf = Store(X(C0) + X(dS) / poreVolume);
        if (dS >= 0) return;
        if (r.Cqf < 0) r.Cqf = Store(0.1L * C0);
        const double average = Store(GeometricMean(C0, r.Cqf));
        const double lowered = Store(X(Cl) - 0.01L * C0);
        if (lowered == Cl) return;
        Cl = lowered;
        if (!(Cl >= average && C0 > 0)) return;
    }
}
