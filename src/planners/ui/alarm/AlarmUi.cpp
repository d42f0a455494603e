#include "AlarmUi.h"

#include "foundation/RegionTime.h"
#include "planners/AlarmRules.h"

#include "platform/AlarmHostServices.h"

#include <QUrl>

#include <algorithm>

#include <filesystem>
#include <memory>

namespace pk::alarmui {

namespace {
AlarmRecord g_draft;
int g_presented = 0;
std::unique_ptr<AlarmClock> g_ownEngine;
}  // namespace

AlarmClock& engine(AppContext& context) {
    if (AlarmClock* shared = AlarmClock::shared()) return *shared;
    g_ownEngine = std::make_unique<AlarmClock>(context);
    AlarmClock::setShared(g_ownEngine.get());
    return *g_ownEngine;
}

PlistDict editArguments(EditRequest request) { return {{"index", request.index}, {"date", request.date}}; }
EditRequest editRequestFrom(const ScreenRequest& request) {
    return {int(request.argument("index").toInteger(-1)), request.argument("date").toDouble()};
}
AlarmRecord& draft() { return g_draft; }
PlistDict styleArguments(int type) { return {{"type", type}}; }
int styleTypeFrom(const ScreenRequest& request) { return int(request.argument("type").toInteger()); }

QString shortTime(double instant) { return QString::fromStdString(AlarmRules::shortTimeText(instant)); }

std::string bundledDownloadsDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& candidate :
             {exe.parent_path() / "downloads",
              exe.parent_path().parent_path() / "share" / "pocketkit" / "downloads"})
            if (fs::is_directory(candidate / "brightmill", ec)) return candidate.string();
    }
#ifdef POCKETKIT_BUILD_DOWNLOADS
    return POCKETKIT_BUILD_DOWNLOADS;
#else
    return {};
#endif
}

bool downloadsNeedNetwork(const AppContext& context) { return !context.build.downloadServer.empty(); }

Reachability downloadReachability(AppContext& context) {
    return downloadsNeedNetwork(context) ? context.host.internetReachability() : Reachability::ViaWiFi;
}

std::string downloadUrl(const AppContext& context, const std::string& path) {
    if (downloadsNeedNetwork(context)) return context.build.downloadServer + path;
    // The bundled copy goes through the same download and install steps as a server's files.
    return QUrl::fromLocalFile(QString::fromStdString(bundledDownloadsDir() + path)).toString().toStdString();
}

std::vector<MusicItem> musicItems(AppContext& context) {
    if (!context.host.musicLibraryAvailable()) return {};
    AlarmHostServices* host = AlarmHostServices::of(context.host);
    return host ? host->musicItems() : std::vector<MusicItem>{};
}

void presentedOpened() { ++g_presented; }
void presentedClosed() { g_presented = std::max(0, g_presented - 1); }
bool presentedOpen() { return g_presented > 0; }

void applicationWillResignActive(AppContext& context) {
    if (!presentedOpen()) return;
    if (AlarmHostServices* host = AlarmHostServices::of(context.host)) host->dismissPresented();
    g_presented = 0;
}

void registerDisplayDefaults(SettingsStore& settings) {
    settings.registerDefault("keyMRKAlarmClockStyle", 1);
    settings.registerDefault("kAlarmClockShowSeconds", "YES");
    // The clock face counts the hours as the user's region does until the user chooses.
    settings.registerDefault("kAlarmClockUse24HourFormat", RegionTime::usesTwentyFourHours() ? "YES" : "NO");
    settings.registerDefault("kAlarmClockUseGesture", "YES");
    settings.registerDefault("kAlarmClockUseAutolock", "YES");
}

}  // namespace pk::alarmui
