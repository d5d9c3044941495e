#pragma once
// Number text: every number the program writes to a file or shows in a field,
// and every number it reads, goes through these routines. The separator is
// always passed explicitly; nothing here depends on the C locale.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/extended.h"

// Fixed notation with `decimals` decimals, right-aligned in at least `width`
// characters, always with a point (the input file's w:d fields). A value too
// wide for its field takes the characters it needs. Exact ties of the binary
// value round away from zero; a result of zero never carries a minus sign.
std::string FormatFixed(double value, int width, int decimals);
// The same with a chosen separator (the frequency file's "%5.1f").
std::string FormatFixed(double value, int width, int decimals, char sep);

// The result file's "%10.3e": one digit, the separator, two decimals, "E",
// the exponent's sign and three digits, right-aligned in ten characters,
// e.g. " 1.23E+000" and "-4.56E-012". Ties round away from zero; -0 prints as 0.
std::string FormatE10_3(double value, char sep);

// The general number text: at most 15 significant digits, no trailing zeros,
// fixed notation for 1e-5 <= |v| < 1e15, otherwise mantissa, "E" and the
// exponent without padding or plus sign ("1E-6", "-2.5E20"). 0 gives "0".
std::string FloatToText(double value, char sep);

// The general number text when it has at most `width` characters. A longer
// one is replaced by the text of the same value that keeps the most
// significant digits (at most 15, ties of the binary value away from zero)
// within `width` characters, in fixed notation or in the general text's
// exponent form ("1.5E-7"), the fixed one when both keep as many digits:
// "-0.0000123" within 9 gives "-1.23E-5", 1230000000 gives "1.23E9". A value
// that cannot be written within `width` at all gives its one-digit exponent form.
std::string FloatToTextWithin(double value, int width, char sep);

// The exponent form with a fixed number of mantissa decimals: one digit, the
// separator and `decimals` digits (none without decimals), "E" and the
// exponent without padding or plus sign, e.g. "2.42E7", "-9.68E6", "3E9".
// Ties of the binary value round away from zero; 9.996 with one decimal gives
// "1.0E1". Zero, of either sign, gives "0". `decimals` runs from 0 to 14.
std::string FormatExponent(double value, int decimals, char sep);

// Integer as text, no padding.
std::string IntToText(std::int64_t value);

// Strict reading: optional blanks, optional sign, digits with at most one
// separator `sep` (at least one digit), optional exponent (E or e, optional
// sign, digits), optional blanks, nothing else; the result must be finite.
// Returns false (and leaves `out` alone) for anything else: "nan", "inf",
// hexadecimal, "1.5abc", "" and an overflow are not numbers. An underflow reads as 0.
bool TryTextToFloat(std::string_view text, char sep, double& out);
// As TryTextToFloat, throwing ConversionError::NotAFloat(text) on failure.
double TextToFloat(std::string_view text, char sep);

// Strict integer reading: optional blanks, optional sign, decimal digits,
// optional blanks; must fit in 32 bits signed.
bool TryTextToInt(std::string_view text, std::int32_t& out);
// As TryTextToInt, throwing ConversionError::NotAnInteger(text) on failure.
std::int32_t TextToInt(std::string_view text);

// Nearest integer, an exact half going to the even neighbour. Throws RangeError
// when the value is not finite or lies outside the 64-bit range.
std::int64_t RoundHalfEven(Extended value);
