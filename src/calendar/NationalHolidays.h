#pragma once
// The national holidays of the 98 countries of the country list: for a country index and a
// year, the country's holiday list in its builder's order (the Holidays tool sorts it).
//
// One builder per country, bound to the country index by a dispatch table. Most builders are a
// row of HolidayItems (title key + date rule, see HolidayRule), evaluated by the shared steps of
// buildFromRows(); Israel reads the Jewish holiday table and India the bundled India list
// (2006-2011) or its row of computed days (every other year).
//
// Titles are looked up in the string table "holidays"; an item whose rule gives no day for the
// year is left out. A holiday whose rule has days in lieu ("observed") is followed by its day in
// lieu, titled "{holiday} (observed)", in the years it falls on such a weekday. Days are
// calendar days, so a list is the same in every time zone.

#include "calendar/HolidayEntry.h"
#include "calendar/HolidayRule.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pk {

class NationalHolidays {
public:
    NationalHolidays() = delete;

    static constexpr int kCountryCount = 98;
    // The years the rules are evaluated for: four-digit civil years, as days are written and
    // as the Hebrew calendar behind Israel's list is computed.
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;
    static bool yearInRange(int year) { return year >= kFirstYear && year <= kLastYear; }

    // The holiday list of that country and year; none for an index outside 0-97, for a year
    // outside kFirstYear-kLastYear and for India when the India list resource is missing.
    static std::optional<HolidayList> holidaysForIndexOfCountry(int index, int year);

    // ---- builders -------------------------------------------------------------------------

    using Builder = std::optional<HolidayList> (*)(int year);
    // The dispatch table: one builder per country index.
    static const std::array<Builder, kCountryCount>& builders();

    // The shared building steps over a row: every item in order, title looked up (plus the
    // Hijri year suffix where the rule asks for it, plus the item's suffix), entry appended
    // unless the rule gives no day; then the days in lieu, each after its holiday's entry
    // (one of the year before or after that falls in this year at the start or the end).
    static HolidayList buildFromRows(std::span<const HolidayItem> items, std::span<const HolidayRule> rules,
                                     int year);
    static std::vector<HolidayRule> parseRows(std::span<const HolidayItem> items);
    // The entries of one day a rule gives: one per day off, titled "(day 2)" and so on after
    // the first, "(half day)" for an afternoon off, and "(estimated)" for a day that waits for
    // the moon's sighting in a year whose days have not been announced.
    // With spillOnly only the days of a holiday of the year before that fall in this year.
    static void appendDaysOff(HolidayList& list, const std::string& title, const HolidayRule::Result& day,
                              int year, bool spillOnly = false);
    // Whether a rule gives several days off, which may run into the next year.
    static bool spansYearEnd(const HolidayRule& rule);
    // The last year whose sighted Islamic feast days the rows were checked against; later years
    // show the computed calendar as an estimate.
    static constexpr int kLastYearOfAnnouncedFeasts = 2026;

    // A builder made of a row table (the rules are parsed once per table).
    template <const auto& Rows> static std::optional<HolidayList> rowsBuilder(int year) {
        static const std::vector<HolidayRule> rules = parseRows(Rows);
        return buildFromRows(Rows, rules, year);
    }

    // Israel: the 14 Jewish holidays of the year from JewishHolidayTable (2000-9999, the Rosh
    // HaShanah title followed by the Hebrew year); any earlier or later year one notice entry.
    static std::optional<HolidayList> israel(int year);
    // India: the list of the year from the bundled resource "indian.plist" (2006-2011; none
    // when the resource is missing or unreadable); any other year the row of computed days
    // (computedIndia, NationalHolidayRows.cpp).
    static std::optional<HolidayList> india(int year);
    static std::optional<HolidayList> computedIndia(int year);

    // Title texts.
    static constexpr const char* kJewishNotice = "Jewish Holidays (2000~2049 only)";
    static constexpr const char* kIndianNotice = "Indian Holidays (2006~2011 only)";  // no longer shown
};

}  // namespace pk
