#pragma once
// The two checks of the data set in DataMod on the Save/run road: the check
// before saving (three conditions, shown in message boxes) and the full check
// before a run (every failure as one line of Error.lst).
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "platform/files/file_identity.h"

// Before the input file is written: season durations add up to 12, A + B of
// each season lies in 0..1, drains in the transition zone when Kd = 1. Shows
// the message(s) of the first check that fails; ok := all three pass.
void CheckBeforeSave(bool& ok);

// The full check of DataMod: `lines` := the error list (its header, an empty
// line and one line per failed check), which the caller decides and shows
// from; Error.lst in the current folder is replaced with it, whole, through a
// temporary name, and `written` is the file written. Returns false when the
// list cannot be written (the message naming its full path is shown, nothing
// is left half-written, `written` unknown); `lines` still holds what was found.
bool CheckInputData(std::vector<std::string>& lines, FileIdentity& written);

// The error list of the full check for `data`, as Error.lst holds it.
std::vector<std::string> ErrorListLines(const TDataMod& data);

// The messages of the check before saving for `data`, empty when it passes.
std::vector<std::string> BeforeSaveMessages(const TDataMod& data);

// The error lines of the full check for `data` (without header), in order.
std::vector<std::string> InputDataErrors(const TDataMod& data);
