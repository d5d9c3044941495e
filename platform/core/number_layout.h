#pragma once
// Layout of the general number text from its rounded significant digits,
// shared by the formatting routines of number_text.h. Nothing here rounds:
// the digits come rounded, the value being d1.d2d3... * 10^exponent.
#include <string>
#include <string_view>

// The digits without their trailing zeros (one digit at least).
std::string_view WithoutTrailingZeros(std::string_view digits);

// Fixed notation of the digits: "123.45", "0.00012", "1200".
std::string FixedLayout(bool negative, std::string_view digits, int exponent, char sep);

// The exponent form: mantissa, "E" and the exponent without padding or plus
// sign ("-1.23E-5", "2E20").
std::string ExponentLayout(bool negative, std::string_view digits, int exponent, char sep);

// The general text of the digits, trailing zeros dropped: fixed notation for
// exponents from -5 to 14, otherwise the exponent form.
std::string GeneralLayout(bool negative, std::string_view digits, int exponent, char sep);
