/*
 * Checks whether the bytes form well-formed UTF-8; if they do not, each byte is re-encoded as the
 * Latin-1 code point of the same value, so DecodeTextBytes always returns UTF-8. A single bad
 * sequence anywhere makes the whole text Latin-1.
 */
#include "output/core/text_decoding.h"

bool IsValidUtf8(const std::string& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned long code;
        unsigned long least;
        // The lead byte gives the number of continuation bytes, the payload bits it carries and
        // the smallest code point that length may hold; a lone continuation byte and 0xF8 and
        // above fall to the else.
        if ((c & 0xE0) == 0xC0) {
            extra = 1, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Fewer than extra bytes after the lead means a sequence cut off at the end of the text.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), anything past 0x10FFFF, and
        // surrogates.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string DecodeTextBytes(const std::string& bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A byte from 0x80 to 0xFF becomes two bytes: 0xE9 gives 0xC3 0xA9 (0xC0|3,
            // 0x80|0x29).
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
