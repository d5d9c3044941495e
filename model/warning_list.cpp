// Warning.lst: opening the list for a run, its header line and its blocks.
// Each block is flushed at once so that the list on disk is complete even
// while a series keeps it open between the yearly runs.
#include "model/warning_list.h"

#include "dataset/datamod.h"
#include "model/model.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"

namespace {

// A decimal integer right-aligned in `width` columns, widened when longer.
std::string IntRight(int value, int width) {
    std::string text = IntToText(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

void OpenWarningList() {
    if (DataMod.Ky == 1 && RunState.YearsDone > 0) {
        if (WarnFile.IsOpen()) return;
        // The list of a running series was closed behind its back: go on after
        // its blocks rather than lose them.
        if (FileExists(kWarningListName)) {
            WarnFile.Open(kWarningListName, TextWriter::Mode::Append);
            return;
        }
    }
    if (WarnFile.IsOpen()) {
        // A list left open by an unfinished series; a failed write there must not stop this run.
        try {
            WarnFile.Close();
        } catch (const KorvaneError&) {
        }
    }
    WarnFile.Open(kWarningListName, TextWriter::Mode::Create);
    if (!RunState.WarningHeaderWritten) {
        WarnFile.WriteLine(" THE FOLLOWING RUNTIME WARNINGS ARE GIVEN:");
        WarnFile.Flush();
        RunState.WarningHeaderWritten = true;
    }
}

void WriteWarningBlock(const std::string& line1, const std::string& line2) {
    if (!WarnFile.IsOpen()) throw InOutError(IoCause::FileNotOpen, kWarningListName);
    WarnFile.WriteLine();
    WarnFile.WriteLine(line1);
    WarnFile.WriteLine(line2);
    WarnFile.WriteLine();
    WarnFile.Flush();
}

void WriteAquiferBottomWarning(int year) {
    WriteWarningBlock(" The watertable drops below bottom of the aquifer in year:" + IntRight(year, 3),
                      " Calculations are interrupted. Please revise the input data.");
}

void WriteKrChangedWarning(int krInit, int krNew) {
    WriteWarningBlock(" The initial rotation key Kr was changed from " + IntRight(krInit, 2) + "  to " +
                          IntRight(krNew, 2),
                      "  Later it may or may not change again.");
}

void WriteDrainReuseWarning(int year, int season) {
    WriteWarningBlock(" The total drainage in year :" + IntRight(year, 3) + ", season :" + IntRight(season, 2) +
                          " is less than the amount of drainage reused",
                      " The drainage re-use (DRR) is reduced to equal the drainage.");
}

void WriteIrrigationReducedWarning() {
    WriteWarningBlock("    As the water table rises to the soil surface,", "    the irrigation is reduced.");
}

void WritePumpingReducedWarning() {
    WriteWarningBlock("   As the water table drops considerably,", "   the pumping from wells needs to be reduced.");
}

void WriteAreaReducedWarning() {
    WriteWarningBlock(" The irrigated area is reduced as a response", " of the farmers to soil salinization.)");
}

void ClearOnceOnlyWarningFlags() {
    RunState.WarningHeaderWritten = false;
    RunState.KrChangeReported = false;
    RunState.IrrigationReducedReported = false;
    RunState.PumpingReducedReported = false;
    RunState.AreaReducedReported = false;
    for (int s = 1; s <= 4; ++s) RunState.DrainReuseWarned[s] = false;
}

void CloseWarningList() {
    if (WarnFile.IsOpen()) WarnFile.Close();
}
