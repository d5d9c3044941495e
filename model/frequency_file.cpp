#include "model/frequency_file.h"

#include <array>
#include <string>

#include "dataset/datamod.h"
#include "model/frequency.h"
#include "model/result_cells.h"
#include "model/rotation_slots.h"
#include "model/run_state.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"

namespace {

using Quantiles = std::array<double, 4>;

// One entry in the result file: a title line and the four quantiles, or two
// empty lines, so that every entry takes two lines.
void WriteEntry(const char* symbol, const Quantiles& q, bool shown) {
    if (!shown) {
        ResFile.WriteLine();
        ResFile.WriteLine();
        return;
    }
    ResFile.WriteLine(std::string("Cumulative frequency distribution of ") + symbol);
    ResFile.WriteLine("  20%   " + ValueCell(q[0]) + "  40%   " + ValueCell(q[1]) + "  60%   " + ValueCell(q[2]) +
                      "  80%   " + ValueCell(q[3]));
}

void WriteEmptyLines(int count) {
    for (int i = 0; i < count; ++i) ResFile.WriteLine();
}

// One value row of the frequency file; the three-character symbol stands in an 8-character field.
void WriteRow(const char* symbol, const Quantiles& q) {
    FrqFile.WriteLine(std::string("-  ") + symbol + "        -" + ValueCell(q[0]) + ValueCell(q[1]) + ValueCell(q[2]) +
                      ValueCell(q[3]));
}

}  // namespace

void WriteFrequencyDistribution(double& A, double& B, double& U, double& Ts, int& Year) {
    const TRunState& r = RunState;
    const GumbelCoefficients k = FrequencyCoefficients(DataMod.Area);
    Quantiles q[4];  // by salinity slot: CrA, CrB, CrU, CrStar
    for (SalinitySlot slot : {SalinitySlot::CrA, SalinitySlot::CrB, SalinitySlot::CrU, SalinitySlot::CrStar})
        q[static_cast<int>(slot)] = SalinityQuantiles(SlotSalinity(r, slot), k);
    const RotationSlotLayout& layout = RotationSlots(DataMod.Kr);
    const double seasonFraction[3] = {A, B, U};  // by permanent part: A, B, U

    // Whether a salinity has its entry here (and its row in the frequency file).
    auto entryShown = [&](const ShownSalinity& s) {
        const bool salinity = Present(SlotSalinity(r, s.salinity));
        switch (s.frequency) {
            case FrequencyRule::None: return false;
            case FrequencyRule::Always: return true;
            case FrequencyRule::SalinityPresent: return salinity;
            case FrequencyRule::FractionAndSalinityPresent:
                return IsPermanentPart(s.part) && Present(seasonFraction[static_cast<int>(s.part)]) && salinity;
            case FrequencyRule::UcAndSalinityPresent: return Present(r.Uc) && salinity;
        }
        return false;
    };

    // Entries in the result file. Every key fills eight lines after " #"
    // except key 1, which fills seven; the reader skips them by the next block's marker.
    int linesLeft = layout.frequencyLines;
    for (int i = 0; i < layout.count; ++i) {
        const ShownSalinity& s = layout.shown[i];
        if (s.frequency == FrequencyRule::None) continue;
        WriteEntry(s.title, q[static_cast<int>(s.salinity)], entryShown(s));
        linesLeft -= 2;
    }
    WriteEmptyLines(linesLeft);

    // The frequency file.
    const char sep = DecimalSeparator();
    const bool firstBlock = Year == 0 && r.Season == 1;
    if (firstBlock) {
        FrqFile.WriteLine("  FREQUENCY DISTRIBUTION OF SOIL SALINITY");
        FrqFile.WriteLine("  \"(meant for\" spreadsheet use)");
        FrqFile.WriteLine();
    }
    if (r.Season == 1) {
        std::string line = std::string(kFrequencyYearLabel) + IntField(Year, 4) + "\"";
        if (firstBlock) {
            line += " - ";
            line += " - ";
            line += " \"Name of\" ";
            line += " \"input\" ";
            line += " \"file:\" ";
            line += ChangeExtension(r.FilesBase, ".INP");
        }
        FrqFile.WriteLine(line);
    }
    FrqFile.WriteLine(" \"Season: " + IntField(r.Season, 3) + "\"" + " - " + " Duration: " + " \"" +
                      FormatFixed(Ts, 5, 1, sep) + "  months\"");
    FrqFile.WriteLine(std::string("- - - ") + "           Cumulative" + " \"frequency of\"" + " \"soil salinity\"");
    FrqFile.WriteLine(std::string("-") + " Salinity   " + " -  " + "  20%   " + "    40%   " + "    60%   " +
                      "    80%    ");
    if (layout.frequencyRows) {
        for (int i = 0; i < layout.count; ++i) {
            const ShownSalinity& s = layout.shown[i];
            if (entryShown(s)) WriteRow(s.title, q[static_cast<int>(s.salinity)]);
        }
    }
    if (r.Season == DataMod.Ns) FrqFile.WriteLine(" #");
    FrqFile.WriteLine();
}
