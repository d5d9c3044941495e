/*
 * Maps each rotation key to a fixed table of the root-zone salinity slots it uses, giving for each
 * slot its title, the run-state slot, the part of the area it stands for, its cell and the rules
 * for its block and frequency entries. RotationSlots picks the table for the key in force. The
 * helper functions below read a slot's current salinity and a permanent part's fraction from the
 * run state, so callers can walk a layout's entries without knowing the key.
 */
#include "model/rotation_slots.h"

#include "model/run_state.h"

namespace {

using S = SalinitySlot;
using P = SlotPart;
using C = SalinityCell;
using BR = BlockRule;
using FR = FrequencyRule;

// Keys 0 and 10 may lack any permanent part; the rest's salinity is titled
// C0* in the block, and for keys 5, 6 and 7 it stands in the C1* cell while its
// frequency entry is titled C0*. Key 1's entries fill seven lines, not eight.
const RotationSlotLayout kKey0{{{"CrA", S::CrA, P::A, C::CrA, BR::PartPresent, FR::FractionAndSalinityPresent},
                                {"CrB", S::CrB, P::B, C::CrB, BR::PartPresent, FR::FractionAndSalinityPresent},
                                {"CrU", S::CrU, P::U, C::CrU, BR::PartPresent, FR::FractionAndSalinityPresent},
                                {"C0*", S::CrStar, P::Rest, C::C0, BR::UnlessPartsWhole, FR::None}},
                               4, 8, false};
// Under key 1 the rotated rest sits in slot CrA under the title C1*, and U is the permanent part.
const RotationSlotLayout kKey1{{{"C1*", S::CrA, P::Rest, C::C1, BR::UnlessPartsWhole, FR::SalinityPresent},
                                {"CrU", S::CrU, P::U, C::CrU, BR::Always, FR::SalinityPresent}},
                               2, 7, true};
const RotationSlotLayout kKey2{{{"CrA", S::CrA, P::A, C::CrA, BR::Always, FR::SalinityPresent},
                                {"C2*", S::CrB, P::Rest, C::C2, BR::UnlessPartsWhole, FR::SalinityPresent}},
                               2, 8, true};
const RotationSlotLayout kKey3{{{"C3*", S::CrA, P::Rest, C::C3, BR::UnlessPartsWhole, FR::SalinityPresent},
                                {"CrB", S::CrB, P::B, C::CrB, BR::Always, FR::SalinityPresent}},
                               2, 8, true};
// Key 4 has one entry: slot CrA holds the whole, fully rotated area, and its frequency entry is
// always written.
const RotationSlotLayout kKey4{{{"Cr4", S::CrA, P::Whole, C::Cr4, BR::Always, FR::Always}}, 1, 8, true};
// For keys 5, 6 and 7 the two permanent parts keep their own slots, and the rotated remainder sits
// in CrStar, written in the C1 cell.
const RotationSlotLayout kKey5{{{"CrA", S::CrA, P::A, C::CrA, BR::Always, FR::SalinityPresent},
                                {"CrB", S::CrB, P::B, C::CrB, BR::Always, FR::SalinityPresent},
                                {"C0*", S::CrStar, P::Rest, C::C1, BR::UnlessPartsWhole, FR::SalinityPresent}},
                               3, 8, false};
const RotationSlotLayout kKey6{{{"CrA", S::CrA, P::A, C::CrA, BR::Always, FR::SalinityPresent},
                                {"CrU", S::CrU, P::U, C::CrU, BR::Always, FR::SalinityPresent},
                                {"C0*", S::CrStar, P::Rest, C::C1, BR::UnlessPartsWhole, FR::SalinityPresent}},
                               3, 8, false};
const RotationSlotLayout kKey7{{{"CrB", S::CrB, P::B, C::CrB, BR::Always, FR::SalinityPresent},
                                {"CrU", S::CrU, P::U, C::CrU, BR::Always, FR::SalinityPresent},
                                {"C0*", S::CrStar, P::Rest, C::C1, BR::UnlessPartsWhole, FR::SalinityPresent}},
                               3, 8, false};
const RotationSlotLayout kKey10{{{"CrA", S::CrA, P::A, C::CrA, BR::PartPresent, FR::FractionAndSalinityPresent},
                                 {"CrB", S::CrB, P::B, C::CrB, BR::PartPresent, FR::FractionAndSalinityPresent},
                                 {"CrU", S::CrU, P::U, C::CrU, BR::PartPresent, FR::FractionAndSalinityPresent},
                                 {"C0*", S::CrStar, P::Rest, C::C0, BR::UnlessPartsWhole, FR::UcAndSalinityPresent}},
                                4, 8, false};
// Has no entries and a count of 0, so a caller that walks a layout's entries writes nothing.
const RotationSlotLayout kNoKey{{}, 0, 8, false};

}  // namespace

// Returns a reference to a static table, so it stays valid for the whole run. Keys 8, 9 and any
// value outside those listed get kNoKey; for example, Kr 6 gives the A and U permanent parts plus
// the remainder.
const RotationSlotLayout& RotationSlots(int Kr) {
    switch (Kr) {
        case 0: return kKey0;
        case 1: return kKey1;
        case 2: return kKey2;
        case 3: return kKey3;
        case 4: return kKey4;
        case 5: return kKey5;
        case 6: return kKey6;
        case 7: return kKey7;
        case 10: return kKey10;
        default: return kNoKey;
    }
}

// Reads the slot's current value, not its start-of-step copy. The final return 0 is reached only
// for a value outside the four enumerators.
double SlotSalinity(const TRunState& r, SalinitySlot slot) {
    switch (slot) {
        case SalinitySlot::CrA: return r.CrA;
        case SalinitySlot::CrB: return r.CrB;
        case SalinitySlot::CrU: return r.CrU;
        case SalinitySlot::CrStar: return r.CrStar;
    }
    return 0;
}

// Rest and Whole are not permanent parts, so they never have a fraction of their own.
bool IsPermanentPart(SlotPart part) { return part == SlotPart::A || part == SlotPart::B || part == SlotPart::U; }

// Ac, Bc and Uc are the smallest season fractions that ClassifyRotation found. Rest and Whole give
// 0.
double PermanentFraction(const TRunState& r, SlotPart part) {
    switch (part) {
        case SlotPart::A: return r.Ac;
        case SlotPart::B: return r.Bc;
        case SlotPart::U: return r.Uc;
        case SlotPart::Rest:
        case SlotPart::Whole: break;
    }
    return 0;
}
