/*
 * Colour math for the theme code: 3×3 matrix helpers, the sRGB transfer functions scaled to
 * 0..100, conversions among ARGB, linear RGB, XYZ and L*, and hue wrapping. ARGB goes to XYZ by
 * linearizing each channel and multiplying by kXyzFromLinearRgb. The reverse uses that matrix's
 * inverse, computed once, then re-encodes and clamps each channel to 0..255.
 */
#include "color_utils.h"

#include <algorithm>
#include <cmath>

namespace framework {

namespace {
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

double labF(double t)
{
    // Cube root above the threshold and a straight-line segment below it; labInverseF undoes both
    // pieces.
    return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16.0) / 116.0;
}

double labInverseF(double ft)
{
    const double cubed = ft * ft * ft;
    return cubed > kLabEpsilon ? cubed : (116.0 * ft - 16.0) / kLabKappa;
}

const Mat3 &linearRgbFromXyz()
{
    // The inverse is built on the first call and reused after that.
    static const Mat3 matrix = inverse(kXyzFromLinearRgb);
    return matrix;
}
} // namespace

Vec3 multiply(const Mat3 &m, const Vec3 &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Mat3 multiply(const Mat3 &a, const Mat3 &b)
{
    Mat3 product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k)
                product[row][column] += a[row][k] * b[k][column];
    return product;
}

// Inverts by cofactors over the determinant. The matrix must have a non-zero determinant.
Mat3 inverse(const Mat3 &m)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    const double f = 1.0 / determinant;
    return {{
        {c00 * f, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f},
        {c01 * f, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f},
        {c02 * f, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f},
    }};
}

double linearized(double component)
{
    const double normalized = component / 255.0;
    // The piecewise sRGB decoding is scaled to 0..100, so a channel of 255 gives 100.
    const double linear = normalized <= 0.040449936 ? normalized / 12.92
                                                    : std::pow((normalized + 0.055) / 1.055, 2.4);
    return linear * 100.0;
}

double trueDelinearized(double linear)
{
    const double normalized = linear / 100.0;
    const double encoded = normalized <= 0.0031308 ? normalized * 12.92
                                                   : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return encoded * 255.0;
}

int delinearized(double linear)
{
    // Rounding and clamping make out-of-range linear values give a valid channel; 270.3 becomes
    // 255.
    return std::clamp(int(std::round(trueDelinearized(linear))), 0, 255);
}

Vec3 linearRgbFromArgb(Argb argb)
{
    return {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
}

Argb argbFromLinearRgb(const Vec3 &linear)
{
    return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Vec3 xyzFromArgb(Argb argb)
{
    return multiply(kXyzFromLinearRgb, linearRgbFromArgb(argb));
}

Argb argbFromXyz(const Vec3 &xyz)
{
    return argbFromLinearRgb(multiply(linearRgbFromXyz(), xyz));
}

double yFromLstar(double lstar)
{
    return 100.0 * labInverseF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return 116.0 * labF(y / 100.0) - 16.0;
}

double lstarFromArgb(Argb argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

Argb argbFromLstar(double lstar)
{
    // Returns the grey of the given L*. L* 100 gives Y 100, which encodes to 255 in every channel.
    const int grey = delinearized(yFromLstar(lstar));
    return argbFromRgb(grey, grey, grey);
}

double sanitizeDegrees(double degrees)
{
    // fmod keeps the sign of its input, so -30 stays -30 and is moved to 330, while 725 becomes 5.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace framework
