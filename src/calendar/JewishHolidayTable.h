#pragma once
// The Jewish holidays that the Israel list shows, as Gregorian days from the year 2000 on: a
// constant table of one row per year and one (month, day) pair per holiday for 2000 to 2049, and
// the arithmetic Hebrew calendar (the molad of Tishri and its postponements) with the same rules
// for the years after.

#include <array>
#include <cstdint>
#include <optional>

namespace pk {

class JewishHolidayTable {
public:
    JewishHolidayTable() = delete;

    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2049;  // last row of the table
    static constexpr int kLastComputedYear = 9999;
    static constexpr int kColumns = 14;
    static constexpr int kPesachColumn = 2;
    static constexpr int kRoshHaShanahColumn = 8;

    struct MonthDay {
        std::int32_t month;
        std::int32_t day;
    };

    // Title keys of the columns, in column order.
    static const std::array<const char*, kColumns> kTitles;

    // Month and day of a column in a year: the table for 2000-2049, computed() after; none
    // before 2000, after 9999 or for a column out of range.
    static std::optional<MonthDay> day(int year, int column);
    // The column's day in a year computed from the Hebrew calendar (any year 1-9999; the
    // table agrees with it in all its years).
    static std::optional<MonthDay> computed(int year, int column);
};

}  // namespace pk
