#pragma once
// Warning.lst: the run-time warnings of a run in one go or of a whole series.
// Each writer appends one block (an empty line, two text lines, an empty line)
// to the open WarnFile; the callers test and set the once-only flags.
#include <string>

// kWarningListName: the list's fixed name, created in the folder current when the run starts.
#include "dataset/list_files.h"

// Opens Warning.lst for a run: a run in one go and a series' first yearly run
// (YearsDone = 0) close a list left open by an unfinished series and create it
// anew, with the header line when no list since the program started had it;
// a later yearly run keeps writing to the list that is still open. A series
// holds its new list (HoldsSeriesWarningList). A live series' list of another
// run under the name is set aside for the folder's turn (FolderLock), never
// replaced; without a turn held that is refused with InOutError ("Access denied").
void OpenWarningList();

// One block of two lines.
void WriteWarningBlock(const std::string& line1, const std::string& line2);

void WriteAquiferBottomWarning(int year);
void WriteKrChangedWarning(int krInit, int krNew);
void WriteDrainReuseWarning(int year, int season);
void WriteIrrigationReducedWarning();
void WritePumpingReducedWarning();
void WriteAreaReducedWarning();
