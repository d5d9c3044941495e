/*
 * Draws the graph picture into an RGB32 image that starts white. Lines and filled rectangles go
 * through Plot, which writes one pixel and drops any that fall outside the image; texts go through
 * QPainter in the face GraphFont gives. TextWidth and TextHeight measure with that same face and
 * bold flag, so a label is as wide as it was measured. Pen, brush, font colour, bold flag and
 * current position come from state_.
 */
#include "platform/qt/image_canvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "platform/core/line_pixels.h"

namespace {

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont GraphFont(bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    // Whole pixels in the picture's own colours, and advances from the face's
    // design, not from a machine's hinting settings.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

ImageCanvas::ImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void ImageCanvas::Plot(std::int64_t x, std::int64_t y, Colour c) {
    // The scan-line write below is only in bounds for pixels inside the image, so every other
    // pixel is dropped here.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)))[x] = qRgb(c.red, c.green, c.blue);
}

void ImageCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    // Clamped to the image, right and bottom left out: left -5, right 3 on a width of 10 fills x 0
    // to 2; right at or before left fills nothing.
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t x1 = std::min<std::int64_t>(right, image_.width());
    const std::int64_t y1 = std::min<std::int64_t>(bottom, image_.height());
    for (std::int64_t y = y0; y < y1; ++y)
        for (std::int64_t x = x0; x < x1; ++x) Plot(x, y, state_.brush);
}

void ImageCanvas::LineTo(PixelPoint to) {
    // A wide pen covers the pixels from width / 2 before the line's pixel on.
    const int w = state_.penStyle == PenStyle::Dotted ? 1 : state_.penWidth;
    // Width 3 gives back 1, covering p.x-1 to p.x+1; width 4 gives back 2, covering p.x-2 to
    // p.x+1.
    const int back = w / 2;
    ForEachLinePixel(state_.pos, to, image_.width() + w, image_.height() + w, [&](PixelPoint p, std::int64_t index) {
        // Dotted lines draw every second pixel of the line, one pixel wide.
        if (state_.penStyle == PenStyle::Dotted && index % 2 == 1) return;
        for (int dy = 0; dy < w; ++dy)
            for (int dx = 0; dx < w; ++dx)
                Plot(static_cast<std::int64_t>(p.x) - back + dx, static_cast<std::int64_t>(p.y) - back + dy, state_.pen);
    });
    // The next LineTo starts where this one ended.
    state_.pos = to;
}

void ImageCanvas::TextOut(PixelPoint at, const std::string& text) {
    const QFont font = GraphFont(state_.bold);
    const QFontMetrics metrics(font);
    const QString s = ToQString(text);
    QPainter painter(&image_);
    painter.setFont(font);
    // The label's box is painted in the brush colour first, as wide as the text's advance and as
    // high as the font's line.
    painter.fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(state_.brush));
    painter.setPen(ToQColor(state_.font));
    // drawText places the baseline, so the ascent is added to make `at` the text's top left.
    painter.drawText(QPoint(at.x, at.y + metrics.ascent()), s);
}

std::int32_t ImageCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(GraphFont(state_.bold)).horizontalAdvance(ToQString(text));
}

// The same height for any text: the font's line height.
std::int32_t ImageCanvas::TextHeight(const std::string&) { return QFontMetrics(GraphFont(state_.bold)).height(); }
