#pragma once

#include "color_utils.h"

namespace framework {

// CAM16 viewing conditions. The default one is what colour schemes are computed in: D65 white,
// an adapting luminance of a mid-grey under 200 lux, a mid-grey background, average surround.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    Vec3 rgbD;
    double fl;
    double flRoot;
    double z;

    static ViewingConditions make(const Vec3 &whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround,
                                  bool discountingIlluminant);
    static const ViewingConditions &standard();
};

// CAM16's cone space, from XYZ.
inline constexpr Mat3 kCam16FromXyz{{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};

} // namespace framework
