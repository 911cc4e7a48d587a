// Technical sheets: a data sheet with a product thumbnail and a table of ratings, looked at
// through a magnifying glass.

#include "artwork.h"

#include <QPainter>

#include "brand_palette.h"
#include "drawing_helpers.h"
#include "paper_sheet.h"
#include "tile_card.h"

namespace {

// Used by the spec table's body rows and by the text lines beside the thumbnail.
const QColor lineGrey{0xD6, 0xD1, 0xC7};

// A miniature circuit breaker: grey body, amber lever, terminal screws.
void drawBreakerThumbnail(QPainter &painter, const QRectF &frame)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::amberPale);
    painter.drawRoundedRect(frame, 10, 10);

    // The body is 44 wide and centred, with 12 clear above and below. For the 92x100 frame used
    // here, it spans x 196 to 240 and y 176 to 252.
    const QRectF body(frame.center().x() - 22, frame.top() + 12, 44, frame.height() - 24);
    painter.setBrush(QColor(0x5F, 0x63, 0x68));
    painter.drawRoundedRect(body, 6, 6);
    painter.setBrush(QColor(0x78, 0x7C, 0x82));
    painter.drawRect(QRectF(body.left(), body.center().y() - 14, body.width(), 28));
    painter.setBrush(palette::amber);
    // The lever straddles the top of the middle band: with that body it covers y 194 to 216,
    // against a band from 200 to 228.
    painter.drawRoundedRect(QRectF(body.center().x() - 7, body.center().y() - 20, 14, 22), 3, 3);
    painter.setBrush(QColor(0xCF, 0xD2, 0xD6));
    for (const qreal y : {body.top() + 9, body.bottom() - 9})
        painter.drawEllipse(QPointF(body.center().x(), y), 5, 5);
}

void drawSpecTable(QPainter &painter, const QRectF &table)
{
    constexpr int rows = 4;
    // For the 120-high table used here, each row is 30 high. Row 0 is the amber header, odd rows
    // are plain paper and row 2 is shaded.
    const qreal rowHeight = table.height() / rows;
    const qreal divider = table.left() + table.width() * 0.42;
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        const QRectF band(table.left(), table.top() + row * rowHeight, table.width(), rowHeight);
        painter.setBrush(row == 0 ? palette::amber : (row % 2 ? palette::paper : palette::paperShade));
        painter.drawRect(band);
        const QColor ink = row == 0 ? palette::ink : lineGrey;
        const qreal y = band.center().y();
        painter.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap));
        // Bar lengths change with row parity and with row % 3 so the columns look like varied
        // text. In that table the right-hand bars end at x 354, 334, 314 and 354.
        painter.drawLine(QPointF(table.left() + 12, y), QPointF(divider - 22 - (row % 2) * 14, y));
        painter.drawLine(QPointF(divider + 12, y), QPointF(table.right() - 18 - (row % 3) * 20, y));
        // The pen is cleared again so the next band fills without an outline.
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xE0, 0xDA, 0xCE), 2));
    painter.drawRect(table);
    // The divider starts below the header so the header reads as one band. At 42% across, it falls
    // at x 256 in that table.
    painter.drawLine(QPointF(divider, table.top() + rowHeight), QPointF(divider, table.bottom()));
}

void drawMagnifier(QPainter &painter, QPointF lens, qreal radius)
{
    // An offset of radius*0.72 on both axes puts the handle start about 1.02 radii from the
    // centre, just outside the lens.
    const QPointF handleStart = lens + QPointF(radius * 0.72, radius * 0.72);
    const QPointF handleEnd = handleStart + QPointF(52, 52);
    const QPointF gripStart = handleStart + QPointF(20, 20);
    painter.setPen(QPen(palette::amber, 24, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(gripStart, handleEnd);
    painter.setPen(QPen(palette::ink, 16, Qt::SolidLine, Qt::FlatCap));
    // The handle is drawn before the lens so the lens fill and rim cover its inner end. The
    // flat-capped dark collar lies over the grip's rounded end.
    painter.drawLine(handleStart, gripStart);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0xFF, 0xFF, 0xFF), 0.45));
    painter.drawEllipse(lens, radius, radius);
    painter.setPen(QPen(withAlpha(Qt::white, 0.95), 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF glint(lens.x() - radius * 0.62, lens.y() - radius * 0.62, radius * 1.24,
                       radius * 1.24);
    // Measured counterclockwise from three o'clock, the arc from 100 to 170 degrees sits at the
    // upper left of the lens.
    painter.drawArc(glint, 100 * 16, 70 * 16);
    painter.setPen(QPen(palette::ink, 13));
    painter.drawEllipse(lens, radius, radius);
}

}  // namespace

QImage drawSheetTile()
{
    QImage image = makeTileCanvas();
    QPainter painter(&image);
    prepareSmooth(painter);
    drawGroundShadow(painter, 280, 300);

    const QRectF sheet(148, 78, 248, 352);
    drawPaperSheet(painter, sheet, 46);
    painter.setPen(QPen(palette::ink, 15, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(176, 114), QPointF(296, 114));
    painter.setPen(QPen(palette::amber, 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(176, 140), QPointF(246, 140));

    drawBreakerThumbnail(painter, QRectF(172, 164, 92, 100));
    drawTextLines(painter, QRectF(280, 172, 92, 82), 4, lineGrey, 8);
    drawSpecTable(painter, QRectF(172, 286, 200, 120));
    // Drawn last so the glass lies over the table and the sheet's right edge.
    drawMagnifier(painter, {384, 330}, 52);
    return image;
}
