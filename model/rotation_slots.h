#pragma once
// Where each rotation key shows its root-zone salinities: the cells of the
// season block's salinity lines, the entries of the frequency lines in the
// result file and the rows of the frequency file. Both writers take the key's
// layout from here, so a slot is named and placed in one table.

struct TRunState;

// The four root-zone salinity slots of the run state.
enum class SalinitySlot { CrA, CrB, CrU, CrStar };

// The part of the area a shown salinity belongs to.
enum class SlotPart {
    A,      // permanently under A crops (Ac)
    B,      // permanently under B crops (Bc)
    U,      // permanently unirrigated (Uc)
    Rest,   // the rotated rest outside the permanent parts
    Whole,  // the whole area in full rotation (key 4)
};

// The eight cells of the block's two salinity lines, in the order written:
// CrA, CrB, CrU and Cr4 on the first line, C0*, C1*, C2* and C3* on the second.
enum class SalinityCell { CrA, CrB, CrU, Cr4, C0, C1, C2, C3 };
inline constexpr int kSalinityCells = 8;

// When the block fills a salinity's cell (otherwise it shows the not-applicable cell).
enum class BlockRule {
    Always,
    PartPresent,       // its permanent fraction is present
    UnlessPartsWhole,  // the permanent fractions of the key's parts A, B, U do not make up the whole
};

// When the result file's frequency lines give a salinity's entry (and the
// frequency file its row); "present" is at least 0.001.
enum class FrequencyRule {
    None,                        // no entry at all
    Always,
    SalinityPresent,
    FractionAndSalinityPresent,  // the season's fraction of its part and the salinity present
    UcAndSalinityPresent,        // the permanent unirrigated fraction and the salinity present
};

struct ShownSalinity {
    const char* title;  // symbol of the frequency entry and row, three characters
    SalinitySlot salinity;
    SlotPart part;
    SalinityCell cell;
    BlockRule block;
    FrequencyRule frequency;
};

struct RotationSlotLayout {
    ShownSalinity shown[4];
    int count;           // used elements of `shown`, in the order of the frequency entries
    int frequencyLines;  // lines of the result file's frequency entries, empty lines included
    bool frequencyRows;  // the frequency file gets a row per entry (keys 1 to 4)
};

// The layout of rotation key `Kr`; a key the classification never gives shows
// nothing and keeps the block's eight frequency lines.
const RotationSlotLayout& RotationSlots(int Kr);

// The value of a salinity slot in the run state, dS/m.
double SlotSalinity(const TRunState& r, SalinitySlot slot);

// True for the parts A, B and U, which have a permanent fraction.
bool IsPermanentPart(SlotPart part);

// Ac, Bc or Uc of the run state for the parts A, B and U; 0 for the others.
double PermanentFraction(const TRunState& r, SlotPart part);
