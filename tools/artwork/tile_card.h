#pragma once

#include <QImage>

class QPainter;

// The frame every home tile picture shares: a white card with rounded corners, a pale amber
// disc behind the subject and a few small hexagons around it. Subjects are drawn on top in
// card coordinates (tileSide square, the subject standing on tileGroundY).
inline constexpr int tileSide = 540;
inline constexpr qreal tileGroundY = 448;

QImage makeTileCanvas();

// The soft shadow a subject casts on the ground line, centred on centreX.
void drawGroundShadow(QPainter &painter, qreal centreX, qreal width);
