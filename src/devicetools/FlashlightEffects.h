#pragma once
// The flashlight's rules: the seven light effects as step tables, the speed factor, the colour
// palette and which step of the brightness bar and which palette entry a touch picks.

#include "platform/HostServices.h"

#include <array>
#include <string>
#include <vector>

namespace pk {

enum class FlashlightEffect { SOS = 0, Strobe, Trippy, PoliceCar, FireTruck, CautionFlare, TrafficLight };

struct EffectStep {
    double duration = 0.15;  // seconds at speed 0
    Color color;             // the colour shown (already resolved against the current colour)
    bool light = false;      // SOS: whether the torch is on during this step (its white steps)
};

class FlashlightEffects {
public:
    static constexpr int kEffectCount = 7;
    static constexpr int kPaletteSize = 28;
    static constexpr int kBrightnessSteps = 25;
    static constexpr double kMinimumSpeed = -80;
    static constexpr double kMaximumSpeed = 80;
    static constexpr int kPictureCount = 9;

    // The menu label of an effect (table "common"): "SOS", "Strobe", "Trippy", ...
    static const char* label(FlashlightEffect effect);
    // The cyclic steps of an effect; "the current colour" steps take `current`.
    static std::vector<EffectStep> steps(FlashlightEffect effect, const Color& current);
    // How long a step lasts at a speed factor (-80 slowest .. 80 fastest).
    static double stepDuration(double duration, double speedFactor);

    static Color paletteColor(int index);
    static bool isWhite(const Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }

    // The brightness bar: the step (0..25) a touch at x picks; opacity is step / 25.
    static int brightnessStep(double x);
    // The colour bar: the palette index (0..27) a touch at x picks.
    static int paletteIndex(double x);

    // "flashlight_%02d" for 1..9, and its thumbnail "flashlight_%02d_s".
    static std::string pictureName(int number);
    static std::string thumbnailName(int number);
    // The number of a stored picture name, 0 when it names none of ours.
    static int pictureNumber(const std::string& name);
};

}  // namespace pk
