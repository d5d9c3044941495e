#pragma once
// The hints of the input page: the tooltip of every field, which the two
// explanation lines show when the field is entered. The texts are the
// program's own wording, runs of blanks included: the blanks place the break
// of the two-line explanation between words.
#include <string>

// The per-season quantities whose hint names the season.
enum class SeasonHintKind {
    Ts, A, B, RcA, RcB, PLc, IRo, IaA, EpA, IaB, EpB, Prec, EpU, FsA, FsB, FsU,
    GWi, GWo, SiU, SoU, SoA, SoB, PGw, FPw, SDu, Frd
};

// The hint of a per-season field (and of its caption) for season 1 to 4.
std::string SeasonHint(SeasonHintKind kind, int season);

// A designed field of lines 1, 2 and 16 to 21: its hint, and the tooltip of
// its caption (`captionTip` empty means the caption has no tooltip).
struct DesignedHint {
    const char* control;  // the field's name, e.g. "Edit16_2", "Combo3"
    std::string hint;
    std::string captionTip;
};

// The hint of the designed field named `control`; throws RangeError for a
// name that has none.
const DesignedHint& DesignedFieldHint(const std::string& control);

// The same words with every run of blanks made one blank.
std::string SingleSpaced(const std::string& text);

// The explanation lines never hold more than this many characters each.
inline constexpr int kHintLineLength = 70;

// A hint cut for the two explanation lines: `first` (shown only when
// `twoLines`) holds exactly the first 70 characters, `second` the rest.
struct HintLines {
    bool twoLines = false;
    std::string first;
    std::string second;
};
HintLines SplitHint(const std::string& hint);
