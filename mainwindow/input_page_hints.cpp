// The hint texts of the input page and the cut of a hint into the two
// explanation lines.
#include "mainwindow/input_page_hints.h"

#include <vector>

#include "platform/core/errors.h"
#include "platform/core/number_text.h"

// Builds a per-season hint by splicing the season number into fixed text; a season outside 1..4 is
// a RangeError before any text is made, so n is always one digit.
std::string SeasonHint(SeasonHintKind kind, int season) {
    if (season < 1 || season > 4) throw RangeError();
    const std::string n = IntToText(season);
    switch (kind) {
        case SeasonHintKind::Ts: return "Duration of season " + n + " in months, integer";
        case SeasonHintKind::A: return "Irrigated A area (under group A crops) during season " + n + " as a fraction  of total area (0 <= A <= 1)";
        case SeasonHintKind::B: return "Irrigated B area (under group B crops) during season " + n + " as a fraction  of total area (0 <= B <= 1)";
        case SeasonHintKind::RcA: return "Whether in season " + n + " area A is under a" + " sumberged rice crop (paddy):    1 = Yes,  0 = No";
        case SeasonHintKind::RcB: return "Whether in season " + n + " area B is under a" + " sumberged rice crop (paddy):    1 = Yes,  0 = No";
        // The run of blanks is sized for that one-digit number so the 70-character cut falls
        // between words: the text before n is 62 characters, n makes 63, and seven blanks make 70,
        // so the second line starts at "(m3/season".
        case SeasonHintKind::PLc: return "Percolation losses from the irrigation canal system in season " + n + "       (m3/season per m2 total area)";
        case SeasonHintKind::IRo: return "Water leaving the area through the irrigation canal system (bypass) in season " + n + " (m3/season per m2 total area)";
        case SeasonHintKind::IaA: return "Amount of surface irrigation water applied to type A area in season " + n + "         (m3/season per m2 irrigated" + " area under group A crops)";
        case SeasonHintKind::EpA: return "Potential evaporation from irrigated land under group A crops in      season " + n + " (m3/season per m2 irrigated area under group A crops)";
        case SeasonHintKind::IaB: return "Amount of surface irrigation water applied to type B area in season " + n + "         (m3/season per m2 irrigated" + " area under group B crops)";
        case SeasonHintKind::EpB: return "Potential evaporation from irrigated land under group B crops in      season " + n + " (m3/season per m2 irrigated area under group B crops)";
        case SeasonHintKind::Prec: return "Precipitation (rainfall) in season " + n + " (m3/season per m2 total area)";
        case SeasonHintKind::EpU: return "Potential evaporation from the un-irrigated (U) land  in season " + n + "     (m3/season per m2 un-irrigated (U) area)";
        case SeasonHintKind::FsA: return "Storage efficiency of rain and irrigation water in the root zone of   the type A land under group A crops, during season " + n + ",  0 < FsA < 1";
        case SeasonHintKind::FsB: return "Storage efficiency of rain and irrigation water in the root zone of   the type B land under group B crops, during season " + n + ",  0 < FsA < 1";
        case SeasonHintKind::FsU: return "Storage efficiency in season " + n + " of rain water in the root zone of the  un-irrigated" + " (U) land, 0 < FsU < 1";
        case SeasonHintKind::GWi: return "Incoming ground water flow through the aquifer in season " + n + " (m3/season per m2 total area)";
        case SeasonHintKind::GWo: return "Outgoing ground water flow through the aquifer in season " + n + " (m3/season per m2 total area)";
        case SeasonHintKind::SiU: return "Incoming surface runoff into the un-irrigated land during season " + n + "    (m3/season per m2 un-irrigated area)";
        case SeasonHintKind::SoU: return "Surface runoff from the un-irrigated (U) land during season " + n + "         (m3/season per m2 un-irrigated area)";
        case SeasonHintKind::SoA: return "Surface drainage from the type A land  in season " + n + "                    (m3/season per m2 area under group A crops)";
        case SeasonHintKind::SoB: return "Surface drainage from the type B land in season " + n + "                     (m3/season per m2 area under group B crops)";
        case SeasonHintKind::PGw: return "Ground water pumped from wells in the aquifer during season " + n + "         (m3/season per m2 total area)";
        case SeasonHintKind::FPw: return "Fraction of water pumped by wells from the aquifer during season " + n + "    used for irrigation" + " (m3/season per m2 total area, 0 <= Fw <= 1";
        case SeasonHintKind::SDu: return "Subsurface drainage water used for irrigation in season " + n + "  (m3/season per m2 total area),  SDu" + n + " < Gd";
        case SeasonHintKind::Frd: return "Reduction factor of the drainage function for water table control or  for partial drainage of the area in season " + n + " (-)";
    }
    // Reached only for a kind value that matches no enumerator, since every case returns.
    throw RangeError();
}

namespace {

// Each of these strings is named once here and used by an entry of MakeDesignedHints. The hint
// strings hold their own blank runs for the line cut, while the caption strings are given whole.
const std::string kCaMaxHint =
    "Maximum salinity at field saturation in the rootzone of land under    irrigated A-crops (dS/m), see \"Symbols\"";
const std::string kCbMaxHint =
    "Maximum salinity at field saturation in the rootzone of land under    irrigated B-crops (dS/m), see \"Symbols\"";
const std::string kCaMaxCaption =
    "Maximum salinty of land under irrigated crops A in ECe (electrical conductivity iof extract of saturated pase in dS/m)";
const std::string kCbMaxCaption =
    "Maximum salinty of land under irrigated crops B in ECe (electrical conductivity iof extract of saturated pase in dS/m)";
const std::string kRootZoneSalinity =
    "Initial salt concentration of the soil moisture in the root zone when saturated, of area A under group A crops (dS/m)";

// A caption tooltip of "" below is filled in as the hint with single blanks,
// "=" as the hint itself (the captions of lines 20 and 21, like those of the
// per-season lines, carry their field's hint), "-" as none.
std::vector<DesignedHint> MakeDesignedHints() {
    // Each entry is the control's name, the hint shown in the explanation lines, and a marker or
    // text for the caption's tooltip, which the loop below resolves.
    std::vector<DesignedHint> hints{
        {"Edit1_1", "Area in ha", ""},
        {"Combo2", "Number of seasons per year. On increase check the additonal data required.",
         "Nr of seasons per year"},
        {"Combo3", "Presence of a subsurface drainage system: no/yes. On change from no to yes, check lines 20 & 21",
         "Presence of a subsurface drainage system: 1=yes, 0=no"},
        {"Combo4", "Farmers responses to waterlogging and salinity are allowed: no/yes.",
         "Simulating farmers responses: 1=yes, 0=no"},
        {"Combo5", "Index for rotation type, see \"Kr Help\"", "Rotation type, see help button"},
        {"Combo6", "Include rotation type Kr in farmers' responses Krf: no/yes", "-"},
        {"Edit2_1", "Nr of years for the model to run", ""},
        {"ComboKy", "Calculations year by year, annual input changes are needed: no/yes",
         "Whether the calculations are to be performed year by year (Ky=1) or continuously (Ky=0)"},
        {"Edit2_3", kCaMaxHint, kCaMaxCaption},
        {"Edit2_4", kCbMaxHint, kCbMaxCaption},
        {"Edit16_1", "Depth of root zone (m)", ""},
        {"Edit16_2", "Total porosity root zone (m/m),  0<Ptr<1", ""},
        {"Edit16_3", "Thickness transition zone (m)", ""},
        {"Edit16_4", "Total porosity transition zone (m/m),  0<Ptx<1", ""},
        {"Edit16_5", "Thickness aquifer (m)", ""},
        {"Edit16_6", "Total porosity aquifer (m/m),  0<Ptq<1", ""},
        {"Edit17_1", "Effective or drainable porosity root zone (m/m),  0<Per<Ptr", ""},
        {"Edit17_2", "Leaching efficiency rootzone,  0<Flr<1", ""},
        {"Edit17_3", "Effective or drainable porosity transition zone (m/m),  0<Pex<Ptx", ""},
        {"Edit17_4", "Leaching efficiency transition zone,  0<Flx<1", ""},
        {"Edit17_5", "Effective or drainabe porosity aquifer (m/m),  0<Peq<1", ""},
        {"Edit17_6", "Leaching efficiency aquifer,  0<Flq<1", ""},
        {"Edit18_1", "Initial salt concentation of the water in the transition zone when    saturated (dS/m)", ""},
        {"Edit18_2", "Initial salt concentation of the water in the aquifer when saturated  (dS/m)", ""},
        {"Edit18_3", "Salt concentration of the irrigation water (dS/m)", ""},
        {"Edit18_4", "Salt concentration of the incoming ground water through the aquifer   (dS/m)", ""},
        {"Edit18_5", "Salt concentration of the rain water (dS/m)", ""},
        {"Edit19_1", kRootZoneSalinity, ""},
        {"Edit19_2", kRootZoneSalinity, ""},
        {"Edit19_3",
         "Initial salt concentration of the soil moisture in the root zone, whensaturated, of un-irrigated area U (dS/m)",
         ""},
        {"Edit19_4", "Initial depth of the water table (m)", ""},
        {"Edit19_5", "Critical depth of the water table for capillary rise (m)", ""},
        {"Edit20_1", "Drain depth (m)", "="},
        {"Edit20_2", "Ratio of drain discharge and height of the water table above drain    level (m/day per m)", "="},
        {"Edit20_3", "Ratio of drain discharge and squared height of the water table above  drain level (m/day per m2)", "="},
        {"Edit21_1",
         "Initial salt concentration of the ground water in the upper part of   the transition zone, i.e. above drain "
         "level (EC in dS/m)", "="},
        {"Edit21_2",
         "Initial salt concentration of the ground water in the lower part of   the transition zone, i.e. below drain "
         "level (EC in dS/m)", "="},
    };
    // "-" and "=" are tested before the empty text, so only a real "" becomes SingleSpaced(hint).
    // For example, "Total porosity root zone (m/m),  0<Ptr<1" gets the caption tip "Total porosity
    // root zone (m/m), 0<Ptr<1", and "Edit20_1" gets "Drain depth (m)" unchanged through "=".
    for (DesignedHint& h : hints) {
        if (h.captionTip == "-") h.captionTip.clear();
        else if (h.captionTip == "=") h.captionTip = h.hint;
        else if (h.captionTip.empty()) h.captionTip = SingleSpaced(h.hint);
    }
    // Returned by value into the function-local static of DesignedFieldHint, which is the only
    // caller here.
    return hints;
}

}  // namespace

// The table is built once, on the first call, and kept for the rest of the program, so the
// returned reference stays valid. The search is linear by exact name; the first matching entry
// wins, and an unknown name such as "Edit99_1" is a RangeError instead of an empty hint.
const DesignedHint& DesignedFieldHint(const std::string& control) {
    static const std::vector<DesignedHint> hints = MakeDesignedHints();
    for (const DesignedHint& h : hints) {
        if (control == h.control) return h;
    }
    throw RangeError();
}

// Collapses each run of blanks into one blank and keeps all other characters, tabs included. A
// leading blank is kept because out is still empty when it arrives; a second leading blank is
// dropped. For example, "a   b  (m)" becomes "a b (m)". The reserve uses the input size, which the
// output can never exceed.
std::string SingleSpaced(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

// A hint no longer than kHintLineLength stays on a single line in second, with twoLines false and
// first empty; Explain then hides the first explanation line. A hint that is exactly
// kHintLineLength long is still one line.
HintLines SplitHint(const std::string& hint) {
    HintLines lines;
    if (static_cast<int>(hint.size()) <= kHintLineLength) {
        lines.second = hint;
        return lines;
    }
    // Any longer hint is cut at kHintLineLength characters, whatever character sits there. A hint
    // one character longer puts a single character on the second line. The second line is not cut
    // again, so a hint more than twice the length keeps all of its rest on the second line.
    lines.twoLines = true;
    lines.first = hint.substr(0, kHintLineLength);
    // substr with only a start position takes everything from kHintLineLength to the end; the
    // start is valid because the size test above made the hint longer.
    lines.second = hint.substr(kHintLineLength);
    return lines;
}
