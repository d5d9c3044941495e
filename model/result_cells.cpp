/*
 * Turns values into the fixed-width text cells of the result and frequency files: a value cell
 * formatted with the current decimal separator, a not-applicable cell, or a blank-padded integer.
 */
#include "model/result_cells.h"

#include "platform/core/decimal_separator.h"
#include "platform/core/number_text.h"

std::string ValueCell(double value) { return FormatE10_3(value, DecimalSeparator()); }

std::string CellIf(bool shown, double value) { return shown ? ValueCell(value) : std::string(kNotApplicableCell); }

std::string IntField(long long value, int width) {
    std::string text = IntToText(value);
    // Leading blanks are added only when the text is shorter than width, so 7 in width 3 becomes "
    // 7", while a wider number is returned whole.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}
