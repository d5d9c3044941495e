#pragma once
// Group files whose values are too wide for the room left of the value axis
// in the axis' own label format. The first, of salt storage (Zs) from 1,000,000 to
// 22,000,000 m.dS/m over eleven years, has labels ("24200000.0") whose
// decimals are all zeros. The others, each of one season a year, are those a
// user met: labels with decimals that count, an axis in two decimal counts,
// labels that covered the ticks, and values past what the graph can draw.
#include <cstdio>
#include <ostream>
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
    return OneSeasonGroupFile({"CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*", "C3*"},
                              {EvenValues(1e6, 2.2e7, 11), EvenValues(2.5, 5, 11)});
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

// The group files above that are drawn, with their value-axis labels from the
// top down as drawn in the graph's face (DejaVu Sans, 11 pixels, bold), where
// a label ends at x = 64 and so may be at most 64 pixels wide.
struct WideFileCase {
    const char* name;
    std::string (*file)();
    std::vector<std::string> labels;
};

inline void PrintTo(const WideFileCase& c, std::ostream* os) { *os << c.name; }

inline std::vector<WideFileCase> WideFileCases() {
    return {
        // Decimals that count ("21780000.2"): exponents, each within a tenth
        // of an interval of its value.
        {"salinities_to_22_million_beside_ones_to_5", WideSalinityGroupFile,
         {"2.42E7", "2.18E7", "1.94E7", "1.69E7", "1.45E7", "1.21E7", "9.68E6", "7.26E6", "4.84E6", "2.42E6",
          "2.00E0"}},
        {"water_table_down_to_12_million", DeepWaterTableGroupFile,
         {"0", "-1.23E6", "-2.47E6", "-3.70E6", "-4.94E6", "-6.17E6", "-7.41E6", "-8.64E6", "-9.88E6", "-1.11E7",
          "-1.23E7"}},
        // Ten digits are too wide even without their zero decimals.
        {"irrigation_from_1_1_to_1_9_billion", BillionIrrigationGroupFile,
         {"2.09E9", "1.88E9", "1.67E9", "1.46E9", "1.25E9", "1.05E9", "8.37E8", "6.28E8", "4.19E8", "2.10E8",
          "1.00E6"}},
        {"salt_storage_to_a_billion", BillionSaltGroupFile,
         {"1.1E9", "9.9E8", "8.8E8", "7.7E8", "6.6E8", "5.5E8", "4.4E8", "3.3E8", "2.2E8", "1.1E8"}},
        // "1100000.0" alone is too wide: every label without its zero decimals.
        {"salt_storage_to_a_million", MillionSaltGroupFile,
         {"1100000", "990000", "880000", "770000", "660000", "550000", "440000", "330000", "220000", "110000"}},
    };
}

// What the graph says of TooLargeSaltGroupFile saved as `path`.
inline std::string TooLargeSaltMessage(const std::string& path) {
    return "The graph of \"" + path +
           "\" is not made: its values reach 2000000000, beyond what its value axis can hold: the axis, which ends a "
           "tenth above the largest value, runs between whole numbers from -2147483648 to 2147483647. The values "
           "can be read in the group's table.";
}
