// The brand logo: an amber hexagon nut carrying a lightning bolt, beside the lowercase wordmark
// "mirel" whose i is dotted with a small amber hexagon. Transparent, so it sits on any ground.

#include "artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include "brand_palette.h"
#include "drawing_helpers.h"

namespace {

constexpr QSize logoSize{1000, 400};
constexpr qreal markRadius = 158;
constexpr qreal markToWordGap = 44;

void drawMark(QPainter &painter, QPointF centre)
{
    const QPainterPath nut = hexagonPath(centre, markRadius, 0, 34);
    QLinearGradient body(centre + QPointF(-markRadius, -markRadius),
                         centre + QPointF(markRadius * 0.6, markRadius));
    body.setColorAt(0.0, palette::amberLight);
    body.setColorAt(0.45, palette::amber);
    body.setColorAt(1.0, palette::amberDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(nut);

    // The chamfer of a nut, as a thin light ring inside the rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Qt::white, 0.45), 7));
    painter.drawPath(hexagonPath(centre, markRadius * 0.78, 0, 22));

    const QRectF boltBox(centre.x() - 78, centre.y() - 108, 156, 216);
    painter.setPen(QPen(palette::ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(palette::ink);
    painter.drawPath(lightningBoltPath(boltBox));
}

}  // namespace

QImage drawBrandLogo()
{
    QImage image = makeCanvas(logoSize);
    QPainter painter(&image);
    prepareSmooth(painter);

    // The dotless i lets the dot be drawn as the brand's hexagon.
    const QFont font = robotoFont(262, QFont::Black);
    const QFontMetricsF metrics(font);
    const QString word = QStringLiteral("m\u0131rel");
    QPainterPath wordPath;
    wordPath.addText(0, 0, font, word);
    const QRectF wordBounds = wordPath.boundingRect();

    const qreal groupWidth = 2 * markRadius * 0.866 + markToWordGap + wordBounds.width();
    const qreal left = (logoSize.width() - groupWidth) / 2;
    const qreal middle = logoSize.height() / 2.0;

    drawMark(painter, {left + markRadius * 0.866, middle});

    // The word sits with its ascender-to-baseline span centred on the mark.
    const QPointF wordOrigin(left + 2 * markRadius * 0.866 + markToWordGap - wordBounds.left(),
                             middle - (wordBounds.top() + wordBounds.bottom()) / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::ink);
    painter.drawPath(wordPath.translated(wordOrigin));

    QPainterPath stem;
    stem.addText(metrics.horizontalAdvance(QStringLiteral("m")), 0, font, QStringLiteral("\u0131"));
    const QRectF stemBounds = stem.boundingRect().translated(wordOrigin);
    const qreal dotRadius = stemBounds.width() * 0.66;
    const QPointF dotCentre(stemBounds.center().x(),
                            stemBounds.top() - dotRadius - stemBounds.width() * 0.2);
    painter.setBrush(palette::amber);
    painter.drawPath(hexagonPath(dotCentre, dotRadius, 0, dotRadius * 0.18));
    return image;
}
