// Fill rules of an absent land use (A, B or unirrigated U) in a season.
#include "mainwindow/input_page_fill.h"

namespace {

// One season's three values of a quantity: the absent use takes the larger
// of the other two, the earlier in the order A, B, U on a tie; a value filled
// in one sub-step is the one a later sub-step copies.
void FillThree(double A, double B, double U, double& ofA, double& ofB, double& ofU) {
    if (A == 0) ofA = (B >= U) ? ofB : ofU;
    if (B == 0) ofB = (A >= U) ? ofA : ofU;
    if (U == 0) ofU = (A >= B) ? ofA : ofB;
}

}  // namespace

void FillEvaporation(TDataMod& data, int s, double U) {
    FillThree(data.A[s], data.B[s], U, data.EpA[s], data.EpB[s], data.EpU[s]);
}

void FillStorageEfficiency(TDataMod& data, int s, double U) {
    FillThree(data.A[s], data.B[s], U, data.FsA[s], data.FsB[s], data.FsU[s]);
}

void FillInitialSalinities(TDataMod& data) {
    const double A1 = data.A[1];
    const double B1 = data.B[1];
    const Extended U1 = UnirrigatedFraction(A1, B1);
    if (A1 == 0) {
        if (B1 > 0) data.CA0 = data.CB0;
        else if (U1 > 0) data.CA0 = data.CU0;
    }
    if (B1 == 0) {
        if (A1 > 0) data.CB0 = data.CA0;
        else if (U1 > 0) data.CB0 = data.CU0;
    }
    if (U1 == 0) data.CU0 = (A1 >= B1) ? data.CA0 : data.CB0;
}
