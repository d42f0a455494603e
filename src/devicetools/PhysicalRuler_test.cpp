// True lengths on the ruler: the density arithmetic, the plausibility bounds and the card
// calibration.
#include "devicetools/PhysicalRuler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pk {
namespace {

TEST(PhysicalRuler, PointsPerMillimetre) {
    struct Case {
        double dpi, windowScale, dpr;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {254, 1, 1, 10},  // 254 pixels to the inch: 10 to the millimetre
        {508, 1, 2, 10},  // a 2x phone panel: the same in logical pixels
        {254, 2, 1, 5},   // the ruler drawn at twice its size: half the points
        {96, 1.5, 1.25, 96 / 25.4 / 1.25 / 1.5},
        {50, 1, 1, 50 / 25.4},  // the bounds themselves are accepted
        {600, 1, 1, 600 / 25.4},
        {49.9, 1, 1, std::nullopt},  // no plausible size reported
        {601, 1, 1, std::nullopt},
        {0, 1, 1, std::nullopt},
        {NAN, 1, 1, std::nullopt},
        {254, 0, 1, std::nullopt},
        {254, 1, 0, std::nullopt},
        {254, -1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi, scale " << c.windowScale << ", dpr " << c.dpr);
        const auto got = PhysicalRuler::pointsPerMillimetre(c.dpi, c.windowScale, c.dpr);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) EXPECT_NEAR(*got, *c.expected, 1e-9);
    }
}

TEST(PhysicalRuler, TenCentimetresAreTenCentimetres) {
    // A 5.5 inch 1080x1920 panel (about 401 dpi, drawn at dpr 2.625) with the ruler scaled by 1.3:
    // 100 mm in ruler points, turned back into device pixels, is 100 mm at the panel's density.
    const double dpi = 400.53, dpr = 2.625, scale = 1.3;
    const double ppmm =
        PhysicalRuler::effectivePointsPerMillimetre(PhysicalRuler::pointsPerMillimetre(dpi, scale, dpr));
    const double devicePixels = 100 * ppmm * scale * dpr;
    EXPECT_NEAR(devicePixels / dpi * 25.4, 100, 1e-9);
}

TEST(PhysicalRuler, Calibration) {
    // No plausible size: the fixed 164 points to the inch stand in until calibrated.
    EXPECT_DOUBLE_EQ(PhysicalRuler::effectivePointsPerMillimetre(std::nullopt), 164 / 25.4);
    // The card's edge dragged to 856 points on a screen thought to be 8 points per mm: 10 per mm.
    const auto factor = PhysicalRuler::calibrationFactor(856, 8.0);
    ASSERT_TRUE(factor);
    EXPECT_DOUBLE_EQ(*factor, 1.25);
    EXPECT_DOUBLE_EQ(PhysicalRuler::effectivePointsPerMillimetre(8.0, *factor), 10);
    // Without a screen size the factor is against the fallback scale.
    const auto fallback = PhysicalRuler::calibrationFactor(85.6 * 164 / 25.4 * 2, std::nullopt);
    ASSERT_TRUE(fallback);
    EXPECT_NEAR(*fallback, 2, 1e-12);
    // Nonsense drags and stored values are refused, not applied.
    EXPECT_FALSE(PhysicalRuler::calibrationFactor(0, 8.0));
    EXPECT_FALSE(PhysicalRuler::calibrationFactor(-10, 8.0));
    EXPECT_FALSE(PhysicalRuler::calibrationFactor(NAN, 8.0));
    EXPECT_FALSE(PhysicalRuler::calibrationFactor(85.6 * 8 * 5, 8.0));
    EXPECT_DOUBLE_EQ(PhysicalRuler::effectivePointsPerMillimetre(8.0, 100), 8);
    EXPECT_DOUBLE_EQ(PhysicalRuler::effectivePointsPerMillimetre(8.0, NAN), 8);
    // One key per screen and pixel size.
    EXPECT_EQ(PhysicalRuler::calibrationKey("DSI-1", 720, 1440), "kRulerCalibration/DSI-1/720x1440");
    EXPECT_NE(PhysicalRuler::calibrationKey("HDMI-1", 720, 1440),
              PhysicalRuler::calibrationKey("DSI-1", 720, 1440));
    EXPECT_EQ(PhysicalRuler::calibrationKey("", 1, 2), "kRulerCalibration/screen/1x2");
}

}  // namespace
}  // namespace pk
