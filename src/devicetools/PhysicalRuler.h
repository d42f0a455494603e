#pragma once
// True lengths on the ruler: how many ruler points make a millimetre on this screen, from the
// screen's reported density, the window's scale and the device pixel ratio, and the user's own
// calibration against a bank card (ID-1 format, 85.60 mm wide) where the screen's report is off
// or missing.

#include <optional>
#include <string>

namespace pk {

class PhysicalRuler {
public:
    static constexpr double kMillimetresPerInch = 25.4;
    static constexpr double kCardWidthMillimetres = 85.60;
    // Densities outside this range are not a real screen's size (missing or made-up EDID data).
    static constexpr double kMinPlausibleDpi = 50;
    static constexpr double kMaxPlausibleDpi = 600;
    // A calibration that changes the scale by more than this factor either way is refused.
    static constexpr double kMaxCalibrationFactor = 4;
    // The fixed scale used where the screen gives nothing better: 164 points to the inch.
    static constexpr double kFallbackPointsPerMillimetre = 164 / kMillimetresPerInch;

    static bool plausibleDpi(double devicePixelsPerInch);

    // Ruler points per millimetre: devicePixelsPerInch are physical (device) pixels per inch,
    // one logical pixel is devicePixelRatio device pixels and one ruler point is windowScale
    // logical pixels. Empty when the density is not plausible or an input is not positive.
    static std::optional<double> pointsPerMillimetre(double devicePixelsPerInch, double windowScale,
                                                     double devicePixelRatio);

    // The scale to draw with: the screen's own one (or the fallback when it has none) times the
    // stored calibration factor.
    static double effectivePointsPerMillimetre(std::optional<double> screenPointsPerMillimetre,
                                               double calibrationFactor = 1);

    // The calibration factor when the card's edge lies cardPoints ruler points from the scale's
    // zero; empty when that is not a sensible card length.
    static std::optional<double> calibrationFactor(double cardPoints,
                                                   std::optional<double> screenPointsPerMillimetre);

    // The settings key under which a screen's calibration is kept: by its name and pixel size, so
    // a second monitor or a changed mode asks again.
    static std::string calibrationKey(const std::string& screenName, int widthPixels, int heightPixels);
};

}  // namespace pk
