#pragma once
// The work of the Output page's group commands without the window: Go for
// one category, the file Save group writes, and the reading of Group file.
// The page's handlers and the korvane-group tool both run these, so the
// window and the tool give the same lines and files.
#include <functional>
#include <string>
#include <vector>

#include "dataset/datamod.h"

enum class GroupGoOutcome {
    Table,          // categories 1 to 12: the group in hand and its table in Lines
    FrequencyText,  // category 13: the frequency file's lines in Lines
    Failed,         // a message was shown; the group in hand and Lines are unchanged
};

// The frequency file beside a result file: its extension replaced by ".frq",
// or ".FRQ" when the result's extension is in capitals, or by the other case
// where only that file exists ("UP.RES" gives "UP.FRQ", "shown.bak" "shown.frq").
std::string FrequencyFileOf(const std::string& resultFile);

// The result file Go reads for the file the page shows: for a frequency
// file (".frq" in any case) the result file beside it, in the same way
// ("g.frq" gives "g.res", "UP.FRQ" "UP.RES", or the other case where only
// that file exists); any other file itself ("UP.RES", "shown.bak").
std::string ResultFileOf(const std::string& shownFile);

// Go for category 1 to 13 on the file the page shows, `shownFile`: the result
// file read is ResultFileOf(shownFile), under that very name. FileName := that
// file, then the group is extracted (Dw negated), its table built, and for the
// efficiency and area categories every value read multiplied by 100; or, for
// category 13, the frequency file beside it (FrequencyFileOf) is read
// (FileName names the result file again afterwards). `memo` receives the
// lines to show. A file that holds no season block gives a message naming it
// and Failed; so do a series' result and frequency files that do not end at
// the same year (a series stopped between its two additions of a year, or
// files another program changed), with a message naming the file that is
// short and what the difference tells.
GroupGoOutcome RunGroupCategory(TDataMod& dm, int category, const std::string& shownFile,
                                std::vector<std::string>& memo);

// Writes what Save group writes to `fileName`: the frequency text in hand
// when `frequency`, else the group in hand as a group file. False after the
// writer's message when the file cannot be written.
bool WriteGroupData(TDataMod& dm, bool frequency, const std::string& fileName);

enum class GroupOpenOutcome {
    CannotRead,    // the file could not be read (message shown); nothing changed
    NotGroupFile,  // `memo` holds the file's text; the group in hand is unchanged
    BadContent,    // `memo` holds the file's text; a message was shown; the group in hand is unchanged
    Opened,        // `memo` holds the file's text; the group in hand, its columns marked, is the file's
};

// What the windowless tools say of a file Group file refuses as no group
// file (the window says nothing: it shows the file's text).
std::string NotGroupFileMessage(const std::string& fileName);

// Group file on `fileName`: FileName := that file, its text read into Lines
// and `memo`, then the group read and its columns marked for the graph.
// `textRead`, when given, runs once the text is in `memo` and before the group
// is read, so that a message about a bad cell comes with the text on screen.
GroupOpenOutcome OpenGroupFile(TDataMod& dm, const std::string& fileName, std::vector<std::string>& memo,
                               const std::function<void()>& textRead = {});
