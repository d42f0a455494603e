// The alarm engine on the scripted host's virtual clock: arming, ringing, snooze and stop, two
// alarms at once, the hand-over to notifications when the application leaves the front, and
// the sound that plays when the chosen one cannot.
#include "planners/AlarmClock.h"

#include "foundation/Resources.h"
#include "planners/testing/AlarmTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace pk;

namespace {

struct AlarmClockTest : ::testing::Test {
    test::AlarmTestContext t;
    AlarmClock engine{t.ctx};

    AlarmClockTest() { t.host.clock = AlarmRules::instantOf(2026, 3, 10, 8, 0, 0); }  // a Tuesday

    // One-time alarms `minutesAhead` from now, saved as the editor saves them.
    AlarmRecord alarm(const std::string& name, int minutesAhead, int snoozeID = 3) {
        AlarmRecord a;
        a.name = name;
        a.time = AlarmRules::storedDateForSave(t.host.clock + minutesAhead * 60.0, t.host.clock);
        a.snoozeID = snoozeID;
        return a;
    }
    void save(const std::vector<AlarmRecord>& alarms) { ASSERT_TRUE(engine.store().save(alarms)); }
    std::vector<int> ringing() const {
        std::vector<int> out;
        for (const auto& r : engine.ringing()) out.push_back(r.index);
        return out;
    }
    size_t count(const std::string& prefix) const {
        return static_cast<size_t>(
            std::count_if(t.host.calls.begin(), t.host.calls.end(),
                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(AlarmClockTest, ArmedAlarmRingsAndOneTimeAlarmTurnsOff) {
    save({alarm("Wake", 1)});
    engine.setAlarmTimer();
    EXPECT_TRUE(engine.alarmOn());
    t.host.advance(59);
    EXPECT_TRUE(ringing().empty());
    t.host.advance(1);
    EXPECT_EQ(ringing(), std::vector<int>{0});
    EXPECT_EQ(engine.ringing()[0].name, "Wake");
    EXPECT_EQ(engine.ringing()[0].snoozeMinutes, 10);
    ASSERT_EQ(t.host.presentedNotifications.size(), 1u);
    EXPECT_EQ(t.host.presentedNotifications[0].alertBody, "Wake");
    EXPECT_EQ(t.host.alarmSoundPlayers[0], Resources::path("sounds/cuckoo.mp3"));
    EXPECT_FALSE(engine.store().alarmItemAtIndex(0)->enabled);
    EXPECT_FALSE(engine.alarmOn());

    engine.stopAction(0);
    EXPECT_TRUE(ringing().empty());
    EXPECT_TRUE(t.host.alarmSoundPlayers.empty());
    EXPECT_FALSE(engine.hasRingTimer(0));
}

TEST_F(AlarmClockTest, SnoozeRingsAgainAfterItsMinutes) {
    struct Case {
        const char* what;
        int snoozeID;
        bool pressSnooze;  // else nobody answers for five minutes
        double rerings;    // seconds after the ringing ended; 0 = never
    };
    const Case cases[] = {
        {"15 minutes, Snooze pressed", 4, true, 15 * 60}, {"15 minutes, unanswered", 4, false, 14 * 60},
        {"2 minutes, unanswered", 1, false, 60},          {"Never, unanswered, stops", 0, false, 0},
        {"Never, Snooze pressed, stops", 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save({alarm("Nap", 1, c.snoozeID)});
        engine.fireAlarmWithAlarmID(0);
        ASSERT_EQ(ringing(), std::vector<int>{0});
        if (c.pressSnooze)
            engine.snoozeAction(0);
        else
            t.host.advance(AlarmRules::kRingSeconds);
        EXPECT_TRUE(ringing().empty());
        if (c.rerings == 0) {
            EXPECT_FALSE(engine.hasSnoozeTimer(0));
            EXPECT_FALSE(engine.hasRingTimer(0));
            t.host.advance(3600);
            EXPECT_TRUE(ringing().empty());
            continue;
        }
        ASSERT_FALSE(t.host.scheduled.empty());
        const auto& n = t.host.scheduled.back();
        EXPECT_EQ(n.alertBody, "Alarm");
        EXPECT_EQ(n.soundName, "cuckoo_bg.caf");
        EXPECT_EQ(n.userInfo.at("AlarmID"), 0);
        EXPECT_DOUBLE_EQ(n.fireDate, t.host.clock + c.rerings);
        t.host.advance(c.rerings - 1);
        EXPECT_TRUE(ringing().empty());
        t.host.advance(1);
        EXPECT_EQ(ringing(), std::vector<int>{0});
        EXPECT_FALSE(engine.hasSnoozeTimer(0));
        engine.stopAction(0);
    }
}

TEST_F(AlarmClockTest, TwoAlarmsRingAtOnceAndStopEndsOnlyOne) {
    AlarmRecord second = alarm("Second", 2, 0);
    second.vibrate = true;
    save({alarm("First", 1), second});
    engine.setAlarmTimer();
    t.host.advance(120);
    EXPECT_EQ(ringing(), (std::vector<int>{0, 1}));
    EXPECT_EQ(engine.ringing()[1].snoozeMinutes, 0);
    EXPECT_EQ(t.host.alarmSoundPlayers.size(), 2u);

    // The vibrating one buzzes twice at once, then twice every two seconds after three.
    const size_t before = count("vibrate");
    t.host.advance(3);
    EXPECT_EQ(count("vibrate") - before, 2u);
    t.host.advance(4);
    EXPECT_EQ(count("vibrate") - before, 6u);

    engine.stopAction(0);
    EXPECT_EQ(ringing(), std::vector<int>{1});
    EXPECT_EQ(t.host.alarmSoundPlayers.count(1), 1u);
    EXPECT_TRUE(engine.hasRingTimer(1));
    engine.stopAction(1);
    const size_t stopped = count("vibrate");
    t.host.advance(10);
    EXPECT_EQ(count("vibrate"), stopped);
}

TEST_F(AlarmClockTest, LeavingTheFrontHandsAlarmsToNotificationsAndComingBackRearms) {
    AlarmRecord weekly = alarm("Gym", 30);
    weekly.repeat[1] = true;  // Mondays
    weekly.soundForBgMode = 2;
    AlarmRecord off = alarm("Off", 45);
    off.enabled = false;
    save({alarm("Soon", 10), weekly, off});
    engine.setAlarmTimer();
    engine.applicationWillResignActive();
    EXPECT_FALSE(engine.alarmOn());
    ASSERT_EQ(t.host.scheduled.size(), 2u);
    EXPECT_EQ(t.host.scheduled[0].alertBody, "Soon");
    EXPECT_EQ(t.host.scheduled[0].userInfo.at("AlarmID"), 0);
    EXPECT_DOUBLE_EQ(t.host.scheduled[0].fireDate, t.host.clock + 600);
    EXPECT_EQ(t.host.scheduled[1].soundName, "schoolbell_bg.caf");
    EXPECT_EQ(AlarmRules::localTime(t.host.scheduled[1].fireDate).day, 16);  // next Monday
    EXPECT_EQ(t.host.scheduled[1].repeatInterval, RepeatInterval::None);

    // Back after the one-time alarm's time: it is switched off, the weekly one is armed.
    t.host.advance(20 * 60);
    EXPECT_TRUE(ringing().empty()) << "out of front the notifications ring, not the timers";
    engine.applicationDidBecomeActive();
    EXPECT_TRUE(t.host.scheduled.empty());
    EXPECT_FALSE(engine.store().alarmItemAtIndex(0)->enabled);
    EXPECT_TRUE(engine.alarmOn());
}

TEST_F(AlarmClockTest, DeliveredNotificationRingsUnlessRinging) {
    save({alarm("Wake", 1)});
    LocalNotification n;
    n.userInfo["AlarmID"] = 0;
    EXPECT_TRUE(engine.handleDeliveredNotification(n));
    EXPECT_EQ(ringing(), std::vector<int>{0});
    EXPECT_FALSE(engine.handleDeliveredNotification(n));
    engine.snoozeAction(0);
    LocalNotification snoozed = t.host.scheduled.back();
    EXPECT_EQ(snoozed.userInfo.at("Snoozed"), 1);
    EXPECT_TRUE(engine.handleDeliveredNotification(snoozed));
    EXPECT_FALSE(engine.hasSnoozeTimer(0)) << "the snooze timer must not ring it a second time";
    LocalNotification other;
    other.userInfo["AlarmID"] = 7;
    EXPECT_FALSE(engine.handleDeliveredNotification(other));
    EXPECT_FALSE(engine.handleDeliveredNotification(LocalNotification{}));
}

TEST_F(AlarmClockTest, RingFoundMoreThanTenMinutesLateIsShownAsMissed) {
    // The machine slept through the alarm's time; on resume its ring arrives `late` seconds on.
    struct Case {
        double late;
        bool rings;
    };
    for (const Case c : {Case{0, true}, Case{600, true}, Case{601, false}, Case{8 * 3600, false}}) {
        AlarmClock clock(t.ctx);
        save({alarm("Wake", 1)});
        LocalNotification n;
        n.userInfo["AlarmID"] = 0;
        n.fireDate = t.host.clock + 60;
        t.host.advance(60 + c.late);
        t.host.presentedNotifications.clear();
        t.host.alarmSoundPlayers.clear();
        EXPECT_EQ(clock.handleDeliveredNotification(n), c.rings) << c.late;
        EXPECT_EQ(clock.isRinging(0), c.rings) << c.late;
        ASSERT_FALSE(t.host.presentedNotifications.empty()) << c.late;
        EXPECT_EQ(t.host.presentedNotifications.back().alertBody, c.rings ? "Wake" : "Missed alarm: Wake")
            << c.late;
        EXPECT_EQ(t.host.alarmSoundPlayers.empty(), !c.rings) << "a missed alarm plays nothing, " << c.late;
        if (c.rings) clock.stopAction(0);
    }
}

TEST_F(AlarmClockTest, SoundFallsBackToBackgroundSoundThenCuckoo) {
    const std::string birds = t.ctx.dataPath("mp3/birds.mp3");
    const std::string fantasyBg = AlarmClock::backgroundSoundPath(1);
    const std::string cuckoo = Resources::path("sounds/cuckoo.mp3");
    struct Case {
        const char* what;
        bool downloaded;
        std::vector<std::string> unplayable;
        std::string plays;
    };
    const Case cases[] = {
        {"downloaded sound", true, {}, birds},
        {"not downloaded", false, {}, fantasyBg},
        {"downloaded but broken", true, {birds}, fantasyBg},
        {"background sound broken too", false, {fantasyBg}, cuckoo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(birds);
        if (c.downloaded) {
            std::filesystem::create_directories(t.ctx.dataPath("mp3"));
            std::ofstream(birds) << "x";
        }
        t.host.unplayableSounds = c.unplayable;
        AlarmRecord a = alarm("Birds", 1);
        a.soundSelected = 3;
        a.soundForBgMode = 1;
        a.volume = 0.5;
        save({a});
        engine.fireAlarmWithAlarmID(0);
        EXPECT_EQ(t.host.alarmSoundPlayers[0], c.plays);
        EXPECT_EQ(t.host.calls.back().substr(0, 14), "playAlarmSound");
        engine.stopAction(0);
    }
    AlarmRecord silent = alarm("Quiet", 1);
    silent.soundType = 0;
    save({silent});
    engine.fireAlarmWithAlarmID(0);
    EXPECT_TRUE(t.host.alarmSoundPlayers.empty());
    EXPECT_EQ(ringing(), std::vector<int>{0});
}

TEST_F(AlarmClockTest, KeepAwakeLoopOnlyWhereThePlatformNeedsIt) {
    for (bool needed : {false, true}) {
        SCOPED_TRACE(needed);
        t.host.keepAwakeAudio = needed;
        t.host.calls.clear();
        save({alarm("Nap", 1)});
        engine.fireAlarmWithAlarmID(0);
        engine.snoozeAction(0);
        EXPECT_EQ(engine.keepAwakeRunning(), needed);
        t.host.advance(11);
        EXPECT_EQ(count("playAlarmSound -1 "), needed ? 3u : 0u);
        t.host.advance(600);
        EXPECT_FALSE(engine.keepAwakeRunning()) << "the snooze ringing stops it";
        engine.stopAction(0);
    }
}

TEST_F(AlarmClockTest, MissingFileMeansNoAlarms) {
    engine.setAlarmTimer();
    EXPECT_FALSE(engine.alarmOn());
    engine.scheduleLocalNotification();
    EXPECT_TRUE(t.host.scheduled.empty());
    EXPECT_FALSE(engine.turnOffPastNonRepeatingAlarms());
    engine.fireAlarmWithAlarmID(3);
    ASSERT_EQ(ringing(), std::vector<int>{3});
    EXPECT_EQ(engine.ringing()[0].name, "");
    EXPECT_EQ(engine.ringing()[0].snoozeMinutes, 0);
    t.host.advance(AlarmRules::kRingSeconds);
    EXPECT_TRUE(ringing().empty());
}

}  // namespace

namespace {

// Whoever writes the alarm file (the editor, the list, a restore), the engine re-arms from it:
// an alarm added, turned off, turned on again, moved or deleted moves the armed timer.
TEST_F(AlarmClockTest, EveryWriteOfTheFileReArms) {
    const AlarmStore file(t.ctx.dataPath(AlarmStore::kFileName));  // not the engine's own
    ASSERT_TRUE(file.save({alarm("Wake", 1)}));
    EXPECT_TRUE(engine.alarmOn()) << "added";
    auto alarms = file.load();
    alarms[0].enabled = false;
    ASSERT_TRUE(file.write(alarms));
    EXPECT_FALSE(engine.alarmOn()) << "turned off";
    alarms[0].enabled = true;
    alarms[0].time = *alarms[0].time + 2 * 60;  // 08:03
    ASSERT_TRUE(file.write(alarms));
    ASSERT_TRUE(engine.getAlarmTime());
    EXPECT_DOUBLE_EQ(engine.getAlarmTime()->date, t.host.clock + 3 * 60) << "turned on and moved";
    t.host.advance(3 * 60);
    EXPECT_EQ(ringing(), std::vector<int>{0}) << "rings at its new time";
    engine.stopAction(0);
    ASSERT_TRUE(file.save({alarm("Later", 5)}));
    EXPECT_TRUE(engine.alarmOn());
    ASSERT_TRUE(file.write({}));
    EXPECT_FALSE(engine.alarmOn()) << "deleted";

    // Out of front the platform holds the alarms: a write does not arm an in-application timer;
    // becoming active does.
    engine.applicationWillResignActive();
    ASSERT_TRUE(file.save({alarm("Wake", 10)}));
    EXPECT_FALSE(engine.alarmOn());
    engine.applicationDidBecomeActive();
    EXPECT_TRUE(engine.alarmOn());
}

}  // namespace
