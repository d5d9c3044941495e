// The pixels of a line: Bresenham's steps with the end pixel left out, and
// only the pixels inside the picture painted, however far off the line runs.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/line_pixels.h"

namespace {

using Pixels = std::vector<PixelPoint>;

TEST(LinePixels, EndPixelIsLeftOut) {
    EXPECT_EQ(LinePixels({0, 0}, {3, 0}), (Pixels{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(LinePixels({70, 374}, {70, 371}), (Pixels{{70, 374}, {70, 373}, {70, 372}}));
    EXPECT_EQ(LinePixels({0, 0}, {3, 3}), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(LinePixels({-2, 5}, {-5, 5}), (Pixels{{-2, 5}, {-3, 5}, {-4, 5}}));
    EXPECT_TRUE(LinePixels({4, 4}, {4, 4}).empty());
}

TEST(LinePixels, ShallowLineStepsOnceInY) {
    EXPECT_EQ(LinePixels({0, 0}, {4, 1}), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
}

TEST(LinePixels, JoinedLinesPaintTheMeetingPixelOnce) {
    Pixels path = LinePixels({0, 0}, {0, 2});
    const Pixels on = LinePixels({0, 2}, {3, 2});
    path.insert(path.end(), on.begin(), on.end());
    EXPECT_EQ(path, (Pixels{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
}

TEST(LinePixels, StopsOnceTheLineHasLeftThePicture) {
    std::int64_t count = 0;
    ForEachLinePixel({5, 3}, {2000000000, 3}, 10, 10, [&](PixelPoint, std::int64_t) { ++count; });
    EXPECT_EQ(count, 5);
    count = 0;
    ForEachLinePixel({5, -3}, {5, -2000000000}, 10, 10, [&](PixelPoint, std::int64_t) { ++count; });
    EXPECT_EQ(count, 0);
    // A line coming in from outside is painted where it crosses the picture.
    std::vector<std::int64_t> inside;
    ForEachLinePixel({-3, 2}, {3, 2}, 10, 10, [&](PixelPoint p, std::int64_t i) {
        if (p.x >= 0) inside.push_back(i);
    });
    EXPECT_EQ(inside, (std::vector<std::int64_t>{3, 4, 5}));
}

// Bresenham's steps walked one by one, as a reference for the pixels and their indices.
std::vector<std::pair<PixelPoint, std::int64_t>> Walked(PixelPoint from, PixelPoint to, std::int32_t width,
                                                        std::int32_t height) {
    std::vector<std::pair<PixelPoint, std::int64_t>> out;
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(to.x) - from.x);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(to.y) - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    std::int64_t err = dx + dy;
    std::int64_t x = from.x;
    std::int64_t y = from.y;
    for (std::int64_t index = 0; x != to.x || y != to.y; ++index) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            out.push_back({{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)}, index});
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
    return out;
}

TEST(LinePixels, EveryShortLineHasTheWalkedPixelsAndIndices) {
    // Every line between two points of a 13 x 13 square around a 6 x 5 box:
    // all octants, lines inside, across and beside the box.
    for (std::int32_t x0 = -4; x0 <= 8; ++x0)
        for (std::int32_t y0 = -4; y0 <= 8; ++y0)
            for (std::int32_t x1 = -4; x1 <= 8; ++x1)
                for (std::int32_t y1 = -4; y1 <= 8; ++y1) {
                    std::vector<std::pair<PixelPoint, std::int64_t>> got;
                    ForEachLinePixel({x0, y0}, {x1, y1}, 6, 5,
                                     [&](PixelPoint p, std::int64_t i) { got.push_back({p, i}); });
                    ASSERT_EQ(got, Walked({x0, y0}, {x1, y1}, 6, 5))
                        << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
                }
}

TEST(LinePixels, LongSlantedLinesHaveTheWalkedPixelsAndIndices) {
    const PixelPoint lines[][2] = {
        {{-30000, 7}, {900, 400}},   {{100, -50000}, {3, 300}},     {{700, 40000}, {-20, -333}},
        {{-777, -778}, {1500, 1501}}, {{33333, 250}, {-44444, 251}}, {{5, 5}, {740, 446}},
    };
    for (const auto& line : lines) {
        std::vector<std::pair<PixelPoint, std::int64_t>> got;
        ForEachLinePixel(line[0], line[1], 747, 447, [&](PixelPoint p, std::int64_t i) { got.push_back({p, i}); });
        EXPECT_EQ(got, Walked(line[0], line[1], 747, 447));
    }
}

TEST(LinePixels, ALineFromFarOffThePictureIsNotWalkedThere) {
    // A step line rising from a percentage far above its axis back into the
    // picture: only the pixels in the picture are handed out, starting at
    // the index they have along the whole line.
    std::vector<std::int64_t> indices;
    ForEachLinePixel({300, -20000000}, {300, 200}, 747, 447,
                     [&](PixelPoint, std::int64_t i) { indices.push_back(i); });
    ASSERT_EQ(indices.size(), 200u);
    EXPECT_EQ(indices.front(), 20000000);
    std::int64_t calls = 0;
    ForEachLinePixel({-2000000000, -1000000000}, {2000000000, 1000000000}, 747, 447,
                     [&](PixelPoint, std::int64_t) { ++calls; });
    EXPECT_LE(calls, 747);
    EXPECT_GT(calls, 0);
}

}  // namespace

void PrintTo(const PixelPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
