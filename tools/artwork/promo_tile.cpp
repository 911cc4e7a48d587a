// Flyers and promotions: a discount flyer with a big percent sign, and a megaphone calling out
// over it.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "brand_palette.h"
#include "drawing_helpers.h"
#include "paper_sheet.h"
#include "tile_card.h"

namespace {

// Draws the flyer rotated by angle degrees about centre. The sheet is centred on the origin, so
// the rotation turns it in place, and save/restore hands the painter back in tile coordinates.
void drawFlyer(QPainter &painter, QPointF centre, qreal angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF sheet(-112, -160, 224, 320);
    drawPaperSheet(painter, sheet, 0);

    // The banner is inset 16 on three sides: 192 wide, from y -144 to 6, so the heading rule below
    // sits at y 38.
    const QRectF banner(sheet.left() + 16, sheet.top() + 16, sheet.width() - 32, 150);
    QLinearGradient warm(banner.topLeft(), banner.bottomRight());
    warm.setColorAt(0.0, palette::amberLight);
    warm.setColorAt(1.0, palette::amber);
    painter.setPen(Qt::NoPen);
    painter.setBrush(warm);
    painter.drawRoundedRect(banner, 8, 8);
    painter.setPen(palette::ink);
    painter.setFont(robotoFont(112, QFont::Black));
    // Growing the rectangle by 6 at the bottom moves its centre down 3, which lowers the centred
    // glyph.
    painter.drawText(banner.adjusted(0, 0, 0, 6), Qt::AlignCenter, QStringLiteral("%"));

    const QColor lineGrey(0xD6, 0xD1, 0xC7);
    painter.setPen(QPen(palette::ink, 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(sheet.left() + 26, banner.bottom() + 32),
                     QPointF(sheet.left() + 150, banner.bottom() + 32));
    drawTextLines(painter, QRectF(sheet.left() + 26, banner.bottom() + 56, 150, 40), 3, lineGrey,
                  8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    // A radius of 13 is half the height of 26, so both ends are full semicircles.
    painter.drawRoundedRect(QRectF(sheet.left() + 26, sheet.bottom() - 44, 96, 26), 13, 13);
    painter.restore();
}

// A hand megaphone aimed up and to the right, with its sound waves.
void drawMegaphone(QPainter &painter, QPointF throat, qreal angle)
{
    painter.save();
    painter.translate(throat);
    painter.rotate(angle);
    // The scale comes after the rotation, so everything shrinks about the throat and the throat
    // stays on the given point.
    painter.scale(0.88, 0.88);

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::inkSoft);
    QPainterPath handle;
    handle.moveTo(8, 18);
    handle.lineTo(34, 18);
    handle.lineTo(28, 74);
    handle.quadTo(20, 84, 12, 74);
    handle.closeSubpath();
    painter.drawPath(handle);

    painter.setBrush(palette::ink);
    // The back cap spans x -46 to 8, so the cone drawn next, which starts at x 0, covers its front
    // edge.
    painter.drawRoundedRect(QRectF(-46, -26, 54, 52), 12, 12);

    QPainterPath cone;
    cone.moveTo(0, -26);
    cone.lineTo(150, -82);
    cone.lineTo(150, 82);
    cone.lineTo(0, 26);
    cone.closeSubpath();
    // The gradient runs across the cone's height in local coordinates, so it turns with the
    // megaphone.
    QLinearGradient body(0, -82, 0, 82);
    body.setColorAt(0.0, palette::amberLight);
    body.setColorAt(0.55, palette::amber);
    body.setColorAt(1.0, palette::amberDeep);
    painter.setBrush(body);
    painter.drawPath(cone);
    painter.setBrush(withAlpha(Qt::white, 0.35));
    QPainterPath shine;
    shine.moveTo(10, -22);
    shine.lineTo(140, -70);
    shine.lineTo(140, -52);
    shine.lineTo(10, -12);
    shine.closeSubpath();
    painter.drawPath(shine);

    painter.setBrush(palette::ink);
    // The rim is centred at x 152, just past the cone's open end at 150, and the darker opening is
    // drawn inside it.
    painter.drawEllipse(QRectF(136, -86, 32, 172));
    painter.setBrush(QColor(0x4A, 0x48, 0x44));
    painter.drawEllipse(QRectF(144, -72, 18, 144));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::amber, 10, Qt::SolidLine, Qt::RoundCap));
    for (int wave = 0; wave < 3; ++wave) {
        // The waves have radii 46, 76 and 106 around (170, 0), just beyond the mouth.
        const qreal reach = 46 + wave * 30;
        const QRectF arc(170 - reach, -reach, 2 * reach, 2 * reach);
        // Qt arc angles are in sixteenths of a degree, and -40 to +40 degrees centres each arc on
        // the cone's axis.
        painter.drawArc(arc, -40 * 16, 80 * 16);
    }
    painter.restore();
}

}  // namespace

QImage drawPromoTile()
{
    QImage image = makeTileCanvas();
    QPainter painter(&image);
    prepareSmooth(painter);
    drawGroundShadow(painter, 262, 340);
    // The flyer is drawn first so the megaphone overlaps it.
    drawFlyer(painter, {206, 262}, -7);
    drawMegaphone(painter, {292, 346}, -24);
    return image;
}
