#include "app/ui/PocketkitAppDelegate.h"

#include "app/PasscodeLock.h"
#include "foundation/AppLifecycle.h"
#include "foundation/InstructionAlert.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace pk;

namespace {

struct LaunchTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<PocketkitAppDelegate> delegate;

    void SetUp() override {
        ScreenCatalog::clear();
        for (const char* s :
             {"CurrencyMainViewController", "LoanCalculatorViewController", "DashboardViewController",
              "FlashlightViewController", "WebAppViewController", "SettingsViewController"})
            ScreenCatalog::registerScreen(s, s);
    }
    void TearDown() override { ScreenCatalog::clear(); }

    MainViewController& launch() {
        delegate = std::make_unique<PocketkitAppDelegate>(t.ctx);
        delegate->applicationDidFinishLaunching();
        return *delegate->mainViewController();
    }
    int alertsTitled(const std::string& title) const {
        int n = 0;
        for (const auto& a : t.host.alerts) n += a.alert.title == title;
        return n;
    }
};

}  // namespace

TEST_F(LaunchTest, FreshInstallSetsVersionAndThemeAndShowsWhatsNewOnce) {
    auto& main = launch();
    EXPECT_EQ(main.lastRunVersion(), "0.0");
    EXPECT_EQ(t.settings.stringForKey("kLastRunVersion"), t.build.bundleVersion);
    EXPECT_EQ(t.settings.stringForKey("KeyMRKSpringboardStyle"), "ST08");
    EXPECT_TRUE(t.settings.hasPersistentValue("KeyMRKButtonStyle"));
    main.viewDidAppear();
    EXPECT_EQ(alertsTitled("What's New"), 1);
    main.viewDidAppear();
    EXPECT_EQ(alertsTitled("What's New"), 1);

    // A second process does not show it again.
    t.host.alerts.clear();
    t.reloadSettings();
    launch().viewDidAppear();
    EXPECT_EQ(alertsTitled("What's New"), 0);
}

TEST_F(LaunchTest, VersionRules) {
    struct Case {
        PlistValue stored;
        std::string lastRun;
        bool themeReset;
    };
    const Case cases[] = {
        {PlistValue(1.5), "1.5", true},
        {PlistValue("1.7.5"), "1.7.5", false},
        {PlistValue("1.8"), "1.8", false},
        {PlistValue("1.10"), "1.10", true},  // compared character by character
    };
    for (const auto& c : cases) {
        test::TestContext fresh;
        fresh.settings.setObject("kLastRunVersion", c.stored);
        fresh.settings.setString("KeyMRKSpringboardStyle", "ST03");
        PocketkitAppDelegate d(fresh.ctx);
        d.applicationDidFinishLaunching();
        EXPECT_EQ(d.mainViewController()->lastRunVersion(), c.lastRun);
        EXPECT_EQ(fresh.settings.stringForKey("KeyMRKSpringboardStyle"), c.themeReset ? "ST08" : "ST03")
            << c.lastRun;
    }
}

TEST_F(LaunchTest, LaunchRegistersDefaultsWithoutWritingThemAndDropsWalletKeys) {
    t.settings.setString("KeyWalletRegisteredPassword", "secret");
    t.settings.setString("kWalletSecretInformation", "hint");
    t.settings.synchronize();
    launch();
    EXPECT_EQ(t.settings.integerForKey("kDefaultDefaultAppID"), -1);
    EXPECT_TRUE(t.settings.boolForKey("kUserRequirePasscodePocketkit"));
    EXPECT_FALSE(t.settings.objectForKey("kDefaultSoundEffectOn"));  // second group comes 0.5 s later
    t.host.advance(0.5);
    EXPECT_TRUE(t.settings.boolForKey("kDefaultSoundEffectOn"));
    t.reloadSettings();
    EXPECT_FALSE(t.settings.objectForKey("KeyWalletRegisteredPassword"));
    EXPECT_FALSE(t.settings.objectForKey("kWalletSecretInformation"));
    EXPECT_FALSE(t.settings.hasPersistentValue("kDefaultDefaultAppID"));
}

TEST_F(LaunchTest, DefaultToolOpensAtFirstAppearanceWithoutAnimation) {
    t.settings.setInteger("kDefaultDefaultAppID", 5);
    auto& main = launch();
    main.viewDidAppear();
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"LoanCalculatorViewController"});
    EXPECT_TRUE(t.host.hasCall("pushScreen LoanCalculatorViewController"));
    EXPECT_FALSE(t.host.hasCall("pushScreen LoanCalculatorViewController animated"));
    EXPECT_EQ(main.currentToolID(), 5);
}

TEST_F(LaunchTest, NeverSetDefaultOpensNothing) {
    auto& main = launch();
    main.viewDidAppear();
    EXPECT_TRUE(t.host.screenStack.empty());
    EXPECT_EQ(main.currentToolID(), -1);
}

TEST_F(LaunchTest, HiddenDashboardStillOpensAtStart) {
    auto list = ToolRegistry::defaultRegistry(false);
    list[3].enabled = "NO";
    ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings).writeFile(list);
    for (const char* key :
         {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
        t.settings.setBool(key, true);
    t.settings.setString("kDefaultDashboardOnStartup", "YES");
    auto& main = launch();
    main.viewDidAppear();
    EXPECT_EQ(main.indexForToolID(ToolIds::Dashboard), -1);
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardViewController"});
    EXPECT_EQ(main.currentToolID(), ToolIds::Dashboard);
}

TEST_F(LaunchTest, MirrorAsDefaultWithoutFrontCameraResetsOnActivation) {
    t.host.frontCamera = false;
    auto& main = launch();
    main.viewDidAppear();
    t.settings.setInteger("kDefaultDefaultAppID", 21);
    main.applicationDidBecomeActive();
    EXPECT_EQ(t.settings.integerForKey("kDefaultDefaultAppID"), -1);
    EXPECT_TRUE(t.host.screenStack.empty());
    t.reloadSettings();
    EXPECT_EQ(t.settings.integerForKey("kDefaultDefaultAppID"), -1);  // flushed
}

TEST_F(LaunchTest, ActivationReturnsToTheDefaultToolUnlessItIsOpen) {
    t.settings.setInteger("kDefaultDefaultAppID", 0);
    auto& main = launch();
    main.viewDidAppear();
    ASSERT_EQ(t.host.screenStack, std::vector<std::string>{"CurrencyMainViewController"});
    t.host.calls.clear();
    main.applicationDidBecomeActive();  // Currency is open: it stays
    EXPECT_FALSE(t.host.hasCall("pushScreen"));

    main.switchToolWithToolID(5);
    main.applicationDidBecomeActive();
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"CurrencyMainViewController"});
    EXPECT_TRUE(t.host.hasCall("popToRootScreen"));
}

TEST_F(LaunchTest, TappingAnIconOpensItsToolAndUnbuiltScreensOpenNothing) {
    t.settings.setString("kDefaultSoundEffectOn", "YES");
    auto& main = launch();
    main.viewDidAppear();
    const int loan = main.indexForToolID(ToolIds::Loan);
    main.switchTool(loan);
    EXPECT_TRUE(t.host.hasCall("playSystemSound 1104"));
    EXPECT_TRUE(t.host.hasCall("pushScreen LoanCalculatorViewController animated"));
    EXPECT_EQ(main.currentToolIndex(), loan);
    EXPECT_EQ(main.getToolName(), "Loan");

    t.host.screenStack.clear();
    main.viewDidAppear();  // back on the springboard
    EXPECT_EQ(main.currentToolID(), -1);
    main.switchTool(main.indexForToolID(ToolIds::Ruler));  // no screen yet
    EXPECT_TRUE(t.host.screenStack.empty());
    main.switchTool(999);  // out of range: nothing
    EXPECT_TRUE(t.host.screenStack.empty());
}

TEST_F(LaunchTest, OpeningAToolResetsIdleTimerAndAccelerometer) {
    auto& main = launch();
    main.viewDidAppear();
    main.switchToolWithToolID(ToolIds::Flashlight);
    EXPECT_TRUE(t.host.hasCall("stopAccelerometerUpdates"));
    EXPECT_TRUE(t.host.idleTimerDisabled);
    main.viewDidAppear();
    main.switchToolWithToolID(ToolIds::Currency);
    EXPECT_FALSE(t.host.idleTimerDisabled);
}

TEST_F(LaunchTest, BuiltInWebEntryOpensOnlyWhenShown) {
    auto& main = launch();
    main.viewDidAppear();
    main.switchToolWithToolID(10006);
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"WebAppViewController"});
    EXPECT_EQ(main.currentToolIndex(), main.indexForToolID(10006));
    t.host.screenStack.clear();
    main.switchToolWithToolID(10050);
    EXPECT_TRUE(t.host.screenStack.empty());
}

TEST_F(LaunchTest, RenamedToolShowsItsNameAndSettingsReturnReloadsTheRegistry) {
    auto& main = launch();
    main.viewDidAppear();
    auto list = ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings).readFile().value();
    for (auto& e : list)
        if (e.toolId == ToolIds::Loan) e.name = "";
    main.enterSettings();
    ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings).writeFile(list);
    main.viewDidAppear();
    EXPECT_EQ(main.nameForToolID(ToolIds::Loan), std::optional<std::string>(""));
    EXPECT_EQ(main.nameForToolID(ToolIds::Ruler), std::optional<std::string>("Ruler"));
}

TEST_F(LaunchTest, EnteringTheBackgroundRecordsTheTime) {
    auto& main = launch();
    main.viewDidAppear();
    delegate->applicationDidEnterBackground();
    t.reloadSettings();
    auto v = t.settings.objectForKey("kDefaultLastTimeEnterBackground");
    ASSERT_TRUE(v && v->isDate());
    EXPECT_NEAR(v->asDate().seconds, t.host.now(), 1.0);
}

// Leaving the front closes every alert and sheet of whatever screen shows, each answered as its
// cancel button, so that on return the passcode prompt is alone on screen.
TEST_F(LaunchTest, AlertsAndSheetsCloseWhenTheApplicationLeavesTheFront) {
    auto& main = launch();
    main.viewDidAppear();
    ASSERT_TRUE(t.host.pressAlertButton(0));  // "What's New"
    PasscodeLock(t.settings, t.host, t.build.passphrase).storePasscode("open sesame", "");
    t.settings.setBool(PasscodeKeys::RequireApp, true);
    ASSERT_TRUE(InstructionAlert::instructionAlert(t.ctx, InstructionTool::Holidays));
    std::vector<int> answers;
    t.host.showActionSheet(ActionSheet{"", "Cancel", "Delete", {"Email Photo", "Print"}},
                           [&](int i) { answers.push_back(i); });
    // An answer that presents a notice: the notice goes as well.
    t.host.showAlert(Alert{"Disclaimer", "", {"I Agree"}}, [&](int i) {
        answers.push_back(i);
        t.host.showAlert(Alert{"How To Use", "", {"OK"}}, {});
    });
    t.host.showActionSheet(ActionSheet{"no cancel", "", "", {"A"}}, [&](int i) { answers.push_back(i); });

    delegate->applicationWillResignActive();
    delegate->applicationDidEnterBackground();
    t.host.advance(60);
    delegate->applicationDidBecomeActive();
    for (const auto& a : t.host.alerts) EXPECT_TRUE(a.dismissed) << a.alert.title;
    for (const auto& s : t.host.sheets) EXPECT_TRUE(s.dismissed) << s.sheet.title;
    EXPECT_EQ(answers, (std::vector<int>{0, 3, -1}));
    EXPECT_EQ(t.host.presentedScreens, std::vector<std::string>{"PasswordViewController"});
}

TEST_F(LaunchTest, LifeCycleStepsReachObserversAndBecomingActiveCancelsNotifications) {
    std::vector<std::string> seen;
    AppLifecycle::observe(LifecycleStep::DeferredStartup, [&](AppContext&) { seen.push_back("startup"); });
    AppLifecycle::observe(LifecycleStep::DidEnterBackground, [&](AppContext& c) {
        seen.push_back("background");
        c.host.scheduleLocalNotification(LocalNotification{c.host.now() + 60, "", {}, {}, 3});
    });
    auto& main = launch();
    t.host.advance(0.5);
    main.viewDidAppear();
    delegate->applicationDidEnterBackground();
    EXPECT_EQ(seen, (std::vector<std::string>{"startup", "background"}));
    EXPECT_EQ(t.host.scheduled.size(), 1u);
    delegate->applicationDidBecomeActive();
    EXPECT_TRUE(t.host.scheduled.empty());
    AppLifecycle::clear();
}

TEST_F(LaunchTest, EveryWrittenFileLoadsInAStandardPlistReader) {
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    t.settings.setString("kDefaultDashboardOnStartup", "YES");
    auto& main = launch();
    main.viewDidAppear();
    t.host.advance(1);
    delegate->applicationDidEnterBackground();
    int checked = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(t.paths.libraryDir())) {
        if (!f.is_regular_file()) continue;
        const std::string cmd =
            "python3 -c \"import plistlib,sys; plistlib.load(open(sys.argv[1],'rb'))\" '" +
            f.path().string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << f.path();
        ++checked;
    }
    EXPECT_GE(checked, 2);  // the registry and the settings
}

TEST_F(LaunchTest, DamagedSettingsFileReadsAsEmptyAndTheAppStarts) {
    for (const std::string& content :
         {std::string(""), std::string("<plist><dict><key>x"), std::string("\x89PNG\r\n\x1a\n\0\0", 10)}) {
        std::ofstream(t.paths.preferencesPath(t.build.applicationId), std::ios::binary | std::ios::trunc)
            << content;
        t.reloadSettings();
        EXPECT_TRUE(t.settings.persistentValues().empty());
        auto& main = launch();
        main.viewDidAppear();
        EXPECT_EQ(main.registry().toolsconf().size(), 31u);
    }
}
