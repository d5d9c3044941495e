#pragma once
// A group file of salt storage (Zs) whose values run from 1,000,000 to
// 22,000,000 m.dS/m over eleven years: its value-axis labels, as the axis
// formats them ("24200000.0"), are wider than the room left of the axis.
#include <cstdio>
#include <string>

inline std::string WideValueGroupFile() {
    const long values[] = {1000000,  3000000,  5000000,  7500000,  9000000, 12000000,
                           14000000, 16000000, 18000000, 20000000, 22000000};
    std::string text = "\"Data from: /data/salty.res\"\r\n"
                       "\"Salt storage above the soil surface (Zs) in m.dS/m per season\" \r\n"
                       "\"only when the water table is above the surface, see symbols list\" \r\n"
                       " Year Season    Zs\r\n";
    int year = 0;
    for (long v : values) {
        char row[64];
        std::snprintf(row, sizeof row, "%3d       1   %10ld\r\n", year++, v);
        text += row;
    }
    return text + "#\r\nSeason durations\r\n 12.0  months\r\n";
}

// The values its axis labels from the top down: 24,200,000 (the largest
// value with its head room) to 1,000,000 in ten steps.
inline double WideValueLabel(int k) { return 24200000.0 - k * 2320000.0; }
inline constexpr int kWideValueLabelCount = 11;
