#pragma once
// The frequency lines of a result-file block and the frequency file (.frq):
// the root-zone salinities at cumulative frequencies of 20, 40, 60 and 80 %,
// once inside each season block and once laid out for spreadsheet use.

// Writes the block's frequency lines to ResFile and its lines to FrqFile.
// A, B, U, Ts are the season's elements; Year is the block's year as printed.
// Reads DataMod.Area, Kr, Ns, FileName and RunState's Season, CrA, CrB, CrU,
// CrStar, Uc; changes nothing in the run state. Throws InOutError on a failed write.
void WriteFrequencyDistribution(double& A, double& B, double& U, double& Ts, int& Year);
