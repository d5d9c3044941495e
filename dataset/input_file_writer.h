#pragma once
// The lines of the input file that the writer produces for a data set.
#include <string>
#include <vector>

#include "dataset/datamod.h"

// The whole file, line by line (40 lines with Kd other than 1, 44 with Kd = 1).
// Throws KorvaneError for a value that cannot be written (not finite, Ns above 4).
std::vector<std::string> InputFileLines(const TDataMod& data);
