#pragma once

#include <array>
#include <cstdint>

namespace framework {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

Vec3 multiply(const Mat3 &matrix, const Vec3 &vector);
Mat3 multiply(const Mat3 &left, const Mat3 &right);
Mat3 inverse(const Mat3 &matrix);

// sRGB with the D65 white point. Linear components are on a 0..100 scale, like XYZ and L*.
inline constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};
inline constexpr Mat3 kXyzFromLinearRgb{{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

constexpr Argb argbFromRgb(int red, int green, int blue)
{
    return 0xFF000000u | (Argb(red & 0xFF) << 16) | (Argb(green & 0xFF) << 8) | Argb(blue & 0xFF);
}
constexpr int redOf(Argb argb) { return int((argb >> 16) & 0xFF); }
constexpr int greenOf(Argb argb) { return int((argb >> 8) & 0xFF); }
constexpr int blueOf(Argb argb) { return int(argb & 0xFF); }

// 0..255 component to 0..100 linear light, and back (the inverse is neither rounded nor clamped).
double linearized(double component);
double trueDelinearized(double linear);
int delinearized(double linear);

Vec3 linearRgbFromArgb(Argb argb);
Argb argbFromLinearRgb(const Vec3 &linear);
Vec3 xyzFromArgb(Argb argb);
Argb argbFromXyz(const Vec3 &xyz);

double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
Argb argbFromLstar(double lstar);

double sanitizeDegrees(double degrees);

} // namespace framework
