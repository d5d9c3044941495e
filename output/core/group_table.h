#pragma once
// The output categories of the group panel, the twelve group keys with their
// titles, headings and shown columns, and the group table built from the
// group in hand: two quoted title lines, the heading and one row per season
// block, each row a 14-character label and 10-character cells.
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "platform/core/arrays.h"

// One of the twelve group keys.
struct GroupKeyInfo {
    const char* key;      // "CrA", "Cxf", "Zs", "Gd", "Dw", "LrA", "RrA", "It", "FfA", "EaU", "A", "Kr"
    const char* title1;   // without the quotes
    const char* title2;
    const char* heading;  // " Year Season" and the column names, 10 characters apart
    int firstShown;       // the columns the table shows, first to last
    int lastShown;
    bool alwaysNumber;    // every cell a number (Dw, Kr): a depth above the surface or a key 0 is a value
    // A group file of this key: its columns, the column its one column is
    // copied to for the graph (0: none), and the factor of every value read.
    int fileColumns;
    int copyToColumn;
    double fileFactor;
    // The columns of a file of this key written before it had fileColumns
    // (CrA without C3*: 7); 0 when there are none.
    int olderFileColumns;
};

// The key's entry; nullptr for a text that is none of the twelve keys.
const GroupKeyInfo* FindGroupKey(const std::string& key);

// A category of the output-group panel, 1 to 13 from top to bottom.
struct GroupCategory {
    const char* caption;     // the radio button's caption, blanks included
    const char* key;         // the group key; "" for the frequency text
    const char* sectionKey;  // the result section read; "" for the frequency text
    bool negateColumn5;      // the depth of the water table, negative below the surface
    double afterTable;       // factor of every value read, applied after the table (1 or 100)
};
inline constexpr int kGroupCategoryCount = 13;
inline constexpr int kFrequencyCategory = 13;
// Category n (1 to 13); RangeError for any other n.
const GroupCategory& GroupCategoryOf(int n);

// Column i (1 to seriesCount) is present when any of its rowCount values is
// above 0; the Dw key's column 5 is present in any case; the others are not.
ColumnFlags PresentColumns(const std::string& key, const DataSetVar& series, int seriesCount,
                                        std::int32_t rowCount);

// The 14-character row label: the year right-aligned in 3 columns, seven
// blanks, the season, three blanks ("  0       1   ", " 12       4   ").
std::string GroupRowLabel(int year, int season);
// A number cell of exactly 10 characters: the general text of the value (a
// text longer than 9 characters replaced by one of at most 9 that keeps the
// most digits), ceil((10 - L) / 2) blanks before it and the rest after it.
std::string GroupNumberCell(double value, char sep);
// The cell of one value: the number, "   -      " or "  n.a.    " by the value's
// sign and the column's presence; always the number when alwaysNumber.
std::string GroupCell(double value, bool present, bool alwaysNumber, char sep);

// The table's lines: the two quoted title lines, the heading, then one row
// per value (years and seasons counted from season 1 of year 0 with ns seasons).
std::vector<std::string> GroupTableLines(const GroupKeyInfo& key, const DataSetVar& series, std::int32_t rowCount,
                                         int ns, const ColumnFlags& present, char sep);

// The group table of the group in hand for `key`, its rows counted in
// GroupNs seasons: sets SeriesPresent, Lines and GroupLineCount (the RowCount
// + 3 lines of the table; LineCount unchanged), GroupSource from
// GroupFileName, GroupTitle1, GroupTitle2 and GroupHeading. Returns the
// memo's lines: the source line, then the table. Cells use the separator in force.
std::vector<std::string> BuildGroupTable(TDataMod& dm, const std::string& key);
