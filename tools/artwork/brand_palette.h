#pragma once

#include <QColor>

// The brand's colours: the amber accent of the client's buttons and titles, its yellow seed,
// and the warm neutrals every picture is painted with.
namespace palette {
inline const QColor amber{0xFF, 0xB7, 0x1B};
inline const QColor amberLight{0xFF, 0xD3, 0x6B};
inline const QColor amberDeep{0xEE, 0x96, 0x00};
inline const QColor amberPale{0xFF, 0xF1, 0xCF};
inline const QColor yellow{0xFF, 0xE4, 0x5C};
inline const QColor ink{0x1F, 0x1F, 0x1F};
inline const QColor inkSoft{0x3A, 0x3A, 0x3A};
inline const QColor slate{0x6B, 0x6B, 0x6B};
inline const QColor stone{0xB5, 0xB1, 0xA8};
inline const QColor mist{0xE8, 0xE5, 0xDF};
inline const QColor paper{0xFF, 0xFF, 0xFF};
inline const QColor paperShade{0xF4, 0xF2, 0xED};
inline const QColor cream{0xFB, 0xF8, 0xF1};
}  // namespace palette
