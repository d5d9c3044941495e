#include "platform/core/line_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The pixel at step t of Bresenham's steps, in closed form: the major axis
// (the longer of the two, x when they are equal) moves one pixel a step, the
// minor one floor(t * minor / major + 1/2) pixels by step t, a half going up.
// The steps give exactly these pixels (err = dx - dy, a move in x when
// 2 err >= -dy, in y when 2 err <= dx), so a line can start where it enters
// the picture instead of walking there pixel by pixel from far outside.
std::int64_t MinorOffset(std::uint64_t t, std::uint64_t minor, std::uint64_t major) {
    // minor and t are below 2^32, so their product fits in 64 unsigned bits.
    const std::uint64_t product = t * minor;
    const std::uint64_t q = product / major;
    const std::uint64_t r = product % major;
    return static_cast<std::int64_t>(q + (2 * r >= major ? 1 : 0));
}

// The steps t (0 <= t < length) at which start + step * t lies in 0 <= v < size.
void StepsInside(std::int64_t start, int step, std::int64_t size, std::int64_t length, std::int64_t& first,
                 std::int64_t& last) {
    if (step > 0) {
        first = -start;
        last = size - 1 - start;
    } else {
        first = start - (size - 1);
        last = start;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, length - 1);
}

}  // namespace

void ForEachLinePixel(PixelPoint from, PixelPoint to, std::int32_t width, std::int32_t height,
                      const std::function<void(PixelPoint, std::int64_t)>& paint) {
    // 64-bit steps: positions far outside a picture must not overflow.
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(to.x) - from.x);
    const std::int64_t dy = std::llabs(static_cast<std::int64_t>(to.y) - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const std::int64_t length = xMajor ? dx : dy;  // pixels of the line, the end one left out
    if (length == 0) return;
    const std::int64_t minorLength = xMajor ? dy : dx;

    // Only the steps whose major coordinate lies in the picture can paint:
    // at most as many as the picture is wide or high.
    std::int64_t first = 0;
    std::int64_t last = -1;
    if (xMajor)
        StepsInside(from.x, sx, width, length, first, last);
    else
        StepsInside(from.y, sy, height, length, first, last);
    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t minor =
            MinorOffset(static_cast<std::uint64_t>(t), static_cast<std::uint64_t>(minorLength),
                        static_cast<std::uint64_t>(length));
        const std::int64_t x = from.x + sx * (xMajor ? t : minor);
        const std::int64_t y = from.y + sy * (xMajor ? minor : t);
        if (x < 0 || x >= width || y < 0 || y >= height) continue;
        paint({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, t);
    }
}

std::vector<PixelPoint> LinePixels(PixelPoint from, PixelPoint to) {
    std::vector<PixelPoint> pixels;
    // A box that holds every position the line passes through.
    const PixelPoint origin{std::min(from.x, to.x), std::min(from.y, to.y)};
    const auto size = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(a) - b) + 1,
                                                                std::numeric_limits<std::int32_t>::max()));
    };
    ForEachLinePixel({from.x - origin.x, from.y - origin.y}, {to.x - origin.x, to.y - origin.y},
                     size(from.x, to.x), size(from.y, to.y),
                     [&](PixelPoint p, std::int64_t) { pixels.push_back({p.x + origin.x, p.y + origin.y}); });
    return pixels;
}
