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

// Closes Warning.lst when it is still open (the end of a series) and gives up
// the series' hold on it; reports a failed write as InOutError, with the list
// closed and the hold given up.
void CloseWarningList();

// A series holds its own Warning.lst (from its first yearly run to its end).
bool HoldsSeriesWarningList();

// The end of a series: closes its Warning.lst and gives back in `text` the
// content of the series' own list, read through its hold on it, so that a
// folder list renamed or deleted by another program meanwhile changes nothing;
// then removes the folder's Warning.lst when it is that list. False when the
// series holds no list (the list is closed, nothing read or removed). Throws
// InOutError (a failed last write, read or removal); the hold is given up on
// every path.
bool CloseSeriesWarningList(std::string& text);

// After a run the input check stopped: closes a list this program still has
// open (an abandoned series') and deletes the folder's Warning.lst, unless it
// is a live series' list of another run. Throws InOutError ("Access denied")
// when the list cannot be deleted.
void RemoveWarningList();

// The program's end: a series' list still held is closed and removed from the
// folder when the folder's list is still its own, never another run's.
// Quiet: nothing is reported.
void DiscardSeriesWarningList();
