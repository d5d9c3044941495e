#pragma once
// Group files whose values are too wide for the room left of the value axis
// in the Part's label format. The first, of salt storage (Zs) from 1,000,000 to
// 22,000,000 m.dS/m over eleven years, has labels ("24200000.0") whose
// decimals are all zeros. The others, each of one season a year, are those a
// user met: labels with decimals that count, an axis in two decimal counts,
// labels that covered the ticks, and values past what the graph can draw.
#include <cstdio>
#include <string>
#include <vector>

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

// A group file of one season a year, as Save group writes it: the heading
// names `names` after "Year Season", and row r holds columns[i][r] under
// name i (every column as long as the first), "n.a." under the names beyond
// the columns given.
inline std::string OneSeasonGroupFile(const std::vector<std::string>& names,
                                      const std::vector<std::vector<double>>& columns) {
    std::string text = "\"Data from: /data/wide.res\"\r\n\"First title\" \r\n\"Second title\" \r\n Year Season";
    for (const std::string& name : names) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "    %-6s", name.c_str());
        text += cell;
    }
    text += "\r\n";
    for (std::size_t r = 0; r < columns.front().size(); ++r) {
        char row[32];
        std::snprintf(row, sizeof row, "%3d       1   ", static_cast<int>(r));
        text += row;
        for (std::size_t i = 0; i < names.size(); ++i) {
            char cell[32] = "      n.a.";
            // As many digits as the cell of ten characters takes.
            for (int digits = 10; i < columns.size() && digits > 0; --digits)
                if (std::snprintf(cell, sizeof cell, "%10.*g", digits, columns[i][r]) <= 10) break;
            text += cell;
        }
        text += "\r\n";
    }
    return text + "#\r\nSeason durations\r\n 12.0  months\r\n";
}

// n values from `first` to `last` in even steps.
inline std::vector<double> EvenValues(double first, double last, int n) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k) values.push_back(first + (last - first) * k / (n - 1));
    return values;
}

// Root-zone salinities to 22,000,000 beside ones from 2.5 to 5: the axis runs
// from 2 to 24,200,000, and its labels carry decimals that count ("21780000.2").
inline std::string WideSalinityGroupFile() {
    return OneSeasonGroupFile({"CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*", "C3*"}, {EvenValues(1e6, 2.2e7, 11), EvenValues(2.5, 5, 11)});
}
// Depths of the water table down to 12,345,678 m: "-11111110.2" among the labels.
inline std::string DeepWaterTableGroupFile() {
    return OneSeasonGroupFile({"Dw"}, {EvenValues(-1e6, -12345678, 11)});
}
// Irrigation from 1.1 to 1.9 billion: ten-digit labels ("2090000000").
inline std::string BillionIrrigationGroupFile() {
    return OneSeasonGroupFile({"It", "Is", "Io", "IaA", "IaB"}, {EvenValues(1.1e9, 1.9e9, 11)});
}
// Salt storage to 1,000,000,000: ten-digit labels of whole numbers ("1100000000").
inline std::string BillionSaltGroupFile() { return OneSeasonGroupFile({"Zs"}, {EvenValues(0, 1e9, 11)}); }
// Salt storage to 1,000,000: the top label ("1100000.0") a character wider than the rest.
inline std::string MillionSaltGroupFile() { return OneSeasonGroupFile({"Zs"}, {EvenValues(0, 1e6, 11)}); }
// Salt storage reaching 2 billion: with its head room the top passes the
// largest whole number the axis holds.
inline std::string TooLargeSaltGroupFile() { return OneSeasonGroupFile({"Zs"}, {EvenValues(1e9, 2e9, 11)}); }
