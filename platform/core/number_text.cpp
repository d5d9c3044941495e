#include "platform/core/number_text.h"

#include <locale.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/number_layout.h"

namespace {

void RequireFinite(double value) {
    if (!std::isfinite(value)) throw KorvaneError("Invalid floating point operation");
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// The exact value of a positive finite double as digits * 10^exponent with no
// trailing zeros in `digits`, when those digits fit in 64 bits. Every double is
// m * 2^e exactly; for e < 0 that is m * 5^-e / 10^-e, for e >= 0 an integer.
bool ShortExactDecimal(double mag, std::uint64_t& digits, int& exponent) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(mag);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;  // subnormal
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    if (m == 0) return false;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    if (e < 0) {
        // m is odd, so m * 5^-e has no factor 2 and hence no trailing zero.
        if (-e > 27) return false;  // 5^28 alone exceeds 64 bits
        for (int k = 0; k < -e; ++k) {
            if (m > kMax / 5) return false;
            m *= 5;
        }
        digits = m;
        exponent = e;
        return true;
    }
    // The integer's trailing zeros are its pairs of a factor 2 and a factor 5.
    int tens = 0;
    while (tens < e && m % 5 == 0) {
        m /= 5;
        ++tens;
    }
    const int shift = e - tens;
    if (shift >= 64 || m > (kMax >> shift)) return false;
    digits = m << shift;
    exponent = tens;
    return true;
}

int DigitCount(std::uint64_t n) {
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// The rounding rule of every number written: half away from zero, on the
// value's digits 25 places past the cut (a first dropped digit of 5 or more
// rounds up), as the printf-based formatting that the tests keep as their
// reference did. An exact tie is found from the value's short exact decimal.
// Otherwise the correctly rounded text four digits past the cut decides; it
// gives the same answer unless those four digits read "5000", and only then,
// within a hair of a tie, are the 25 digits written out.
constexpr int kCheckDigits = 4;
constexpr int kNearTieDigits = 25;

// Significant digits and decimal exponent of |value|, rounded to `count` digits.
struct Significand {
    static constexpr int kMaxCount = 15;
    char digits[kMaxCount];  // `count` digits, the first one non-zero unless the value is 0
    int count = 0;
    int exponent = 0;        // value = d1.d2d3... * 10^exponent
    bool IsZero() const { return std::all_of(digits, digits + count, [](char c) { return c == '0'; }); }
};

// `count` significant digits of mag and `extra` more, correctly rounded: the
// digits without the point into `all`, the decimal exponent returned.
int ScientificDigits(double mag, int count, int extra, char* all) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, count + extra - 1);
    const char* e = std::find(buf, r.ptr, 'e');
    for (const char* p = buf; p != e; ++p)
        if (*p != '.') *all++ = *p;
    int exponent = 0;
    for (const char* p = e + 2; p != r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    return e[1] == '-' ? -exponent : exponent;
}

bool NearTie(const char* cut) { return std::memcmp(cut, "5000", kCheckDigits) == 0; }

// Adds one unit in the last place of the digits [first, last); returns true
// when the carry runs out of the front ("999" becomes "000").
bool IncrementDigits(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

Significand RoundSignificant(double value, int count) {
    Significand result;
    result.count = count;
    const double mag = std::fabs(value);
    if (mag == 0.0) {
        std::fill(result.digits, result.digits + count, '0');
        return result;
    }
    std::uint64_t exact = 0;
    int exact10 = 0;
    if (ShortExactDecimal(mag, exact, exact10) && DigitCount(exact) == count + 1 && exact % 10 == 5) {
        // An exact tie goes away from zero.
        std::uint64_t kept = exact / 10 + 1;
        result.exponent = exact10 + count;
        if (DigitCount(kept) > count) {  // 999 and a half became 1000
            kept /= 10;
            ++result.exponent;
        }
        for (int i = count - 1; i >= 0; --i, kept /= 10) result.digits[i] = static_cast<char>('0' + kept % 10);
        return result;
    }
    char all[Significand::kMaxCount + kNearTieDigits + 1];
    int exponent = ScientificDigits(mag, count, kCheckDigits, all);
    if (NearTie(all + count)) exponent = ScientificDigits(mag, count, kNearTieDigits, all);
    std::copy(all, all + count, result.digits);
    if (all[count] >= '5' && IncrementDigits(result.digits, result.digits + count)) {
        result.digits[0] = '1';
        ++exponent;
    }
    result.exponent = exponent;
    return result;
}

// The integer and fraction digits of |value| with `decimals` fraction digits
// and `extra` more, correctly rounded; the point's position is returned.
std::size_t FixedDigits(double mag, int decimals, int extra, std::string& all) {
    // The largest double has 309 integer digits.
    all.resize(static_cast<std::size_t>(320 + decimals + extra));
    const auto r = std::to_chars(all.data(), all.data() + all.size(), mag, std::chars_format::fixed, decimals + extra);
    all.resize(static_cast<std::size_t>(r.ptr - all.data()));
    const std::size_t point = all.find('.');
    all.erase(point, 1);
    return point;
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
    const double mag = std::fabs(value);
    const std::size_t d = static_cast<std::size_t>(decimals);
    std::string digits;  // integer digits (at least one) and `decimals` fraction digits
    std::uint64_t exact = 0;
    int exact10 = 0;
    if (ShortExactDecimal(mag, exact, exact10) && exact10 == -(decimals + 1) && exact % 10 == 5) {
        // An exact tie goes away from zero.
        digits = std::to_string(exact / 10 + 1);
        if (digits.size() < d + 1) digits.insert(0, d + 1 - digits.size(), '0');
    } else {
        std::string all;
        std::size_t point = FixedDigits(mag, decimals, kCheckDigits, all);
        if (NearTie(all.data() + point + d)) point = FixedDigits(mag, decimals, kNearTieDigits, all);
        digits = all.substr(0, point + d);
        if (all[point + d] >= '5' && IncrementDigits(digits.data(), digits.data() + digits.size()))
            digits.insert(0, 1, '1');
    }
    const std::size_t intLen = digits.size() - d;
    std::string out;
    if (value < 0 && !AllZero(digits)) out.push_back('-');
    out.append(digits, 0, intLen);
    if (decimals > 0) {
        out.push_back(sep);
        out.append(digits, intLen, d);
    }
    return PadLeft(out, width);
}

std::string FormatE10_3(double value, char sep) {
    RequireFinite(value);
    const Significand sig = RoundSignificant(value, 3);
    const bool zero = sig.IsZero();
    // A double's decimal exponent has at most three digits, so the cell is always full.
    const int exponent = zero ? 0 : sig.exponent;
    const int e = std::abs(exponent);
    const char cell[10] = {value < 0 && !zero ? '-' : ' ',
                           sig.digits[0],
                           sep,
                           sig.digits[1],
                           sig.digits[2],
                           'E',
                           exponent < 0 ? '-' : '+',
                           static_cast<char>('0' + e / 100),
                           static_cast<char>('0' + e / 10 % 10),
                           static_cast<char>('0' + e % 10)};
    return std::string(cell, sizeof cell);
}

std::string FloatToText(double value, char sep) {
    RequireFinite(value);
    if (value == 0.0) return "0";
    const Significand sig = RoundSignificant(value, 15);
    return GeneralLayout(value < 0, std::string_view(sig.digits, static_cast<std::size_t>(sig.count)), sig.exponent,
                         sep);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
    return digits;
}

std::string FixedLayout(bool negative, std::string_view digits, int exponent, char sep) {
    std::string out = negative ? "-" : "";
    if (exponent < 0) {
        out += "0";
        out.push_back(sep);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        out.push_back(sep);
        out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

std::string ExponentLayout(bool negative, std::string_view digits, int exponent, char sep) {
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

std::string GeneralLayout(bool negative, std::string_view digits, int exponent, char sep) {
    const std::string_view kept = WithoutTrailingZeros(digits);
    if (exponent >= -5 && exponent < 15) return FixedLayout(negative, kept, exponent, sep);
    return ExponentLayout(negative, kept, exponent, sep);
}

std::string FloatToTextWithin(double value, int width, char sep) {
    std::string general = FloatToText(value, sep);
    if (static_cast<int>(general.size()) <= width) return general;
    const bool negative = value < 0;
    std::string last;
    for (int count = 15; count >= 1; --count) {
        const Significand sig = RoundSignificant(value, count);
        const std::string_view digits =
            WithoutTrailingZeros(std::string_view(sig.digits, static_cast<std::size_t>(sig.count)));
        std::string fixed = FixedLayout(negative, digits, sig.exponent, sep);
        if (static_cast<int>(fixed.size()) <= width) return fixed;
        last = ExponentLayout(negative, digits, sig.exponent, sep);
        if (static_cast<int>(last.size()) <= width) return last;
    }
    return last;
}

std::string FormatExponent(double value, int decimals, char sep) {
    RequireFinite(value);
    if (decimals < 0 || decimals >= Significand::kMaxCount) throw RangeError();
    if (value == 0.0) return "0";
    // Trailing zeros are kept: every label of an axis shows as many decimals.
    const Significand sig = RoundSignificant(value, decimals + 1);
    return ExponentLayout(value < 0, std::string_view(sig.digits, static_cast<std::size_t>(sig.count)), sig.exponent,
                          sep);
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
