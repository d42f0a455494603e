// The alarm screens headless on the scripted host: the face's ticks, dimming and buttons, the
// list and its presets, the editor's save and delete, the pickers and the ring panels. Run in
// en_US and de_DE: texts and times follow the region.
#include "AlarmAddViewController.h"
#include "AlarmClockViewController.h"
#include "AlarmMusicPickerViewController.h"
#include "AlarmRingViewController.h"
#include "AlarmSettingsViewController.h"
#include "AlarmSoundViewController.h"
#include "AlarmStyleViewController.h"
#include "AlarmUi.h"

#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "planners/testing/AlarmTestContext.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace pk;

namespace {

bool german() { return QLocale::system().language() == QLocale::German; }

struct AlarmScreens : ::testing::Test {
    test::AlarmTestContext t;
    AlarmClock engine{t.ctx};

    AlarmScreens() {
        Strings::reset();
        AlarmClock::setShared(&engine);
        t.host.clock = AlarmRules::instantOf(2026, 3, 7, 0, 5, 0);  // Saturday the 7th, 00:05
    }
    ~AlarmScreens() override { AlarmClock::setShared(nullptr); }

    AlarmStore store() const { return AlarmStore(t.ctx.dataPath(AlarmStore::kFileName)); }
    AlarmRecord alarmAt(int hour, int minute, const std::string& name) const {
        AlarmRecord a;
        a.name = name;
        a.time = AlarmRules::storedDateForSave(AlarmRules::instantOf(2026, 3, 7, hour, minute), t.host.clock);
        return a;
    }
};

TEST_F(AlarmScreens, FaceTicksInTheChosenHourMode) {
    AlarmClockViewController face(t.ctx);
    face.initView();
    // The first showing tells what alarms need, once.
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, german() ? "Wichtig!" : "Important!");
    EXPECT_TRUE(t.host.alerts[0].alert.message.find("Pocketkit") != std::string::npos);
    // Until the user chooses, the hours count as the region counts them.
    EXPECT_EQ(face.hours().toStdString() + ":" + face.minutes().toStdString(), german() ? "00:05" : "12:05");
    EXPECT_EQ(face.ampm(), german() ? "" : "AM");
    EXPECT_EQ(face.dayText(), "7");
    EXPECT_EQ(face.seconds(), "00");
    EXPECT_EQ(face.weekdayText(), german() ? "SA" : "SAT");
    // LCD: a tick every half second, so the colon blinks once a second.
    const bool colon = face.colonVisible();
    t.host.advance(0.5);
    EXPECT_NE(face.colonVisible(), colon);
    t.host.advance(0.5);
    EXPECT_EQ(face.colonVisible(), colon);

    t.ctx.settings.setString("kAlarmClockUse24HourFormat", "YES");
    t.ctx.settings.setString("kAlarmClockShowSeconds", "NO");
    t.host.clock = AlarmRules::instantOf(2026, 3, 10, 13, 0, 0);
    AlarmClockViewController again(t.ctx);
    again.initView();
    EXPECT_EQ(t.host.alerts.size(), 1u) << "the notice shows once";
    EXPECT_EQ(again.hours(), "13");
    EXPECT_EQ(again.ampm(), "");
    EXPECT_EQ(again.seconds(), "");
    EXPECT_EQ(again.dayText(), "10");
    EXPECT_EQ(again.pictures().background, "short/l_b_s_bg.png");
}

TEST_F(AlarmScreens, FacePicturesFollowTheThemeAndTheOrientation) {
    std::filesystem::create_directories(t.ctx.dataPath("Alarm/Flip/Black"));
    const struct {
        int theme;
        double width, height;
        const char* hourOnes;
        const char* hourOnesDown;
        double faceWidth;
    } cases[] = {
        {1, 320, 460, "Images/Alarm/LCD/Blue/long/l_b_l_time_2.png", "", 320},
        {1, 700, 400, "Images/Alarm/LCD/Blue/landscape_long/l_b_l_l_time_2.png", "", 480},
        {4, 320, 460, "Alarm/Flip/Black/long/f_bk_l_time_2_up.png",
         "Alarm/Flip/Black/long/f_bk_l_time_2_down.png", 320},
        {4, 700, 400, "Alarm/Flip/Black/landscape_long/f_bk_l_l_time_2_up.png",
         "Alarm/Flip/Black/landscape_long/f_bk_l_l_time_2_down.png", 480},
    };
    t.ctx.settings.setString("kAlarmClockUse24HourFormat", "NO");  // "12:05"
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + (c.width > c.height ? " landscape" : " portrait"));
        t.ctx.settings.setInteger("keyMRKAlarmClockStyle", c.theme);
        AlarmClockViewController face(t.ctx);
        std::vector<bool> turns;  // whether cards turn, as each tick is shown
        QObject::connect(&face, &AlarmClockViewController::ticked,
                         [&] { turns.push_back(face.animateCards()); });
        face.setViewSize(c.width, c.height);
        face.initView();  // 00:05 in 12 hours: 12:05
        const QVariantMap hourOnes = face.pieces()["hourOnes"].toMap();
        EXPECT_TRUE(hourOnes["source"].toString().endsWith(c.hourOnes))
            << hourOnes["source"].toString().toStdString();
        EXPECT_EQ(hourOnes["down"].toString().isEmpty(), std::string(c.hourOnesDown).empty());
        if (*c.hourOnesDown) EXPECT_TRUE(hourOnes["down"].toString().endsWith(c.hourOnesDown));
        EXPECT_EQ(face.faceWidth(), c.faceWidth);
        // A face laid out anew shows its cards as they are; the ticks after it turn them.
        t.host.advance(1);
        ASSERT_GE(turns.size(), 2u);
        EXPECT_FALSE(turns.front());
        EXPECT_TRUE(turns.back());
        EXPECT_EQ(face.pieces()["colon"].toMap()["visible"].toBool(), c.theme == 1 && face.colonVisible());
    }
}

TEST_F(AlarmScreens, FaceThemeFallbackIdleTimerAndDimming) {
    t.ctx.settings.setInteger("keyMRKAlarmClockStyle", 3);  // not installed
    t.ctx.settings.setString("kAlarmClockUseAutolock", "NO");
    t.ctx.settings.setInteger("kAlarmClockAutoDimMinutes", 5);
    AlarmClockViewController face(t.ctx);
    face.initView();
    EXPECT_EQ(face.themeId(), 1);
    EXPECT_EQ(t.ctx.settings.integerForKey("keyMRKAlarmClockStyle"), 1);
    EXPECT_TRUE(t.host.idleTimerDisabled);

    // Finger moves: right and down darken, left and up brighten, within 0..1.
    face.touchBegan(100, 100);
    EXPECT_TRUE(face.buttonsVisible());
    face.touchMoved(300, 100);
    EXPECT_DOUBLE_EQ(face.brightness(), 0.5);
    face.touchMoved(300, 500);
    EXPECT_DOUBLE_EQ(face.brightness(), 1.0);
    face.touchMoved(0, 200);
    EXPECT_DOUBLE_EQ(face.brightness(), 0.0);
    face.touchEnded();
    t.host.advance(3);
    EXPECT_FALSE(face.buttonsVisible());
    t.host.advance(5 * 60 - 3);
    EXPECT_TRUE(face.dark());
    face.touchBegan(10, 10);
    EXPECT_FALSE(face.dark());

    // "Never" arms no auto-dim timer.
    t.ctx.settings.setInteger("kAlarmClockAutoDimMinutes", 0);
    face.touchEnded();
    EXPECT_FALSE(face.autoDimArmed());

    face.exitAction();
    EXPECT_FALSE(t.host.idleTimerDisabled);
    EXPECT_FALSE(face.updateTimerRunning());
}

TEST_F(AlarmScreens, SettingsButtonDisarmsAndShowingTheFaceAgainRearms) {
    ASSERT_TRUE(store().save({alarmAt(7, 0, "Wake")}));
    engine.stopAndCleanAlarmTimers();  // the file was there before the start: nothing armed yet
    AlarmClockViewController face(t.ctx);
    face.initView();
    EXPECT_FALSE(face.alarmOn()) << "the first showing leaves arming to start-up";
    engine.setAlarmTimer();
    EXPECT_TRUE(face.alarmOn());
    face.settings();
    EXPECT_FALSE(face.alarmOn());
    EXPECT_EQ(t.host.screenStack.back(), "AlarmSettingsViewController");
    face.initView();
    EXPECT_TRUE(face.alarmOn());
}

TEST_F(AlarmScreens, ListRowsAndPresets) {
    AlarmRecord weekly = alarmAt(6, 45, "Work");
    weekly.repeat = {false, true, true, true, true, true, false};
    AlarmRecord off = alarmAt(18, 30, "Gym");
    off.enabled = false;
    ASSERT_TRUE(store().save({weekly, off}));
    AlarmSettingsViewController list(t.ctx);
    ASSERT_EQ(list.rows().size(), 2);
    const auto first = list.rows()[0].toMap();
    EXPECT_EQ(first["title"].toString(), german() ? "06:45  Work" : "6:45\u202fAM  Work");
    EXPECT_EQ(first["subtitle"].toString(), german() ? "Wochentags" : "Weekdays");
    EXPECT_EQ(first["state"].toString(), german() ? "EIN" : "ON");
    EXPECT_EQ(list.rows()[1].toMap()["state"].toString(), german() ? "AUS" : "OFF");

    list.addAlarm();
    ASSERT_EQ(t.host.sheets.size(), 1u);
    EXPECT_EQ(t.host.sheets[0].sheet.otherButtons.size(), 6u);
    t.host.pressSheetButton(5);  // "1 Hour"
    EXPECT_EQ(t.host.screenStack.back(), "AlarmAddViewController");
    const alarmui::EditRequest opened = alarmui::editRequestFrom(t.host.visibleScreenRequest());
    EXPECT_EQ(opened.index, -1);
    EXPECT_DOUBLE_EQ(opened.date, t.host.clock + 3600);

    list.setSwitch(1, true);
    EXPECT_EQ(t.ctx.settings.stringForKey("kAlarmClockUse24HourFormat"), "YES");
    EXPECT_EQ(list.autoDimText(), german() ? "Nie" : "Never");

    // An existing but empty file is removed when the list appears.
    ASSERT_TRUE(writeFileAtomically(store().path(), PlistFile::toXml(PlistArray{})));
    list.reload();
    EXPECT_FALSE(store().exists());
}

TEST_F(AlarmScreens, PresetChoiceAndNoticeCloseWhenTheApplicationLeavesTheFront) {
    AlarmSettingsViewController list(t.ctx);
    list.addAlarm();
    AlarmClockViewController face(t.ctx);
    face.initView();  // the first showing brings the "Important!" notice
    ASSERT_EQ(t.host.alerts.size(), 1u);
    const size_t screens = t.host.screenStack.size();
    alarmui::applicationWillResignActive(t.ctx);
    EXPECT_TRUE(t.host.sheets.back().dismissed);
    EXPECT_TRUE(t.host.alerts.back().dismissed);
    EXPECT_EQ(t.host.screenStack.size(), screens) << "a dismissed choice opens no editor";
    EXPECT_FALSE(alarmui::presentedOpen());
}

TEST_F(AlarmScreens, MusicIsChosenFromTheLibraryAndSongsGoneAreDropped) {
    t.host.musicAvailable = true;
    t.host.music = {{11, "Alpha", "A"}, {22, "Beta", "B"}, {33, "Gamma", ""}};
    t.host.pushScreen("AlarmAddViewController", false,
                      ScreenRequest{alarmui::editArguments({-1, t.host.clock}), {}});
    AlarmAddViewController editor(t.ctx);
    AlarmMusicPickerViewController picker(t.ctx);
    ASSERT_EQ(picker.rows().size(), 3);
    picker.toggle(2);
    picker.toggle(0);
    picker.done();
    EXPECT_EQ(alarmui::draft().mediaCollection, (std::vector<std::int64_t>{33, 11})) << "in the order chosen";

    AlarmSoundViewController sounds(t.ctx);
    sounds.setSoundType(2);
    ASSERT_EQ(sounds.playlistRows().size(), 2);
    EXPECT_EQ(sounds.playlistRows()[0].toMap()["title"].toString(), "Gamma");
    sounds.selectSong(1);
    EXPECT_TRUE(t.host.hasCall("playMusicItems 1"));
    sounds.done();
    EXPECT_FALSE(t.host.isMusicPlaying()) << "Done stops the preview";
    EXPECT_EQ(editor.soundText(), "Alpha");

    // Loading: songs no longer in the library are dropped; with none left the alarm plays nothing.
    AlarmRecord stored = alarmAt(7, 0, "Music");
    stored.soundType = 2;
    stored.mediaCollection = {33, 44, 11};
    stored.soundSelected = 2;
    ASSERT_TRUE(store().save({stored}));
    t.host.pushScreen("AlarmAddViewController", false, ScreenRequest{alarmui::editArguments({0, 0}), {}});
    AlarmAddViewController reopened(t.ctx);
    EXPECT_EQ(alarmui::draft().mediaCollection, (std::vector<std::int64_t>{33, 11}));
    EXPECT_EQ(alarmui::draft().soundSelected, 0);
    t.host.music.clear();
    AlarmAddViewController emptied(t.ctx);
    EXPECT_EQ(alarmui::draft().soundType, 0);
}

TEST_F(AlarmScreens, EditorSavesTheNextOccurrenceAndDeletes) {
    // 23:30 and the "1 Hour" preset: stored for tomorrow 00:30.
    t.host.clock = AlarmRules::instantOf(2026, 3, 7, 23, 30, 0);
    t.host.pushScreen("AlarmAddViewController", false,
                      ScreenRequest{alarmui::editArguments({-1, t.host.clock + 3600}), {}});
    {
        AlarmAddViewController editor(t.ctx);
        EXPECT_TRUE(editor.isNew());
        EXPECT_EQ(editor.name(), german() ? "Wecker" : "Alarm");
        EXPECT_EQ(editor.repeatText(), german() ? "Nie" : "Never");
        EXPECT_EQ(editor.snoozeText(), german() ? "10 Minuten" : "10 Minutes");
        editor.setName("Late");
        editor.saveAction();
    }
    auto saved = store().load();
    ASSERT_EQ(saved.size(), 1u);
    const auto when = AlarmRules::localTime(*saved[0].time);
    EXPECT_EQ(when.day, 8);
    EXPECT_EQ(when.hour, 0);
    EXPECT_EQ(when.minute, 30);
    EXPECT_EQ(saved[0].name, "Late");
    EXPECT_TRUE(saved[0].enabled);
    EXPECT_EQ(t.host.calls.back(), "popScreen animated");

    // Editing: the snooze and repeat lists change the alarm being edited.
    t.host.pushScreen("AlarmAddViewController", false, ScreenRequest{alarmui::editArguments({0, 0}), {}});
    {
        AlarmAddViewController editor(t.ctx);
        EXPECT_FALSE(editor.isNew());
        AlarmStyleViewController snooze(t.ctx, AlarmStyleViewController::Snooze);
        snooze.selectRow(4);
        EXPECT_EQ(editor.snoozeText(), german() ? "15 Minuten" : "15 Minutes");
        AlarmStyleViewController repeat(t.ctx, AlarmStyleViewController::Repeat);
        repeat.selectRow(0);
        repeat.selectRow(6);
        EXPECT_TRUE(repeat.rows()[6].toMap()["checked"].toBool());
        EXPECT_EQ(editor.repeatText(), german() ? "Wochenende" : "Weekends");
        editor.setTime(6, 0);
        editor.saveAction();
    }
    saved = store().load();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].snoozeID, 4);
    EXPECT_TRUE(saved[0].repeat[0] && saved[0].repeat[6]);
    EXPECT_EQ(AlarmRules::localTime(*saved[0].time).hour, 6);

    t.host.pushScreen("AlarmAddViewController", false, ScreenRequest{alarmui::editArguments({0, 0}), {}});
    AlarmAddViewController editor(t.ctx);
    editor.deleteAction();
    EXPECT_FALSE(store().exists());
}

TEST_F(AlarmScreens, NoticeStaysInViewForTheFirstThreeNewAlarms) {
    t.host.pushScreen("AlarmAddViewController", false,
                      ScreenRequest{alarmui::editArguments({-1, t.host.clock}), {}});
    std::vector<bool> scrolled;
    for (int i = 0; i < 5; ++i) scrolled.push_back(AlarmAddViewController(t.ctx).scrolledPastNotice());
    EXPECT_EQ(scrolled, (std::vector<bool>{false, false, false, true, true}));
    t.host.pushScreen("AlarmAddViewController", false,
                      ScreenRequest{alarmui::editArguments({-1, t.host.clock}), {}});
    EXPECT_EQ(t.ctx.settings.integerForKey("AlarmNoticeDisplayCount"), 3);
}

TEST_F(AlarmScreens, LoadingFallsBackForSoundsThatAreGone) {
    AlarmRecord birds = alarmAt(7, 0, "Birds");
    birds.soundSelected = 3;  // not downloaded
    AlarmRecord music = alarmAt(8, 0, "Music");
    music.soundType = 2;
    music.mediaCollection = {42, 43};
    ASSERT_TRUE(store().save({birds, music}));
    t.host.pushScreen("AlarmAddViewController", false, ScreenRequest{alarmui::editArguments({0, 0}), {}});
    AlarmAddViewController first(t.ctx);
    EXPECT_EQ(alarmui::draft().soundSelected, 5);
    t.host.pushScreen("AlarmAddViewController", false, ScreenRequest{alarmui::editArguments({1, 0}), {}});
    AlarmAddViewController second(t.ctx);
    EXPECT_EQ(alarmui::draft().soundType, 0);
    EXPECT_EQ(second.soundText(), german() ? "Keine" : "None");
}

TEST_F(AlarmScreens, SoundPickerPreviewsAndDownloads) {
    t.ctx.build.downloadServer = "https://download.example.org";  // a server: the network counts
    t.host.pushScreen("AlarmAddViewController", false,
                      ScreenRequest{alarmui::editArguments({-1, t.host.clock}), {}});
    AlarmAddViewController editor(t.ctx);
    AlarmSoundViewController sounds(t.ctx);
    EXPECT_FALSE(sounds.musicAvailable());
    sounds.selectSound(5);
    EXPECT_EQ(t.host.alarmSoundPlayers.count(AlarmSoundViewController::kNormalPreview), 1u);
    sounds.selectSound(5);
    EXPECT_TRUE(t.host.alarmSoundPlayers.empty()) << "a second tap stops the preview";

    // Offline, a sound not yet downloaded only explains itself.
    t.host.reachability = Reachability::NotReachable;
    sounds.selectSound(3);
    ASSERT_FALSE(t.host.alerts.empty());
    EXPECT_NE(t.host.alerts.back().alert.message.find(german() ? "Internet" : "internet"), std::string::npos);

    // Over the cellular network the download is confirmed first.
    t.host.reachability = Reachability::ViaCellular;
    HttpResponse ok;
    ok.status = 200;
    ok.body = std::string(3000, 'x');
    t.host.httpReplies[sounds.soundUrl(3)] = ok;
    sounds.download(3);
    EXPECT_FALSE(t.host.hasCall("download "));
    t.host.pressAlertButton(1);
    EXPECT_TRUE(t.host.hasCall("download https://"));
    EXPECT_TRUE(AlarmClock::soundAvailable(t.ctx, 3));
    EXPECT_EQ(sounds.progressText(), "2.93KB/2.93KB");
    EXPECT_TRUE(sounds.soundRows()[3].toMap()["checked"].toBool());

    // A failed download leaves the sound unavailable.
    t.host.reachability = Reachability::ViaWiFi;
    HttpResponse missing;
    missing.status = 404;
    missing.body = "<html>Not Found</html>";
    t.host.httpReplies[sounds.soundUrl(4)] = missing;
    sounds.download(4);
    EXPECT_FALSE(AlarmClock::soundAvailable(t.ctx, 4));
    EXPECT_FALSE(sounds.downloading());

    sounds.selectBackground(2);
    sounds.done();
    EXPECT_EQ(alarmui::draft().soundSelected, 3);
    EXPECT_EQ(alarmui::draft().soundForBgMode, 2);
    EXPECT_TRUE(t.host.alarmSoundPlayers.empty());
    EXPECT_EQ(editor.soundText(), german() ? "Vögel" : "Birds");

    EXPECT_EQ(AlarmSoundViewController::sizeText(1023 * 1024), "1023.00KB");
    EXPECT_EQ(AlarmSoundViewController::sizeText(1536 * 1024), "1.50MB");
}

TEST_F(AlarmScreens, ThemeAndAutoDimLists) {
    AlarmStyleViewController themes(t.ctx, AlarmStyleViewController::Theme);
    const auto rows = themes.rows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows[0].toMap()["checked"].toBool());
    EXPECT_FALSE(rows[1].toMap()["available"].toBool());
    themes.selectRow(1);
    EXPECT_EQ(t.ctx.settings.integerForKey("keyMRKAlarmClockStyle"), 1)
        << "a theme not installed is not chosen";
    std::filesystem::create_directories(t.ctx.dataPath("Alarm/LCD/Violet"));
    themes.selectRow(3);  // the list's fourth theme is 7
    EXPECT_EQ(t.ctx.settings.integerForKey("keyMRKAlarmClockStyle"), 7);

    AlarmStyleViewController dim(t.ctx, AlarmStyleViewController::AutoDim);
    EXPECT_EQ(dim.footer(), QString::fromStdString(Strings::tr("common", "ExplainAutoDim")));
    dim.selectRow(6);
    EXPECT_EQ(t.ctx.settings.integerForKey("kAlarmClockAutoDimMinutes"), 60);
    EXPECT_TRUE(dim.rows()[6].toMap()["checked"].toBool());
}

TEST_F(AlarmScreens, RingPanelsFollowTheEngine) {
    AlarmRecord never = alarmAt(7, 0, "Never snoozes");
    never.snoozeID = 0;
    ASSERT_TRUE(store().save({alarmAt(6, 0, "Early"), never}));
    AlarmRingViewController ring(t.ctx);
    int changes = 0;
    QObject::connect(&ring, &AlarmRingViewController::panelsChanged, [&changes] { ++changes; });
    EXPECT_FALSE(ring.ringing());
    engine.fireAlarmWithAlarmID(0);
    engine.fireAlarmWithAlarmID(1);
    ASSERT_EQ(ring.panels().size(), 2);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(ring.panels()[0].toMap()["name"].toString(), "Early");
    EXPECT_TRUE(ring.panels()[0].toMap()["snooze"].toBool());
    EXPECT_FALSE(ring.panels()[1].toMap()["snooze"].toBool());
    EXPECT_EQ(ring.stopTitle(), german() ? "Wecker AUS" : "STOP Alarm");
    ring.snoozeAction(0);
    ASSERT_EQ(ring.panels().size(), 1);
    EXPECT_EQ(ring.panels()[0].toMap()["index"].toInt(), 1);
    ring.stopAction(1);
    EXPECT_FALSE(ring.ringing());
}

}  // namespace
