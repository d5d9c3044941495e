#include "platform/core/number_text.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/core/errors.h"

namespace {

// Formats with the C library into a string; the formats used here never
// depend on the locale except for the decimal point, which is fixed up by
// the callers (they search for the digits only).
template <typename... Args>
std::string CFormat(const char* format, Args... args) {
    int n = std::snprintf(nullptr, 0, format, args...);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), format, args...);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

void RequireFinite(double value) {
    if (!std::isfinite(value)) throw KorvaneError("Invalid floating point operation");
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the front ("999" becomes "000").
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

bool AllZero(const std::string& digits) {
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

Significand RoundSignificant(double value, int count) {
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

std::string PadLeft(const std::string& s, int width) {
    if (static_cast<int>(s.size()) >= width) return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals) {
    return FormatFixed(value, width, decimals, '.');
}

std::string FormatFixed(double value, int width, int decimals, char sep) {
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

std::string FormatE10_3(double value, char sep) {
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

std::string FloatToText(double value, char sep) {
    RequireFinite(value);
    if (value == 0.0) return "0";
    Significand sig = RoundSignificant(value, 15);
    std::string digits = sig.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int e = sig.exponent;
    std::string out = value < 0 ? "-" : "";
    if (e >= -5 && e < 15) {
        if (e < 0) {
            out += "0";
            out.push_back(sep);
            out += std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= e + 1) {
            out += digits + std::string(static_cast<std::size_t>(e + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(e + 1));
            out.push_back(sep);
            out += digits.substr(static_cast<std::size_t>(e + 1));
        }
    } else {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(sep);
            out += digits.substr(1);
        }
        out.push_back('E');
        out += std::to_string(e);
    }
    return out;
}

namespace {

// Fixed notation of the rounded digits: value = 0.d1d2... * 10^(exponent + 1).
std::string FixedText(bool negative, const std::string& digits, int exponent, char sep) {
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0";
        out.push_back(sep);
        out += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        out += digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out.push_back(sep);
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

// The general text's exponent form of the rounded digits ("-1.23E-5").
std::string ExponentText(bool negative, const std::string& digits, int exponent, char sep) {
    std::string out = negative ? "-" : "";
    out.push_back(digits[0]);
    if (digits.size() > 1) {
        out.push_back(sep);
        out += digits.substr(1);
    }
    out.push_back('E');
    out += std::to_string(exponent);
    return out;
}

}  // namespace

std::string FloatToTextWithin(double value, int width, char sep) {
    std::string general = FloatToText(value, sep);
    if (static_cast<int>(general.size()) <= width) return general;
    const bool negative = value < 0;
    std::string last;
    for (int count = 15; count >= 1; --count) {
        Significand sig = RoundSignificant(value, count);
        std::string digits = sig.digits;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        std::string fixed = FixedText(negative, digits, sig.exponent, sep);
        if (static_cast<int>(fixed.size()) <= width) return fixed;
        last = ExponentText(negative, digits, sig.exponent, sep);
        if (static_cast<int>(last.size()) <= width) return last;
    }
    return last;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

bool TryTextToFloat(std::string_view text, char sep, double& out) {
    std::string_view t = Trim(text);
    std::string normal;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal.push_back(t[i++]);
    int digitCount = 0;
    bool seenSep = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (IsDigit(c)) {
            normal.push_back(c);
            ++digitCount;
        } else if (c == sep && !seenSep) {
            normal.push_back('.');
            seenSep = true;
        } else {
            break;
        }
    }
    if (digitCount == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) normal.push_back(t[i++]);
        int expDigits = 0;
        for (; i < t.size() && IsDigit(t[i]); ++i, ++expDigits) normal.push_back(t[i]);
        if (expDigits == 0) return false;
    }
    if (i != t.size()) return false;
    char* end = nullptr;
    double v = strtod_l(normal.c_str(), &end, CLocale());
    if (end != normal.c_str() + normal.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double TextToFloat(std::string_view text, char sep) {
    double v = 0;
    if (!TryTextToFloat(text, sep, v)) throw ConversionError::NotAFloat(std::string(text));
    return v;
}

bool TryTextToInt(std::string_view text, std::int32_t& out) {
    std::string_view t = Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return false;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) return false;
        v = v * 10 + (t[i] - '0');
        if (v > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return false;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t TextToInt(std::string_view text) {
    std::int32_t v = 0;
    if (!TryTextToInt(text, v)) throw ConversionError::NotAnInteger(std::string(text));
    return v;
}

std::int64_t RoundHalfEven(Extended value) {
    if (!std::isfinite(value)) throw RangeError();
    Extended r = std::nearbyintl(value);  // default rounding mode: to nearest, ties to even
    if (r < static_cast<Extended>(std::numeric_limits<std::int64_t>::min()) ||
        r >= -static_cast<Extended>(std::numeric_limits<std::int64_t>::min()))
        throw RangeError();
    return static_cast<std::int64_t>(r);
}
