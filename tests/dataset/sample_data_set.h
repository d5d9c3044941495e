#pragma once
// A complete data set that passes both input checks, with every value at the
// precision the input file writes, and helpers to compare data sets.
#include <dirent.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/datamod.h"

inline void SetSeasons(SeasonArray& a, std::initializer_list<double> values) {
    int s = 1;
    for (double v : values) a[s++] = v;
}

// Four seasons with subsurface drainage (Kd = 1). The durations 2.0, 3.4, 3.2
// and 3.4 add up to 12.000000000000002 in doubles.
inline TDataMod SampleDataSet() {
    TDataMod d;
    d.Title1 = "Sample area, four seasons";
    d.Title2 = "  drained, with reuse of well and drain water  ";
    d.Area = 1250.5;
    d.Ns = 4; d.Kd = 1; d.Kf = 1; d.Kr = 4; d.Krf = 1;
    d.Ny = 10; d.Ky = 0; d.CAmax = 8.5; d.CBmax = 9.0;
    SetSeasons(d.Ts, {2.0, 3.4, 3.2, 3.4});
    SetSeasons(d.A, {0.45, 0.30, 0.20, 0.40});
    SetSeasons(d.B, {0.25, 0.50, 0.10, 0.40});
    SetSeasons(d.RcA, {1, 0, 0, 0});
    SetSeasons(d.RcB, {0, 0, 1, 0});
    SetSeasons(d.Lc, {0.050, 0.040, 0.030, 0.020});
    SetSeasons(d.Io, {0.010, 0.020, 0.000, 0.015});
    SetSeasons(d.IaA, {0.800, 0.600, 0.350, 0.700});
    SetSeasons(d.EpA, {0.900, 0.850, 0.400, 0.750});
    SetSeasons(d.IaB, {0.500, 0.450, 0.300, 0.550});
    SetSeasons(d.EpB, {0.600, 0.650, 0.350, 0.700});
    SetSeasons(d.Pp, {0.100, 0.050, 0.200, 0.025});
    SetSeasons(d.EpU, {0.300, 0.350, 0.150, 0.400});
    SetSeasons(d.FsA, {0.75, 0.80, 0.85, 0.70});
    SetSeasons(d.FsB, {0.65, 0.70, 0.75, 0.60});
    SetSeasons(d.FsU, {0.60, 0.55, 0.50, 0.45});
    SetSeasons(d.Gi, {0.005, 0.004, 0.000, 0.003});
    SetSeasons(d.Go, {0.002, 0.005, 0.001, 0.000});
    SetSeasons(d.SiU, {0.010, 0.020, 0.000, 0.030});
    SetSeasons(d.SoU, {0.020, 0.030, 0.100, 0.010});
    SetSeasons(d.SoA, {0.100, 0.080, 0.050, 0.120});
    SetSeasons(d.SoB, {0.050, 0.060, 0.040, 0.090});
    SetSeasons(d.Gw, {0.050, 0.000, 0.100, 0.020});
    SetSeasons(d.Fw, {0.500, 0.000, 1.000, 0.250});
    SetSeasons(d.Gu, {0.010, 0.020, 0.000, 0.005});
    SetSeasons(d.Frd, {1.00, 0.80, 0.50, 1.00});
    d.Dr = 0.80; d.Ptr = 0.45; d.Dx = 2.50; d.Ptx = 0.40; d.Dq = 8.50; d.Ptq = 0.35;
    d.Per = 0.080; d.Flr = 0.80; d.Pex = 0.060; d.Flx = 0.70; d.Peq = 0.050; d.Flq = 0.90;
    d.Cx0 = 6.5; d.Cq0 = 4.0; d.Cic = 1.2; d.Ch = 3.5; d.Cp = 0.1;
    d.CA0 = 5.5; d.CB0 = 6.0; d.CU0 = 7.5; d.Dw0 = 1.50; d.Dc = 1.20;
    d.Dd = 1.80; d.QH1 = 0.0100; d.QH2 = 0.0050; d.Cxa0 = 6.0; d.Cxb0 = 7.0;
    return d;
}

// The data set's real fields and per-season fields, by name.
inline const std::vector<std::pair<const char*, double TDataMod::*>>& ScalarFields() {
    static const std::vector<std::pair<const char*, double TDataMod::*>> fields = {
        {"Area", &TDataMod::Area}, {"Dr", &TDataMod::Dr},     {"Ptr", &TDataMod::Ptr},     {"Dx", &TDataMod::Dx},
        {"Ptx", &TDataMod::Ptx},   {"Dq", &TDataMod::Dq},     {"Ptq", &TDataMod::Ptq},     {"Per", &TDataMod::Per},
        {"Flr", &TDataMod::Flr},   {"Pex", &TDataMod::Pex},   {"Flx", &TDataMod::Flx},     {"Peq", &TDataMod::Peq},
        {"Flq", &TDataMod::Flq},   {"Cx0", &TDataMod::Cx0},   {"Cq0", &TDataMod::Cq0},     {"Cic", &TDataMod::Cic},
        {"Ch", &TDataMod::Ch},     {"Cp", &TDataMod::Cp},     {"CA0", &TDataMod::CA0},     {"CB0", &TDataMod::CB0},
        {"CU0", &TDataMod::CU0},   {"Dw0", &TDataMod::Dw0},   {"Dc", &TDataMod::Dc},       {"CAmax", &TDataMod::CAmax},
        {"CBmax", &TDataMod::CBmax}, {"Dd", &TDataMod::Dd},   {"QH1", &TDataMod::QH1},     {"QH2", &TDataMod::QH2},
        {"Cxa0", &TDataMod::Cxa0}, {"Cxb0", &TDataMod::Cxb0},
    };
    return fields;
}

inline const std::vector<std::pair<const char*, SeasonArray TDataMod::*>>& SeasonFields() {
    static const std::vector<std::pair<const char*, SeasonArray TDataMod::*>> fields = {
        {"Ts", &TDataMod::Ts},   {"A", &TDataMod::A},     {"B", &TDataMod::B},     {"RcA", &TDataMod::RcA},
        {"RcB", &TDataMod::RcB}, {"Lc", &TDataMod::Lc},   {"Io", &TDataMod::Io},   {"IaA", &TDataMod::IaA},
        {"EpA", &TDataMod::EpA}, {"IaB", &TDataMod::IaB}, {"EpB", &TDataMod::EpB}, {"Pp", &TDataMod::Pp},
        {"EpU", &TDataMod::EpU}, {"FsA", &TDataMod::FsA}, {"FsB", &TDataMod::FsB}, {"FsU", &TDataMod::FsU},
        {"Gi", &TDataMod::Gi},   {"Go", &TDataMod::Go},   {"SiU", &TDataMod::SiU}, {"SoU", &TDataMod::SoU},
        {"SoA", &TDataMod::SoA}, {"SoB", &TDataMod::SoB}, {"Gw", &TDataMod::Gw},   {"Fw", &TDataMod::Fw},
        {"Gu", &TDataMod::Gu},   {"Frd", &TDataMod::Frd},
    };
    return fields;
}

// Titles, keys, reals and seasons 1 to Ns of every per-season field agree
// exactly (the values are chosen at the precision the file writes).
inline void ExpectSameDataSet(const TDataMod& expected, const TDataMod& actual) {
    EXPECT_EQ(expected.Title1, actual.Title1);
    EXPECT_EQ(expected.Title2, actual.Title2);
    EXPECT_EQ(expected.Ns, actual.Ns);
    EXPECT_EQ(expected.Kd, actual.Kd);
    EXPECT_EQ(expected.Kf, actual.Kf);
    EXPECT_EQ(expected.Kr, actual.Kr);
    EXPECT_EQ(expected.Krf, actual.Krf);
    EXPECT_EQ(expected.Ny, actual.Ny);
    EXPECT_EQ(expected.Ky, actual.Ky);
    for (const auto& [name, field] : ScalarFields()) EXPECT_EQ(expected.*field, actual.*field) << name;
    for (const auto& [name, field] : SeasonFields())
        for (int s = 1; s <= expected.Ns; ++s) EXPECT_EQ((expected.*field)[s], (actual.*field)[s]) << name << s;
}

// The data set of a user who has a file open: the sample with the layout
// state of a file just read, and the other parts of the data module in use
// (the group in hand, the text shown). A series under way is the run's
// state, out of any reader's reach.
inline TDataMod DataSetInHand() {
    TDataMod d = SampleDataSet();
    d.LineCount = 44;
    d.FormatKey = 99;
    d.Line1Short = false;
    d.Line2Short = true;
    d.GroupTitle1 = "group in hand";
    d.GroupKey = std::string("Zs");
    d.SeriesCount = 2;
    d.RowCount = 3;
    d.Series[1].SetLength(3);
    d.Series[1][2] = 4.25;
    d.Lines.Append("a line shown");
    return d;
}

// Every field the input-file reader writes agrees, in all four seasons, and
// the rest of the data module that a reader must leave alone is as it was
// (FileName aside: a caller of the reader sets it to the file to be read).
inline void ExpectSameDataModule(const TDataMod& expected, const TDataMod& actual) {
    ExpectSameDataSet(expected, actual);
    for (const auto& [name, field] : SeasonFields())
        for (int s = expected.Ns + 1; s <= 4; ++s) EXPECT_EQ((expected.*field)[s], (actual.*field)[s]) << name << s;
    EXPECT_EQ(expected.LineCount, actual.LineCount);
    EXPECT_EQ(expected.FormatKey, actual.FormatKey);
    EXPECT_EQ(expected.Line1Short, actual.Line1Short);
    EXPECT_EQ(expected.Line2Short, actual.Line2Short);
    EXPECT_EQ(expected.GroupTitle1, actual.GroupTitle1);
    EXPECT_EQ(expected.GroupKey, actual.GroupKey);
    EXPECT_EQ(expected.SeriesCount, actual.SeriesCount);
    EXPECT_EQ(expected.RowCount, actual.RowCount);
    EXPECT_EQ(expected.Series, actual.Series);
    EXPECT_EQ(expected.Lines, actual.Lines);
}

// Open file descriptors of this process, to show that a command left none open.
inline int OpenFileCount() {
    int n = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir)) ++n;
        ::closedir(dir);
    }
    return n;
}

// Joins lines with CR LF after each, as the program writes files.
inline std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

inline std::string FixturePath(const std::string& name) {
    return std::string(KORVANE_SOURCE_DIR) + "/tests/dataset/fixtures/" + name;
}

// Puts a data set into DataMod for the routines that work on it, and the
// previous one back afterwards, also when an assertion ends the test early.
class DataModScope {
public:
    explicit DataModScope(const TDataMod& d) : saved_(DataMod) { DataMod = d; }
    ~DataModScope() { DataMod = saved_; }
    DataModScope(const DataModScope&) = delete;
    DataModScope& operator=(const DataModScope&) = delete;

private:
    TDataMod saved_;
};
