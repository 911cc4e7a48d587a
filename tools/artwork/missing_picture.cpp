// Stands in for a preview that could not be loaded: a neutral grey field with a crossed-out
// picture symbol in the middle, so any crop of it still shows the symbol.

#include "artwork.h"

#include <QPainter>
#include <QPainterPath>

#include "drawing_helpers.h"

QImage drawMissingPicture()
{
    constexpr QSize size{400, 400};
    const QColor ground(0xEE, 0xEE, 0xEE);
    const QColor symbol(0x9E, 0x9E, 0x9E);
    QImage image = makeCanvas(size, ground);
    QPainter painter(&image);
    prepareSmooth(painter);

    const QRectF frame(200 - 84, 200 - 66, 168, 132);
    QPainterPath scene;
    scene.moveTo(frame.left() + 10, frame.bottom() - 10);
    scene.lineTo(frame.left() + 62, frame.top() + 58);
    scene.lineTo(frame.left() + 98, frame.top() + 92);
    scene.lineTo(frame.left() + 118, frame.top() + 74);
    scene.lineTo(frame.right() - 10, frame.bottom() - 10);
    scene.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xBD, 0xBD, 0xBD));
    painter.drawPath(scene);
    painter.drawEllipse(QPointF(frame.right() - 40, frame.top() + 36), 14, 14);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(symbol, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(frame, 12, 12);

    // The slash is cut out of the symbol by a band of the ground colour, so it reads on top.
    const QPointF from(frame.left() - 18, frame.top() - 28);
    const QPointF to(frame.right() + 18, frame.bottom() + 28);
    painter.setPen(QPen(ground, 26, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(symbol, 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    return image;
}
