#include "planners/AlarmClock.h"

#include "foundation/Resources.h"
#include "foundation/Strings.h"
#include "platform/AlarmHostServices.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

namespace pk {

namespace {

AlarmClock* g_shared = nullptr;

constexpr int kKeepAwakePlayer = -1;  // the silent loop's player
constexpr double kKeepAwakeInterval = 5;
constexpr double kFirstVibration = 3;
constexpr double kVibrationInterval = 2;

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

AlarmClock::AlarmClock(AppContext& context) : ctx_(context), alarmHost_(AlarmHostServices::of(context.host)) {
    storeObserver_ = AlarmStore::addWriteObserver([this](const std::string& path) { alarmsWritten(path); });
}

void AlarmClock::alarmsWritten(const std::string& path) {
    // Out of front the platform holds the alarms; becoming active re-arms from the file.
    if (writingOwn_ || !inFront_ || path != store().path()) return;
    setAlarmTimer();
}

bool AlarmClock::writeOwn(const AlarmStore& s, const std::vector<AlarmRecord>& alarms) {
    writingOwn_ = true;
    const bool ok = s.write(alarms);
    writingOwn_ = false;
    return ok;
}

bool AlarmClock::playSoundOn(int player, const std::string& path, int loops, double volume) {
    if (alarmHost_) return alarmHost_->playAlarmSound(player, path, loops, volume);
    return ctx_.host.playSound(path, loops, volume);
}

void AlarmClock::stopSoundOn(int player) {
    if (alarmHost_)
        alarmHost_->stopAlarmSound(player);
    else
        ctx_.host.stopSound();
}

bool AlarmClock::needsKeepAwakeAudio() const { return alarmHost_ && alarmHost_->needsKeepAwakeAudio(); }

AlarmClock::~AlarmClock() {
    AlarmStore::removeWriteObserver(storeObserver_);
    if (g_shared == this) g_shared = nullptr;
    auto cancelAll = [this](std::map<int, TimerId>& timers) {
        for (auto& [index, id] : timers) ctx_.host.cancelTimer(id);
        timers.clear();
    };
    cancelAll(ringTimers_);
    cancelAll(snoozeTimers_);
    cancelAll(vibrationTimers_);
    if (alarmTimer_) ctx_.host.cancelTimer(alarmTimer_);
    if (preventSleepTimer_) ctx_.host.cancelTimer(preventSleepTimer_);
    for (auto& [index, playing] : soundPlayers_) stopSoundOn(index);
}

AlarmClock* AlarmClock::shared() { return g_shared; }
void AlarmClock::setShared(AlarmClock* engine) { g_shared = engine; }

int AlarmClock::addObserver(std::function<void()> fn) {
    const int id = nextObserver_++;
    observers_[id] = std::move(fn);
    return id;
}

void AlarmClock::removeObserver(int id) { observers_.erase(id); }

void AlarmClock::changed() {
    // Observers may remove themselves while being told.
    const auto copy = observers_;
    for (const auto& [id, fn] : copy)
        if (fn) fn();
}

AlarmStore AlarmClock::store() const { return AlarmStore(ctx_.dataPath(AlarmStore::kFileName)); }

// ---- sounds ------------------------------------------------------------------------------------

std::string AlarmClock::soundPath(const AppContext& context, int sound) {
    if (sound < 0 || sound >= AlarmRules::kSoundCount) sound = AlarmRules::kBundledSound;
    const std::string file = AlarmRules::sounds()[static_cast<size_t>(sound)].file;
    if (sound == AlarmRules::kBundledSound) return Resources::path("sounds/" + file);
    return context.dataPath("mp3/" + file);
}

bool AlarmClock::soundAvailable(const AppContext& context, int sound) {
    if (sound == AlarmRules::kBundledSound) return true;
    return sound >= 0 && sound < AlarmRules::kSoundCount && fileExists(soundPath(context, sound));
}

std::string AlarmClock::backgroundSoundPath(int bgSound) {
    if (bgSound < 0 || bgSound > 2) bgSound = 0;
    std::string file = AlarmRules::backgroundSounds()[static_cast<size_t>(bgSound)].file;
    file = file.substr(0, file.rfind('.')) + ".wav";
    return Resources::path("sounds/" + file);
}

// ---- arming ------------------------------------------------------------------------------------

std::optional<NextAlarm> AlarmClock::getAlarmTime() const {
    const AlarmStore s = store();
    if (!s.exists()) return std::nullopt;
    return AlarmRules::getAlarmTime(s.load(), ctx_.host.now());
}

void AlarmClock::setAlarmTimer() {
    cancelAllLocalNotifications();
    stopAndCleanAlarmTimers();
    const auto next = getAlarmTime();
    if (next) {
        const int index = next->index;
        const double delay = std::max(0.0, next->date - ctx_.host.now());
        alarmTimer_ = ctx_.host.startTimer(delay, false, [this, index] { fireAlarmTimer(index); });
    }
    changed();
}

void AlarmClock::fireAlarmTimer(int index) {
    alarmTimer_ = 0;
    fireAlarmWithAlarmID(index);
}

void AlarmClock::stopAndCleanAlarmTimers() {
    stopPreventSleep();
    if (alarmTimer_) {
        ctx_.host.cancelTimer(alarmTimer_);
        alarmTimer_ = 0;
    }
}

void AlarmClock::clearSnoozeTimer() {
    for (auto& [index, id] : snoozeTimers_) ctx_.host.cancelTimer(id);
    snoozeTimers_.clear();
}

// ---- notifications -----------------------------------------------------------------------------

void AlarmClock::cancelAllLocalNotifications() {
    if (!ctx_.host.localNotificationsAvailable()) return;
    if (!ctx_.host.scheduledLocalNotifications().empty()) ctx_.host.cancelAllLocalNotifications();
}

void AlarmClock::scheduleLocalNotification() {
    if (!ctx_.host.localNotificationsAvailable()) return;
    const AlarmStore s = store();
    if (!s.exists()) return;
    const auto alarms = s.load();
    const double now = ctx_.host.now();
    for (size_t i = 0; i < alarms.size(); ++i) {
        const auto date = AlarmRules::nextRing(alarms[i], now);
        if (!date) continue;
        LocalNotification n;
        n.fireDate = *date;
        n.alertBody = alarms[i].name;
        n.soundName = AlarmRules::backgroundSounds()[static_cast<size_t>(alarms[i].soundForBgMode)].file;
        n.userInfo[kAlarmIdKey] = static_cast<std::int64_t>(i);
        ctx_.host.scheduleLocalNotification(n);
    }
}

void AlarmClock::handleLocalNotification(int index) {
    if (!ctx_.host.localNotificationsAvailable()) return;
    cancelAllLocalNotifications();
    const auto record = store().alarmItemAtIndex(index);
    LocalNotification n;
    n.alertBody = record ? record->name : std::string();
    ctx_.host.presentLocalNotificationNow(n);
}

bool AlarmClock::handleDeliveredNotification(const LocalNotification& n) {
    const auto it = n.userInfo.find(kAlarmIdKey);
    if (it == n.userInfo.end() || it->second < 0 || it->second > 1'000'000) return false;
    const int index = static_cast<int>(it->second);
    if (isRinging(index)) return false;
    if (n.fireDate > 0 && ctx_.host.now() - n.fireDate > kMissedAfterSeconds) {
        // Found long after its time (the machine slept or was off): a ring now would wake nobody
        // for what they set it for, so it is shown as missed instead.
        const auto record = store().alarmItemAtIndex(index);
        LocalNotification missed;
        missed.alertBody =
            Strings::tr("common", "Missed alarm") + (record ? ": " + record->name : std::string());
        ctx_.host.presentLocalNotificationNow(missed);
        return false;
    }
    const auto snoozed = n.userInfo.find(kSnoozedKey);
    if (snoozed != n.userInfo.end() && snoozed->second != 0) {
        fireAlarmBySnooze(index);
    } else {
        if (!store().alarmItemAtIndex(index)) return false;
        fireAlarmWithAlarmID(index);
    }
    return true;
}

// ---- records -----------------------------------------------------------------------------------

bool AlarmClock::turnOffPastNonRepeatingAlarms() {
    const AlarmStore s = store();
    if (!s.exists()) return false;
    auto alarms = s.load();
    if (!AlarmRules::turnOffPastNonRepeatingAlarms(alarms, ctx_.host.now())) return false;
    return writeOwn(s, alarms);
}

bool AlarmClock::turnOffAlarmAfterRing(int index) {
    const AlarmStore s = store();
    auto alarms = s.load();
    if (index < 0 || index >= static_cast<int>(alarms.size())) return false;
    auto& a = alarms[static_cast<size_t>(index)];
    if (a.repeats() || !a.enabled) return false;
    a.enabled = false;
    return writeOwn(s, alarms);
}

// ---- ringing -----------------------------------------------------------------------------------

bool AlarmClock::isRinging(int index) const {
    return std::any_of(ringing_.begin(), ringing_.end(),
                       [index](const RingingAlarm& r) { return r.index == index; });
}

void AlarmClock::fireAlarmWithAlarmID(int index) {
    stopPreventSleep();
    if (alarmTimer_) {
        ctx_.host.cancelTimer(alarmTimer_);
        alarmTimer_ = 0;
    }
    const auto record = store().alarmItemAtIndex(index);
    handleLocalNotification(index);
    const int minutes = record ? AlarmRules::snoozeMinutes(record->snoozeID) : 0;
    armRingTimer(index, minutes > 0);
    popupAlarmView(index, minutes);
    playMusic(index);
    startVibration(index);
    turnOffAlarmAfterRing(index);
    setAlarmTimer();
}

void AlarmClock::fireAlarmBySnooze(int index) {
    stopPreventSleep();
    handleLocalNotification(index);
    if (auto it = snoozeTimers_.find(index); it != snoozeTimers_.end()) {
        ctx_.host.cancelTimer(it->second);
        snoozeTimers_.erase(it);
    }
    const auto record = store().alarmItemAtIndex(index);
    const int minutes = record ? AlarmRules::snoozeMinutes(record->snoozeID) : 0;
    popupAlarmView(index, minutes);
    playMusic(index);
    startVibration(index);
    armRingTimer(index, true);
    changed();
}

void AlarmClock::armRingTimer(int index, bool snoozeWhenDone) {
    cancelRingTimer(index);
    ringTimers_[index] = ctx_.host.startTimer(AlarmRules::kRingSeconds, false, [this, index, snoozeWhenDone] {
        ringTimers_.erase(index);
        if (snoozeWhenDone)
            snoozeAlarm(index, true);
        else
            stopAlarm(index);
    });
}

void AlarmClock::cancelRingTimer(int index) {
    if (auto it = ringTimers_.find(index); it != ringTimers_.end()) {
        ctx_.host.cancelTimer(it->second);
        ringTimers_.erase(it);
    }
}

void AlarmClock::snoozeAlarm(int index, bool autoSnooze) {
    stopVibration(index);
    ctx_.host.stopMusic();
    stopAudioPlayer(index);
    cancelRingTimer(index);
    removeAlarmRingView(index);
    const auto record = store().alarmItemAtIndex(index);
    const int minutes = record ? AlarmRules::snoozeMinutes(record->snoozeID) : 0;
    if (minutes < 1) {
        changed();
        return;
    }
    const int delayMinutes = autoSnooze ? minutes - 1 : minutes;
    const double delay = delayMinutes * 60.0;
    if (auto it = snoozeTimers_.find(index); it != snoozeTimers_.end()) ctx_.host.cancelTimer(it->second);
    snoozeTimers_[index] = ctx_.host.startTimer(delay, false, [this, index] { fireAlarmBySnooze(index); });
    if (ctx_.host.localNotificationsAvailable()) {
        LocalNotification n;
        n.fireDate = ctx_.host.now() + delay;
        n.alertBody = Strings::tr("common", "Alarm");
        n.soundName = AlarmRules::backgroundSounds()[static_cast<size_t>(record->soundForBgMode)].file;
        n.userInfo[kAlarmIdKey] = index;
        n.userInfo[kSnoozedKey] = 1;
        ctx_.host.scheduleLocalNotification(n);
    }
    startPreventSleep();
    changed();
}

void AlarmClock::stopAlarm(int index) {
    stopVibration(index);
    ctx_.host.stopMusic();
    stopAudioPlayer(index);
    cancelRingTimer(index);
    removeAlarmRingView(index);
    setAlarmTimer();
}

void AlarmClock::popupAlarmView(int index, int snoozeMinutes) {
    const auto record = store().alarmItemAtIndex(index);
    RingingAlarm r{index, record ? record->name : std::string(), snoozeMinutes};
    auto it = std::find_if(ringing_.begin(), ringing_.end(),
                           [index](const RingingAlarm& x) { return x.index == index; });
    if (it != ringing_.end())
        *it = r;
    else
        ringing_.push_back(r);
    changed();
}

void AlarmClock::removeAlarmRingView(int index) {
    std::erase_if(ringing_, [index](const RingingAlarm& r) { return r.index == index; });
}

void AlarmClock::playMusic(int index) {
    const auto record = store().alarmItemAtIndex(index);
    if (!record || record->soundType == 0) return;
    if (record->soundType == 2) {
        if (record->mediaCollection.empty() || !ctx_.host.musicLibraryAvailable()) return;
        std::vector<std::string> ids;
        const size_t n = record->mediaCollection.size();
        const size_t first = record->shuffleMusic ? 0 : static_cast<size_t>(record->soundSelected) % n;
        for (size_t k = 0; k < n; ++k)
            ids.push_back(std::to_string(record->mediaCollection[(first + k) % n]));
        if (record->shuffleMusic) {
            std::mt19937_64 random(static_cast<std::uint64_t>(ctx_.host.now() * 1000));
            std::shuffle(ids.begin(), ids.end(), random);
        }
        ctx_.host.playMusicItems(ids);
        return;
    }
    ctx_.host.activatePlaybackAudio();
    stopAudioPlayer(index);
    // The chosen sound, else the alarm's background sound, else the bundled cuckoo.
    std::vector<std::string> candidates;
    if (soundAvailable(ctx_, record->soundSelected))
        candidates.push_back(soundPath(ctx_, record->soundSelected));
    candidates.push_back(backgroundSoundPath(record->soundForBgMode));
    candidates.push_back(soundPath(ctx_, AlarmRules::kBundledSound));
    std::fprintf(stderr, "Alarm Volume = %f\n", record->volume);
    for (const auto& path : candidates) {
        if (playSoundOn(index, path, -1, record->volume)) {
            soundPlayers_[index] = true;
            return;
        }
    }
}

void AlarmClock::stopAudioPlayer(int index) {
    if (soundPlayers_.erase(index)) stopSoundOn(index);
}

void AlarmClock::startVibration(int index) {
    const auto record = store().alarmItemAtIndex(index);
    if (!record || !record->vibrate) return;
    vibratePhone();
    stopVibration(index);
    vibrationTimers_[index] = ctx_.host.startTimer(kFirstVibration, false, [this, index] {
        vibratePhone();
        vibrationTimers_[index] = ctx_.host.startTimer(kVibrationInterval, true, [this] { vibratePhone(); });
    });
}

void AlarmClock::stopVibration(int index) {
    if (auto it = vibrationTimers_.find(index); it != vibrationTimers_.end()) {
        ctx_.host.cancelTimer(it->second);
        vibrationTimers_.erase(it);
    }
}

void AlarmClock::vibratePhone() {
    ctx_.host.vibrate();
    ctx_.host.vibrate();
}

// ---- keep-awake loop ---------------------------------------------------------------------------

void AlarmClock::startPreventSleep() {
    stopPreventSleep();
    if (!needsKeepAwakeAudio() || !ringTimers_.empty()) return;
    preventSleepTimer_ = ctx_.host.startTimer(kKeepAwakeInterval, true, [this] { playPreventSleepSound(); });
    playPreventSleepSound();
}

void AlarmClock::stopPreventSleep() {
    if (preventSleepTimer_) {
        ctx_.host.cancelTimer(preventSleepTimer_);
        preventSleepTimer_ = 0;
    }
}

void AlarmClock::playPreventSleepSound() {
    if (!ringing_.empty()) return;
    if (ctx_.host.isMusicPlaying()) {
        std::cerr << "iPodMusicPlayer is playing!" << std::endl;
        return;
    }
    ctx_.host.activatePlaybackAudio();
    playSoundOn(kKeepAwakePlayer, Resources::path("sounds/noSound.wav"), 0, 0.0);
}

// ---- application events ------------------------------------------------------------------------

void AlarmClock::applicationWillResignActive() {
    inFront_ = false;
    stopAndCleanAlarmTimers();
    scheduleLocalNotification();
    changed();
}

void AlarmClock::applicationDidBecomeActive() {
    inFront_ = true;
    turnOffPastNonRepeatingAlarms();
    setAlarmTimer();
}

}  // namespace pk
