// The guard of a private screen: when it opens a check, what a failed or cancelled check does,
// and that passcode screens never stack.
#include "app/PasscodeGuard.h"

#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

using namespace pk;
namespace K = pk::PasscodeKeys;

namespace {

struct PasscodeGuardTest : ::testing::Test {
    test::TestContext t;
    PasscodeLock lock{t.settings, t.host, t.build.passphrase};

    void SetUp() override {
        PasscodeCheck::reset();
        PasscodeGuard::lockAreas();
        lock.storePasscode("1234", "hint");
        t.settings.setBool(K::RequireApp, false);
    }
    void TearDown() override { PasscodeCheck::reset(); }

    std::unique_ptr<PasscodeGuard> guard(const char* screen) {
        t.host.screenStack.push_back(screen);
        return std::make_unique<PasscodeGuard>(t.host, t.settings, t.build.passphrase, screen);
    }
    // The passcode screen answers and closes, as the screen controllers do.
    void answer(const std::string& text) {
        auto request = PasscodeCheck::takePending();
        ASSERT_TRUE(request);
        request->result = request->delegate && request->delegate->verifyPasscode(text, request->tag);
        t.host.dismissScreen(false);
        PasscodeCheck::finish(request);
    }
    void cancel() {
        auto request = PasscodeCheck::takePending();
        ASSERT_TRUE(request);
        t.host.dismissScreen(false);
        PasscodeCheck::finish(request);
    }
};

}  // namespace

TEST_F(PasscodeGuardTest, AnAreaAsksOnFirstShowingAndOpensForTheRestOfTheArea) {
    t.settings.setBool(K::RequireSettings, true);
    auto settings = guard("SettingsViewController");
    settings->viewWillAppear();
    ASSERT_EQ(t.host.presentedScreens,
              std::vector<std::string>{"PasswordViewController"});  // full form by default
    EXPECT_TRUE(settings->passcodeCheckInProgress());
    answer("1234");
    EXPECT_FALSE(settings->passcodeCheckInProgress());
    EXPECT_FALSE(settings->returnedToMain());

    // Another screen of the area does not ask again until the application leaves the front.
    auto theme = guard("ThemeSettingsViewController");
    theme->viewWillAppear();
    EXPECT_TRUE(t.host.presentedScreens.empty());
    PasscodeGuard::lockAreas();
    theme->setNeedSecurityCheck();
    theme->viewWillAppear();
    EXPECT_EQ(t.host.presentedScreens.size(), 1u);
}

TEST_F(PasscodeGuardTest, AFailedOrCancelledCheckSendsTheScreenToTheMainScreen) {
    t.settings.setBool(K::RequireDaysUntil, true);
    t.settings.setBool(K::UseSimple, true);
    auto days = guard("DaysUntilMainViewController");
    days->viewWillAppear();
    ASSERT_EQ(t.host.presentedScreens, std::vector<std::string>{"PasscodeViewController"});
    cancel();
    EXPECT_TRUE(days->returnedToMain());
    EXPECT_TRUE(t.host.hasCall("popToRootScreen animated"));
    EXPECT_FALSE(PasscodeGuard::unlocked(PasscodeAreaCode::DaysUntil));
}

TEST_F(PasscodeGuardTest, GraceSwitchAndStartUpDecideWhetherItAsks) {
    auto pcal = guard("BlossomCalendarViewController");
    pcal->viewWillAppear();  // switch off: nothing
    EXPECT_TRUE(t.host.presentedScreens.empty());

    t.settings.setBool(K::RequirePCalendar, true);
    t.settings.setInteger(K::AfterMinutes, 5);
    lock.recordAreaLeft(PasscodeAreaCode::PCalendar);
    t.host.advance(4 * 60);
    pcal->applicationDidBecomeActive();  // within the grace time
    EXPECT_TRUE(t.host.presentedScreens.empty());

    t.host.advance(60);
    t.settings.setBool(K::RequireApp, true);  // the start-up check covers it
    pcal->applicationDidBecomeActive();
    EXPECT_TRUE(t.host.presentedScreens.empty());
    t.settings.setBool(K::RequireApp, false);
    pcal->applicationDidBecomeActive();
    EXPECT_EQ(t.host.presentedScreens.size(), 1u);
}

TEST_F(PasscodeGuardTest, ChecksNeverStack) {
    int finished = 0;
    auto count = [&](bool) { ++finished; };
    PasscodeGuard security(t.host, t.settings, t.build.passphrase, "PasscodeSettingViewController");
    EXPECT_TRUE(PasscodeCheck::presentPasscodeCheck(t.host, t.settings, t.build.passphrase, &security, 0,
                                                    true, count));
    // Refused while the first screen is being created, and while it shows.
    EXPECT_FALSE(PasscodeCheck::presentPasscodeCheck(t.host, t.settings, t.build.passphrase, &security, 0,
                                                     true, count));
    auto request = PasscodeCheck::takePending();
    EXPECT_FALSE(PasscodeCheck::presentPasscodeCheck(t.host, t.settings, t.build.passphrase, &security, 0,
                                                     true, count));
    EXPECT_EQ(t.host.presentedScreens.size(), 1u);
    t.host.dismissScreen(false);
    PasscodeCheck::finish(request);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PasscodeCheck::presentPasscodeCheck(t.host, t.settings, t.build.passphrase, &security, 0,
                                                    true, count));
}

TEST_F(PasscodeGuardTest, AGuardThatGoesAwayIsNotCalledBack) {
    t.settings.setBool(K::RequireSettings, true);
    auto settings = guard("SettingsViewController");
    settings->viewWillAppear();
    auto request = PasscodeCheck::takePending();
    ASSERT_TRUE(request);
    EXPECT_EQ(GuardedScreen::find("SettingsViewController"), settings.get());
    settings.reset();
    EXPECT_EQ(GuardedScreen::find("SettingsViewController"), nullptr);
    EXPECT_EQ(request->delegate, nullptr);
    PasscodeCheck::finish(request);  // nothing left to call
}

// A tool opened under the start-up check (the default tool at start) cannot ask while that check
// is up: it asks when it shows again once the start-up check has closed.
TEST_F(PasscodeGuardTest, ACheckRefusedUnderAnotherPasscodeScreenWaitsForTheNextShowing) {
    t.settings.setBool(K::RequireDaysUntil, true);
    PasscodeRequest startUp;
    startUp.mode = PasscodeMode::StartUp;
    ASSERT_TRUE(PasscodeCheck::present(t.host, true, std::move(startUp), false));
    auto days = guard("DaysUntilMainViewController");
    days->viewWillAppear();
    EXPECT_EQ(t.host.presentedScreens.size(), 1u);
    EXPECT_FALSE(days->passcodeCheckInProgress());
    answer("1234");  // the start-up screen closes
    days->viewWillAppear();
    EXPECT_EQ(t.host.presentedScreens.size(), 1u);
    EXPECT_TRUE(days->passcodeCheckInProgress());
}
