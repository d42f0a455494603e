#pragma once
// One row of a country's holiday list: a title, the day, and the day the holiday would have had
// when a weekend rule moved it. An entry without a day is a notice ("Jewish Holidays
// (2000~2049 only)") shown where a country's data does not cover the year.

#include "calendar/CalendarDay.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

struct HolidayEntry {
    std::string title;
    std::optional<CalendarDay> date;          // none only for a notice entry
    std::optional<CalendarDay> originalDate;  // set only when a shift rule moved the holiday

    bool isNotice() const { return !date.has_value(); }
    bool isMoved() const { return originalDate.has_value(); }

    friend bool operator==(const HolidayEntry&, const HolidayEntry&) = default;
};

using HolidayList = std::vector<HolidayEntry>;

}  // namespace pk
