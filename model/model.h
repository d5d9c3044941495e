#pragma once
// The model's public entry points: what the run control, the main window's
// creation handler and the windowless runner call. The run state itself
// (YearsDone, SeriesFileName, AquiferBottomReached ...) is in run_state.h.
#include "model/run_state.h"

// Computes a run in one go (Ky = 0) or one year of a series (Ky = 1) from
// DataMod, UInput and the carried state; writes the result, frequency and
// marker files and Warning.lst (the run's list, a series' whole list after
// each year) through the run (ModelRun). Throws KorvaneError (InOutError,
// RangeError ...) with all its files closed, the earlier result, frequency
// and marker files as they were (a series' files as the previous year left
// them), the series' year not counted and DataMod.FileName back at the input
// file; SeriesFileChangedError when a later year's file is no longer the
// series' own. A SIGINT, SIGTERM or SIGHUP meanwhile stops it at its next
// step, undone, or lets its commit finish, and then ends the process.
void RunCalculation();

// Clears the once-only warning flags and the header flag of Warning.lst; the
// main window's creation handler calls it once when the program starts.
void ClearOnceOnlyWarningFlags();

