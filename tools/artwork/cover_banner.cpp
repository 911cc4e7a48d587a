// The dark welcome band of the home screen: warm near-black with a faint honeycomb at both ends,
// amber slanted bars framing the middle, and thin amber rules that fade out before the centre,
// where the greeting is written. Very wide, and everything runs through the vertical middle,
// because the band is far wider than tall and is cropped to its middle rows.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "brand_palette.h"
#include "drawing_helpers.h"

namespace {

constexpr QSize bannerSize{2400, 480};
constexpr qreal middle = bannerSize.height() / 2.0;

void paintGround(QPainter &painter)
{
    const QRect all(QPoint(0, 0), bannerSize);
    QLinearGradient ground(0, 0, 0, bannerSize.height());
    ground.setColorAt(0.0, QColor(0x1E, 0x1D, 0x1B));
    ground.setColorAt(0.5, QColor(0x12, 0x12, 0x11));
    ground.setColorAt(1.0, QColor(0x19, 0x18, 0x16));
    painter.fillRect(all, ground);

    // A flat, wide pool of light behind the greeting: the gradient stretches over the band.
    QRadialGradient warmth(QPointF(0.5, 0.5), 0.5);
    warmth.setCoordinateMode(QGradient::ObjectMode);
    warmth.setColorAt(0.0, withAlpha(palette::amber, 0.11));
    warmth.setColorAt(1.0, withAlpha(palette::amber, 0.0));
    painter.fillRect(all, warmth);
}

void paintHoneycomb(QPainter &painter)
{
    QImage layer = makeCanvas(bannerSize);
    {
        QPainter layerPainter(&layer);
        prepareSmooth(layerPainter);
        layerPainter.setPen(QPen(withAlpha(Qt::white, 0.07), 1.5));
        layerPainter.drawPath(honeycombPath(QRectF(QPointF(0, 0), bannerSize), 40));
    }
    QImage leftEnd = layer;
    fadeRadially(leftEnd, {0, middle}, 820);
    fadeRadially(layer, {static_cast<qreal>(bannerSize.width()), middle}, 820);
    painter.drawImage(0, 0, leftEnd);
    painter.drawImage(0, 0, layer);
}

// Slanted bars like the hazard stripes of a machine guard; the strongest one is outermost.
void paintBars(QPainter &painter, qreal outerX, int direction)
{
    constexpr qreal slant = 150;
    constexpr qreal barWidth = 34;
    constexpr qreal pitch = 62;
    constexpr qreal strengths[] = {1.0, 0.55, 0.25};
    painter.setPen(Qt::NoPen);
    for (int bar = 0; bar < 3; ++bar) {
        const qreal x = outerX + direction * bar * pitch;
        const QPointF corners[] = {{x + slant / 2, 0},
                                   {x + slant / 2 + barWidth, 0},
                                   {x - slant / 2 + barWidth, qreal(bannerSize.height())},
                                   {x - slant / 2, qreal(bannerSize.height())}};
        QLinearGradient shine(0, 0, 0, bannerSize.height());
        shine.setColorAt(0.0, withAlpha(palette::amberLight, strengths[bar]));
        shine.setColorAt(1.0, withAlpha(palette::amberDeep, strengths[bar]));
        painter.setBrush(shine);
        painter.drawPolygon(corners, 4);
    }
}

// Thin rules from each set of bars towards the middle, fading before they reach it.
void paintRules(QPainter &painter)
{
    const qreal width = bannerSize.width();
    QLinearGradient fade(0, 0, width, 0);
    fade.setColorAt(0.08, withAlpha(palette::amber, 0.75));
    fade.setColorAt(0.34, withAlpha(palette::amber, 0.0));
    fade.setColorAt(0.66, withAlpha(palette::amber, 0.0));
    fade.setColorAt(0.92, withAlpha(palette::amber, 0.75));
    painter.setPen(QPen(QBrush(fade), 2));
    for (const qreal offset : {-74.0, 74.0})
        painter.drawLine(QPointF(200, middle + offset), QPointF(width - 200, middle + offset));

    painter.setPen(QPen(palette::amber, 2));
    painter.setBrush(QColor(0x14, 0x14, 0x13));
    for (const qreal offset : {-74.0, 74.0}) {
        painter.drawEllipse(QPointF(200, middle + offset), 6, 6);
        painter.drawEllipse(QPointF(width - 200, middle + offset), 6, 6);
    }
}

}  // namespace

QImage drawCoverBanner()
{
    QImage image = makeDeepCanvas(bannerSize, palette::ink);
    {
        QPainter painter(&image);
        prepareSmooth(painter);
        paintGround(painter);
        paintHoneycomb(painter);
        paintBars(painter, 70, 1);
        paintBars(painter, bannerSize.width() - 70 - 34, -1);
        paintRules(painter);
    }
    return ditheredToEightBit(image);
}
