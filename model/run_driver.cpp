// The run driver: one call computes a run in one go or one year of a series,
// season step by season step, into the result, frequency and marker files and
// the warning list; the run (run/model_run.cpp) puts them in place or undoes them.
#include <cmath>
#include <string>

#include "dataset/datamod.h"
#include "model/model_counters.h"
#include "model/carry_over.h"
#include "model/model.h"
#include "model/output_files.h"
#include "model/responses.h"
#include "model/result_file.h"
#include "model/root_zone_salt.h"
#include "model/rotation.h"
#include "model/run_driver.h"
#include "model/warning_list.h"
#include "model/water_balance.h"
#include "model/yearly_run_guard.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/termination.h"

namespace {

// Shallower than this the field irrigation is cut, m.
constexpr Extended kShallowWaterTable = 0.35L;
// The salinity of unirrigated land above which its evapotranspiration falls, dS/m.
constexpr Extended kEpUSalinityLimit = 16.0L;

void ShowProgress() {
    TRunState& r = RunState;
    const int steps = DataMod.Ns * r.NumYears;
    if (!r.StillBusyShown && r.StepNo > steps / 3) {
        AddProgressLine(" Still busy .....");
        Pause(kProgressPauseMs);
        r.StillBusyShown = true;
    }
    if (!r.AlmostDoneShown && r.StepNo > (2 * steps) / 3) {
        AddProgressLine(" Almost done ....");
        Pause(kProgressPauseMs);
        r.AlmostDoneShown = true;
    }
}

// Irrigation and reuse of the season spread over the irrigated area.
void SetSeasonIrrigation(int s) {
    TRunState& r = RunState;
    const Extended S = Extended(r.A[s]) + r.B[s];
    if (S > 0) {
        const Extended extra = Extended(r.Fw[s]) * r.GwIn[s] + r.GuIn[s];
        r.GuIrr[s] = Store(r.GuIn[s] / S);
        r.GwIrr[s] = Store(r.GwIn[s] / S);
        r.IaA[s] = Store(r.IaAIn[s] + extra * r.A[s] / S);
        r.IaB[s] = Store(r.IaBIn[s] + extra * r.B[s] / S);
    } else {
        r.GuIrr[s] = r.GwIrr[s] = r.IaA[s] = r.IaB[s] = 0;
    }
}

// The shallow-water-table cut becomes the season's input for the rest of the run.
void ReduceIrrigation(int s) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    const double IaABefore = r.IaA[s];
    const double IaBBefore = r.IaB[s];
    ReduceIrrigationShallowWT(r.A[s], r.B[s], r.Io[s], r.IaA[s], r.IaAIn[s], r.IaB[s], r.IaBIn[s], d.RcA[s], d.RcB[s]);
    r.IaAIn[s] = r.IaA[s];
    r.IaBIn[s] = r.IaB[s];
    d.IaA[s] = r.IaA[s] < kNegligible ? 0.0 : r.IaA[s];
    d.IaB[s] = r.IaB[s] < kNegligible ? 0.0 : r.IaB[s];
    d.Io[s] = r.Io[s];
    // Only a real cut is reported: a paddy field left as it was keeps the flag clear.
    const bool lowered = r.IaA[s] < IaABefore || r.IaB[s] < IaBBefore;
    if (!r.IrrigationReducedReported && lowered && (d.IaA[s] > 0 || d.IaB[s] > 0)) {
        WriteIrrigationReducedWarning();
        r.IrrigationReducedReported = true;
    }
}

void ReducePumping(int s) {
    TRunState& r = RunState;
    if (r.GwIrr[s] > 0.1L && r.InitialDw < 5 && r.Dw > 10) {
        r.GwIrr[s] = Store(0.9L * r.GwIrr[s]);
        r.GwIn[s] = Store(0.9L * r.GwIn[s]);
        if (!r.PumpingReducedReported) {
            WritePumpingReducedWarning();
            r.PumpingReducedReported = true;
        }
    }
}

// Area-weighted mix of the salinity of a permanent part that grew.
double Mix(double prev, double Cr, double grown, double Cfrom) {
    return Store((Extended(prev) * Cr + Extended(grown) * Cfrom) / (Extended(prev) + grown));
}

}  // namespace

void YearEndReclassification() {
    TRunState& r = RunState;
    r.AcPrev = r.Ac;
    r.BcPrev = r.Bc;
    r.UcPrev = r.Uc;
    ClassifyRotation();
    r.dAc = Store(Extended(r.Ac) - r.AcPrev);
    r.dBc = Store(Extended(r.Bc) - r.BcPrev);
    r.dUc = Store(Extended(r.Uc) - r.UcPrev);
    switch (DataMod.Kr) {
        case 1:
            if (r.dUc > 0) r.CrU = Mix(r.UcPrev, r.CrU, r.dUc, r.CrA);
            if (r.dAc > 0) r.CrA = Mix(r.AcPrev, r.CrA, r.dAc, r.CrU);
            break;
        case 2:
            if (r.dAc > 0) r.CrA = Mix(r.AcPrev, r.CrA, r.dAc, r.CrB);
            if (r.dBc > 0) r.CrB = Mix(r.BcPrev, r.CrB, r.dBc, r.CrA);
            break;
        case 3:
            if (r.dBc > 0) r.CrB = Mix(r.BcPrev, r.CrB, r.dBc, r.CrA);
            if (r.dAc > 0) r.CrA = Mix(r.AcPrev, r.CrA, r.dAc, r.CrB);
            break;
        default:
            break;
    }
}

namespace {

// One season step; false when the water table fell below the aquifer bottom
// and the run in one go stops. `bottomReached`: it fell below at this step.
bool SeasonStep(bool& bottomReached) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    const int s = ((r.StepNo - 1) % d.Ns) + 1;
    r.Season = s;
    if (s == 1) ClassifyRotation();
    ShowProgress();
    r.Io[s] = d.Io[s];
    SetSeasonIrrigation(s);
    r.Lc[s] = d.Lc[s];
    r.DwPrev = r.Dw;
    if (r.CrU > kEpUSalinityLimit) d.EpU[s] = Store(4 * Extended(r.EpU0[s]) / std::sqrt(Extended(r.CrU)));

    CalcWaterBalance(r.A[s], r.B[s], r.Io[s], r.GuIrr[s], r.Ts[s], d.EpA[s], d.EpB[s], d.EpU[s], r.Fw[s], r.Gi[s],
                     r.Go[s], r.IaA[s], r.IaB[s], r.Lc[s], r.Pp[s], d.RcA[s], d.RcB[s], r.SoA[s], r.SoB[s],
                     r.SiU[s], r.SoU[s], r.FsA[s], r.FsB[s], r.FsU[s], r.U[s], r.GwIrr[s], r.Frd[s]);
    r.RrT = Store(Extended(r.A[s]) * r.RrA + Extended(r.B[s]) * r.RrB + Extended(r.U[s]) * r.RrU);
    r.CrAPrev = r.CrA;
    r.CrBPrev = r.CrB;
    r.CrUPrev = r.CrU;
    r.CrStarPrev = r.CrStar;
    CalcSaltBalance(r.A[s], r.B[s], r.GuIrr[s], r.Fw[s], r.Gi[s], r.Go[s], r.IaA[s], r.IaB[s], r.Lc[s], r.Pp[s],
                    r.SoA[s], r.SoB[s], r.SiU[s], r.SoU[s], r.U[s], r.GwIrr[s]);
    CalcEfficiencies(r.A[s], r.B[s], d.EpA[s], d.EpB[s], r.IaA[s], r.IaB[s], r.Pp[s]);
    WriteSeasonResults(r.A[s], r.B[s], r.Io[s], r.Ts[s], r.GuIrr[s], r.IaA[s], r.IaB[s], r.Lc[s], r.U[s], r.Fw[s],
                       r.GwIrr[s]);

    if (s == d.Ns && r.Dw > Extended(d.Dr) + d.Dx + d.Dq) {
        bottomReached = true;
        if (!r.Call.AnnualMode) {
            WriteAquiferBottomWarning(BlockYear());
            return false;
        }
    }
    if (d.Kf == 1) {
        ApplyFarmersResponses(r.A[s], r.A0[s], r.B[s], r.B0[s], r.Io[s], r.IaA[s], r.IaB[s], r.FsA[s], r.FsB[s]);
    }
    if (r.Dw < kShallowWaterTable) ReduceIrrigation(s);
    ReducePumping(s);
    if (d.Kf == 1 && s == d.Ns) YearEndReclassification();
    r.DwPrev = r.Dw;
    return true;
}

// Written with the run's other files, and put in place only after them: a
// marker stands only beside a complete result.
void WriteMarkerFile() {
    RunOutputFiles.OpenMarker(ChangeExtension(RunState.FilesBase, ".trf"));
    TrfFile.WriteLine(IntToText(ModelCounters.AnnualPhase()));
}

}  // namespace

void InitRunState() {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    r.RotationResponseFlag = false;
    r.StillBusyShown = false;
    r.AlmostDoneShown = false;
    r.InitialDw = d.Dw0;
    r.DwPrev = d.Dw0;
    r.StepNo = 0;
    r.WaterTableSteps = 0;
    r.Zs = 0;
    r.NumYears = d.Ny;
    for (int s = 1; s <= d.Ns; ++s) {
        r.A0[s] = d.A[s];
        r.B0[s] = d.B[s];
        r.IaAIn[s] = d.IaA[s];
        r.IaBIn[s] = d.IaB[s];
        r.GwIn[s] = d.Gw[s];
        r.GuIn[s] = d.Gu[s];
    }
    // The year-0 blocks of every run show 0 for what no routine has computed yet.
    r.EaA = r.EaB = r.EaU = 0;
    r.LrA = r.LrB = r.LrU = r.LrT = 0;
    r.RrA = r.RrB = r.RrU = r.RrT = 0;
    r.Is = r.It = 0;
    r.Ga = r.Gb = r.Gd = 0;
    r.Ci = r.Cd = r.Cw = 0;
    r.CwFlag = 0;
    r.FfA = r.FfB = r.FfT = 0;
    r.JsA = r.JsB = 0;
}

void LoadRunInputs() {
    TRunState& r = RunState;
    const TDataMod& d = DataMod;
    r.CAmax = d.CAmax;
    r.CBmax = d.CBmax;
    r.Dc = d.Dc;
    r.Cic = d.Cic;
    r.Ch = d.Ch;
    r.Cp = d.Cp;
    r.Dw = d.Dw0;
    r.Cxf = d.Cx0;
    r.Cxa = d.Cxa0;
    r.Cxb = d.Cxb0;
    r.Cqf = d.Cq0;
    for (int s = 1; s <= d.Ns; ++s) {
        r.A[s] = d.A[s];
        r.B[s] = d.B[s];
        r.U[s] = UInput[s];
        r.Io[s] = d.Io[s];
        r.Lc[s] = d.Lc[s];
        r.IaA[s] = d.IaA[s];
        r.IaB[s] = d.IaB[s];
        r.GuIrr[s] = d.Gu[s];
        r.GwIrr[s] = d.Gw[s];
        r.Ts[s] = d.Ts[s];
        r.Fw[s] = d.Fw[s];
        r.Gi[s] = d.Gi[s];
        r.Go[s] = d.Go[s];
        r.Pp[s] = d.Pp[s];
        r.SoA[s] = d.SoA[s];
        r.SoB[s] = d.SoB[s];
        r.SiU[s] = d.SiU[s];
        r.SoU[s] = d.SoU[s];
        r.FsA[s] = d.FsA[s];
        r.FsB[s] = d.FsB[s];
        r.FsU[s] = d.FsU[s];
        r.Frd[s] = d.Frd[s];
    }
}

void RunCalculation(const TModelCall& call) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    TModelCounters& counters = ModelCounters;
    r.Call = call;
    counters.aquiferBottomReached_ = false;
    // Everything below divides by or indexes with Ns; the full check guarantees 1 to 4.
    if (d.Ns < 1 || d.Ns > 4) throw RangeError();
    CheckYearlyRun();
    InitRunState();
    LoadRunInputs();
    OpenOutputFiles();
    RestoreYearState();
    ClassifyRotation();
    InitRootZoneSalinity();
    if (counters.YearsDone() == 0) {
        for (int s = 1; s <= d.Ns; ++s) {
            r.Season = s;
            r.EpU0[s] = d.EpU[s];
            WriteSeasonResults(r.A[s], r.B[s], r.Io[s], r.Ts[s], r.GuIrr[s], r.IaA[s], r.IaB[s], r.Lc[s], r.U[s],
                               r.Fw[s], r.GwIrr[s]);
        }
    }
    bool stopped = false;
    const int steps = d.Ns * r.NumYears;
    for (r.StepNo = 1; r.StepNo <= steps; ++r.StepNo) {
        StopWhenTerminationRequested();
        bool bottomReached = false;
        const bool goesOn = SeasonStep(bottomReached);
        if (bottomReached) counters.aquiferBottomReached_ = true;
        if (!goesOn) {
            stopped = true;
            break;
        }
    }
    if (!stopped && (d.Ky != 1 || counters.AnnualPhase() == 2)) {
        counters.annualPhase_ = 2;
        WriteMarkerFile();
    }
}

void StopWhenTerminationRequested() {
    if (TerminationRequested()) throw KorvaneError("The run was interrupted.");
}
