// The graph's scaling steps, in the order the drawing runs them: ranges and
// time axis, display factors and value axes, pixel positions. All arithmetic
// is extended; whole numbers are the nearest integer of the extended value,
// an exact half going to the even neighbour, so that a column whose smallest
// value is 0 gets the axis bottom 0 in every band (4 x nearest(-0.5) = 0).
#include "output/core/graph_scaling.h"

#include <algorithm>
#include <limits>

#include "platform/core/errors.h"
#include "platform/core/number_text.h"

GraphScaling GraphScale;

namespace {

// The start values of a column's range: any value lies between them.
constexpr double kRangeStartMax = -1000000;
constexpr double kRangeStartMin = 1000000;
// Head room above the largest value.
constexpr Extended kHeadRoom = 1.1L;

std::int32_t Checked32(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw RangeError();
    return static_cast<std::int32_t>(v);
}

// A pixel position: far enough inside the 32-bit range that the drawing's
// offsets of a few pixels cannot overflow.
std::int32_t CheckedPixel(std::int64_t v) {
    constexpr std::int64_t kFarthest = 1000000000;
    if (v < -kFarthest || v > kFarthest) throw RangeError();
    return static_cast<std::int32_t>(v);
}

bool IsOneOf(GraphKey key, std::initializer_list<GraphKey> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Range of column i over every row from the start values; `floorAtZero`
// replaces a new minimum below 0 by 0 (not-applicable marks and negatives).
void ColumnRange(const GraphGroup& g, GraphScaling& s, int i, bool floorAtZero) {
    s.SeriesMax[i] = kRangeStartMax;
    s.SeriesMin[i] = kRangeStartMin;
    for (double v : g.Series[i].Items()) {
        if (v > s.SeriesMax[i]) s.SeriesMax[i] = v;
        if (v < s.SeriesMin[i]) {
            s.SeriesMin[i] = v;
            if (floorAtZero && s.SeriesMin[i] < 0) s.SeriesMin[i] = 0;
        }
    }
}

// One band of the value axis: unit u, margin u / 2.
void Band(GraphScaling& s, int i, std::int32_t u, std::int32_t decimals) {
    const Extended h = static_cast<Extended>(u) / 2;
    const std::int64_t bottom = static_cast<std::int64_t>(u) * Nearest((X(s.SeriesMin[i]) - h) / u);
    const std::int64_t top = static_cast<std::int64_t>(u) * Nearest((X(s.SeriesMax[i]) + h) / u);
    s.AxisMin[i] = Checked32(bottom);
    s.AxisMax[i] = Checked32(top);
    s.AxisTicks[i] = Checked32((top - bottom) / u);
    s.AxisDecimals[i] = decimals;
}

void ChooseBand(GraphScaling& s, int i) {
    const Extended max = X(s.SeriesMax[i]);
    if (max >= 1 && max < 10) {
        // Unit 1: one more on top, not a half, and at most 10 intervals by halving.
        s.AxisMin[i] = Nearest(X(s.SeriesMin[i]) - 0.5L);
        s.AxisMax[i] = Nearest(max + 1);
        s.AxisTicks[i] = Checked32(static_cast<std::int64_t>(s.AxisMax[i]) - s.AxisMin[i]);
        if (s.AxisTicks[i] > 10) s.AxisTicks[i] /= 2;
        s.AxisDecimals[i] = 1;
    } else if (max < 25) {  // below 1, or from 10 up to 25
        Band(s, i, 4, 1);
    } else if (max < 50) {
        Band(s, i, 5, 1);
    } else if (max < 125) {
        Band(s, i, 10, 0);
    } else if (max < 250) {
        Band(s, i, 25, 0);
    } else if (max < 500) {
        Band(s, i, 50, 0);
    } else if (max < 1000) {
        Band(s, i, 100, 0);
    } else {
        Band(s, i, 1000, 0);
    }
}

}  // namespace

std::int32_t Nearest(Extended value) { return Checked32(RoundHalfEven(value)); }

void ComputeGraphRanges(GraphGroup& g, GraphScaling& s) {
    // Ranges of the present columns read.
    for (int i = 1; i <= g.SeriesCount; ++i) {
        s.SeriesMax[i] = kRangeStartMax;
        s.SeriesMin[i] = kRangeStartMin;
    }
    for (int i = 1; i <= g.SeriesCount; ++i)
        if (g.Present[i]) ColumnRange(g, s, i, true);
    // The one-column keys' own column, also beyond the columns read.
    if (IsOneOf(g.Key, {GraphKey::Zs, GraphKey::EaU}) && g.Present[6]) ColumnRange(g, s, 6, true);
    // Depths of the water table are negative below the surface: no floor at 0.
    if (g.Key == GraphKey::Dw) ColumnRange(g, s, 5, false);

    // A group of year-0 blocks only carries durations of 0.
    for (int season = 1; season <= g.Ns; ++season)
        if (g.Ts[season] == 0) g.Ts[season] = 12 / g.Ns;

    // Months at each season's end, one year more than the group holds.
    s.SeasonEndMonths.Clear();
    s.SeasonEndMonths.Append(0);
    for (std::int32_t year = 0; year <= g.Ny; ++year)
        for (int season = 1; season <= g.Ns; ++season)
            s.SeasonEndMonths.Append(Store(X(s.SeasonEndMonths[s.SeasonEndMonths.Length() - 1]) + g.Ts[season]));
}

void ScaleGraphAxes(GraphGroup& g, GraphScaling& s) {
    const int own = GraphColumnOfKey(g.Key);
    // Head room, and every factor back to 1.
    for (int i = 1; i <= kGroupColumns; ++i) {
        if (i > g.SeriesCount && i != own) continue;
        s.SeriesMax[i] = Store(X(s.SeriesMax[i]) * kHeadRoom);
        s.SeriesFactor[i] = 1;
    }

    if (g.Key != GraphKey::Dw) {
        // The columns that get factors and bands.
        int first = 1;
        int last = g.SeriesCount;
        if (IsOneOf(g.Key, {GraphKey::Zs, GraphKey::EaU})) first = last = 6;
        if (g.Key == GraphKey::Gd) last = std::min(last, 4);
        for (int i = first; i <= last; ++i) {
            if (!g.Present[i]) continue;
            // The rotation key's axis is fixed, and so is the area group's
            // percentage axis, whose legends name no factor: both are drawn
            // as they are.
            const bool factorFree = (g.Key == GraphKey::Kr && i == 5) || g.Key == GraphKey::A;
            if (!factorFree) {
                const Extended max = X(s.SeriesMax[i]);
                if (max < 0.01L) {
                    s.SeriesFactor[i] = 1000;
                } else if (max < 0.1L) {
                    s.SeriesFactor[i] = 100;
                } else if (max < 1) {
                    s.SeriesFactor[i] = 10;
                }
            }
            if (s.SeriesFactor[i] > 1) {
                const Extended f = s.SeriesFactor[i];
                for (double& v : g.Series[i].Items()) v = Store(X(v) * f);
                s.SeriesMin[i] = Store(X(s.SeriesMin[i]) * f);
                s.SeriesMax[i] = Store(X(s.SeriesMax[i]) * f);
            }
            // The fixed axes below take the place of a band: a value far
            // above one is drawn off the picture (or refused there), not
            // reckoned into whole numbers it has no use for.
            const bool fixedAxis = IsOneOf(g.Key, {GraphKey::FfA, GraphKey::A}) || (g.Key == GraphKey::Kr && i == 5);
            if (fixedAxis) continue;
            ChooseBand(s, i);
            // Between 4 and 10 intervals; finer labels when the count changes.
            if (s.AxisTicks[i] > 10) {
                s.AxisTicks[i] = 10;
                ++s.AxisDecimals[i];
            }
            if (s.AxisTicks[i] < 4) {
                s.AxisTicks[i] = 5;
                ++s.AxisDecimals[i];
            }
        }
    } else {
        // The soil surface tops the axis while the water table stays below it.
        s.AxisDecimals[5] = 1;
        s.AxisMin[5] = Nearest(X(s.SeriesMin[5]) - 0.5L);
        s.AxisMax[5] = s.SeriesMax[5] > 0 ? Nearest(X(s.SeriesMax[5]) + 0.5L) : 0;
        // A water table at the surface in every season: an axis one unit high.
        if (s.AxisMax[5] <= s.AxisMin[5]) s.AxisMin[5] = Checked32(static_cast<std::int64_t>(s.AxisMax[5]) - 1);
        s.AxisTicks[5] = std::clamp(Checked32(static_cast<std::int64_t>(s.AxisMax[5]) - s.AxisMin[5]), 4, 10);
    }

    // Percentages on a fixed axis.
    if (IsOneOf(g.Key, {GraphKey::FfA, GraphKey::A})) {
        for (int i = 1; i <= g.SeriesCount; ++i) {
            if (!g.Present[i]) continue;
            s.AxisMin[i] = 0;
            s.AxisMax[i] = 120;
            s.AxisTicks[i] = 6;
            s.AxisDecimals[i] = 0;
        }
    }
    // Rotation keys 0 to 5 on a fixed axis; keys 6, 7 and 10 need one twice as high.
    if (g.Key == GraphKey::Kr) {
        const auto& keys = g.Series[5].Items();
        const bool high = std::any_of(keys.begin(), keys.end(), [](double v) { return v > 5; });
        s.AxisMin[5] = 0;
        s.AxisMax[5] = high ? 10 : 5;
        s.AxisTicks[5] = 5;
        s.AxisDecimals[5] = 0;
    }
}

void MapGraphToPixels(GraphGroup& g, GraphScaling& s) {
    // Time axis: row j ends at its season's end; row 0 starts at the left edge.
    s.StartMonth = 0;
    s.TotalMonths = Checked32(static_cast<std::int64_t>(g.Ny) * 12);
    const Extended months = s.TotalMonths > s.StartMonth ? s.TotalMonths - s.StartMonth : 12;
    s.PointX.Clear();
    s.PointX.SetLength(g.RowCount + 1);
    for (std::int32_t j = 0; j < g.RowCount; ++j) {
        const Extended x = (X(s.SeasonEndMonths[j + 1]) - s.StartMonth) * kPlotWidth / months;
        s.PointX[j] = CheckedPixel(static_cast<std::int64_t>(kPlotLeft) + Nearest(x));
    }

    // One value axis for all mapped columns: the lowest bottom and the highest top.
    std::int64_t top = 0;
    std::int64_t bottom = 1000000;
    int first = 1;
    int last = g.SeriesCount;
    if (IsOneOf(g.Key, {GraphKey::Zs, GraphKey::EaU})) {
        first = last = 6;
        top = s.AxisMax[6];
        bottom = s.AxisMin[6];
    } else if (IsOneOf(g.Key, {GraphKey::Dw, GraphKey::Kr})) {
        first = last = 5;
        top = s.AxisMax[5];
        bottom = s.AxisMin[5];
    } else if (IsOneOf(g.Key, {GraphKey::Gd, GraphKey::A})) {
        last = std::min(last, 4);
    }
    for (int i = first; i <= last; ++i) {
        if (!g.Present[i]) continue;
        top = std::max<std::int64_t>(top, s.AxisMax[i]);
        bottom = std::min<std::int64_t>(bottom, s.AxisMin[i]);
    }
    // An axis without height is given one unit.
    if (top <= bottom) top = bottom + 1;

    for (int i = first; i <= last; ++i) {
        if (!g.Present[i]) continue;
        s.PointY[i].Clear();
        s.PointY[i].SetLength(g.RowCount);
        for (std::int32_t j = 0; j < g.RowCount; ++j) {
            double& v = g.Series[i][j];
            if (v < 0 && g.Key != GraphKey::Dw) v = 0;
            const Extended y = (X(v) - bottom) * kPlotHeight / static_cast<Extended>(top - bottom);
            s.PointY[i][j] = CheckedPixel(static_cast<std::int64_t>(kPlotBottom) - Nearest(y));
        }
    }
}

std::vector<int> DrawnColumns(const GraphGroup& g) {
    int first = 1;
    int last = g.SeriesCount;
    switch (g.Key) {
        case GraphKey::CrA:
        case GraphKey::Cxf:
        case GraphKey::LrA:
        case GraphKey::RrA:
        case GraphKey::It: break;
        case GraphKey::Gd:
        case GraphKey::A: last = std::min(last, 4); break;
        case GraphKey::FfA: last = std::min(last, 5); break;
        case GraphKey::Zs:
        case GraphKey::EaU: first = last = 6; break;
        case GraphKey::Dw:
        case GraphKey::Kr: first = last = 5; break;
        case GraphKey::Unknown: return {};
    }
    std::vector<int> columns;
    for (int i = first; i <= last; ++i)
        if (g.Present[i]) columns.push_back(i);
    return columns;
}
