// The pixels of a line: Bresenham's steps with the end pixel left out, and
// the early stop once a line has left the picture for good.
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

}  // namespace

void PrintTo(const PixelPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
