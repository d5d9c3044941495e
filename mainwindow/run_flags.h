#pragma once
// The few values that the run control hands to the Output page. They are
// plain module variables because both the Save/run road and the page's show
// handler read and write them (defined in run_control.cpp).
#include <string>

// A run, or the input check that stopped it, has just finished and its output
// has not been shown yet; the Output page's show handler consumes it.
extern bool RunJustDone;
// Folder of the input file being saved (with its trailing '/').
extern std::string SaveDataPath;
// Folder of DataMod.OutputBaseName, the series' first input (with its trailing '/').
extern std::string SeriesDataPath;
