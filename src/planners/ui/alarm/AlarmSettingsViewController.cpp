#include "AlarmSettingsViewController.h"

#include "AlarmUi.h"
#include "planners/AlarmClockFace.h"
#include "planners/AlarmRules.h"

#include <QVariantMap>

namespace pk {

namespace {

struct SwitchRow {
    const char* key;
    const char* title;
};
const SwitchRow kSwitches[] = {
    {"kAlarmClockShowSeconds", "Show Seconds"},
    {"kAlarmClockUse24HourFormat", "24-Hour Time"},
    {"kAlarmClockUseGesture", "Gesture"},
    {"kAlarmClockUseAutolock", "Use Auto-Lock"},
};

}  // namespace

AlarmSettingsViewController::AlarmSettingsViewController(QObject* parent)
    : AlarmSettingsViewController(AppContext::require("AlarmSettingsViewController"), parent) {}

AlarmSettingsViewController::AlarmSettingsViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    alarmui::registerDisplayDefaults(ctx_.settings);
    reload();
}

const std::vector<int>& AlarmSettingsViewController::autoDimMinutes() {
    static const std::vector<int> kMinutes = {0, 5, 10, 15, 20, 30, 60};
    return kMinutes;
}

std::string AlarmSettingsViewController::autoDimLabel(int minutes) {
    if (minutes <= 0) return "Never";
    if (minutes == 60) return "1 Hour";
    return std::to_string(minutes) + " Minutes";
}

void AlarmSettingsViewController::reload() {
    const AlarmStore store(ctx_.dataPath(AlarmStore::kFileName));
    const auto alarms = store.load();
    if (alarms.empty() && store.exists()) store.write({});
    rows_.clear();
    for (const auto& a : alarms) {
        QVariantMap row;
        const QString time = a.time ? alarmui::shortTime(*a.time) : QStringLiteral("--:--");
        row["title"] = QStringLiteral("%1  %2").arg(time, QString::fromStdString(a.name));
        row["subtitle"] = QString::fromStdString(AlarmRules::repeatSummary(a.repeat, ""));
        row["state"] = alarmui::text(a.enabled ? "ON" : "OFF");
        row["on"] = a.enabled;
        rows_.push_back(row);
    }
    emit rowsChanged();
    emit displayChanged();
}

void AlarmSettingsViewController::openAlarm(int row) {
    if (row < 0 || row >= rows_.size()) return;
    ctx_.host.pushScreen("AlarmAddViewController", true, ScreenRequest{alarmui::editArguments({row, 0}), {}});
}

void AlarmSettingsViewController::addAlarm() {
    ActionSheet sheet;
    for (const char* title : AlarmRules::presetTitles())
        sheet.otherButtons.push_back(Strings::tr("common", title));
    sheet.cancelButton = Strings::tr("common", "Cancel");
    const int token = ++sheetToken_;
    alarmui::presentedOpened();
    // The sheet may be answered after the screen left: the presentation count is kept either way.
    ctx_.host.showActionSheet(sheet, [this, token, alive = lifetime_.token()](int index) {
        alarmui::presentedClosed();
        if (!alive.alive() || token != sheetToken_ || index < 0 ||
            index >= static_cast<int>(AlarmRules::presetTitles().size()))
            return;
        ctx_.host.pushScreen(
            "AlarmAddViewController", true,
            ScreenRequest{alarmui::editArguments({-1, AlarmRules::presetDate(index, ctx_.host.now())}), {}});
    });
}

QVariantList AlarmSettingsViewController::switches() const {
    QVariantList out;
    for (const auto& s : kSwitches) {
        QVariantMap row;
        row["key"] = QString::fromLatin1(s.key);
        row["title"] = alarmui::text(s.title);
        row["on"] = ctx_.settings.boolForKey(s.key);
        out.push_back(row);
    }
    return out;
}

void AlarmSettingsViewController::setSwitch(int row, bool on) {
    if (row < 0 || row >= static_cast<int>(std::size(kSwitches))) return;
    ctx_.settings.setString(kSwitches[row].key, on ? "YES" : "NO");
    ctx_.settings.synchronize();
    emit displayChanged();
}

void AlarmSettingsViewController::openThemeList() {
    ctx_.host.pushScreen("AlarmStyleViewController", true, ScreenRequest{alarmui::styleArguments(0), {}});
}

void AlarmSettingsViewController::openAutoDim() {
    ctx_.host.pushScreen("AlarmStyleViewController", true, ScreenRequest{alarmui::styleArguments(4), {}});
}

QString AlarmSettingsViewController::title() const { return alarmui::text("Settings"); }
QString AlarmSettingsViewController::alarmsTitle() const { return alarmui::text("Alarms"); }
QString AlarmSettingsViewController::displayTitle() const { return alarmui::text("Display"); }
QString AlarmSettingsViewController::addTitle() const { return alarmui::text("Add Alarm..."); }
QString AlarmSettingsViewController::doneTitle() const { return alarmui::text("Done"); }
QString AlarmSettingsViewController::themeTitle() const { return alarmui::text("Clock Theme"); }
QString AlarmSettingsViewController::themeName() const {
    return alarmui::text(
        AlarmClockFace::theme(static_cast<int>(ctx_.settings.integerForKey("keyMRKAlarmClockStyle"))).name);
}
QString AlarmSettingsViewController::autoDimTitle() const { return alarmui::text("Auto Dim"); }
QString AlarmSettingsViewController::autoDimText() const {
    return alarmui::text(
        autoDimLabel(static_cast<int>(ctx_.settings.integerForKey("kAlarmClockAutoDimMinutes"))));
}

}  // namespace pk
