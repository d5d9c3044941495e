// The graph of the group in hand, drawn on a canvas in the steps of See graph:
// background, titles, value axis, time axis, the group's own caption, remark,
// legends and curves, the axes over the curves, and the footer.
#include "output/core/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/file_system.h"
#include "platform/core/number_text.h"

namespace {


enum class Curve {
    Salinity,   // polyline with not-applicable stretches dotted or white
    Plain,      // polyline
    Steps,      // each row's value held over its season, columns offset apart
    FlatSteps,  // the same without offset
    Bars,       // one bar per season from the zero line
};

struct GroupStyle {
    const char* caption;  // nullptr: none
    bool navyCaption;
    std::int32_t remarkX;
    const char* remark;     // nullptr: none
    const char* names[kGroupColumns + 1];  // by column 1..8 (element 0 unused)
    const Colour* colours;                 // by column 1..8 (element 0 unused)
    bool widePen;           // curves 2 pixels wide
};

constexpr const char* kRemarkKr = "Only applicable values are shown depending on the value of rotation key Kr";
constexpr const char* kRemarkKd = "Only applicable values are shown depending on the value of drainage key Kd";
constexpr const char* kRemarkEmployed = "Only applicable values are shown depending on the parameter values employed";
constexpr const char* kRemarkGiven = "Only applicable values are shown depending on the parameter values given";

// Column colours by column 1..8.
constexpr Colour kSalinityColours[kGroupColumns + 1] = {{},      kBlue,    kGreen,       kRed,     kLime,
                                                        kSilver, kFuchsia, kLightOrange, kC3Colour};
constexpr Colour kDischargeColours[kGroupColumns + 1] = {{}, kBlue, kRed, kGreen, kLightOrange, {}, {}, {}, {}};
constexpr Colour kFlowColours[kGroupColumns + 1] = {{}, kBlue, kGreen, kRed, kLime, {}, {}, {}, {}};
constexpr Colour kIrrigationColours[kGroupColumns + 1] = {{}, kGreen, kFuchsia, kRed, kBlue, kMaroon, {}, {}, {}};
constexpr Colour kNavyColours[kGroupColumns + 1] = {{}, kNavy, kNavy, kNavy, kNavy, kNavy, kNavy, kNavy, kNavy};

GroupStyle StyleOf(GraphKey key) {
    // caption, navy caption, remark x, remark, legend names by column, colours, wide pen
    switch (key) {
        case GraphKey::CrA:
            return {"Soil salinity, EC in dS/m", false, 300, kRemarkKr,
                    {"", "CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*", "C3*"}, kSalinityColours, true};
        case GraphKey::Cxf:
            return {"Other salinities, EC in dS/m", false, 300, kRemarkKd,
                    {"", "Cxf", "CxA", "Cxb", "Cqf", "Ci", "Cd", "Cw", ""}, kSalinityColours, true};
        case GraphKey::Zs:
            return {"Salt storage Zs in m.dS/m", true, 0, nullptr,
                    {"", "", "", "", "", "", "Zs", "", ""}, kNavyColours, false};
        case GraphKey::Gd:
            return {"Drain/well discharge (m/season)", false, 293, kRemarkEmployed,
                    {"", "Gd", "Ga", "Gb", "Gw", "", "", "", ""}, kDischargeColours, false};
        case GraphKey::A:
            return {"Area fractions (%)", false, 293, kRemarkEmployed,
                    {"", "A", "B", "U", "Uc", "", "", "", ""}, kDischargeColours, false};
        case GraphKey::Dw:
            return {nullptr, false, 0, nullptr,
                    {"", "", "", "", "", "Dw", "", "", ""}, kNavyColours, false};
        case GraphKey::Kr:
            return {"Crop rotation index (-)", true, 0, nullptr,
                    {"", "", "", "", "", "Kr", "", "", ""}, kNavyColours, false};
        case GraphKey::LrA:
            return {"Pecolation in m/season", false, 300, kRemarkGiven,
                    {"", "LrA", "LrB", "LrU", "LrAve", "", "", "", ""}, kFlowColours, false};
        case GraphKey::RrA:
            return {"Capillary rise in m/season", false, 300, kRemarkGiven,
                    {"", "RrA", "RrB", "RrU", "RrAve", "", "", "", ""}, kFlowColours, false};
        case GraphKey::It:
            return {"Irrigation data in m/season", false, 300, kRemarkGiven,
                    {"", "It", "Is", "Io", "IaA", "IaB", "", "", ""}, kIrrigationColours, false};
        case GraphKey::FfA:
            return {"Efficiency/sufficiency in %", false, 300, kRemarkGiven,
                    {"", "FfA", "FfB", "FfT", "JsA", "JsB", "", "", ""}, kIrrigationColours, false};
        case GraphKey::EaU:
            return {"Actual evaporation from unirrigated land, m/season", true, 0, nullptr,
                    {"", "", "", "", "", "", "EaU", "", ""}, kNavyColours, false};
        case GraphKey::Unknown: break;
    }
    return {nullptr, false, 0, nullptr, {"", "", "", "", "", "", "", "", ""}, kNavyColours, false};
}

Curve CurveOf(GraphKey key, int column) {
    switch (key) {
        case GraphKey::CrA: return Curve::Salinity;
        case GraphKey::Cxf: return column <= 4 ? Curve::Salinity : Curve::FlatSteps;
        case GraphKey::Zs: return Curve::Plain;
        case GraphKey::EaU: return Curve::FlatSteps;
        case GraphKey::Dw:
        case GraphKey::Kr: return Curve::Bars;
        default: return Curve::Steps;
    }
}

// The offset that keeps step lines of equal values apart: each column one
// pixel further right and two higher; the first It and FfA columns one left.
std::int32_t StepOffset(GraphKey key, int column) {
    if ((key == GraphKey::It || key == GraphKey::FfA) && column == 1) return -1;
    return column - 1;
}

Colour SeasonColour(std::int32_t season) {
    switch (season) {
        case 1: return kOlive;
        case 2: return kSilver;
        case 3: return kYellow;
        default: return kRed;
    }
}

// Per drawn column, per row: the group holds the value as not applicable
// (a negative mark). Taken before the scaling zeroes the negatives.
using NotApplicableRows = PerColumn<std::vector<bool>>;

NotApplicableRows NotApplicableOf(const GraphGroup& g) {
    NotApplicableRows rows;
    for (int i : DrawnColumns(g)) {
        const std::vector<double>& values = g.Series[i].Items();
        rows[i].reserve(values.size());
        for (double v : values) rows[i].push_back(v < 0);
    }
    return rows;
}

class GraphPainter {
public:
    GraphPainter(const GraphGroup& g, const GraphScaling& s, Canvas& c, NotApplicableRows notApplicable,
                 std::vector<PlacedText> valueLabels)
        : g_(g), s_(s), c_(c), notApplicable_(std::move(notApplicable)), valueLabels_(std::move(valueLabels)) {}

    void Draw() {
        Background();
        Titles();
        // The ground of every text from here on, the labels' colour, the axes' pen.
        c_.SetBrushColour(kLabelGround);
        c_.SetFontColour(kMaroon);
        c_.SetPenColour(kBlue);
        ValueAxisTicksAndLabels();
        TimeAxis();
        GroupCurves();
        Axes();
        Footer();
    }

    // The legends and year labels drawn, once the drawing is done.
    GraphTexts TakeTexts() { return std::move(texts_); }

private:
    PixelPoint Point(std::int32_t x, std::int32_t y) const { return {x, y}; }
    void Line(PixelPoint from, PixelPoint to) {
        c_.MoveTo(from);
        c_.LineTo(to);
    }

    void Background() {
        c_.SetPenColour(kBlue);
        c_.SetPenWidth(1);
        c_.SetPenStyle(PenStyle::Solid);
        c_.SetFontBold(true);
        c_.SetBrushColour(kWhite);
        c_.FillRect(0, 0, kGraphWidth, kGraphHeight);
    }

    void Titles() {
        c_.SetFontColour(kTeal);
        // The water-table graph has its legend where the caption would be, higher up.
        const std::int32_t y = g_.Key == GraphKey::Dw ? 10 : 15;
        c_.TextOut({120, y}, g_.Title1);
        c_.TextOut({120, y + 15}, g_.Title2);
    }

    void ValueAxisTicksAndLabels() {
        const ValueAxis axis = DrawnValueAxis(g_, s_);
        std::size_t next = 0;
        for (std::int32_t k = axis.firstTick; k <= axis.intervals; ++k) {
            const std::int32_t y = Nearest(kPlotTop + static_cast<Extended>(kPlotHeight) * k / axis.intervals);
            Line({kPlotLeft, y}, {kPlotLeft - 4, y});
            if (k == axis.intervals && !axis.bottomLabel) continue;
            const PlacedText& label = valueLabels_.at(next++);
            // Centred on the tick.
            c_.TextOut({label.x, y - Nearest(c_.TextHeight(label.text) * 0.5L)}, label.text);
            texts_.valueLabels.push_back(label);
        }
    }

    // The year labels that stand clear of one another: from about 40 years
    // on the year ends lie closer than a label is wide. Ticks are all drawn.
    std::vector<PlacedText> ClearYearLabels(std::int32_t originEnd) {
        std::vector<PlacedText> labels;
        const std::int32_t gap = c_.TextWidth(" ");
        // The last year whose end the rows reach.
        const std::int32_t lastYear = std::min(g_.Ny, g_.RowCount / g_.Ns);
        for (std::int32_t year = 1; year <= lastYear; ++year) {
            const std::string text = IntToText(year);
            const PlacedText label{0, s_.PointX[year * g_.Ns - 1] - 5, c_.TextWidth(text), text};
            const auto clears = [&](const PlacedText& before) { return label.x >= before.x + before.width + gap; };
            const bool clearOfOrigin = label.x >= originEnd + gap;
            if (year == lastYear) {
                // The axis' last year is kept; the labels it would cover give way.
                while (!labels.empty() && !clears(labels.back())) labels.pop_back();
                if (labels.empty() && !clearOfOrigin) break;
                labels.push_back(label);
            } else if (labels.empty() ? clearOfOrigin : clears(labels.back())) {
                labels.push_back(label);
            }
        }
        return labels;
    }

    void TimeAxis() {
        const std::string origin = "0";
        c_.TextOut({65, 380}, origin);
        c_.TextOut({625, 395}, "Year");
        const std::vector<PlacedText> labels = ClearYearLabels(65 + c_.TextWidth(origin));
        std::size_t next = 0;
        for (std::int32_t year = 0; year < g_.Ny; ++year) {
            for (std::int32_t season = 1; season <= g_.Ns; ++season) {
                const std::int32_t j = year * g_.Ns + season - 1;
                // A group cut short inside a year stops at its last row.
                if (j >= g_.RowCount) return;
                const std::int32_t x = s_.PointX[j];
                if (season == g_.Ns) {
                    if (next < labels.size() && labels[next].text == IntToText(year + 1)) {
                        c_.TextOut({labels[next].x, 380}, labels[next].text);
                        texts_.yearLabels.push_back(labels[next++]);
                    }
                    Line({x, kPlotBottom}, {x, kPlotBottom + 6});
                } else {
                    Line({x, kPlotBottom}, {x, kPlotBottom + 4});
                }
            }
        }
    }

    void GroupCurves() {
        const GroupStyle style = StyleOf(g_.Key);
        if (style.caption != nullptr) {
            c_.SetFontColour(style.navyCaption ? kNavy : kMaroon);
            c_.TextOut({80, 55}, style.caption);
            c_.SetFontColour(kMaroon);
        }
        if (style.remark != nullptr) {
            c_.SetFontBold(false);
            c_.TextOut({style.remarkX, 45}, style.remark);
            c_.SetFontBold(true);
        }
        std::int32_t count = 0;
        std::int32_t previousEnd = 0;  // where the legend before ends
        for (int i : DrawnColumns(g_)) {
            const Colour colour = style.colours[i];
            c_.SetFontColour(colour);
            const std::string legend = LegendText(g_.Key, i, s_.SeriesFactor[i]);
            // A longer legend does not lose its tail under the next one's box.
            PixelPoint at{85 + 50 * count, 70};
            if (count > 0) at.x = std::max(at.x, previousEnd + c_.TextWidth(" "));
            if (g_.Key == GraphKey::Dw) at = {80, 50};
            const std::int32_t width = c_.TextWidth(legend);
            c_.TextOut(at, legend);
            texts_.legends.push_back({i, at.x, width, legend});
            previousEnd = at.x + width;
            ++count;
            c_.SetPenColour(colour);
            c_.SetPenWidth(style.widePen ? 2 : 1);
            c_.SetPenStyle(PenStyle::Solid);
            switch (CurveOf(g_.Key, i)) {
                case Curve::Salinity: SalinityPolyline(i, colour); break;
                case Curve::Plain: Polyline(i); break;
                case Curve::Steps: Steps(i, StepOffset(g_.Key, i)); break;
                case Curve::FlatSteps: Steps(i, 0); break;
                case Curve::Bars: Bars(); break;
            }
        }
        // What every group leaves for the axes and the footer.
        c_.SetPenWidth(1);
        c_.SetPenStyle(PenStyle::Solid);
        if (g_.Key != GraphKey::Zs && g_.Key != GraphKey::EaU) c_.SetPenColour(kBlue);
        c_.SetFontColour(kMaroon);
        c_.SetBrushColour(kLabelGround);
    }

    // A season the group holds as not applicable (mapped onto the bottom
    // edge) keeps the height before it, dotted silver, or white (a gap) when
    // the same season lies at one height one and two years later; the line from
    // such seasons at the start, before any value, to the first value is
    // white. A real value on the axis bottom is drawn as any other.
    void SalinityPolyline(int i, Colour colour) {
        std::vector<std::int32_t> p = s_.PointY[i].Items();
        const std::vector<bool>& notApplicable = notApplicable_[i];
        const auto& x = s_.PointX;
        const std::int32_t rows = g_.RowCount;
        bool valueBefore = !notApplicable.at(0);
        for (std::int32_t j = 1; j < rows; ++j) {
            const auto at = [&](std::int32_t k) { return p.at(static_cast<std::size_t>(k)); };
            const bool applicable = !notApplicable.at(static_cast<std::size_t>(j));
            if (!applicable) {
                p[j] = p[j - 1];
                c_.SetPenStyle(PenStyle::Dotted);
                c_.SetPenWidth(1);
                c_.SetPenColour(kSilver);
                if (j < rows - 2 * g_.Ns && at(j + g_.Ns) == at(j + 2 * g_.Ns)) c_.SetPenColour(kWhite);
            } else if (!valueBefore) {
                p[j - 1] = p[j];
                c_.SetPenColour(kWhite);
            }
            valueBefore = valueBefore || applicable;
            Line({x[j - 1], p[j - 1]}, {x[j], p[j]});
            c_.SetPenStyle(PenStyle::Solid);
            c_.SetPenWidth(2);
            c_.SetPenColour(colour);
        }
    }

    void Polyline(int i) {
        const auto& p = s_.PointY[i];
        for (std::int32_t j = 1; j < g_.RowCount; ++j) Line({s_.PointX[j - 1], p[j - 1]}, {s_.PointX[j], p[j]});
    }

    // Row j's value held over its season; row 0's season has no line, its
    // value is the foot of the first rise.
    void Steps(int i, std::int32_t o) {
        const auto& p = s_.PointY[i];
        for (std::int32_t j = 1; j < g_.RowCount; ++j) {
            const std::int32_t x0 = s_.PointX[j - 1] + o;
            c_.MoveTo({x0, p[j - 1] - 2 * o});
            c_.LineTo({x0, p[j] - 2 * o});
            c_.LineTo({s_.PointX[j] + o, p[j] - 2 * o});
        }
    }

    // Bars from the zero line, up for values above 0, down otherwise, in the
    // colour of the row's season; row 0 has none.
    void Bars() {
        const Extended height = static_cast<Extended>(s_.AxisMax[5]) - s_.AxisMin[5];
        const std::int32_t y0 =
            kPlotBottom - Nearest((0 - static_cast<Extended>(s_.AxisMin[5])) * kPlotHeight / height);
        const auto& p = s_.PointY[5];
        for (std::int32_t j = 1; j < g_.RowCount; ++j) {
            c_.SetBrushColour(SeasonColour(j % g_.Ns + 1));
            if (g_.Series[5][j] > 0) {
                c_.FillRect(s_.PointX[j - 1], p[j], s_.PointX[j], y0);
            } else {
                c_.FillRect(s_.PointX[j - 1], y0, s_.PointX[j], p[j]);
            }
        }
        c_.SetBrushColour(kLabelGround);
    }

    void Axes() {
        Line({kPlotLeft, kPlotBottom + 4}, {kPlotLeft, kPlotTop});
        Line({kPlotLeft, kPlotBottom}, {kPlotRight, kPlotBottom});
    }

    void Footer() {
        c_.SetFontColour(kMaroon);
        c_.SetFontBold(true);
        c_.TextOut({70, 415}, "Korvane: " + FileNamePart(g_.FileName));
    }

    const GraphGroup& g_;
    const GraphScaling& s_;
    Canvas& c_;
    const NotApplicableRows notApplicable_;
    const std::vector<PlacedText> valueLabels_;  // placed before anything was drawn
    GraphTexts texts_;  // the value-axis labels, legends and year labels drawn
};

}  // namespace

bool GraphHasData(const GraphGroup& g) {
    if (g.Key == GraphKey::Unknown) return false;
    if (g.Ns < 1 || g.Ns > 4) return false;
    // Fewer rows than one year has seasons give no time axis.
    if (g.RowCount < g.Ns || g.Ny < 1) return false;
    return !DrawnColumns(g).empty();
}

void ScaleGraph(GraphGroup& g, GraphScaling& s) {
    ComputeGraphRanges(g, s);
    ScaleGraphAxes(g, s);
    MapGraphToPixels(g, s);
}

ValueAxis DrawnValueAxis(const GraphGroup& g, const GraphScaling& s) {
    ValueAxis axis;
    switch (g.Key) {
        case GraphKey::CrA:
        case GraphKey::Cxf:
        case GraphKey::LrA:
        case GraphKey::RrA:
        case GraphKey::It:
        case GraphKey::Gd: {
            // The column with the highest top (the first of equal ones) gives
            // the intervals and decimals; the lowest bottom of all is the bottom.
            bool first = true;
            for (int i : DrawnColumns(g)) {
                if (first || s.AxisMax[i] > axis.top) {
                    axis.top = s.AxisMax[i];
                    axis.intervals = s.AxisTicks[i];
                    axis.decimals = s.AxisDecimals[i];
                }
                axis.bottom = first ? s.AxisMin[i] : std::min<std::int64_t>(axis.bottom, s.AxisMin[i]);
                first = false;
            }
            break;
        }
        case GraphKey::FfA:
        case GraphKey::A:
            axis.top = 120;
            axis.bottom = 0;
            axis.intervals = 6;
            axis.decimals = 0;
            axis.firstTick = 1;  // no tick and no label at 120
            break;
        case GraphKey::Zs:
        case GraphKey::EaU:
        case GraphKey::Dw:
        case GraphKey::Kr: {
            const int i = GraphColumnOfKey(g.Key);
            axis.top = s.AxisMax[i];
            axis.bottom = s.AxisMin[i];
            axis.intervals = s.AxisTicks[i];
            axis.decimals = s.AxisDecimals[i];
            break;
        }
        case GraphKey::Unknown: break;
    }
    // A bottom other than 0 is labelled, so that the time axis' "0" at that
    // corner is not read as the bottom's value; the depth of the water table
    // is labelled down to its bottom always.
    axis.bottomLabel = g.Key == GraphKey::Dw || axis.bottom != 0;
    if (axis.intervals < 1) axis.intervals = 1;
    // An axis without height is mapped one unit high; it is labelled so.
    if (axis.top <= axis.bottom) axis.top = axis.bottom + 1;
    return axis;
}

namespace {

// The values of the value-axis labels, from the top down.
std::vector<double> LabelValues(const ValueAxis& axis) {
    std::vector<double> values;
    const Extended step = static_cast<Extended>(axis.top - axis.bottom) / axis.intervals;
    for (std::int32_t k = axis.firstTick; k <= axis.intervals; ++k) {
        if (k == axis.intervals && !axis.bottomLabel) break;
        values.push_back(Store(static_cast<Extended>(axis.top) - k * step));
    }
    return values;
}

// The texts ending 6 pixels left of the axis; nothing when one of them would
// start left of the picture.
std::optional<std::vector<PlacedText>> EndingLeftOfTheAxis(const std::vector<std::string>& texts, Canvas& canvas) {
    std::vector<PlacedText> placed;
    for (const std::string& text : texts) {
        const std::int32_t width = canvas.TextWidth(text);
        const std::int32_t x = kPlotLeft - 6 - width;
        if (x < 0) return std::nullopt;
        placed.push_back({0, x, width, text});
    }
    return placed;
}

}  // namespace

std::vector<std::string> ValueAxisLabels(const ValueAxis& axis, char sep) {
    std::vector<std::string> labels;
    for (double value : LabelValues(axis)) labels.push_back(FormatFixed(value, axis.decimals + 2, axis.decimals, sep));
    return labels;
}

std::optional<std::vector<PlacedText>> PlaceValueAxisLabels(const ValueAxis& axis, char sep, Canvas& canvas) {
    const std::vector<std::string> fixed = ValueAxisLabels(axis, sep);
    if (auto placed = EndingLeftOfTheAxis(fixed, canvas)) return placed;

    // Whole numbers all: the same labels without their zero decimals.
    std::vector<std::string> whole;
    for (const std::string& label : fixed) {
        const std::size_t point = label.find(sep);
        if (point == std::string::npos || label.find_first_not_of('0', point + 1) != std::string::npos) break;
        whole.push_back(label.substr(0, point));
    }
    if (whole.size() == fixed.size())
        if (auto placed = EndingLeftOfTheAxis(whole, canvas)) return placed;

    // Exponents: as few mantissa decimals as keep every label within a tenth
    // of an interval of its value, so that neighbours never read alike.
    const std::vector<double> values = LabelValues(axis);
    const Extended tolerance = static_cast<Extended>(axis.top - axis.bottom) / axis.intervals / 10;
    constexpr int kMostMantissaDecimals = 14;
    for (int decimals = 0; decimals <= kMostMantissaDecimals; ++decimals) {
        std::vector<std::string> texts;
        bool close = true;
        for (double value : values) {
            texts.push_back(FormatExponent(value, decimals, sep));
            double read = 0;
            close = close && TryTextToFloat(texts.back(), sep, read) && std::fabs(X(read) - X(value)) <= tolerance;
        }
        // More decimals only widen the labels.
        if (close) return EndingLeftOfTheAxis(texts, canvas);
    }
    return std::nullopt;
}

std::string LegendText(GraphKey key, int column, std::int32_t factor) {
    if (column < 1 || column > kGroupColumns) throw RangeError();
    std::string name = StyleOf(key).names[column];
    // The area group shows its names alone.
    if (factor <= 1 || key == GraphKey::A) return name;
    if (name.empty() || name.back() != '*') name += '*';
    return name + IntToText(factor);
}

namespace {

// The value of the largest size among the columns the scaling reads, as the
// group holds it.
double LargestValue(const GraphGroup& g) {
    const int own = GraphColumnOfKey(g.Key);
    double largest = 0;
    for (int i = 1; i <= kGroupColumns; ++i) {
        if (i > g.SeriesCount && i != own) continue;
        if (!g.Present[i] && !(g.Key == GraphKey::Dw && i == 5)) continue;
        for (double v : g.Series[i].Items())
            if (std::fabs(v) > std::fabs(largest)) largest = v;
    }
    return largest;
}

std::string Refusal(const GraphGroup& g, const std::string& reason) {
    return "The graph of \"" + g.FileName + "\" is not made: " + reason +
           ". The values can be read in the group's table.";
}

}  // namespace

bool DrawGraphPicture(GraphGroup& g, GraphScaling& s, Canvas& canvas, char decimalSeparator, GraphTexts* placed) {
    if (!GraphHasData(g)) return false;
    NotApplicableRows notApplicable = NotApplicableOf(g);
    // Refused with its reason before anything is drawn.
    const std::string largest = FloatToText(LargestValue(g), decimalSeparator);
    try {
        ComputeGraphRanges(g, s);
        ScaleGraphAxes(g, s);
    } catch (const RangeError&) {
        throw GraphRefusedError(Refusal(g, "its values reach " + largest +
                                               ", beyond what its value axis can hold: the axis, which ends a tenth "
                                               "above the largest value, runs between whole numbers from "
                                               "-2147483648 to 2147483647"));
    }
    const ValueAxis axis = DrawnValueAxis(g, s);
    const std::string axisRange = "from " + IntToText(axis.bottom) + " to " + IntToText(axis.top);
    try {
        MapGraphToPixels(g, s);
    } catch (const RangeError&) {
        // Only a fixed axis (percentages, rotation keys) leaves values so far outside it.
        throw GraphRefusedError(Refusal(g, "its values reach " + largest + ", too far outside its value axis " +
                                               axisRange + " to be drawn"));
    }
    // Measured in the face they are drawn in.
    canvas.SetFontBold(true);
    std::optional<std::vector<PlacedText>> labels = PlaceValueAxisLabels(axis, decimalSeparator, canvas);
    if (!labels)
        throw GraphRefusedError(Refusal(g, "the labels of its value axis " + axisRange +
                                               " fit left of the axis in no form"));
    GraphPainter painter(g, s, canvas, std::move(notApplicable), std::move(*labels));
    painter.Draw();
    if (placed != nullptr) *placed = painter.TakeTexts();
    return true;
}
