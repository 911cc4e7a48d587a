/*
 * Produces colours of one fixed hue and chroma at any requested tone.
 */
#include "tonal_palette.h"

#include "hct.h"

namespace framework {

Argb TonalPalette::tone(double tone) const
{
    return Hct::from(m_hue, m_chroma, tone).toArgb();
}

} // namespace framework
