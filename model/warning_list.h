#pragma once
// Warning.lst: the run-time warnings of a run in one go or of a whole series.
// The run keeps its list in memory (TWarningList, the run's WarnFile) and
// writes it whole into the folder current when the run starts: a run in one
// go at its end, a series after each of its years. So no other run started
// from the folder can truncate, delete or mix a live series' list: whatever
// stands under the name between the years, the series writes its own list
// again at its next year and shows its own blocks at its end.
// Each writer below adds one block (an empty line, two text lines, an empty
// line) to the open list; the callers test and set the once-only flags.
#include <string>

// kWarningListName: the list's fixed name, in the folder current when the run starts.
#include "dataset/list_files.h"

class TextWriter;

class TWarningList {
public:
    // A new list, in place of any earlier one (an unfinished series'): it
    // starts with the header line when no list since the program started had it.
    void Create();
    bool IsOpen() const { return open_; }
    // Adds a block; InOutError ("File not open") when no list is open.
    void WriteBlock(const std::string& line1, const std::string& line2);
    // The list's lines as the file holds them (CR LF line ends).
    const std::string& Text() const { return text_; }
    // Writes the list whole beside its name in the current folder through
    // `file`, finished and not yet put in place (the caller commits it).
    void WriteWhole(TextWriter& file) const;
    // The list is complete (the end of a run in one go or of a series); its
    // text stays readable until the next Create.
    void Close() { open_ = false; }
    // No list at all (a series abandoned).
    void Discard();

private:
    bool open_ = false;
    std::string text_;
};

// Opens the run's list at the start of a run: a run in one go and a series'
// first yearly run (YearsDone = 0) create it anew; a later yearly run goes on
// with the series' list that is still open.
void OpenWarningList();

// One block of two lines, added to the run's list.
void WriteWarningBlock(const std::string& line1, const std::string& line2);

void WriteAquiferBottomWarning(int year);
void WriteKrChangedWarning(int krInit, int krNew);
void WriteDrainReuseWarning(int year, int season);
void WriteIrrigationReducedWarning();
void WritePumpingReducedWarning();
void WriteAreaReducedWarning();

// The once-only warnings given so far and the run's list, as a call of the
// run driver found them: a call that fails puts them back, so that a warning
// counts as given only once a run that completed has given it.
struct TWarningsGiven {
    TWarningList list;
    bool header = false, krChange = false, irrigationReduced = false, pumpingReduced = false, areaReduced = false;
    bool drainReuse[4] = {false, false, false, false};
};
TWarningsGiven KeepWarningsGiven();
void PutBackWarningsGiven(const TWarningsGiven& given);
