#include "AlarmAddViewController.h"

#include "AlarmUi.h"
#include "planners/AlarmRules.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {
const char* const kNoticeCountKey = "AlarmNoticeDisplayCount";
}  // namespace

AlarmAddViewController::AlarmAddViewController(QObject* parent)
    : AlarmAddViewController(AppContext::require("AlarmAddViewController"), parent) {}

AlarmAddViewController::AlarmAddViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    const alarmui::EditRequest request = alarmui::editRequestFrom(ctx_.host.visibleScreenRequest());
    AlarmRecord& draft = alarmui::draft();
    std::optional<AlarmRecord> existing;
    if (request.index >= 0)
        existing = AlarmStore(ctx_.dataPath(AlarmStore::kFileName)).alarmItemAtIndex(request.index);
    if (existing) {
        index_ = request.index;
        draft = *existing;
        if (!draft.time) draft.time = ctx_.host.now();
        // A sound that is gone plays the bundled one.
        if (draft.soundType == 1 && !AlarmClock::soundAvailable(ctx_, draft.soundSelected))
            draft.soundSelected = AlarmRules::kBundledSound;
        if (draft.soundType == 2) {
            // Songs are looked up in the music library one by one; those gone are dropped.
            const std::vector<MusicItem> songs = alarmui::musicItems(ctx_);
            std::erase_if(draft.mediaCollection, [&](std::int64_t id) {
                return std::none_of(songs.begin(), songs.end(),
                                    [id](const MusicItem& s) { return s.id == id; });
            });
            if (draft.mediaCollection.empty()) draft.soundType = 0;
            if (draft.soundSelected >= static_cast<int>(draft.mediaCollection.size()))
                draft.soundSelected = 0;
        }
    } else {
        draft = AlarmRecord{};
        draft.name = Strings::tr("common", "Alarm");
        draft.time = request.date > 0 ? request.date : ctx_.host.now();
        const auto count = ctx_.settings.integerForKey(kNoticeCountKey);
        if (count <= 2) {
            ctx_.settings.setInteger(kNoticeCountKey, count + 1);
            ctx_.settings.synchronize();
        } else {
            scrolledPastNotice_ = true;
        }
    }
}

QString AlarmAddViewController::title() const { return alarmui::text(isNew() ? "Add Alarm" : "Edit Alarm"); }
QString AlarmAddViewController::noticeText() const {
    return isNew() ? alarmui::text("AlarmNotice") : QString();
}
QString AlarmAddViewController::saveTitle() const { return alarmui::text("Save"); }
QString AlarmAddViewController::cancelTitle() const { return alarmui::text("Cancel"); }
QString AlarmAddViewController::deleteTitle() const { return alarmui::text("Delete"); }
QString AlarmAddViewController::closeTimeTitle() const { return alarmui::text("Close Time Selector"); }

QStringList AlarmAddViewController::labels() const {
    QStringList out;
    for (const char* key : {"Enable Alarm", "Name", "Time", "Sound", "Snooze", "Repeat", "Volume", "Vibrate"})
        out << alarmui::text(key);
    return out;
}

bool AlarmAddViewController::enabled() const { return alarmui::draft().enabled; }
void AlarmAddViewController::setEnabled(bool on) {
    if (alarmui::draft().enabled == on) return;
    alarmui::draft().enabled = on;
    emit changed();
}

QString AlarmAddViewController::name() const { return QString::fromStdString(alarmui::draft().name); }
void AlarmAddViewController::setName(const QString& name) {
    if (this->name() == name) return;
    alarmui::draft().name = name.toStdString();
    emit changed();
}

QString AlarmAddViewController::timeText() const { return alarmui::shortTime(*alarmui::draft().time); }
int AlarmAddViewController::hour() const { return AlarmRules::localTime(*alarmui::draft().time).hour; }
int AlarmAddViewController::minute() const { return AlarmRules::localTime(*alarmui::draft().time).minute; }

void AlarmAddViewController::setTime(int hour, int minute) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return;
    const auto today = AlarmRules::localTime(ctx_.host.now());
    alarmui::draft().time = AlarmRules::instantOf(today.year, today.month, today.day, hour, minute, 0);
    emit changed();
}

QString AlarmAddViewController::soundText() const {
    const AlarmRecord& d = alarmui::draft();
    if (d.soundType == 0) return alarmui::text("None");
    if (d.soundType == 2) {
        // The song to start with, or the whole list shuffled.
        if (!d.shuffleMusic && d.soundSelected >= 0 &&
            d.soundSelected < static_cast<int>(d.mediaCollection.size())) {
            const std::int64_t id = d.mediaCollection[static_cast<size_t>(d.soundSelected)];
            for (const MusicItem& song : alarmui::musicItems(ctx_))
                if (song.id == id) return QString::fromStdString(song.title);
        }
        return alarmui::text("Playlist Shuffle");
    }
    return alarmui::text(AlarmRules::sounds()[static_cast<size_t>(std::clamp(d.soundSelected, 0, 21))].name);
}

QString AlarmAddViewController::snoozeText() const {
    const int m = AlarmRules::snoozeMinutes(alarmui::draft().snoozeID);
    if (m == 0) return alarmui::text("Never");
    return alarmui::text("%d Minutes").replace(QStringLiteral("%d"), QString::number(m));
}

QString AlarmAddViewController::repeatText() const {
    return QString::fromStdString(
        AlarmRules::repeatSummary(alarmui::draft().repeat, Strings::tr("common", "Never")));
}

double AlarmAddViewController::volume() const { return alarmui::draft().volume; }
void AlarmAddViewController::setVolume(double volume) {
    if (!std::isfinite(volume)) return;
    alarmui::draft().volume = std::clamp(volume, 0.0, 1.0);
    emit changed();
}

bool AlarmAddViewController::vibrate() const { return alarmui::draft().vibrate; }
void AlarmAddViewController::setVibrate(bool on) {
    if (alarmui::draft().vibrate == on) return;
    alarmui::draft().vibrate = on;
    emit changed();
}

void AlarmAddViewController::openSound() { ctx_.host.pushScreen("AlarmSoundViewController", true); }

void AlarmAddViewController::openSnooze() {
    ctx_.host.pushScreen("AlarmStyleViewController", true, ScreenRequest{alarmui::styleArguments(1), {}});
}

void AlarmAddViewController::openRepeat() {
    ctx_.host.pushScreen("AlarmStyleViewController", true, ScreenRequest{alarmui::styleArguments(2), {}});
}

void AlarmAddViewController::saveAction() {
    AlarmRecord record = alarmui::draft();
    const double now = ctx_.host.now();
    record.time = AlarmRules::storedDateForSave(record.time.value_or(now), now);
    const AlarmStore store(ctx_.dataPath(AlarmStore::kFileName));
    auto alarms = store.load();
    if (index_ >= 0 && index_ < static_cast<int>(alarms.size())) alarms.erase(alarms.begin() + index_);
    alarms.push_back(record);
    store.save(alarms);  // a failed write is logged; the editor closes all the same
    ctx_.host.popScreen(true);
}

void AlarmAddViewController::cancelAction() { ctx_.host.popScreen(true); }

void AlarmAddViewController::deleteAction() {
    if (index_ < 0) return;
    const AlarmStore store(ctx_.dataPath(AlarmStore::kFileName));
    auto alarms = store.load();
    if (index_ < static_cast<int>(alarms.size())) {
        alarms.erase(alarms.begin() + index_);
        store.write(alarms);
    }
    ctx_.host.popScreen(true);
}

}  // namespace pk
