// The bitmap header fields read here (little-endian): the file header of 14
// bytes ("BM", file size, two reserved words, the offset of the pixel data),
// then the info header: its size (12 for the oldest layout, 40 or more for
// the others), width, height (negative for top-down rows), planes, bits per
// pixel and, from 40 bytes on, the compression and the pixel data's size.
#include "platform/core/bitmap_header.h"

#include <cstdint>
#include <limits>

#include "platform/core/number_text.h"

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
// Compressions whose pixel data follow from the width, height and bits per
// pixel: none, bit fields, alpha bit fields. The others (run lengths, JPEG,
// PNG) declare their length in the header.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr const char* kHeaderCutShort = "Bitmap image is cut short: its header is incomplete";

std::uint32_t Unsigned(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
    return v;
}

std::int64_t Signed32(const std::string& b, std::size_t at) {
    return static_cast<std::int32_t>(Unsigned(b, at, 4));
}

}  // namespace

bool BitmapCutShort(const std::string& bytes, std::string& reason) {
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint64_t size = bytes.size();
    if (size < kFileHeader + 4) {
        reason = kHeaderCutShort;
        return true;
    }
    const std::uint32_t infoSize = Unsigned(bytes, kFileHeader, 4);
    if (infoSize != kCoreHeader && infoSize < kInfoHeader) return false;  // no layout known: for the decoder
    if (size < kFileHeader + infoSize) {
        reason = kHeaderCutShort;
        return true;
    }
    const std::uint64_t offset = Unsigned(bytes, 10, 4);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = kUncompressed, declared = 0;
    if (infoSize == kCoreHeader) {
        width = Unsigned(bytes, 18, 2);
        height = Unsigned(bytes, 20, 2);
        bits = Unsigned(bytes, 24, 2);
    } else {
        width = Signed32(bytes, 18);
        height = Signed32(bytes, 22);
        bits = Unsigned(bytes, 28, 2);
        compression = Unsigned(bytes, 30, 4);
        declared = Unsigned(bytes, 34, 4);
    }
    std::uint64_t pixels = declared;
    if (compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields) {
        // Rows of whole 32-bit words.
        const std::uint64_t w = static_cast<std::uint64_t>(width < 0 ? -width : width);
        const std::uint64_t h = static_cast<std::uint64_t>(height < 0 ? -height : height);
        const std::uint64_t row = (w * bits + 31) / 32 * 4;
        if (h != 0 && row > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / h) {
            reason = "Bitmap image is not valid: its header declares a picture larger than any file";
            return true;
        }
        pixels = row * h;
    }
    if (offset <= size && pixels <= size - offset) return false;
    const std::uint64_t held = offset < size ? size - offset : 0;
    reason = "Bitmap image is cut short: its pixel data hold " + IntToText(static_cast<std::int64_t>(held)) +
             " of the " + IntToText(static_cast<std::int64_t>(pixels)) + " bytes its header declares";
    return true;
}
