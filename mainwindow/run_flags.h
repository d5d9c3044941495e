#pragma once
// The folders of Save/run that the run control hands to the Output page. They are
// plain module variables because both the Save/run road and the page's show
// handler read and write them (defined in run_control.cpp).
#include <string>

// Folder of the input file being saved (with its trailing '/').
extern std::string SaveDataPath;
// Folder of DataMod.OutputBaseName, the series' first input (with its trailing '/').
extern std::string SeriesDataPath;
