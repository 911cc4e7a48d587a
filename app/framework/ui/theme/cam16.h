#pragma once

#include "color_utils.h"
#include "viewing_conditions.h"

namespace framework {

// A colour's appearance under CAM16: hue (degrees), chroma and lightness J.
struct Cam16 {
    double hue;
    double chroma;
    double j;

    static Cam16 fromArgb(Argb argb, const ViewingConditions &conditions = ViewingConditions::standard());
    Argb toArgb(const ViewingConditions &conditions = ViewingConditions::standard()) const;
};

} // namespace framework
