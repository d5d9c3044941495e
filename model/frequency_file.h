#pragma once
// The frequency lines of a result-file block and the frequency file (.frq):
// the root-zone salinities at cumulative frequencies of 20, 40, 60 and 80 %,
// once inside each season block and once laid out for spreadsheet use.
#include <string>
#include <string_view>

// What begins a year's line of the frequency file, before the year in four
// columns; the readers find the file's years by it.
inline constexpr std::string_view kFrequencyYearLabel = " \"YEAR:  ";

// Writes the block's frequency lines to ResFile and its lines to FrqFile.
// A, B, U, Ts are the season's elements; Year is the block's year as printed.
// Reads DataMod.Area, Kr, Ns, FileName and RunState's Season, CrA, CrB, CrU,
// CrStar, Uc; changes nothing in the run state. Throws InOutError on a failed write.
void WriteFrequencyDistribution(double& A, double& B, double& U, double& Ts, int& Year);
