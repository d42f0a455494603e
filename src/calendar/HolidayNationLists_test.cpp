// The Holidays tool's rules: the chosen-countries file and its repairs, the per-year lists in
// display order, the upcoming-holiday searches, the Add screen's selection and the year strip.
#include "calendar/HolidayCountry.h"
#include "calendar/HolidayCountrySelection.h"
#include "calendar/HolidayNationLists.h"
#include "calendar/HolidayNationsFile.h"
#include "calendar/HolidayYearStrip.h"

#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace pk {
namespace {

using Codes = std::vector<std::string>;

CalendarDay day(int y, int m, int d) { return CalendarDay{y, m, d}; }

Codes fileCodes(const std::string& path) {
    Codes codes;
    const auto value = PlistFile::read(path);
    if (!value || !value->isArray()) return {"<unreadable>"};
    for (const auto& v : value->asArray()) codes.push_back(v.isString() ? v.asString() : "<not a string>");
    return codes;
}

// ---- chosen-countries file -------------------------------------------------------------------

TEST(HolidayNationsFile, FirstStartPutsTheRegionInFront) {
    struct Case {
        std::string region;
        Codes expected;
    };
    const std::vector<Case> cases = {
        {"DE", {"DE", "US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"}},
        {"JP", {"JP", "US", "GB", "FR", "IT", "KR", "IL", "SA"}},
        {"US", {"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"}},
        {"SA", {"SA", "US", "GB", "FR", "IT", "KR", "JP", "IL"}},
        {"ZZ", {"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"}},  // not a country of the list
        {"", {"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"}},
    };
    for (const auto& c : cases) {
        test::TempHome home;
        const std::string path = home.path() + "/holidayNations.db";
        EXPECT_EQ(HolidayNationsFile::readChosenNations(path, c.region), c.expected) << c.region;
        EXPECT_EQ(fileCodes(path), c.expected) << c.region;
    }
}

// Files a user may bring along (older versions, backups, damage): never a crash, always a list
// the screens can show, and the repaired list written back.
TEST(HolidayNationsFile, RepairsOldAndHostileFiles) {
    const Codes defaults = HolidayNationsFile::defaultList("US");
    const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    struct Case {
        const char* name;
        std::string bytes;
        Codes expected;
    };
    const std::vector<Case> cases = {
        // Indexes of the country list: 81 is the United States, 64 South Korea, 72 South Africa.
        {"old form",
         xmlHead + "<array><integer>81</integer><integer>64</integer></array></plist>",
         {"US", "KR"}},
        {"old form as digit strings",
         xmlHead + "<array><string>81</string><string>72</string></array></plist>",
         {"US", "ZA"}},
        {"old form, junk dropped",
         xmlHead + "<array><integer>81</integer><integer>-1</integer><integer>500</integer>"
                   "<string>x</string><real>64</real><dict/><string>FR</string>"
                   "<integer>81</integer></array></plist>",
         {"US", "KR", "FR"}},
        {"empty array", xmlHead + "<array/></plist>", defaults},
        {"only junk",
         xmlHead + "<array><integer>-1</integer><integer>500</integer><string>x</string></array></plist>",
         defaults},
        {"root not an array", xmlHead + "<dict><key>US</key><true/></dict></plist>", defaults},
        {"binary garbage", std::string("\x00\xff\x13plist\x01\x02\xfe", 11), defaults},
        {"empty file", "", defaults},
        {"new form with unknown and junk",
         xmlHead + "<array><string>FR</string><string>XX</string><integer>3</integer>"
                   "<string></string><string>JP</string></array></plist>",
         {"FR", "XX", "JP"}},
    };
    for (const auto& c : cases) {
        test::TempHome home;
        const std::string path = home.path() + "/holidayNations.db";
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(HolidayNationsFile::readChosenNations(path, "US"), c.expected) << c.name;
        EXPECT_EQ(fileCodes(path), c.expected) << c.name;
        // Read again: nothing left to repair, the same list.
        EXPECT_EQ(HolidayNationsFile::readChosenNations(path, "US"), c.expected) << c.name;
    }
}

// ---- lists of a year -------------------------------------------------------------------------

TEST(HolidayNationLists, UnknownCodesAreLeftOutSoHeadersStayPaired) {
    const HolidayNationLists lists({"XX", "AR", "", "KR"}, 2011, true);
    ASSERT_EQ(lists.countOfNation(), 2);
    EXPECT_EQ(lists.codeForNation(0), "AR");
    EXPECT_EQ(lists.codeForNation(1), "KR");
    EXPECT_EQ(lists.codeForNation(2), "");
    EXPECT_EQ(lists.countOfHolidaysForNation(5), 0);
    EXPECT_EQ(lists.titleForNation(0, 999), "");
    EXPECT_FALSE(lists.dateForNation(-1, 0));
}

TEST(HolidayNationLists, ArgentinaShowsTheMovedColumbusDay) {
    const HolidayNationLists lists({"AR"}, 2011, true);
    bool found = false;
    for (int k = 0; k < lists.countOfHolidaysForNation(0); ++k) {
        if (lists.titleForNation(0, k) != Strings::tr("holidays", "Columbus Day")) continue;
        found = true;
        EXPECT_EQ(lists.dateForNationOriginalDate(0, k), day(2011, 10, 12));
        ASSERT_TRUE(lists.dateForNation(0, k));
        EXPECT_NE(*lists.dateForNation(0, k), day(2011, 10, 12));
    }
    EXPECT_TRUE(found);
    // Entries that were not moved have no original day.
    EXPECT_FALSE(lists.dateForNationOriginalDate(0, 0));
}

TEST(HolidayNationLists, SortsByDayOrByTitle) {
    for (bool byDate : {true, false}) {
        const HolidayNationLists lists({"US", "DE", "KR"}, 2024, byDate, "en_US");
        for (int n = 0; n < lists.countOfNation(); ++n) {
            for (int k = 1; k < lists.countOfHolidaysForNation(n); ++k) {
                if (byDate) {
                    EXPECT_LE(*lists.dateForNation(n, k - 1), *lists.dateForNation(n, k));
                } else {
                    std::string a = lists.titleForNation(n, k - 1), b = lists.titleForNation(n, k);
                    for (auto& ch : a) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    for (auto& ch : b) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    EXPECT_LE(a, b) << lists.codeForNation(n);
                }
            }
        }
    }
}

// ---- upcoming holidays -----------------------------------------------------------------------

TEST(HolidayNationLists, HolidayTodayCountsForOneCountryButNotForTheDashboardRow) {
    const CalendarDay christmas = day(2024, 12, 25);
    const auto one = HolidayNationLists::getUpcomingHolidays(1, "US", christmas);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].day, christmas);
    EXPECT_EQ(one[0].code, "US");

    const HolidayNationLists lists({"US"}, 2024, true);
    const auto many = lists.getUpcomingHolidays(5, christmas);
    for (const auto& h : many) EXPECT_GT(h.day, christmas) << h.title;
}

TEST(HolidayNationLists, PerCountrySearchFollowsTheDates) {
    // From 25 March 2024 the next two US holidays are Easter (31 March) and what follows it,
    // whatever order the builder lists them in.
    const auto us = HolidayNationLists::getUpcomingHolidays(2, "US", day(2024, 3, 25));
    ASSERT_EQ(us.size(), 2u);
    EXPECT_EQ(us[0].day, day(2024, 3, 31));
    EXPECT_LE(us[0].day, us[1].day);

    // Nothing left in Britain after Boxing Day: the next year's first holidays.
    const auto gb = HolidayNationLists::getUpcomingHolidays(3, "GB", day(2024, 12, 27));
    ASSERT_EQ(gb.size(), 3u);
    EXPECT_EQ(gb[0].day, day(2025, 1, 1));

    // Running on through the years, always in date order.
    const auto kr = HolidayNationLists::getUpcomingHolidays(40, "KR", day(2023, 6, 1));
    ASSERT_EQ(kr.size(), 40u);
    for (std::size_t i = 1; i < kr.size(); ++i) EXPECT_LE(kr[i - 1].day, kr[i].day);
    EXPECT_GE(kr.back().day.year, 2025);

    EXPECT_TRUE(HolidayNationLists::getUpcomingHolidays(5, "XX", day(2024, 1, 1)).empty());
    EXPECT_TRUE(HolidayNationLists::getUpcomingHolidays(0, "US", day(2024, 1, 1)).empty());
    // Israel before its holidays are known: a notice only, nothing upcoming (and the search ends).
    EXPECT_TRUE(HolidayNationLists::getUpcomingHolidays(5, "IL", day(1998, 1, 1)).empty());
    // Past the table's last year the Hebrew calendar carries the search on, in date order.
    const auto il = HolidayNationLists::getUpcomingHolidays(1000, "IL", day(2049, 1, 1));
    ASSERT_EQ(il.size(), 1000u);
    for (std::size_t i = 1; i < il.size(); ++i) EXPECT_LE(il[i - 1].day, il[i].day);
}

TEST(HolidayNationLists, DashboardRowTakesTheFirstUpcomingInDisplayOrder) {
    // English titles, whose alphabetical order differs from the order of the days.
    struct English {
        English() { Strings::setLanguage("en"); }
        ~English() { Strings::setLanguage(""); }
    } english;
    const CalendarDay today = day(2024, 3, 1);
    const HolidayNationLists byDate({"XX", "US", "KR", "GB"}, 2024, true);
    const auto nearest = byDate.getUpcomingHolidays(2, today);
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[0].code, "US");
    EXPECT_EQ(nearest[1].code, "KR");  // the code of its own list, not of the position in the input

    const HolidayNationLists byTitle({"US"}, 2024, false, "en_US");
    const auto first = byTitle.getUpcomingHolidays(9, today);
    ASSERT_EQ(first.size(), 1u);
    // The first title after today in alphabetical order, not the nearest day.
    for (int k = 0; k < byTitle.countOfHolidaysForNation(0); ++k) {
        if (byTitle.dateForNation(0, k) > today) {
            EXPECT_EQ(first[0].title, byTitle.titleForNation(0, k));
            break;
        }
    }
    EXPECT_NE(first[0].day, nearest[0].day);
}

// ---- Add screen ------------------------------------------------------------------------------

TEST(HolidayCountrySelection, RefusesToUncheckTheLastCountry) {
    const int us = HolidayCountry::indexOfCode("US");
    HolidayCountrySelection selection({"US"});
    EXPECT_TRUE(selection.isChecked(us));
    EXPECT_FALSE(selection.toggle(us));
    EXPECT_TRUE(selection.isChecked(us));
    EXPECT_FALSE(selection.toggle(-1));
    EXPECT_FALSE(selection.toggle(98));
}

TEST(HolidayCountrySelection, SavingPutsNewCountriesFirstInListOrder) {
    HolidayCountrySelection selection({"US", "XX", "GB", "FR"});
    ASSERT_TRUE(selection.toggle(HolidayCountry::indexOfCode("GB")));  // unchecked
    ASSERT_TRUE(selection.toggle(HolidayCountry::indexOfCode("KR")));  // checked
    ASSERT_TRUE(selection.toggle(HolidayCountry::indexOfCode("AR")));  // checked (index 0)
    EXPECT_EQ(selection.apply({"US", "XX", "GB", "FR"}), (Codes{"AR", "KR", "US", "XX", "FR"}));
}

TEST(HolidayCountrySelection, DisplayListCoversTheCountryListAndSearchIgnoresCase) {
    const auto sections = HolidayCountrySelection::displayList();
    const auto letters = HolidayCountrySelection::indexLetters();
    ASSERT_EQ(sections.size(), letters.size());
    std::size_t names = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].letter, letters[i]);
        for (const auto& name : sections[i].names) {
            EXPECT_EQ(name.substr(0, sections[i].letter.size()), sections[i].letter);
            EXPECT_FALSE(HolidayCountry::codeForName(name).empty()) << name;
        }
        names += sections[i].names.size();
    }
    EXPECT_EQ(names, HolidayCountry::rows().size());
    const auto found = HolidayCountrySelection::search(sections, "KOR");
    EXPECT_NE(std::find(found.begin(), found.end(), HolidayCountry::nameForCode("KR")), found.end());
    for (const auto& name : found) EXPECT_NE(name.find("Kor"), std::string::npos) << name;
    EXPECT_TRUE(HolidayCountrySelection::search(sections, "qqq").empty());
    EXPECT_EQ(HolidayCountrySelection::search(sections, "").size(), names);
}

// ---- year strip ------------------------------------------------------------------------------

TEST(HolidayYearStrip, DragsAndTaps) {
    struct Case {
        double start, release, travelled;
        int expected;
    };
    const std::vector<Case> cases = {
        {250, 120, 130, 2},                                    // dragged 130 points to the left
        {120, 250, 130, -2},                                   // and to the right
        {200, 180, 20, 0},                                     // 20 points: back where it was
        {225, 224, 3, 1},                                      // a tap on the label right of the centre
        {97, 96, 3, -1},                                       // a tap on the label left of the centre
        {160, 160, 0, 0},                                      // the centre label
        {128, 128, 0, 0},                                      // the centre label's left edge
        {127, 127, 0, -1},                                     // just left of it
        {191, 191, 0, 0},    {192, 192, 0, 1}, {5, 5, 0, -2},  // near the strip's left end
        {318, 318, 4, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HolidayYearStrip::yearAfterTouch(2011, c.start, c.release, c.travelled), 2011 + c.expected)
            << c.start << " -> " << c.release;
}

TEST(HolidayYears, NothingBeyondTheYearsOfTheRules) {
    const int us = HolidayCountry::indexOfCode("US");
    EXPECT_TRUE(NationalHolidays::holidaysForIndexOfCountry(us, 9999));
    EXPECT_FALSE(NationalHolidays::holidaysForIndexOfCountry(us, 10000));
    EXPECT_FALSE(NationalHolidays::holidaysForIndexOfCountry(us, 0));
    // Upcoming holidays from the last weeks of 9999 stop at its end.
    const auto upcoming = HolidayNationLists::getUpcomingHolidays(5, "US", CalendarDay{9999, 12, 1});
    ASSERT_FALSE(upcoming.empty());
    EXPECT_EQ(upcoming.back().day.year, 9999);
    EXPECT_EQ(HolidayNationLists::getUpcomingHolidays(5, "US", CalendarDay{9999, 12, 31}).size(),
              1u);  // that day
    // The year strip does not page past either end.
    EXPECT_EQ(HolidayYearStrip::yearAfterTouch(9998, 250, 120, 130), 9999);
    EXPECT_EQ(HolidayYearStrip::yearAfterTouch(2, 120, 250, 130), 1);
}

}  // namespace
}  // namespace pk
