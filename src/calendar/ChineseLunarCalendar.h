#pragma once
// The Chinese lunisolar calendar, reckoned in Beijing time (UTC+8; the mean solar time of
// Beijing before 1929), for the lunar years 1900 to 2100: the calendar of the lunar holidays of
// China, Hong Kong, Macau, Taiwan, Singapore, Malaysia, Indonesia, the Philippines and
// Mauritius, and of Vesak.
//
// It differs from the Korean calendar (new moons reckoned at UTC+9) whenever a new moon falls
// between 23:00 and midnight Beijing time: the Chinese month then starts a day earlier. The
// months come from ChineseLunarTable.h, which tools/holidays/chinese-lunar-table computes from
// the new moons and principal solar terms; a conversion is a handful of additions.

#include "calendar/CalendarDay.h"
#include "calendar/KoreanLunarCalendar.h"  // LunarDate

#include <optional>

namespace pk {

class ChineseLunarCalendar {
public:
    ChineseLunarCalendar() = delete;

    static constexpr int kFirstYear = 1900;  // lunar years of the table
    static constexpr int kLastYear = 2100;

    // The Gregorian day of the lunar date (leapMonth: the leap month that follows the regular
    // month of that number). None for a lunar year outside the table or a date that does not
    // exist (day 30 of a 29-day month, the leap month of a month that has none).
    static std::optional<CalendarDay> toSolar(const LunarDate& date);
    // The lunar date of a Gregorian day; none before the first or after the last lunar year.
    static std::optional<LunarDate> toLunar(const CalendarDay& day);

    // The first day of the lunar year (Chinese New Year); none outside the table.
    static std::optional<CalendarDay> newYear(int lunarYear);
    // Length in days of a lunar month (the leap month when `leapMonth`); 0 when it does not exist.
    static int monthLength(int lunarYear, int month, bool leapMonth);
    // The month the year's leap month follows, 0 when the year has none (or is outside the table).
    static int leapMonth(int lunarYear);
};

}  // namespace pk
