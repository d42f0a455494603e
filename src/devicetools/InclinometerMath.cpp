#include "InclinometerMath.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace pk {

namespace {

// The angle of each pitch (i + 1) / 12, in degrees.
constexpr std::array<double, 24> kPitchAngles = {4.5,  9.5,  14.0, 18.5, 22.5, 26.5, 30.5, 33.75,
                                                 37.0, 40.0, 42.5, 45.0, 47.3, 49.4, 51.3, 53.1,
                                                 54.8, 56.3, 57.7, 59.0, 60.3, 61.4, 62.4, 63.4};

// "%0.1f" without the C library's locale: the readouts always use a dot. A value that rounds
// to zero shows without a minus sign.
std::string oneDecimal(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    std::string text(buf, r.ptr);
    if (text == "-0.0") text = "0.0";
    return text;
}

}  // namespace

double InclinometerMath::degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double InclinometerMath::radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

InclinometerReading InclinometerMath::readingFor(const InclinometerFilter& f) {
    return {std::atan2(f.y, f.x), std::atan2(f.x, -f.z), std::atan2(f.y, -f.z)};
}

std::string InclinometerMath::radianToAngleString(double v) {
    return oneDecimal(std::clamp(degrees(v), -90.0, 90.0)) + "\u00BA";
}

std::string InclinometerMath::radianToSlopeString(double v) { return oneDecimal(std::tan(v) * 100.0) + "%"; }

std::string InclinometerMath::radianToPitchString(double v) {
    // Rounded to a millionth of a degree so that an exact table angle (45 degrees) is not pushed
    // over by the last bit of the arithmetic before it.
    const double a = std::round(std::fabs(degrees(v)) * 1e6) / 1e6;
    for (std::size_t i = 0; i + 1 < kPitchAngles.size(); ++i) {
        if (a < (kPitchAngles[i] + kPitchAngles[i + 1]) / 2)
            return std::to_string(i + 1) + "/12" + (a > kPitchAngles[i] ? "+" : "-");
    }
    return std::string("24/12") + (a > kPitchAngles.back() ? "+" : "-");
}

double InclinometerMath::zoomAngle(double r) { return radians(std::clamp(-3.0 * degrees(r), -90.0, 90.0)); }

double InclinometerMath::barBubbleOffset(double v) { return -kBarTravel * std::sin(zoomAngle(v)); }

BubbleOffset InclinometerMath::surfaceBubbleOffset(double tiltX, double tiltY) {
    const double r = kSurfaceRadius;
    double dx = r * std::sin(zoomAngle(-tiltX));
    double dy = r * std::sin(zoomAngle(tiltY));
    const double maxDy = std::sqrt(std::max(0.0, r * r - dx * dx));
    dy = std::copysign(std::min(std::fabs(dy), maxDy), dy);
    const double maxDx = std::sqrt(std::max(0.0, r * r - dy * dy));
    dx = std::copysign(std::min(std::fabs(dx), maxDx), dx);
    return {dx, dy};
}

double InclinometerMath::calibrationOffset(double first, double current) {
    const double mean = std::atan2(std::sin(first) + std::sin(current), std::cos(first) + std::cos(current));
    return -mean;
}

}  // namespace pk
