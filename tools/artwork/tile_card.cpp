/*
 * Builds the card background that the promo and sheet tiles start from, and the ground shadow they
 * place under their subject. makeTileCanvas creates a fresh tileSide-square canvas, paints the
 * outlined card, the shaded disc and the small hexagons onto it, and returns it for the caller to
 * draw on. drawGroundShadow is then called on that canvas's painter before the subject, so the
 * subject covers the middle of the shadow.
 */
#include "tile_card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "brand_palette.h"
#include "drawing_helpers.h"

QImage makeTileCanvas()
{
    QImage image = makeCanvas({tileSide, tileSide});
    QPainter painter(&image);
    prepareSmooth(painter);

    // The inset of 2 keeps the 2-wide outline inside the image.
    const QRectF card(2, 2, tileSide - 4, tileSide - 4);
    QLinearGradient face(0, 0, 0, tileSide);
    face.setColorAt(0.0, palette::paper);
    face.setColorAt(1.0, QColor(0xF8, 0xF6, 0xF1));
    painter.setPen(QPen(QColor(0xE4, 0xDF, 0xD5), 2));
    painter.setBrush(face);
    painter.drawRoundedRect(card, 40, 40);

    const QPointF discCentre(tileSide / 2.0, 252);
    // The gradient centre sits up and to the left of the disc, so the lightest part falls there.
    QRadialGradient disc(discCentre + QPointF(-40, -60), 260);
    disc.setColorAt(0.0, QColor(0xFF, 0xF6, 0xE0));
    disc.setColorAt(1.0, palette::amberPale.darker(104));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(discCentre, 196, 196);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(palette::amber, 0.8), 4));
    painter.drawPath(hexagonPath({70, 96}, 16, 0, 3));
    painter.setPen(QPen(withAlpha(palette::slate, 0.35), 3));
    painter.drawPath(hexagonPath({478, 150}, 11, 0, 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(palette::amber, 0.9));
    painter.drawPath(hexagonPath({486, 384}, 10, 0, 2));
    painter.setBrush(withAlpha(palette::slate, 0.25));
    painter.drawPath(hexagonPath({64, 400}, 8, 0, 2));
    return image;
}

void drawGroundShadow(QPainter &painter, qreal centreX, qreal width)
{
    // A 28-high band centred on tileGroundY, from y 434 to 462.
    drawSoftShadow(painter, QRectF(centreX - width / 2, tileGroundY - 14, width, 28), 0.22);
}
