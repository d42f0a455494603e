// Screens that leave while the host still holds one of their callbacks: an alert, an action
// sheet, an HTTP request and a timer are answered after the controller is gone. Nothing of the
// screen runs (the host records no new call, the settings keep their values).
#include "AlarmSettingsViewController.h"
#include "FlashlightViewController.h"
#include "RandomViewController.h"
#include "TranslatorMainViewController.h"
#include "TranslatorViewController.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <memory>
#include <string>

using namespace pk;

namespace {

struct Case {
    const char* screen;
    // Opens the screen and leaves it waiting for the host; returns the screen.
    std::function<std::unique_ptr<QObject>(test::TestContext&)> open;
    std::function<void(FakeHost&)> answer;
    // What the answer would change if the screen still heard it.
    const char* settingsKey;
};

TEST(ScreenLifetime, CallbacksAnsweredAfterTheScreenLeftDoNothing) {
    Strings::setLanguage("en");
    const Case cases[] = {
        {"alert (flashlight's LED question)",
         [](test::TestContext& t) -> std::unique_ptr<QObject> {
             t.host.torchPresent = true;
             auto light = std::make_unique<FlashlightViewController>(t.ctx);
             light->viewDidAppear();
             EXPECT_EQ(t.host.alerts.size(), 1u);
             return light;
         },
         [](FakeHost& h) { EXPECT_TRUE(h.pressAlertButton(1)); }, "kTurnLEDOnInFlashlight"},
        {"action sheet (alarm presets)",
         [](test::TestContext& t) -> std::unique_ptr<QObject> {
             auto list = std::make_unique<AlarmSettingsViewController>(t.ctx);
             list->addAlarm();
             EXPECT_EQ(t.host.sheets.size(), 1u);
             return list;
         },
         [](FakeHost& h) { EXPECT_TRUE(h.pressSheetButton(0)); }, nullptr},
        {"HTTP reply (translation)",
         [](test::TestContext& t) -> std::unique_ptr<QObject> {
             t.ctx.build.translationServer = "http://127.0.0.1:2737";
             t.host.deliverHttpImmediately = false;
             auto main = std::make_unique<TranslatorMainViewController>(t.ctx);
             main->translate()->sourceTextEdited("hello");
             main->translate()->translateButton();
             t.host.advance(0.1);  // the request leaves
             EXPECT_TRUE(t.host.hasCall("httpGet "));
             return main;
         },
         [](FakeHost& h) { h.flushHttp(); }, TranslatorViewController::kTargetTextKey},
        {"timer (random number's animation)",
         [](test::TestContext& t) -> std::unique_ptr<QObject> {
             auto random = std::make_unique<RandomViewController>(t.ctx);
             random->buttonGenerate();
             EXPECT_TRUE(random->property("generating").toBool());
             return random;
         },
         [](FakeHost& h) { h.advance(5); }, "kDefaultRandomNumberLastNumber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        test::TestContext t;
        std::unique_ptr<QObject> screen = c.open(t);
        if (c.settingsKey) t.settings.setString(c.settingsKey, "as before");
        screen.reset();
        const std::size_t calls = t.host.calls.size();
        const auto stack = t.host.screenStack;
        c.answer(t.host);
        EXPECT_EQ(t.host.calls.size(), calls);
        EXPECT_EQ(t.host.screenStack, stack);
        if (c.settingsKey) EXPECT_EQ(t.settings.stringForKey(c.settingsKey).value_or(""), "as before");
    }
}

}  // namespace
