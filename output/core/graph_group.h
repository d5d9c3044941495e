#pragma once
// The group a graph is drawn from: a copy of the group in hand (the data
// module's group fields, the group's own time frame and file, and SeriesPresent). The scaling
// multiplies the copy's values by the display factors and zeroes its
// negatives, so a drawing, finished or not, never changes the group that the
// table, Save group and the next drawing use.
#include <cstdint>
#include <string>

#include "dataset/datamod.h"
#include "platform/core/arrays.h"

// The twelve group keys the graph knows; any other key is drawn as no data.
enum class GraphKey { CrA, Cxf, Zs, Gd, Dw, LrA, RrA, It, FfA, EaU, A, Kr, Unknown };

GraphKey GraphKeyOf(const std::string& key);

struct GraphGroup {
    GraphKey Key = GraphKey::Unknown;
    std::string Title1;    // the group's title lines as the group holds them
    std::string Title2;
    std::string FileName;  // the file the group came from; the footer shows its name part
    DataSetVar Series;     // the columns the graph reads, RowCount values each; others empty
    std::int32_t RowCount = 0;
    std::int32_t SeriesCount = 0;
    ColumnFlags Present{};
    std::int32_t Ns = 0;   // seasons per year
    std::int32_t Ny = 0;   // years spanned by the rows (year 0 included)
    SeasonArray Ts{};      // season durations, months
};

// The column the graph of a one-column key takes (6 for Zs and EaU, 5 for Dw
// and Kr), 0 for the other keys.
int GraphColumnOfKey(GraphKey key);

// Copies the group in hand. The rows are those every column read holds, at
// most Ny x Ns; the years are those the rows reach (a group cut short inside a
// year spans the years it has rows in). The key column of the Dw and Kr groups
// counts as present always: depths below the surface and a rotation key 0 are data.
GraphGroup CopyGroupInHand(const TDataMod& dm, const ColumnFlags& present);
