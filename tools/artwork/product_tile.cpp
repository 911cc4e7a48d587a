// Product images: a shipping carton with a label, a lit bulb standing beside it and an
// instant photo of the bulb pinned above — products and their pictures.

#include "artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "brand_palette.h"
#include "drawing_helpers.h"
#include "tile_card.h"

namespace {

QPainterPath quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

// An isometric carton whose nearest bottom corner is `front`.
void drawCarton(QPainter &painter, QPointF front)
{
    // toLeft and toRight run from the front corner along the two visible bottom edges, up is the
    // height; left and right are the far ends of those edges.
    const QPointF toLeft(-118, -68);
    const QPointF toRight(104, -60);
    const QPointF up(0, -150);
    const QPointF left = front + toLeft;
    const QPointF right = front + toRight;

    painter.setPen(QPen(QColor(0xC9, 0x85, 0x12), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xF7, 0xBC, 0x4C));
    // Left face lightest, right face darker, lid lightest of all; the lid's back corner is left +
    // toRight + up.
    painter.drawPath(quad(front, left, left + up, front + up));
    painter.setBrush(QColor(0xE2, 0x9C, 0x26));
    painter.drawPath(quad(front, right, right + up, front + up));
    painter.setBrush(QColor(0xFF, 0xD9, 0x8A));
    painter.drawPath(quad(front + up, left + up, left + toRight + up, right + up));

    // Packing tape along the middle of the lid and down the left face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0xFF, 0xF0, 0xC8), 0.95));
    // The tape band is centred halfway along toRight and spans 11 percent of it on each side,
    // running parallel to toLeft across the lid.
    const QPointF half = toRight * 0.5;
    const QPointF tapeWidth = toRight * 0.11;
    painter.drawPath(quad(front + up + half - tapeWidth, left + up + half - tapeWidth,
                          left + up + half + tapeWidth, front + up + half + tapeWidth));
    // The second piece hangs 40 pixels straight down from the lid edge where the band ends.
    painter.drawPath(quad(front + up + half - tapeWidth, front + up + half + tapeWidth,
                          front + up + half + tapeWidth + QPointF(0, 40),
                          front + up + half - tapeWidth + QPointF(0, 40)));

    // The shipping label on the left face, with a bar code.
    const QPointF labelOrigin = front + toLeft * 0.22 + up * 0.62;
    // The label starts 22 percent along the left bottom edge and 62 percent up, spans 56 percent
    // of that edge and drops 52 pixels.
    const QPointF across = toLeft * 0.56;
    const QPointF down(0, 52);
    painter.setBrush(palette::paper);
    painter.drawPath(quad(labelOrigin, labelOrigin + across, labelOrigin + across + down,
                          labelOrigin + down));
    painter.setPen(QPen(palette::ink, 3));
    // Eleven bars at twelfths across the label, 12 pixels below its top; bars 3, 6 and 9 are 30
    // pixels long, the rest 22.
    for (int bar = 1; bar < 12; ++bar) {
        const QPointF top = labelOrigin + across * (bar / 12.0) + QPointF(0, 12);
        painter.drawLine(top, top + QPointF(0, bar % 3 ? 22 : 30));
    }
}

void drawBulb(QPainter &painter, QPointF glassCentre, qreal radius)
{
    // The halo reaches 2.1 radii and fades to transparent at its edge.
    QRadialGradient halo(glassCentre, radius * 2.1);
    halo.setColorAt(0.0, withAlpha(palette::yellow, 0.55));
    halo.setColorAt(1.0, withAlpha(palette::yellow, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(glassCentre, radius * 2.1, radius * 2.1);

    QPainterPath glass;
    glass.addEllipse(glassCentre, radius, radius);
    QPainterPath neck;
    neck.moveTo(glassCentre + QPointF(-radius * 0.72, radius * 0.62));
    neck.cubicTo(glassCentre + QPointF(-radius * 0.42, radius * 0.95),
                 glassCentre + QPointF(-radius * 0.38, radius * 1.10),
                 glassCentre + QPointF(-radius * 0.36, radius * 1.30));
    neck.lineTo(glassCentre + QPointF(radius * 0.36, radius * 1.30));
    neck.cubicTo(glassCentre + QPointF(radius * 0.38, radius * 1.10),
                 glassCentre + QPointF(radius * 0.42, radius * 0.95),
                 glassCentre + QPointF(radius * 0.72, radius * 0.62));
    neck.closeSubpath();
    QRadialGradient lit(glassCentre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.4);
    lit.setColorAt(0.0, QColor(0xFF, 0xFE, 0xF4));
    lit.setColorAt(1.0, QColor(0xFF, 0xE7, 0x8A));
    painter.setPen(QPen(QColor(0xE3, 0xB3, 0x3A), 3));
    painter.setBrush(lit);
    // Uniting the round glass with the neck gives one outline, so the stroke runs around both
    // without a seam where they meet.
    painter.drawPath(glass.united(neck));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::amberDeep, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath filament;
    // The filament uses fixed pixel offsets, not multiples of radius, zigzagging between heights
    // -4 and 8 from the glass centre.
    filament.moveTo(glassCentre + QPointF(-12, radius * 1.2));
    filament.lineTo(glassCentre + QPointF(-12, 8));
    for (int zig = 0; zig < 4; ++zig)
        filament.lineTo(glassCentre + QPointF(-12 + zig * 8 + 4, zig % 2 ? 8 : -4));
    filament.lineTo(glassCentre + QPointF(12, 8));
    filament.lineTo(glassCentre + QPointF(12, radius * 1.2));
    painter.drawPath(filament);
    painter.setPen(QPen(withAlpha(Qt::white, 0.9), 6, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree; this highlight spans 105 to 160 degrees, the
    // upper left of the glass.
    painter.drawArc(QRectF(glassCentre.x() - radius * 0.7, glassCentre.y() - radius * 0.7,
                           radius * 1.4, radius * 1.4),
                    105 * 16, 55 * 16);

    // The screw base: threads, then the dark contact.
    const qreal baseTop = glassCentre.y() + radius * 1.28;
    const QRectF base(glassCentre.x() - radius * 0.38, baseTop, radius * 0.76, 46);
    QLinearGradient metal(base.topLeft(), base.topRight());
    metal.setColorAt(0.0, QColor(0x8E, 0x93, 0x99));
    metal.setColorAt(0.45, QColor(0xD5, 0xD8, 0xDC));
    metal.setColorAt(1.0, QColor(0x7A, 0x7F, 0x86));
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal);
    painter.drawRoundedRect(base, 6, 6);
    painter.setPen(QPen(QColor(0x6B, 0x70, 0x77), 3, Qt::SolidLine, Qt::RoundCap));
    for (int thread = 1; thread <= 3; ++thread) {
        // Three threads at quarter heights of the base, each sloping 6 pixels downward from left
        // to right.
        const qreal y = base.top() + thread * base.height() / 4;
        painter.drawLine(QPointF(base.left() + 2, y - 3), QPointF(base.right() - 2, y + 3));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::inkSoft);
    // A negative span sweeps clockwise, so the chord is the lower half of a 32x22 ellipse sitting
    // under the base.
    painter.drawChord(QRectF(base.center().x() - 16, base.bottom() - 10, 32, 22), 0, -180 * 16);
}

// An instant photo showing a bulb on a warm ground.
void drawPhoto(QPainter &painter, QPointF centre, qreal angle)
{
    painter.save();
    // Translating and rotating lets the frame be laid out around (0, 0); restore undoes both for
    // the caller.
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF frame(-62, -70, 124, 140);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::black, 0.08));
    painter.drawRoundedRect(frame.translated(4, 6), 8, 8);
    painter.setPen(QPen(QColor(0xDD, 0xD7, 0xCB), 2));
    painter.setBrush(palette::paper);
    painter.drawRoundedRect(frame, 8, 8);
    // The picture fills the frame inside a 12-pixel border and is 92 pixels tall, leaving a wider
    // bottom strip for the amber caption line.
    const QRectF picture(frame.left() + 12, frame.top() + 12, frame.width() - 24, 92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4A, 0x4A, 0x48));
    painter.drawRect(picture);
    painter.setBrush(palette::yellow);
    painter.drawEllipse(picture.center() + QPointF(0, -8), 20, 20);
    painter.setBrush(QColor(0xB8, 0xBC, 0xC2));
    painter.drawRect(QRectF(picture.center().x() - 8, picture.center().y() + 12, 16, 14));
    painter.setPen(QPen(palette::amber, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(frame.left() + 18, frame.bottom() - 18),
                     QPointF(frame.left() + 64, frame.bottom() - 18));
    painter.restore();
}

}  // namespace

QImage drawProductTile()
{
    QImage image = makeTileCanvas();
    QPainter painter(&image);
    prepareSmooth(painter);
    // Back to front: ground shadow, the photo behind, the carton, then the bulb beside it; the
    // carton's lid top sits at y 286.
    drawGroundShadow(painter, 270, 360);
    drawPhoto(painter, {168, 140}, -9);
    drawCarton(painter, {236, 436});
    drawBulb(painter, {398, 290}, 62);
    return image;
}
