/*
 * Draws a sheet of paper with a faint drop shadow and an optional dog-eared corner, and rows of
 * rounded bars standing in for text. Both functions save and restore the painter, so their pen and
 * brush changes do not reach the caller, while a transform set beforehand (the invoice tile
 * rotates one sheet) still applies.
 */
#include "paper_sheet.h"

#include <QPainter>
#include <QPainterPath>

#include "drawing_helpers.h"

namespace {

QPainterPath sheetOutline(const QRectF &sheet, qreal fold)
{
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    // The top-right corner is cut diagonally by fold pixels; fold 0 leaves a plain rectangle.
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    return outline;
}

}  // namespace

void drawPaperSheet(QPainter &painter, const QRectF &sheet, qreal fold, const QColor &face)
{
    const QPainterPath outline = sheetOutline(sheet, fold);
    painter.save();
    painter.setPen(QPen(withAlpha(Qt::black, 0.03), 8, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(withAlpha(Qt::black, 0.05));
    // The shadow is the outline offset by (4, 6) with a wide, very faint pen that softens its
    // edge.
    painter.drawPath(outline.translated(4, 6));

    painter.setPen(QPen(QColor(0xDD, 0xD7, 0xCB), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(face);
    painter.drawPath(outline);

    // The dog-ear triangle fills the cut corner in a darker paper tone.
    if (fold > 0) {
        QPainterPath dogEar;
        dogEar.moveTo(sheet.right() - fold, sheet.top());
        dogEar.lineTo(sheet.right() - fold, sheet.top() + fold);
        dogEar.lineTo(sheet.right(), sheet.top() + fold);
        dogEar.closeSubpath();
        painter.setBrush(QColor(0xEC, 0xE7, 0xDC));
        painter.drawPath(dogEar);
    }
    painter.restore();
}

void drawTextLines(QPainter &painter, const QRectF &area, int count, const QColor &colour,
                   qreal thickness)
{
    painter.save();
    painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
    // Bars are spread so the first touches the top and the last the bottom: height 100, thickness
    // 8 and count 5 give step 23 and centres 4, 27, 50, 73, 96 below the top. A count of 1 gives
    // one full-width bar; a count of 0 draws none.
    const qreal step = count > 1 ? (area.height() - thickness) / (count - 1) : 0;
    for (int line = 0; line < count; ++line) {
        const qreal y = area.top() + thickness / 2 + line * step;
        const qreal length = (line == count - 1 && count > 1) ? area.width() * 0.6 : area.width();
        // Ends are inset by half the thickness so the round caps stay inside the area.
        painter.drawLine(QPointF(area.left() + thickness / 2, y),
                         QPointF(area.left() + length - thickness / 2, y));
    }
    painter.restore();
}
