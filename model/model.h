#pragma once
// The model's public entry points: what the run (run/model_run.h) and the
// program's start call. The run state itself is in run_state.h, the model's
// counters (YearsDone, AnnualPhase, AquiferBottomReached) in model_counters.h.
#include "model/run_state.h"

// Computes a run in one go (Ky = 0) or one year of a series (Ky = 1) from
// DataMod, UInput and the carried state into the files of the call
// (model/output_files.h), named after `call`'s input file (a series' after its
// SeriesFileName): the result, frequency and marker files, and the
// warnings into the run's list. Throws KorvaneError (InOutError, RangeError,
// FileChangedError ...) and leaves putting the files in place, or undoing
// them, to its caller, the run (run/model_run.h), which alone calls it. A
// SIGINT, SIGTERM or SIGHUP meanwhile stops it at its next step.
void RunCalculation(const TModelCall& call);

// Clears the once-only warning flags and the header flag of Warning.lst; the
// main window's creation handler calls it once when the program starts.
void ClearOnceOnlyWarningFlags();

