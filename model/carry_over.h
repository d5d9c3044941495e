#pragma once
// The year-by-year carry-over of a series: the year-end conversion of the
// root-zone slots and the transition-zone salinities, the saved year state,
// and its restoration at the start of the next yearly run.

// Start of every call: in year-by-year mode one year per call without farmers'
// responses; in a later year of a series brings back the saved state.
void RestoreYearState();

// Keeps the year-end state in RunState.SavedYearState.
void SaveYearState();

// The year-end updates after the last season block of a yearly run (Ky = 1),
// with the last season's fractions A, B and U; ends with SaveYearState.
void YearEndCarryOver(double& A, double& B, double& U);
