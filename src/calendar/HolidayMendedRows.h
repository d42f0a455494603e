#pragma once
// Test helper: the rows mended since the lists of testdata/ were written, each by the law it
// follows (see the rows' comments), so that the tests over those lists can tell a mended entry
// from a lost one.

#include "calendar/CalendarDay.h"
#include "calendar/HolidayEntry.h"
#include "calendar/HolidayListFixture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace pk::test {

// Rows mended since the lists were written, each by the law it follows (see the rows' comments).
struct MendedRow {
    // Split: one entry per day off; ToMonday: a Monday rule; DaysOff: the days the law gives
    // instead of the row's; FeastDays: the law's number of Islamic feast days; DayInLieu: the
    // holiday keeps its day and gets a day in lieu; FrozenRow: a row that sat on one Gregorian
    // day every year; India: the computed list instead of a notice.
    enum Kind { Split, ToMonday, DaysOff, FeastDays, DayInLieu, FrozenRow, India, kKinds };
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
    {"PE", "Independence Day(July 28~29)", 0, MendedRow::Split},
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
    {"MY", "King's Birthday", 2020, MendedRow::ToMonday},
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
    {"PE", "Independence Day"},
    {"PE", "Independence Day (day 2)"},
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
    {"MY", "King's Birthday"},
    {"EE", "Day of Restoration of Independence"},
    {"BD", "Ashura(Muharrum)"},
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

// Countries whose holidays keep their day and get a day in lieu (or simply keep their day)
// instead of being moved by a weekend rule.
inline bool keepsDaysWithDaysInLieu(const std::string& code) {
    static const std::set<std::string> codes = {"GB", "AU", "NZ", "KE", "HK", "US", "UA", "LV",
                                                "SG", "ZA", "PA", "PE", "VE", "UY", "HT"};
    return codes.count(code) > 0;
}

// Countries that only gained days in lieu: Seollal's and Chuseok's (KR), the Labour Code's (RU),
// Sunday holidays' (MY).
inline bool gainsDaysInLieu(const std::string& code) {
    return keepsDaysWithDaysInLieu(code) || code == "KR" || code == "RU" || code == "MY";
}

// Rows that sat on one Gregorian day every year: one-off days now kept to their year, lunar
// feasts now moving with their calendars, and day lists of a few years now computed beyond them.
inline bool wasFrozenRow(const std::string& code, const std::string& title) {
    static const std::set<std::pair<std::string, std::string>> rows = {
        {"AE", "Public Sector Holiday (Death of Umm al-Quwain ruler)"},
        {"TH", "Emergency Public Holiday"},
        {"TH", "Emergency Public Holiday(Bangkok and neighboring provinces)"},
        {"TH", "Nationwide Bank Holiday"},
        {"BD", "Shab e-Barat(Ascension of the Prophet)"},
        {"BD", "Sri Krishna Janamashtami"},
        {"BD", "Public Holiday for Shab-e-Qadar(Night of Destiny)"},
        {"BD", "Durga Puja(Bijoya Dashami)"},
        {"MU", "Thaipoosam Cavadee"},
        {"MU", "Maha Shivaratree"},
        {"MU", "Ougadi"},
        {"MU", "Ganesh Chathurthi"},
        {"MU", "Divali (Festival of Lights)"},
        {"MY", "Deepavali"},
        {"SG", "Deepavali"},
        {"ID", "Hari Raya Nyepi Tahun Baru (Hindu New Year)"},
        {"CN", "Qingming Festival"},
        {"HK", "Ching Ming Festival"},
        {"MO", "Cheng Ming Festival(Tomb Sweeping Day)"},
    };
    return rows.count({code, title}) > 0;
}

// How an entry of an old list that is gone from today's list was mended, or none when it was
// not: a split row keeps an entry on the day, a Monday rule keeps the title within the week, a
// holiday with a day in lieu is back on its own day or its day in lieu is "(observed)" near it.
inline std::optional<MendedRow::Kind>
mendedAway(const std::string& code, int year, const HolidayListFixture::Entry& old, const HolidayList& list) {
    if (code == "IN" && !old.date) return MendedRow::India;  // the notice gave way to the computed list
    if (wasFrozenRow(code, old.title)) return MendedRow::FrozenRow;
    if (!old.date) return std::nullopt;
    const CalendarDay& date = *old.date;
    for (const auto& m : kMendedRows) {
        if (code != m.code || old.title != m.title || year < m.from) continue;
        // (or the day a weekend rule had moved it from)
        const bool keptDay = std::any_of(list.begin(), list.end(), [&](const HolidayEntry& e) {
            return e.date == date || (old.original && e.date == old.original);
        });
        const bool withinWeek = std::any_of(list.begin(), list.end(), [&](const HolidayEntry& e) {
            return e.title == old.title && e.date && std::abs(e.date->daysSince(date)) <= 7;
        });
        if (m.kind == MendedRow::DaysOff || m.kind == MendedRow::FeastDays ||
            (m.kind == MendedRow::Split && keptDay) || (m.kind == MendedRow::ToMonday && withinWeek))
            return m.kind;
    }
    if (!keepsDaysWithDaysInLieu(code)) return std::nullopt;
    // The holiday back on its own day (the day it was moved from, or within the three days a
    // plain weekend rule moves one), or a day in lieu the rows listed by hand ("Christmas Day
    // Public Holiday") now given by the rule as "... (observed)" on that day or near it.
    auto near = [&](const CalendarDay& d) {
        return std::abs(d.daysSince(date)) <= 3 || (old.original && d == *old.original);
    };
    const std::string observed = old.title.substr(0, old.title.rfind(" Public Holiday")) + " (observed)";
    for (const auto& e : list) {
        if (!e.date) continue;
        if ((e.title == old.title || e.title == observed) && near(*e.date)) return MendedRow::DayInLieu;
        if (*e.date == date && e.title.ends_with(" (observed)")) return MendedRow::DayInLieu;
    }
    return std::nullopt;
}

// Whether an entry of today's list that the old list of its year lacks comes from a mended row.
inline bool mendedAddition(const std::string& code, const HolidayEntry& entry,
                           std::span<const HolidayListFixture::Entry> old) {
    const std::string& title = entry.title;
    if (code == "IN") return true;
    if (wasFrozenRow(code, title)) return true;
    const bool listed =
        std::any_of(std::begin(kMendedAdditions), std::end(kMendedAdditions), [&](const MendedAddition& a) {
            if (code != a.code) return false;
            if (!a.ending) return title == a.title;
            const std::string begin = a.title, end = a.ending;
            return title.size() > begin.size() + end.size() && title.rfind(begin, 0) == 0 &&
                   title.compare(title.size() - end.size(), end.size(), end) == 0;
        });
    if (listed) return true;
    if (!gainsDaysInLieu(code) || !entry.date) return false;
    // a day in lieu, or a holiday back on its own day from the day a weekend rule moved it to
    if (title.ends_with(" (observed)")) return true;
    if (!keepsDaysWithDaysInLieu(code)) return false;
    for (const auto& o : old)
        if (o.title == title && o.date &&
            (std::abs(o.date->daysSince(*entry.date)) <= 3 || o.original == entry.date))
            return true;
    return false;
}

}  // namespace pk::test
