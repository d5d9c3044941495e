#pragma once
// A hostile JPEG made from a valid one: its frame header declares another
// size (a few hundred bytes can declare gigabytes of pixels), and its scan
// data are cut off after the scan header, so the file stays tiny.
#include <cstddef>
#include <string>

// The bytes of `jpeg` with the width and height of its frame header (SOF0 to
// SOF2) replaced, up to the end of its first scan header, then the end
// marker. Empty when `jpeg` holds no frame or scan header.
inline std::string JpegDeclaring(const std::string& jpeg, unsigned width, unsigned height) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    std::string out = jpeg.substr(0, 2);  // start of image
    bool frame = false;
    for (std::size_t at = 2; at + 4 <= jpeg.size() && byte(at) == 0xFF;) {
        const unsigned marker = byte(at + 1);
        const std::size_t length = byte(at + 2) * 256u + byte(at + 3);
        if (at + 2 + length > jpeg.size()) return {};
        std::string segment = jpeg.substr(at, 2 + length);
        if (marker >= 0xC0 && marker <= 0xC2) {
            // Marker, length, precision, then height and width, high byte first.
            segment[5] = static_cast<char>(height >> 8);
            segment[6] = static_cast<char>(height & 0xFF);
            segment[7] = static_cast<char>(width >> 8);
            segment[8] = static_cast<char>(width & 0xFF);
            frame = true;
        }
        out += segment;
        if (marker == 0xDA) return frame ? out + "\xFF\xD9" : std::string();
        at += 2 + length;
    }
    return {};
}
