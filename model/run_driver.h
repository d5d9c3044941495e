#pragma once
// Steps of a run exposed beside RunCalculation so that tests can inspect them.

// Resets the state of one run: run flags, the start depth, the counters, the
// given inputs of seasons 1 to Ns and the results that the year-0 blocks show.
void InitRunState();

// Loads the working copies of the inputs from DataMod and UInput.
void LoadRunInputs();

// The year end with farmers' responses on: classifies the rotation again and
// mixes the salinity of a permanent part that grew with that of the land it came from.
void YearEndReclassification();

// Ctrl-C, a closed terminal or a kill ends the run at its next step, undone:
// throws KorvaneError once a termination was requested.
void StopWhenTerminationRequested();
