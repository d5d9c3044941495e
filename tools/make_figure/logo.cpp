/*
 * Paints the 120 x 120 logo. Inside a circular clip it lays down full-width strips of sky, water
 * and soil, then adds a water drop and a seedling. Last, with clipping turned off, it strokes the
 * badge's outline ring. The clip trims the strips and shapes to the circle, and the ring is drawn
 * unclipped so its whole 3-pixel pen width shows across the circle's edge.
 */
#include <QPainterPath>

#include "drawing.h"
#include "pictures.h"

// A round badge: sky with a water drop above, a brown soil profile with a
// green seedling below, and a band of water between them.
QImage DrawLogo() {
    QImage picture = NewPicture(120, 120);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(6, 6, 108, 108);
    QPainterPath circle;
    circle.addEllipse(badge);
    // The corners outside the circle keep NewPicture's white background.
    painter.setClipPath(circle);

    painter.fillRect(QRectF(0, 0, 120, 66), QColor(196, 226, 247));   // sky
    painter.fillRect(QRectF(0, 66, 120, 10), QColor(52, 120, 196));   // water
    painter.fillRect(QRectF(0, 76, 120, 44), QColor(150, 105, 62));   // soil
    painter.setPen(QPen(QColor(120, 82, 46), 1.4));
    // Two darker lines at y 88 and 100 divide the soil into layers.
    for (double y : {88.0, 100.0}) painter.drawLine(QPointF(0, y), QPointF(120, y));
    painter.setPen(QPen(QColor(235, 245, 255), 1.6));
    // The wave arcs start at x 10, 28, 46, 64, 82 and 100, six in all. Each is the upper half (0
    // to 180 degrees, in sixteenths) of a 10 x 6 box lying in the water band.
    for (double x = 10; x < 116; x += 18) {
        painter.drawArc(QRectF(x, 68, 10, 6), 0, 180 * 16);
    }

    // The water drop, upper left.
    QPainterPath drop;
    drop.moveTo(40, 18);
    drop.cubicTo(52, 34, 56, 42, 50, 50);
    drop.cubicTo(45, 57, 35, 57, 30, 50);
    // The third curve closes back on the drop's point at (40, 18), so the outline is one closed
    // shape.
    drop.cubicTo(24, 42, 28, 34, 40, 18);
    painter.setPen(QPen(QColor(30, 80, 150), 1.5));
    painter.setBrush(QColor(64, 140, 214));
    painter.drawPath(drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 238, 252));
    painter.drawEllipse(QRectF(33, 38, 5, 8));

    // The seedling, right of centre, rooted in the soil.
    painter.setPen(QPen(QColor(48, 120, 40), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(78, 74), QPointF(78, 40));
    painter.setPen(QPen(QColor(235, 220, 190), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The roots start at y 76, where the soil begins, and are drawn in a light colour so they
    // stand out against the brown.
    painter.drawLine(QPointF(78, 76), QPointF(72, 92));
    painter.drawLine(QPointF(78, 76), QPointF(85, 94));
    painter.drawLine(QPointF(78, 80), QPointF(79, 100));
    painter.setPen(QPen(QColor(35, 100, 30), 1.2));
    painter.setBrush(QColor(86, 170, 60));
    QPainterPath left;
    left.moveTo(78, 54);
    left.cubicTo(70, 40, 60, 40, 56, 44);
    left.cubicTo(60, 54, 70, 56, 78, 54);
    painter.drawPath(left);
    QPainterPath right;
    right.moveTo(78, 46);
    right.cubicTo(86, 30, 98, 28, 102, 32);
    right.cubicTo(98, 44, 88, 48, 78, 46);
    painter.drawPath(right);

    // Clipping is switched off here so the whole outline ring is painted, including the part
    // outside the circle.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(40, 60, 90), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(badge);
    return picture;
}
