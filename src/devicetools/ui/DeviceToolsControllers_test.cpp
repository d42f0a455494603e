// The level, ruler, flashlight and random controllers, headless on FakeHost's virtual clock.
// Registered for en_US and de_DE: the level and ruler texts read the same in both, the random
// tool's inputs follow the region.
#include "FlashlightViewController.h"
#include "InclinometerViewController.h"
#include "RandomViewController.h"
#include "RulerViewController.h"
#include "foundation/AppLifecycle.h"

#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "platform/TorchLed.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <unistd.h>

namespace pk {
namespace {

std::string s(const QString& q) { return q.toStdString(); }
double rad(double deg) { return deg * std::numbers::pi / 180; }

// Gravity as reported lying face up, tilted along x and y.
AccelerationSample flatTilted(double alongX, double alongY) {
    return {std::sin(rad(alongX)), std::sin(rad(alongY)), -std::cos(rad(alongX)) * std::cos(rad(alongY))};
}

struct DeviceToolsTest : ::testing::Test {
    test::TestContext t;
    // Qt sets the process locale from the environment; so do we, as the application would.
    void SetUp() override { std::setlocale(LC_ALL, ""); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Many samples, until the smoothing has settled.
    void settle(const AccelerationSample& sample, int count = 600) {
        for (int k = 0; k < count; ++k) {
            t.host.sendAcceleration(sample);
            t.host.advance(0.05);
        }
    }
};

// ---- level ---------------------------------------------------------------------------------

TEST_F(DeviceToolsTest, LevelReadoutsThroughTheHost) {
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    ASSERT_TRUE(t.host.accelerometerRunning());
    EXPECT_DOUBLE_EQ(t.host.accelerometerInterval(), 0.05);

    settle(flatTilted(0, 0));
    level.setToPitch();
    EXPECT_EQ(s(level.surfaceReadout1()), "1/12-");
    EXPECT_EQ(s(level.surfaceReadout2()), "1/12-");

    struct Case {
        double tilt;
        const char* degrees;
        const char* slope;
        const char* pitch;
    };
    const Case cases[] = {
        {45, "45.0\u00BA", "100.0%", "12/12-"},
        {44, "44.0\u00BA", "96.6%", "12/12-"},
        {46, "46.0\u00BA", "103.6%", "12/12+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilt);
        settle(flatTilted(c.tilt, 0), 900);
        level.setToDegree();
        EXPECT_EQ(s(level.surfaceReadout2()), c.degrees);
        level.setToSlope();
        EXPECT_EQ(s(level.surfaceReadout2()), c.slope);
        level.setToPitch();
        EXPECT_EQ(s(level.surfaceReadout2()), c.pitch);
    }
    // Beyond 90 degrees (face down, tipped over): the degree readout holds at 90.
    level.setToDegree();
    settle({std::sin(rad(120)), 0, -std::cos(rad(120))}, 900);
    EXPECT_EQ(s(level.surfaceReadout2()), "90.0\u00BA");
    settle({0, std::sin(rad(120)), -std::cos(rad(120))}, 900);
    EXPECT_EQ(s(level.surfaceReadout1()), "-90.0\u00BA");

    // Bar level: standing on the long edge.
    level.gotoBubble();
    settle({std::cos(rad(3)), std::sin(rad(3)), 0}, 900);
    EXPECT_EQ(s(level.barReadout()), "-3.0\u00BA");
    EXPECT_NEAR(level.barBubbleOffset(), -94 * std::sin(rad(-9)), 1e-3);

    level.viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(DeviceToolsTest, LevelBubbleStopsAndStaysInside) {
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    settle(flatTilted(31, 0), 900);
    const double at31 = level.surfaceBubbleDx();
    settle(flatTilted(60, 0), 900);
    EXPECT_NEAR(level.surfaceBubbleDx(), at31, 1e-9);
    EXPECT_NEAR(std::fabs(at31), 110, 1e-6);
    settle(flatTilted(35, 35), 900);
    EXPECT_LE(std::hypot(level.surfaceBubbleDx(), level.surfaceBubbleDy()), 110 + 1e-9);
}

TEST_F(DeviceToolsTest, LockedModeHoldsStillWhileSamplesGoOn) {
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    settle(flatTilted(10, 0), 900);
    level.lockUnlock();
    EXPECT_TRUE(level.locked());
    const QString held = level.surfaceReadout2();
    settle(flatTilted(20, 0), 100);
    EXPECT_EQ(level.surfaceReadout2(), held);
    // The bar level was not locked: it followed.
    level.gotoBubble();
    EXPECT_FALSE(level.locked());
    level.gotoSurface();
    level.lockUnlock();
    settle(flatTilted(20, 0), 900);
    EXPECT_EQ(s(level.surfaceReadout2()), "20.0\u00BA");
}

TEST_F(DeviceToolsTest, CalibrateTwoAloneChangesNothing) {
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    level.calibration();
    EXPECT_TRUE(level.calibrating());
    EXPECT_FALSE(level.calibrate2Enabled());
    level.calibrate2Action();
    EXPECT_EQ(level.calibrationOffsetX(), 0);
    EXPECT_FALSE(t.ctx.settings.hasPersistentValue("kCalibrationOffsetXKeyForSurface"));
    EXPECT_TRUE(t.host.alerts.empty());
}

TEST_F(DeviceToolsTest, Calibration) {
    struct Case {
        const char* name;
        double first, second;  // the raw bar readings, degrees
        double offset;
    };
    const Case cases[] = {
        {"bias only", 1.5, 1.5, -1.5},
        {"slope only", 3, -3, 0},
        {"readings +2 then -1", 2, -1, -0.5},
        {"same sign", 2, 1, -1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext fresh;
        InclinometerViewController level(fresh.ctx);
        level.viewDidAppear();
        level.gotoBubble();
        auto edge = [&](double deg) {
            for (int k = 0; k < 900; ++k)
                fresh.host.sendAcceleration({std::cos(rad(deg)), std::sin(rad(deg)), 0});
        };
        level.calibration();
        edge(c.first);
        level.calibrate1Action();
        EXPECT_TRUE(level.calibrate2Enabled());
        edge(c.second);
        level.calibrate2Action();
        EXPECT_NEAR(level.calibrationOffset() * 180 / std::numbers::pi, c.offset, 1e-6);
        fresh.reloadSettings();
        EXPECT_NEAR(fresh.settings.doubleForKey("kCalibrationOffsetKeyForBubble") * 180 / std::numbers::pi,
                    c.offset, 1e-6);
        ASSERT_NE(fresh.host.lastAlert(), nullptr);
        EXPECT_EQ(fresh.host.lastAlert()->alert.buttons.size(), 2u);
        fresh.host.pressAlertButton(1);  // "Done"
        EXPECT_FALSE(level.calibrating());
        EXPECT_FALSE(level.calibrate2Enabled());
    }
    // Offsets are read back on opening.
    t.settings.setDouble("kCalibrationOffsetYKeyForSurface", rad(2));
    InclinometerViewController level(t.ctx);
    EXPECT_NEAR(level.calibrationOffsetY(), rad(2), 1e-12);
}

TEST_F(DeviceToolsTest, ToolbarHidesThreeSecondsAfterTheLastTouch) {
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    level.showView();
    EXPECT_TRUE(level.toolbarVisible());
    t.host.advance(2);
    level.setToSlope();
    t.host.advance(2.5);
    EXPECT_TRUE(level.toolbarVisible());
    t.host.advance(0.6);
    EXPECT_FALSE(level.toolbarVisible());
}

TEST_F(DeviceToolsTest, LevelWithoutSensor) {
    t.host.accelerometerPresent = false;
    InclinometerViewController level(t.ctx);
    level.viewDidAppear();
    EXPECT_FALSE(t.host.accelerometerRunning());
    EXPECT_FALSE(level.sensorAvailable());
    EXPECT_EQ(s(level.noSensorMessage()).empty(), false);
    EXPECT_EQ(s(level.surfaceReadout1()), "0.0\u00BA");
}

// ---- ruler ---------------------------------------------------------------------------------

TEST_F(DeviceToolsTest, RulerReadingsTouchesAndStoredKeys) {
    t.settings.setString("kDefaultSoundEffectOn", "YES");
    RulerViewController ruler(t.ctx);
    ruler.setScreenHeight(480);
    EXPECT_EQ(ruler.unit(), 0);
    EXPECT_EQ(s(ruler.wholeText() + ruler.fractionText()), "2.50");  // the default needle at 67
    ruler.swapUpDown();
    ruler.setNeedleView(412);
    EXPECT_EQ(s(ruler.wholeText() + ruler.fractionText()), "1.00");
    // Scrolling by touch: stops at 0, stored on lift.
    ruler.touchBegan(200);
    ruler.touchMoved(265);
    ruler.touchEnded(265);
    EXPECT_DOUBLE_EQ(ruler.offset(), 65);
    EXPECT_EQ(s(ruler.wholeText() + ruler.fractionText()), "2.00");
    ruler.touchBegan(200);
    ruler.touchEnded(0);
    EXPECT_DOUBLE_EQ(ruler.offset(), 0);
    // A touch on the needle moves it.
    ruler.touchBegan(405);
    ruler.touchMoved(347);
    ruler.touchEnded(347);
    EXPECT_DOUBLE_EQ(ruler.needlePos(), 347);
    EXPECT_EQ(s(ruler.wholeText() + ruler.fractionText()), "2.00");
    ruler.addPosition();
    EXPECT_DOUBLE_EQ(ruler.offset(), 130);
    EXPECT_EQ(s(ruler.wholeText() + ruler.fractionText()), "4.00");
    ruler.swapLR();
    EXPECT_FALSE(ruler.leftToRight());
    EXPECT_DOUBLE_EQ(ruler.offset(), 0);

    t.reloadSettings();
    EXPECT_EQ(t.settings.integerForKey("kDefaultRulerUnit"), 1);
    EXPECT_FALSE(t.settings.boolForKey("kDefaultRulerLeftToRight"));
    EXPECT_EQ(t.settings.doubleForKey("kDefaultRulerOffset"), 0);
    EXPECT_EQ(t.settings.doubleForKey("kDefaultRulerNeedlePos"), 347);
    RulerViewController again(t.ctx);
    EXPECT_EQ(again.unit(), 1);
    EXPECT_FALSE(again.leftToRight());
    // Every button clicks.
    EXPECT_EQ(std::count(t.host.calls.begin(), t.host.calls.end(), "playSystemSound 1104"), 3);
}

TEST_F(DeviceToolsTest, RulerMarksCarryTheirNumbers) {
    RulerViewController ruler(t.ctx);
    ruler.setScreenHeight(480);
    const QVariantList cm = ruler.centimetreMarks();
    std::set<std::string> labels;
    for (const QVariant& m : cm) {
        const QVariantMap map = m.toMap();
        if (map.value("level").toInt() == 0) labels.insert(s(map.value("label").toString()));
    }
    EXPECT_EQ(labels, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_DOUBLE_EQ(cm.front().toMap().value("y").toDouble(), 477);
}

TEST_F(DeviceToolsTest, RulerAsksForACardWhereTheScreenHasNoSize) {
    RulerViewController ruler(t.ctx);
    ruler.setScreen("DSI-1", 720, 1440, 0, 1, 2);  // no size reported
    EXPECT_TRUE(ruler.needsCalibration());
    EXPECT_DOUBLE_EQ(ruler.pointScale(), 1);  // 164 points to the inch until then
    EXPECT_FALSE(ruler.calibrate(-5));
    EXPECT_FALSE(ruler.calibrate(85.6 * 164 / 25.4 * 10));  // no card is ten times that long
    EXPECT_TRUE(ruler.needsCalibration());
    ASSERT_TRUE(ruler.calibrate(85.6 * 164 / 25.4 * 1.5));
    EXPECT_FALSE(ruler.needsCalibration());
    EXPECT_NEAR(ruler.pointScale(), 1.5, 1e-12);
    // The same screen keeps its factor; another screen, or the same one in another mode, asks.
    RulerViewController again(t.ctx);
    again.setScreen("DSI-1", 720, 1440, 0, 1, 2);
    EXPECT_FALSE(again.needsCalibration());
    EXPECT_NEAR(again.pointScale(), 1.5, 1e-12);
    again.setScreen("DSI-1", 1440, 720, 0, 1, 2);
    EXPECT_TRUE(again.needsCalibration());
    // A damaged stored factor is not applied.
    t.settings.setDouble(PhysicalRuler::calibrationKey("HDMI-1", 1, 1), 1e9);
    again.setScreen("HDMI-1", 1, 1, 0, 1, 1);
    EXPECT_TRUE(again.needsCalibration());
    // A reported density draws true inches: 254 dpi at twice the pixels, the window at 1.25.
    // (A calibrated screen applies its factor on top, as the view test shows.)
    again.setScreen("DSI-2", 720, 1440, 127, 1.25, 2);
    EXPECT_FALSE(again.needsCalibration());
    EXPECT_NEAR(again.pointScale(), 127 / 164.0 / 1.25, 1e-12);
}

// ---- flashlight ----------------------------------------------------------------------------

TEST_F(DeviceToolsTest, FlashlightSosTimingAtBothSpeeds) {
    for (double speed : {80.0, -80.0}) {
        SCOPED_TRACE(speed);
        test::TestContext fresh;
        FlashlightViewController light(fresh.ctx);
        light.viewDidAppear();
        EXPECT_TRUE(fresh.host.idleTimerDisabled);
        light.speedChanged(speed);
        light.setEffect(static_cast<int>(FlashlightEffect::SOS));
        const double unit = speed > 0 ? 0.2 : 1.8;  // how long 1 second of the table lasts
        EXPECT_EQ(light.red(), 0);                  // the pause
        fresh.host.advance(1.0 * unit - 1e-6);
        EXPECT_EQ(light.red(), 0);
        fresh.host.advance(2e-6);
        EXPECT_EQ(light.red(), 1);  // the first dot
        fresh.host.advance(0.2 * unit - 2e-6);
        EXPECT_EQ(light.red(), 1);
        fresh.host.advance(2e-6);
        EXPECT_EQ(light.red(), 0);  // dark after the dot
        fresh.host.advance(0.4 * unit - 2e-6);
        EXPECT_EQ(light.red(), 0);
        fresh.host.advance(2e-6);
        EXPECT_EQ(light.red(), 1);
        light.viewWillDisappear();
        EXPECT_FALSE(fresh.host.idleTimerDisabled);
        EXPECT_EQ(fresh.host.pendingTimerCount(), 0);
    }
}

// SOS on the torch LED: a fixture LED folder written by the LED writer that the host hands
// the torch to, read back as the virtual clock runs.
TEST_F(DeviceToolsTest, FlashlightSosDrivesTheTorchLed) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("pocketkit-sos-led-" + std::to_string(::getpid()));
    const fs::path dir = root / "sys/class/leds/white:flash";
    fs::create_directories(dir);
    std::ofstream(dir / "max_brightness") << "31\n";
    std::ofstream(dir / "brightness") << "0\n";
    auto brightness = [&] {
        std::ifstream in(dir / "brightness");
        int value = -1;
        in >> value;
        return value;
    };
    {
        TorchLed led(root.string());
        ASSERT_TRUE(led.available());
        t.host.torchPresent = true;
        t.host.torchReceiver = [&](bool on) { led.setOn(on); };
        FlashlightViewController light(t.ctx);
        light.viewDidAppear();
        light.toggleTorch();  // prepares and lights the torch
        EXPECT_EQ(brightness(), 31);
        light.speedChanged(50);  // every step lasts half as long
        light.setEffect(static_cast<int>(FlashlightEffect::SOS));
        EXPECT_EQ(brightness(), 0);  // the pause
        // Light at the dots and dashes, dark between them: (seconds at speed 0, brightness).
        const std::vector<std::pair<double, int>> steps = {
            {1.0, 31}, {0.2, 0}, {0.4, 31}, {0.2, 0}, {0.4, 31}, {0.2, 0}, {0.4, 31}, {0.6, 0}, {0.4, 31},
        };
        double now = 0, due = 0;
        for (const auto& [seconds, expected] : steps) {
            due += seconds * 0.5;
            t.host.advance(due - 1e-6 - now);
            EXPECT_NE(brightness(), expected) << "too early at " << due;
            t.host.advance(2e-6);
            now = due + 1e-6;
            EXPECT_EQ(brightness(), expected) << "at " << due;
        }
        light.viewWillDisappear();
        EXPECT_EQ(brightness(), 0);  // the tool leaves: the torch goes out
        t.host.torchReceiver = nullptr;
    }
    fs::remove_all(root);
}

TEST_F(DeviceToolsTest, FlashlightStrobeWithWhiteAndATouchStopsIt) {
    t.settings.setString("keyFlashlightBackgroundImageName", "flashlight_03");
    FlashlightViewController light(t.ctx);
    light.viewDidAppear();
    EXPECT_EQ(light.pictureNumber(), 3);
    EXPECT_FALSE(light.pictureSource().isEmpty());
    light.setEffect(static_cast<int>(FlashlightEffect::Strobe));
    EXPECT_TRUE(light.pictureSource().isEmpty());
    std::vector<double> seen;
    for (int k = 0; k < 4; ++k) {
        seen.push_back(light.red());
        t.host.advance(0.15);
    }
    EXPECT_EQ(seen, (std::vector<double>{0, 1, 0, 1}));
    light.touchScreen();
    EXPECT_EQ(light.currentEffect(), -1);
    EXPECT_EQ(light.effectLoopCount(), 0);
    EXPECT_EQ(light.red(), 1);
    EXPECT_FALSE(light.pictureSource().isEmpty());
    EXPECT_EQ(t.host.pendingTimerCount(), 1);  // only the menu's idle timer
    t.host.advance(5.01);
    EXPECT_FALSE(light.isMenuVisible());
}

TEST_F(DeviceToolsTest, FlashlightBarsWriteSettingsOnLift) {
    FlashlightViewController light(t.ctx);
    light.viewDidAppear();
    light.setAlphaWithTouches(160, false);
    EXPECT_EQ(light.brightnessStep(), 13);
    EXPECT_DOUBLE_EQ(light.alpha(), 0.52);
    EXPECT_FALSE(t.settings.hasPersistentValue("keyFlashlightBackgroundColorAlpha"));
    light.setAlphaWithTouches(160, true);
    EXPECT_DOUBLE_EQ(t.settings.doubleForKey("keyFlashlightBackgroundColorAlpha"), 0.52);
    light.setBackgroundColorWithRange(17 + 11 * 8, false);  // palette 9
    EXPECT_DOUBLE_EQ(light.green(), 0.976);
    EXPECT_DOUBLE_EQ(t.settings.doubleForKey("keyFlashlightBackgroundColorGreen"),
                     1.0);  // stored at the last lift
    light.setBackgroundColorWithRange(17 + 11 * 8, true);
    t.reloadSettings();
    EXPECT_DOUBLE_EQ(t.settings.doubleForKey("keyFlashlightBackgroundColorGreen"), 0.976);
    EXPECT_DOUBLE_EQ(t.settings.doubleForKey("keyFlashlightBackgroundColorAlpha"), 1.0);
}

TEST_F(DeviceToolsTest, TorchQuestionAskedOnceAndNeverWithoutATorch) {
    {
        FlashlightViewController light(t.ctx);
        light.viewDidAppear();
        EXPECT_FALSE(light.isLEDAvailable());
        EXPECT_TRUE(t.host.alerts.empty());
    }
    t.host.torchPresent = true;
    {
        FlashlightViewController light(t.ctx);
        light.viewDidAppear();
        ASSERT_EQ(t.host.alerts.size(), 1u);
        EXPECT_EQ(t.host.alerts[0].alert.message,
                  Strings::tr("common", "Turn LED on always? You can change it in the Settings."));
        EXPECT_EQ(t.host.alerts[0].alert.buttons.size(), 2u);
        t.host.pressAlertButton(1);  // "YES"
        EXPECT_TRUE(t.host.torchOn);
        EXPECT_TRUE(light.isTorchOn());
        EXPECT_EQ(light.red(), 0);  // black under the torch
        light.viewWillDisappear();
        EXPECT_FALSE(t.host.torchOn);
    }
    {
        FlashlightViewController light(t.ctx);
        light.viewDidAppear();
        EXPECT_EQ(t.host.alerts.size(), 1u);  // not asked again; the answer switches it on
        EXPECT_TRUE(t.host.torchOn);
    }
    t.reloadSettings();
    EXPECT_TRUE(t.settings.boolForKey("kAskLEDQuestion"));
    EXPECT_TRUE(t.settings.boolForKey("kTurnLEDOnInFlashlight"));
}

// The torch goes out when the application leaves the front and comes back on return when it was
// on; a running effect waits meanwhile and goes on from where it was.
TEST_F(DeviceToolsTest, TorchGoesOutInTheBackgroundAndComesBack) {
    t.host.torchPresent = true;
    t.settings.setString("kTurnLEDOnInFlashlight", "YES");
    FlashlightViewController light(t.ctx);
    light.viewDidAppear();
    ASSERT_TRUE(t.host.torchOn);
    auto torchCalls = [&] {
        std::vector<std::string> out;
        for (const auto& c : t.host.calls)
            if (c.rfind("setTorch", 0) == 0) out.push_back(c);
        t.host.calls.clear();
        return out;
    };
    torchCalls();
    using Calls = std::vector<std::string>;
    AppLifecycle::willResignActive();
    EXPECT_EQ(torchCalls(), Calls{"setTorch off"});
    EXPECT_FALSE(light.isTorchOn());
    AppLifecycle::didBecomeActive();
    EXPECT_EQ(torchCalls(), Calls{"setTorch on"});
    EXPECT_TRUE(light.isTorchOn());

    // Put out by the user, it stays out on return.
    light.toggleTorch();
    torchCalls();
    AppLifecycle::willResignActive();
    AppLifecycle::didBecomeActive();
    EXPECT_EQ(torchCalls(), Calls{});

    // SOS: no light while away, and the signal goes on with its next step on return.
    light.setEffect(static_cast<int>(FlashlightEffect::SOS));
    t.host.advance(1.0 + 1e-6);  // the pause, then the first dot
    ASSERT_TRUE(t.host.torchOn);
    torchCalls();
    AppLifecycle::willResignActive();
    EXPECT_EQ(torchCalls(), Calls{"setTorch off"});
    t.host.advance(30);
    EXPECT_EQ(torchCalls(), Calls{});
    EXPECT_EQ(light.currentEffect(), static_cast<int>(FlashlightEffect::SOS));
    AppLifecycle::didBecomeActive();
    EXPECT_FALSE(t.host.torchOn);  // the dark after the dot
    t.host.advance(0.4);
    EXPECT_TRUE(t.host.torchOn);  // the second dot
    light.viewWillDisappear();
    EXPECT_FALSE(t.host.torchOn);
}

// ---- random --------------------------------------------------------------------------------

void press(ANumPadViewController& pad, const std::string& keys) {
    for (char c : keys) {
        if (c >= '0' && c <= '9')
            pad.respondToNumbers(QString(QChar(c)));
        else if (c == '-')
            pad.respondToPlusMinus();
        else if (c == '=')
            pad.respondToFinish();
    }
}

// Runs one draw to its end.
void draw(test::TestContext& t, RandomViewController& random) {
    random.buttonGenerate();
    for (int k = 0; k < 20 && random.generating(); ++k) t.host.advance(0.1);
}

TEST_F(DeviceToolsTest, RandomTypedOnThePad) {
    RandomViewController random(t.ctx, 7);
    random.viewDidAppear();
    random.selectInput(RandomViewController::Highest);
    press(*random.numPad(), "1000");
    const bool german = CommonUI::userLocaleName() == "de_DE";
    EXPECT_EQ(s(random.largeNumber()), german ? "1.000" : "1,000");
    press(*random.numPad(), "=");
    random.selectInput(RandomViewController::Lowest);
    press(*random.numPad(), "999=");
    std::set<std::string> seen;
    for (int k = 0; k < 10; ++k) {
        draw(t, random);
        seen.insert(s(random.randomNumber()));
    }
    for (const auto& v : seen) EXPECT_TRUE(v == "999" || v == "1000") << v;
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DeviceToolsTest, RandomRanges) {
    struct Case {
        const char* lowest;
        const char* highest;
        long long lo, hi;
    };
    const Case cases[] = {{"1", "1", 1, 1}, {"10", "3", 3, 10}, {"-5", "5", -5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowest);
        test::TestContext fresh;
        fresh.settings.setString("kDefaultRandomNumberSmallNumber", c.lowest);
        fresh.settings.setString("kDefaultRandomNumberLargeNumber", c.highest);
        RandomViewController random(fresh.ctx, 11);
        random.viewDidAppear();
        for (int k = 0; k < 15; ++k) {
            draw(fresh, random);
            const long long v = random.randomNumber().toLongLong();
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
        }
        EXPECT_EQ(random.smallNumber().toLongLong(), c.lo);
        EXPECT_EQ(random.largeNumber().toLongLong(), c.hi);
    }
}

TEST_F(DeviceToolsTest, RandomOutsideTheRangeDrawsNothing) {
    t.settings.setString("kDefaultRandomNumberLargeNumber", "99999999999999999999");
    RandomViewController random(t.ctx, 1);
    random.viewDidAppear();
    random.buttonGenerate();
    EXPECT_FALSE(random.generating());
    ASSERT_NE(t.host.lastAlert(), nullptr);
    EXPECT_EQ(t.host.lastAlert()->alert.title, "Info");
    EXPECT_EQ(s(random.randomNumber()), "100");
}

TEST_F(DeviceToolsTest, RandomShakesAndTheStoredResult) {
    QString shown;
    {
        RandomViewController random(t.ctx, 5);
        random.viewDidAppear();
        EXPECT_DOUBLE_EQ(t.host.accelerometerInterval(), 0.04);
        for (int k = 0; k < 50; ++k) {
            t.host.sendAcceleration({0, 0, -1});
            t.host.advance(0.04);
        }
        t.host.sendAcceleration({3, 0, -1});
        EXPECT_TRUE(random.generating());
        const auto timersAfterFirst = t.host.pendingTimerCount();
        t.host.advance(0.4);
        t.host.sendAcceleration({-3, 0, -1});  // 0.4 s later: the same animation
        EXPECT_EQ(t.host.pendingTimerCount(), timersAfterFirst);
        random.buttonGenerate();  // a tap while animating is ignored too
        EXPECT_EQ(t.host.pendingTimerCount(), timersAfterFirst);
        t.host.advance(1.2);
        EXPECT_FALSE(random.generating());
        shown = random.randomNumber();
        random.viewWillDisappear();
        EXPECT_FALSE(t.host.accelerometerRunning());
    }
    t.reloadSettings();
    EXPECT_EQ(t.settings.stringForKey("kDefaultRandomNumberLastNumber"), shown.toStdString());
    RandomViewController again(t.ctx);
    EXPECT_EQ(again.randomNumber(), shown);
}

TEST_F(DeviceToolsTest, RandomAllClearPutsZeroInBoth) {
    RandomViewController random(t.ctx, 3);
    random.viewDidAppear();
    random.selectInput(RandomViewController::Lowest);
    random.numPad()->respondToAC();
    EXPECT_EQ(s(random.smallNumber()), "0");
    EXPECT_EQ(s(random.largeNumber()), "0");
}

}  // namespace
}  // namespace pk
