#pragma once

#include "color_utils.h"

namespace framework {

// Hue and chroma from CAM16, tone from L*: a colour space in which tone alone decides contrast.
class Hct {
public:
    static Hct fromArgb(Argb argb);
    // The closest displayable colour: hue and tone are kept, chroma is lowered when out of gamut.
    static Hct from(double hue, double chroma, double tone);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }
    Argb toArgb() const { return m_argb; }

private:
    explicit Hct(Argb argb);

    double m_hue;
    double m_chroma;
    double m_tone;
    Argb m_argb;
};

} // namespace framework
