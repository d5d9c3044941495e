#pragma once
// The year-by-year carry-over of a series: the year-end conversion of the
// root-zone slots and the transition-zone salinities, the saved year state,
// and its restoration at the start of the next yearly run.
#include <cstdint>

#include "model/run_state.h"

// Start of every call: in year-by-year mode one year per call without farmers'
// responses; in a later year of a series brings back the saved state.
void RestoreYearState();

// Keeps the year-end state in RunState.SavedYearState.
void SaveYearState();

// The year-end updates after the last season block of a yearly run (Ky = 1),
// with the last season's fractions A, B and U; ends with SaveYearState.
void YearEndCarryOver(double& A, double& B, double& U);

// What a call of the run driver may change of the series' carried-over state:
// kept at the start of every call and put back when the call fails, so that a
// yearly run whose files could not be completed does not count its year.
struct TSeriesCarry {
    TSavedYearState saved;          // the record of the last year completed
    std::int32_t YearsDone = 0;     // years completed in the series
    std::uint8_t AnnualPhase = 0;   // the data set's series phase (1 = the first year is still to come)
    std::uint8_t Kd = 0, Ky = 0;    // the data set's keys that a later year restores
    double Dd = 0;                  // the data set's drain depth, m
};
TSeriesCarry KeepSeriesCarry();
void PutBackSeriesCarry(const TSeriesCarry& kept);
