#pragma once
// Days Until events as iCalendar events, both ways.
//
// Export: all-day events as DATE values (DTEND the day after the last day), events with a time
// as floating local date-times (the store keeps wall-clock times that follow the device's zone);
// the repeat as RRULE (daily, weekly, every 2 weeks, monthly, yearly); the badge alert window as
// a display VALARM whose TRIGGER lies that far before the start (months as 30 days each, the
// unit the badge counts with). Photos are not exported. The UID is the one the event was
// imported with, else one made from its title and start.
//
// Import: what the store can hold is taken; an event with a rule the store cannot repeat by
// (BYxxx parts, COUNT, UNTIL, other intervals, RDATE, EXDATE), with bad dates or without a start
// is refused with a message naming it, and the others are still imported.

#include "formats/ICalendar.h"
#include "foundation/PlistValue.h"

#include <string>
#include <vector>

namespace pk {

class DaysUntilCalendar {
public:
    // The record key holding the UID an event was imported with (kept by the store as it is).
    static constexpr const char* kUidKey = "kKeyForDDayCalendarUID";

    static ICalComponent exportEvents(const std::vector<PlistDict>& records, const std::string& stamp);
    static std::string uidOf(const PlistDict& record);

    struct Imported {
        std::vector<PlistDict> records;     // new event records (UID in kUidKey)
        std::vector<std::string> refused;   // one message per refused event
        std::vector<std::string> warnings;  // imported, with something left out
    };
    static Imported importEvents(const std::vector<ICalComponent>& calendars);

    struct Merged {
        std::vector<PlistDict> events;
        int added = 0, updated = 0;
    };
    // Adds imported records to the stored ones: a record with the UID of a stored event, or with
    // the same title, start and end as one, replaces it (its photo and settings the import
    // cannot carry are kept); the others are appended.
    static Merged merge(std::vector<PlistDict> stored, const std::vector<PlistDict>& imported);
};

}  // namespace pk
