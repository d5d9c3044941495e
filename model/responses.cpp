// Irrigation efficiencies and sufficiencies of a season, the farmers' responses
// to root-zone salinity and water shortage, and the cut of field irrigation on
// land whose water table stands shallower than 0.35 m.
#include "model/responses.h"

#include <cmath>

#include "dataset/datamod.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "platform/core/extended.h"

namespace {

// The non-paddy depth classes (m below the surface), shared by A and B land.
double CutFractionDry(double Dw) {
    if (Dw >= 0.35L) return 0;
    if (Dw >= 0.30L) return 0.05;
    if (Dw >= 0.25L) return 0.10;
    if (Dw >= 0.20L) return 0.15;
    if (Dw >= 0.15L) return 0.20;
    if (Dw > 0.10L) return 0.25;
    return 0.30;
}

// Given-up land: f is the share of the area kept; its water leaves through the
// bypass when it was plentiful and poorly used, otherwise it goes to the rest.
void ReduceArea(double& X_, double& Ia, double& Io, double Cr, double Cmax, double Js, double Ff, double Fs) {
    double f = 0.95;
    if (Cr > Cmax) RunState.RotationResponseFlag = true;
    if (Cr >= 1.5L * Cmax || Js < 0.7L) f = 0.9;
    X_ = Store(X(X_) * f);
    if (X_ < 0.01L) X_ = 0;
    if (Ff < 0.8L * Fs && Js >= 1) {
        Io = Store(X(Io) + (1 / X(f) - 1) * X_ * Ia);
    } else {
        Ia = Store(X(Ia) / f);
    }
}

// Regained land up to the given fraction X0, irrigated from the bypass when it
// can supply it (bypass at least `bypassFloor`), otherwise by spreading the water.
void RecoverArea(double& X_, double X0, double Xold, double& Ia, double& Io, double Ioold, Extended bypassFloor) {
    X_ = Store(X(X_) * (1 / 0.95L));
    if (X_ > X0) {
        X_ = X0;
        RunState.RotationResponseFlag = false;
    }
    const double r = Store(X(X_) / Xold);
    Io = Store(X(Io) - (1 - 1 / X(r)) * X_ * Ia);
    if (std::fabs(Io) < kNegligible) Io = 0;
    if (Io < bypassFloor) {
        Ia = Store(X(Ia) / r);
        Io = Ioold;
    }
}

}  // namespace

double ShallowCutFractionA(double Dw, double RcA) {
    if (RcA != 1) return CutFractionDry(Dw);
    // Paddy: cut only when water stands more than 0.1 m above the surface.
    if (Dw >= -0.1L) return 0;
    if (Dw >= -0.2L) return 0.05;
    if (Dw >= -0.25L) return 0.10;
    if (Dw >= -0.3L) return 0.15;
    if (Dw >= -0.35L) return 0.20;
    if (Dw >= -0.4L) return 0.25;
    return 0.30;
}

double ShallowCutFractionB(double Dw, double RcB) {
    if (RcB != 1) return CutFractionDry(Dw);
    // Paddy B land has its class limits 0.0001 m deeper: a depth is in a class below its limit.
    if (Dw < -0.4001L) return 0.30;
    if (Dw < -0.3501L) return 0.25;
    if (Dw < -0.3001L) return 0.20;
    if (Dw < -0.2501L) return 0.15;
    if (Dw < -0.2001L) return 0.10;
    if (Dw < -0.1001L) return 0.05;
    return 0;
}

void CalcEfficiencies(double& A, double& B, double& EpA, double& EpB, double& IaA, double& IaB, double& Pp) {
    TRunState& r = RunState;
    r.FfA = 0;
    r.FfB = 0;
    r.FfT = 0;
    r.JsA = 0;
    r.JsB = 0;
    if (IaA > kNegligible) {
        r.FfA = Store((X(r.EaA) - r.RrA) / (X(IaA) + Pp));
        if (r.FfA > 1) r.FfA = 1;
    }
    if (IaB > kNegligible) {
        r.FfB = Store((X(r.EaB) - r.RrB) / (X(IaB) + Pp));
        if (r.FfB > 1) r.FfB = 1;
    }
    if (r.It > kNegligible) {
        r.FfT = Store(((X(r.EaA) - r.RrA) * A + (X(r.EaB) - r.RrB) * B) / (X(r.It) + Pp));
        if (r.FfT > 1) r.FfT = 1;
    }
    if (r.EaA > kNegligible && EpA > kNegligible) r.JsA = Store(X(r.EaA) / EpA);
    if (r.EaB > kNegligible && EpB > kNegligible) r.JsB = Store(X(r.EaB) / EpB);
}

void ApplyFarmersResponses(double& A, double& A0, double& B, double& B0, double& Io, double& IaA, double& IaB,
                           double& FsA, double& FsB) {
    TRunState& r = RunState;
    const int Kr = DataMod.Kr;
    const double Aold = A, Bold = B, Ioold = Io;

    // Slots that the key leaves unused carry the salinity of the land they will
    // stand for if the rotation changes.
    if (!r.RotationResponseFlag) {
        if (Kr == 1) r.CrB = r.CrA;
        if (Kr == 2) r.CrU = r.CrB;
        if (Kr == 3) r.CrU = r.CrA;
        if (Kr == 4) {
            r.CrU = r.CrA;
            r.CrB = r.CrA;
        }
    }

    if (A > kNegligible && Kr != 3 && (r.CrA > r.CAmax || r.JsA < 0.8L))
        ReduceArea(A, IaA, Io, r.CrA, r.CAmax, r.JsA, r.FfA, FsA);
    if (Kr == 3 && B > kNegligible && (r.CrB > r.CBmax || r.JsB < 0.8L))
        ReduceArea(B, IaB, Io, r.CrB, r.CBmax, r.JsB, r.FfB, FsB);

    if (!r.AreaReducedReported && (A < Aold || B < Bold)) {
        WriteAreaReducedWarning();
        r.AreaReducedReported = true;
    }

    if (A > kNegligible && Kr != 3 && r.CrA < X(r.CAmax) - 0.5L && r.JsA > 0.9L)
        RecoverArea(A, A0, Aold, IaA, Io, Ioold, kNegligible);
    // For B land the bypass only has to stay non-negative.
    if (Kr == 3 && B > kNegligible && r.CrB < X(r.CBmax) - 0.5L && r.JsB > 0.9L)
        RecoverArea(B, B0, Bold, IaB, Io, Ioold, 0);

    // Regained land brings the salinity of the permanently unirrigated part.
    if (Kr == 1 && X(A) - Aold > kNegligible) r.CrA = Store((X(Aold) * r.CrA + (X(A) - Aold) * r.CrU) / A);
}

void ReduceIrrigationShallowWT(double& A, double& B, double& Io, double& IaA, double& IaAIn, double& IaB,
                               double& IaBIn, double& RcA, double& RcB) {
    (void)IaAIn;
    (void)IaBIn;
    const double Dw = RunState.Dw;
    const double cA = ShallowCutFractionA(Dw, RcA);
    Io = Store(X(Io) + X(cA) * IaA * A);
    IaA = Store(X(IaA) - X(cA) * IaA);
    const double cB = ShallowCutFractionB(Dw, RcB);
    Io = Store(X(Io) + X(cB) * IaB * B);
    IaB = Store(X(IaB) - X(cB) * IaB);
    if (Io < kNegligible) Io = 0;
}
