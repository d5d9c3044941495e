#pragma once
// Root-zone salt balance of one season step: the salinities of the drain, well
// and irrigation water, the salt stored above the soil surface, the end-of-season
// root-zone salinities by rotation key and the salt leached to the transition zone;
// then the deeper layers and the closing values of the step.
//
// Salt amounts are water depths times salinities (m.dS/m per m2 of the area named);
// a salt change dS of a root-zone part changes its salinity by dS / (Ptr * Dr).

// Quantities of one salt-balance step, recomputed at every call and not kept.
struct TSaltStep {
    double fA = 0, fB = 0, fU = 0;        // runoff salt factors (10 + Cr) / 100 of A, B and U land
    double SoAs = 0, SoBs = 0, SoUs = 0;  // surface outflows as counted for salt (salt-crust rule), m
    double InA = 0, InB = 0, InU = 0;     // water entering the root zone from above, per m2 of that land
    double Qdown = 0, Qup = 0;            // percolation and capillary rise while ponded, m
    double Cxu = 0;                       // salinity of water rising from the transition zone, dS/m
    double SurfIn = 0;                    // surface inflow, per m2 total area
    double SurfOut = 0;                   // salt-counted surface outflow, per m2 total area
    double SurfNet = 0;                   // SurfIn + Pp - SurfOut
    double InTot = 0;                     // water entering the root zone, per m2 total area
    double CrMean = 0;                    // area-weighted root-zone salinity by key, dS/m
    double ZsConc = 0;                    // salt concentration of the water above the surface, dS/m
    double PondSalt = 0;                  // salt released into the root zone from above the surface
    double AvgA = 0, AvgB = 0, AvgU = 0;  // season-average salinities of the slots, dS/m
    double AvgStar = 0;                   // season-average salinity of the rotated remainder, dS/m
    double LcEff = 0;                     // canal percolation reaching the deeper layers, m
};

// The three tests on the water table that the balances share (run-state Dw, DwPrev).
bool Ponded();        // Dw < 0 at the end of the season
bool ReleaseTest1();  // Dw > 0 and DwPrev <= 0
bool ReleaseTest2();  // Dw >= 0 and DwPrev < 0

// One season step of the salt balance over all four reservoirs. The arguments
// are the current season's elements, only read. Writes Cd, Cw, Ci, Is, Zs,
// CwFlag, the slots of the key in force, LeachedSalt, Cxf/Cxa/Cxb and Cqf.
void CalcSaltBalance(double& A, double& B, double& GuIrr, double& Fw, double& Gi, double& Go, double& IaA,
                     double& IaB, double& Lc, double& Pp, double& SoA, double& SoB, double& SiU, double& SoU,
                     double& U, double& GwIrr);

// The same step, leaving its quantities in `q` (for inspection by tests).
void CalcSaltBalanceStep(double& A, double& B, double& GuIrr, double& Fw, double& Gi, double& Go, double& IaA,
                         double& IaB, double& Lc, double& Pp, double& SoA, double& SoB, double& SiU, double& SoU,
                         double& U, double& GwIrr, TSaltStep& q);

// Key 0: the balances of A, B and U land; writes CrA, CrB, CrU and the three averages.
void CalcRootZoneSaltFixed(double& Qdown, double& Qup, double& InA, double& InB, double& InU, double& Pp,
                           double& AvgA, double& AvgB, double& AvgU, double& Cxu, double& SoAs, double& SoBs,
                           double& fA, double& fB, double& fU, double& SoUs, double& PondSalt);

// Keys 1 to 3: the rotated remainder, then the permanently used part of fraction Fp.
// Writes both slots and both averages (a skipped part keeps its start salinity
// and takes it as its average).
void CalcRootZoneSaltPartRotated(double& Fp, double& CrRot, double& AvgRot, double& CrRotPrev, double& CrPerm,
                                 double& AvgPerm, double& CrPermPrev, double& RsR, double& RsP, double& SinR,
                                 double& SinP, double& LrR, double& LrPerm);

// Key 4: one balance for the whole, fully rotated area; writes CrA and AvgA.
void CalcRootZoneSaltFullRotation(double& Lr4, double& CrA, double& AvgA, double& Sin4);
