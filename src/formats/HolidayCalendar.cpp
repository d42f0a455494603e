/*
 * Builds an in-memory VCALENDAR from one country's holiday lists, leaving the text form to
 * ICalendar::serialize. The country code is resolved to an index first, then each year's list is
 * fetched by that index and its dated entries become events. One set of used UIDs spans all the
 * years, so no two events in the calendar share one.
 */
#include "formats/HolidayCalendar.h"

#include "calendar/HolidayCountry.h"
#include "calendar/NationalHolidays.h"

#include <cstdint>
#include <cstdio>
#include <set>

namespace pk {

namespace {

// Changes ASCII letters only, so the result doesn't depend on the locale.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string HolidayCalendar::uid(const std::string& code, const std::string& yyyymmdd,
                                 const std::string& title) {
    return lower(code) + "-" + yyyymmdd + "-" + ICalendar::stableHash(title) + "@holidays.pocketkit";
}

std::optional<ICalComponent> HolidayCalendar::build(const std::string& code, int firstYear, int lastYear,
                                                    const std::string& stamp) {
    const int index = HolidayCountry::indexOfCode(code);
    if (index < 0) return std::nullopt;
    ICalComponent cal{"VCALENDAR", {}, {}};
    cal.add("VERSION", "2.0");
    cal.add("PRODID", "-//Pocketkit//Holidays//EN");
    cal.add("CALSCALE", "GREGORIAN");
    // The code itself serves as the name unless a row matches it exactly.
    std::string name = code;
    for (const auto& row : HolidayCountry::rows())
        if (row.code == code) name = row.name;
    cal.addText("X-WR-CALNAME", name + " holidays");
    std::set<std::string> used;
    for (int year = firstYear; year <= lastYear; ++year) {
        const auto list = NationalHolidays::holidaysForIndexOfCountry(index, year);
        // A year without a list is skipped, so the calendar can come back with fewer years than
        // asked for, or with no events.
        if (!list) continue;
        for (const auto& entry : *list) {
            if (!entry.date) continue;
            const CalendarDay day = *entry.date;
            // DTEND is exclusive, so a holiday on 20261231 ends on 20270101.
            const CalendarDay next = day.addingDays(1);
            const std::string start = ICalendar::formatDate(day.year, day.month, day.day);
            // The first event with a title keeps the plain UID; a repeat on the same day hashes
            // the title with "#2", then "#3", until the insert succeeds. The numbers follow list
            // order.
            std::string id = uid(code, start, entry.title);
            // The same title twice on one day (rare) keeps the UIDs apart.
            for (int n = 2; !used.insert(id).second; ++n)
                id = uid(code, start, entry.title + "#" + std::to_string(n));
            ICalComponent ev{"VEVENT", {}, {}};
            ev.add("UID", id);
            ev.add("DTSTAMP", stamp);
            ev.add("DTSTART", start, {{"VALUE", "DATE"}});
            ev.add("DTEND", ICalendar::formatDate(next.year, next.month, next.day), {{"VALUE", "DATE"}});
            ev.addText("SUMMARY", entry.title);
            if (entry.originalDate)
                ev.addText("DESCRIPTION", "Moved from " + entry.originalDate->isoString());
            // Keeps the holiday from marking the day as busy.
            ev.add("TRANSP", "TRANSPARENT");
            ev.add("CATEGORIES", "HOLIDAY");
            cal.children.push_back(std::move(ev));
        }
    }
    return cal;
}

}  // namespace pk
