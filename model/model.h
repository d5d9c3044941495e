#pragma once
// The model's public entry points: what the run control, the main window's
// creation handler and the windowless runner call. The run state itself
// (YearsDone, SeriesFileName, AquiferBottomReached ...) is in run_state.h.
#include "model/run_state.h"

// Computes a run in one go (Ky = 0) or one year of a series (Ky = 1) from
// DataMod, UInput and the carried state; writes the result, frequency and
// marker files and Warning.lst. Throws KorvaneError (InOutError, RangeError ...)
// with all its files closed (Warning.lst kept open in a series), the earlier
// result, frequency and marker files as they were (a series' files cut back to
// their length at the start of the year), the series' year not counted and
// DataMod.FileName back at the input file.
void RunCalculation();

// Clears the once-only warning flags and the header flag of Warning.lst; the
// main window's creation handler calls it once when the program starts.
void ClearOnceOnlyWarningFlags();

// Closes Warning.lst when it is still open (the end of a series); reports a
// failed write as InOutError.
void CloseWarningList();
