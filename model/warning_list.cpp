// Warning.lst: opening the list for a run, its header line and its blocks,
// and the hold a series keeps on its own list. Each block is flushed at once
// so that the list on disk is complete even while a series keeps it open
// between the yearly runs.
//
// Other runs started from the same folder write their own lists under the same
// name. They take turns with the folder's lists (FolderLock), and a series
// holds a lock on its own list from its first yearly run to its end, so that a
// run in one go between the years knows the list is live and sets it aside for
// its turn instead of replacing it.
#include "model/warning_list.h"

#include "dataset/datamod.h"
#include "model/model.h"
#include "platform/core/file_system.h"
#include "platform/core/folder_lock.h"
#include "platform/core/number_text.h"

namespace {

// The series' hold on its own list, from its first yearly run to its end.
FileLock g_seriesList;

// Gives up the hold when the scope ends, also when closing the list fails.
struct HoldGivenUpAtEnd {
    HoldGivenUpAtEnd() = default;
    HoldGivenUpAtEnd(const HoldGivenUpAtEnd&) = delete;
    HoldGivenUpAtEnd& operator=(const HoldGivenUpAtEnd&) = delete;
    ~HoldGivenUpAtEnd() { g_seriesList.Release(); }
};

// A decimal integer right-aligned in `width` columns, widened when longer.
std::string IntRight(int value, int width) {
    std::string text = IntToText(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

void CloseQuietly() {
    try {
        CloseWarningList();
    } catch (const KorvaneError&) {
    }
}

}  // namespace

void OpenWarningList() {
    if (DataMod.Ky == 1 && RunState.YearsDone > 0) {
        if (WarnFile.IsOpen()) return;
        // The list of a running series was closed behind its back (a failed
        // write): go on after its blocks rather than lose them, in its own
        // file only.
        if (g_seriesList.IsAt(kWarningListName)) {
            WarnFile.Open(kWarningListName, TextWriter::Mode::Append);
            return;
        }
    }
    // A list left open by an unfinished series; a failed write there must not stop this run.
    CloseQuietly();
    // Never truncate another run's live list (this program's own hold has just
    // been given up, so a lock found is another run's): it waits aside for this turn.
    if (FileLockedElsewhere(kWarningListName)) {
        FolderLock* turn = FolderLock::Held();
        if (turn == nullptr) throw InOutError(IoCause::AccessDenied, kWarningListName);
        turn->SetAside(kWarningListName);
    }
    WarnFile.Open(kWarningListName, TextWriter::Mode::Create);
    if (DataMod.Ky == 1) g_seriesList.Take(kWarningListName);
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
    const HoldGivenUpAtEnd giveUp;
    if (WarnFile.IsOpen()) WarnFile.Close();
}

bool HoldsSeriesWarningList() { return g_seriesList.Holds(); }

bool CloseSeriesWarningList(std::string& text) {
    if (!g_seriesList.Holds()) {
        CloseWarningList();
        return false;
    }
    const HoldGivenUpAtEnd giveUp;
    if (WarnFile.IsOpen()) WarnFile.Close();
    text = g_seriesList.Content();
    if (g_seriesList.IsAt(kWarningListName) && !DeleteFile(kWarningListName))
        throw InOutError(IoCause::AccessDenied, kWarningListName);
    return true;
}

void RemoveWarningList() {
    CloseQuietly();
    if (FileExists(kWarningListName) && !FileLockedElsewhere(kWarningListName) && !DeleteFile(kWarningListName))
        throw InOutError(IoCause::AccessDenied, kWarningListName);
}

void DiscardSeriesWarningList() {
    const bool own = g_seriesList.IsAt(kWarningListName);
    CloseQuietly();
    if (own) DeleteFile(kWarningListName);
}
