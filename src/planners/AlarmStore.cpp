#include "planners/AlarmStore.h"

#include "foundation/PlistFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

namespace pk {

namespace {

// Never destroyed: an observer held by another static (the application's alarm engine) may
// remove itself while the program exits, after this list would otherwise be gone.
std::map<int, std::function<void(const std::string&)>>& writeObservers() {
    static auto* observers = new std::map<int, std::function<void(const std::string&)>>;
    return *observers;
}
int g_nextWriteObserver = 1;

void written(const std::string& path) {
    // Observers may come and go while being told: each one still there is told once.
    std::vector<int> ids;
    for (const auto& [id, fn] : writeObservers()) ids.push_back(id);
    for (const int id : ids) {
        const auto it = writeObservers().find(id);
        if (it == writeObservers().end() || !it->second) continue;
        const auto fn = it->second;
        fn(path);
    }
}

const char* const kEnabled = "keyAlarmPropertyEnabled";
const char* const kName = "keyAlarmPropertyName";
const char* const kTime = "keyAlarmPropertyTime";
const char* const kSoundType = "keyAlarmPropertySoundType";
const char* const kSoundSelected = "keyAlarmPropertySoundSelected";
const char* const kSoundForBgMode = "keyAlarmPropertySoundForBgMode";
const char* const kMediaCollection = "keyAlarmPropertyMediaCollection";
const char* const kShuffle = "keyAlarmPropertyShuffleMusic";
const char* const kSnooze = "keyAlarmPropertySnoozeID";
const char* const kRepeat = "keyAlarmPropertyRepeatArray";
const char* const kVolume = "keyAlarmPropertyVolume";
const char* const kVibrate = "keyAlarmPropertyVibrate";

const char* yesNo(bool b) { return b ? "YES" : "NO"; }

// A flag stored as "YES" / "NO"; anything else gives the fallback.
bool readFlag(const PlistDict& d, const char* key, bool fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->second.isString()) return fallback;
    if (it->second.asString() == "YES") return true;
    if (it->second.asString() == "NO") return false;
    return fallback;
}

// An integer within [lo, hi]; anything else gives the fallback.
int readInt(const PlistDict& d, const char* key, int lo, int hi, int fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->second.isNumber()) return fallback;
    const auto v = it->second.integerValue();
    if (!v || *v < lo || *v > hi) return fallback;
    if (it->second.isReal() && it->second.asReal() != static_cast<double>(*v)) return fallback;
    return static_cast<int>(*v);
}

}  // namespace

bool AlarmRecord::repeats() const {
    return std::any_of(repeat.begin(), repeat.end(), [](bool b) { return b; });
}

PlistDict AlarmRecord::toDict() const {
    PlistDict d;
    d[kEnabled] = yesNo(enabled);
    d[kName] = name;
    if (time) d[kTime] = PlistDate{*time};
    d[kSoundType] = soundType;
    if (soundType != 0) d[kSoundSelected] = soundSelected;
    d[kSoundForBgMode] = soundForBgMode;
    if (!mediaCollection.empty()) {
        PlistArray ids;
        for (auto id : mediaCollection) ids.emplace_back(static_cast<long long>(id));
        d[kMediaCollection] = std::move(ids);
    }
    d[kShuffle] = yesNo(shuffleMusic);
    d[kSnooze] = snoozeID;
    PlistArray days;
    for (bool b : repeat) days.emplace_back(yesNo(b));
    d[kRepeat] = std::move(days);
    d[kVolume] = volume;
    d[kVibrate] = yesNo(vibrate);
    return d;
}

AlarmRecord AlarmRecord::fromValue(const PlistValue& value) {
    AlarmRecord r;
    if (!value.isDict()) {
        r.name = "";
        return r;
    }
    const PlistDict& d = value.asDict();
    r.enabled = readFlag(d, kEnabled, true);
    if (auto it = d.find(kName); it != d.end() && it->second.isString()) r.name = it->second.asString();
    if (auto it = d.find(kTime); it != d.end() && it->second.isDate() &&
                                 std::isfinite(it->second.asDate().seconds) &&
                                 std::abs(it->second.asDate().seconds) < 1e13)
        r.time = it->second.asDate().seconds;
    r.soundType = readInt(d, kSoundType, 0, 2, 1);
    r.soundSelected = readInt(d, kSoundSelected, 0, 21, 5);
    if (r.soundType == 2) {
        // For music the selection is a song position, bounded by the collection below.
        r.soundSelected = readInt(d, kSoundSelected, 0, 1 << 20, 0);
    }
    r.soundForBgMode = readInt(d, kSoundForBgMode, 0, 2, 0);
    if (auto it = d.find(kMediaCollection); it != d.end() && it->second.isArray()) {
        for (const auto& v : it->second.asArray())
            if (v.isInteger()) r.mediaCollection.push_back(v.asInteger());
    }
    if (r.soundType == 2 && r.soundSelected >= static_cast<int>(r.mediaCollection.size()))
        r.soundSelected = 0;
    r.shuffleMusic = readFlag(d, kShuffle, false);
    r.snoozeID = readInt(d, kSnooze, 0, 6, 3);
    if (auto it = d.find(kRepeat);
        it != d.end() && it->second.isArray() && it->second.asArray().size() == 7) {
        const auto& days = it->second.asArray();
        std::array<bool, 7> rep{};
        bool valid = true;
        for (size_t i = 0; i < 7; ++i) {
            if (!days[i].isString() || (days[i].asString() != "YES" && days[i].asString() != "NO"))
                valid = false;
            else
                rep[i] = days[i].asString() == "YES";
        }
        if (valid) r.repeat = rep;
    }
    if (auto it = d.find(kVolume); it != d.end() && it->second.isNumber()) {
        const double v = it->second.toDouble(0.8);
        if (std::isfinite(v) && v >= 0 && v <= 1) r.volume = v;
    }
    r.vibrate = readFlag(d, kVibrate, false);
    return r;
}

bool AlarmStore::exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

std::vector<AlarmRecord> AlarmStore::load() const {
    std::vector<AlarmRecord> out;
    const auto root = PlistFile::read(path_);
    if (!root || !root->isArray()) return out;
    for (const auto& v : root->asArray()) out.push_back(AlarmRecord::fromValue(v));
    return out;
}

std::optional<AlarmRecord> AlarmStore::alarmItemAtIndex(int index) const {
    if (index < 0) return std::nullopt;
    const auto root = PlistFile::read(path_);
    if (!root || !root->isArray() || index >= static_cast<int>(root->asArray().size())) return std::nullopt;
    return AlarmRecord::fromValue(root->asArray()[static_cast<size_t>(index)]);
}

void AlarmStore::sortByTime(std::vector<AlarmRecord>& alarms) {
    std::vector<size_t> slots;
    std::vector<AlarmRecord> dated;
    for (size_t i = 0; i < alarms.size(); ++i) {
        if (alarms[i].time) {
            slots.push_back(i);
            dated.push_back(alarms[i]);
        }
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const AlarmRecord& a, const AlarmRecord& b) { return *a.time < *b.time; });
    for (size_t k = 0; k < slots.size(); ++k) alarms[slots[k]] = std::move(dated[k]);
}

bool AlarmStore::save(std::vector<AlarmRecord> alarms) const {
    sortByTime(alarms);
    return write(alarms);
}

bool AlarmStore::write(const std::vector<AlarmRecord>& alarms) const {
    if (alarms.empty()) {
        std::error_code ec;
        const bool removed = std::filesystem::remove(path_, ec);
        if (removed) written(path_);
        return !ec;
    }
    PlistArray root;
    for (const auto& a : alarms) root.emplace_back(a.toDict());
    if (!PlistFile::writeXml(path_, root)) {
        std::cerr << "Write alarms file failed!." << std::endl;
        return false;
    }
    written(path_);
    return true;
}

int AlarmStore::addWriteObserver(std::function<void(const std::string& path)> fn) {
    const int id = g_nextWriteObserver++;
    writeObservers()[id] = std::move(fn);
    return id;
}

void AlarmStore::removeWriteObserver(int id) { writeObservers().erase(id); }

}  // namespace pk
