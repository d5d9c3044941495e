#pragma once
// Graph scaling: the three steps that turn the group's value columns into a
// time axis, display factors, value axes of whole-number bounds and pixel
// positions in the plot frame. Each reads and changes the copy of the group
// it is given (the factors multiply its values, the mapping zeroes its
// negatives) and writes the scaling state, which the drawing reads.
#include <cstdint>

#include "output/core/graph_group.h"
#include "platform/core/arrays.h"
#include "platform/core/extended.h"

// The plot frame in pixels of the 747 x 447 graph picture (y grows downwards).
inline constexpr std::int32_t kPlotLeft = 70;
inline constexpr std::int32_t kPlotRight = 670;
inline constexpr std::int32_t kPlotTop = 70;
inline constexpr std::int32_t kPlotBottom = 370;
inline constexpr std::int32_t kPlotWidth = kPlotRight - kPlotLeft;   // 600
inline constexpr std::int32_t kPlotHeight = kPlotBottom - kPlotTop;  // 300

struct GraphScaling {
    PerColumn<double> SeriesMax{};                 // largest value; after scaling x 1.1 x factor
    PerColumn<double> SeriesMin{};                 // smallest value, not below 0 except for Dw; x factor
    PerColumn<std::int32_t> SeriesFactor{};        // display factor 1, 10, 100 or 1000
    PerColumn<std::int32_t> AxisMin{};             // bottom of the value axis, displayed units
    PerColumn<std::int32_t> AxisMax{};             // top of the value axis
    PerColumn<std::int32_t> AxisTicks{};           // intervals of the value axis
    PerColumn<std::int32_t> AxisDecimals{};        // decimals of its labels
    GrowableArray<double> SeasonEndMonths;         // months at each season's end; element 0 is 0
    std::int32_t TotalMonths = 0;                  // length of the time axis, months
    std::int32_t StartMonth = 0;                   // start of the time axis, always 0
    GrowableArray<std::int32_t> PointX;            // pixel x of the end of each row's season (+1 unused)
    PerColumn<GrowableArray<std::int32_t>> PointY; // pixel y of each row's value, per column
};

// The scaling state of the program's graphs; it lives as long as the program,
// and each drawing rewrites the elements it uses.
extern GraphScaling GraphScale;

// The nearest whole number, an exact half to the even neighbour, taken of the
// extended value itself; RangeError outside the 32-bit range.
std::int32_t Nearest(Extended value);

// Ranges of the present columns, the durations (a 0 becomes 12 div Ns in the
// group) and the months at the seasons' ends.
void ComputeGraphRanges(GraphGroup& group, GraphScaling& s);
// Display factors (the group's values are multiplied), value axes, intervals, decimals.
void ScaleGraphAxes(GraphGroup& group, GraphScaling& s);
// Pixel positions of every row; negative values become 0 in the group except
// for Dw. RangeError for a position more than a billion pixels off the picture.
void MapGraphToPixels(GraphGroup& group, GraphScaling& s);

// The columns the graph draws for the group's key, present ones only, in drawing order.
std::vector<int> DrawnColumns(const GraphGroup& group);
