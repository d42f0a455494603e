#pragma once
// Test helper: the rows mended since the lists of testdata/ were written, each by the law it
// follows (see the rows' comments), so that the tests over those lists can tell a mended entry
// from a lost one.

#include "calendar/CalendarDay.h"
#include "calendar/HolidayEntry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace pk::test {

// Rows mended since the lists were written, each by the law it follows (see the rows' comments).
struct MendedRow {
    enum Kind { Split, ToMonday, DaysOff, FeastDays };
    const char* code;
    const char* title;
    int from;  // first year mended
    Kind kind;
};
inline constexpr MendedRow kMendedRows[] = {
    // A holiday of several days that was one entry, or whose further days lived only in its
    // title: one entry per day now, so the old day keeps an entry.
    {"AN", "Christmas Day(25~26)", 0, MendedRow::Split},
    {"AN", "Easter and Easter Monday", 0, MendedRow::Split},
    {"LT", "Christmas Day(25~26)", 0, MendedRow::Split},
    {"RO", "Christmas Day(25~26)", 0, MendedRow::Split},
    {"RO", "New Year's Day(Jan 1~2)", 0, MendedRow::Split},
    {"KR", "Seol-nal(2.13~15)", 0, MendedRow::Split},
    {"KR", "Seol-nal(2.2~4)", 0, MendedRow::Split},
    {"KR", "Harvest Moon Festival(Sep 21~23)", 0, MendedRow::Split},
    {"KR", "Harvest Moon Festival(~ Sep 13)", 0, MendedRow::Split},
    {"VE", "Carnival(Monday & Tuesday)", 0, MendedRow::Split},
    // Holy Week and the August festivals become the days the law gives (Thursday to Saturday,
    // 6 August); Holy Week's Palm Sunday and 1 August are not among them.
    {"SV", "Holy Week", 0, MendedRow::DaysOff},
    {"SV", "August Festivals(Aug 1~7)", 0, MendedRow::DaysOff},
    {"VE", "Holy Week", 0, MendedRow::DaysOff},
    // Moved to a Monday: the same title within the week.
    {"CO", "Ascension of Jesus", 1984, MendedRow::ToMonday},
    {"CO", "Corpus Christi", 1984, MendedRow::ToMonday},
    {"CO", "Sacred Heart", 1984, MendedRow::ToMonday},
    {"JM", "National Heroes' Day", 0, MendedRow::ToMonday},
    {"CL", "St. Peter and St. Paul", 2000, MendedRow::ToMonday},
    {"CL", "Columbus Day", 2000, MendedRow::ToMonday},
    {"MX", "Constitution Day", 2006, MendedRow::ToMonday},
    {"MX", "Benito Juárez's Birthday", 2006, MendedRow::ToMonday},
    {"MX", "Revolution Day", 2006, MendedRow::ToMonday},
    // Islamic feasts with the law's number of days: the eve is half a day of its own (TR), the
    // first day no longer on the eve (PK), days beyond the law's count gone (SA, QA, AE).
    {"TR", "Ramadan Feast", 0, MendedRow::FeastDays},
    {"TR", "Sacrifice Feast", 0, MendedRow::FeastDays},
    {"PK", "Eidul Fitr(End of Ramadan)", 0, MendedRow::FeastDays},
    {"PK", "Eidul Fitr Holiday", 0, MendedRow::FeastDays},
    {"SA", "Eid al Fitr Holiday", 2006, MendedRow::FeastDays},
    {"SA", "Eid al Adha Holiday", 2006, MendedRow::FeastDays},
    {"QA", "Eid al Fitr", 2005, MendedRow::FeastDays},
    {"QA", "Eid al Adha Holiday", 2005, MendedRow::FeastDays},
    {"AE", "Eid al Adha Holiday", 2019, MendedRow::FeastDays},
};

// Titles the mended rows add to a country's lists: the further days of a holiday, the days a
// split title named, and the rows that were missing.
struct MendedAddition {
    const char* code;
    const char* title;  // the whole title, or with an ending its beginning (a year suffix between)
    const char* ending = nullptr;
};
inline constexpr MendedAddition kMendedAdditions[] = {
    // several days off: one entry per day
    {"AN", "Easter Sunday"},
    {"AN", "Easter Monday"},
    {"AN", "Whit Monday"},
    {"AN", "Christmas Day"},
    {"AN", "Second Day of Christmas"},
    {"CN", "National Day (day 2)"},
    {"CN", "National Day (day 3)"},
    {"HK", "The Chinese New Year (day 2)"},
    {"HK", "The Chinese New Year (day 3)"},
    {"KR", "Seol-nal(New Year)"},
    {"KR", "Seol-nal(New Year) (day before)"},
    {"KR", "Seol-nal(New Year) (day after)"},
    {"KR", "Harvest Moon Festival"},
    {"KR", "Harvest Moon Festival (day before)"},
    {"KR", "Harvest Moon Festival (day after)"},
    {"LT", "Christmas Day"},
    {"LT", "Second Day of Christmas"},
    {"RO", "New Year's Day"},
    {"RO", "New Year's Day (day 2)"},
    {"RO", "Christmas Day"},
    {"RO", "Second Day of Christmas"},
    {"SG", "The Chinese New Year (day 2)"},
    {"SV", "Maundy Thursday"},
    {"SV", "Good Friday"},
    {"SV", "Holy Saturday"},
    {"SV", "Feast of the Divine Saviour of the World"},
    {"TW", "The Chinese New Year (day 2)"},
    {"TW", "The Chinese New Year (day 3)"},
    {"VE", "Carnival Monday"},
    {"VE", "Carnival Tuesday"},
    {"VE", "Maundy Thursday"},
    {"VE", "Good Friday"},
    {"VE", "Christmas Day"},
    // moved to Mondays (the entry on its new day) and rows that were missing
    {"CO", "Ascension of Jesus"},
    {"CO", "Corpus Christi"},
    {"CO", "Sacred Heart"},
    {"JM", "National Heroes' Day"},
    {"CL", "St. Peter and St. Paul"},
    {"CL", "Columbus Day"},
    {"MX", "Constitution Day"},
    {"MX", "Benito Juárez's Birthday"},
    {"MX", "Revolution Day"},
    {"EE", "Day of Restoration of Independence"},
    {"PY", "National Independence Day"},
    {"LT", "Easter Monday"},
    {"RO", "Easter Monday"},
    {"IL", "Pesach* (day 7)"},
    {"IL", "Rosh HaShanah*(", ") (day 2)"},
    {"PL", "Pentecost"},
    {"PL", "Corpus Christi"},
    // the Islamic feasts' days by the law's count
    {"TR", "Ramadan Feast Eve (half day)"},
    {"TR", "Ramadan Feast"},
    {"TR", "Ramadan Feast (day 2)"},
    {"TR", "Ramadan Feast (day 3)"},
    {"TR", "Sacrifice Feast Eve (half day)"},
    {"TR", "Sacrifice Feast"},
    {"TR", "Sacrifice Feast (day 2)"},
    {"TR", "Sacrifice Feast (day 3)"},
    {"TR", "Sacrifice Feast (day 4)"},
    {"EG", "Ramadan Feast (day 2)"},
    {"EG", "Ramadan Feast (day 3)"},
    {"EG", "Arafat Day"},
    {"EG", "Sacrifice Feast (day 2)"},
    {"EG", "Sacrifice Feast (day 3)"},
    {"PK", "Eidul Fitr(End of Ramadan)"},
    {"PK", "Eidul Fitr Holiday"},
    {"PK", "Eidul Azha Holiday"},
    {"BD", "Eid-ul-Azha Holiday"},
};

// How an entry of an old list that is gone from today's list was mended, or none when it was
// not: a split row keeps an entry on the day, a Monday rule keeps the title within the week.
inline std::optional<MendedRow::Kind> mendedAway(const std::string& code, int year, const std::string& title,
                                                 const std::optional<CalendarDay>& date,
                                                 const HolidayList& list) {
    if (!date) return std::nullopt;
    for (const auto& m : kMendedRows) {
        if (code != m.code || title != m.title || year < m.from) continue;
        const bool keptDay =
            std::any_of(list.begin(), list.end(), [&](const HolidayEntry& e) { return e.date == date; });
        const bool withinWeek = std::any_of(list.begin(), list.end(), [&](const HolidayEntry& e) {
            return e.title == title && e.date && std::abs(e.date->daysSince(*date)) <= 7;
        });
        if (m.kind == MendedRow::DaysOff || m.kind == MendedRow::FeastDays ||
            (m.kind == MendedRow::Split && keptDay) || (m.kind == MendedRow::ToMonday && withinWeek))
            return m.kind;
    }
    return std::nullopt;
}

// Whether a title is one the mended rows add to the country's lists.
inline bool mendedAddition(const std::string& code, const std::string& title) {
    return std::any_of(std::begin(kMendedAdditions), std::end(kMendedAdditions),
                       [&](const MendedAddition& a) {
                           if (code != a.code) return false;
                           if (!a.ending) return title == a.title;
                           const std::string begin = a.title, end = a.ending;
                           return title.size() > begin.size() + end.size() && title.rfind(begin, 0) == 0 &&
                                  title.compare(title.size() - end.size(), end.size(), end) == 0;
                       });
}

}  // namespace pk::test
