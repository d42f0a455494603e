#pragma once
// The alarms and their file "alarms.db": one record per alarm, kept sorted by the stored
// date-time. An alarm has no identifier of its own; it is named by its position in the file
// (the alarm index), which shifts when alarms are added, removed or re-sorted.

#include "foundation/PlistValue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct AlarmRecord {
    bool enabled = true;
    std::string name;                           // the label; "Alarm" (localised) for a new alarm
    std::optional<double> time;                 // seconds since 1970 UTC; only hour and minute ring
    int soundType = 1;                          // 0 none, 1 a catalogue sound, 2 music
    int soundSelected = 5;                      // the catalogue sound (type 1) or the first song (type 2)
    int soundForBgMode = 0;                     // the background sound 0..2
    std::vector<std::int64_t> mediaCollection;  // the chosen songs' persistent ids, in order
    bool shuffleMusic = false;
    int snoozeID = 3;              // index into the snooze table
    std::array<bool, 7> repeat{};  // position 0 Sunday .. 6 Saturday
    double volume = 0.8;
    bool vibrate = false;

    bool repeats() const;  // any weekday chosen
    PlistDict toDict() const;
    // Reads a stored record; values out of range, of the wrong type or missing read as the
    // new-alarm defaults, and a record without a usable date keeps no date.
    static AlarmRecord fromValue(const PlistValue& value);
};

class AlarmStore {
public:
    static constexpr const char* kFileName = "alarms.db";

    explicit AlarmStore(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool exists() const;
    // Every record in file order; a missing or unreadable file reads as none.
    std::vector<AlarmRecord> load() const;
    // One record, or none when the file is missing or the index is out of range.
    std::optional<AlarmRecord> alarmItemAtIndex(int index) const;
    // Sorts by stored date-time and writes the file atomically; an empty list removes it.
    // Returns false when the write failed.
    bool save(std::vector<AlarmRecord> alarms) const;
    // Writes the records in the given order (a record changed in place keeps its index).
    bool write(const std::vector<AlarmRecord>& alarms) const;

    // Orders the records by date-time, equal dates keeping their order; records without a
    // date keep their positions.
    static void sortByTime(std::vector<AlarmRecord>& alarms);

    // Told after every change written to an alarm file (a write or the file's removal), with the
    // path: whoever keeps timers armed from the alarms re-reads them, whichever screen or tool
    // made the change. Observers run on the thread that wrote (the main thread).
    static int addWriteObserver(std::function<void(const std::string& path)> written);
    static void removeWriteObserver(int id);

private:
    std::string path_;
};

}  // namespace pk
