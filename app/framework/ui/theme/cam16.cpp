/*
 * Converts between sRGB colours and CAM16 hue, chroma and lightness J under given viewing
 * conditions. fromArgb maps XYZ to cone responses, scales them by the conditions' per-channel
 * factors and compresses them nonlinearly. It then derives opponent a and b and, from those, hue,
 * J and chroma. toArgb runs the same steps backwards and maps the cone responses back through the
 * inverted matrix.
 */
#include "cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace framework {

namespace {
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

double signum(double value)
{
    return value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
}

double eccentricity(double hueRadians)
{
    return 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
}
} // namespace

Cam16 Cam16::fromArgb(Argb argb, const ViewingConditions &vc)
{
    const Vec3 cone = multiply(kCam16FromXyz, xyzFromArgb(argb));
    Vec3 adapted{};
    for (int i = 0; i < 3; ++i) {
        const double discounted = vc.rgbD[i] * cone[i];
        const double factor = std::pow(vc.fl * std::abs(discounted) / 100.0, 0.42);
        // The sign of the response is kept, and the compression approaches 400 as the factor
        // grows.
        adapted[i] = signum(discounted) * 400.0 * factor / (factor + 27.13);
    }
    const auto [rA, gA, bA] = adapted;
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;
    const double hue = sanitizeDegrees(std::atan2(b, a) * kDegreesPerRadian);
    const double j = 100.0 * std::pow(p2 * vc.nbb / vc.aw, vc.c * vc.z);
    const double huePrime = hue < 20.14 ? hue + 360.0 : hue;
    const double p1 = 50000.0 / 13.0 * eccentricity(huePrime / kDegreesPerRadian) * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(1.64 - std::pow(0.29, vc.n), 0.73) * std::pow(t, 0.9);
    return {hue, alpha * std::sqrt(j / 100.0), j};
}

Argb Cam16::toArgb(const ViewingConditions &vc) const
{
    // For a zero chroma or zero J, alpha is set to 0, which also avoids dividing by sqrt(0) when J
    // is 0.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hueRadians = hue / kDegreesPerRadian;
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eccentricity(hueRadians) * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
    const double a = gamma * hueCos;
    const double b = gamma * hueSin;
    const Vec3 adapted{(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                       (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                       (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 cone{};
    for (int i = 0; i < 3; ++i) {
        // This undoes fromArgb's compression. A magnitude above 400 makes the quotient negative,
        // and the max clamps that to 0.
        const double base = std::max(0.0, 27.13 * std::abs(adapted[i]) / (400.0 - std::abs(adapted[i])));
        cone[i] = signum(adapted[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42) / vc.rgbD[i];
    }
    // The inverse matrix is computed once, on the first call.
    static const Mat3 xyzFromCam16 = inverse(kCam16FromXyz);
    return argbFromXyz(multiply(xyzFromCam16, cone));
}

} // namespace framework
