#include "AlarmScreens.h"

#include "AlarmUi.h"
#include "foundation/AppLifecycle.h"
#include "foundation/OverlayViews.h"
#include "foundation/ScreenCatalog.h"
#include "planners/AlarmClockFace.h"
#include "planners/AlarmPack.h"
#include "planners/AlarmRules.h"
#include "platform/AlarmHostServices.h"

#include <QCoreApplication>

#include <filesystem>
#include <memory>

namespace pk {

namespace {

std::unique_ptr<AlarmClock> g_engine;

// Three alarms: a weekday one, a one-time one later today and one that is off.
void stopRinging(AppContext& c);

void storeSampleAlarms(AppContext& c) {
    stopRinging(c);
    const double now = c.host.now();
    const auto today = AlarmRules::localTime(now);
    AlarmRecord workday;
    workday.name = Strings::tr("common", "Alarm");
    workday.time = AlarmRules::instantOf(today.year, today.month, today.day, 6, 45);
    workday.repeat = {false, true, true, true, true, true, false};
    AlarmRecord nap;
    nap.name = "Nap";
    nap.time = AlarmRules::storedDateForSave(now + 20 * 60, now);
    nap.snoozeID = 2;
    nap.soundType = 0;
    AlarmRecord gym;
    gym.name = "Gym";
    gym.enabled = false;
    gym.time = AlarmRules::instantOf(today.year, today.month, today.day, 18, 30);
    gym.repeat = {false, false, true, false, true, false, false};
    AlarmStore(c.dataPath(AlarmStore::kFileName)).save({workday, nap, gym});
    c.settings.setBool("AlarmNoticeV1.5.6Done", true);
    c.settings.setInteger("keyMRKAlarmClockStyle", 1);
    c.settings.synchronize();
}

void stopRinging(AppContext& c) {
    AlarmClock& engine = alarmui::engine(c);
    const auto ringing = engine.ringing();
    for (const auto& r : ringing) engine.stopAction(r.index);
}

void registerTour() {
    const std::string face = "AlarmClockViewController";
    const std::string list = "AlarmSettingsViewController";
    ScreenCatalog::registerTourStop({"alarm-clock-lcd", {face}, [](AppContext& c) { storeSampleAlarms(c); }});
    // The flip face of "Flip Black", installed from the bundled pack as a download installs it.
    ScreenCatalog::registerTourStop(
        {"alarm-clock-flip", {face}, [](AppContext& c) {
             storeSampleAlarms(c);
             const AlarmTheme& flip = AlarmClockFace::theme(4);
             if (!AlarmClockFace::installed(4, c.paths.libraryDir())) {
                 std::error_code ec;
                 const std::string pack = c.dataPath(std::string("Alarm/") + flip.pack);
                 std::filesystem::create_directories(c.dataPath("Alarm"), ec);
                 std::filesystem::copy_file(
                     alarmui::bundledDownloadsDir() + "/brightmill/pocketkit/" + flip.pack, pack, ec);
                 if (!ec) AlarmPack::install(flip, pack, c.dataPath("Alarm"));
             }
             c.settings.setInteger("keyMRKAlarmClockStyle", 4);
             c.settings.synchronize();
         }});
    ScreenCatalog::registerTourStop(
        {"alarm-list", {face, list}, [](AppContext& c) { storeSampleAlarms(c); }});
    // The editor opened on a new alarm in ten minutes, or on the first stored one.
    const auto editing = [](bool newAlarm) {
        return [newAlarm](AppContext& c, const std::string& screen) {
            if (screen != "AlarmAddViewController") return PlistDict{};
            return alarmui::editArguments(newAlarm ? alarmui::EditRequest{-1, c.host.now() + 10 * 60}
                                                   : alarmui::EditRequest{0, 0});
        };
    };
    TourStop newAlarm{"alarm-new", {face, list, "AlarmAddViewController"}, storeSampleAlarms};
    newAlarm.arguments = editing(true);
    ScreenCatalog::registerTourStop(std::move(newAlarm));
    TourStop sound{
        "alarm-sound", {face, list, "AlarmAddViewController", "AlarmSoundViewController"}, storeSampleAlarms};
    sound.arguments = editing(false);
    ScreenCatalog::registerTourStop(std::move(sound));
    // The songs of the music folder to choose from (none on a machine without one).
    TourStop music{
        "alarm-music",
        {face, list, "AlarmAddViewController", "AlarmSoundViewController", "AlarmMusicPickerViewController"},
        storeSampleAlarms};
    music.arguments = editing(false);
    ScreenCatalog::registerTourStop(std::move(music));
    TourStop themes{"alarm-themes", {face, list, "AlarmStyleViewController"}, storeSampleAlarms};
    themes.arguments = [](AppContext&, const std::string& screen) {
        return screen == "AlarmStyleViewController" ? alarmui::styleArguments(0) : PlistDict{};
    };
    ScreenCatalog::registerTourStop(std::move(themes));
    // Last of the alarm stops: the ringing stops and the alarms go once the picture is taken, so
    // no later stop shows the panel or hears an armed alarm.
    TourStop ringing{"alarm-ringing", {face}, [](AppContext& c) {
                         storeSampleAlarms(c);
                         AlarmClock& engine = alarmui::engine(c);
                         const auto nap = AlarmStore(c.dataPath(AlarmStore::kFileName)).load();
                         for (size_t i = 0; i < nap.size(); ++i)
                             if (nap[i].name == "Nap") engine.fireAlarmWithAlarmID(static_cast<int>(i));
                     }};
    ringing.tearDown = [](AppContext& c) {
        stopRinging(c);
        AlarmClock& engine = alarmui::engine(c);
        engine.clearSnoozeTimer();
        AlarmStore(c.dataPath(AlarmStore::kFileName)).save({});
        engine.stopAndCleanAlarmTimers();
        engine.cancelAllLocalNotifications();
    };
    ScreenCatalog::registerTourStop(ringing);
}

}  // namespace

void registerAlarmClock() {
    OverlayViews::add("qrc:/Pocketkit/AlarmClock/ui/alarm/AlarmRingOverlay.qml");
    registerTour();
    AppContext* context = AppContext::current();
    if (!context || g_engine) return;
    g_engine = std::make_unique<AlarmClock>(*context);
    AlarmClock::setShared(g_engine.get());
    AlarmClock* engine = g_engine.get();
    const int listener = AppLifecycle::add({[engine] { engine->applicationDidBecomeActive(); },
                                            [engine, context] {
                                                alarmui::applicationWillResignActive(*context);
                                                engine->applicationWillResignActive();
                                            }});
    // The engine goes before the host it uses: when the event loop ends, not at static exit.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, [listener, context] {
            AppLifecycle::remove(listener);
            if (AlarmHostServices* alarmHost = AlarmHostServices::of(context->host))
                alarmHost->setDueNotificationReceiver({});
            g_engine.reset();
        });
    }
    if (AlarmHostServices* alarmHost = AlarmHostServices::of(context->host))
        alarmHost->setDueNotificationReceiver(
            [engine](const LocalNotification& n) { engine->handleDeliveredNotification(n); });
    // Once the main loop runs: switch off what passed while closed, arm the next alarm.
    context->host.startTimer(0, false, [engine] { engine->applicationDidBecomeActive(); });
}

}  // namespace pk
