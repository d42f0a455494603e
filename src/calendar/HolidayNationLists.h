#pragma once
// The holiday lists of the countries a user has chosen, for one year: one list per chosen code
// that names a country of the country list, in the order of the codes, each sorted for display
// (by day, or by title in the user's language). Also the searches for upcoming holidays that
// the Holidays tool and the Dashboard ask.
//
// "Today" is always passed in as a calendar day, so every answer can be checked for any day.

#include "calendar/CalendarDay.h"
#include "calendar/HolidayEntry.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

// One upcoming holiday: its title, its day and the code of its country.
struct UpcomingHoliday {
    std::string title;
    CalendarDay day;
    std::string code;
    friend bool operator==(const UpcomingHoliday&, const UpcomingHoliday&) = default;
};

class HolidayNationLists {
public:
    // For each code in order: its country's list for the year (codes outside the country list
    // give none and are left out), sorted by day when `sortWithDate`, else by title with a
    // case-insensitive comparison in the collation of `collationLocale` (an ICU locale name;
    // empty: the user's region).
    HolidayNationLists(const std::vector<std::string>& codes, int year, bool sortWithDate,
                       const std::string& collationLocale = {});

    int year() const { return year_; }
    int countOfNation() const { return static_cast<int>(lists_.size()); }
    // The code of list n (the codes that were left out are skipped); empty outside.
    std::string codeForNation(int nation) const;
    int countOfHolidaysForNation(int nation) const;
    std::string titleForNation(int nation, int holiday) const;
    std::optional<CalendarDay> dateForNation(int nation, int holiday) const;
    // The day a weekend rule moved the holiday from; none for an entry that was not moved.
    std::optional<CalendarDay> dateForNationOriginalDate(int nation, int holiday) const;
    const HolidayList& listForNation(int nation) const;

    // The first upcoming holiday (dated after today) of each of the first `count` lists, in
    // their display order: at most one per country, in the order of the lists. With title
    // order this is the first such holiday by title, not the nearest one.
    std::vector<UpcomingHoliday> getUpcomingHolidays(unsigned count, const CalendarDay& today) const;

    // Up to `count` holidays of one country from today on (today included), in date order,
    // running into the following years as needed, never past the last year of the holiday
    // rules. Empty for an unknown code, for a year whose list is only a notice, and when neither
    // this year nor the next has a holiday left.
    static std::vector<UpcomingHoliday> getUpcomingHolidays(unsigned count, const std::string& countryCode,
                                                            const CalendarDay& today);
    // Appends (title, day, code) for each dated entry of `holidays` on or after today, in list
    // order, at most `maxItems` of them; a list of fewer than 2 entries (a notice) adds nothing.
    static void getUpcomingHolidayDates(std::vector<UpcomingHoliday>& out, const HolidayList& holidays,
                                        const std::string& countryCode, unsigned maxItems,
                                        const CalendarDay& today);

    // Sorts a list by day (entries without a day last, ties in list order).
    static void sortByDate(HolidayList& list);
    // Sorts a list by title, case-insensitive, in the collation of the locale.
    static void sortByTitle(HolidayList& list, const std::string& collationLocale);

private:
    int year_;
    std::vector<std::string> codes_;
    std::vector<HolidayList> lists_;
};

}  // namespace pk
