// The check before saving and the full input check (Error.lst).
#include "dataset/input_checks.h"

#include <algorithm>
#include <cmath>

#include "dataset/list_files.h"
#include "platform/files/file_identity.h"
#include "platform/core/errors.h"
#include "platform/core/extended.h"
#include "platform/core/number_text.h"
#include "platform/core/services.h"
#include "platform/files/text_file.h"

namespace {

// Durations written with one decimal do not add up to 12 exactly in binary
// (2.0 + 3.4 + 3.2 + 3.4 gives 12.000000000000002); a sum this close is 12.
constexpr double kMonthsTolerance = 1e-9;
constexpr double kMonthsPerYear = 12.0;

constexpr Extended kHundredth = 0.01L;
constexpr Extended kMinThickness = 0.1L;  // m
constexpr Extended kMinDuration = 0.5L;   // months
constexpr Extended kThinAquifer = 1.0L;   // m

// Seasons that the per-season loops visit: 1 to Ns, never beyond 4.
int SeasonCount(const TDataMod& d) { return std::min<int>(d.Ns, 4); }

// The durations added in season order, each partial sum stored as a double.
bool MonthsAddUpToTwelve(const TDataMod& d) {
    double sum = 0;
    for (int s = 1; s <= SeasonCount(d); ++s) sum = sum + d.Ts[s];
    return std::fabs(sum - kMonthsPerYear) <= kMonthsTolerance;
}

// The season number right-aligned in two characters.
std::string Season2(int s) {
    std::string n = IntToText(s);
    return n.size() < 2 ? std::string(2 - n.size(), ' ') + n : n;
}

// Appends `text` + season + `tail` to the list when `failed`.
void AddSeasonLine(std::vector<std::string>& out, bool failed, const char* text, int s, const char* tail) {
    if (failed) out.push_back(text + Season2(s) + tail);
}

void AddLine(std::vector<std::string>& out, bool failed, const char* text) {
    if (failed) out.push_back(text);
}

// A fraction that must lie in (0, 1]: "is 0 or below, or above 1".
bool OutsideZeroToOne(double v) { return v <= 0 || v > 1; }

}  // namespace

std::vector<std::string> BeforeSaveMessages(const TDataMod& d) {
    std::vector<std::string> messages;
    if (!MonthsAddUpToTwelve(d)) {
        messages.push_back("The sum of season durations must be 12");
        return messages;
    }
    for (int s = 1; s <= SeasonCount(d); ++s) {
        const Extended sum = static_cast<Extended>(d.A[s]) + d.B[s];
        if (sum < 0 || sum > 1)
            messages.push_back("The sum of areas A and B in season " + IntToText(s) + " must >= 0 and <= 1");
    }
    if (!messages.empty()) return messages;
    if (d.Kd == 1) {
        const Extended bottom = static_cast<Extended>(d.Dr) + d.Dx;
        if (!(d.Dr < d.Dd && d.Dd < bottom))
            messages.push_back("The drains must be in the transition zone:  Dr < Dd < Dr + Dx");
    }
    return messages;
}

void CheckBeforeSave(bool& ok) {
    const std::vector<std::string> messages = BeforeSaveMessages(DataMod);
    for (const std::string& m : messages) ShowMessage(m);
    ok = messages.empty();
}

std::vector<std::string> InputDataErrors(const TDataMod& d) {
    std::vector<std::string> e;
    const int ns = SeasonCount(d);
    // U: the unirrigated fraction, stored as a double, so that "U exactly 0"
    // means what it says there. R: water reused for irrigation, an
    // intermediate kept at extended precision like the sums it joins.
    auto U = [&](int s) -> double { return 1.0L - d.A[s] - d.B[s]; };
    auto R = [&](int s) -> Extended { return static_cast<Extended>(d.Fw[s]) * d.Gw[s] + d.Gu[s]; };
    // Rows 19, 22 and 23 apply to U land that exists, and to U land that is
    // absent now but that the farmers' responses may create.
    auto uApplies = [&](double u, Extended threshold) { return u > threshold || (u == 0 && d.Kf == 1); };

    AddLine(e, d.Ns < 1 || d.Ns > 4, " Number of seasons NS must be 1, 2, 3 or 4.");
    AddLine(e, d.Ny < 1 || d.Ny > 99, " Number of years Ny must be > 1 and < 100.");
    AddLine(e, !MonthsAddUpToTwelve(d), " Total number of months must be 12.");
    {
        bool shortSeason = false;
        for (int s = 1; s <= ns; ++s) shortSeason = shortSeason || d.Ts[s] < kMinDuration;
        AddLine(e, shortSeason, " Season durations must be > 0.5 month.");
    }
    for (int s = 1; s <= ns; ++s) {  // a
        AddSeasonLine(e, d.A[s] < 0 || d.A[s] > 1, " Irrigated area fraction A in season", s, " must be between 0 and 1.");
        AddSeasonLine(e, d.B[s] < 0 || d.B[s] > 1, " Irrigated area fraction B in season", s, " must be between 0 and 1.");
        AddSeasonLine(e, static_cast<Extended>(d.A[s]) + d.B[s] > 1, " Sum of area fractions A+B in season", s,
                      " must not be greater than 1.");
    }
    for (int s = 1; s <= ns; ++s) {  // b
        AddSeasonLine(e, d.A[s] > kNegligible && d.RcA[s] != 0 && d.RcA[s] != 1, " The rice crop index RcA in season", s,
                      " must be 0 or 1.");
        AddSeasonLine(e, d.B[s] > kNegligible && d.RcB[s] != 0 && d.RcB[s] != 1, " The rice crop index RcB in season", s,
                      " must be 0 or 1.");
    }
    for (int s = 1; s <= ns; ++s)  // c
        AddSeasonLine(e, d.Lc[s] < 0 || d.Io[s] < 0, " Irrigation data Lc and Io in season", s, " must be > 0");
    for (int s = 1; s <= ns; ++s) {  // d
        AddSeasonLine(e, d.A[s] > 0 && d.IaA[s] < 0, " Irrigation application IaA in season", s, " must be > 0.");
        AddSeasonLine(e, d.A[s] > 0 && d.EpA[s] < 0, " Potential evaporation EpA in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s) {  // e
        AddSeasonLine(e, d.B[s] > 0 && d.IaB[s] < 0, " Irrigation application IaB in season", s, " must be > 0.");
        AddSeasonLine(e, d.B[s] > 0 && d.EpB[s] < 0, " Potential evaporation EpB in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s) {  // f
        AddSeasonLine(e, d.Pp[s] < 0, " Rainfall in season", s, " must be > 0.");
        AddSeasonLine(e, d.EpU[s] <= 0, " Potential evaporation EpU in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s) {  // g
        AddSeasonLine(e, d.A[s] > kNegligible && OutsideZeroToOne(d.FsA[s]), " Storage efficiency FsA in season ", s,
                      " must be > 0 and < 1.");
        AddSeasonLine(e, d.B[s] > kNegligible && OutsideZeroToOne(d.FsB[s]), " Storage efficiency FsB in season ", s,
                      " must be > 0 and < 1.");
        AddSeasonLine(e, uApplies(U(s), kNegligible) && OutsideZeroToOne(d.FsU[s]), " Storage efficiency FsU in season ", s,
                      " must be > 0 and < 1.");
    }
    for (int s = 1; s <= ns; ++s) {  // h
        AddSeasonLine(e, d.Gi[s] < 0, " Incoming groundwater flow Gi in season", s, " must be > 0.");
        AddSeasonLine(e, d.Go[s] < 0, " Outgoing groundwater flow Go in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s) {  // i
        const bool u = uApplies(U(s), 0);
        AddSeasonLine(e, u && d.SiU[s] < 0, " Incoming surface flow SiU in season", s, " must be > 0.");
        AddSeasonLine(e, u && d.SoU[s] < 0, " Outgoing surface runoff SoU in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s) {  // j
        AddSeasonLine(e, d.A[s] > 0 && d.SoA[s] < 0, " Outgoing surface runoff SoA in season", s, " must be > 0.");
        AddSeasonLine(e, d.B[s] > 0 && d.SoB[s] < 0, " Outgoing surface runoff SoB in season", s, " must be > 0.");
    }
    for (int s = 1; s <= ns; ++s)  // k
        AddSeasonLine(e, d.Gw[s] > 0 && (d.Fw[s] < 0 || d.Fw[s] > 1), " Fraction Fw for use of well water in season", s,
                      " must be >= 0 and =< 1.");
    for (int s = 1; s <= ns; ++s) {  // l
        const Extended a = d.A[s], b = d.B[s];
        const Extended r = R(s);
        // With reused water the drainage of A and B land together is weighed
        // against the whole supply, reuse included; without it A and B land
        // are each weighed against their own irrigation and the rain.
        if (a + b > 0 && r > 0) {
            AddSeasonLine(e, a * d.SoA[s] + b * d.SoB[s] > a * d.IaA[s] + b * d.IaB[s] + d.Pp[s] + r,
                          " Surface drainage SoA and/or SoB in season ", s, " is excessive.");
        } else {
            AddSeasonLine(e, a > 0 && d.SoA[s] > static_cast<Extended>(d.IaA[s]) + d.Pp[s],
                          " Surface drainage SoA in season ", s, " is excessive.");
            AddSeasonLine(e, b > 0 && d.SoB[s] > static_cast<Extended>(d.IaB[s]) + d.Pp[s],
                          " Surface drainage SoB in season ", s, " is excessive.");
        }
        AddSeasonLine(e, a + b < 1 && d.SoU[s] > static_cast<Extended>(d.SiU[s]) + d.Pp[s],
                      " Surface runoff SoU in season ", s, " is excessive.");
    }
    AddLine(e, d.Dr < kMinThickness, " Rootzone thickness Dr must be greater than 0.1 m.");
    AddLine(e, OutsideZeroToOne(d.Ptr), " The porespace Ptr must be > 0 and < 1.");
    AddLine(e, d.Dx < kMinThickness, " Transition zone thickness Dx must be > 0.1.");
    AddLine(e, OutsideZeroToOne(d.Ptx), " The porespace Ptx must be > 0 and < 1.");
    AddLine(e, d.Dq < kMinThickness, " Aquifer thickness Dq must be > 0.1.");
    AddLine(e, OutsideZeroToOne(d.Ptq), " The porespace Ptq must be > 0 and < 1.");
    for (int s = 1; s <= ns; ++s)  // m
        AddSeasonLine(e, d.Dq < kThinAquifer && (d.Gi[s] > kHundredth || d.Go[s] > kHundredth),
                      " Aquifer thickness Dq and ground water flow Gi and/or Go in season", s, " are not in proportion.");
    AddLine(e, d.Per <= 0 || d.Per > d.Ptr, " Drainable porosity Per must be < total pore space Ptr and > 0.");
    AddLine(e, d.Pex <= 0 || d.Pex > d.Ptx, " Drainable porosity Pex must be < total pore space Ptx and > 0.");
    AddLine(e, d.Peq <= 0 || d.Peq > d.Ptq, " Drainable porosity Peq must be < total pore space Ptq and > 0.");
    AddLine(e, d.Flr <= 0 || d.Flx <= 0 || d.Flq <= 0, " Leaching efficiencies Flr, Flt, and Flq must be > 0.");
    AddLine(e, d.Dw0 > static_cast<Extended>(d.Dr) + d.Dx + d.Dq, " The watertable must be above bottom of aquifer.");
    AddLine(e, d.Dc <= d.Dr, " Critical depth Dc must be > rootzone depth Dr.");
    AddLine(e, d.Kd == 1 && (d.Dd <= d.Dr || d.Dd > static_cast<Extended>(d.Dr) + d.Dx),
            " Drains must be in the transition zone: Dr < Dd < Dr+Dx");
    if (d.Kd == 1)
        for (int s = 1; s <= ns; ++s)  // n
            AddSeasonLine(e, d.Frd[s] < 0 || d.Frd[s] > 1, " The drainage control factor Frd in season", s,
                          " must be between 0 and 1.");
    return e;
}

std::vector<std::string> ErrorListLines(const TDataMod& data) {
    std::vector<std::string> lines{kErrorListHeader, ""};
    for (std::string& line : InputDataErrors(data)) lines.push_back(std::move(line));
    return lines;
}

bool CheckInputData(std::vector<std::string>& lines, FileIdentity& written) {
    lines = ErrorListLines(DataMod);
    written = {};
    try {
        // Whole or not at all: another run's reader never finds half a list.
        TextWriter list(kErrorListName, TextWriter::Mode::Replace);
        for (const std::string& line : lines) list.WriteLine(line);
        list.Close();
        written = list.Written();  // as it stands under its name
    } catch (const InOutError& e) {
        written = {};
        ShowListNotWritten(kErrorListName, e);
        return false;
    }
    return true;
}
