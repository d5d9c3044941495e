#pragma once
// Group files (.prn): a group table kept for spreadsheet use and later graphs.
//
// Layout, CR LF lines: the source line ("Data from: " and the result file,
// in double quotes), the two quoted title lines, the heading, one row per
// season block (a 14-character label, 10-character cells), "#", "Season
// durations" and the durations line (each season's months right-aligned in 5
// characters with one decimal and a point, two blanks, then "months").
//
// The reader accepts cells and durations in either decimal separator, a
// leading UTF-8 byte-order mark (as a spreadsheet may write one) and
// trailing empty lines (its rows end at the "#" line). A file is not a group
// file when it does not begin with the quoted "Data f". One that does is
// refused with a message naming the defect when it lacks the "#", "Season
// durations" or durations line, names no known key in its heading, has no
// rows, rows without a season number of 1 to 4, fewer rows than one year or
// more than 100 years, durations outside 0 to 12 months, a cell missing, or a
// cell that is neither "-", "n.a." nor a number in either separator (its line
// and column named, and the text).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "output/core/result_groups.h"
#include "platform/core/arrays.h"

// The durations line for seasons 1 to ns ("  6.0    6.0  months" for two seasons of six months).
std::string SeasonDurationsLine(int ns, const SeasonArray& ts);

// The lines of the group file of the group in hand: its source line, the
// rowCount + 3 lines of the table in `lines` from element `first` on (0 after
// a table was built, 1 when the lines are a group file's own, whose first line
// is the source line), "#", "Season durations" and the durations line.
// RangeError when `lines` holds fewer lines.
std::vector<std::string> GroupFileLines(const std::string& source, const LineSet& lines, std::int32_t first,
                                        std::int32_t rowCount, int ns, const SeasonArray& ts);

// The name Save group writes under: whatever extension was chosen, a group
// file is a .prn file.
std::string GroupFileNameFor(const std::string& chosen);

// Where the table's lines begin in the line buffer: 1 when it holds a group
// file's own lines (its first line the source line), 0 when it holds a table.
std::int32_t TableLinesStart(const LineSet& lines);

// A group file as read.
struct GroupFileContent {
    std::string source, title1, title2, heading;  // lines 1 to 4 as they stand
    std::string key;                               // the heading's first column name
    GroupValues values;                            // the columns of the key, every value read (x 100 for A and
                                                   // FfA); "-" and "n.a." -1 (x 100), 0 for Dw and Kr
    int Ns = 0;                                    // the largest season number of the first four rows
    int Ny = 0;                                    // rows divided by Ns, rounded up
    std::array<double, 4> Ts{};                    // months of seasons 1 to Ns
};

// Removes a UTF-8 byte-order mark from the start of the first line, so the
// file reads, shows and saves again as the same file without one would.
void DropByteOrderMark(LineSet& lines);

// Reads the first `count` lines of `lines` as a group file. False when it
// does not begin with the source line (out unchanged then). Throws
// KorvaneError naming `fileName` and the defect for a damaged group file
// (above); the decimal separator in force is the same afterwards.
bool ParseGroupFile(const LineSet& lines, std::int32_t count, const std::string& fileName, GroupFileContent& out);

// Makes a group file's content the group in hand: Series, RowCount,
// SeriesCount, GroupKey, GroupSource, GroupTitle1, GroupTitle2, GroupHeading,
// and its time frame GroupNs, GroupNy and GroupTs of seasons 1 to GroupNs.
void StoreGroupFile(TDataMod& dm, const GroupFileContent& content);

// After a group file is opened: SeriesPresent of each column read that holds
// a value above 0; a one-column key's column copied to the column its graph
// uses (Zs and EaU to 6, Dw and Kr to 5), marked present as column 1 is (Dw always).
void MarkGroupFileColumns(TDataMod& dm);
