#pragma once
// Groups for the graph tests, filled by hand as an extraction or a group
// file would leave them: one helper for a copy the graph takes, one for the
// group in hand in a data module; and a group drawn on the recording canvas.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"
#include "output/core/graph_drawing.h"
#include "output/core/graph_group.h"
#include "tests/support/recording_canvas.h"

// A group of `ns` seasons of `ts` months over `ny` years (year 0 included),
// with the given columns; a column is present when any value is above 0.
inline GraphGroup MakeGraphGroup(const std::string& key, int seriesCount, int ns, int ny,
                                 std::vector<std::pair<int, std::vector<double>>> columns,
                                 std::initializer_list<double> ts = {}) {
    GraphGroup g;
    g.Key = GraphKeyOf(key);
    g.Title1 = "\"First title\" ";
    g.Title2 = "\"Second title\" ";
    g.FileName = "/data/run1.res";
    g.SeriesCount = seriesCount;
    g.Ns = ns;
    g.Ny = ny;
    int s = 1;
    for (double t : ts) g.Ts[s++] = t;
    if (ts.size() == 0)
        for (int i = 1; i <= ns; ++i) g.Ts[i] = 12.0 / ns;
    g.RowCount = ns * ny;
    for (auto& [i, values] : columns) {
        values.resize(static_cast<std::size_t>(g.RowCount), 0.0);
        g.Series[i].Items() = values;
        for (double v : values)
            if (v > 0) g.Present[i] = true;
    }
    // Every column read holds a value per row, as after a reader.
    const int own = GraphColumnOfKey(g.Key);
    for (int i = 1; i <= kGroupColumns; ++i)
        if ((i <= seriesCount || i == own) && g.Series[i].Length() == 0) g.Series[i].SetLength(g.RowCount);
    if (g.Key == GraphKey::Dw || g.Key == GraphKey::Kr) g.Present[5] = true;
    return g;
}

// Puts a group into the data module as the group in hand.
inline void PutGroupInHand(TDataMod& dm, ColumnFlags& present, const GraphGroup& g,
                           const std::string& key) {
    dm.GroupKey = key;
    dm.GroupTitle1 = g.Title1;
    dm.GroupTitle2 = g.Title2;
    dm.GroupFileName = g.FileName;
    dm.SeriesCount = g.SeriesCount;
    dm.RowCount = g.RowCount;
    dm.GroupNs = static_cast<std::uint8_t>(g.Ns);
    dm.GroupNy = static_cast<std::uint8_t>(g.Ny);
    dm.GroupTs = g.Ts;
    for (int i = 1; i <= kGroupColumns; ++i) {
        dm.Series[i] = g.Series[i];
        present[i] = false;
        for (double v : g.Series[i].Items())
            if (v > 0) present[i] = true;
    }
    if (key == "Dw") present[5] = true;
}

// A group drawn on the recording canvas with a point as separator: the
// operations, the scaling and the legends and year labels placed.
struct RecordedGraph {
    RecordingCanvas canvas;
    GraphScaling scaling;
    GraphTexts texts;
};
inline RecordedGraph DrawRecorded(GraphGroup g) {
    RecordedGraph d;
    EXPECT_TRUE(DrawGraphPicture(g, d.scaling, d.canvas, '.', &d.texts));
    return d;
}
// The same, its operations alone.
inline RecordingCanvas Drawn(GraphGroup g) { return DrawRecorded(std::move(g)).canvas; }
