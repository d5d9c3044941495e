#pragma once
// Output groups from a result file: the sections the group reader takes from
// every season block, and the extraction itself as a function of the file's
// lines, without the data module. TDataMod::ReadOutputGroup wraps it.
//
// What is read: every block's year, season number and duration (the time
// frame), then from each block the value pairs of one section. Accepted: a
// value written with either decimal separator; "-" (not applicable) as -1; a
// file cut short between blocks or inside a block, also inside its last
// line (the whole blocks before the cut).
// Refused with a message that names the line: a year outside 0 to 99, a season
// number outside 1 to 4, a duration that is not 0 to 12 months written with a
// point, a value line without its label, a value missing from its line. A
// file without any season block is refused with a message naming the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dataset/datamod.h"

// The eight sections of a season block that groups are made from.
enum class ResultSection { CrA, Cxf, Gd, LrA, RrA, It, FfA, A };

// The section of a key "CrA", "Cxf", "Gd", "LrA", "RrA", "It", "FfA" or "A";
// false for any other text.
bool SectionFromKey(const std::string& key, ResultSection& section);
// The number of columns a section fills (4 to 8).
int SectionSeriesCount(ResultSection section);

// Value columns of a group, not yet the group in hand.
struct GroupValues {
    int seriesCount = 0;                         // columns read, 1 to 8
    std::int32_t rowCount = 0;                   // rows; every column read holds this many values
    std::array<std::vector<double>, kGroupColumns> columns;  // columns[i - 1] is column i
};

// The time frame a result file shows: Ns the largest season number found, Ny
// the last year found plus one, each season's duration as its last block gives it.
struct GroupTimeFrame {
    bool found = false;  // at least one block was found; otherwise the rest says nothing
    int Ns = 0;          // 1 to 4
    int Ny = 0;          // 1 to 100
    std::array<double, 4> Ts{};         // months, seasons 1 to 4
    std::array<bool, 4> tsFound{};      // a block of that season was found
};

struct ResultGroup {
    GroupValues values;
    GroupTimeFrame frame;
};

// Extracts `section` from the lines of a result file. `fileName` only names
// the file in messages. Throws KorvaneError with the message to show for a
// file that is not a result file of the program's layout, and ConversionError
// (naming the text) for a value that is no number in either separator; the
// decimal separator in force is the same afterwards.
ResultGroup ExtractResultGroup(const std::vector<std::string>& lines, ResultSection section,
                               const std::string& fileName);

// Puts the columns into the data module's group in hand: Series, RowCount, SeriesCount.
void StoreGroupValues(TDataMod& dm, const GroupValues& values);
// Makes an extracted group the group in hand: the columns read, RowCount,
// SeriesCount and, when blocks were found, GroupNs, GroupNy and the GroupTs
// of the seasons found.
void StoreResultGroup(TDataMod& dm, const ResultGroup& group);
