/*
 * Provides shared painting helpers for the picture generators: a font sized in pixels, arrows made
 * of a polyline plus a filled triangular head, text placed by its top-left corner or centred in a
 * box, and a filled blank image. Every helper that takes a painter saves and restores it, so the
 * caller's pen, brush and font come back unchanged.
 */
#include "drawing.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

QFont PixelFont(int pixels, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The head's two back corners lie `head` pixels behind the tip, 0.45 radians to either side of the
// shaft. For an arrow from (0,0) to (10,0) with head 8, the corners land near (2.8, 3.5) and (2.8,
// -3.5).
static void DrawHead(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double head) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF left = to - QPointF(head * std::cos(angle - 0.45), head * std::sin(angle - 0.45));
    const QPointF right = to - QPointF(head * std::cos(angle + 0.45), head * std::sin(angle + 0.45));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({to, left, right}));
    painter.restore();
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width,
               double head) {
    DrawPathArrow(painter, {from, to}, colour, width, head);
}

void DrawPathArrow(QPainter& painter, std::initializer_list<QPointF> points, const QColor& colour,
                   double width, double head) {
    // With fewer than two points there is no direction to draw, so nothing is painted.
    if (points.size() < 2) return;
    QPolygonF line(points);
    // Stop the shaft short of the tip so that its square end does not poke
    // through the head.
    const QPointF tip = line.last();
    const QPointF before = line[line.size() - 2];
    const double length = std::hypot(tip.x() - before.x(), tip.y() - before.y());
    // The tip is pulled back along the last segment by 0.6 of the head length. With head 8 and a
    // 26-pixel segment, the shaft stops 4.8 pixels short. A segment no longer than the head keeps
    // its full length.
    if (length > head) line.last() = tip + (before - tip) * ((head * 0.6) / length);
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.restore();
    // The head is aimed with `before` and the saved `tip`, not the shortened line, so its
    // direction and point stay exact.
    DrawHead(painter, before, tip, colour, head);
}

void DrawText(QPainter& painter, QPointF at, const QString& text, const QColor& colour) {
    painter.save();
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    // drawText takes a baseline point. Adding the font's ascent makes `at` the top-left corner of
    // the text.
    painter.drawText(at + QPointF(0, metrics.ascent()), text);
    painter.restore();
}

void DrawCentred(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
    painter.save();
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

QImage NewPicture(int width, int height, const QColor& background) {
    // The format has no alpha channel, so the fill colour covers every pixel.
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(background);
    return picture;
}
