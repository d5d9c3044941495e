#include "platform/core/any_separator.h"

#include "platform/core/decimal_separator.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"

double StrToFloatAnySep(const std::string& text) {
    double value = 0;
    if (TryTextToFloat(text, DecimalSeparator(), value)) return value;
    // The switch is visible to everything that formats meanwhile, so it is
    // undone on every path, also when the retry fails too.
    const DecimalSeparatorRestorer restore;
    SetDecimalSeparator(OtherDecimalSeparator(DecimalSeparator()));
    if (!TryTextToFloat(text, DecimalSeparator(), value)) throw ConversionError::NotAFloat(text);
    return value;
}
