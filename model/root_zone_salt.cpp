// Root-zone salt balance of one season step (keys 0 to 4 here, 5, 6, 7 and 10 in
// rotated_remainder.cpp), the water salinities and the salt above the surface;
// the frame of the step, which hands the leached salt on to the deeper layers.
#include "model/root_zone_salt.h"

#include "dataset/datamod.h"
#include "model/avg_salinity_rule.h"
#include "model/deeper_layers_salt.h"
#include "model/rotated_remainder.h"
#include "model/run_state.h"

namespace {

// Every product and sum starts from an extended operand, so that the whole
// expression is evaluated at 80 bits and rounded to double only when stored.

// Salt crust: a very saline root zone with (almost) no surface outflow still
// loses salt at the surface; 51 in the test and 50 in the formula.
double CrustOutflow(double So, double Cr) {
    if (Cr > 51.0L && So < 0.01L) return Store(0.01L * (X(Cr) - 50.0L));
    return So;
}

// Surface outflow carries salt at this fraction of the root-zone salinity.
double RunoffSaltFactor(double Cr) { return Store((10.0L + Cr) / 100.0L); }

Extended PoreVolumeRootZone() { return X(DataMod.Ptr) * DataMod.Dr; }

double MeanRootZoneSalinity(int Kr, double A, double B, double U) {
    const TRunState& r = RunState;
    switch (Kr) {
        case 0: return Store(X(A) * r.CrA + X(B) * r.CrB + X(U) * r.CrU);
        case 1: return Store((1 - X(r.Uc)) * r.CrA + X(r.Uc) * r.CrU);
        case 2: return Store(X(r.Ac) * r.CrA + (1 - X(r.Ac)) * r.CrB);
        case 3: return Store(X(r.Bc) * r.CrB + (1 - X(r.Bc)) * r.CrA);
        case 4: return r.CrA;
        case 5: return Store(X(r.Ac) * r.CrA + X(r.Bc) * r.CrB + (1 - X(r.Ac) - r.Bc) * r.CrStar);
        case 6: return Store(X(r.Ac) * r.CrA + X(r.Uc) * r.CrU + (1 - X(r.Ac) - r.Uc) * r.CrStar);
        case 7: return Store(X(r.Bc) * r.CrB + X(r.Uc) * r.CrU + (1 - X(r.Bc) - r.Uc) * r.CrStar);
        case 10:
            return Store(X(r.Ac) * r.CrA + X(r.Bc) * r.CrB + X(r.Uc) * r.CrU +
                     (1 - X(r.Ac) - r.Bc - r.Uc) * r.CrStar);
        default: return 0;
    }
}

// Keys 1 to 3: the frame around CalcRootZoneSaltPartRotated (salt inputs of
// both parts, then the leached salt).
void RootZoneSaltKeys1To3(int Kr, double& Pp, double& SoA, double& SoB, double& SoU, TSaltStep& q) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    double Fp = 0;
    double *CrPerm = nullptr, *CrPermPrev = nullptr, *AvgPerm = nullptr;
    double *CrRot = nullptr, *CrRotPrev = nullptr, *AvgRot = nullptr;
    double InP = 0, SoP = 0, fP = 0, RrP = 0, LrP = 0;
    double runoffFactor = 0, runoffSlot = 0;  // the remainder's runoff leaves at runoffFactor * runoffSlot
    if (Kr == 1) {
        Fp = r.Uc;
        CrPerm = &r.CrU, CrPermPrev = &r.CrUPrev, AvgPerm = &q.AvgU;
        CrRot = &r.CrA, CrRotPrev = &r.CrAPrev, AvgRot = &q.AvgA;
        InP = q.InU, SoP = SoU, fP = q.fU, RrP = r.RrU, LrP = r.LrU;
        runoffFactor = q.fA, runoffSlot = r.CrA;
    } else if (Kr == 2) {
        Fp = r.Ac;
        CrPerm = &r.CrA, CrPermPrev = &r.CrAPrev, AvgPerm = &q.AvgA;
        CrRot = &r.CrB, CrRotPrev = &r.CrBPrev, AvgRot = &q.AvgB;
        InP = q.InA, SoP = SoA, fP = q.fA, RrP = r.RrA, LrP = r.LrA;
        runoffFactor = q.fA, runoffSlot = r.CrA;
    } else {
        Fp = r.Bc;
        CrPerm = &r.CrB, CrPermPrev = &r.CrBPrev, AvgPerm = &q.AvgB;
        CrRot = &r.CrA, CrRotPrev = &r.CrAPrev, AvgRot = &q.AvgA;
        InP = q.InB, SoP = SoB, fP = q.fB, RrP = r.RrB, LrP = r.LrB;
        runoffFactor = q.fB, runoffSlot = r.CrB;
    }

    Extended sinP = X(InP) * r.Ci - X(fP) * *CrPerm * SoP + X(Pp) * r.Cp;
    if (Kr == 1) sinP = sinP + q.PondSalt;
    double SinP = Store(sinP);
    double RsP = Store(X(RrP) * d.Flx * q.Cxu);
    double SinR = 0, RrR = 0, RsR = 0, LrR = 0;
    if (Fp < kWhole) {
        const Extended rest = 1 - X(Fp);
        SinR = Store(((X(q.InTot) - X(InP) * Fp) * r.Ci - (X(q.SurfOut) - X(SoP) * Fp) * runoffFactor * runoffSlot) /
                     rest +
                 X(Pp) * r.Cp);
        RrR = Store((X(r.RrT) - X(RrP) * Fp) / rest);
        RsR = Store(X(RrR) * d.Flx * q.Cxu);
        LrR = Store((X(r.LrT) - X(LrP) * Fp) / rest);
    }
    if (Ponded()) {
        SinP = Store(X(q.Qdown) * r.Ci + X(q.Qup) * d.Flx * q.Cxu);
        RsP = Store(X(q.Qup) * d.Flx * q.Cxu);
        if (Fp < kWhole) {
            SinR = SinP;
            RsR = RsP;
            LrR = q.Qdown;
        }
    }
    if (ReleaseTest1()) {
        SinP = q.PondSalt;
        if (Fp < kWhole) SinR = q.PondSalt;
    }

    CalcRootZoneSaltPartRotated(Fp, *CrRot, *AvgRot, *CrRotPrev, *CrPerm, *AvgPerm, *CrPermPrev, RsR, RsP, SinR,
                                SinP, LrR, LrP);

    const double lrPerm = Ponded() ? q.Qdown : LrP;
    const double lrRot = Ponded() ? q.Qdown : LrR;
    r.LeachedSalt = Store((X(lrPerm) * *AvgPerm * Fp + X(lrRot) * *AvgRot * (1 - X(Fp))) * d.Flr);
}

// Key 4: the salt input of the whole area, its balance and the leached salt.
void RootZoneSaltKey4(double& Pp, TSaltStep& q) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    double Sin4 = Store(X(q.InTot) * r.Ci + X(Pp) * r.Cp + X(r.RrT) * d.Flx * q.Cxu - X(q.fA) * r.CrA * q.SurfOut);
    if (Ponded()) Sin4 = Store(X(q.Qdown) * r.Ci + X(q.Qup) * d.Flx * q.Cxu);
    if (ReleaseTest1()) Sin4 = q.PondSalt;
    double Lr4 = Ponded() ? q.Qdown : r.LrT;
    CalcRootZoneSaltFullRotation(Lr4, r.CrA, q.AvgA, Sin4);
    r.LeachedSalt = Ponded() ? Store(X(d.Flr) * q.Qdown * q.AvgA) : Store(X(d.Flr) * r.LrT * q.AvgA);
}

}  // namespace

bool Ponded() { return RunState.Dw < 0; }
bool ReleaseTest1() { return RunState.Dw > 0 && RunState.DwPrev <= 0; }
bool ReleaseTest2() { return RunState.Dw >= 0 && RunState.DwPrev < 0; }

void CalcSaltBalance(double& A, double& B, double& GuIrr, double& Fw, double& Gi, double& Go, double& IaA,
                     double& IaB, double& Lc, double& Pp, double& SoA, double& SoB, double& SiU, double& SoU,
                     double& U, double& GwIrr) {
    TSaltStep q;
    CalcSaltBalanceStep(A, B, GuIrr, Fw, Gi, Go, IaA, IaB, Lc, Pp, SoA, SoB, SiU, SoU, U, GwIrr, q);
}

void CalcSaltBalanceStep(double& A, double& B, double& GuIrr, double& Fw, double& Gi, double& Go, double& IaA,
                         double& IaB, double& Lc, double& Pp, double& SoA, double& SoB, double& SiU, double& SoU,
                         double& U, double& GwIrr, TSaltStep& q) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const int Kr = d.Kr;
    q = TSaltStep{};

    // 1. Water salinities. This Cd (start-of-season layers) serves only the
    // irrigation mix; the deeper layers replace it with the season averages.
    r.Cd = 0;
    if (d.Kd == 1 && r.Gd > kNegligible) r.Cd = Store((X(r.Ga) * r.Cxa + X(r.Gb) * r.Cxb) * d.Flx / r.Gd);
    r.Cw = Store(X(d.Flq) * r.Cqf);
    if (GwIrr < kNegligible) r.Cw = 0;
    r.Is = Store(X(r.It) - GuIrr - X(Fw) * GwIrr);
    r.Ci = r.Cic;
    if (r.It > kNegligible) r.Ci = Store((X(r.Is) * r.Cic + X(Fw) * GwIrr * r.Cw + X(GuIrr) * r.Cd) / r.It);

    // 2. Runoff salt factors from the slots' start values, under every key.
    q.fA = RunoffSaltFactor(r.CrA);
    q.fB = RunoffSaltFactor(r.CrB);
    q.fU = RunoffSaltFactor(r.CrU);

    // 3.-5. Water entering the root zone; percolation and rise while ponded.
    q.InA = IaA;
    q.InB = IaB;
    q.InU = SiU;
    const Extended subsoilOut = X(Go) + GwIrr + r.Gd - Gi;
    if (subsoilOut >= 0) {
        q.Qdown = Store(subsoilOut);
        q.Qup = 0;
    } else {
        q.Qdown = 0;
        q.Qup = Store(X(Gi) - Go - GwIrr - r.Gd);
    }
    q.LcEff = Lc;
    if (r.Dw < d.Dr) q.LcEff = Store(0.5L * Lc);
    if (r.Dw < 0) q.LcEff = 0;
    if (Ponded()) {
        q.InA = q.Qdown;
        q.InB = q.Qdown;
        q.InU = q.Qdown;
    }

    // 6. Surface water, with the salt-crust rule on the outflows.
    q.SurfIn = Store(X(IaA) * A + X(IaB) * B + X(SiU) * U);
    q.SoAs = CrustOutflow(SoA, r.CrA);
    q.SoBs = CrustOutflow(SoB, r.CrB);
    q.SoUs = CrustOutflow(SoU, r.CrU);
    q.SurfOut = Store(X(q.SoAs) * A + X(q.SoBs) * B + X(q.SoUs) * U);
    q.SurfNet = Store(X(q.SurfIn) + Pp - q.SurfOut);

    // 7. Salt above the surface and what of it returns to the root zone.
    q.CrMean = MeanRootZoneSalinity(Kr, A, B, U);
    r.Zs = Store(X(r.Zs) + (X(r.Ci) * q.SurfIn + X(r.Cp) * Pp + X(q.CrMean) * q.Qup) -
             (X(r.Ci) * q.SurfOut + X(r.Ci) * q.Qdown));
    q.ZsConc = 0;
    if (!(r.Dw >= 0 && r.DwPrev >= 0)) {
        // No water above the surface to hold the salt: no concentration (and no division).
        const Extended standing = X(q.SurfNet) - r.Dw;
        if (standing > 0) {
            q.ZsConc = Store(X(r.Zs) / standing);
            if (q.ZsConc < 0) q.ZsConc = 0;
        }
    }
    // The concentration times the water it was taken over releases exactly the stored salt.
    q.PondSalt = Store(X(q.ZsConc) * (X(q.SurfNet) - r.Dw));

    // 8. Salinity of water rising from the transition zone.
    q.Cxu = d.Kd == 1 ? r.Cxa : r.Cxf;

    // 9. The balances of the key in force.
    if (Kr == 0) {
        CalcRootZoneSaltFixed(q.Qdown, q.Qup, q.InA, q.InB, q.InU, Pp, q.AvgA, q.AvgB, q.AvgU, q.Cxu, q.SoAs,
                              q.SoBs, q.fA, q.fB, q.fU, q.SoUs, q.PondSalt);
        const bool ponded = Ponded();
        const double lrA = ponded ? q.Qdown : r.LrA;
        const double lrB = ponded ? q.Qdown : r.LrB;
        const double lrU = ponded ? q.Qdown : r.LrU;
        r.LeachedSalt = Store((X(lrA) * q.AvgA * A + X(lrB) * q.AvgB * B + X(lrU) * q.AvgU * U) * d.Flr);
    }
    q.InTot = Store(X(q.InA) * A + X(q.InB) * B + X(q.InU) * U);
    if (Kr == 1 || Kr == 2 || Kr == 3) {
        RootZoneSaltKeys1To3(Kr, Pp, SoA, SoB, SoU, q);
    } else if (Kr == 4) {
        RootZoneSaltKey4(Pp, q);
    } else if (Kr == 10 || Kr == 5 || Kr == 6 || Kr == 7) {
        CalcRootZoneSaltRotatedRemainder(A, B, U, SoA, SoB, SoU, q);
    }

    // 10. Transition zone, final Cd and aquifer.
    CalcDeeperLayersSalt(Gi, Go, GwIrr, q.LcEff);

    // 11. Closing values. The salt stored above the surface goes with the
    // water that left it this season (skipped when that water sums to 0).
    if (r.Dw >= 0 && r.DwPrev < 0) {
        const Extended water = X(q.InTot) + Pp - q.SurfOut - r.DwPrev;
        if (water != 0) r.Ci = Store(X(r.Ci) + X(r.Zs) / water);
    }
    r.CwFlag = (r.Dw >= 0 && r.DwPrev >= 0 && X(q.InA) * A == 0 && X(q.InB) * B == 0) ? 1 : 0;
    if (r.Dw >= 0) r.Zs = 0;
}

void CalcRootZoneSaltFixed(double& Qdown, double& Qup, double& InA, double& InB, double& InU, double& Pp,
                           double& AvgA, double& AvgB, double& AvgU, double& Cxu, double& SoAs, double& SoBs,
                           double& fA, double& fB, double& fU, double& SoUs, double& PondSalt) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const bool ponded = Ponded();
    const Extended poreVolume = PoreVolumeRootZone();

    // One land use: salt input by the state of the water table, output at Cl.
    auto balance = [&](double In, double Rr, double Lr, double So, double f, bool withPondSalt, bool released,
                       double C0, double& Cr, double& Avg) {
        Extended input = X(In) * r.Ci + X(Pp) * r.Cp + X(Rr) * d.Flx * Cxu;
        if (withPondSalt) input = input + PondSalt;
        if (ponded) input = X(Qdown) * r.Ci + X(Qup) * d.Flx * Cxu;
        if (released) input = PondSalt;
        const double lr = ponded ? Qdown : Lr;
        AvgSalinityRule(
            C0, poreVolume, TSalinityVariant::FixedLandUse,
            [&](double Cl) { return input - (X(So) * f * Cl + X(Cl) * d.Flr * lr); }, Cr, Avg);
    };
    balance(InA, r.RrA, r.LrA, SoAs, fA, true, ReleaseTest1(), r.CrAPrev, r.CrA, AvgA);
    balance(InB, r.RrB, r.LrB, SoBs, fB, true, ReleaseTest1(), r.CrBPrev, r.CrB, AvgB);
    balance(InU, r.RrU, r.LrU, SoUs, fU, false, ReleaseTest2(), r.CrUPrev, r.CrU, AvgU);
}

void CalcRootZoneSaltPartRotated(double& Fp, double& CrRot, double& AvgRot, double& CrRotPrev, double& CrPerm,
                                 double& AvgPerm, double& CrPermPrev, double& RsR, double& RsP, double& SinR,
                                 double& SinP, double& LrR, double& LrPerm) {
    const TDataMod& d = DataMod;
    const Extended poreVolume = PoreVolumeRootZone();
    // A part that (almost) covers nothing keeps its salinity, which also
    // stands as its average in the leached-salt sum.
    if (Fp > kWhole) {
        CrRot = CrRotPrev;
        AvgRot = CrRotPrev;
    } else {
        AvgSalinityRule(
            CrRotPrev, poreVolume, TSalinityVariant::RotatedRemainder,
            [&](double Cl) { return X(SinR) - X(LrR) * d.Flr * Cl + RsR; }, CrRot, AvgRot);
    }
    if (Fp < kNegligible) {
        CrPerm = CrPermPrev;
        AvgPerm = CrPermPrev;
    } else {
        AvgSalinityRule(
            CrPermPrev, poreVolume, TSalinityVariant::PermanentPart,
            [&](double Cl) { return X(SinP) - X(LrPerm) * d.Flr * Cl + RsP; }, CrPerm, AvgPerm);
    }
}

void CalcRootZoneSaltFullRotation(double& Lr4, double& CrA, double& AvgA, double& Sin4) {
    const TDataMod& d = DataMod;
    const double C0 = RunState.CrAPrev;
    AvgSalinityRule(
        C0, PoreVolumeRootZone(), TSalinityVariant::FullRotation,
        [&](double Cl) { return X(Sin4) - X(Lr4) * d.Flr * Cl; }, CrA, AvgA);
}
