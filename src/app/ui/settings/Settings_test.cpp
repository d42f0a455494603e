// The screens of the Settings area, headless: what each stores, what it refuses, and that the
// springboard shows the changes when the user comes back.
#include "app/ui/settings/DefAppSelectViewController.h"
#include "app/ui/settings/InfoViewController.h"
#include "app/ui/settings/SettingsViewController.h"
#include "app/ui/settings/ThemeSettingsViewController.h"
#include "app/ui/settings/ToolBuilderViewController.h"
#include "app/ui/settings/ToolEditViewController.h"

#include "app/ui/AppScreens.h"
#include "app/ui/PocketkitAppDelegate.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace pk;

namespace {

struct SettingsTest : ::testing::Test {
    test::TestContext t;

    void SetUp() override {
        ScreenCatalog::clear();
        registerAppScreens();
    }
    void TearDown() override { ScreenCatalog::clear(); }

    ToolRegistry registry() { return ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings); }
    std::vector<ToolEntry> file() { return registry().readFile().value(); }
    std::string fileText() {
        std::ifstream in(t.paths.dataPath("toolsconf.db"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(SettingsTest, SwitchesAreStoredAtOnceAsYesOrNo) {
    SettingsViewController settings(t.ctx);
    settings.setUseShakeToClear(true);
    settings.setUseSoundEffects(false);
    settings.setDashboardOnStartup(true);
    t.reloadSettings();  // what a new process would read
    EXPECT_EQ(t.settings.stringForKey("kDefaultUseShakeToAllClear"), "YES");
    EXPECT_EQ(t.settings.stringForKey("kDefaultSoundEffectOn"), "NO");
    EXPECT_TRUE(settings.dashboardOnStartup());
    EXPECT_FALSE(settings.showsLEDSwitch());  // only the model with a flash LED

    settings.done();
    t.reloadSettings();
    auto left = t.settings.objectForKey("kDefaultSettingsLastTimeActive");
    ASSERT_TRUE(left && left->isDate());
    EXPECT_DOUBLE_EQ(left->asDate().seconds, t.host.now());
    EXPECT_TRUE(t.host.hasCall("popToRootScreen"));
}

TEST_F(SettingsTest, StartAtLoginWritesAndRemovesTheAutostartEntry) {
    test::TempHome config;
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    const std::string entry = config.path() + "/autostart/org.pocketkit.Pocketkit.desktop";

    SettingsViewController settings(t.ctx);
    EXPECT_FALSE(settings.startAtLogin());
    settings.setStartAtLogin(true);
    EXPECT_TRUE(settings.startAtLogin());
    std::ifstream in(entry);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    for (const char* line : {"\nExec=pocketkit --background\n", "\nX-GNOME-Autostart-enabled=true\n",
                             "\nNoDisplay=true\n", "\nType=Application\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0)
        EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "'").c_str()), 0);

    settings.setStartAtLogin(true);  // again: still one entry
    settings.setStartAtLogin(false);
    EXPECT_FALSE(settings.startAtLogin());
    EXPECT_FALSE(std::filesystem::exists(entry));
    settings.setStartAtLogin(false);  // nothing left to remove
    EXPECT_FALSE(settings.startAtLogin());

    if (saved)
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsTest, DefaultAppLabel) {
    SettingsViewController settings(t.ctx);
    EXPECT_EQ(settings.defaultAppLabel(), "Default App [ None ]");
    auto list = ToolRegistry::defaultRegistry(false);
    for (auto& e : list)
        if (e.toolId == ToolIds::Loan) {
            e.name = "Mortgage";
            e.enabled = "NO";  // hidden entries count
        }
    registry().writeFile(list);
    t.settings.setInteger("kDefaultDefaultAppID", ToolIds::Loan);
    EXPECT_EQ(settings.defaultAppLabel(), "Default App [ Mortgage ]");
    t.settings.setInteger("kDefaultDefaultAppID", ToolIds::Mirror);  // no entry: its default name
    EXPECT_EQ(settings.defaultAppLabel(), "Default App [ Mirror ]");
}

TEST_F(SettingsTest, RowsOpenTheirScreensAndLaterScreensOpenNothing) {
    SettingsViewController settings(t.ctx);
    for (const char* screen :
         {"ThemeSettingsViewController", "ToolBuilderViewController", "DefAppSelectViewController",
          "PasscodeSettingViewController", "WebToolAddViewController"})
        EXPECT_TRUE(settings.openRow(screen)) << screen;
    EXPECT_FALSE(settings.openRow("DMMenuViewController"));
    EXPECT_EQ(t.host.screenStack,
              (std::vector<std::string>{"ThemeSettingsViewController", "ToolBuilderViewController",
                                        "DefAppSelectViewController", "PasscodeSettingViewController",
                                        "WebToolAddViewController"}));
}

TEST_F(SettingsTest, CustomizeAppsCompletesTheListAndWritesItOnlyWithAChange) {
    registry().writeFile({ToolEntry{0, "Currency", "YES", {}}, ToolEntry{5, "Loan", "YES", {}}});
    ToolBuilderViewController builder(t.ctx);
    EXPECT_EQ(builder.entries().size(), 31u);
    EXPECT_EQ(builder.entries()[2].toolId, ToolIds::AlarmClock);
    EXPECT_EQ(builder.entries()[2].enabled, "NO");
    EXPECT_EQ(file().size(), 2u);  // not written yet

    builder.moveRow(1, 0);  // Loan first: written at once, completion included
    EXPECT_EQ(file().size(), 31u);
    EXPECT_EQ(file()[0].toolId, ToolIds::Loan);
    builder.toggleRow(2);  // show the Alarm Clock
    EXPECT_TRUE(file()[2].isEnabled());
}

TEST_F(SettingsTest, HidingTheLastToolIsRefused) {
    registry().writeFile({ToolEntry{0, "Currency", "YES", {}}, ToolEntry{5, "Loan", "YES", {}}});
    ToolBuilderViewController builder(t.ctx);
    builder.toggleRow(0);  // hide Currency: accepted
    EXPECT_FALSE(file()[0].isEnabled());
    const std::string before = fileText();
    builder.toggleRow(1);  // Loan is the last shown tool
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "Info");
    EXPECT_EQ(t.host.alerts[0].alert.message, "There must be at least one tool selected.");
    EXPECT_EQ(t.host.alerts[0].alert.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(builder.entries()[1].enabled, "YES");
    EXPECT_EQ(fileText(), before);  // nothing written
}

TEST_F(SettingsTest, RenameStoresAnyTextAndResetBringsBackTheDefaults) {
    ToolBuilderViewController builder(t.ctx);  // no file: the default registry is built
    ASSERT_EQ(builder.entries().size(), 31u);
    const int loan = 9;
    ASSERT_EQ(builder.entries()[loan].toolId, ToolIds::Loan);
    builder.showDetail(loan);
    EXPECT_EQ(t.host.screenStack.back(), "ToolEditViewController");
    {
        ToolEditViewController rename(t.ctx);
        EXPECT_EQ(rename.name(), "Loan");
        rename.save("");
    }
    EXPECT_EQ(file()[loan].name, "");
    builder.reload();
    EXPECT_EQ(builder.entries()[loan].name, "");

    // Cancel changes nothing.
    builder.showDetail(0);
    ToolEditViewController(t.ctx).cancel();
    EXPECT_EQ(file()[0].name, "Alarm Clock");

    builder.resetToDefault();
    ASSERT_EQ(t.host.sheets.size(), 1u);
    EXPECT_EQ(t.host.sheets[0].sheet.destructiveButton, "Reset to Default");
    t.host.pressSheetButton("Reset to Default");
    EXPECT_EQ(file()[loan].name, "Loan");
    EXPECT_EQ(builder.entries()[loan].name, "Loan");
}

TEST_F(SettingsTest, DefaultAppOffersShownBuiltInToolsInOrder) {
    t.host.frontCamera = true;
    auto list = ToolRegistry::defaultRegistry(true);
    for (auto& e : list)
        if (e.toolId == ToolIds::Ruler) e.enabled = "NO";
    registry().writeFile(list);
    DefAppSelectViewController select(t.ctx);
    const std::vector<std::int64_t> expected = {-1, 20, 15, 0,  1,  2,  11, 3,  4, 5,
                                                21, 6,  9,  12, 10, 13, 7,  18, 8, 19};
    EXPECT_EQ(select.rowToolIds(), expected);  // no Dashboard, no web tools, no hidden Ruler
    EXPECT_TRUE(select.rows()[0].toMap()["checked"].toBool());

    select.selectRow(4);  // Date Calc
    t.reloadSettings();
    EXPECT_EQ(t.settings.integerForKey("kDefaultDefaultAppID"), 1);
    EXPECT_FALSE(select.rows()[0].toMap()["checked"].toBool());
    EXPECT_TRUE(select.rows()[4].toMap()["checked"].toBool());

    t.host.frontCamera = false;
    select.reload();
    EXPECT_EQ(select.rowToolIds().size(), expected.size() - 1);  // no Mirror without a front camera
}

TEST_F(SettingsTest, AppearanceRulesSaveAndCancel) {
    {
        ThemeSettingsViewController theme(t.ctx);
        theme.chooseTheme("ST05");
        EXPECT_EQ(theme.backgroundStyle(), "ST05");
        EXPECT_EQ(theme.buttonStyle(), "black");
        EXPECT_EQ(theme.backgroundPicture(), "Images/STheme05/bg_ST05.png");  // the preview
        theme.cancel();
    }
    EXPECT_FALSE(t.settings.objectForKey("KeyMRKSpringboardStyle"));

    ThemeSettingsViewController theme(t.ctx);
    theme.chooseTheme("ST01");
    theme.chooseBackground("leaf");
    theme.chooseButtonStyle("stone");
    theme.save();
    t.reloadSettings();
    EXPECT_EQ(ThemeChoice::fromSettings(t.settings), (ThemeChoice{"ST01", "leaf", "stone"}));
    EXPECT_TRUE(t.host.hasCall("popScreen"));
}

TEST_F(SettingsTest, AppearanceOpensOnTheChosenStylesAndNamesTheDarkTitles) {
    ThemeChoice{"ST06", "leaf", "paper"}.store(t.settings);
    ThemeSettingsViewController theme(t.ctx);
    EXPECT_EQ(theme.themePage(), 1);  // ST06 is on the second page of four
    // The page the list opens on is the one that shows the chosen theme.
    const QVariantList pages = theme.themePages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages.at(0).toStringList(), (QStringList{"ST01", "ST02", "ST03", "ST04"}));
    EXPECT_TRUE(pages.at(theme.themePage()).toStringList().contains("ST06"));
    EXPECT_EQ(theme.backgroundStyles().at(theme.backgroundIndex()), "leaf");
    EXPECT_EQ(theme.buttonStyles().at(theme.buttonIndex()), "paper");
    EXPECT_TRUE(theme.darkTextOn("metal"));
    EXPECT_FALSE(theme.darkTextOn("black"));

    ThemeChoice{"ST01", "unknown", "unknown"}.store(t.settings);
    ThemeSettingsViewController first(t.ctx);
    EXPECT_EQ(first.themePage(), 0);
    EXPECT_GE(first.backgroundIndex(), 0);
    EXPECT_GE(first.buttonIndex(), 0);
}

TEST_F(SettingsTest, ContactSupportWritesToTheSupportAddress) {
    InfoViewController info(t.ctx);
    EXPECT_EQ(info.versionText(), QString::fromStdString("Version " + t.build.bundleVersion));
    info.contactSupport();
    ASSERT_EQ(t.host.mails.size(), 1u);
    EXPECT_EQ(t.host.mails[0].subject, "Pocketkit™ V" + t.build.bundleVersion + " Contact Support");
    EXPECT_EQ(t.host.mails[0].recipients, std::vector<std::string>{t.build.supportEmail});

    t.host.mailAvailable = false;
    info.contactSupport();
    EXPECT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "Info");
}

TEST_F(SettingsTest, ChangesReachTheSpringboardWhenTheUserReturns) {
    PocketkitAppDelegate delegate(t.ctx);
    delegate.applicationDidFinishLaunching();
    MainViewController& main = *delegate.mainViewController();
    main.viewDidAppear();
    main.rightButton();  // Settings
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"SettingsViewController"});

    {
        ToolBuilderViewController builder(t.ctx);
        builder.toggleRow(0);  // hide the Alarm Clock
        builder.showDetail(1);
        ToolEditViewController(t.ctx).save("Power");
        builder.reload();       // the list is shown again after Rename
        builder.moveRow(2, 0);  // Currency first
    }
    {
        ThemeSettingsViewController theme(t.ctx);
        theme.chooseTheme("ST04");
        theme.save();
    }
    // Before the user returns, the springboard is unchanged.
    EXPECT_EQ(main.springboardStyleName(), "ST08");
    SettingsViewController(t.ctx).done();
    main.viewDidAppear();  // the main screen reappears
    EXPECT_EQ(main.springboardStyleName(), "ST04");
    EXPECT_EQ(main.indexForToolID(ToolIds::AlarmClock), -1);
    EXPECT_EQ(main.registry().toolsconf()[0].toolId, ToolIds::Currency);
    EXPECT_EQ(main.nameForToolID(ToolIds::BatteryLife), std::optional<std::string>("Power"));
    EXPECT_EQ(main.buttonModel()->find(main.buttonIdAt(0))->icon, "Images/STheme04/bt_ST04_currency.png");
}
