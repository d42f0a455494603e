#include "DeviceToolsScreens.h"

#include "FlashlightViewController.h"
#include "InclinometerViewController.h"
#include "MirrorViewController.h"
#include "PictureViewController.h"
#include "devicetools/PictureOperations.h"
#include "foundation/AppContext.h"
#include "foundation/Resources.h"
#include "foundation/ScreenCatalog.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace pk {

namespace {

// Gravity as the sensor reports it for a device tilted by these angles (degrees).
AccelerationSample tilted(double alongX, double alongY, double edge) {
    const double d = std::numbers::pi / 180;
    if (edge != 0)  // standing on its long edge, turned in the screen's plane
        return {std::cos(edge * d), std::sin(edge * d), 0};
    return {std::sin(alongX * d), std::sin(alongY * d), -std::cos(alongX * d) * std::cos(alongY * d)};
}

// Puts the bundled sample photo and its thumb into the data folder, as a tool stores a picture,
// and opens the viewer on it next.
void prepareSamplePhoto(AppContext& c, bool withActionSheet) {
    std::ifstream in(Resources::path("samples/sunset.png"), std::ios::binary);
    const Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = c.dataPath("samplePhoto.png");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    if (const auto picture = c.host.decodeImage(data)) {
        const Image thumb = pictures::thumbnail(*picture, 75, 75, 0, 0, pictures::InterpolationQuality::High);
        const Bytes encoded = c.host.encodePng(thumb);
        std::ofstream(path + "thumb", std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.data()), std::streamsize(encoded.size()));
    }
    PictureViewController::setPendingImagePath(path);
    PictureViewController::setPendingActionSheet(withActionSheet);
}

}  // namespace

void registerDeviceToolsScreens() {
    const char* level = "InclinometerViewController";
    // A stop that opens its one screen with these arguments.
    const auto opened = [](TourStop stop, PlistDict arguments) {
        stop.arguments = [arguments](AppContext&, const std::string&) { return arguments; };
        return stop;
    };
    ScreenCatalog::registerTourStop(
        opened({"level-surface", {level}, {}, 1100},
               InclinometerViewController::sampleArguments(tilted(4.2, -2.5, 0),
                                                           InclinometerViewController::Surface, false)));
    ScreenCatalog::registerTourStop(opened({"level-bar", {level}, {}, 1100},
                                           InclinometerViewController::sampleArguments(
                                               tilted(0, 0, 3.1), InclinometerViewController::Bar, false)));
    ScreenCatalog::registerTourStop(opened({"level-calibration", {level}, {}, 1100},
                                           InclinometerViewController::sampleArguments(
                                               tilted(1, 1, 0), InclinometerViewController::Surface, true)));
    ScreenCatalog::registerTourStop({"ruler-inch", {"RulerViewController"}, [](AppContext& c) {
                                         c.settings.setInteger("kDefaultRulerUnit", 0);
                                         c.settings.setString("kDefaultRulerLeftToRight", "YES");
                                         c.settings.setDouble("kDefaultRulerOffset", 0.0);
                                         c.settings.setDouble("kDefaultRulerNeedlePos", 300.0);
                                     }});
    ScreenCatalog::registerTourStop({"ruler-centimetre", {"RulerViewController"}, [](AppContext& c) {
                                         c.settings.setInteger("kDefaultRulerUnit", 1);
                                         c.settings.setString("kDefaultRulerLeftToRight", "YES");
                                         c.settings.setDouble("kDefaultRulerOffset", 130.0);
                                         c.settings.setDouble("kDefaultRulerNeedlePos", 250.0);
                                     }});
    ScreenCatalog::registerTourStop(
        opened({"flashlight-menu",
                {"FlashlightViewController"},
                [](AppContext& c) { c.settings.removeObject("keyFlashlightBackgroundImageName"); },
                800},
               FlashlightViewController::menuArguments(FlashlightViewController::ColorMenu)));
    ScreenCatalog::registerTourStop(opened(
        {"flashlight-effect", {"FlashlightViewController"}},
        FlashlightViewController::effectFrameArguments(static_cast<int>(FlashlightEffect::Trippy), 3)));
    ScreenCatalog::registerTourStop(opened(
        {"flashlight-picture",
         {"FlashlightViewController"},
         [](AppContext& c) { c.settings.setString("keyFlashlightBackgroundImageName", "flashlight_04"); },
         900},
        FlashlightViewController::menuArguments(FlashlightViewController::Pictures)));
    ScreenCatalog::registerTourStop({"random", {"RandomViewController"}, [](AppContext& c) {
                                         c.settings.setString("kDefaultRandomNumberSmallNumber", "1");
                                         c.settings.setString("kDefaultRandomNumberLargeNumber", "49");
                                         c.settings.setString("kDefaultRandomNumberLastNumber", "27");
                                     }});
    ScreenCatalog::registerTourStop({"battery", {"BatteryViewControllerV2"}, {}, 900});
    ScreenCatalog::registerTourStop({"system-info", {"SysInfoViewController"}, {}, 900});
    ScreenCatalog::registerTourStop(
        {"mirror-help",
         {"MirrorViewController"},
         [](AppContext& c) { c.settings.setBool(MirrorViewController::kHelpDismissedKey, false); },
         900});
    ScreenCatalog::registerTourStop(
        {"mirror",
         {"MirrorViewController"},
         [](AppContext& c) { c.settings.setBool(MirrorViewController::kHelpDismissedKey, true); },
         700});
    ScreenCatalog::registerTourStop({"picture-viewer",
                                     {"PictureViewController"},
                                     [](AppContext& c) { prepareSamplePhoto(c, false); },
                                     900});
    ScreenCatalog::registerTourStop({"picture-viewer-actions",
                                     {"PictureViewController"},
                                     [](AppContext& c) { prepareSamplePhoto(c, true); },
                                     1100});
}

}  // namespace pk
