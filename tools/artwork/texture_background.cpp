// The light ground under the home screen's tiles: warm paper grey, a fine honeycomb that
// strengthens towards the edges, and light falling from the top middle, so white tiles stand
// out in the centre. Large enough to cover a wide window without being stretched.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "brand_palette.h"
#include "drawing_helpers.h"

namespace {

constexpr QSize textureSize{2400, 1000};

void paintGround(QPainter &painter)
{
    const QRect all(QPoint(0, 0), textureSize);
    QLinearGradient ground(0, 0, 0, textureSize.height());
    ground.setColorAt(0.0, QColor(0xF7, 0xF5, 0xF0));
    ground.setColorAt(1.0, QColor(0xEA, 0xE6, 0xDE));
    painter.fillRect(all, ground);

    QRadialGradient light(QPointF(0.5, 0.0), 0.75);
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setColorAt(0.0, withAlpha(Qt::white, 0.85));
    light.setColorAt(1.0, withAlpha(Qt::white, 0.0));
    painter.fillRect(all, light);
}

void paintHoneycomb(QPainter &painter)
{
    QImage layer = makeCanvas(textureSize);
    {
        QPainter layerPainter(&layer);
        prepareSmooth(layerPainter);
        layerPainter.setPen(QPen(withAlpha(palette::inkSoft, 0.07), 1.3));
        layerPainter.drawPath(honeycombPath(QRectF(QPointF(0, 0), textureSize), 42));

        // Clear in the middle, where the tiles stand; full strength towards the sides.
        QRadialGradient keep(QPointF(0.5, 0.45), 0.62);
        keep.setCoordinateMode(QGradient::ObjectMode);
        keep.setColorAt(0.0, withAlpha(Qt::black, 0.1));
        keep.setColorAt(1.0, withAlpha(Qt::black, 1.0));
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.fillRect(layer.rect(), keep);
    }
    painter.drawImage(0, 0, layer);
}

}  // namespace

QImage drawTextureBackground()
{
    QImage image = makeDeepCanvas(textureSize, palette::cream);
    {
        QPainter painter(&image);
        prepareSmooth(painter);
        paintGround(painter);
        paintHoneycomb(painter);
    }
    return ditheredToEightBit(image);
}
