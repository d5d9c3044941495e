#pragma once
// The cells that the result file and the frequency file are built from: the
// ten-character value cell, the not-applicable cell and right-aligned integers.
// The output reader takes values back by column, so these widths are fixed.
#include <string>

#include "platform/core/extended.h"

// Written in place of a value cell wherever the quantity does not apply.
inline constexpr const char* kNotApplicableCell = "     -    ";

// "%10.3e" with the decimal separator now in force, e.g. " 1.23E+000", "-4.56E-002".
std::string ValueCell(double value);

// The value cell when `shown`, otherwise the not-applicable cell.
std::string CellIf(bool shown, double value);

// An integer right-aligned in `width` columns (wider when it needs more).
std::string IntField(long long value, int width);

// A fraction or amount counts as present from 0.001 on (a stored 0.001 is present).
inline bool Present(double value) { return value >= kNegligible; }

// A sum of fractions counts as the whole area above 0.999.
inline bool Whole(Extended sum) { return sum > kWhole; }
