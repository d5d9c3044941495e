#pragma once
// Where the input page puts its fields: pixel positions inside the scroll
// box, which mirror the numbered lines of the input file, and the table of
// the per-season rows and grid lines with their captions and hints.
#include <string>

#include "mainwindow/input_page_hints.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"

inline constexpr int kFieldWidth = 57;   // edit fields built at run time, pixels
inline constexpr int kFieldHeight = 24;
inline constexpr int kColumnStep = 72;   // field columns stand this far apart
inline constexpr int kLineNumberLeft = 8;
inline constexpr int kEndLabelTop = 1015;
inline constexpr int kButtonTop = 454;   // the buttons along the bottom of the tab
inline constexpr int kScrollContentWidth = 700;
inline constexpr int kScrollContentHeight = 1040;

// Column c (1 to 8) of the field grid.
inline int ColumnLeft(int c) { return 40 + kColumnStep * (c - 1); }
// Line L (1 to 21): its number label, and for lines 3 to 21 captions and fields.
inline int LineNumberTop(int L) { return 48 * L - 21; }
inline int CaptionTop(int L) { return 48 * L - 40; }
inline int FieldTop(int L) { return 48 * L - 24; }

inline constexpr int kFirstGridLine = 4;
inline constexpr int kLastGridLine = 15;
inline constexpr int kAreaLine = 4;      // A and B
inline constexpr int kFsULine = 11;      // a season row, not part of the grid
inline constexpr int kPumpingLine = 15;  // PGw and FPw

// One of the four season rows: one field per season.
struct SeasonRow {
    int line;
    int firstLeft;  // season s stands at firstLeft + 72 (s - 1)
    const char* caption;
    SeasonHintKind hint;
    const char* start;  // starting text of seasons 1 and 2
};
inline constexpr SeasonRow kSeasonRows[4] = {
    {3, 40, "Ts", SeasonHintKind::Ts, "6"},
    {11, 40, "FsU", SeasonHintKind::FsU, "0.8"},
    {20, 256, "SDu", SeasonHintKind::SDu, "0"},
    {21, 184, "Frd", SeasonHintKind::Frd, "0"},
};

// One grid line: season s's first quantity in column 2s - 1, its second in 2s.
struct GridLine {
    int line;
    const char* first;
    const char* second;
    SeasonHintKind firstHint;
    SeasonHintKind secondHint;
};
inline constexpr GridLine kGridLines[11] = {
    {4, "A", "B", SeasonHintKind::A, SeasonHintKind::B},
    {5, "RcA", "RcB", SeasonHintKind::RcA, SeasonHintKind::RcB},
    {6, "PLc", "IRo", SeasonHintKind::PLc, SeasonHintKind::IRo},
    {7, "IaA", "EpA", SeasonHintKind::IaA, SeasonHintKind::EpA},
    {8, "IaB", "EpB", SeasonHintKind::IaB, SeasonHintKind::EpB},
    {9, "Prec", "EpU", SeasonHintKind::Prec, SeasonHintKind::EpU},
    {10, "FsA", "FsB", SeasonHintKind::FsA, SeasonHintKind::FsB},
    {12, "GWi", "GWo", SeasonHintKind::GWi, SeasonHintKind::GWo},
    {13, "SiU", "SoU", SeasonHintKind::SiU, SeasonHintKind::SoU},
    {14, "SoA", "SoB", SeasonHintKind::SoA, SeasonHintKind::SoB},
    {15, "PGw", "FPw", SeasonHintKind::PGw, SeasonHintKind::FPw},
};

// The grid line L (4 to 15, not 11); RangeError otherwise.
inline const GridLine& GridLineOf(int L) {
    for (const GridLine& g : kGridLines) {
        if (g.line == L) return g;
    }
    throw RangeError();
}

// The name of a grid field: its caption, e.g. "EpA2" for line 7, column 4.
inline std::string GridFieldName(int L, int c) {
    const GridLine& g = GridLineOf(L);
    return std::string(c % 2 == 1 ? g.first : g.second) + IntToText((c + 1) / 2);
}
