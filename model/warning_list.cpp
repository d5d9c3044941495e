// Warning.lst: the run's list in memory, its header line and its blocks, and
// the list written whole into the folder.
#include "model/warning_list.h"

#include "dataset/datamod.h"
#include "model/model.h"
#include "model/model_counters.h"
#include "platform/core/number_text.h"
#include "platform/files/text_file.h"

namespace {

// A decimal integer right-aligned in `width` columns, widened when longer.
std::string IntRight(int value, int width) {
    std::string text = IntToText(value);
    // Pads on the left only: IntRight(7, 3) gives two spaces then 7, while IntRight(1234, 3)
    // returns all four digits and widens the column.
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Every line the list builds ends with CR LF, so Text() holds exactly the bytes that WriteWhole
// hands to the file.
constexpr const char* kLineEnd = "\r\n";

}  // namespace

void TWarningList::Create() {
    open_ = true;
    text_.clear();
    // The flag lives in the run state and only ClearOnceOnlyWarningFlags clears it, so a list
    // created later in the same program starts without the header.
    if (!RunState.WarningHeaderWritten) {
        text_ += std::string(kWarningListHeader) + kLineEnd;
        RunState.WarningHeaderWritten = true;
    }
}

void TWarningList::WriteBlock(const std::string& line1, const std::string& line2) {
    if (!open_) throw InOutError(IoCause::FileNotOpen, kWarningListName);
    // The leading line end closes the header or the previous block's blank line; two blocks in a
    // row are therefore separated by two empty lines.
    text_ += kLineEnd + line1 + kLineEnd + line2 + kLineEnd + kLineEnd;
}

void TWarningList::WriteWhole(TextWriter& file) const {
    // Replace mode means an older list under the name is overwritten in full, never appended to.
    file.Open(kWarningListName, TextWriter::Mode::Replace);
    file.Write(text_);
    file.Finish();
}

void TWarningList::Discard() {
    open_ = false;
    text_.clear();
}

void OpenWarningList() {
    // A later yearly run adds its blocks to the series' list, after those of the earlier years.
    if (DataMod.Ky == 1 && ModelCounters.YearsDone() > 0 && WarnFile.IsOpen()) return;
    // A run in one go, or a series' first year: a list left by an unfinished series goes.
    WarnFile.Create();
}

void WriteWarningBlock(const std::string& line1, const std::string& line2) { WarnFile.WriteBlock(line1, line2); }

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
    // Seasons are indexed 1 to 4 here, matching DrainReuseWarned's index range.
    for (int s = 1; s <= 4; ++s) RunState.DrainReuseWarned[s] = false;
    ForgetListsNotWrittenSaid();
}

TWarningsGiven KeepWarningsGiven() {
    const TRunState& r = RunState;
    TWarningsGiven given;
    // The list is copied by value with its open state and text, so blocks written afterwards do
    // not change the kept copy.
    given.list = WarnFile;
    given.header = r.WarningHeaderWritten;
    given.krChange = r.KrChangeReported;
    given.irrigationReduced = r.IrrigationReducedReported;
    given.pumpingReduced = r.PumpingReducedReported;
    given.areaReduced = r.AreaReducedReported;
    // TWarningsGiven stores seasons from 0, the run state from 1, hence the shift by one.
    for (int s = 1; s <= 4; ++s) given.drainReuse[s - 1] = r.DrainReuseWarned[s];
    return given;
}

void PutBackWarningsGiven(const TWarningsGiven& given) {
    TRunState& r = RunState;
    // Restoring the list also restores whether it was open, so a failed call leaves the series'
    // list as the call found it.
    WarnFile = given.list;
    r.WarningHeaderWritten = given.header;
    r.KrChangeReported = given.krChange;
    r.IrrigationReducedReported = given.irrigationReduced;
    r.PumpingReducedReported = given.pumpingReduced;
    r.AreaReducedReported = given.areaReduced;
    for (int s = 1; s <= 4; ++s) r.DrainReuseWarned[s] = given.drainReuse[s - 1];
}
