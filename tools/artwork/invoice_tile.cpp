// Invoices: a receipt-edged invoice on top of last month's, with its totals highlighted and an
// amber coin carrying the dollar sign.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "brand_palette.h"
#include "drawing_helpers.h"
#include "paper_sheet.h"
#include "tile_card.h"

namespace {

// Grey used for the placeholder text bars on the invoice.
const QColor lineGrey{0xD6, 0xD1, 0xC7};

// A sheet whose bottom edge is torn off in a zigzag, like a printed receipt.
QPainterPath receiptOutline(const QRectF &sheet)
{
    // The outline runs across the top, down the right side, then zigzags right to left: each tooth
    // rises depth pixels at its middle and drops back to the bottom edge. With width 240 a tooth
    // is 24 wide; the last one ends at the bottom-left corner and closeSubpath goes back up to the
    // top-left.
    constexpr int teeth = 10;
    constexpr qreal depth = 12;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.topRight());
    outline.lineTo(sheet.right(), sheet.bottom());
    const qreal step = sheet.width() / teeth;
    for (int tooth = teeth - 1; tooth >= 0; --tooth) {
        outline.lineTo(sheet.left() + (tooth + 0.5) * step, sheet.bottom() - depth);
        outline.lineTo(sheet.left() + tooth * step, sheet.bottom());
    }
    outline.closeSubpath();
    return outline;
}

void drawInvoice(QPainter &painter, const QRectF &sheet)
{
    // The shadow is the same outline offset by (4, 6) and painted first, so the sheet covers all
    // but its lower right fringe.
    const QPainterPath outline = receiptOutline(sheet);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::black, 0.05));
    painter.drawPath(outline.translated(4, 6));
    painter.setPen(QPen(QColor(0xDD, 0xD7, 0xCB), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(palette::paper);
    painter.drawPath(outline);

    // Content sits 26 pixels in from each side; every position below is an offset from the sheet's
    // top and these margins.
    const qreal left = sheet.left() + 26;
    const qreal right = sheet.right() - 26;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::amber);
    painter.drawPath(hexagonPath({left + 16, sheet.top() + 38}, 17, 0, 3));
    painter.setPen(QPen(palette::ink, 13, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left + 46, sheet.top() + 32), QPointF(left + 128, sheet.top() + 32));
    painter.setPen(QPen(lineGrey, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left + 46, sheet.top() + 52), QPointF(left + 104, sheet.top() + 52));
    painter.drawLine(QPointF(right - 44, sheet.top() + 32), QPointF(right, sheet.top() + 32));

    // Item rows: description on the left, amount on the right.
    qreal y = sheet.top() + 96;
    painter.setPen(QPen(QColor(0xEC, 0xE7, 0xDC), 2));
    painter.drawLine(QPointF(left, y - 20), QPointF(right, y - 20));
    for (int row = 0; row < 5; ++row, y += 30) {
        painter.setPen(QPen(lineGrey, 8, Qt::SolidLine, Qt::RoundCap));
        // Description bars shorten by row: 96, 78, 60 pixels, then repeat; amounts start 40 or 32
        // pixels from the right on alternate rows.
        painter.drawLine(QPointF(left, y), QPointF(left + 96 - (row % 3) * 18, y));
        painter.drawLine(QPointF(right - 40 + (row % 2) * 8, y), QPointF(right, y));
    }

    const QRectF total(left - 8, y - 4, right - left + 16, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::amberPale);
    painter.drawRoundedRect(total, 6, 6);
    painter.setPen(QPen(palette::ink, 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left + 4, total.center().y()), QPointF(left + 64, total.center().y()));
    painter.drawLine(QPointF(right - 62, total.center().y()), QPointF(right - 4, total.center().y()));
}

void drawDollarCoin(QPainter &painter, QPointF centre, qreal radius)
{
    // The shadow is a flattened ellipse starting 0.6 radius below the coin centre, so it peeks out
    // under the coin.
    drawSoftShadow(painter, QRectF(centre.x() - radius, centre.y() + radius * 0.6, radius * 2,
                                   radius * 0.7),
                   0.25);
    QLinearGradient gold(centre + QPointF(-radius, -radius), centre + QPointF(radius, radius));
    gold.setColorAt(0.0, palette::amberLight);
    gold.setColorAt(0.5, palette::amber);
    gold.setColorAt(1.0, palette::amberDeep);
    painter.setPen(QPen(palette::paper, 7));
    painter.setBrush(gold);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(withAlpha(Qt::white, 0.55), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.8, radius * 0.8);

    painter.setPen(palette::ink);
    // Glyph size follows the coin: radius 62 gives a 77-pixel dollar sign.
    painter.setFont(robotoFont(static_cast<int>(radius * 1.25), QFont::Black));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                     Qt::AlignCenter, QStringLiteral("$"));
}

}  // namespace

QImage drawInvoiceTile()
{
    QImage image = makeTileCanvas();
    QPainter painter(&image);
    prepareSmooth(painter);
    // Drawn back to front: ground shadow, last month's sheet, the invoice, then the coin
    // overlapping the invoice's right edge.
    drawGroundShadow(painter, 262, 320);

    painter.save();
    // The back sheet is placed in a frame moved to (292, 250) and turned 7 degrees, then restore
    // returns to tile coordinates for the invoice.
    painter.translate(292, 250);
    painter.rotate(7);
    drawPaperSheet(painter, QRectF(-120, -170, 240, 340), 0, palette::paperShade);
    painter.restore();

    drawInvoice(painter, QRectF(140, 76, 240, 356));
    drawDollarCoin(painter, {388, 372}, 62);
    return image;
}
