// The login window's backdrop: warm paper-white light, an amber glow behind the logo half,
// large hexagon outlines and circuit traces in the corners, and a calm bright area where the
// form sits. 16:10, so it covers 1280x800 exactly and 1920x1080 with a thin crop.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "brand_palette.h"
#include "drawing_helpers.h"

namespace {

// 16:10 at 1920x1200; every coordinate in this file is an absolute pixel position in this size.
constexpr QSize backgroundSize{1920, 1200};

// One circuit trace as a polyline; its last point gets a round node.
struct Trace {
    QList<QPointF> points;
};

// Hand-placed traces: they run in from the edges with 45-degree bends and end in a node.
const Trace traces[] = {
    {{{0, 862}, {238, 862}, {318, 942}, {640, 942}}},
    {{{0, 902}, {210, 902}, {290, 982}, {520, 982}}},
    {{{0, 1032}, {150, 1032}, {230, 952}, {300, 952}}},
    {{{120, 1200}, {120, 1110}, {200, 1030}, {430, 1030}}},
    {{{1920, 168}, {1660, 168}, {1590, 238}, {1280, 238}}},
    {{{1920, 128}, {1700, 128}, {1630, 198}, {1420, 198}}},
    {{{1780, 0}, {1780, 70}, {1720, 130}}},
    {{{1920, 330}, {1790, 330}, {1740, 280}, {1640, 280}}},
};

// Three full-canvas fills stacked: a diagonal cream gradient, an amber glow around (540, 600), and
// a white wash around (1400, 600) that brightens the form area; the radial fills fade to zero
// alpha at their radius, so only the area inside changes.
void paintGround(QPainter &painter)
{
    QLinearGradient ground(0, 0, backgroundSize.width(), backgroundSize.height());
    ground.setColorAt(0.0, QColor(0xFF, 0xFC, 0xF5));
    ground.setColorAt(0.55, QColor(0xF8, 0xF4, 0xEC));
    ground.setColorAt(1.0, QColor(0xEC, 0xE7, 0xDD));
    painter.fillRect(QRect(QPoint(0, 0), backgroundSize), ground);

    QRadialGradient glow(QPointF(540, 600), 760);
    glow.setColorAt(0.0, withAlpha(palette::amber, 0.20));
    glow.setColorAt(0.5, withAlpha(palette::amber, 0.08));
    glow.setColorAt(1.0, withAlpha(palette::amber, 0.0));
    painter.fillRect(QRect(QPoint(0, 0), backgroundSize), glow);

    QRadialGradient calm(QPointF(1400, 600), 560);
    calm.setColorAt(0.0, withAlpha(Qt::white, 0.70));
    calm.setColorAt(1.0, withAlpha(Qt::white, 0.0));
    painter.fillRect(QRect(QPoint(0, 0), backgroundSize), calm);
}

void paintHoneycomb(QPainter &painter, QPointF corner, qreal reach)
{
    // The honeycomb goes onto its own transparent layer so the radial fade dims only the
    // honeycomb, not the ground beneath it.
    QImage layer = makeCanvas(backgroundSize);
    {
        // The layer painter must end before fadeRadially paints on the same image, hence the inner
        // scope.
        QPainter layerPainter(&layer);
        prepareSmooth(layerPainter);
        layerPainter.setPen(QPen(withAlpha(palette::inkSoft, 0.10), 1.4));
        layerPainter.drawPath(honeycombPath(QRectF(QPointF(0, 0), backgroundSize), 44));
    }
    fadeRadially(layer, corner, reach);
    painter.drawImage(0, 0, layer);
}

// Filled hexagons first, then outlines; centres near or beyond the edges leave only corner
// portions on the canvas.
void paintHexagons(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(palette::amber, 0.16));
    painter.drawPath(hexagonPath({170, 1190}, 330, 0, 40));
    painter.setBrush(withAlpha(palette::yellow, 0.14));
    painter.drawPath(hexagonPath({1760, -30}, 300, 0, 36));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(palette::amber, 0.55), 3));
    painter.drawPath(hexagonPath({-40, 1080}, 470, 0, 50));
    painter.setPen(QPen(withAlpha(palette::amberDeep, 0.30), 2));
    painter.drawPath(hexagonPath({470, 1270}, 250, 0, 30));
    painter.setPen(QPen(withAlpha(palette::slate, 0.22), 2.5));
    painter.drawPath(hexagonPath({1900, 90}, 420, 0, 46));
    painter.setPen(QPen(withAlpha(palette::amber, 0.45), 2));
    painter.drawPath(hexagonPath({1560, -60}, 210, 0, 26));
}

void paintTraces(QPainter &painter)
{
    const QPen line(withAlpha(palette::amberDeep, 0.45), 2.5, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);
    for (const Trace &trace : traces) {
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        // Each trace starts at an edge, as the table lists; the int cast matches drawPolyline's
        // point count parameter.
        painter.drawPolyline(trace.points.constData(), static_cast<int>(trace.points.size()));
        painter.setBrush(QColor(0xFF, 0xFC, 0xF5));
        // The node is drawn with the trace pen and the cream fill, so it reads as a hollow ring
        // over the line's end.
        painter.drawEllipse(trace.points.last(), 7, 7);
    }
}

}  // namespace

QImage drawLoginBackground()
{
    // Painted at 16 bits per channel so the large gradients can be dithered rather than banded.
    QImage image = makeDeepCanvas(backgroundSize, palette::cream);
    {
        QPainter painter(&image);
        prepareSmooth(painter);
        paintGround(painter);
        // Two fades: from the bottom-left corner reaching 820 pixels and from the top-right
        // reaching 700.
        paintHoneycomb(painter, {0, 1200}, 820);
        paintHoneycomb(painter, {1920, 0}, 700);
        paintHexagons(painter);
        paintTraces(painter);
    }
    // The painter's scope has ended here, so the image is complete before it is dithered to 8
    // bits.
    return ditheredToEightBit(image);
}
