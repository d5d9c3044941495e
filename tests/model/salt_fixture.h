#pragma once
// A small soil column for the salt-balance tests: a fresh run state and data
// set, a root zone of pore volume 0.5 m, a transition zone of 0.8 m and an
// aquifer of 3 m, the water table in the transition zone, and one season.
#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "model/root_zone_salt.h"
#include "model/run_state.h"

// The season's elements that CalcSaltBalance is given.
struct TSaltSeason {
    double A = 0.5, B = 0.3, U = 0.2;
    double GuIrr = 0, Fw = 0, Gi = 0, Go = 0, IaA = 0, IaB = 0, Lc = 0, Pp = 0;
    double SoA = 0, SoB = 0, SiU = 0, SoU = 0, GwIrr = 0;
};

class SaltTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
        TDataMod& d = DataMod;
        d.Ns = 1;
        d.Kd = 0;
        d.Kr = 0;
        d.Dr = 1.0;
        d.Ptr = 0.5;
        d.Dx = 2.0;
        d.Ptx = 0.4;
        d.Dq = 10.0;
        d.Ptq = 0.3;
        d.Flr = 0.8;
        d.Flx = 0.9;
        d.Flq = 1.0;
        d.Dd = 1.5;
        TRunState& r = RunState;
        r.Cic = 1.0;
        r.Cp = 0.0;
        r.Ch = 2.0;
        r.Dw = 2.0;
        r.DwPrev = 2.0;
        SetSlots(4, 4, 4, 4);
        r.Cxf = r.Cxa = r.Cxb = 3.0;
        r.Cqf = 2.0;
    }
    void TearDown() override {
        RunState = TRunState{};
        DataMod = TDataMod{};
    }

    // The slots and their start-of-step copies, as the driver sets them.
    static void SetSlots(double a, double b, double u, double star) {
        TRunState& r = RunState;
        r.CrA = r.CrAPrev = a;
        r.CrB = r.CrBPrev = b;
        r.CrU = r.CrUPrev = u;
        r.CrStar = r.CrStarPrev = star;
    }
    // It and RrT as the water balance and the driver leave them for this season.
    void SetSupply() {
        TRunState& r = RunState;
        r.It = s.IaA * s.A + s.IaB * s.B + s.Lc + s.GuIrr + s.Fw * s.GwIrr;
        r.RrT = s.A * r.RrA + s.B * r.RrB + s.U * r.RrU;
    }
    void Run() {
        CalcSaltBalanceStep(s.A, s.B, s.GuIrr, s.Fw, s.Gi, s.Go, s.IaA, s.IaB, s.Lc, s.Pp, s.SoA, s.SoB, s.SiU,
                            s.SoU, s.U, s.GwIrr, q);
    }
    static double PoreVolume() { return DataMod.Ptr * DataMod.Dr; }

    TSaltSeason s;
    TSaltStep q;
};
