#pragma once
// The alarm engine: lives as long as the application. In front it keeps one timer armed for
// the next alarm; when the application leaves the front it hands every enabled alarm to the
// platform as a local notification. A ringing alarm shows its ring panel, plays its sound and
// vibrates until Stop, Snooze or the 300-second ring timer ends it; a snoozed alarm rings again
// through its snooze timer (and, out of front, its notification). Alarms are named by their
// index in "alarms.db".

#include "foundation/AppContext.h"
#include "planners/AlarmRules.h"
#include "planners/AlarmStore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pk {

class AlarmHostServices;

class AlarmClock {
public:
    // A ring panel on screen.
    struct RingingAlarm {
        int index = -1;
        std::string name;       // empty when the record is gone
        int snoozeMinutes = 0;  // Snooze is offered when above 0
    };

    explicit AlarmClock(AppContext& context);
    ~AlarmClock();
    AlarmClock(const AlarmClock&) = delete;
    AlarmClock& operator=(const AlarmClock&) = delete;

    // The engine of the running application (set by whoever creates it); nullptr without one.
    static AlarmClock* shared();
    static void setShared(AlarmClock* engine);

    // Called whenever the ring panels or the armed state change.
    int addObserver(std::function<void()> changed);
    void removeObserver(int id);

    AlarmStore store() const;

    // ---- arming ----------------------------------------------------------------------------
    std::optional<NextAlarm> getAlarmTime() const;
    // Re-arms from "alarms.db": cancels the scheduled notifications, the alarm timer and the
    // keep-awake loop, then arms the timer for the next alarm, if any. Runs by itself, while the
    // application is in front, whenever anyone else writes the file (an alarm added, changed,
    // turned on or off, deleted, or the file restored).
    void setAlarmTimer();
    void stopAndCleanAlarmTimers();
    void clearSnoozeTimer();
    bool alarmOn() const { return alarmTimer_ != 0; }

    // ---- notifications ---------------------------------------------------------------------
    // Hands every enabled alarm to the platform, one notification each at its next ring.
    void scheduleLocalNotification();
    void cancelAllLocalNotifications();
    // Shows the alarm's name at once as a platform notification.
    void handleLocalNotification(int index);
    // A scheduled alarm notification came due while the application runs (in front or not):
    // the alarm rings unless it already does or it is found more than kMissedAfterSeconds past
    // its fire date (then it is shown as missed). Returns whether it rang.
    bool handleDeliveredNotification(const LocalNotification& n);
    // The user-information keys of an alarm notification.
    static constexpr const char* kAlarmIdKey = "AlarmID";
    static constexpr const char* kSnoozedKey = "Snoozed";
    static constexpr double kMissedAfterSeconds = 600;

    // ---- records ---------------------------------------------------------------------------
    bool turnOffPastNonRepeatingAlarms();
    bool turnOffAlarmAfterRing(int index);

    // ---- ringing ---------------------------------------------------------------------------
    void fireAlarmWithAlarmID(int index);
    void fireAlarmBySnooze(int index);
    // Ends the ringing; with autoSnooze (the ring timer ran out) the snooze is one minute shorter.
    void snoozeAlarm(int index, bool autoSnooze);
    void stopAlarm(int index);
    // The ring panel's buttons.
    void snoozeAction(int index) { snoozeAlarm(index, false); }
    void stopAction(int index) { stopAlarm(index); }

    const std::vector<RingingAlarm>& ringing() const { return ringing_; }
    bool isRinging(int index) const;
    bool hasSnoozeTimer(int index) const { return snoozeTimers_.count(index) > 0; }
    bool hasRingTimer(int index) const { return ringTimers_.count(index) > 0; }
    bool keepAwakeRunning() const { return preventSleepTimer_ != 0; }

    // The file a catalogue sound plays from, and whether it is there (sound 5 ships with the
    // application, the others are downloaded into "mp3/").
    static std::string soundPath(const AppContext& context, int sound);
    static bool soundAvailable(const AppContext& context, int sound);
    // The bundled file of a background sound (its ".caf" name is what notifications carry).
    static std::string backgroundSoundPath(int bgSound);

    // ---- application events ----------------------------------------------------------------
    void applicationWillResignActive();
    void applicationDidBecomeActive();

    // Sound players by key: several at once where the host offers them, else the host's one.
    bool playSoundOn(int player, const std::string& path, int loops, double volume);
    void stopSoundOn(int player);
    bool needsKeepAwakeAudio() const;

private:
    void fireAlarmTimer(int index);
    void popupAlarmView(int index, int snoozeMinutes);
    void removeAlarmRingView(int index);
    void playMusic(int index);
    void stopAudioPlayer(int index);
    void startVibration(int index);
    void stopVibration(int index);
    void vibratePhone();
    void armRingTimer(int index, bool snoozeWhenDone);
    void cancelRingTimer(int index);
    void startPreventSleep();
    void stopPreventSleep();
    void playPreventSleepSound();
    void changed();
    // Another part of the application changed "alarms.db": the next alarm may have moved.
    void alarmsWritten(const std::string& path);
    bool writeOwn(const AlarmStore& s, const std::vector<AlarmRecord>& alarms);

    AppContext& ctx_;
    AlarmHostServices* alarmHost_ = nullptr;
    TimerId alarmTimer_ = 0;
    std::vector<RingingAlarm> ringing_;
    std::map<int, TimerId> ringTimers_;
    std::map<int, TimerId> snoozeTimers_;
    std::map<int, TimerId> vibrationTimers_;
    std::map<int, bool> soundPlayers_;
    TimerId preventSleepTimer_ = 0;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 1;
    int storeObserver_ = 0;
    bool writingOwn_ = false;  // the engine's own writes re-arm where the engine's rules say
    bool inFront_ = true;
};

}  // namespace pk
