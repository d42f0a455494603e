#pragma once
// The Jewish holidays that the Israel list shows, as Gregorian days for the years 2000 to 2049:
// a constant table of one row per year and one (month, day) pair per holiday.

#include <array>
#include <cstdint>
#include <optional>

namespace pk {

class JewishHolidayTable {
public:
    JewishHolidayTable() = delete;

    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2049;
    static constexpr int kColumns = 14;
    static constexpr int kRoshHaShanahColumn = 8;

    struct MonthDay {
        std::int32_t month;
        std::int32_t day;
    };

    // Title keys of the columns, in column order.
    static const std::array<const char*, kColumns> kTitles;

    // Month and day of a column in a year; none outside 2000-2049 or for a column out of range.
    static std::optional<MonthDay> day(int year, int column);
};

}  // namespace pk
