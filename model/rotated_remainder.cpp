// Root-zone salt balance of the rotation keys 5, 6, 7 and 10: each permanently
// used part and the rotated remainder in one pass at its start salinity, no rain
// salt, no salt crust and no damping; then the salt leached from all of them.
#include "model/rotated_remainder.h"

#include "dataset/datamod.h"
#include "model/avg_salinity_rule.h"
#include "model/run_state.h"

namespace {

// One pass: the end salinity from the part's own start value; on a loss a start
// salinity of 0 or below is first raised to 0.001 (the start-of-step copy itself)
// and an end salinity of 0 or below floored at a tenth of the start.
void SinglePass(Extended dSx, double& C0, double& Cr, double& Avg) {
    const double dS = Store(dSx);
    Cr = Store(X(C0) + X(dS) / (X(DataMod.Ptr) * DataMod.Dr));
    if (dS < 0) {
        if (C0 <= 0) C0 = 0.001;
        if (Cr <= 0) Cr = Store(0.1L * C0);
        Avg = Store(GeometricMean(C0, Cr));
    } else {
        Avg = Store((X(C0) + Cr) / 2);
    }
}

// One permanently used part with its land use's flows.
struct TPermanentPart {
    double* Cr;      // its slot
    double* C0;      // the slot's start-of-step copy
    double* Avg;     // its season average
    double Xc;       // its fraction of the area
    double In, Rr, Lr, So, f;
};

}  // namespace

void CalcRootZoneSaltRotatedRemainder(double& A, double& B, double& U, double& SoA, double& SoB, double& SoU,
                                      TSaltStep& q) {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const int Kr = d.Kr;
    if (Kr != 5 && Kr != 6 && Kr != 7 && Kr != 10) return;
    const bool ponded = Ponded();

    const TPermanentPart partA{&r.CrA, &r.CrAPrev, &q.AvgA, r.Ac, q.InA, r.RrA, r.LrA, SoA, q.fA};
    const TPermanentPart partB{&r.CrB, &r.CrBPrev, &q.AvgB, r.Bc, q.InB, r.RrB, r.LrB, SoB, q.fB};
    const TPermanentPart partU{&r.CrU, &r.CrUPrev, &q.AvgU, r.Uc, q.InU, r.RrU, r.LrU, SoU, q.fU};
    const bool hasA = Kr == 5 || Kr == 6 || Kr == 10;
    const bool hasB = Kr == 5 || Kr == 7 || Kr == 10;
    const bool hasU = Kr == 6 || Kr == 7 || Kr == 10;

    // The share of each land use in the rotated remainder this season.
    const double wA = hasA ? Store(X(A) - r.Ac) : A;
    const double wB = hasB ? Store(X(B) - r.Bc) : B;
    const double wU = hasU ? Store(X(U) - r.Uc) : U;
    const double wT = Store(X(wA) + wB + wU);

    Extended leached = 0;
    auto permanent = [&](const TPermanentPart& p) {
        Extended input = X(p.In) * r.Ci + X(p.Rr) * d.Flx * q.Cxu;
        if (ponded) input = X(q.Qdown) * r.Ci + X(q.Qup) * d.Flx * q.Cxu;
        if (ReleaseTest1()) input = q.PondSalt;
        const double lr = ponded ? q.Qdown : p.Lr;
        const double C0 = *p.C0;
        const Extended output = X(p.So) * p.f * C0 + X(C0) * d.Flr * lr;
        SinglePass(input - output, *p.C0, *p.Cr, *p.Avg);
        leached = leached + X(lr) * *p.Avg * p.Xc;
    };
    if (hasA) permanent(partA);
    if (hasB) permanent(partB);
    if (hasU) permanent(partU);

    const double lrA = ponded ? q.Qdown : r.LrA;
    const double lrB = ponded ? q.Qdown : r.LrB;
    const double lrU = ponded ? q.Qdown : r.LrU;
    if (wT == 0) {
        // No remainder this season (the fractions sit at their minima): it keeps its salinity.
        r.CrStar = r.CrStarPrev;
        q.AvgStar = r.CrStar;
    } else {
        const double C0 = r.CrStarPrev;
        Extended input = (X(q.InA) * wA + X(q.InB) * wB + X(q.InU) * wU) * r.Ci / wT +
                         (X(r.RrA) * wA + X(r.RrB) * wB + X(r.RrU) * wU) * d.Flx * q.Cxu / wT;
        if (ponded) {
            input = (X(q.Qdown) * wA + X(q.Qdown) * wB + X(q.Qdown) * wU) * r.Ci / wT +
                    (X(q.Qup) * wA + X(q.Qup) * wB + X(q.Qup) * wU) * d.Flx * q.Cxu / wT;
            if (Kr == 10) input = input - (X(r.RrA) * wA + X(r.RrB) * wB + X(r.RrU) * wU) * d.Flr * C0 / wT;
        }
        if (ReleaseTest2()) input = q.PondSalt;
        const Extended output = (X(SoA) * wA * q.fA + X(SoB) * wB * q.fB + X(SoU) * wU * q.fU +
                                 (X(lrA) * wA + X(lrB) * wB + X(lrU) * wU) * d.Flr) *
                                C0 / wT;
        SinglePass(input - output, r.CrStarPrev, r.CrStar, q.AvgStar);
    }
    leached = leached + (X(lrA) * wA + X(lrB) * wB + X(lrU) * wU) * q.AvgStar;
    r.LeachedSalt = Store(X(d.Flr) * leached);
}
