#include "model/model_counters.h"
#include "model/result_file.h"

#include <initializer_list>
#include <string>

#include "dataset/datamod.h"
#include "model/carry_over.h"
#include "model/frequency_file.h"
#include "model/output_files.h"
#include "model/result_block_layout.h"
#include "model/result_cells.h"
#include "model/rotation_slots.h"
#include "model/run_state.h"
#include "model/warning_list.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"

namespace {

// Percolation and capillary rise of one land use cancel each other: at most
// one of the two is left, and an absent land use has neither.
void NetFlows(double fraction, double& Lr, double& Rr) {
    if (!Present(fraction)) {
        Lr = 0;
        Rr = 0;
    } else if (Rr >= Lr) {
        Rr = Store(X(Rr) - Lr);
        Lr = 0;
    } else {
        Lr = Store(X(Lr) - Rr);
        Rr = 0;
    }
}

// The eight cells of the two salinity lines, filled as the rotation key places its salinities.
struct RootZoneCells {
    std::string cell[kSalinityCells] = {kNotApplicableCell, kNotApplicableCell, kNotApplicableCell,
                                        kNotApplicableCell, kNotApplicableCell, kNotApplicableCell,
                                        kNotApplicableCell, kNotApplicableCell};
};

RootZoneCells RootZoneSlots(int Kr) {
    const TRunState& r = RunState;
    const RotationSlotLayout& layout = RotationSlots(Kr);
    Extended parts = 0;  // the permanent fractions of the key's parts, summed in the order A, B, U
    for (int i = 0; i < layout.count; ++i)
        if (IsPermanentPart(layout.shown[i].part)) parts += X(PermanentFraction(r, layout.shown[i].part));
    RootZoneCells c;
    for (int i = 0; i < layout.count; ++i) {
        const ShownSalinity& s = layout.shown[i];
        bool shown = true;
        if (s.block == BlockRule::PartPresent) shown = Present(PermanentFraction(r, s.part));
        if (s.block == BlockRule::UnlessPartsWhole) shown = !Whole(parts);
        if (shown) c.cell[static_cast<int>(s.cell)] = ValueCell(SlotSalinity(r, s.salinity));
    }
    return c;
}

void WriteLine(const std::string& line) { ResFile.WriteLine(line); }

namespace rb = result_block;

// One value line of a block: each cell after its pair's label, as the
// output-group reader expects them.
void WriteValueLine(int line, std::initializer_list<std::string> cells) {
    std::string text;
    int pair = 1;
    for (const std::string& cell : cells) text += std::string(rb::PairLabel(line, pair++)) + cell;
    WriteLine(text);
}

}  // namespace

void OpenOutputFiles() {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    OpenWarningList();
    // Every yearly run of a series writes to the files of the series' first input file.
    r.FilesBase = d.Ky == 1 ? r.Call.SeriesFileName : r.Call.InputFile;
    const std::int32_t yearsDone = ModelCounters.YearsDone();
    // A later yearly run appends to the series' own files; a run that starts
    // the files writes them whole, in place of the earlier ones only when complete.
    RunOutputFiles.Open(r.FilesBase, d.Ky == 1 && yearsDone > 0);
    if (yearsDone == 0) WriteResultHeader();
}

void WriteResultHeader() {
    const TDataMod& d = DataMod;
    const std::string& base = RunState.FilesBase;
    WriteLine(" KORVANE: A predictive computation method for soil and groundwater,");
    WriteLine(" salinity and the watertable depth in agricultural lands using");
    WriteLine(" varying hydrologic conditions and watermanagement options.");
    WriteLine(" The method balances water and salt season by season over the soil surface,");
    WriteLine(" the root zone, the transition zone and the aquifer of irrigated land.");
    WriteLine(" Credit is due to the developers of the model and of its earlier versions,");
    WriteLine(" on whose equations and field experience this program is built.");
    WriteLine(" This version computes one to four seasons per year for up to 99 years,");
    WriteLine(" in one go or year by year, with or without the farmers' responses.");
    WriteLine("");
    WriteLine(" Name of this output (result) file: " + ChangeExtension(base, ".RES"));
    WriteLine(" Name of input (data) file used   : " + ChangeExtension(base, ".INP"));
    if (d.Kf == 1 && d.Krf == 1)
        WriteLine(" All farmers responses are on.");
    else if (d.Kf == 1)
        WriteLine(" Farmers responses are on, but not for rotation type.");
    else
        WriteLine(" Farmers responses are off.");
    if (d.Ky == 1)
        WriteLine(std::string(result_block::kSeriesHeaderLine));
    else
        WriteLine(" Calculations were done for all years in one go.");
}

void WriteSeasonResults(double& A, double& B, double& Io, double& Ts, double& GuIrr, double& IaA, double& IaB,
                        double& Lc, double& U, double& Fw, double& GwIrr) {
    TRunState& r = RunState;
    TDataMod& d = DataMod;
    const int Ns = d.Ns;
    if (Ns < 1) throw RangeError();  // the full input check admits 1 to 4 seasons only
    const bool yearZero = r.StepNo == 0;
    const bool yearEnd = d.Ky == 1 && r.Season == Ns && !yearZero;

    // 1. Heading lines. The year-0 blocks show the initial state, hence no duration.
    int year = BlockYear();
    const std::string inputName = ChangeExtension(r.FilesBase, ".INP");
    WriteLine("");
    WriteLine(std::string(rb::kYearLabel) + IntField(year, rb::kYearWidth) + std::string(rb::kInputNameLabel) +
              inputName);
    WriteLine(std::string(rb::kStars));
    WriteLine(std::string(rb::kSeasonLabel) + IntField(r.Season, rb::kSeasonWidth) + std::string(rb::kDurationLabel) +
              FormatFixed(yearZero ? 0.0 : Ts, rb::kDurationWidth, 1) + std::string(rb::kMonths));
    WriteLine("");

    // 2. A series counts its years here; the year printed above is the one passed on.
    if (yearZero)
        ModelCounters.yearsDone_ = 0;
    else if (yearEnd)
        ModelCounters.yearsDone_ = ModelCounters.yearsDone_ + 1;

    // 3. No season has computed the total irrigation of the initial state yet.
    if (yearZero) {
        r.It = Store(X(IaA) * A + Lc + X(IaB) * B + GuIrr + X(Fw) * GwIrr);
    }
    // 4. Without field irrigation there is no supply to report.
    if (X(IaA) + IaB < kNegligible) {
        r.It = 0;
        r.Is = 0;
    }

    const bool hasA = Present(A), hasB = Present(B), hasU = Present(U);
    const bool irrigated = hasA || hasB;
    const bool drains = d.Kd == 1;

    // 5. Irrigation, efficiencies and sufficiencies.
    WriteValueLine(rb::kItLine, {CellIf(irrigated, r.It), CellIf(irrigated, r.Is), CellIf(hasA, IaA), CellIf(hasB, IaB)});
    WriteValueLine(rb::kFfALine, {CellIf(hasA, r.FfA), CellIf(hasB, r.FfB), CellIf(irrigated, r.FfT), ValueCell(Io)});
    WriteValueLine(rb::kJsALine, {CellIf(hasA, r.JsA), CellIf(hasB, r.JsB), CellIf(hasU, r.EaU)});

    // 6. Net percolation against capillary rise per land use, then the area totals.
    NetFlows(A, r.LrA, r.RrA);
    NetFlows(B, r.LrB, r.RrB);
    NetFlows(U, r.LrU, r.RrU);
    r.LrT = Store(X(A) * r.LrA + X(B) * r.LrB + X(U) * r.LrU);
    r.RrT = Store(X(A) * r.RrA + X(B) * r.RrB + X(U) * r.RrU);

    // 7. Flows, water table, areas and the rotation key.
    WriteValueLine(rb::kLrALine, {CellIf(hasA, r.LrA), CellIf(hasB, r.LrB), CellIf(hasU, r.LrU), ValueCell(r.LrT)});
    WriteValueLine(rb::kRrALine, {CellIf(hasA, r.RrA), CellIf(hasB, r.RrB), CellIf(hasU, r.RrU), ValueCell(r.RrT)});
    WriteValueLine(rb::kGdLine, {CellIf(drains, r.Gd), CellIf(drains, r.Ga), CellIf(drains, r.Gb)});
    WriteValueLine(rb::kGwLine, {ValueCell(GwIrr), ValueCell(r.Dw), CellIf(Present(r.Zs), r.Zs)});
    WriteValueLine(rb::kALine, {ValueCell(A), ValueCell(B), ValueCell(U)});
    const int Kr = d.Kr;
    const bool showUc = Kr == 0 || Kr == 1 || Kr == 6 || Kr == 7 || Kr == 10;
    // The rotation key as an integer in 3 columns after its wider label.
    WriteValueLine(rb::kUcLine, {CellIf(showUc, r.Uc), IntField(Kr, 3)});

    // 8. Salinities too small to matter are dropped from the state (Uc is already printed).
    if (r.CrA < kNegligible) r.CrA = 0;
    if (r.CrB < kNegligible) r.CrB = 0;
    if (r.CrU < kNegligible) r.CrU = 0;
    if (r.Uc < kNegligible) r.Uc = 0;

    // 9. Root-zone salinities in the slots of the rotation key, then the deeper salinities.
    const RootZoneCells c = RootZoneSlots(Kr);
    WriteValueLine(rb::kCrALine, {c.cell[0], c.cell[1], c.cell[2], c.cell[3]});
    WriteValueLine(rb::kC0Line, {c.cell[4], c.cell[5], c.cell[6], c.cell[7]});
    WriteValueLine(rb::kCxfLine, {CellIf(d.Kd == 0, r.Cxf), CellIf(drains, r.Cxa), CellIf(drains, r.Cxb), ValueCell(r.Cqf)});
    const bool showCw = Present(GwIrr) || (drains && r.CwFlag == 1 && U == 1.0);
    WriteValueLine(rb::kCiLine, {CellIf(U < 1.0, r.Ci), CellIf(drains, r.Cd), CellIf(showCw, r.Cw)});
    WriteLine(std::string(rb::kEndMark));

    // 10. Frequency lines; the real duration goes to the frequency file even in year 0.
    WriteFrequencyDistribution(A, B, U, Ts, year);
    WriteLine("");

    // 11. The state that a series carries into its next yearly run.
    if (yearEnd) YearEndCarryOver(A, B, U);
}
