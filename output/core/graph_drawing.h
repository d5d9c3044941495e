#pragma once
// Graph drawing: the picture of a group on a canvas, with the group's titles,
// caption, remark, legends and curves, the value and time axes with their
// labels and ticks, and the footer. The drawing scales its copy of the group
// first (graph_scaling.h); nothing else calls the scaling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/core/graph_group.h"
#include "output/core/graph_scaling.h"
#include "platform/core/canvas.h"
#include "platform/core/errors.h"

// The graph picture, in pixels.
inline constexpr std::int32_t kGraphWidth = 747;
inline constexpr std::int32_t kGraphHeight = 447;

// The graph's own colours beside the standard ones: the ground of its
// labels, the fourth drain-discharge and seventh salinity curve, and the
// eighth salinity curve (C3*), a brown that stands apart from the other
// seven on white.
inline constexpr Colour kLabelGround{250, 255, 245};
inline constexpr Colour kLightOrange{253, 213, 138};
inline constexpr Colour kC3Colour{150, 75, 0};

// The message when a group has nothing to draw.
inline constexpr char kNoGraphDataMessage[] = "No data present. Graph is not made";

// True when the group has something to draw: a key the graph knows, 1 to 4
// seasons, at least one whole year of rows, and a present column among those
// its key draws (the water-table and rotation-key columns count always).
bool GraphHasData(const GraphGroup& group);

// The three scaling steps in their order.
void ScaleGraph(GraphGroup& group, GraphScaling& s);

// The value axis as drawn: top and bottom (displayed units), intervals and
// label decimals; ticks from `firstTick` to `intervals`; the bottom labelled
// only when `bottomLabel` (a bottom other than 0, and the water table's always).
struct ValueAxis {
    std::int64_t top = 0;
    std::int64_t bottom = 1000000;
    std::int32_t intervals = 10;
    std::int32_t decimals = 1;
    std::int32_t firstTick = 0;
    bool bottomLabel = false;
};
ValueAxis DrawnValueAxis(const GraphGroup& group, const GraphScaling& s);

// The value-axis labels in drawing order, from the top down, formatted with
// `decimalSeparator` and the axis' decimals, at least decimals + 2 characters.
std::vector<std::string> ValueAxisLabels(const ValueAxis& axis, char decimalSeparator);

// The legend of column i: its name, with "*" and the factor when that is above 1.
std::string LegendText(GraphKey key, int column, std::int32_t factor);

// A text the drawing placed among others of its kind: its left pixel and
// its width as drawn, and for a legend the column it names.
struct PlacedText {
    int column = 0;  // legends only
    std::int32_t x = 0;
    std::int32_t width = 0;
    std::string text;
    bool operator==(const PlacedText& other) const = default;
};

// The value-axis labels as drawn on `canvas` in its current face, from the
// top down, each ending 6 pixels left of the axis (x + width = 64), none
// starting left of the picture. One form for the whole axis: the labels of
// ValueAxisLabels where all of them fit; else, where every one of those has
// only zeros for decimals, the same labels without them; else the exponent
// form (FormatExponent) with the fewest mantissa decimals that put every
// label within a tenth of an interval of its tick's value. Nothing when the
// labels of that form do not fit either.
std::optional<std::vector<PlacedText>> PlaceValueAxisLabels(const ValueAxis& axis, char decimalSeparator,
                                                            Canvas& canvas);

// A group whose graph cannot be drawn, refused before anything is drawn:
// values beyond the whole numbers of the value axis or the pixel positions,
// or value-axis labels that fit in no form. what() names the group's file
// and the reason.
class GraphRefusedError : public RangeError {
public:
    using RangeError::RangeError;
};

// The value-axis labels, the legends and the year labels drawn, in drawing
// order (value-axis labels from the top down). A legend stands
// at its place (85, 135, 185 ...) or a blank's width after the end of the
// one before it where that would cover it. A year label is drawn only where
// it stands a blank's width clear of the label drawn before it (the time
// axis' "0" first), the last year's label always, in place of those before
// it that it would cover.
struct GraphTexts {
    std::vector<PlacedText> valueLabels;
    std::vector<PlacedText> legends;
    std::vector<PlacedText> yearLabels;
};

// Scales the group and draws its graph on a canvas of kGraphWidth x
// kGraphHeight; `placed`, when given, receives the value-axis labels, the
// legends and the year labels drawn. Returns false, without touching the canvas or the scaling state,
// when GraphHasData is false. Throws GraphRefusedError, with nothing drawn,
// when the group's values or labels pass what the graph can draw.
bool DrawGraphPicture(GraphGroup& group, GraphScaling& s, Canvas& canvas, char decimalSeparator,
                      GraphTexts* placed = nullptr);
