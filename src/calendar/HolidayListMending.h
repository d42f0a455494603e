#pragma once
// Test helper: the classes of mended rows that may change an entry of the recorded holiday lists
// (see HolidayListFixture): holidays that keep their day and get a day in lieu of their own,
// rows that sat on one Gregorian day every year, and India's computed list.

#include "calendar/HolidayEntry.h"
#include "calendar/HolidayListFixture.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace pk::test {

enum class Mending { None, DayInLieu, FrozenRow, India };

// Countries whose holidays keep their day and get a day in lieu (or simply keep their day)
// instead of being moved by a weekend rule.
inline bool keepsDaysWithDaysInLieu(const std::string& code) {
    static const std::set<std::string> codes = {"GB", "AU", "NZ", "KE", "HK", "US", "UA", "LV",
                                                "SG", "ZA", "PA", "PE", "VE", "UY", "HT"};
    return codes.count(code) > 0;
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
    };
    return rows.count({code, title}) > 0;
}

// Why an entry of a recorded list is no longer in today's list of that country and year.
inline Mending whyGone(const std::string& code, const HolidayListFixture::Entry& old,
                       const HolidayList& list) {
    if (code == "IN" && !old.date) return Mending::India;  // the notice gave way to the computed list
    if (wasFrozenRow(code, old.title)) return Mending::FrozenRow;
    if (!keepsDaysWithDaysInLieu(code) || !old.date) return Mending::None;
    // The holiday back on its own day (the day it was moved from, or within the three days a
    // plain weekend rule moves one), or a day in lieu the rows listed by hand ("Christmas Day
    // Public Holiday") now given by the rule as "... (observed)" on that day or near it.
    auto near = [&](const CalendarDay& d) {
        return std::abs(d.daysSince(*old.date)) <= 3 || (old.original && d == *old.original);
    };
    const std::string observed = old.title.substr(0, old.title.rfind(" Public Holiday")) + " (observed)";
    for (const auto& e : list) {
        if (!e.date) continue;
        if ((e.title == old.title || e.title == observed) && near(*e.date)) return Mending::DayInLieu;
        if (*e.date == *old.date && e.title.ends_with(" (observed)")) return Mending::DayInLieu;
    }
    return Mending::None;
}

// Why an entry of today's list is not in the recorded list of that country and year.
inline Mending whyNew(const std::string& code, const HolidayEntry& entry) {
    if (code == "IN") return Mending::India;
    if (wasFrozenRow(code, entry.title)) return Mending::FrozenRow;
    // a day in lieu, or a holiday now on its own day
    if (keepsDaysWithDaysInLieu(code)) return Mending::DayInLieu;
    return Mending::None;
}

}  // namespace pk::test
