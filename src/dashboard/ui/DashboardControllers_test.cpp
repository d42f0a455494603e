// The Dashboard and its settings screen, headless on the scripted host with the virtual clock.
#include "DashboardSettingsViewController.h"
#include "DashboardViewController.h"

#include "app/PasscodeLock.h"
#include "app/ui/PocketkitAppDelegate.h"
#include "calendar/HolidayNationsFile.h"
#include "dashboard/DashboardBackground.h"
#include "foundation/AppLifecycle.h"
#include "foundation/PlistFile.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "planners/DaysUntilData.h"
#include "planners/LocalDateTime.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include <cstdlib>
#include <filesystem>

namespace pk {
namespace {

bool german() {
    const char* lang = std::getenv("LANG");
    return lang && std::string(lang).rfind("de_DE", 0) == 0;
}

double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s}.timeStamp();
}

class DashboardTest : public ::testing::Test {
protected:
    test::TestContext t;

    void SetUp() override {
        t.host.clock = at(2026, 12, 15, 23, 59, 57);
        t.host.memory = MemoryStatistics{250, 250, 250, 250, 4096};  // 75 % used
        t.host.storage = StorageStatistics{1000, 400};               // 60 % used
        t.host.battery = 0.8;
    }
    void writeSettings(const std::vector<DashboardRecord>& records) {
        ASSERT_TRUE(DashboardSettings::write(t.ctx.dataPath(DashboardSettings::kFileName), records));
    }
    // Events starting 1, 2, ... days from the virtual "now" (at its time of day).
    void addEvents(int count, double firstStart) {
        DaysUntilData data(t.paths.libraryDir(), [this] { return t.host.clock; });
        data.prepareData(true);
        for (int i = 0; i < count; ++i)
            data.insertDDay({{DDayKeys::Title, PlistValue("Event " + std::to_string(i + 1))},
                             {DDayKeys::Date, PlistValue(PlistDate{firstStart + i * 86400.0})}},
                            std::nullopt);
    }
    static QVariantMap sectionOf(const DashboardViewController& c, const QString& kind) {
        for (const auto& s : c.sections())
            if (s.toMap()["kind"].toString() == kind) return s.toMap();
        return {};
    }
    static QStringList counts(const DashboardCountdownRow* row) {
        return {row->days(), row->hours(), row->minutes(), row->seconds()};
    }
};

TEST_F(DashboardTest, TheViewIsBuiltWithItsSectionsAndBatteryMonitoring) {
    HolidayNationsFile::write(t.ctx.dataPath(HolidayNationsFile::kFileName), {"US"});
    addEvents(2, at(2026, 12, 20));
    DashboardViewController c(t.ctx);
    EXPECT_TRUE(t.host.hasCall("setBatteryMonitoringEnabled on"));
    EXPECT_EQ(c.title(), german() ? "Übersicht" : "Dashboard");
    EXPECT_EQ(c.counterLabels(), german() ? QStringList({"Tage", "Std.", "Min.", "Sek."})
                                          : QStringList({"Days", "Hours", "Mins", "Secs"}));
    c.viewWillAppear();

    QStringList kinds;
    for (const auto& s : c.sections()) kinds << s.toMap()["kind"].toString();
    EXPECT_EQ(kinds, QStringList({"daysUntil", "systemInfo", "battery", "holidays", "currency"}));
    EXPECT_EQ(sectionOf(c, "holidays")["holidays"].toList().size(), 3);
    EXPECT_EQ(sectionOf(c, "currency")["currencies"].toList().size(), 3);
    EXPECT_EQ(sectionOf(c, "currency")["currencies"].toList()[0].toMap()["value"], "1");
    ASSERT_EQ(c.daysUntilCells().size(), 1u);
    EXPECT_EQ(c.daysUntilCells()[0]->title(), "Event 1");
    ASSERT_TRUE(c.systemInfo());
    EXPECT_EQ(c.systemInfo()->memoryText(), "75%");
    EXPECT_EQ(c.systemInfo()->memoryGauge(), 162);
    EXPECT_EQ(c.systemInfo()->storageGauge(), 129);
    EXPECT_EQ(c.backgroundSource(), "");
}

TEST_F(DashboardTest, BatteryRow) {
    struct Case {
        double level;
        bool present;
        QString text;
        bool warning;
        int gauge;
    };
    const std::vector<Case> cases = {
        {0.2, true, "20%", true, 43},
        {-1, true, "100%", false, 216},
        {0.5, false, german() ? "Kein Akku gefunden." : "No battery found.", false, 108},
    };
    writeSettings({{DashboardSection::BatteryLife, true, 0, 0, {}}});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.level);
        t.host.battery = k.level;
        t.host.batteryFitted = k.present;
        DashboardViewController c(t.ctx);
        c.viewWillAppear();
        const QVariantMap battery = sectionOf(c, "battery");
        EXPECT_EQ(battery["text"].toString(), k.text);
        EXPECT_EQ(battery["warning"].toBool(), k.warning);
        EXPECT_EQ(battery["gauge"].toInt(), k.gauge);
        EXPECT_EQ(battery["hasBattery"].toBool(), k.present);
    }
}

// Three of five events count down every second, through midnight; the row objects stay.
TEST_F(DashboardTest, CountersTickEverySecondOnTheSameRows) {
    addEvents(5, at(2026, 12, 18, 12, 0, 0));
    writeSettings(
        {{DashboardSection::DaysUntil, true, 3, 0, {}}, {DashboardSection::SystemInfo, true, 0, 0, {}}});
    DashboardViewController c(t.ctx);
    c.viewWillAppear();
    ASSERT_EQ(c.daysUntilCells().size(), 3u);
    const auto rows = c.daysUntilCells();
    auto* systemInfo = c.systemInfo();
    // Shown at once, before the first second passes.
    EXPECT_EQ(counts(rows[0]), QStringList({"2", "12", "00", "03"}));
    EXPECT_EQ(counts(rows[2]), QStringList({"4", "12", "00", "03"}));

    QSignalSpy changed(rows[0], &DashboardCountdownRow::countChanged);
    QSignalSpy rebuilt(&c, &DashboardViewController::sectionsChanged);
    t.host.memory = MemoryStatistics{500, 250, 250, 0, 4096};  // 50 %
    const std::vector<QStringList> expected = {
        {"2", "12", "00", "02"}, {"2", "12", "00", "01"}, {"2", "12", "00", "00"}, {"2", "11", "59", "59"}};
    for (const auto& e : expected) {
        t.host.advance(1);
        EXPECT_EQ(counts(rows[0]), e);
    }
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(c.daysUntilCells(), rows);
    EXPECT_EQ(c.systemInfo(), systemInfo);
    EXPECT_EQ(systemInfo->memoryText(), "50%");
    EXPECT_EQ(systemInfo->memoryGauge(), 108);
}

TEST_F(DashboardTest, TheTimerStopsWhenTheScreenGoesAndRestartsAfterTheSettings) {
    addEvents(3, at(2026, 12, 17));
    writeSettings({{DashboardSection::DaysUntil, true, 1, 0, {}}});
    DashboardViewController c(t.ctx);
    c.viewWillAppear();
    EXPECT_TRUE(c.timerRunning());
    EXPECT_EQ(t.host.pendingTimerCount(), 1);

    c.settingsAction();
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardSettingsViewController"});
    c.viewDidDisappear();
    EXPECT_FALSE(c.timerRunning());
    EXPECT_EQ(t.host.pendingTimerCount(), 0);

    {
        DashboardSettingsViewController settings(t.ctx);
        settings.setNumberOfItems(0, 2);
        settings.doneAction();
    }
    EXPECT_TRUE(t.host.screenStack.empty());
    t.host.clock += 3600;  // time passed on the settings screen without a tick
    c.viewWillAppear();
    EXPECT_TRUE(c.timerRunning());
    EXPECT_EQ(t.host.pendingTimerCount(), 1);
    ASSERT_EQ(c.daysUntilCells().size(), 2u);                                        // reloaded
    EXPECT_EQ(counts(c.daysUntilCells()[0]), QStringList({"0", "23", "00", "03"}));  // at once

    c.appsAction();
    EXPECT_EQ(t.host.pendingTimerCount(), 0);
}

TEST_F(DashboardTest, HighlightForAnEventOfToday) {
    t.host.clock = at(2026, 12, 15, 10, 0, 0);
    DaysUntilData data(t.paths.libraryDir(), [this] { return t.host.clock; });
    data.prepareData(true);
    data.insertDDay(
        {{DDayKeys::Title, PlistValue("Today")}, {DDayKeys::Date, PlistValue(PlistDate{at(2026, 12, 15)})}},
        std::nullopt);
    data.insertDDay({{DDayKeys::Title, PlistValue("Running")},
                     {DDayKeys::Date, PlistValue(PlistDate{at(2026, 12, 15)})},
                     {DDayKeys::Ends, PlistValue(PlistDate{at(2026, 12, 17)})}},
                    std::nullopt);
    writeSettings({{DashboardSection::DaysUntil, true, 5, 0, {}}});
    DashboardViewController c(t.ctx);
    c.viewWillAppear();
    std::map<QString, bool> highlighted;
    for (const auto* row : c.daysUntilCells()) highlighted[row->title()] = row->highlighted();
    EXPECT_EQ(highlighted, (std::map<QString, bool>{{"Today", true}, {"Running", false}}));
}

TEST_F(DashboardTest, AllSectionsOffLeaveOnlyTheSpacer) {
    auto records = DashboardSettings::defaults();
    for (auto& r : records) r.enabled = false;
    writeSettings(records);
    DashboardViewController c(t.ctx);
    c.viewWillAppear();
    EXPECT_TRUE(c.sections().isEmpty());
    EXPECT_EQ(c.data().numberOfSections(), 1);
    EXPECT_EQ(c.spacerHeight(), 12);
}

// A tap on a section leaves the Dashboard at once and opens that section's tool through the main
// controller, as the springboard would.
TEST_F(DashboardTest, EachSectionOpensItsTool) {
    ScreenCatalog::clear();
    const std::vector<std::pair<int, std::string>> tools = {
        {DashboardSection::DaysUntil, "DaysUntilMainViewController"},
        {DashboardSection::Currency, "CurrencyMainViewController"},
        {DashboardSection::Holidays, "NationalHolidayViewController"},
        {DashboardSection::SystemInfo, "SysInfoViewController"},
        {DashboardSection::BatteryLife, "BatteryViewControllerV2"}};
    for (const auto& [id, screen] : tools) ScreenCatalog::registerScreen(screen, screen);
    ScreenCatalog::registerScreen("DashboardViewController", "DashboardViewController");
    PocketkitAppDelegate delegate(t.ctx);
    delegate.applicationDidFinishLaunching();
    std::vector<DashboardRecord> records;
    for (const auto& [id, screen] : tools) records.push_back({id, true, 1, 1, {}});
    writeSettings(records);

    for (int section = 0; section <= static_cast<int>(tools.size()); ++section) {
        SCOPED_TRACE(section);
        delegate.mainViewController()->switchToolWithToolID(DashboardViewController::kToolId);
        ASSERT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardViewController"});
        DashboardViewController c(t.ctx);
        c.viewWillAppear();
        t.host.calls.clear();
        c.selectSection(section);
        if (section == 0) {  // the spacer
            EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardViewController"});
            EXPECT_TRUE(c.timerRunning());
            t.host.screenStack.clear();
            continue;
        }
        const auto& [id, screen] = tools[static_cast<std::size_t>(section - 1)];
        EXPECT_EQ(t.host.screenStack, std::vector<std::string>{screen});
        EXPECT_TRUE(t.host.hasCall("popToRootScreen"));
        EXPECT_FALSE(t.host.hasCall("popToRootScreen animated"));
        EXPECT_FALSE(c.timerRunning());
        EXPECT_EQ(delegate.mainViewController()->currentToolID(), DashboardSettings::section(id)->toolId);
        t.host.screenStack.clear();
    }
    ScreenCatalog::clear();
}

// Every text a view model holds, nested lists and maps included.
void collectTexts(const QVariant& v, QStringList& out) {
    if (v.typeId() == QMetaType::QVariantList)
        for (const auto& e : v.toList()) collectTexts(e, out);
    else if (v.typeId() == QMetaType::QVariantMap)
        for (const auto& e : v.toMap()) collectTexts(e, out);
    else if (v.typeId() == QMetaType::QString)
        out << v.toString();
}

// With the Days Until area locked its section keeps its place and shows only its title and
// "Locked": no event is in the view model. The right passcode on the Dashboard (a tap on the
// section), or the area opened in its own tool, shows the events again.
TEST_F(DashboardTest, ALockedDaysUntilSectionShowsNoEvent) {
    namespace K = PasscodeKeys;
    PasscodeCheck::reset();
    PasscodeGuard::lockAreas();
    PasscodeLock lock(t.settings, t.host, t.build.passphrase);
    t.settings.setBool(K::UseSimple, true);
    lock.storePasscode("1234", "");
    t.settings.setBool(K::RequireApp, false);
    t.settings.setBool(K::RequireDaysUntil, true);
    t.settings.setInteger(K::AfterMinutes, 5);
    writeSettings(
        {{DashboardSection::DaysUntil, true, 3, 1, {}}, {DashboardSection::BatteryLife, true, 1, 1, {}}});
    addEvents(3, at(2026, 12, 20));
    t.host.screenStack = {"DashboardViewController"};
    auto eventTexts = [](const DashboardViewController& c) {
        QStringList texts, events;
        collectTexts(c.sections(), texts);
        for (const auto& text : texts)
            if (text.startsWith("Event")) events << text;
        for (const auto* row : c.daysUntilCells()) events << row->title();
        for (const auto& e : c.data().daysUntilArray) events << QString::fromStdString(e.title);
        return events;
    };
    auto answer = [&](const char* text) {
        auto request = PasscodeCheck::takePending();
        ASSERT_TRUE(request);
        request->result = request->delegate && request->delegate->verifyPasscode(text, request->tag);
        t.host.dismissScreen(false);
        PasscodeCheck::finish(request);
    };
    const QStringList all = {"Event 1", "Event 2", "Event 3"};

    DashboardViewController c(t.ctx);
    c.viewWillAppear();
    ASSERT_EQ(c.sections().size(), 2);
    QVariantMap days = sectionOf(c, "daysUntil");
    EXPECT_TRUE(days["locked"].toBool());
    EXPECT_EQ(days["title"], german() ? "Tage bis" : "Days Until");
    EXPECT_EQ(days["lockedText"], german() ? "Gesperrt" : "Locked");
    EXPECT_EQ(eventTexts(c), QStringList{});
    EXPECT_FALSE(sectionOf(c, "battery")["locked"].toBool());

    // A tap asks on the Dashboard; a wrong passcode leaves it locked, the right one opens it.
    c.selectSection(1);
    EXPECT_EQ(t.host.presentedScreens, std::vector<std::string>{"PasscodeViewController"});
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardViewController"});
    answer("0000");
    EXPECT_EQ(eventTexts(c), QStringList{});
    c.selectSection(1);
    answer("1234");
    EXPECT_FALSE(c.daysUntilLocked());
    EXPECT_EQ(eventTexts(c).mid(0, 3), all);

    // Back from the background past the grace time: locked again before anything shows.
    PasscodeGuard::lockAreas();
    t.host.advance(6 * 60);
    AppLifecycle::didBecomeActive();
    EXPECT_TRUE(c.daysUntilLocked());
    EXPECT_EQ(eventTexts(c), QStringList{});

    // Opened in its own tool and left a moment ago (within the grace time): shown.
    PasscodeGuard::markUnlocked(PasscodeAreaCode::DaysUntil);
    lock.recordAreaLeft(PasscodeAreaCode::DaysUntil);
    t.host.advance(60);
    c.viewWillAppear();
    EXPECT_EQ(eventTexts(c).mid(0, 3), all);

    // Opened on the Dashboard, the area is left with it.
    t.host.advance(5 * 60);
    c.viewWillAppear();
    ASSERT_TRUE(c.daysUntilLocked());
    c.selectSection(1);
    answer("1234");
    c.appsAction();
    EXPECT_FALSE(PasscodeGuard::unlocked(PasscodeAreaCode::DaysUntil));
    EXPECT_EQ(t.settings.objectForKey(K::DaysUntilLastActive), PlistValue(PlistDate{t.host.clock}));

    // "Entire App": locked while the start-up passcode is owed, shown once the start-up check
    // has closed (the main controller tells the screens under it).
    t.settings.setBool(K::RequireDaysUntil, false);
    lock.setStartupOwed(true);
    c.viewWillAppear();
    EXPECT_TRUE(c.daysUntilLocked());
    lock.setStartupOwed(false);
    ASSERT_TRUE(GuardedScreen::find("DashboardViewController"));
    GuardedScreen::find("DashboardViewController")->viewWillAppear();
    EXPECT_FALSE(c.daysUntilLocked());
    PasscodeCheck::reset();
    PasscodeGuard::lockAreas();
}

// ---- the settings screen -----------------------------------------------------------------------

class DashboardSettingsTest : public DashboardTest {
protected:
    std::vector<DashboardRecord> onDisk() {
        return DashboardSettings::read(t.ctx.dataPath(DashboardSettings::kFileName));
    }
    std::vector<int> idsOnDisk() {
        std::vector<int> out;
        for (const auto& r : onDisk()) out.push_back(r.id);
        return out;
    }
};

TEST_F(DashboardSettingsTest, EveryChangeIsWrittenAtOnce) {
    DashboardSettingsViewController s(t.ctx);
    EXPECT_EQ(s.title(), german() ? "Einstellungen" : "Settings");
    const QVariantList rows = s.rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[3].toMap()["hasCountries"], true);
    EXPECT_EQ(rows[1].toMap()["hasItems"], false);

    s.setEnabled(1, false);
    EXPECT_FALSE(onDisk()[1].enabled);
    s.setNumberOfItems(0, 7.9);  // truncated
    EXPECT_EQ(onDisk()[0].numberOfItems, 7);
    s.setNumberOfCountries(3, 10);
    EXPECT_EQ(onDisk()[3].numberOfCountries, 10);
    s.setNumberOfItems(4, 0.4);  // the slider's least is 1
    EXPECT_EQ(onDisk()[4].numberOfItems, 1);
    s.moveRow(4, 0);
    EXPECT_EQ(idsOnDisk(), (std::vector<int>{2, 1, 4, 5, 3}));
    s.moveRow(1, 4);
    EXPECT_EQ(idsOnDisk(), (std::vector<int>{2, 4, 5, 3, 1}));
    EXPECT_EQ(s.rows()[4].toMap()["itemsText"], "7");

    // Sections without the number leave it alone; rows out of range change nothing.
    const auto before = onDisk();
    s.setNumberOfItems(1, 5);
    s.setNumberOfCountries(0, 5);
    s.setEnabled(9, false);
    s.moveRow(0, 7);
    EXPECT_EQ(onDisk(), before);
}

TEST_F(DashboardSettingsTest, StoredNumbersBelowOneShowAsOne) {
    writeSettings({{DashboardSection::Holidays, true, 0, -3, {}}});
    DashboardSettingsViewController s(t.ctx);
    const QVariantMap holidays = s.rows()[0].toMap();
    EXPECT_EQ(holidays["items"], 1);
    EXPECT_EQ(holidays["itemsText"], "1");
    EXPECT_EQ(holidays["countriesText"], "1");
}

TEST_F(DashboardSettingsTest, PickedPhotosAreScaledAndStoredThenDeleted) {
    const std::string file = t.ctx.dataPath(DashboardBackground::kFileName);
    auto storedSize = [&] {
        const auto bytes = readWholeFile(file);
        const auto image = bytes ? t.host.decodeImage(Bytes(bytes->begin(), bytes->end())) : std::nullopt;
        return image ? std::pair{image->width, image->height} : std::pair{0, 0};
    };
    DashboardSettingsViewController s(t.ctx);
    EXPECT_FALSE(s.hasBackground());

    // Without a camera the library opens at once.
    t.host.frontCamera = false;
    t.host.pickedPhoto = t.host.encodePng(Image{4000, 3000, {}});
    s.photoAction();
    EXPECT_TRUE(t.host.hasCall("pickPhoto library"));
    EXPECT_TRUE(t.host.sheets.empty());
    EXPECT_EQ(storedSize(), (std::pair{480, 360}));
    EXPECT_TRUE(s.hasBackground());
    EXPECT_TRUE(t.host.hasCall("encodeJpeg 1"));

    // With a camera a sheet asks first.
    t.host.frontCamera = true;
    t.host.pickedPhoto = t.host.encodePng(Image{3000, 4000, {}});
    s.photoAction();
    ASSERT_EQ(t.host.sheets.size(), 1u);
    EXPECT_EQ(t.host.sheets[0].sheet.otherButtons.size(), 2u);
    ASSERT_TRUE(t.host.pressSheetButton(1));  // "Choose Existing"
    EXPECT_EQ(storedSize(), (std::pair{360, 480}));

    // The Dashboard shows it.
    DashboardViewController dashboard(t.ctx);
    dashboard.viewWillAppear();
    EXPECT_TRUE(dashboard.backgroundSource().endsWith("/dashboardBackground.png"));

    // A picture that cannot be read keeps the old one and says so.
    t.host.pickedPhoto = Bytes{'x'};
    t.host.frontCamera = false;
    s.photoAction();
    EXPECT_EQ(storedSize(), (std::pair{360, 480}));
    ASSERT_TRUE(t.host.lastAlert());

    s.deleteAction();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(s.hasBackground());
    EXPECT_EQ(t.settings.stringForKey(DashboardBackground::kSettingKey), "");
    dashboard.viewDidDisappear();
    dashboard.viewWillAppear();
    EXPECT_EQ(dashboard.backgroundSource(), "");
}

}  // namespace
}  // namespace pk
