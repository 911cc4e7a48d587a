#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// A canvas filled with the given colour (transparent by default), ready for QPainter.
QImage makeCanvas(QSize size, const QColor &fill = Qt::transparent);

// Antialiased shapes and smooth scaling, the way every picture is painted.
void prepareSmooth(QPainter &painter);

// Roboto at a pixel size, so sizes mean the same on every machine.
QFont robotoFont(int pixelSize, QFont::Weight weight);

// A regular hexagon; with cornerRadius > 0 its corners are rounded.
QPainterPath hexagonPath(QPointF centre, qreal radius, qreal rotationDegrees = 0,
                         qreal cornerRadius = 0);

// Outlines of a honeycomb covering the rectangle, hexagons of the given radius.
QPainterPath honeycombPath(const QRectF &area, qreal radius);

// A lightning bolt fitted into the rectangle.
QPainterPath lightningBoltPath(const QRectF &box);

// A soft elliptic shadow that fades to nothing at its rim.
void drawSoftShadow(QPainter &painter, const QRectF &ellipse, qreal opacity);

// Fades the layer with a radial mask: full strength at the centre, gone at the radius.
void fadeRadially(QImage &layer, QPointF centre, qreal radius);

// The colour with another alpha (0..1).
QColor withAlpha(QColor colour, qreal alpha);

// Large soft gradients are painted at 16 bits per channel and brought down to 8 bits with an
// ordered dither, so they show no contour rings.
QImage makeDeepCanvas(QSize size, const QColor &fill);
QImage ditheredToEightBit(const QImage &deep);
