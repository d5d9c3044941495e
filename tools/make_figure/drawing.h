#pragma once
// Small drawing helpers shared by the picture generators.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// A sans-serif font of the given pixel height, so that the pictures look the
// same whatever the screen resolution of the machine that makes them.
QFont PixelFont(int pixels, bool bold = false, bool italic = false);

// A straight arrow from `from` to `to` with a filled head at `to`.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width = 2.0,
               double head = 8.0);

// An arrow along a polyline (the head at the last point).
void DrawPathArrow(QPainter& painter, std::initializer_list<QPointF> points, const QColor& colour,
                   double width = 2.0, double head = 8.0);

// Text with its top-left corner at `at`, in the painter's current font.
void DrawText(QPainter& painter, QPointF at, const QString& text, const QColor& colour);

// Text centred in a rectangle.
void DrawCentred(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour);

// A white picture of the given size in 24-bit RGB, ready to be drawn on.
QImage NewPicture(int width, int height, const QColor& background = Qt::white);
