/*
 * Paints the two 260 x 200 cartoons. DrawOutputCartoon builds a field in cross-section: sun, rain
 * cloud, soil, a curved water table, a salt crust and two rows of plants. DrawGraphicsCartoon
 * builds an easel that holds a chart with two curves and a pencil. Both start from NewPicture,
 * turn on antialiasing and paint back to front, so each shape covers whatever was painted before
 * it. DrawSun and DrawPlant wrap their pen and brush changes in save and restore, so the caller's
 * painter is unchanged after them.
 */
#include <QPainterPath>
#include <QRandomGenerator>

#include "drawing.h"
#include "pictures.h"

namespace {

void DrawSun(QPainter& painter, QPointF centre, double radius) {
    painter.save();
    painter.setPen(QPen(QColor(240, 170, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays at steps of pi/6 (30 degrees). In Qt's downward y, i = 3 gives pi/2 and points
    // straight down. Each ray runs from 4 to 11 pixels beyond the disc's edge, leaving a gap
    // between rays and disc.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 3.14159265 / 6;
        painter.drawLine(centre + QPointF(std::cos(angle), std::sin(angle)) * (radius + 4),
                         centre + QPointF(std::cos(angle), std::sin(angle)) * (radius + 11));
    }
    painter.setPen(QPen(QColor(230, 150, 10), 1.5));
    painter.setBrush(QColor(255, 210, 60));
    painter.drawEllipse(centre, radius, radius);
    // A friendly face.
    painter.setPen(QPen(QColor(150, 90, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(centre + QPointF(-5, -3));
    painter.drawPoint(centre + QPointF(5, -3));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from 3 o'clock. The span
    // from 200 to 340 degrees is therefore the lower part of the 14 x 11 box, which curves the
    // mouth into a smile.
    painter.drawArc(QRectF(centre.x() - 7, centre.y() - 4, 14, 11), 200 * 16, 140 * 16);
    painter.restore();
}

// `wilted` changes three things: the colours turn yellowish, the stem tip moves 10 pixels right
// and down to 70% of the height, and the leaves drop. With height 28 a wilted tip lands at base +
// (10, -19.6); with height 38 a healthy tip lands at base + (0, -38).
void DrawPlant(QPainter& painter, QPointF base, double height, bool wilted) {
    painter.save();
    const QColor stem = wilted ? QColor(150, 140, 60) : QColor(50, 130, 45);
    const QColor leaf = wilted ? QColor(190, 175, 80) : QColor(90, 175, 65);
    painter.setPen(QPen(stem, 2.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(base);
    const QPointF top = wilted ? base + QPointF(10, -height * 0.7) : base + QPointF(0, -height);
    // The control point sits straight above the base at 70% of the height. A healthy stem
    // therefore stays vertical, while a wilted one bends over towards its lower, shifted tip.
    path.quadTo(base + QPointF(0, -height * 0.7), top);
    painter.drawPath(path);
    painter.setPen(QPen(stem.darker(120), 1));
    painter.setBrush(leaf);
    // side -1 mirrors the leaf to the left and +1 to the right. Both leaves start on the stem at
    // 45% of the height.
    for (int side : {-1, 1}) {
        const QPointF at = base + QPointF(0, -height * 0.45);
        QPainterPath blade;
        blade.moveTo(at);
        // Screen y grows downward. A wilted leaf's tip (2 + droop) therefore ends 12 pixels below
        // its base, and a healthy one ends 4 pixels above it.
        const double droop = wilted ? 10 : -6;
        blade.cubicTo(at + QPointF(side * 6, -8 + droop), at + QPointF(side * 11, -5 + droop),
                      at + QPointF(side * 15, 2 + droop));
        blade.cubicTo(at + QPointF(side * 9, 3 + droop), at + QPointF(side * 4, 3), at);
        painter.drawPath(blade);
    }
    painter.restore();
}

}  // namespace

// A field in cross-section: a happy crop on the leached side, a wilting one
// where salt has crept up with a shallow water table.
QImage DrawOutputCartoon() {
    QImage picture = NewPicture(260, 200, QColor(232, 243, 252));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSun(painter, QPointF(212, 40), 17);

    // A little cloud with rain over the left field.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Four overlapping 14 x 10 ellipses with no outline merge into one cloud shape.
    for (QPointF c : {QPointF(48, 34), QPointF(64, 28), QPointF(80, 34), QPointF(64, 38)}) painter.drawEllipse(c, 14, 10);
    painter.setPen(QPen(QColor(70, 130, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    // x takes the values 46, 55, 64, 73 and 82, giving five slanted strokes. Each stroke is 10
    // pixels long and leans 3 pixels to the left.
    for (double x = 46; x < 86; x += 9) painter.drawLine(QPointF(x, 50), QPointF(x - 3, 60));

    // Soil and groundwater.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(168, 122, 76));
    painter.drawRect(QRectF(0, 110, 260, 90));
    painter.setBrush(QColor(120, 160, 205));
    // The fill lies under a curve that rises from y = 178 at the left to 128 at the right, so the
    // water is nearest the surface under the salty right-hand field.
    QPainterPath water;
    water.moveTo(0, 178);
    water.cubicTo(90, 176, 150, 140, 260, 128);
    water.lineTo(260, 200);
    water.lineTo(0, 200);
    water.closeSubpath();
    painter.drawPath(water);
    painter.setPen(QPen(QColor(40, 90, 160), 1.4, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    QPainterPath table;
    table.moveTo(0, 178);
    // This curve repeats the upper edge of `water` exactly. If one is changed without the other,
    // the dashed line and the blue fill come apart.
    table.cubicTo(90, 176, 150, 140, 260, 128);
    painter.drawPath(table);

    // Salt crust on the right, where capillary rise brings salt up.
    QRandomGenerator random(11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 250));
    for (int i = 0; i < 70; ++i) {
        // bounded(110.0) returns values in [0, 110). The dots therefore fall between x 150 and 260
        // and between y 106 and 114, straddling the ground line at 110.
        const double x = 150 + random.bounded(110.0);
        const double y = 106 + random.bounded(8.0);
        painter.drawEllipse(QPointF(x, y), 2.2, 1.6);
    }
    // The ground line is drawn after the crust, so it stays visible through the dots.
    painter.setPen(QPen(QColor(120, 85, 50), 1.5));
    painter.drawLine(QPointF(0, 110), QPointF(260, 110));

    // Tall healthy plants stand on the rained-on left. Shorter wilted ones stand over the crust on
    // the right.
    for (double x : {24.0, 64.0, 104.0}) DrawPlant(painter, QPointF(x, 110), 38, false);
    for (double x : {168.0, 204.0, 238.0}) DrawPlant(painter, QPointF(x, 110), 28, true);

    painter.setFont(PixelFont(11, true));
    // DrawText places the top-left corner of the text at the given point, so "salt!" starts just
    // above the plants' 28-pixel tops.
    DrawText(painter, QPointF(176, 82), QStringLiteral("salt!"), QColor(150, 60, 30));
    painter.setFont(PixelFont(10));
    DrawText(painter, QPointF(8, 186), QStringLiteral("water table"), QColor(20, 50, 110));
    return picture;
}

// A chart on an easel: a salinity curve going down as the land is leached,
// with a pencil beside it.
QImage DrawGraphicsCartoon() {
    QImage picture = NewPicture(260, 200, QColor(244, 240, 230));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Easel legs.
    painter.setPen(QPen(QColor(130, 90, 50), 5, Qt::SolidLine, Qt::RoundCap));
    // The legs start at y 150, above the sheet's bottom edge at 154 (14 + 140). The sheet is drawn
    // after them and hides their tops.
    painter.drawLine(QPointF(80, 150), QPointF(58, 196));
    painter.drawLine(QPointF(180, 150), QPointF(202, 196));
    painter.drawLine(QPointF(130, 150), QPointF(130, 192));

    // The sheet.
    const QRectF sheet(34, 14, 192, 140);
    painter.setPen(QPen(QColor(110, 110, 110), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);

    // Axes and a light grid.
    const QPointF origin(56, 134);
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    // This loop draws four grid lines, at y 54, 74, 94 and 114, all above the x axis at 134.
    for (double y = 54; y < 134; y += 20) painter.drawLine(QPointF(origin.x(), y), QPointF(212, y));
    painter.setPen(QPen(QColor(60, 60, 60), 1.6));
    painter.drawLine(origin, QPointF(origin.x(), 28));
    painter.drawLine(origin, QPointF(214, origin.y()));

    // Two curves: salinity falling, water table steady after a dip.
    painter.setPen(QPen(QColor(200, 50, 40), 2.4));
    QPainterPath salinity;
    salinity.moveTo(origin.x(), 44);
    // The curve runs from y 44 to 114. Because screen y grows downward, the salinity curve falls
    // from left to right.
    salinity.cubicTo(100, 58, 130, 108, 210, 114);
    painter.drawPath(salinity);
    painter.setPen(QPen(QColor(40, 90, 180), 2.4));
    QPainterPath table;
    table.moveTo(origin.x(), 96);
    // The two cubic segments meet at (150, 84), making one dip followed by a nearly level run.
    table.cubicTo(90, 120, 120, 70, 150, 84);
    table.cubicTo(170, 92, 190, 86, 210, 88);
    painter.drawPath(table);

    painter.setFont(PixelFont(10, true));
    DrawText(painter, QPointF(150, 24), QStringLiteral("salinity"), QColor(200, 50, 40));
    DrawText(painter, QPointF(150, 62), QStringLiteral("water table"), QColor(40, 90, 180));

    // A pencil leaning on the sheet.
    painter.save();
    // After the translate and rotate, the pencil is drawn along its own x axis. A rotation of -60
    // degrees turns that axis up and to the right, so the lead tip at local x 74 lands near (243,
    // 122).
    painter.translate(206, 186);
    painter.rotate(-60);
    painter.setPen(QPen(QColor(90, 70, 20), 1));
    painter.setBrush(QColor(250, 200, 60));
    painter.drawRect(QRectF(0, -5, 60, 10));
    painter.setBrush(QColor(240, 210, 170));
    painter.drawPolygon(QPolygonF({QPointF(60, -5), QPointF(74, 0), QPointF(60, 5)}));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawPolygon(QPolygonF({QPointF(70, -1.5), QPointF(74, 0), QPointF(70, 1.5)}));
    painter.setBrush(QColor(230, 120, 140));
    // The eraser occupies local x -8 to 0, behind the body. The restore below then removes the
    // translate and rotate.
    painter.drawRect(QRectF(-8, -5, 8, 10));
    painter.restore();
    return picture;
}
