/*
 * Turns the group in hand into the graph's own copy. The key text is matched to a GraphKey, and
 * the one-column keys are given the column they draw. Rows are cut to what every column read
 * holds, and the year count is then recomputed from those rows.
 */
#include "output/core/graph_group.h"

#include <algorithm>

GraphKey GraphKeyOf(const std::string& key) {
    struct Name {
        const char* text;
        GraphKey key;
    };
    static constexpr Name kNames[] = {
        {"CrA", GraphKey::CrA}, {"Cxf", GraphKey::Cxf}, {"Zs", GraphKey::Zs},   {"Gd", GraphKey::Gd},
        {"Dw", GraphKey::Dw},   {"LrA", GraphKey::LrA}, {"RrA", GraphKey::RrA}, {"It", GraphKey::It},
        {"FfA", GraphKey::FfA}, {"EaU", GraphKey::EaU}, {"A", GraphKey::A},     {"Kr", GraphKey::Kr},
    };
    for (const Name& n : kNames)
        if (key == n.text) return n.key;
    return GraphKey::Unknown;
}

int GraphColumnOfKey(GraphKey key) {
    switch (key) {
        case GraphKey::Zs:
        case GraphKey::EaU: return 6;
        case GraphKey::Dw:
        case GraphKey::Kr: return 5;
        default: return 0;
    }
}

GraphGroup CopyGroupInHand(const TDataMod& dm, const ColumnFlags& present) {
    GraphGroup g;
    g.Key = GraphKeyOf(dm.GroupKey);
    g.Title1 = dm.GroupTitle1;
    g.Title2 = dm.GroupTitle2;
    g.FileName = dm.GroupFileName;
    // Clamping keeps the column loops within kGroupColumns, and a negative count reads no columns.
    g.SeriesCount = std::clamp<std::int32_t>(dm.SeriesCount, 0, kGroupColumns);
    g.Ns = dm.GroupNs;
    g.Ny = dm.GroupNy;
    g.Ts = dm.GroupTs;
    g.Present = present;

    // The columns read: 1 to SeriesCount and the key's own column beyond them.
    const int own = GraphColumnOfKey(g.Key);
    auto read = [&](int i) { return i <= g.SeriesCount || i == own; };
    std::int64_t rows = std::max<std::int32_t>(dm.RowCount, 0);
    // The row count is the smallest of RowCount, Ny x Ns and each read column's length; for
    // example, 50 rows, 4 x 12 and a 40-value column give 40.
    rows = std::min<std::int64_t>(rows, static_cast<std::int64_t>(g.Ny) * g.Ns);
    for (int i = 1; i <= kGroupColumns; ++i)
        if (read(i)) rows = std::min<std::int64_t>(rows, dm.Series[i].Length());
    g.RowCount = static_cast<std::int32_t>(rows);
    for (int i = 1; i <= kGroupColumns; ++i) {
        // Unread columns are marked absent, so the scaling steps skip their empty series.
        if (!read(i)) {
            g.Present[i] = false;
            continue;
        }
        const std::vector<double>& from = dm.Series[i].Items();
        g.Series[i].Items().assign(from.begin(), from.begin() + g.RowCount);
    }
    // Ceiling division: 40 rows of 12 seasons span (40 + 11) / 12 = 4 years. Ns 0 is skipped, so
    // there is no division by zero.
    if (g.Ns > 0) g.Ny = std::min<std::int32_t>(g.Ny, (g.RowCount + g.Ns - 1) / g.Ns);
    if (g.Key == GraphKey::Dw || g.Key == GraphKey::Kr) g.Present[5] = true;
    return g;
}
