#pragma once
// The canvas on an image: the graph picture of the Graphics page. Lines are
// laid pixel by pixel (the platform's own steps, end pixel left out), rectangles
// filled with half-open edges, texts in one fixed face chosen by name and
// installed with the program's packages, so labels stand at the same pixels
// on every machine.
#include <QFont>
#include <QImage>

#include "platform/core/canvas.h"

// The graph's face: DejaVu Sans, 11 pixels high, without smoothing or hinting.
QFont GraphFont(bool bold);

class ImageCanvas : public Canvas {
public:
    // A fresh white picture of the given size (RGB, no alpha).
    ImageCanvas(int width, int height);

    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void LineTo(PixelPoint to) override;
    void TextOut(PixelPoint at, const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) override;
    std::int32_t TextHeight(const std::string& text) override;

    const QImage& Image() const { return image_; }

private:
    void Plot(std::int64_t x, std::int64_t y, Colour c);
    QImage image_;
};
