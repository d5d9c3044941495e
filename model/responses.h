#pragma once
// Field irrigation efficiencies and sufficiencies of a season, the farmers'
// responses to salinity and water shortage (area given up or regained), and the
// cut of field irrigation when the water table is shallower than 0.35 m.

// Writes FfA, FfB, FfT, JsA, JsB from the season's water balance.
void CalcEfficiencies(double& A, double& B, double& EpA, double& EpB, double& IaA, double& IaB, double& Pp);

// Changes A, B, Io, IaA, IaB, the slots CrA, CrB, CrU and RotationResponseFlag;
// may write the area-reduced block to Warning.lst (once per program lifetime).
void ApplyFarmersResponses(double& A, double& A0, double& B, double& B0, double& Io, double& IaA, double& IaB,
                           double& FsA, double& FsB);

// Cuts IaA and IaB by 5 to 30 % by depth class of Dw (paddy classes when
// RcA / RcB is exactly 1) and sends the water not applied to the bypass Io.
// IaAIn and IaBIn are not used (the driver stores the results there).
void ReduceIrrigationShallowWT(double& A, double& B, double& Io, double& IaA, double& IaAIn, double& IaB,
                               double& IaBIn, double& RcA, double& RcB);

// The cut fraction of one land use at depth Dw (exposed for tests).
double ShallowCutFractionA(double Dw, double RcA);
double ShallowCutFractionB(double Dw, double RcB);
