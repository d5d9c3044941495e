#pragma once
// The two checks of the data set in DataMod on the Save/run road: the check
// before saving (three conditions, shown in message boxes) and the full check
// before a run (every failure as one line of Error.lst).
#include <string>
#include <vector>

#include "dataset/datamod.h"

// Before the input file is written: season durations add up to 12, A + B of
// each season lies in 0..1, drains in the transition zone when Kd = 1. Shows
// the message(s) of the first check that fails; ok := all three pass.
void CheckBeforeSave(bool& ok);

// Replaces Error.lst in the current folder with its header, an empty line and
// one line per failed check. Returns false (input/output error shown, file
// closed) when the list cannot be created or written; the caller must not run.
bool CheckInputData();

// The messages of the check before saving for `data`, empty when it passes.
std::vector<std::string> BeforeSaveMessages(const TDataMod& data);

// The error lines of the full check for `data` (without header), in order.
std::vector<std::string> InputDataErrors(const TDataMod& data);
