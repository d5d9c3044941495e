#pragma once
// The number formatting as it was first written, on the C library's printf
// with 25 digits past the cut to find the ties. Kept only as the reference the
// faster formatting in platform/core is compared with, value by value.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/number_layout.h"

namespace reference {

// The C library's text of `value` in `format`, which takes a precision.
inline std::string CFormat(const char* format, int precision, double value) {
    // The largest double has 309 integer digits.
    std::vector<char> buf(static_cast<std::size_t>(precision) + 400);
    const int n = std::snprintf(buf.data(), buf.size(), format, precision, value);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

inline void RequireFinite(double value) {
    if (!std::isfinite(value)) throw KorvaneError("Invalid floating point operation");
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the front ("999" becomes "000").
inline bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

inline bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// Significant digits and decimal exponent of |value|, rounded to `count`
// digits with exact ties going away from zero. The C library prints the exact
// binary value far enough (count + 25 digits) that a digit string "5000..."
// past the cut can only come from an exact tie, and any other value past a
// half is rounded up as well, so "first dropped digit >= 5" is the whole rule.
struct Significand {
    std::string digits;  // exactly `count` digits, first one non-zero unless the value is 0
    int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1)
};

inline Significand RoundSignificant(double value, int count) {
    Significand result;
    double mag = std::fabs(value);
    if (mag == 0.0) {
        result.digits.assign(static_cast<std::size_t>(count), '0');
        return result;
    }
    std::string s = CFormat("%.*e", count + 25, mag);
    // s looks like "d<point>ddddd...e[+-]xx"
    std::size_t epos = s.find_first_of("eE");
    std::string all;
    for (std::size_t i = 0; i < epos; ++i)
        if (s[i] >= '0' && s[i] <= '9') all.push_back(s[i]);
    int exponent = std::atoi(s.c_str() + epos + 1);
    std::string kept = all.substr(0, static_cast<std::size_t>(count));
    if (all[static_cast<std::size_t>(count)] >= '5') {
        if (IncrementDigits(kept)) {
            kept.assign(static_cast<std::size_t>(count), '0');
            kept[0] = '1';
            ++exponent;
        }
    }
    result.digits = kept;
    result.exponent = exponent;
    return result;
}

inline std::string PadLeft(const std::string& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

inline std::string FormatFixed(double value, int width, int decimals, char sep) {
    RequireFinite(value);
    std::string s = CFormat("%.*f", decimals + 25, std::fabs(value));
    std::size_t point = s.find_first_not_of("0123456789");
    std::string intPart = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    std::string digits = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    if (frac[static_cast<std::size_t>(decimals)] >= '5' && IncrementDigits(digits)) digits = "1" + digits;
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string out;
    if (value < 0 && !AllZero(digits)) out.push_back('-');
    out += digits.substr(0, intLen);
    if (decimals > 0) {
        out.push_back(sep);
        out += digits.substr(intLen);
    }
    return PadLeft(out, width);
}

inline std::string FormatE10_3(double value, char sep) {
    RequireFinite(value);
    Significand sig = RoundSignificant(value, 3);
    int exponent = AllZero(sig.digits) ? 0 : sig.exponent;
    std::string out;
    if (value < 0 && !AllZero(sig.digits)) out.push_back('-');
    out.push_back(sig.digits[0]);
    out.push_back(sep);
    out += sig.digits.substr(1);
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    std::string e = std::to_string(std::abs(exponent));
    out += std::string(e.size() < 3 ? 3 - e.size() : 0, '0') + e;
    return PadLeft(out, 10);
}

// The layout of the digits is the program's own; only the rounding is the reference's.
inline std::string FloatToText(double value, char sep) {
    RequireFinite(value);
    if (value == 0.0) return "0";
    const Significand sig = RoundSignificant(value, 15);
    return GeneralLayout(value < 0, sig.digits, sig.exponent, sep);
}

}  // namespace reference
