// The year-by-year carry-over: the year-end conversion that turns the slots of
// the rotation keys 1 to 4 into one salinity per land use, the thickness-
// weighted transition zone, and saving and restoring the state of a series.
#include "model/model_counters.h"
#include "model/carry_over.h"

#include "dataset/datamod.h"
#include "model/run_state.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"

namespace {

// The divisors of the conversion are positive whenever their guard holds;
// should one not be, the run stops rather than carry NaN into the next year.
Extended CheckedDivisor(Extended v) {
    if (!(v > 0)) throw KorvaneError("The year-end conversion of the root-zone salinity met an empty area.");
    return v;
}

}  // namespace

void YearEndCarryOver(double& A, double& B, double& U) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    switch (d.Kr) {
        case 1:
            if (U < kWhole) {
                r.CrA = Store(((1 - Extended(r.Uc)) * r.CrA - (Extended(U) - r.Uc) * r.CrU) /
                              CheckedDivisor(Extended(A) + B));
            }
            r.CrB = r.CrA;
            break;
        case 2:
            if (A < kWhole) {
                r.CrB = Store(((1 - Extended(r.Ac)) * r.CrB - (Extended(A) - r.Ac) * r.CrA) /
                              CheckedDivisor(Extended(B) + U));
            }
            r.CrU = r.CrB;
            break;
        case 3:
            if (B < kWhole) {
                r.CrA = Store(((1 - Extended(r.Bc)) * r.CrA - (Extended(B) - r.Bc) * r.CrB) /
                              CheckedDivisor(Extended(A) + U));
            }
            r.CrU = r.CrA;
            break;
        case 4:
            r.CrB = r.CrA;
            r.CrU = r.CrA;
            break;
        default:
            break;
    }
    if (d.Kd == 1 && d.Dx > kNegligible) {
        r.Cxf = Store(((Extended(d.Dd) - d.Dr) * r.Cxa + (Extended(d.Dx) + d.Dr - d.Dd) * r.Cxb) / d.Dx);
    }
    if (d.Kd == 0) {
        r.Cxa = r.Cxf;
        r.Cxb = r.Cxf;
        d.Dd = d.Dr;
    }
    SaveYearState();
}

void SaveYearState() {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    // The previous-year fractions are run-state variables that the record holds.
    r.AcPrev = r.Ac;
    r.BcPrev = r.Bc;
    r.UcPrev = r.Uc;
    TSavedYearState& s = r.SavedYearState;
    s.Dw = r.Dw;
    s.CrA = r.CrA;
    s.CrB = r.CrB;
    s.CrU = r.CrU;
    s.Cxa = r.Cxa;
    s.Cxb = r.Cxb;
    s.Cxf = r.Cxf;
    s.Cqf = r.Cqf;
    s.Zs = r.Zs;
    s.AcPrev = r.AcPrev;
    s.BcPrev = r.BcPrev;
    s.UcPrev = r.UcPrev;
    s.Dd = d.Dd;
    s.AnnualPhase = ModelCounters.AnnualPhase();
    s.Kd = d.Kd;
    s.Ky = d.Ky;
    const std::int32_t yearsDone = ModelCounters.YearsDone();
    if (yearsDone < 0 || yearsDone > 255) throw RangeError();
    s.YearsDone = static_cast<std::uint8_t>(yearsDone);
}

void RestoreYearState() {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    if (d.Ky != 1) return;
    r.NumYears = 1;
    d.Kf = 0;
    TModelCounters& counters = ModelCounters;
    if (counters.annualPhase_ == 1) {
        // First yearly run of a new series: it starts from the data set like a run in one go.
        counters.annualPhase_ = 0;
        return;
    }
    const TSavedYearState& s = r.SavedYearState;
    counters.annualPhase_ = s.AnnualPhase;
    r.Dw = s.Dw;
    r.CrA = s.CrA;
    r.CrB = s.CrB;
    r.CrU = s.CrU;
    r.Cxa = s.Cxa;
    r.Cxb = s.Cxb;
    r.Cxf = s.Cxf;
    r.Cqf = s.Cqf;
    r.Zs = s.Zs;
    r.AcPrev = s.AcPrev;
    r.BcPrev = s.BcPrev;
    r.UcPrev = s.UcPrev;
    r.Ac = r.AcPrev;
    r.Bc = r.BcPrev;
    r.Uc = r.UcPrev;
    d.Dd = s.Dd;
    d.Kd = s.Kd;
    d.Ky = s.Ky;
    counters.yearsDone_ = s.YearsDone;
}

TSeriesCarry KeepSeriesCarry() {
    const TRunState& r = RunState;
    const TDataMod& d = DataMod;
    TSeriesCarry kept;
    kept.saved = r.SavedYearState;
    kept.YearsDone = ModelCounters.YearsDone();
    kept.AnnualPhase = ModelCounters.AnnualPhase();
    kept.Kd = d.Kd;
    kept.Ky = d.Ky;
    kept.Dd = d.Dd;
    return kept;
}

void PutBackSeriesCarry(const TSeriesCarry& kept) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    r.SavedYearState = kept.saved;
    ModelCounters.yearsDone_ = kept.YearsDone;
    ModelCounters.annualPhase_ = kept.AnnualPhase;
    d.Kd = kept.Kd;
    d.Ky = kept.Ky;
    d.Dd = kept.Dd;
}
