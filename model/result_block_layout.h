#pragma once
// The result file's season block, line by line: the heading lines, the labels
// of every value pair and the columns of the values. The result writer builds
// its blocks from these and the output-group reader takes values back by them,
// so the two cannot drift apart. Lines are numbered from 0 within a block.
#include <array>
#include <string_view>

namespace result_block {

// Heading lines of a block.
inline constexpr int kYearLine = 1;       // "  YEAR: " + year in 4 columns + the input name
inline constexpr int kStarsLine = 2;      // "  **********"
inline constexpr int kSeasonLine = 3;     // "  Season:" + season in 3 columns + "   Duration:" + months
inline constexpr int kFirstValueLine = 5;
inline constexpr int kLastValueLine = 17;
inline constexpr int kEndLine = 18;       // " #"; the frequency lines follow

inline constexpr std::string_view kYearLabel = "  YEAR: ";
inline constexpr std::string_view kInputNameLabel = "   Name of input (data) file used:";
inline constexpr std::string_view kStars = "  **********";
inline constexpr std::string_view kSeasonLabel = "  Season:";
inline constexpr std::string_view kDurationLabel = "   Duration:";
inline constexpr std::string_view kMonths = "  months.";
inline constexpr std::string_view kEndMark = " #";
inline constexpr int kYearWidth = 4;      // columns of the year
inline constexpr int kSeasonWidth = 3;    // columns of the season number
inline constexpr int kDurationWidth = 5;  // columns of the duration, one decimal, always a point
// The header line of a result file that a year-by-year series writes; the
// group reader compares such a file's years with its frequency file's.
inline constexpr std::string_view kSeriesHeaderLine = " Calculations were done year by year.";
// Only season lines begin so: the reader finds line 3 of each block by it.
inline constexpr std::string_view kSeasonLineStart = "  Season";

// The value lines by their first symbol.
inline constexpr int kItLine = 5;    // It, Is, IaA, IaB
inline constexpr int kFfALine = 6;   // FfA, FfB, FfT, Io
inline constexpr int kJsALine = 7;   // JsA, JsB, EaU
inline constexpr int kLrALine = 8;   // LrA, LrB, LrU, LrT
inline constexpr int kRrALine = 9;   // RrA, RrB, RrU, RrT
inline constexpr int kGdLine = 10;   // Gd, Ga, Gb
inline constexpr int kGwLine = 11;   // Gw, Dw, Zs
inline constexpr int kALine = 12;    // A, B, U
inline constexpr int kUcLine = 13;   // Uc, Kr (the rotation key as an integer)
inline constexpr int kCrALine = 14;  // CrA, CrB, CrU, Cr4
inline constexpr int kC0Line = 15;   // C0*, C1*, C2*, C3*
inline constexpr int kCxfLine = 16;  // Cxf, Cxa, Cxb, Cqf
inline constexpr int kCiLine = 17;   // Ci, Cd, Cw

// The labels of the pairs of each value line, "" past a line's last pair. The
// first label is 8 characters and every later one 10, so the k-th value cell
// stands in columns 20k-11 to 20k-2; the rotation key's label is 11
// characters and its 3-column integer stands in columns 30 to 32.
inline constexpr std::array<std::array<std::string_view, 4>, kLastValueLine - kFirstValueLine + 1> kPairLabels = {{
    {"  It  = ", "    Is  = ", "    IaA = ", "    IaB = "},
    {"  FfA = ", "    FfB = ", "    FfT = ", "    Io  = "},
    {"  JsA = ", "    JsB = ", "    EaU = ", ""},
    {"  LrA = ", "    LrB = ", "    LrU = ", "    LrT = "},
    {"  RrA = ", "    RrB = ", "    RrU = ", "    RrT = "},
    {"  Gd  = ", "    Ga  = ", "    Gb  = ", ""},
    {"  Gw  = ", "    Dw  = ", "    Zs  = ", ""},
    {"  A   = ", "    B   = ", "    U   = ", ""},
    {"  Uc  = ", "    Kr   = ", "", ""},
    {"  CrA = ", "    CrB = ", "    CrU = ", "    Cr4 = "},
    {"  C0* = ", "    C1* = ", "    C2* = ", "    C3* = "},
    {"  Cxf = ", "    Cxa = ", "    Cxb = ", "    Cqf = "},
    {"  Ci  = ", "    Cd  = ", "    Cw  = ", ""},
}};

// The label of pair `pair` (1 to 4) of value line `line` (5 to 17).
constexpr std::string_view PairLabel(int line, int pair) {
    return kPairLabels[static_cast<std::size_t>(line - kFirstValueLine)][static_cast<std::size_t>(pair - 1)];
}

// Reading on the 20-column grid: the first label's 8 characters, then per pair
// a 12-character field (the 10-character value and the two blanks that open
// the next label) and the other 8 characters of the next label.
inline constexpr int kFirstLabelWidth = 8;
inline constexpr int kPairPitch = 20;
inline constexpr int kValueFieldWidth = 12;
// 0-based position of the field of pair `pair` (1 to 4).
constexpr int ValueFieldStart(int pair) { return kFirstLabelWidth + kPairPitch * (pair - 1); }
// The columns of a value itself; the rotation key's integer ends at column 32.
inline constexpr int kValueWidth = 10;
inline constexpr int kRotationKeyEnd = 32;
// The length a line needs to hold pair `pair` of value line `line` whole.
constexpr int ValueEnd(int line, int pair) {
    return line == kUcLine && pair == 2 ? kRotationKeyEnd : ValueFieldStart(pair) + kValueWidth;
}
// The length a season line needs to hold its duration whole.
inline constexpr int kSeasonLineLength =
    static_cast<int>(kSeasonLabel.size()) + kSeasonWidth + static_cast<int>(kDurationLabel.size()) + kDurationWidth;

}  // namespace result_block
