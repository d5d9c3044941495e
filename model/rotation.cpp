// Rotation classification: the permanent fractions Ac, Bc, Uc are the smallest
// season fractions; with the key given they select the rotation key Kr, which
// fixes what the four root-zone slots hold; and the slots' starting salinities.
#include "model/rotation.h"

#include "dataset/datamod.h"
#include "model/model_counters.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "platform/core/extended.h"

namespace {

bool Present(double f) { return f > 0; }
bool Absent(double f) { return f < kNegligible; }

// The key implied by the given key and the permanent fractions; a later rule
// that holds overrides an earlier one, and a case no rule covers stays 4.
int KeyFromFractions(int KrInit, double Ac, double Bc, double Uc) {
    // T is a named quantity and is stored like the others: kept at 80 bits, the
    // sum of unchanging fractions (U rounded when stored) can land just below 1
    // and turn a fixed land use into a rotated one.
    const double T = Store(X(Ac) + Bc + Uc);
    int Kr = 4;
    switch (KrInit) {
        case 0:
        case 10:
            if (T > kWhole) Kr = 0;
            if (T < 1) {
                if (Present(Ac) && Present(Bc) && Present(Uc)) Kr = 10;
                if (Present(Ac) && Present(Bc) && Absent(Uc)) Kr = 5;
                if (Present(Ac) && Present(Uc) && Absent(Bc)) Kr = 6;
                if (Present(Bc) && Present(Uc) && Absent(Ac)) Kr = 7;
                if (Present(Ac) && Absent(Bc) && Absent(Uc)) Kr = 2;
                if (Present(Bc) && Absent(Ac) && Absent(Uc)) Kr = 3;
                if (Present(Uc) && Absent(Ac) && Absent(Bc)) Kr = 1;
            }
            break;
        case 5:
            if (Present(Ac) && Present(Bc)) Kr = 5;
            if (Present(Ac) && Absent(Bc)) Kr = 2;
            break;
        case 6:
            if (Present(Ac) && Present(Uc)) Kr = 6;
            if (Present(Ac) && Absent(Uc)) Kr = 2;
            break;
        case 7:
            if (Present(Bc) && Present(Uc)) Kr = 7;
            if (Present(Bc) && Absent(Uc)) Kr = 3;
            break;
        case 2:
            if (Present(Ac)) Kr = 2;
            break;
        case 3:
            if (Present(Bc)) Kr = 3;
            break;
        case 1:
            if (Present(Uc)) Kr = 1;
            break;
        default:
            break;
    }
    return Kr;
}

// The farmers gave up salinized land: it becomes (part of) a permanently unirrigated part.
int KeyAfterRotationResponse(int KrInit, int Kr) {
    switch (KrInit) {
        case 0:
        case 1:
        case 2:
        case 4: return 1;
        case 3: return 3;
        case 5:
        case 6: return 6;
        case 7: return 7;
        default: return Kr;
    }
}

}  // namespace

void ClassifyRotation() {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    for (int s = 1; s <= d.Ns; ++s) {
        r.U[s] = Store(1 - X(r.A[s]) - r.B[s]);
        if (r.U[s] < kNegligible) r.U[s] = 0;
        if (s == 1 || r.A[s] < r.Ac) r.Ac = r.A[s];
        if (s == 1 || r.B[s] < r.Bc) r.Bc = r.B[s];
        if (s == 1 || r.U[s] < r.Uc) r.Uc = r.U[s];
    }
    if (r.StepNo == 0) r.KrInit = d.Kr;
    if (r.Call.AnnualMode && r.Call.AnnualStep > 1) r.KrInit = r.KrSeries;

    int Kr = KeyFromFractions(r.KrInit, r.Ac, r.Bc, r.Uc);
    if (r.RotationResponseFlag && r.Uc > 0) Kr = KeyAfterRotationResponse(r.KrInit, Kr);
    d.Kr = static_cast<std::uint8_t>(Kr);

    if (r.Call.AnnualMode && r.Call.AnnualStep < 2) r.KrSeries = r.KrInit;
    if (!r.KrChangeReported && Kr != r.KrInit) {
        WriteKrChangedWarning(r.KrInit, Kr);
        r.KrChangeReported = true;
    }
}

void InitRootZoneSalinity() {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    const int Kr = d.Kr;
    // Starting salinities: the input's, or in a later year of a series those carried over.
    const bool laterYear = d.Ky == 1 && ModelCounters.YearsDone() > 0;
    const double SA = laterYear ? r.CrA : d.CA0;
    const double SB = laterYear ? r.CrB : d.CB0;
    const double SU = laterYear ? r.CrU : d.CU0;
    const double A1 = r.A[1], B1 = r.B[1], U1 = r.U[1];

    r.CrA = SA;
    r.CrB = SB;
    r.CrU = SU;

    // The rotating rest starts at the area-weighted salinity of the land uses it covers.
    if (Kr == 1) r.CrA = U1 < 1 ? Store((X(A1) * SA + X(B1) * SB) / (1 - X(U1))) : 0;
    if (Kr == 2) r.CrB = A1 < 1 ? Store((X(B1) * SB + X(U1) * SU) / (1 - X(A1))) : 0;
    if (Kr == 3) r.CrA = B1 < 1 ? Store((X(A1) * SA + X(U1) * SU) / (1 - X(B1))) : 0;
    if (Kr == 4) {
        r.CrA = SA;
        r.CrB = SA;
        r.CrU = SA;
    }

    // A permanent part given no starting salinity takes one from its neighbours.
    if (Kr == 1 && SU <= 0) r.CrU = SA;
    if (Kr == 2 && SA <= 0) r.CrA = SB;
    if (Kr == 3 && SB <= 0) r.CrB = SA;
    if (Kr == 5 && SU <= 0 && X(A1) + B1 > 0) r.CrU = Store((X(A1) * SA + X(B1) * SB) / (X(A1) + B1));
    if (Kr == 6 && SB <= 0 && X(A1) + U1 > 0) r.CrB = Store((X(A1) * SA + X(U1) * SU) / (X(A1) + U1));
    if (Kr == 7 && SA <= 0 && X(B1) + U1 > 0) r.CrA = Store((X(B1) * SB + X(U1) * SU) / (X(B1) + U1));

    // From the third year of a series a grown permanent part takes in the new
    // land with the salinity of the land it came from, each formula with the
    // starting salinities.
    if (d.Ky == 1 && ModelCounters.YearsDone() >= 2) {
        r.dAc = Store(X(r.Ac) - r.AcPrev);
        r.dBc = Store(X(r.Bc) - r.BcPrev);
        r.dUc = Store(X(r.Uc) - r.UcPrev);
        const double dAc = r.dAc, dBc = r.dBc, dUc = r.dUc;
        const double AcPrev = r.AcPrev, BcPrev = r.BcPrev, UcPrev = r.UcPrev;
        switch (Kr) {
            case 1:
                if (dUc > 0) r.CrU = Store((X(UcPrev) * SU + X(dUc) * SA) / (X(UcPrev) + dUc));
                if (dAc > 0) r.CrA = Store((X(AcPrev) * SA + X(dAc) * SU) / (X(AcPrev) + dAc));
                break;
            case 2:
                if (dAc > 0) r.CrA = Store((X(AcPrev) * SA + X(dAc) * SB) / (X(AcPrev) + dAc));
                if (dBc > 0) r.CrB = Store((X(BcPrev) * SB + X(dBc) * SA) / (X(BcPrev) + dBc));
                break;
            case 3:
                if (dBc > 0) r.CrB = Store((X(BcPrev) * SB + X(dBc) * SA) / (X(BcPrev) + dBc));
                if (dAc > 0) r.CrA = Store((X(AcPrev) * SA + X(dAc) * SB) / (X(AcPrev) + dAc));
                break;
            case 5:
                if (dBc > 0) r.CrB = Store((X(BcPrev) * SB + X(dBc) * SA + X(dBc) * SU) / (X(BcPrev) + 2 * X(dBc)));
                if (dAc > 0) r.CrA = Store((X(AcPrev) * SA + X(dAc) * SB + X(dAc) * SU) / (X(AcPrev) + 2 * X(dAc)));
                break;
            case 6:
                if (dAc > 0) r.CrA = Store((X(AcPrev) * SA + X(dAc) * SB + X(dAc) * SU) / (X(AcPrev) + 2 * X(dAc)));
                if (dUc > 0) r.CrU = Store((X(UcPrev) * SU + X(dUc) * SA + X(dUc) * SB) / (X(UcPrev) + 2 * X(dUc)));
                break;
            case 7:
                if (dBc > 0) r.CrB = Store((X(BcPrev) * SB + X(dBc) * SA + X(dBc) * SU) / (X(BcPrev) + 2 * X(dBc)));
                if (dUc > 0) r.CrU = Store((X(UcPrev) * SU + X(dUc) * SA + X(dUc) * SB) / (X(UcPrev) + 2 * X(dUc)));
                break;
            default:
                break;
        }
    }

    if (Kr == 5 || Kr == 6 || Kr == 7 || Kr == 10) {
        const Extended total = X(A1) + B1 + U1;
        r.CrStar = total > 0 ? Store((X(A1) * r.CrA + X(B1) * r.CrB + X(U1) * r.CrU) / total) : 0;
    }
    if (Kr == 0 && U1 < kNegligible) r.CrU = r.Ac >= r.Bc ? r.CrA : r.CrB;
}
