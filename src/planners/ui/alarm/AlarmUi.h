#pragma once
// What the alarm screens share: their texts, the engine, the arguments the editor and the style
// screen are opened with, and the alarm being edited that the pickers change.

#include "foundation/AppContext.h"
#include "foundation/Strings.h"
#include "planners/AlarmClock.h"
#include "planners/AlarmStore.h"
#include "platform/AlarmHostServices.h"

#include <QString>

namespace pk::alarmui {

inline QString text(const std::string& key) { return QString::fromStdString(Strings::tr("common", key)); }

// The engine of the running application; one made for the context when none was set (a test,
// or a screen opened before start-up finished).
AlarmClock& engine(AppContext& context);

// The editor opens the alarm at `index`, or a new alarm at `date` when the index is -1.
struct EditRequest {
    int index = -1;
    double date = 0;
};
PlistDict editArguments(EditRequest request);
// The alarm the editor's screen was opened on; a new alarm at time 0 without arguments.
EditRequest editRequestFrom(const ScreenRequest& request);

// The alarm the editor is editing; the sound, snooze and repeat pickers change it.
AlarmRecord& draft();

// The list the style screen shows: 0 clock theme, 1 snooze, 2 repeat days, 4 auto dim.
PlistDict styleArguments(int type);
int styleTypeFrom(const ScreenRequest& request);  // 0 without arguments

// The time of day of an instant in the region's short time style ("7:30 AM", "07:30").
QString shortTime(double instant);

// Where downloads come from: the download server setting, or with an empty setting the sounds
// and packs bundled with the application (installed beside the program, else the ones the
// build made). `path` is the server path, "/brightmill/pocketkit/...".
std::string downloadUrl(const AppContext& context, const std::string& path);
// Whether downloads need the network (not when they come from the bundled copy).
bool downloadsNeedNetwork(const AppContext& context);
std::string bundledDownloadsDir();
// How downloads can be reached: the network's reachability, or Wi-Fi-like for the bundled copy
// (no cellular confirmation, no offline message).
Reachability downloadReachability(AppContext& context);
// The limits of one sound or clock-face pack download (a few megabytes): a cap, a deadline for
// the whole file and a stall limit.
inline constexpr HttpLimits kDownloadLimits{10 * 60, 32 * 1024 * 1024, 60};

// The alarm clock's own alert or sheet on screen (the preset choice, the first-use notice):
// counted while open, and closed as cancelled when the application leaves the front.
void presentedOpened();
void presentedClosed();
bool presentedOpen();
// What the alarm screens do as the application leaves the front (before the engine's part).
void applicationWillResignActive(AppContext& context);

// The music library's songs, by title; empty when the host has none.
std::vector<MusicItem> musicItems(AppContext& context);

// The clock's display settings and their defaults.
void registerDisplayDefaults(SettingsStore& settings);

}  // namespace pk::alarmui
