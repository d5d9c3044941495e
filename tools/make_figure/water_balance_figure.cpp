/*
 * Paints the 720 x 450 water-balance diagram. Four stacked bands (surface, root zone, transition
 * zone, aquifer) span x 130 to 590, and the upper two are split into three land-use columns.
 * Arrows show the flows and labels carry the input symbols. All positions derive from kLeft,
 * kRight, kColumn and the Band extents, so moving a band moves every arrow and label placed
 * relative to it. DrawWaterBalanceFigure runs the steps in a fixed order, and each step paints
 * over what came before.
 */
#include <QPainterPath>

#include "drawing.h"
#include "pictures.h"

namespace {

// The palette: kWater for water flows and their labels, kEvaporation for evapotranspiration, and
// kInner for the flows between soil reservoirs. The *Fill colours are the band backgrounds, and
// kBorder draws band outlines and column dividers.
const QColor kInk(30, 38, 70);
const QColor kWater(31, 95, 168);
const QColor kEvaporation(205, 100, 20);
const QColor kInner(70, 70, 70);
const QColor kSurfaceFill(220, 238, 252);
const QColor kRootFill(236, 221, 184);
const QColor kTransitionFill(219, 198, 152);
const QColor kAquiferFill(192, 211, 230);
const QColor kBorder(95, 80, 55);

// The reservoirs span the middle of the picture; the canal and the inflows
// stand at the left, the outflows at the right.
constexpr double kLeft = 130;
constexpr double kRight = 590;
// Each column is 460 / 3, about 153.3 pixels wide. Columns 0, 1 and 2 start at x 130, 283.3 and
// 436.7.
constexpr double kColumn = (kRight - kLeft) / 3;  // A, B and U land side by side

// A band's top and bottom y, measured from the picture's top.
struct Band {
    double top;
    double bottom;
};
// The gaps between bands are 22, 22 and 20 pixels. The vertical arrows between reservoirs are
// drawn in these gaps.
constexpr Band kSurface{80, 128};
constexpr Band kRootZone{150, 204};
constexpr Band kTransition{226, 320};
constexpr Band kAquifer{340, 404};

double ColumnLeft(int column) { return kLeft + column * kColumn; }

// The band's bold name sits at its top-left corner. The symbols follow at 8 pixels (14 - 6) past
// the name's measured width, set in the regular weight.
void DrawBand(QPainter& painter, Band band, const QColor& fill, const QString& name,
              const QString& symbols) {
    painter.save();
    painter.setPen(QPen(kBorder, 1.5));
    painter.setBrush(fill);
    painter.drawRect(QRectF(kLeft, band.top, kRight - kLeft, band.bottom - band.top));
    painter.setFont(PixelFont(11, true));
    DrawText(painter, QPointF(kLeft + 6, band.top + 3), name, kInk);
    // The width is measured while the bold font is still set, so the gap follows the bold name's
    // width.
    const double nameWidth = QFontMetricsF(painter.font()).horizontalAdvance(name);
    painter.setFont(PixelFont(11));
    DrawText(painter, QPointF(kLeft + 14 + nameWidth, band.top + 3), symbols, kInk);
    painter.restore();
}

void DrawColumnDividers(QPainter& painter, Band band, double from) {
    painter.save();
    painter.setPen(QPen(kBorder, 1, Qt::DashLine));
    // Only the two inner boundaries, at columns 1 and 2, get dashed lines; the band's own border
    // already closes the outer edges.
    for (int column = 1; column < 3; ++column) {
        const double x = ColumnLeft(column);
        // Starting the dividers `from` pixels below the band top keeps them clear of the title
        // line. The root zone passes 18.
        painter.drawLine(QPointF(x, band.top + from), QPointF(x, band.bottom));
    }
    painter.restore();
}

void Label(QPainter& painter, double x, double y, const QString& text, const QColor& colour = kInk,
           int pixels = 11, bool bold = false) {
    painter.save();
    painter.setFont(PixelFont(pixels, bold));
    DrawText(painter, QPointF(x, y), text, colour);
    painter.restore();
}

// The text's measured width is subtracted halfway, so its horizontal middle lands on `centreX`.
void LabelCentred(QPainter& painter, double centreX, double y, const QString& text,
                  const QColor& colour = kInk, int pixels = 11, bool bold = false) {
    painter.save();
    painter.setFont(PixelFont(pixels, bold));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    DrawText(painter, QPointF(centreX - width / 2, y), text, colour);
    painter.restore();
}

void DrawAtmosphere(QPainter& painter) {
    const char* evaporation[] = {"EpA", "EpB", "EpU"};
    for (int column = 0; column < 3; ++column) {
        const double left = ColumnLeft(column);
        // Rain on every land use.
        for (double dx : {14.0, 28.0}) {
            // In each column, two rain arrows at left + 14 and left + 28 run from y 40 down to 66,
            // stopping above the surface band.
            DrawArrow(painter, QPointF(left + dx, 40), QPointF(left + dx, 66), kWater, 1.6, 7);
        }
        // Evapotranspiration leaves each land use at the soil surface.
        const double x = left + 138;
        // The evaporation arrow starts at the surface band's bottom (y 128) and crosses the band
        // upwards. It must be drawn after DrawSurface, or the band fill would hide it.
        DrawArrow(painter, QPointF(x, kSurface.bottom), QPointF(x, 38), kEvaporation, 2.2, 9);
        Label(painter, x + 6, 34, QString::fromLatin1(evaporation[column]), kEvaporation, 11, true);
    }
    // Prec and SCrain are labelled once, to the right of the first column's rain arrows at x 144
    // and 158.
    Label(painter, ColumnLeft(0) + 36, 40, QStringLiteral("Prec"), kWater, 11, true);
    Label(painter, ColumnLeft(0) + 36, 53, QStringLiteral("SCrain"), kWater);
}

void DrawCanal(QPainter& painter) {
    // The canal spans x 8 to 100 and shares the surface band's top and bottom.
    const QRectF canal(8, kSurface.top, 92, kSurface.bottom - kSurface.top);
    painter.save();
    painter.setPen(QPen(kWater, 1.5));
    painter.setBrush(QColor(170, 210, 240));
    painter.drawRoundedRect(canal, 6, 6);
    painter.restore();
    LabelCentred(painter, canal.center().x(), canal.top() + 7, QStringLiteral("Canal"), kInk, 12, true);
    LabelCentred(painter, canal.center().x(), canal.top() + 24, QStringLiteral("SCic"), kInk);

    // Irrigation of A land straight in; of B land over the A land.
    DrawArrow(painter, QPointF(canal.right(), 98), QPointF(kLeft + 34, 98), kWater, 2.2, 9);
    Label(painter, canal.right() + 4, 84, QStringLiteral("IaA"), kWater, 11, true);
    // bX is 317.3. The path rises from the canal top to y 72, just above the surface band at 80,
    // runs right over the A column, then drops to y 100 in the B column.
    const double bX = ColumnLeft(1) + 34;
    DrawPathArrow(painter, {QPointF(canal.center().x(), canal.top()), QPointF(canal.center().x(), 72),
                            QPointF(bX, 72), QPointF(bX, 100)},
                  kWater, 2.2, 9);
    Label(painter, bX + 6, 84, QStringLiteral("IaB"), kWater, 11, true);

    // Bypass leaves through the canal system; canal percolation reaches the
    // soil below the root zone.
    DrawPathArrow(painter, {QPointF(24, canal.bottom()), QPointF(24, 146), QPointF(2, 146)}, kWater, 2, 8);
    Label(painter, 29, 131, QStringLiteral("IRo"), kWater, 11, true);
    const double pX = 78;
    // PLc runs down at x 78 to y 248 (transition top + 22), then right to x 152. It stays left of
    // the bands until it enters the transition zone.
    DrawPathArrow(painter, {QPointF(pX, canal.bottom()), QPointF(pX, kTransition.top + 22),
                            QPointF(kLeft + 22, kTransition.top + 22)},
                  kWater, 2, 8);
    Label(painter, pX + 6, 160, QStringLiteral("PLc"), kWater, 11, true);
}

void DrawSurface(QPainter& painter) {
    // The surface band takes no symbols, so only its name is written.
    DrawBand(painter, kSurface, kSurfaceFill, QStringLiteral("SURFACE"), QString());
    DrawColumnDividers(painter, kSurface, 0);
    const char* names[] = {"A land (RcA)", "B land (RcB)", "U land"};
    for (int column = 0; column < 3; ++column) {
        LabelCentred(painter, ColumnLeft(column) + (column == 2 ? 80 : 88), kSurface.top + 22,
                     QString::fromLatin1(names[column]), kInk, 11, true);
    }
    // Surface inflow into U land and surface runoff and drainage from all land.
    DrawArrow(painter, QPointF(668, 96), QPointF(kRight - 24, 96), kWater, 2.2, 9);
    Label(painter, 630, 82, QStringLiteral("SiU"), kWater, 11, true);
    DrawArrow(painter, QPointF(kRight - 24, 116), QPointF(706, 116), kWater, 2.2, 9);
    Label(painter, kRight + 6, 120, QStringLiteral("SoA, SoB, SoU"), kWater, 11, true);
}

void DrawRootZone(QPainter& painter) {
    // Infiltration into the root zone, stored with the storage efficiencies.
    const char* efficiencies[] = {"FsA", "FsB", "FsU"};
    for (int column = 0; column < 3; ++column) {
        // The infiltration arrows stand at left + 40 and cross the gap from y 128 to 150. They are
        // drawn before the root-zone band, whose fill starts at their tips.
        const double x = ColumnLeft(column) + 40;
        DrawArrow(painter, QPointF(x, kSurface.bottom), QPointF(x, kRootZone.top), kWater, 2.2, 8);
        Label(painter, x + 6, kSurface.bottom + 4, QString::fromLatin1(efficiencies[column]), kWater, 11, true);
    }
    DrawBand(painter, kRootZone, kRootFill, QStringLiteral("ROOT ZONE"), QStringLiteral("Dro  PTro  PEro  FLro"));
    // The dividers start 18 pixels down so they do not cut through the root-zone title and
    // symbols.
    DrawColumnDividers(painter, kRootZone, 18);
    const char* salinities[] = {"Ca0", "Cb0", "Cu0"};
    for (int column = 0; column < 3; ++column) {
        LabelCentred(painter, ColumnLeft(column) + (column == 2 ? 80 : 88), kRootZone.top + 28,
                     QString::fromLatin1(salinities[column]), kInk);
    }
    // Percolation down and capillary rise up, per land use.
    for (int column = 0; column < 3; ++column) {
        // Percolation (Lr) goes down at left + 30, and capillary rise (Rr) goes up 46 pixels
        // further right. For column 0 these are x 160 and 206.
        const double x = ColumnLeft(column) + 30;
        DrawArrow(painter, QPointF(x, kRootZone.bottom), QPointF(x, kTransition.top), kInner, 2, 7);
        Label(painter, x + 5, kRootZone.bottom + 4, QStringLiteral("Lr"), kInner, 10);
        const double y = x + 46;
        DrawArrow(painter, QPointF(y, kTransition.top), QPointF(y, kRootZone.bottom), kInner, 2, 7);
        Label(painter, y + 5, kRootZone.bottom + 4, QStringLiteral("Rr"), kInner, 10);
    }
}

void DrawTransitionZone(QPainter& painter) {
    DrawBand(painter, kTransition, kTransitionFill, QStringLiteral("TRANSITION ZONE"),
             QStringLiteral("Dtr  PTtr  PEtr  FLtr  SCtr"));
    // The water table at its initial depth.
    const double table = kTransition.top + 36;
    painter.save();
    painter.setPen(QPen(kWater, 1.6, Qt::DashLine));
    painter.drawLine(QPointF(kLeft + 30, table), QPointF(kRight - 4, table));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWater);
    const double tx = ColumnLeft(1) + 40;
    painter.drawPolygon(QPolygonF({QPointF(tx - 6, table - 10), QPointF(tx + 6, table - 10), QPointF(tx, table - 1)}));
    painter.restore();
    Label(painter, tx + 10, table - 15, QStringLiteral("Dw0"), kWater, 11, true);

    // Subsurface drains at depth Ddr and their outlet.
    const double drains = kTransition.top + 62;
    painter.save();
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(Qt::white);
    for (double x = kLeft + 200; x < kRight - 60; x += 44) painter.drawEllipse(QPointF(x, drains), 5, 5);
    painter.restore();
    Label(painter, kLeft + 8, drains - 7, QStringLiteral("drains at depth Ddr"), kInk, 11, true);
    Label(painter, kLeft + 8, drains + 10, QStringLiteral("SCtrA above, SCtrB below the drains"), kInk, 10);
    // The drainage arrow leaves the band's right edge at x 576 and runs out to 706.
    DrawArrow(painter, QPointF(kRight - 14, drains), QPointF(706, drains), kWater, 2.2, 9);
    Label(painter, kRight + 6, drains - 30, QStringLiteral("drainage"), kWater, 11, true);
    Label(painter, kRight + 6, drains - 16, QStringLiteral("QH1, QH2, Frd"), kWater, 10);
    Label(painter, kRight + 6, drains + 5, QStringLiteral("SDu: reused"), kWater, 10);
    Label(painter, kRight + 6, drains + 18, QStringLiteral("for irrigation"), kWater, 10);
}

void DrawAquifer(QPainter& painter) {
    // Seepage between the transition zone and the aquifer, both ways.
    const double x = (kLeft + kRight) / 2 - 40;
    DrawArrow(painter, QPointF(x, kTransition.bottom), QPointF(x, kAquifer.top), kInner, 2, 7);
    DrawArrow(painter, QPointF(x + 22, kAquifer.top), QPointF(x + 22, kTransition.bottom), kInner, 2, 7);
    Label(painter, x + 32, kTransition.bottom + 3, QStringLiteral("seepage down and up"), kInner, 10);

    DrawBand(painter, kAquifer, kAquiferFill, QStringLiteral("AQUIFER"), QStringLiteral("Daq  PTaq  PEaq  FLaq  SCaq"));
    // The groundwater flows run at y 378. GWi enters from x 8 to 170, and GWo leaves from 550 to
    // 706.
    const double flow = kAquifer.top + 38;
    DrawArrow(painter, QPointF(8, flow), QPointF(kLeft + 40, flow), kWater, 2.4, 10);
    Label(painter, 12, flow - 30, QStringLiteral("GWi"), kWater, 11, true);
    Label(painter, 12, flow - 16, QStringLiteral("SCigw"), kWater, 10);
    DrawArrow(painter, QPointF(kRight - 40, flow), QPointF(706, flow), kWater, 2.4, 10);
    Label(painter, kRight + 6, flow - 18, QStringLiteral("GWo"), kWater, 11, true);

    // A well pumps from the aquifer to the surface; part of it irrigates.
    const double well = ColumnLeft(2) + 112;
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRect(QRectF(well - 4, 60, 8, kAquifer.bottom - 14 - 60));
    painter.restore();
    DrawArrow(painter, QPointF(well, kAquifer.bottom - 20), QPointF(well, 46), kWater, 2.2, 9);
    painter.save();
    painter.setFont(PixelFont(11, true));
    const QString wellLabel = QStringLiteral("PGw, FPw");
    // The label is measured in its bold font so its right end stops 6 pixels left of the shaft, at
    // x 542.7.
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(wellLabel);
    DrawText(painter, QPointF(well - 6 - width, 28), wellLabel, kWater);
    painter.restore();
}

void DrawLegend(QPainter& painter) {
    painter.save();
    painter.setFont(PixelFont(10));
    // The legend lines start at y 412, 426 and 438, all below the aquifer's bottom at 404.
    DrawText(painter, QPointF(8, 412),
             QStringLiteral("A, B: irrigated land under group A and B crops;  U: un-irrigated land;  "
                            "Lr: percolation, Rr: capillary rise"),
             kInk);
    DrawText(painter, QPointF(8, 426),
             QStringLiteral("Flows in m3/season per m2;  salinities (SC.., Ca0, Cb0, Cu0) in dS/m;  "
                            "Dw0: water table, Dcr: critical depth,"),
             kInk);
    DrawText(painter, QPointF(8, 438), QStringLiteral("Ddr: drain depth, all measured from the soil surface"),
             kInk);
    painter.restore();
}

}  // namespace

// The bands are painted first, top to bottom. The atmosphere and canal steps follow because their
// arrows cross band fills that are already painted. The legend goes last, below everything else.
QImage DrawWaterBalanceFigure() {
    QImage picture = NewPicture(720, 450);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(PixelFont(14, true));
    // The title is centred across the full width, in the strip from y 4 to 24, above the rain
    // arrows that start at y 40.
    DrawCentred(painter, QRectF(0, 4, 720, 20),
                QStringLiteral("Water balance: the four reservoirs and the flows between them"), kInk);
    DrawSurface(painter);
    DrawRootZone(painter);
    DrawTransitionZone(painter);
    DrawAquifer(painter);
    DrawAtmosphere(painter);
    DrawCanal(painter);
    DrawLegend(painter);
    return picture;
}
