#include "devicetools/PhysicalRuler.h"

#include <cmath>

namespace pk {

bool PhysicalRuler::plausibleDpi(double devicePixelsPerInch) {
    return std::isfinite(devicePixelsPerInch) && devicePixelsPerInch >= kMinPlausibleDpi &&
           devicePixelsPerInch <= kMaxPlausibleDpi;
}

std::optional<double> PhysicalRuler::pointsPerMillimetre(double devicePixelsPerInch, double windowScale,
                                                         double devicePixelRatio) {
    if (!plausibleDpi(devicePixelsPerInch)) return std::nullopt;
    if (!(windowScale > 0) || !(devicePixelRatio > 0) || !std::isfinite(windowScale) ||
        !std::isfinite(devicePixelRatio))
        return std::nullopt;
    return devicePixelsPerInch / kMillimetresPerInch / devicePixelRatio / windowScale;
}

double PhysicalRuler::effectivePointsPerMillimetre(std::optional<double> screenPointsPerMillimetre,
                                                   double calibrationFactor) {
    const double base = screenPointsPerMillimetre.value_or(kFallbackPointsPerMillimetre);
    const bool usable = std::isfinite(calibrationFactor) && calibrationFactor >= 1 / kMaxCalibrationFactor &&
                        calibrationFactor <= kMaxCalibrationFactor;
    return base * (usable ? calibrationFactor : 1);
}

std::optional<double> PhysicalRuler::calibrationFactor(double cardPoints,
                                                       std::optional<double> screenPointsPerMillimetre) {
    if (!std::isfinite(cardPoints) || cardPoints <= 0) return std::nullopt;
    const double base = screenPointsPerMillimetre.value_or(kFallbackPointsPerMillimetre);
    const double factor = cardPoints / kCardWidthMillimetres / base;
    if (factor < 1 / kMaxCalibrationFactor || factor > kMaxCalibrationFactor) return std::nullopt;
    return factor;
}

std::string PhysicalRuler::calibrationKey(const std::string& screenName, int widthPixels, int heightPixels) {
    return "kRulerCalibration/" + (screenName.empty() ? std::string("screen") : screenName) + "/" +
           std::to_string(widthPixels) + "x" + std::to_string(heightPixels);
}

}  // namespace pk
