// The input-file reader: the current layout and every older one.
//
// Older layouts it recognises (and what it stores for the values they lack):
// - data line 1 with five values (no Krf): Krf := 0, Line1Short;
// - fewer than 43 lines (Kd = 1) or 39 lines (other Kd): data line 2 holds only
//   Ny and Ky, and one data line holds a single FsA, FsB and FsU, which go to
//   all four seasons (FormatKey 0 while reading, 99 afterwards);
// - data line 2 without CAmax and CBmax after the layout key: both 8.0, Line2Short;
// - no rice line (the label after data line 4 does not start "5.      RcA1"):
//   RcA and RcB := 0 and the old-file message.
#include <limits>
#include <string>
#include <vector>

#include "dataset/datamod.h"
#include "dataset/input_file_cursor.h"
#include "dataset/input_file_layout.h"
#include "platform/core/errors.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

// The season index is checked before the value is taken, so that Ns above 4
// fails as a range error at season 5, whatever the file holds there.
void ReadSeason(InputFileCursor& in, SeasonArray& values, int s) {
    double& slot = values[s];
    slot = in.Real();
}

// One data line holding two values per season (x of season 1, y of season 1,
// x of season 2, ...), followed by the label of the next line.
void ReadSeasonPairs(InputFileCursor& in, int ns, SeasonArray& x, SeasonArray& y) {
    in.BeginDataLine();
    for (int s = 1; s <= ns; ++s) {
        ReadSeason(in, x, s);
        ReadSeason(in, y, s);
    }
    in.SkipLine();
}

// Reads the lines into `d`; returns false when the file has no seasons or
// ends before the values that its layout must hold.
// Throws KorvaneError for a value that cannot be read.
bool ReadInputLines(TDataMod& d, const std::vector<std::string>& lines) {
    if (lines.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw RangeError();
    d.LineCount = static_cast<std::int32_t>(lines.size());
    d.Line1Short = false;
    d.Line2Short = false;
    InputFileCursor in(lines);

    d.Title1 = in.TakeLine();
    d.Title2 = in.TakeLine();
    in.SkipLine();

    in.BeginDataLine();  // input line 1
    d.Area = in.Real();
    d.Ns = in.Key();
    d.Kd = in.Key();
    d.Kf = in.Key();
    d.Kr = in.Key();
    if (in.ValuesLeft() > 0) {
        d.Krf = in.Key();
    } else {
        d.Krf = 0;
        d.Line1Short = true;
    }
    in.SkipLine();

    in.BeginDataLine();  // input line 2
    const int currentLines = d.Kd == 1 ? kCurrentLayoutLinesDrained : kCurrentLayoutLinesUndrained;
    if (d.LineCount < currentLines) {
        d.Ny = in.Key();
        d.Ky = in.Key();
        d.FormatKey = 0;
    } else {
        d.Ny = in.Key();
        d.Ky = in.Key();
        d.FormatKey = in.Key();
        if (in.ValuesLeft() >= 2) {
            d.CAmax = in.Real();
            d.CBmax = in.Real();
        } else {
            d.CAmax = kDefaultMaxSalinity;
            d.CBmax = kDefaultMaxSalinity;
            d.Line2Short = true;
        }
    }
    in.SkipLine();

    const int ns = d.Ns;
    in.BeginDataLine();  // input line 3
    for (int s = 1; s <= ns; ++s) ReadSeason(in, d.Ts, s);
    in.SkipLine();
    in.BeginDataLine();  // input line 4
    for (int s = 1; s <= ns; ++s) {
        ReadSeason(in, d.A, s);
        ReadSeason(in, d.B, s);
    }

    const std::string label = in.TakeLine();
    if (label.compare(0, 12, kRiceLabelStart) == 0) {
        ReadSeasonPairs(in, ns, d.RcA, d.RcB);
    } else {
        // The label just read belongs to the line of Lc and Io.
        ShowMessage(kOldRiceMessage);
        for (int s = 1; s <= ns; ++s) {
            d.RcA[s] = 0;
            d.RcB[s] = 0;
        }
    }

    ReadSeasonPairs(in, ns, d.Lc, d.Io);
    ReadSeasonPairs(in, ns, d.IaA, d.EpA);
    ReadSeasonPairs(in, ns, d.IaB, d.EpB);
    ReadSeasonPairs(in, ns, d.Pp, d.EpU);

    if (d.FormatKey == kCurrentLayoutKey) {
        ReadSeasonPairs(in, ns, d.FsA, d.FsB);
        in.BeginDataLine();
        for (int s = 1; s <= ns; ++s) ReadSeason(in, d.FsU, s);
    } else {
        // The oldest layout has one storage efficiency per land use for the
        // whole year; it fills all four seasons, whatever Ns is.
        in.BeginDataLine();
        const double fsA = in.Real();
        const double fsB = in.Real();
        const double fsU = in.Real();
        for (int s = 1; s <= 4; ++s) {
            d.FsA[s] = fsA;
            d.FsB[s] = fsB;
            d.FsU[s] = fsU;
        }
        d.FormatKey = kCurrentLayoutKey;
    }
    in.SkipLine();

    ReadSeasonPairs(in, ns, d.Gi, d.Go);
    ReadSeasonPairs(in, ns, d.SiU, d.SoU);
    ReadSeasonPairs(in, ns, d.SoA, d.SoB);
    ReadSeasonPairs(in, ns, d.Gw, d.Fw);

    in.BeginDataLine();  // input line 16
    d.Dr = in.Real();
    d.Ptr = in.Real();
    d.Dx = in.Real();
    d.Ptx = in.Real();
    d.Dq = in.Real();
    d.Ptq = in.Real();
    in.SkipLine();
    in.BeginDataLine();  // input line 17
    d.Per = in.Real();
    d.Flr = in.Real();
    d.Pex = in.Real();
    d.Flx = in.Real();
    d.Peq = in.Real();
    d.Flq = in.Real();
    in.SkipLine();
    in.BeginDataLine();  // input line 18
    d.Cx0 = in.Real();
    d.Cq0 = in.Real();
    d.Cic = in.Real();
    d.Ch = in.Real();
    d.Cp = in.Real();
    in.SkipLine();
    in.BeginDataLine();  // input line 19
    d.CA0 = in.Real();
    d.CB0 = in.Real();
    d.CU0 = in.Real();
    d.Dw0 = in.Real();
    d.Dc = in.Real();
    in.SkipLine();  // the label of line 20, present or not
    // Only a file without drains may end here (its values of line 20 read as 0).
    bool endedEarly = in.ReadPastEnd();

    // Without seasons the per-season values of lines 20 and 21 cannot be
    // placed; the whole line is left alone rather than read out of step.
    bool correct = true;
    in.BeginDataLine();  // input line 20, read whatever Kd is
    if (ns == 0) {
        ShowMessage(kNotCorrectMessage);
        correct = false;
    } else {
        d.Dd = in.Real();
        d.QH1 = in.Real();
        d.QH2 = in.Real();
        for (int s = 1; s <= ns; ++s) ReadSeason(in, d.Gu, s);
    }
    in.SkipLine();

    if (d.Kd == 1) {
        in.BeginDataLine();  // input line 21
        if (ns == 0) {
            ShowMessage(kNotCorrectMessage);
            correct = false;
        } else {
            d.Cxa0 = in.Real();
            d.Cxb0 = in.Real();
            for (int s = 1; s <= ns; ++s) ReadSeason(in, d.Frd, s);
        }
        endedEarly = in.ReadPastEnd();
    }
    // A file cut short reads its missing values as 0; it is not taken for a
    // complete data set, or those zeros would pass for inputs.
    if (endedEarly && correct) {
        ShowMessage(kNotCorrectMessage);
        correct = false;
    }
    return correct;
}

// Everything the reader writes: the titles, the input fields, the layout
// flags and key, and the line count. Seasons above Ns, and the fields a layout
// lacks, travel too, so a read that succeeds leaves them as they were.
void CopyReaderFields(const TDataMod& from, TDataMod& to) {
    to.Title1 = from.Title1;
    to.Title2 = from.Title2;
    to.LineCount = from.LineCount;
    to.Line1Short = from.Line1Short;
    to.Line2Short = from.Line2Short;
    to.FormatKey = from.FormatKey;

    to.Area = from.Area;
    to.Ns = from.Ns;
    to.Kd = from.Kd;
    to.Kf = from.Kf;
    to.Kr = from.Kr;
    to.Krf = from.Krf;
    to.Ny = from.Ny;
    to.Ky = from.Ky;
    to.CAmax = from.CAmax;
    to.CBmax = from.CBmax;

    for (SeasonArray TDataMod::*field :
         {&TDataMod::Ts,  &TDataMod::A,   &TDataMod::B,   &TDataMod::RcA, &TDataMod::RcB, &TDataMod::Lc,
          &TDataMod::Io,  &TDataMod::IaA, &TDataMod::EpA, &TDataMod::IaB, &TDataMod::EpB, &TDataMod::Pp,
          &TDataMod::EpU, &TDataMod::FsA, &TDataMod::FsB, &TDataMod::FsU, &TDataMod::Gi,  &TDataMod::Go,
          &TDataMod::SiU, &TDataMod::SoU, &TDataMod::SoA, &TDataMod::SoB, &TDataMod::Gw,  &TDataMod::Fw,
          &TDataMod::Gu,  &TDataMod::Frd})
        to.*field = from.*field;

    for (double TDataMod::*field :
         {&TDataMod::Dr,  &TDataMod::Ptr, &TDataMod::Dx,  &TDataMod::Ptx, &TDataMod::Dq,  &TDataMod::Ptq,
          &TDataMod::Per, &TDataMod::Flr, &TDataMod::Pex, &TDataMod::Flx, &TDataMod::Peq, &TDataMod::Flq,
          &TDataMod::Cx0, &TDataMod::Cq0, &TDataMod::Cic, &TDataMod::Ch,  &TDataMod::Cp,  &TDataMod::CA0,
          &TDataMod::CB0, &TDataMod::CU0, &TDataMod::Dw0, &TDataMod::Dc,  &TDataMod::Dd,  &TDataMod::QH1,
          &TDataMod::QH2, &TDataMod::Cxa0, &TDataMod::Cxb0})
        to.*field = from.*field;
}

// Reads the lines into a copy of the reader's fields of `d`; `d` takes the
// copy only when the whole file was read, so a file that is no input file
// (a note, a result file) leaves the data set in hand as it was.
// Throws KorvaneError for a value that cannot be read.
bool ReadWholeFileOrNothing(TDataMod& d, const std::vector<std::string>& lines) {
    TDataMod read;
    CopyReaderFields(d, read);
    if (!ReadInputLines(read, lines)) return false;
    CopyReaderFields(read, d);
    return true;
}

}  // namespace

bool TDataMod::ReadInputFile() {
    // The whole file is read at once, so it is closed before any value is
    // converted and before any message is shown.
    std::vector<std::string> lines;
    if (!TryReadTextLines(FileName, lines)) {
        ShowMessage(ReaderCannotOpenMessage(FileName));
        return false;
    }
    try {
        return ReadWholeFileOrNothing(*this, lines);
    } catch (const KorvaneError& e) {
        ShowMessage(e.what());
        return false;
    }
}
