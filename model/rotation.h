#pragma once
// Rotation classification: the fractions permanently under A, B and U from the
// season fractions, the rotation key Kr they imply, and the starting values of
// the four root-zone salinity slots whose meaning depends on that key.

// Recomputes U of seasons 1..Ns, Ac, Bc, Uc, KrInit, KrSeries and DataMod.Kr;
// may write the rotation-key block to Warning.lst (once per program lifetime).
void ClassifyRotation();

// Fills CrA, CrB, CrU, CrStar from the initial (or carried) salinities by the
// key found; in a series from its third year on mixes grown permanent parts.
void InitRootZoneSalinity();
