/*
 * Derives the CAM16 constants from a white point, adapting luminance, background L*, surround and
 * a discounting flag. standard() builds the default set once and caches it; the HCT solver reads
 * n, aw, nbb, ncb, c, nc, rgbD, fl and z from it when it inverts the model.
 */
#include "viewing_conditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace framework {

namespace {
double lerp(double start, double stop, double amount)
{
    return start + (stop - start) * amount;
}
} // namespace

ViewingConditions ViewingConditions::make(const Vec3 &whitePoint, double adaptingLuminance,
                                          double backgroundLstar, double surround,
                                          bool discountingIlluminant)
{
    // Flooring the background at L* 0.1 keeps n positive, so pow(n, 0.2) in nbb never divides by
    // zero.
    backgroundLstar = std::max(0.1, backgroundLstar);
    const Vec3 whiteCone = multiply(kCam16FromXyz, whitePoint);
    const double f = 0.8 + surround / 10.0;
    // c is interpolated in two pieces of f: a surround of 2 gives f = 1.0 and c = lerp(0.59, 0.69,
    // 1.0) = 0.69.
    const double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // The degree of adaptation d is 1 when the illuminant is discounted, and otherwise is clamped
    // to 0..1.
    const double d = discountingIlluminant
        ? 1.0
        : std::clamp(f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0)), 0.0, 1.0);
    const Vec3 rgbD{d * (100.0 / whiteCone[0]) + 1.0 - d, d * (100.0 / whiteCone[1]) + 1.0 - d,
                    d * (100.0 / whiteCone[2]) + 1.0 - d};
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    const double n = yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);
    Vec3 adaptedWhite{};
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(fl * rgbD[i] * whiteCone[i] / 100.0, 0.42);
        adaptedWhite[i] = 400.0 * factor / (factor + 27.13);
    }
    const double aw = (2.0 * adaptedWhite[0] + adaptedWhite[1] + 0.05 * adaptedWhite[2]) * nbb;
    // Aggregate order must match the fields: n, aw, nbb, ncb (equal to nbb), c, nc (taken from f),
    // rgbD, fl, flRoot, z.
    return {n, aw, nbb, nbb, c, f, rgbD, fl, std::pow(fl, 0.25), z};
}

const ViewingConditions &ViewingConditions::standard()
{
    static const ViewingConditions conditions = make(
        kWhitePointD65, (200.0 / std::numbers::pi) * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

} // namespace framework
