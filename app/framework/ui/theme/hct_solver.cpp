/*
 * Turns a target CAM16 hue, chroma and L* tone into an sRGB colour. solveHctToArgb settles greys
 * and extreme tones through L* alone, then tries findResultByJ, a Newton search on CAM16 lightness
 * J that inverts the colour model at the exact hue and chroma. When that candidate leaves the RGB
 * cube, bisectToLimit walks the cube's boundary on the plane of the target luminance Y to the
 * point with the target hue, which is the highest chroma sRGB can show there. Both paths measure
 * hue in the cone space given by the cached matrices(), built once from the standard viewing
 * conditions.
 */
#include "hct_solver.h"

#include "viewing_conditions.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <algorithm>
#include <utility>

namespace framework {

namespace {
// The luminance row of kXyzFromLinearRgb: the dot of a linear colour with this vector is its Y on
// the 0..100 scale, and a plane of constant Y is what both search paths hold fixed.
constexpr Vec3 kYFromLinearRgb{0.2126, 0.7152, 0.0722};
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Linear RGB straight to the discounted, luminance-scaled cone responses of the standard viewing
// conditions, and back: the solver works in this space only.
struct Matrices {
    Mat3 scaledDiscountFromLinearRgb;
    Mat3 linearRgbFromScaledDiscount;
};

const Matrices &matrices()
{
    // A function-local static, so the matrices, and the standard viewing conditions they read, are
    // built on the first call only and shared by every later solve.
    static const Matrices m = [] {
        const ViewingConditions &vc = ViewingConditions::standard();
        Mat3 scale{};
        for (int i = 0; i < 3; ++i)
            scale[i][i] = vc.fl * vc.rgbD[i] / 100.0;
        // Linear RGB goes to XYZ, then to CAM16 cones, then each cone is scaled by fl·rgbD/100;
        // the diagonal scale is the leftmost factor because it is applied last.
        const Mat3 forward = multiply(scale, multiply(kCam16FromXyz, kXyzFromLinearRgb));
        // The inverse is what findResultByJ uses to come back from cone responses to linear RGB.
        return Matrices{forward, inverse(forward)};
    }();
    return m;
}

// The linear value at which a rounded sRGB component steps from one integer to the next.
double criticalPlane(int index)
{
    // Halfway between two 8-bit values: index 127 gives linearized(127.5), the linear level where
    // a rounded component flips from 127 to 128.
    return linearized(index + 0.5);
}

double signum(double value)
{
    // Zero maps to zero, so a zero cone response stays zero through the adaptation and its
    // inverse.
    return value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
}

double chromaticAdaptation(double component)
{
    // The CAM16 post-adaptation curve, odd around zero: the sign is set aside here and put back
    // below, and the magnitude approaches 400 as the input grows.
    const double factor = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * factor / (factor + 27.13);
}

double inverseChromaticAdaptation(double adapted)
{
    const double magnitude = std::abs(adapted);
    // Magnitudes above 400 would make the base negative; it is floored at 0 so pow gets no
    // negative base.
    const double base = std::max(0.0, 27.13 * magnitude / (400.0 - magnitude));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

double sanitizeRadians(double angle)
{
    // fmod keeps the sign of its first operand, so adding 4·2π first yields 0..2π for any angle
    // down to -8π.
    return std::fmod(angle + 4.0 * kTwoPi, kTwoPi);
}

bool areInCyclicOrder(double a, double b, double c)
{
    // True when, turning from a in increasing angle, b is met before c: with a = 350°, b = 10° and
    // c = 30° (in radians) the offsets are 20° and 40°, so true.
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

double hueOf(const Vec3 &linear)
{
    const Vec3 scaled = multiply(matrices().scaledDiscountFromLinearRgb, linear);
    const double rA = chromaticAdaptation(scaled[0]);
    const double gA = chromaticAdaptation(scaled[1]);
    const double bA = chromaticAdaptation(scaled[2]);
    // The CAM16 opponent axes a and b; atan2 yields -π..π, which is never wrapped here because
    // hues are only ever compared through areInCyclicOrder.
    return std::atan2((rA + gA - 2.0 * bA) / 9.0, (11.0 * rA - 12.0 * gA + bA) / 11.0);
}

double dot(const Vec3 &a, const Vec3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec3 lerpPoint(const Vec3 &source, double t, const Vec3 &target)
{
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

Vec3 pointOnSegmentAt(const Vec3 &source, double coordinate, const Vec3 &target, int axis)
{
    // The fraction along the segment at which the given axis reaches the coordinate; bisectToLimit
    // only calls it for axes whose two ends differ, so the divisor is nonzero.
    return lerpPoint(source, (coordinate - source[axis]) / (target[axis] - source[axis]), target);
}

// The n-th of the twelve edges of the RGB cube, cut by the plane of constant luminance y.
std::optional<Vec3> nthVertex(double y, int n)
{
    // n picks one of the cube's twelve edges: n / 4 is the free axis, bit 1 of n sets the next
    // axis to 0 or 100 and bit 0 the one after; n = 5 frees green, with blue at 0 and red at 100.
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    const int freeAxis = n < 4 ? 0 : (n < 8 ? 1 : 2);
    Vec3 point{};
    point[(freeAxis + 1) % 3] = coordA;
    point[(freeAxis + 2) % 3] = coordB;
    // Solves the free axis so that the point's luminance equals y.
    point[freeAxis] = (y - dot(point, kYFromLinearRgb)) / kYFromLinearRgb[freeAxis];
    // Outside 0..100 the edge does not meet the plane of luminance y.
    if (point[freeAxis] < 0.0 || point[freeAxis] > 100.0)
        return std::nullopt;
    return point;
}

// Keeps two plane points whose hues bracket the target: the first point seeds both ends, the
// second always splits them, and later points narrow the bracket only when their hue lies between
// the two ends.
std::pair<Vec3, Vec3> bisectToSegment(double y, double targetHue)
{
    Vec3 left{}, right{};
    double leftHue = 0.0, rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const std::optional<Vec3> mid = nthVertex(y, n);
        if (!mid)
            continue;
        const double midHue = hueOf(*mid);
        if (!initialized) {
            left = right = *mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            // A target hue lying between left and mid makes mid the new right end; otherwise mid
            // becomes the new left.
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = *mid;
                rightHue = midHue;
            } else {
                left = *mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

Vec3 bisectToLimit(double y, double targetHue)
{
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    // Refines along each axis in turn by cutting at the critical planes, where that component's
    // rounded 8-bit value changes.
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        const double leftEncoded = trueDelinearized(left[axis]);
        const double rightEncoded = trueDelinearized(right[axis]);
        int leftPlane, rightPlane;
        // Plane indices are taken outward from both ends, so the bracket holds the segment: with
        // the axis rising from 100.3 to 140.8 encoded, the planes are floor(99.8) = 99 and
        // ceil(140.3) = 141.
        if (left[axis] < right[axis]) {
            leftPlane = int(std::floor(leftEncoded - 0.5));
            rightPlane = int(std::ceil(rightEncoded - 0.5));
        } else {
            leftPlane = int(std::ceil(leftEncoded - 0.5));
            rightPlane = int(std::floor(rightEncoded - 0.5));
        }
        // Eight halvings span 256 planes; the loop stops early once the two planes are adjacent.
        for (int i = 0; i < 8 && std::abs(rightPlane - leftPlane) > 1; ++i) {
            const int midPlane = (leftPlane + rightPlane) / 2;
            const Vec3 mid = pointOnSegmentAt(left, criticalPlane(midPlane), right, axis);
            const double midHue = hueOf(mid);
            // Only the left hue is tracked, since it is the start of every cyclic comparison.
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightPlane = midPlane;
            } else {
                left = mid;
                leftHue = midHue;
                leftPlane = midPlane;
            }
        }
    }
    // Once the bracket is narrowed, both ends round to nearly the same colour, so their midpoint
    // is returned.
    return lerpPoint(left, 0.5, right);
}

// Newton's method on J for the exact colour; nothing when it falls outside sRGB.
std::optional<Argb> findResultByJ(double hueRadians, double chroma, double y)
{
    const ViewingConditions &vc = ViewingConditions::standard();
    // Starting guess from Y: L* 50 gives a Y of about 18.4, so J starts near 11·√18.4 ≈ 47.
    double j = std::sqrt(y) * 11.0;
    // Everything that depends only on hue or on the viewing conditions is computed once outside
    // the loop.
    const double tInnerCoefficient = 1.0 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hueSin = std::sin(hueRadians);
    const double hueCos = std::cos(hueRadians);
    for (int iteration = 0; iteration < 5; ++iteration) {
        const double jNormalized = j / 100.0;
        // Alpha is set to zero when chroma or J is zero, so there is no division by √0.
        const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoefficient, 1.0 / 0.9);
        const double p2 = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z) / vc.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hueCos + 108.0 * t * hueSin);
        const double a = gamma * hueCos;
        const double b = gamma * hueSin;
        // Inverse CAM16: from the achromatic response p2 and the opponent values a and b to the
        // three adapted cone responses, whose adaptation is then undone.
        const Vec3 scaled{inverseChromaticAdaptation((460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0),
                          inverseChromaticAdaptation((460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0),
                          inverseChromaticAdaptation((460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0)};
        const Vec3 linear = multiply(matrices().linearRgbFromScaledDiscount, scaled);
        // A negative component means this hue and chroma lie outside sRGB at this J, so the caller
        // falls back to bisection.
        if (linear[0] < 0 || linear[1] < 0 || linear[2] < 0)
            return std::nullopt;
        const double fnj = dot(linear, kYFromLinearRgb);
        if (fnj <= 0)
            return std::nullopt;
        // The answer is taken on the fifth pass or once Y is within 0.002; components above 100
        // beyond a 0.01 tolerance mean the colour is out of gamut.
        if (iteration == 4 || std::abs(fnj - y) < 0.002) {
            if (linear[0] > 100.01 || linear[1] > 100.01 || linear[2] > 100.01)
                return std::nullopt;
            return argbFromLinearRgb(linear);
        }
        // Newton step: Y grows roughly as J², so dY/dJ ≈ 2·Y/J and the step is (Y − target)·J /
        // (2·Y).
        j -= (fnj - y) * j / (2.0 * fnj);
    }
    return std::nullopt;
}
} // namespace

Argb solveHctToArgb(double hueDegrees, double chroma, double lstar)
{
    // Near-zero chroma, black and white carry no hue, so the grey of that L* is the answer.
    if (chroma < 0.0001 || lstar < 0.0001 || lstar > 99.9999)
        return argbFromLstar(lstar);
    const double hueRadians = sanitizeDegrees(hueDegrees) / 180.0 * std::numbers::pi;
    const double y = yFromLstar(lstar);
    // The exact solution is preferred; bisection only runs when the requested chroma is out of
    // gamut.
    if (const std::optional<Argb> exact = findResultByJ(hueRadians, chroma, y))
        return *exact;
    return argbFromLinearRgb(bisectToLimit(y, hueRadians));
}

} // namespace framework
