#pragma once

#include "color_utils.h"

namespace framework {

// All tones (0 black .. 100 white) of one hue at one chroma.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : m_hue(hue), m_chroma(chroma) {}

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    Argb tone(double tone) const;

private:
    double m_hue;
    double m_chroma;
};

} // namespace framework
