#include "model/frequency_file.h"

#include <array>
#include <string>

#include "dataset/datamod.h"
#include "model/frequency.h"
#include "model/result_cells.h"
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

// One value row of the frequency file; `symbol` is the 8-character field.
void WriteRow(const char* symbol, const Quantiles& q) {
    FrqFile.WriteLine(std::string("- ") + symbol + "    -" + ValueCell(q[0]) + ValueCell(q[1]) + ValueCell(q[2]) +
                      ValueCell(q[3]));
}

}  // namespace

void WriteFrequencyDistribution(double& A, double& B, double& U, double& Ts, int& Year) {
    const TRunState& r = RunState;
    const GumbelCoefficients k = FrequencyCoefficients(DataMod.Area);
    const Quantiles qA = SalinityQuantiles(r.CrA, k);
    const Quantiles qB = SalinityQuantiles(r.CrB, k);
    const Quantiles qU = SalinityQuantiles(r.CrU, k);
    const Quantiles qStar = SalinityQuantiles(r.CrStar, k);
    const int Kr = DataMod.Kr;

    // Entries in the result file. Every key fills eight lines after " #"
    // except key 1, which fills seven; the reader skips them by the next block's marker.
    switch (Kr) {
        case 0:
            WriteEntry("CrA", qA, Present(A) && Present(r.CrA));
            WriteEntry("CrB", qB, Present(B) && Present(r.CrB));
            WriteEntry("CrU", qU, Present(U) && Present(r.CrU));
            WriteEmptyLines(2);
            break;
        case 1:
            WriteEntry("C1*", qA, Present(r.CrA));
            WriteEntry("CrU", qU, Present(r.CrU));
            WriteEmptyLines(3);
            break;
        case 2:
            WriteEntry("CrA", qA, Present(r.CrA));
            WriteEntry("C2*", qB, Present(r.CrB));
            WriteEmptyLines(4);
            break;
        case 3:
            WriteEntry("C3*", qA, Present(r.CrA));
            WriteEntry("CrB", qB, Present(r.CrB));
            WriteEmptyLines(4);
            break;
        case 4:
            WriteEntry("Cr4", qA, true);
            WriteEmptyLines(6);
            break;
        case 5:
            WriteEntry("CrA", qA, Present(r.CrA));
            WriteEntry("CrB", qB, Present(r.CrB));
            WriteEntry("C0*", qStar, Present(r.CrStar));
            WriteEmptyLines(2);
            break;
        case 6:
            WriteEntry("CrA", qA, Present(r.CrA));
            WriteEntry("CrU", qU, Present(r.CrU));
            WriteEntry("C0*", qStar, Present(r.CrStar));
            WriteEmptyLines(2);
            break;
        case 7:
            WriteEntry("CrB", qB, Present(r.CrB));
            WriteEntry("CrU", qU, Present(r.CrU));
            WriteEntry("C0*", qStar, Present(r.CrStar));
            WriteEmptyLines(2);
            break;
        case 10:
            WriteEntry("CrA", qA, Present(A) && Present(r.CrA));
            WriteEntry("CrB", qB, Present(B) && Present(r.CrB));
            WriteEntry("CrU", qU, Present(U) && Present(r.CrU));
            WriteEntry("C0*", qStar, Present(r.Uc) && Present(r.CrStar));
            break;
        default:
            // The classification gives no other key; keep the block's shape all the same.
            WriteEmptyLines(8);
            break;
    }

    // The frequency file.
    const char sep = DecimalSeparator();
    const bool firstBlock = Year == 0 && r.Season == 1;
    if (firstBlock) {
        FrqFile.WriteLine("  FREQUENCY DISTRIBUTION OF SOIL SALINITY");
        FrqFile.WriteLine("  \"(meant for\" spreadsheet use)");
        FrqFile.WriteLine();
    }
    if (r.Season == 1) {
        std::string line = " \"YEAR:  " + IntField(Year, 4) + "\"";
        if (firstBlock) {
            line += " - ";
            line += " - ";
            line += " \"Name of\" ";
            line += " \"input\" ";
            line += " \"file:\" ";
            line += ChangeExtension(DataMod.FileName, ".INP");
        }
        FrqFile.WriteLine(line);
    }
    FrqFile.WriteLine(" \"Season: " + IntField(r.Season, 3) + "\"" + " - " + " Duration: " + " \"" +
                      FormatFixed(Ts, 5, 1, sep) + "  months\"");
    FrqFile.WriteLine(std::string("- - - ") + "           Cumulative" + " \"frequency of\"" + " \"soil salinity\"");
    FrqFile.WriteLine(std::string("-") + " Salinity   " + " -  " + "  20%   " + "    40%   " + "    60%   " +
                      "    80%    ");
    switch (Kr) {
        case 1:
            if (Present(r.CrA)) WriteRow(" C1*    ", qA);
            if (Present(r.CrU)) WriteRow(" CrU    ", qU);
            break;
        case 2:
            if (Present(r.CrA)) WriteRow(" CrA    ", qA);
            if (Present(r.CrB)) WriteRow(" C2*    ", qB);
            break;
        case 3:
            if (Present(r.CrA)) WriteRow(" C3*    ", qA);
            if (Present(r.CrB)) WriteRow(" CrB    ", qB);
            break;
        case 4:
            WriteRow(" Cr4    ", qA);
            break;
        default:
            break;  // keys 0, 5, 6, 7 and 10 have no rows here
    }
    if (r.Season == DataMod.Ns) FrqFile.WriteLine(" #");
    FrqFile.WriteLine();
}
