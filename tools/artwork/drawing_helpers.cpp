/*
 * Shared drawing primitives for the artwork tool: canvases, painter and font setup, hexagon,
 * honeycomb and lightning-bolt outlines, soft shadows, radial fades, and a 16-bit canvas with a
 * dither back to 8 bits. Path builders work in the caller's pixel coordinates from a centre or a
 * box and only return paths, leaving pen and brush to the caller; honeycombPath builds its grid
 * from hexagonPath cells. The shadow and fade gradients get their alpha from withAlpha.
 * makeDeepCanvas and ditheredToEightBit form a pair: paint on the 64-bit canvas, then end the
 * painter before dithering.
 */
#include "drawing_helpers.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

QImage makeCanvas(QSize size, const QColor &fill)
{
    // Opaque pictures carry no alpha channel, which keeps their files smaller.
    const auto format = fill.alpha() == 255 ? QImage::Format_RGB32
                                            : QImage::Format_ARGB32_Premultiplied;
    // A freshly constructed QImage holds uninitialised pixels, so the fill below is what defines
    // every pixel; any fill alpha below 255, including the default transparent one, selects the
    // premultiplied ARGB format.
    QImage image(size, format);
    image.fill(fill);
    return image;
}

void prepareSmooth(QPainter &painter)
{
    // Hints belong to one QPainter, so this is called on each new painter before it draws
    // anything.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont robotoFont(int pixelSize, QFont::Weight weight)
{
    // If the family is not installed, Qt substitutes another; main checks the resolved family
    // through QFontInfo and warns.
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Without hinting, glyph outlines keep their exact shape at the requested pixel size rather
    // than snapping to the platform's grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath hexagonPath(QPointF centre, qreal radius, qreal rotationDegrees, qreal cornerRadius)
{
    constexpr int corners = 6;
    QPointF vertices[corners];
    // Qt's y axis points down, so -90 degrees is straight up; with radius 10 and no rotation, k =
    // 0 lands at (0, -10) from the centre and k = 1 at -30 degrees, about (8.66, -5).
    for (int k = 0; k < corners; ++k) {
        // k = 0 is the top corner: the hexagon stands on a point unless rotated.
        const qreal angle = qDegreesToRadians(rotationDegrees + 60.0 * k - 90.0);
        vertices[k] = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }

    QPainterPath path;
    // Zero or negative rounding gives the plain six-sided polygon.
    if (cornerRadius <= 0) {
        path.moveTo(vertices[0]);
        for (int k = 1; k < corners; ++k)
            path.lineTo(vertices[k]);
        path.closeSubpath();
        return path;
    }

    // Each corner is cut back along both edges and bridged by a curve through the corner.
    const qreal edge = radius;  // a regular hexagon's edge equals its radius
    // cut is the fraction of an edge trimmed at each end, capped at one half so neighbouring trims
    // meet at most at the edge midpoint; radius 40 with cornerRadius 10 gives 0.25, with
    // cornerRadius 50 it caps at 0.5.
    const qreal cut = qMin(cornerRadius, edge / 2) / edge;
    auto towards = [cut](QPointF from, QPointF to) { return from + (to - from) * cut; };
    // Start just after vertex 0 on edge 0-1; each step lines up to just before the next corner and
    // curves past it with the corner as control point, and step 6 wraps to vertex 0, ending at the
    // start point.
    path.moveTo(towards(vertices[0], vertices[1]));
    for (int step = 1; step <= corners; ++step) {
        const QPointF corner = vertices[step % corners];
        path.lineTo(towards(corner, vertices[(step - 1) % corners]));
        path.quadTo(corner, towards(corner, vertices[(step + 1) % corners]));
    }
    path.closeSubpath();
    return path;
}

QPainterPath honeycombPath(const QRectF &area, qreal radius)
{
    // Point-up cells tile with centres sqrt(3)·r apart across and 1.5·r apart down, odd rows
    // shifted half a column; for r = 44 that is about 76.2 and 66 pixels.
    const qreal columnStep = qSqrt(3.0) * radius;
    const qreal rowStep = 1.5 * radius;
    QPainterPath path;
    int row = 0;
    // Both loops start one cell outside the area and run one cell past it, so the cells cut by the
    // edges are included.
    for (qreal y = area.top() - radius; y <= area.bottom() + radius; y += rowStep, ++row) {
        const qreal shift = (row % 2) ? columnStep / 2 : 0;
        for (qreal x = area.left() - columnStep + shift; x <= area.right() + columnStep;
             x += columnStep)
            path.addPath(hexagonPath({x, y}, radius));
    }
    return path;
}

QPainterPath lightningBoltPath(const QRectF &box)
{
    // Corners in unit coordinates of the box, traced in order; (0.60, 0.00) in a box at (100, 200)
    // sized 50x80 maps to (130, 200).
    static constexpr QPointF outline[] = {
        {0.60, 0.00}, {0.13, 0.58}, {0.46, 0.58}, {0.34, 1.00},
        {0.87, 0.40}, {0.54, 0.40}, {0.80, 0.00},
    };
    QPainterPath path;
    bool first = true;
    for (const QPointF &unit : outline) {
        const QPointF point(box.left() + unit.x() * box.width(),
                            box.top() + unit.y() * box.height());
        // The first corner starts the subpath, every later one extends it, and closeSubpath joins
        // the last back to the first.
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void drawSoftShadow(QPainter &painter, const QRectF &ellipse, qreal opacity)
{
    // ObjectMode makes centre (0.5, 0.5) and radius 0.5 relative to the ellipse's bounding box, so
    // the gradient stretches to the ellipse: full opacity in the middle, 45 percent of it at 60
    // percent out, none at the rim.
    QRadialGradient shade(QPointF(0.5, 0.5), 0.5);
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setColorAt(0.0, withAlpha(Qt::black, opacity));
    shade.setColorAt(0.6, withAlpha(Qt::black, opacity * 0.45));
    shade.setColorAt(1.0, withAlpha(Qt::black, 0));
    // save and restore leave the caller's pen and brush as they were.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(ellipse);
    painter.restore();
}

void fadeRadially(QImage &layer, QPointF centre, qreal radius)
{
    // Only the mask's alpha matters: DestinationIn keeps each layer pixel scaled by it, 1 at the
    // centre, 0.8 at 35 percent of the radius, 0 at the radius and, through the gradient's pad
    // spread, everything beyond.
    QRadialGradient mask(centre, radius);
    mask.setColorAt(0.0, withAlpha(Qt::black, 1));
    mask.setColorAt(0.35, withAlpha(Qt::black, 0.8));
    mask.setColorAt(1.0, withAlpha(Qt::black, 0));
    // The layer needs an alpha channel for the fade to show; the painter ends when the function
    // returns.
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(layer.rect(), mask);
}

QColor withAlpha(QColor colour, qreal alpha)
{
    // colour arrives by value, so only the returned copy changes; alpha is a fraction from 0 to 1.
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QImage makeDeepCanvas(QSize size, const QColor &fill)
{
    // RGBX64 stores 16 bits per colour channel and no alpha, so any alpha in fill has no effect.
    QImage image(size, QImage::Format_RGBX64);
    image.fill(fill);
    return image;
}

QImage ditheredToEightBit(const QImage &deep)
{
    // 2x2 Bayer thresholds in sixteenths of one 8-bit step: enough to hide the steps, and a
    // pattern this short keeps the files small.
    static constexpr int bayer[2][2] = {{2, 10}, {14, 6}};
    // The conversion lets every scanline below be read as QRgba64 whatever format the input had.
    const QImage source = deep.convertToFormat(QImage::Format_RGBX64);
    QImage result(source.size(), QImage::Format_RGB32);
    auto reduce = [](quint16 channel, int threshold) {
        // channel * 255 / 65535 in sixteenths, plus the threshold, then rounded down.
        const int scaled = (channel * 255 * 16 / 65535 + threshold) / 16;
        return qMin(scaled, 255);
    };
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgba64 *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // The threshold depends only on the parity of x and y, so the 2x2 pattern tiles the
            // whole image.
            const int threshold = bayer[y % 2][x % 2];
            // qRgb writes full alpha, matching the opaque RGB32 result.
            out[x] = qRgb(reduce(in[x].red(), threshold), reduce(in[x].green(), threshold),
                          reduce(in[x].blue(), threshold));
        }
    }
    return result;
}
