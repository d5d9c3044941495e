#pragma once
// Salt balance of the transition zone (one layer without drains, two layers
// above and below drain level with them) and of the aquifer, the drain-water
// salinity of the season, all from the salt that the root zone leached.
//
// A salt change dS of a layer changes its salinity by dS / (pore space * thickness).

// Step 10 of the salt balance: the vertical exchange, the transition zone by Kd,
// the final Cd and the aquifer. Gi, Go, GwIrr are the season's elements.
void CalcDeeperLayersSalt(double& Gi, double& Go, double& GwIrr, double& LcEff);

// Kd = 0: one layer from Dr to Dr + Dx; writes Cxf and its season average CxAvg.
void CalcTransitionZoneSalt(double& LcEff, double& CxAvg, double& LeachedSalt, double& Vdown, double& Vup);

// Kd = 1: the layer above drain level (Cxa, CxaAvg), then the one below (Cxb, CxbAvg).
void CalcTransitionZoneSaltDrained(double& LcEff, double& CxbAvg, double& CxaAvg, double& LeachedSalt,
                                   double& Vdown, double& Vup);

// The aquifer from Dr + Dx to Dr + Dx + Dq; writes Cqf.
void CalcAquiferSalt(double& Gi, double& Go, double& LcEff, double& LrT, double& CxbAvg, double& CxAvg,
                     double& Vdown, double& Vup, double& GwIrr, double& Ch, double& Ci);
