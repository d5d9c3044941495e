#pragma once
// The folders of Save/run that its series folder rule compares: plain module
// variables (defined in save_run.cpp).
#include <string>

// Folder of the input file being saved (with its trailing '/').
extern std::string SaveDataPath;
// Folder of ModelRun.OutputBaseName(), the series' first input (with its trailing '/').
extern std::string SeriesDataPath;
