#pragma once
// The Date Calc tool's arithmetic: days between two days with a calendar breakdown, a day plus
// or minus a count, the weekday of a day, and the solar/lunar conversion with its corrections.
// Display texts of days follow MRKDateLib::stringFromDate; lunar dates keep their own numbers.

#include "calendar/CalendarDay.h"
#include "calendar/KoreanLunarCalendar.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pk {

// The span between two days as a calendar counts it: whole years, then whole months (a month
// after 31 January ends on the last day of February), then the days left. The figures are of
// the span's length; `negative` tells that the second day is the earlier one.
struct DateBreakdown {
    int years = 0;
    int months = 0;
    int days = 0;
    bool negative = false;
    friend bool operator==(const DateBreakdown&, const DateBreakdown&) = default;
};

// Page 3: what the conversion did with the date entered.
struct LunarSolarConversion {
    DateComponents input;                  // the date converted, after the corrections
    bool inputChanged = false;             // day 31 made 30 or the year clamped: the picker follows
    bool rangeAlert = false;               // "This lunar calculator supports year from 1900 to 2043."
    bool leapAlert = false;                // "LunarMsg2": no such leap month, converted without it
    bool leapMonth = false;                // the leap switch after the conversion
    std::optional<DateComponents> result;  // none: no such date even without the leap month
};

class DateCalculator {
public:
    DateCalculator() = delete;

    static constexpr int kMaximumCountDigits = 5;  // page 1's day count

    // Whole calendar days from `from` to `to` (negative when `to` is earlier).
    static std::int64_t daysBetween(const CalendarDay& from, const CalendarDay& to);
    static DateBreakdown breakdown(const CalendarDay& from, const CalendarDay& to);
    // "(2 Months 3 Days)" or "(1 Year 2 Months 3 Days)", whole-sentence plural patterns of the
    // table "common", the leading figure signed; empty when the days between are fewer than 30 either way.
    static std::string breakdownText(const CalendarDay& from, const CalendarDay& to);
    // The day count in the decimal style of the user's region (grouping separators).
    static std::string daysText(std::int64_t days);

    // The count as typed: the region's decimal separator read as ".", grouping removed, the
    // whole part taken; anything that is not a number counts as 0.
    static std::int64_t countFromText(const std::string& text);
    static CalendarDay addingDays(const CalendarDay& base, std::int64_t count, bool subtract);

    // The weekday name (pattern "EEEE") in the locale (an ICU name; empty: the user's region).
    static std::string weekdayName(const CalendarDay& day, const std::string& locale = {});

    // Page 3: type 1 (solar to lunar) or 2 (lunar to solar, with the leap switch). Lunar to
    // solar takes day 31 as 30; a year outside 1900-2043 is clamped to the range and turns the
    // leap switch off; a date that does not exist as asked is converted again without the leap
    // month.
    static LunarSolarConversion convertLunarSolar(const DateComponents& entered, bool solarToLunar,
                                                  bool leapMonth);

    // A lunar date in the display form of days, with its own numbers: day 30 of the second
    // month never turns into a day of March.
    static std::string stringFromLunarDate(const DateComponents& lunar);

    // The day in the region's date style (the formatters are made once per region and style and
    // kept for the thread; a year change formats a few hundred days).
    enum class DayStyle { Short, Medium, Full };
    static std::string stringFromDay(const CalendarDay& day, DayStyle style);

    // A table format with its "%d" places filled in order (other text kept as it stands).
    static std::string fillFormat(const std::string& format, std::initializer_list<long long> numbers);
};

}  // namespace pk
