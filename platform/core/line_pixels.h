#pragma once
// The pixels of a straight line between two pixel positions, in drawing
// order from the start, the end pixel left out (so that a line drawn on from
// where the last one ended paints the meeting pixel once). The same steps on
// every machine, so a picture is the same wherever it is drawn.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/canvas.h"

// Bresenham's steps from `from` towards `to`: from itself first, `to` never;
// a line of no length has no pixels. Each pixel inside the box
// 0 <= x < width, 0 <= y < height goes to `paint` with its index along the
// line (0 for `from`, for dotted pens); the pixels outside it are skipped
// without being walked, so a line from far off the picture costs no more than
// one across it.
void ForEachLinePixel(PixelPoint from, PixelPoint to, std::int32_t width, std::int32_t height,
                      const std::function<void(PixelPoint, std::int64_t)>& paint);

// All pixels of the line, without a box (for tests and short lines).
std::vector<PixelPoint> LinePixels(PixelPoint from, PixelPoint to);
