#pragma once
// The result file (.res): a header naming the run, then one block of labelled
// values per season written. The output reader takes values back by line
// position and column, so the line order and the widths here are fixed; the
// block's lines, labels and columns are named in model/result_block_layout.h.

// Opens the run's output files, at the start of every run: Warning.lst, then the
// result file and the frequency file named after the call's input file (in a
// series after its SeriesFileName), written whole beside the earlier files
// (put in place when the run completes them) unless a later yearly run of a
// series appends to them; writes the header when YearsDone = 0. Sets
// RunState.FilesBase, the name the call's files are formed from. Throws
// InOutError ("File not found" when a series' file to append to no longer
// exists) and FileChangedError (another program has replaced or changed it
// since the series' previous year).
void OpenOutputFiles();

// Writes the 14 header lines into the open ResFile, naming the files after
// RunState.FilesBase (its extension replaced by ".RES" and ".INP").
void WriteResultHeader();

// Writes one season block (with its frequency lines) to ResFile and FrqFile.
// The arguments are the current season's elements of the run state's arrays.
// Changes in the run state: It and Is (year-0 total, no irrigation), the netted
// LrA..LrT and RrA..RrT, CrA, CrB, CrU and Uc below 0.001 set to 0, YearsDone at a
// series' year end; then runs the year-end carry-over of a series.
// Throws InOutError on a failed write.
void WriteSeasonResults(double& A, double& B, double& Io, double& Ts, double& GuIrr, double& IaA, double& IaB,
                        double& Lc, double& U, double& Fw, double& GwIrr);
