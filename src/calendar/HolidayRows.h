#pragma once
// What a row of the Holidays list says: the title, "D-3" / "D+0" / "D+12" (days from the
// holiday to today, negative while it is still to come), the day in full, the day a weekend
// rule moved it from, and its Korean lunar date. A notice entry says only its title.

#include "calendar/CalendarDay.h"
#include "calendar/HolidayEntry.h"

#include <string>
#include <vector>

namespace pk {

struct HolidayRow {
    std::string title;
    bool notice = false;
    long long daysFromToday = 0;  // positive once the day has passed
    std::string countdown;        // "D%+d"
    std::string fullDate;
    std::string movedFrom;  // "* Moved from {date}" with the original day, short style; or empty
    std::string lunarDate;  // empty unless asked for (and the day has a lunar date)
};

class HolidayRows {
public:
    HolidayRows() = delete;

    static std::vector<HolidayRow> rowsFor(const HolidayList& list, const CalendarDay& today,
                                           bool showLunarDate);
    static HolidayRow rowFor(const HolidayEntry& entry, const CalendarDay& today, bool showLunarDate);
    // "%@ (%d)": the country's display name and the number of entries.
    static std::string sectionHeader(const std::string& countryName, int count);

    // The day in the region's full and short date styles.
    static std::string fullDate(const CalendarDay& day);
    static std::string shortDate(const CalendarDay& day);
};

}  // namespace pk
