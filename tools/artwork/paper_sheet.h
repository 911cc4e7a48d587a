#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// White paper with a soft drop shadow and, when fold > 0, a dog-eared top right corner.
void drawPaperSheet(QPainter &painter, const QRectF &sheet, qreal fold,
                    const QColor &face = Qt::white);

// Lines of "text": rounded bars, evenly spaced from the top of the area; the last one shorter.
void drawTextLines(QPainter &painter, const QRectF &area, int count, const QColor &colour,
                   qreal thickness);
