#pragma once

#include "color_utils.h"

namespace framework {

// Finds the sRGB colour with the given CAM16 hue and chroma and L* tone. When the chroma is out of
// the gamut at that hue and tone, the answer keeps hue and tone and takes the highest chroma that
// sRGB can show.
Argb solveHctToArgb(double hueDegrees, double chroma, double lstar);

} // namespace framework
