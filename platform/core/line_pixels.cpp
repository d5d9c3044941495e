#include "platform/core/line_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

void ForEachLinePixel(PixelPoint from, PixelPoint to, std::int32_t width, std::int32_t height,
                      const std::function<void(PixelPoint, std::int64_t)>& paint) {
    // 64-bit steps: positions far outside a picture must not overflow.
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(to.x) - from.x);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(to.y) - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    std::int64_t err = dx + dy;
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    // A coordinate that moves only away from the box, or not at all, never
    // brings the line back into it.
    auto leftForGood = [](std::int64_t v, int step, std::int64_t delta, std::int32_t size) {
        if (delta == 0) return v < 0 || v >= size;
        return (step > 0 && v >= size) || (step < 0 && v < 0);
    };
    for (std::int64_t index = 0; x != to.x || y != to.y; ++index) {
        if (leftForGood(x, sx, dx, width) || leftForGood(y, sy, dy, height)) return;
        paint({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, index);
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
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
