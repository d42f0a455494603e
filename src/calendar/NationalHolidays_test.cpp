// Holiday lists of the countries, checked entry by entry. The expected days were worked out by
// hand from the rows and a printed calendar (weekdays, Easter and Orthodox Easter dates,
// Korean lunar dates, the Islamic feast days of the tables), never copied from the builders.
// The same binary runs in several time zones: the lists must not change.
#include "calendar/ChineseLunarCalendar.h"
#include "calendar/HolidayCountry.h"
#include "calendar/HolidayListFixture.h"
#include "calendar/HolidayListText.h"
#include "calendar/HolidayMendedRows.h"
#include "calendar/JewishHolidayTable.h"
#include "calendar/KoreanLunarCalendar.h"
#include "calendar/NationalHolidays.h"

#include "foundation/PlistFile.h"
#include "foundation/Resources.h"

#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::expected;
using test::listOf;
using test::render;

TEST(HolidayCountryList, HasTheNinetyEightCountriesInIndexOrder) {
    const auto& rows = HolidayCountry::rows();
    ASSERT_EQ(rows.size(), 98u);
    EXPECT_EQ(HolidayCountry::indexOfCode("AR"), 0);
    EXPECT_EQ(HolidayCountry::indexOfCode("IL"), 37);
    EXPECT_EQ(HolidayCountry::indexOfCode("KR"), 64);
    EXPECT_EQ(HolidayCountry::indexOfCode("IN"), 86);
    EXPECT_EQ(HolidayCountry::indexOfCode("MZ"), 97);
    EXPECT_EQ(HolidayCountry::indexOfCode("XX"), -1);
    EXPECT_EQ(HolidayCountry::indexOfCode("ar"), -1);
    EXPECT_EQ(HolidayCountry::indexOfCode(""), -1);
    EXPECT_EQ(HolidayCountry::codeAtIndex(51), "AN");
    EXPECT_EQ(HolidayCountry::nameAtIndex(51), "Netherlands");
    EXPECT_EQ(HolidayCountry::nameForCode("VI"), "US Virgin Islands");
    EXPECT_EQ(HolidayCountry::codeForName("Ivory Coast"), "CI");
    EXPECT_EQ(HolidayCountry::nameForCode("ZZ"), "");
    EXPECT_EQ(HolidayCountry::codeForName("Atlantis"), "");
    EXPECT_EQ(HolidayCountry::codeAtIndex(98), "");
    EXPECT_EQ(HolidayCountry::nameAtIndex(-1), "");
    // Every code appears once, so lookups by code and by index agree.
    for (int i = 0; i < 98; ++i) {
        EXPECT_EQ(HolidayCountry::indexOfCode(rows[static_cast<std::size_t>(i)].code), i);
        EXPECT_EQ(HolidayCountry::codeForName(rows[static_cast<std::size_t>(i)].name),
                  rows[static_cast<std::size_t>(i)].code);
    }
}

// ---- dispatch -------------------------------------------------------------------------------

TEST(NationalHolidays, DispatchCoversEveryIndexAndNothingElse) {
    EXPECT_FALSE(NationalHolidays::holidaysForIndexOfCountry(-1, 2011));
    EXPECT_FALSE(NationalHolidays::holidaysForIndexOfCountry(98, 2011));
    // Years at and beyond the edges of every table: nothing crashes, every country gives a list
    // whose days lie in or right next to the year.
    for (int year : {1700, 1899, 1900, 1981, 1982, 2005, 2006, 2021, 2022, 2043, 2044, 2100, 2400}) {
        for (int i = 0; i < 98; ++i) {
            auto list = NationalHolidays::holidaysForIndexOfCountry(i, year);
            const std::string code = HolidayCountry::codeAtIndex(i);
            ASSERT_TRUE(list.has_value()) << code << " " << year;
            for (const auto& e : *list) {
                if (!e.date) continue;
                EXPECT_LE(std::abs(e.date->year - year), 1) << code << " " << year << " " << e.title;
            }
        }
    }
}

// ---- the 22 countries ------------------------------------------------------------------------

TEST(NationalHolidays, Argentina2011) {
    // 12 October 2011 is a Wednesday: moved back to the Monday of its week. Carnival and the
    // Day of National Sovereignty are holidays from 2011 and 2010 (holiday_law_changes.tsv).
    EXPECT_EQ(listOf("AR", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-03-07 | Carnival Monday
        2011-03-08 | Carnival Tuesday
        2011-04-21 | Maundy Thursday
        2011-04-22 | Good Friday
        2011-03-24 | Memorial Day
        2011-04-02 | Malvinas Day
        2011-05-01 | Labor Day
        2011-05-25 | Revolución de Mayo
        2011-06-20 | National Flag Day
        2011-07-09 | National Independence Day
        2011-08-15 | Anniversary of the death of General José de San Martín
        2011-10-10 | Columbus Day | 2011-10-12
        2011-11-20 | Day of National Sovereignty
        2011-12-08 | Immaculate Conception
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day
        2011-12-31 | New year's Eve
    )"));
}

TEST(NationalHolidays, Australia2010) {
    EXPECT_EQ(listOf("AU", 2010), expected(R"(
        2010-01-01 | New Year's Day
        2010-01-26 | Australia Day(National Day)
        2010-04-02 | Good Friday
        2010-04-03 | Easter Saturday
        2010-04-04 | Easter Sunday
        2010-04-05 | Easter Monday
        2010-03-01 | Labour Day(WA)
        2010-03-08 | Labour Day(Tas, Vic)
        2010-10-04 | Labour Day(ACT, NSW, SA)
        2010-05-03 | Labour Day(Qld, NT)
        2010-05-09 | Mother's Day
        2010-04-25 | Anzac Day
        2010-04-26 | Anzac Day Public Holiday
        2010-06-14 | Queen's Birthday
        2010-09-05 | Father's Day
        2010-12-25 | Christmas Day
        2010-12-26 | Boxing Day
        2010-12-27 | Christmas Day (observed)
        2010-12-28 | Boxing Day (observed)
    )"));
}

TEST(NationalHolidays, AustraliaDayPublicHolidayOnlyWhenMoved) {
    auto has = [](int year, const std::string& line) {
        return listOf("AU", year).find(line) != std::string::npos;
    };
    EXPECT_TRUE(has(2013, "2013-01-28\tAustralia Day Public Holiday\n"));  // Saturday 26th
    EXPECT_FALSE(has(2012, "Australia Day Public Holiday"));               // Thursday 26th
    // Christmas on a Sunday: Boxing Day keeps Monday, Christmas is made up on Tuesday.
    EXPECT_TRUE(has(2011, "2011-12-27\tChristmas Day (observed)\n"));
    EXPECT_FALSE(has(2011, "Boxing Day (observed)"));
    EXPECT_FALSE(has(2012, "(observed)"));
}

TEST(NationalHolidays, Brazil2012) {
    EXPECT_EQ(listOf("BR", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-02-20 | Carnival Monday
        2012-02-21 | Carnival Tuesday
        2012-02-22 | Ash Wednesday
        2012-04-06 | Good Friday
        2012-04-21 | Tiradentes
        2012-05-01 | Labor Day
        2012-05-13 | Mothers' Day
        2012-06-07 | Corpus Christi
        2012-06-12 | Valentine Day
        2012-06-24 | St. John's Day
        2012-08-12 | Fathers' Day
        2012-09-07 | Independence Day
        2012-10-12 | Our Lady of Aparecida
        2012-11-02 | All Souls Day
        2012-11-15 | Proclamation of the Republic
        2012-12-24 | Christmas Eve
        2012-12-25 | Christmas
        2012-12-31 | New Year's Eve
    )"));
}

TEST(NationalHolidays, Canada2012) {
    EXPECT_EQ(listOf("CA", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-02-14 | Valentine's Day
        2012-02-20 | Alberta Family Day
        2012-03-11 | Daylight Saving Time Begins
        2012-03-17 | St Patrick's Day
        2012-04-01 | April Fool's Day
        2012-04-06 | Good Friday
        2012-04-08 | Easter
        2012-04-09 | Easter Monday
        2012-05-13 | Mother's Day
        2012-06-17 | Father's Day
        2012-05-21 | Victoria Day
        2012-06-24 | Saint Jean Baptiste
        2012-07-01 | Canada Day
        2012-08-06 | Civic Holiday
        2012-08-06 | Alberta Heritage Day
        2012-09-03 | Labour Day
        2012-10-08 | Thanksgiving Day
        2012-10-31 | Halloween
        2012-11-04 | Daylight Saving Time Ends
        2012-11-11 | Remembrance Day
        2012-12-25 | Christmas Day
        2012-12-26 | Boxing Day
    )"));
}

TEST(NationalHolidays, China2011) {
    EXPECT_EQ(listOf("CN", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-02-03 | The Chinese New Year
        2011-02-02 | The Chinese New Year's Eve
        2011-02-14 | Valentine's Day
        2011-02-17 | Lantern Festival
        2011-03-08 | International Women's Day
        2011-03-12 | Arbor Day
        2011-04-01 | April Fool's Day
        2011-04-05 | Qingming Festival
        2011-05-01 | International Worker's Day
        2011-06-06 | Dragon Boat Festival
        2011-05-04 | Youth Day
        2011-05-08 | Mother's Day
        2011-06-01 | International Children's Day
        2011-06-19 | Father's Day
        2011-06-21 | Summer Solstice
        2011-07-01 | The CPC Founding Day
        2011-07-01 | Hong Kong Special Administrative Region Establishment Day
        2011-08-06 | Double Seven Festival
        2011-08-14 | Spirit Festival
        2011-08-01 | Army Day
        2011-09-12 | Mid-Autumn Festival
        2011-09-10 | Teacher's Day
        2011-10-01 | National Day
        2011-10-02 | National Day (day 2)
        2011-10-03 | National Day (day 3)
        2011-10-05 | Double Ninth Festival
        2011-12-22 | Winter Solstice
        2011-12-20 | Macau Special Administrative Region Establishment Day
        2011-12-25 | Christmas Day
    )"));
    const std::string y2012 = listOf("CN", 2012);
    EXPECT_NE(y2012.find("2012-06-20\tSummer Solstice\n"), std::string::npos);
    EXPECT_NE(y2012.find("2012-12-21\tWinter Solstice\n"), std::string::npos);
    const std::string y2021 = listOf("CN", 2021);
    EXPECT_EQ(y2021.find("Solstice"), std::string::npos);
}

TEST(NationalHolidays, Colombia2012) {
    EXPECT_EQ(listOf("CO", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-01-09 | Epiphany | 2012-01-06
        2012-03-19 | Saint Joseph's Day
        2012-04-05 | Moundy Thursday
        2012-04-06 | Good Friday
        2012-05-01 | Labor Day
        2012-05-21 | Ascension of Jesus | 2012-05-17
        2012-06-11 | Corpus Christi | 2012-06-07
        2012-06-18 | Sacred Heart | 2012-06-15
        2012-07-02 | St. Peter and St. Paul | 2012-06-29
        2012-07-20 | Independence Day
        2012-08-07 | Battle of Boyacá
        2012-08-20 | Assumption of Mary | 2012-08-15
        2012-10-15 | Columbus Day | 2012-10-12
        2012-11-05 | All Saints Day | 2012-11-01
        2012-11-12 | Independence of Cartagena | 2012-11-11
        2012-12-08 | Immaculate Conception
        2012-12-25 | Christmas Day
    )"));
    // 6 January 2014 is a Monday: two elements.
    EXPECT_NE(listOf("CO", 2014).find("2014-01-06\tEpiphany\n"), std::string::npos);
}

TEST(NationalHolidays, Egypt2008And2006) {
    EXPECT_EQ(listOf("EG", 2008), expected(R"(
        2008-01-07 | Christmas(Old Calendarists)
        2008-03-01 | Sportsmen's Day
        2008-03-21 | Mother's Day
        2008-04-25 | Sinai Liberation Day
        2008-05-01 | Labor Day
        2008-06-18 | Evacuation Day(Eid el-Galaa)
        2008-07-23 | Revolution Day
        2008-08-15 | Flooding of the Nile(Wafaa Elnil)
        2008-10-06 | Armed Forces Day
        2008-10-21 | Egyptian Naval Day
        2008-10-24 | Suez Day / Popular Resistance Day
        2008-12-23 | Victory Day
        2008-04-28 | Sham El Nessim(Spring Festival)
        2008-12-29 | Islamic New Year(1430)
        2008-01-10 | Islamic New Year(1429)
        2008-03-20 | Prophet Mohamed's Birthday
        2008-10-01 | Ramadan Feast
        2008-10-02 | Ramadan Feast (day 2)
        2008-10-03 | Ramadan Feast (day 3)
        2008-12-07 | Arafat Day
        2008-12-08 | Sacrifice Feast
        2008-12-09 | Sacrifice Feast (day 2)
        2008-12-10 | Sacrifice Feast (day 3)
    )"));
    // 2006: the Ramadan feast and the Prophet's birthday from the Umm al-Qura calendar (no table
    // day); the feast of the Sacrifice twice.
    EXPECT_EQ(listOf("EG", 2006), expected(R"(
        2006-01-07 | Christmas(Old Calendarists)
        2006-03-01 | Sportsmen's Day
        2006-03-21 | Mother's Day
        2006-04-25 | Sinai Liberation Day
        2006-05-01 | Labor Day
        2006-06-18 | Evacuation Day(Eid el-Galaa)
        2006-07-23 | Revolution Day
        2006-08-15 | Flooding of the Nile(Wafaa Elnil)
        2006-10-06 | Armed Forces Day
        2006-10-21 | Egyptian Naval Day
        2006-10-24 | Suez Day / Popular Resistance Day
        2006-12-23 | Victory Day
        2006-04-24 | Sham El Nessim(Spring Festival)
        2006-01-31 | Islamic New Year(1427)
        2006-04-10 | Prophet Mohamed's Birthday
        2006-10-23 | Ramadan Feast
        2006-10-24 | Ramadan Feast (day 2)
        2006-10-25 | Ramadan Feast (day 3)
        2006-12-29 | Arafat Day
        2006-12-30 | Sacrifice Feast
        2006-12-31 | Sacrifice Feast (day 2)
        2006-01-09 | Arafat Day
        2006-01-10 | Sacrifice Feast
        2006-01-11 | Sacrifice Feast (day 2)
        2006-01-12 | Sacrifice Feast (day 3)
    )"));
}

TEST(NationalHolidays, France2012) {
    EXPECT_EQ(listOf("FR", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-02-14 | Valentine's Day
        2012-03-04 | Grand Mother's Day
        2012-04-08 | Easter Day
        2012-04-09 | Easter Monday
        2012-05-01 | Labor Day
        2012-05-08 | V-E Day
        2012-05-17 | Ascension Day
        2012-06-03 | Mother's Day
        2012-05-27 | Pentecost
        2012-06-17 | Father's Day
        2012-05-28 | Whit Monday
        2012-07-14 | Bastille Day
        2012-08-15 | Assumption of Mary
        2012-10-07 | Grand Father's Day
        2012-11-01 | All Saints Day
        2012-11-11 | Armistice Day
        2012-12-25 | Christmas Day
    )"));
}

TEST(NationalHolidays, Germany2011) {
    // 25 December 2011 is a Sunday: 4.Advent on 18 December, 1.Advent on 27 November.
    EXPECT_EQ(listOf("DE", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-01-06 | Epiphany
        2011-02-14 | Valentine's Day
        2011-03-07 | Carnival Monday
        2011-03-08 | Carnival
        2011-03-09 | Ash Wednesday
        2011-04-22 | Good Friday
        2011-04-24 | Easter Day
        2011-04-25 | Easter Monday
        2011-05-01 | Labor Day
        2011-05-08 | Mother's Day
        2011-06-02 | Ascension Day
        2011-06-12 | Whit Sunday
        2011-06-13 | Whit Monday
        2011-06-23 | Corpus Christi
        2011-08-08 | Peace of Augsburg
        2011-08-15 | Assumption Day
        2011-10-03 | German Unity Day
        2011-10-02 | Thanksgiving Day
        2011-10-31 | Halloween
        2011-10-31 | Reformation Day
        2011-11-01 | All Saints Day
        2011-11-13 | Memorial Day
        2011-11-16 | Repentance Day
        2011-11-20 | Sunday in commemoration of the dead
        2011-11-27 | 1.Advent
        2011-12-04 | 2.Advent
        2011-12-04 | Barbara
        2011-12-06 | St Nicholas
        2011-12-11 | 3.Advent
        2011-12-18 | 4.Advent
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day 1
        2011-12-26 | Christmas Day 2
        2011-12-31 | New Year's Eve
    )"));
}

TEST(NationalHolidays, Japan2010) {
    EXPECT_EQ(listOf("JP", 2010), expected(R"(
        2010-01-01 | New Year's Day
        2010-01-11 | Coming-of-Age Day
        2010-02-11 | National Foundation Day
        2010-03-21 | Vernal Equinox
        2010-04-29 | Shōwa Day
        2010-05-03 | Constitution Day
        2010-05-04 | Greenery Day
        2010-05-05 | Children's Day
        2010-07-19 | Marine Day
        2010-09-20 | Respect-for-the-Aged Day
        2010-09-23 | Autumnal Equinox
        2010-10-11 | Health and Sports Day
        2010-11-03 | Culture Day
        2010-11-23 | Labor Thanksgiving Day
        2010-12-23 | The Emperor's Birthday
    )"));
    const std::string y2012 = listOf("JP", 2012);
    EXPECT_NE(y2012.find("2012-03-20\tVernal Equinox\n"), std::string::npos);
    EXPECT_NE(y2012.find("2012-09-22\tAutumnal Equinox\n"), std::string::npos);
}

TEST(NationalHolidays, Israel2001WithTheHebrewCalendarDays) {
    EXPECT_EQ(listOf("IL", 2001), expected(R"(
        2001-02-08 | Tu Bishvat
        2001-03-09 | Purim
        2001-04-08 | Pesach*
        2001-04-14 | Pesach* (day 7)
        2001-04-20 | Yom Ha'Shoah
        2001-04-26 | Yom Ha'atzmaut
        2001-05-11 | Lag Ba'omer
        2001-05-28 | Shavuot*
        2001-07-29 | Tisha B'Av
        2001-09-18 | Rosh HaShanah*(5762)
        2001-09-19 | Rosh HaShanah*(5762) (day 2)
        2001-09-27 | Yom Kippur*
        2001-10-02 | Sukkot*
        2001-10-09 | Shemini Atzeret*
        2001-10-10 | Simchat Torah*
        2001-12-10 | Hanukkah
    )"));
    EXPECT_NE(listOf("IL", 2000).find("2000-09-30\tRosh HaShanah*(5761)\n"), std::string::npos);
    EXPECT_NE(listOf("IL", 2049).find("2049-09-27\tRosh HaShanah*(5810)\n"), std::string::npos);
    // After the table: the Hebrew calendar (see JewishHolidayTable.AgreesWithTheHebrewCalendar).
    EXPECT_NE(listOf("IL", 2050).find("2050-09-17\tRosh HaShanah*(5811)\n"), std::string::npos);
    EXPECT_EQ(listOf("IL", 1999), "-\tJewish Holidays (2000~2049 only)\n");
}

// The arithmetic Hebrew calendar (molad of Tishri and its postponements), written out here
// independently of the table to check every cell of it. Months: 1 Nisan ... 6 Elul, 7 Tishri,
// 8 Heshvan, 9 Kislev, 10 Tevet, 11 Shevat, 12 Adar (Adar I in a leap year), 13 Adar II.
namespace hebrew {

constexpr std::int64_t kEpoch = -1373427;  // 1 Tishri of year 1, in days from 0001-01-01 (day 1)
bool isLeap(std::int64_t y) { return (7 * y + 1) % 19 < 7; }
std::int64_t elapsedDays(std::int64_t y) {
    const std::int64_t months = (235 * y - 234) / 19;
    const std::int64_t parts = 12084 + 13753 * months;
    const std::int64_t day = 29 * months + parts / 25920;
    return (3 * (day + 1)) % 7 < 3 ? day + 1 : day;
}
std::int64_t newYear(std::int64_t y) {
    const std::int64_t delay = elapsedDays(y + 1) - elapsedDays(y) == 356   ? 2
                               : elapsedDays(y) - elapsedDays(y - 1) == 382 ? 1
                                                                            : 0;
    return kEpoch + elapsedDays(y) + delay;
}
int monthLength(std::int64_t y, int m) {
    const std::int64_t yearLength = newYear(y + 1) - newYear(y);
    switch (m) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 13:
        return 29;
    case 12:
        return isLeap(y) ? 30 : 29;
    case 8:
        return yearLength % 10 == 5 ? 30 : 29;
    case 9:
        return yearLength % 10 == 3 ? 29 : 30;
    default:
        return 30;
    }
}
CalendarDay day(std::int64_t y, int m, int d) {
    std::int64_t fixed = newYear(y) + d - 1;
    const int last = isLeap(y) ? 13 : 12;
    if (m < 7) {
        for (int k = 7; k <= last; ++k) fixed += monthLength(y, k);
        for (int k = 1; k < m; ++k) fixed += monthLength(y, k);
    } else {
        for (int k = 7; k < m; ++k) fixed += monthLength(y, k);
    }
    return CalendarDay::fromDayNumber(fixed - 719163);  // 719163: day number of 1970-01-01
}

}  // namespace hebrew

TEST(JewishHolidayTable, AgreesWithTheHebrewCalendar) {
    ASSERT_EQ(hebrew::day(5761, 7, 1), CalendarDay::make(2000, 9, 30));  // a known Rosh HaShanah
    // The table's years, then the computed ones.
    for (int year = 2000; year <= 2200; ++year) {
        const int h = year + 3760;  // the Hebrew year whose spring falls in the year
        const int adar = hebrew::isLeap(h) ? 13 : 12;
        CalendarDay want[14] = {
            hebrew::day(h, 11, 15),    // Tu Bishvat
            hebrew::day(h, adar, 14),  // Purim
            hebrew::day(h, 1, 15),     // Pesach
            hebrew::day(h, 1, 27),     // Yom Ha'Shoah: 27 Nisan
            hebrew::day(h, 2, 5),      // Yom Ha'atzmaut, moved below
            hebrew::day(h, 2, 18),     // Lag Ba'omer
            hebrew::day(h, 3, 6),      // Shavuot
            hebrew::day(h, 5, 9),      // Tisha B'Av, moved below
            hebrew::day(h + 1, 7, 1),  hebrew::day(h + 1, 7, 10), hebrew::day(h + 1, 7, 15),
            hebrew::day(h + 1, 7, 22), hebrew::day(h + 1, 7, 23),  // Rosh HaShanah .. Simchat Torah
            hebrew::day(h + 1, 9, 25),                             // Hanukkah
        };
        // Yom Ha'atzmaut never on Friday or Saturday (brought forward to Thursday), and from
        // 2004 not on Monday (Tuesday instead); Tisha B'Av never on Saturday (Sunday instead).
        const int w = want[4].weekday();
        if (w == 6) want[4] = want[4].addingDays(-1);
        if (w == 7) want[4] = want[4].addingDays(-2);
        if (w == 2 && year >= 2004) want[4] = want[4].addingDays(1);
        if (want[7].weekday() == 7) want[7] = want[7].addingDays(1);
        for (int column = 0; column < 14; ++column) {
            auto md = JewishHolidayTable::day(year, column);
            ASSERT_TRUE(md);
            EXPECT_EQ(CalendarDay::make(year, md->month, md->day).isoString(), want[column].isoString())
                << JewishHolidayTable::kTitles[static_cast<std::size_t>(column)];
        }
    }
    EXPECT_FALSE(JewishHolidayTable::day(1999, 0));
    EXPECT_FALSE(JewishHolidayTable::day(10000, 0));
    EXPECT_FALSE(JewishHolidayTable::day(2010, 14));
}

TEST(NationalHolidays, SaudiArabia2006And2009) {
    // 2006: the feast of the Sacrifice of the table (30 December) with its block, and the
    // second feast of 10 January with its own; the Ramadan feast and the Prophet's birthday
    // (no table day) from the Umm al-Qura calendar.
    EXPECT_EQ(listOf("SA", 2006), expected(R"(
        2006-04-10 | Mawlid al-Navi (Prophet's Birthday)
        2006-10-23 | Eid al Fitr(End of Ramadan)
        2006-10-24 | Eid al Fitr Holiday
        2006-10-25 | Eid al Fitr Holiday
        2006-10-22 | Eid al Fitr Holiday
        2006-09-23 | National Day
        2006-12-30 | Eid al Adha (Feast of Sacrifice)
        2006-12-31 | Eid al Adha Holiday
        2007-01-01 | Eid al Adha Holiday
        2006-12-29 | Eid al Adha Holiday (Arafat Day)
        2006-01-10 | Eid al Adha (Feast of Sacrifice)
        2006-01-11 | Eid al Adha Holiday
        2006-01-12 | Eid al Adha Holiday
        2006-01-13 | Eid al Adha Holiday
        2006-01-14 | Eid al Adha Holiday
        2006-12-29 | Eid al Adha Holiday (Arafat Day)
        2006-12-28 | Eid al Adha Holiday
        2006-12-27 | Eid al Adha Holiday
        2006-12-26 | Eid al Adha Holiday
        2006-01-31 | Islamic New Year(1427)
    )"));
    EXPECT_EQ(listOf("SA", 2009), expected(R"(
        2009-01-08 | Ashura
        2009-12-27 | Ashura
        2009-03-09 | Mawlid al-Navi (Prophet's Birthday)
        2009-09-20 | Eid al Fitr(End of Ramadan)
        2009-09-21 | Eid al Fitr Holiday
        2009-09-22 | Eid al Fitr Holiday
        2009-09-19 | Eid al Fitr Holiday
        2009-09-23 | National Day
        2009-11-27 | Eid al Adha (Feast of Sacrifice)
        2009-11-28 | Eid al Adha Holiday
        2009-11-29 | Eid al Adha Holiday
        2009-11-26 | Eid al Adha Holiday (Arafat Day)
        2009-12-18 | Islamic New Year(1431)
    )"));
    const std::string y2010 = listOf("SA", 2010);
    EXPECT_NE(y2010.find("2010-12-16\tAshura\n"), std::string::npos);
    EXPECT_EQ(y2010.find("2010-01-08"), std::string::npos);
}

TEST(NationalHolidays, SouthAfrica2012) {
    EXPECT_EQ(listOf("ZA", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-01-02 | New Year's Day (observed)
        2012-03-21 | Human Rights Day
        2012-04-06 | Good Friday
        2012-04-09 | Family Day
        2012-04-27 | Freedom Day
        2012-05-01 | Labor Day
        2012-06-16 | Youth Day
        2012-08-09 | National Women's Day
        2012-09-24 | Heritage Day
        2012-12-16 | Day of Reconcilation
        2012-12-17 | Day of Reconcilation (observed)
        2012-12-25 | Christmas Day
        2012-12-26 | Day of Goodwill
    )"));
}

TEST(NationalHolidays, SouthKorea2010To2012) {
    EXPECT_EQ(listOf("KR", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-01-22 | Seol-nal(New Year) (day before)
        2012-01-23 | Seol-nal(New Year)
        2012-01-24 | Seol-nal(New Year) (day after)
        2012-03-01 | Independence Movement Day
        2012-05-05 | Children's Day
        2012-05-28 | Buddha's Birthday
        2012-05-01 | Labour Day
        2012-06-06 | Memorial Day
        2012-08-15 | Liberation Day
        2012-10-03 | Foundation Day
        2012-09-29 | Harvest Moon Festival (day before)
        2012-09-30 | Harvest Moon Festival
        2012-10-01 | Harvest Moon Festival (day after)
        2012-12-25 | Christmas Day
    )"));
    const std::string y2010 = listOf("KR", 2010);
    // The three days of Seollal and Chuseok are entries of their own, in every year.
    EXPECT_NE(y2010.find("2010-02-13\tSeol-nal(New Year) (day before)\n2010-02-14\tSeol-nal(New Year)\n"
                         "2010-02-15\tSeol-nal(New Year) (day after)\n"),
              std::string::npos);
    EXPECT_NE(y2010.find("2010-05-21\tBuddha's Birthday\n"), std::string::npos);
    EXPECT_NE(y2010.find("2010-09-22\tHarvest Moon Festival\n"), std::string::npos);
    EXPECT_EQ(y2010.find("~"), std::string::npos);
    const std::string y2011 = listOf("KR", 2011);
    EXPECT_NE(y2011.find("2011-02-03\tSeol-nal(New Year)\n"), std::string::npos);
    EXPECT_NE(y2011.find("2011-09-11\tHarvest Moon Festival (day before)\n2011-09-12\tHarvest Moon Festival\n"
                         "2011-09-13\tHarvest Moon Festival (day after)\n"),
              std::string::npos);
}

TEST(NationalHolidays, Sweden2011) {
    EXPECT_EQ(listOf("SE", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-01-05 | Twelfth Night
        2011-01-06 | Epiphany
        2011-04-21 | Maundy Thursday
        2011-04-22 | Good Friday
        2011-04-24 | Easter Sunday
        2011-04-23 | Easter Saturday
        2011-04-25 | Easter Monday
        2011-04-30 | Walpurgis Night
        2011-05-01 | Labor Day
        2011-06-02 | Ascension Day
        2011-06-01 | Ascension Eve
        2011-06-12 | Whit Sunday
        2011-06-06 | National Day of Sweden
        2011-06-25 | Midsummer's Day
        2011-06-24 | Midsummer's Eve
        2011-11-05 | All Saints Day
        2011-11-04 | All Saints Eve
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day
        2011-12-26 | 2nd Day of Christmas
        2011-12-31 | New Year's Eve
    )"));
}

TEST(NationalHolidays, Turkey2006And2010) {
    EXPECT_EQ(listOf("TR", 2006), expected(R"(
        2006-01-01 | New Year's Day
        2006-04-23 | National Sovereignty and Children's Day
        2006-05-01 | Labor Day
        2006-05-19 | Commemoration of Atatürk, Youth and Sports Day
        2006-08-30 | Victory Day
        2006-10-29 | Republic Day
        2006-10-22 | Ramadan Feast Eve (half day)
        2006-10-23 | Ramadan Feast
        2006-10-24 | Ramadan Feast (day 2)
        2006-10-25 | Ramadan Feast (day 3)
        2006-12-29 | Sacrifice Feast Eve (half day)
        2006-12-30 | Sacrifice Feast
        2006-12-31 | Sacrifice Feast (day 2)
        2006-01-09 | Sacrifice Feast Eve (half day)
        2006-01-10 | Sacrifice Feast
        2006-01-11 | Sacrifice Feast (day 2)
        2006-01-12 | Sacrifice Feast (day 3)
        2006-01-13 | Sacrifice Feast (day 4)
    )"));
    const std::string y2010 = listOf("TR", 2010);
    EXPECT_NE(y2010.find("2010-09-09\tRamadan Feast Eve (half day)\n2010-09-10\tRamadan Feast\n"),
              std::string::npos);
    EXPECT_NE(y2010.find("2010-11-16\tSacrifice Feast Eve (half day)\n2010-11-17\tSacrifice Feast\n"),
              std::string::npos);
}

TEST(NationalHolidays, UnitedKingdom2010To2012) {
    EXPECT_EQ(listOf("GB", 2012), expected(R"(
        2012-01-01 | New Year's Day
        2012-01-02 | Second of January(Scotland)
        2012-01-03 | New Year's Day (observed)
        2012-03-01 | Saint David's Day(Wales)
        2012-03-17 | St Patrick's Day(Northern Ireland)
        2012-03-18 | Mothering Sunday
        2012-04-06 | Good Friday
        2012-04-09 | Easter Monday(England/Wales)
        2012-04-23 | St George's Day(England)
        2012-05-07 | Early May Bank Holiday
        2012-06-04 | Spring Bank Holiday
        2012-06-05 | Queen's Diamond Jubilee
        2012-06-17 | Father's Day
        2012-07-12 | Battle of the Boyne(Northern Ireland)
        2012-08-27 | Summer Bank Holiday
        2012-11-30 | St Andrew's Day(Scotland)
        2012-12-25 | Christmas Day
        2012-12-26 | Boxing Day
    )"));
    EXPECT_EQ(listOf("GB", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-01-02 | Second of January(Scotland)
        2011-01-03 | New Year's Day (observed)
        2011-01-04 | Second of January(Scotland) (observed)
        2011-03-01 | Saint David's Day(Wales)
        2011-03-17 | St Patrick's Day(Northern Ireland)
        2011-04-03 | Mothering Sunday
        2011-04-22 | Good Friday
        2011-04-25 | Easter Monday(England/Wales)
        2011-04-25 | St George's Day(England) | 2011-04-23
        2011-04-29 | Royal Wedding Bank Holiday
        2011-05-02 | Early May Bank Holiday
        2011-05-30 | Spring Bank Holiday
        2011-06-19 | Father's Day
        2011-07-12 | Battle of the Boyne(Northern Ireland)
        2011-08-29 | Summer Bank Holiday
        2011-11-30 | St Andrew's Day(Scotland)
        2011-12-25 | Christmas Day
        2011-12-26 | Boxing Day
        2011-12-27 | Christmas Day (observed)
    )"));
    const std::string y2010 = listOf("GB", 2010);
    EXPECT_NE(y2010.find("2010-01-04\tSecond of January(Scotland) (observed)\n"), std::string::npos);
    EXPECT_NE(y2010.find("2010-12-27\tChristmas Day (observed)\n"), std::string::npos);
    EXPECT_NE(y2010.find("2010-12-28\tBoxing Day (observed)\n"), std::string::npos);
}

TEST(NationalHolidays, UnitedStates2011) {
    EXPECT_EQ(listOf("US", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-01-17 | Martin Luther King Day
        2011-02-02 | Groundhog Day
        2011-02-12 | Lincoln's Birthday
        2011-02-14 | Valentine's Day
        2011-02-21 | Washington's Birthday
        2011-03-13 | Daylight Saving Time Begins
        2011-03-17 | St. Patrick's Day
        2011-04-01 | April Fool's Day
        2011-04-15 | Tax Day
        2011-04-22 | Earth Day
        2011-04-24 | Easter
        2011-05-05 | Cinco de Mayo
        2011-05-08 | Mother's Day
        2011-05-29 | John F. Kennedy's Birthday
        2011-05-30 | Memorial Day
        2011-06-14 | Flag Day
        2011-06-19 | Father's Day
        2011-07-04 | Independence Day
        2011-09-05 | Labor Day
        2011-09-11 | Patriot Day
        2011-10-10 | Columbus Day
        2011-10-31 | Halloween
        2011-11-06 | Daylight Saving Time Ends
        2011-11-08 | Election Day
        2011-11-11 | Veterans Day
        2011-11-24 | Thanksgiving Day
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day
        2011-12-26 | Christmas Day (observed)
        2011-12-31 | New Year's Eve
    )"));
    EXPECT_NE(listOf("US", 2012).find("2012-11-06\tElection Day\n"), std::string::npos);
}

TEST(NationalHolidays, Malaysia2008) {
    EXPECT_EQ(listOf("MY", 2008), expected(R"(
        2008-01-01 | New Year's Day
        2008-02-01 | Federal Territory Day(KUL LBN PJY)
        2008-02-07 | Chinese New Year
        2008-02-08 | Chinese New Year, Day 2
        2008-03-20 | The Prophet's Birthday (Maulidur Rasul)
        2008-05-01 | Labor Day
        2008-05-19 | Wesak Day(Birth of Buddha)
        2008-06-05 | King's Birthday
        2008-08-31 | National Day
        2008-10-01 | Hari Raya Puasa (End of Ramadan)
        2008-10-02 | Hari Raya Puasa Holiday
        2008-10-29 | Deepavali
        2008-12-08 | Hari Raya Qurban (Feast of Sacrifice)
        2008-12-29 | Awal Muharram(Islamic New Year)(1430)
        2008-01-10 | Awal Muharram(Islamic New Year)(1429)
        2008-12-25 | Christmas Day
    )"));
}

TEST(NationalHolidays, India2010AndOutsideItsYears) {
    EXPECT_EQ(listOf("IN", 2010), expected(R"(
        2010-01-14 | Makar Sankranti / Pongal
        2010-01-26 | Republic Day
        2010-05-01 | Labour Day
        2010-08-15 | Independence Day
        2010-10-02 | Gandhi Jayanti
        2010-12-25 | Christmas
    )"));
    // Any other year: the computed list of the central government's holidays, no notice.
    for (int year : {1990, 2005, 2012, 2030}) {
        const std::string list = listOf("IN", year);
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), year < 2015 ? 16 : 17) << year << "\n" << list;
        EXPECT_EQ(list.find("-\t"), std::string::npos) << list;
    }
}

// The feasts of India's lists by the Hindu calendar (and the Islamic ones a day after Mecca), as
// the central government's yearly lists give them: each reference moment of the rows (sunrise,
// sunset, the afternoon, the end of the full moon's first half) in years where it decides.
TEST(NationalHolidays, IndiaFeastsOfTheCentralGovernmentLists) {
    struct Case {
        int year;
        const char* line;
    };
    constexpr Case kCases[] = {
        {2023, "2023-03-08\tHoli\n"},  // the full moon's first half ends after midnight, 7 March
        {2024, "2024-03-25\tHoli\n"},
        {2025, "2025-03-14\tHoli\n"},
        {2026, "2026-03-04\tHoli\n"},
        {2025, "2025-04-10\tMahavir Jayanti\n"},
        {2026, "2026-03-31\tMahavir Jayanti\n"},
        {2025, "2025-05-12\tBuddha Purnima\n"},
        {2026, "2026-05-01\tBuddha Purnima\n"},
        {2023, "2023-09-07\tJanmashtami\n"},  // the lunar day begins in the afternoon of the 6th
        {2025, "2025-08-16\tJanmashtami\n"},
        {2026, "2026-09-04\tJanmashtami\n"},
        {2024, "2024-10-12\tDussehra\n"},  // in the afternoon of the 12th, over by the 13th's
        {2025, "2025-10-02\tDussehra\n"},
        {2026, "2026-10-20\tDussehra\n"},
        {2023, "2023-11-12\tDiwali (Deepavali)\n"},
        {2024, "2024-10-31\tDiwali (Deepavali)\n"},  // new moon's day at sunset, not at sunrise
        {2026, "2026-11-08\tDiwali (Deepavali)\n"},
        {2025, "2025-11-05\tGuru Nanak's Birthday\n"},
        {2026, "2026-11-24\tGuru Nanak's Birthday\n"},
        {2025, "2025-03-31\tIdu'l Fitr\n"},
        {2026, "2026-03-21\tIdu'l Fitr\n"},
        {2025, "2025-07-06\tMuharram\n"},
        {2026, "2026-08-26\tMilad-un-Nabi (Prophet's Birthday)\n"},
        {2026, "2026-01-26\tRepublic Day\n"},
        {2026, "2026-10-02\tGandhi Jayanti\n"},
    };
    for (const auto& c : kCases) {
        const std::string list = listOf("IN", c.year);
        EXPECT_NE(list.find(c.line), std::string::npos) << c.line << "in\n" << list;
    }
}

TEST(NationalHolidays, Macedonia2011) {
    EXPECT_EQ(listOf("MK", 2011), expected(R"(
        2011-01-01 | New Year's Day(Nova Godina)
        2011-01-06 | Badnik
        2011-01-07 | Orthodox Christmas
        2011-01-19 | Bogojavlenie(Vodici)
        2011-04-22 | Orthodox Good Friday(Veliki Petok)
        2011-04-24 | Orthodox Easter(Prv den veligden)
        2011-04-25 | Orthodox Easter Monday(Vtor den Veligden)
        2011-05-01 | Labour Day(Den na trudot)
        2011-05-21 | Duhovden(All Souls)
        2011-05-24 | Saints Cyril and Methodius' Day
        2011-08-02 | Iliden Day(Republic Day)
        2011-08-28 | Golema Bogorodica(Dormition of the Holy Mother of God)
        2011-09-08 | Independence Day
        2011-08-30 | Ramazan Bajram(End of Ramadan)
        2011-10-11 | Uprising Against Fascism Day
        2011-10-23 | Day of the Macedonian Revolution
        2011-11-05 | Kurban Bajram(Feast of Sacrifice)
        2011-11-22 | Day of the Albanian Alphabet
        2011-12-08 | St. Kliment Ohirdski(St. Clement of Ohrid)
    )"));
}

TEST(NationalHolidays, Mozambique2011) {
    EXPECT_EQ(listOf("MZ", 2011), expected(R"(
        2011-01-01 | New Year's Day
        2011-02-03 | Heroes' Day
        2011-04-07 | Women's Day
        2011-05-01 | Workers' Day
        2011-05-02 | Workers' Day(day in lieu)
        2011-06-25 | Independence Day
        2011-09-07 | Lusaka Peace Agreement Day
        2011-09-25 | Armed Forces Day
        2011-09-26 | Armed Forces Day(day in lieu)
        2011-10-04 | Peace and National Reconcillation Day
        2011-12-25 | Family Day / Christmas Day
        2011-12-26 | Family Day / Christmas Day(day in lieu)
    )"));
}

// ---- a year outside every table ---------------------------------------------------------------

TEST(NationalHolidays, YearPastTheTablesTakesTheComputedCalendars) {
    // 2050: the Islamic feasts from the Umm al-Qura calendar, the lunar days of the
    // Chinese-calendar countries from the Chinese calendar, Vesak from it; no Korean lunar day
    // (its table ends in 2043) and none of the per-year rows; Korea's substitute holidays follow
    // the national days that fall on a Sunday.
    EXPECT_EQ(listOf("TR", 2050), expected(R"(
        2050-01-01 | New Year's Day
        2050-04-23 | National Sovereignty and Children's Day
        2050-05-01 | Labor Day
        2050-05-19 | Commemoration of Atatürk, Youth and Sports Day
        2050-07-15 | Democracy and National Unity Day
        2050-08-30 | Victory Day
        2050-10-29 | Republic Day
        2050-06-20 | Ramadan Feast Eve (half day)
        2050-06-21 | Ramadan Feast
        2050-06-22 | Ramadan Feast (day 2)
        2050-06-23 | Ramadan Feast (day 3)
        2050-08-27 | Sacrifice Feast Eve (half day)
        2050-08-28 | Sacrifice Feast
        2050-08-29 | Sacrifice Feast (day 2)
        2050-08-30 | Sacrifice Feast (day 3)
        2050-08-31 | Sacrifice Feast (day 4)
    )"));
    EXPECT_EQ(listOf("KR", 2050), expected(R"(
        2050-01-01 | New Year's Day
        2050-03-01 | Independence Movement Day
        2050-05-05 | Children's Day
        2050-05-01 | Labour Day
        2050-06-06 | Memorial Day
        2050-07-17 | Constitution Day
        2050-07-18 | Substitute Holiday
        2050-08-15 | Liberation Day
        2050-10-03 | Foundation Day
        2050-10-09 | Hangul Day
        2050-10-10 | Substitute Holiday
        2050-12-25 | Christmas Day
        2050-12-26 | Substitute Holiday
    )"));
    EXPECT_EQ(listOf("MY", 2050), expected(R"(
        2050-01-01 | New Year's Day
        2050-02-01 | Federal Territory Day(KUL LBN PJY)
        2050-01-23 | Chinese New Year
        2050-01-24 | Chinese New Year, Day 2
        2050-01-25 | Chinese New Year (observed)
        2050-11-27 | The Prophet's Birthday (Maulidur Rasul)
        2050-05-01 | Labor Day
        2050-06-04 | Wesak Day(Birth of Buddha)
        2050-06-06 | King's Birthday
        2050-08-31 | National Day
        2050-09-16 | Malaysia Day
        2050-06-21 | Hari Raya Puasa (End of Ramadan) (estimated)
        2050-06-22 | Hari Raya Puasa Holiday (estimated)
        2050-11-13 | Deepavali
        2050-08-28 | Hari Raya Qurban (Feast of Sacrifice) (estimated)
        2050-09-18 | Awal Muharram(Islamic New Year)(1473)
        2050-12-25 | Christmas Day
    )"));
    auto count = [](const char* code, int year) {
        std::string s = listOf(code, year);
        return std::count(s.begin(), s.end(), '\n');
    };
    EXPECT_EQ(count("SA", 2050), 12);  // Founding Day, National Day, four days of each feast, New Year
    EXPECT_EQ(count("EG", 2050), 24);  // the fixed days, Sham el-Nessim and the Islamic feasts' days
    EXPECT_EQ(count("MK", 2050), 19);
    EXPECT_EQ(count("CN", 2050), 29);  // with the lunar days, 2 May and 1-3 October; no solstice
    // Australia 2050: 1 January a Saturday gives its public holiday; 26 January (Wednesday)
    // and 25 April (Monday) give none; Christmas on a Sunday is made up on Tuesday 27 December,
    // Boxing Day keeping Monday: 18 entries.
    EXPECT_EQ(count("AU", 2050), 18);
    // Past the Umm al-Qura calendar (Hijri 1600 ends in 2174) the Islamic feasts are left out.
    EXPECT_EQ(listOf("SA", 2200), "2200-02-22\tFounding Day\n2200-09-23\tNational Day\n");
}

// ---- time zones -----------------------------------------------------------------------------

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old, hadValue_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadValue_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadValue_ = false;
};

TEST(NationalHolidays, ListsAreTheSameCalendarDaysInEveryTimeZone) {
    std::vector<std::string> reference;
    const char* codes[] = {"IN", "US", "KR", "IL", "AU", "SA"};
    for (const char* code : codes) reference.push_back(listOf(code, 2010));
    for (const char* zone : {"Pacific/Honolulu", "UTC", "Pacific/Kiritimati", "Asia/Kolkata",
                             "America/St_Johns", "Asia/Tokyo", "Europe/London"}) {
        ScopedTimeZone tz(zone);
        for (std::size_t i = 0; i < std::size(codes); ++i)
            EXPECT_EQ(listOf(codes[i], 2010), reference[i]) << codes[i] << " in " << zone;
    }
}

// ---- the India list resource --------------------------------------------------------------------

class IndiaListResource : public ::testing::Test {
protected:
    void SetUp() override {
        original_ = Resources::dir();
        dir_ = std::filesystem::temp_directory_path() /
               ("pk-india-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Resources::setDir(dir_.string());
    }
    void TearDown() override {
        Resources::setDir(original_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string original_;
};

TEST_F(IndiaListResource, MissingListGivesNone) {
    EXPECT_FALSE(NationalHolidays::holidaysForIndexOfCountry(86, 2010));
    // Outside its years India gives the computed list whether or not the resource is there.
    auto computed = NationalHolidays::holidaysForIndexOfCountry(86, 2012);
    ASSERT_TRUE(computed);
    ASSERT_EQ(computed->size(), 16u);  // before the Ambedkar holiday of 2015
    EXPECT_FALSE((*computed)[0].isNotice());
}

TEST_F(IndiaListResource, StoredUtcPlusNineMidnightsGiveTheirCalendarDayAnywhere) {
    // 2007-03-04 00:00 at UTC+9 is 2007-03-03 15:00 UTC; a row with a bad date is skipped.
    const double midnightUtcPlus9 = 1172934000.0;
    PlistDict root;
    root["2007"] = PlistArray{PlistArray{"Holi", PlistDate{midnightUtcPlus9}}, PlistArray{"Broken", "x"}};
    ASSERT_TRUE(PlistFile::writeXml((dir_ / "indian.plist").string(), root));
    for (const char* zone :
         {"Pacific/Honolulu", "UTC", "Pacific/Kiritimati", "Asia/Kolkata", "America/St_Johns"}) {
        ScopedTimeZone tz(zone);
        auto list = NationalHolidays::holidaysForIndexOfCountry(86, 2007);
        ASSERT_TRUE(list);
        EXPECT_EQ(render(*list), "2007-03-04\tHoli\n") << zone;
    }
    // A year inside 2006-2011 without a key: an empty list, not none.
    auto empty = NationalHolidays::holidaysForIndexOfCountry(86, 2008);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// ---- the days that were wrong before the computed calendars --------------------------------------

TEST(NationalHolidays, DaysThatWereWrongInTheYearsAhead) {
    struct Case {
        const char* code;
        int year;
        const char* line;
        const char* source;
    };
    const Case cases[] = {
        {"SA", 2026, "2026-03-20\tEid al Fitr(End of Ramadan)\n",
         "Umm al-Qura calendar as published by Saudi Arabia: 1 Shawwal 1447 = 20 March 2026"},
        {"SA", 2026, "2026-05-27\tEid al Adha (Feast of Sacrifice)\n",
         "Umm al-Qura calendar: 10 Dhu al-Hijjah 1447 = 27 May 2026"},
        {"RO", 2026, "2026-04-12\tEaster(Orthodox)\n",
         "Romanian Orthodox Church calendar 2026 (Pastele: 12 April)"},
        {"CN", 2027, "2027-02-06\tThe Chinese New Year\n",
         "Hong Kong Observatory calendar 2027 (new moon 6 February 23:56 Beijing time)"},
        {"CN", 2028, "2028-01-26\tThe Chinese New Year\n",
         "Hong Kong Observatory calendar 2028 (new moon 26 January 23:12 Beijing time)"},
        {"CN", 2030, "2030-02-03\tThe Chinese New Year\n", "Hong Kong Observatory calendar 2030"},
        {"CN", 2026, "2026-10-18\tDouble Ninth Festival\n",
         "Hong Kong Observatory calendar 2026 (9th month from 10 October, new moon 23:50)"},
        {"JP", 2027, "2027-03-21\tVernal Equinox\n",
         "equinox 2027-03-20 20:24 UTC = 21 March 05:24 Japan time (computed with PyEphem)"},
        {"SG", 2026, "2026-05-31\tVesak Day\n",
         "Singapore Ministry of Manpower, public holidays 2026: Vesak Day Sunday 31 May"},
        {"IL", 2050, "2050-09-17\tRosh HaShanah*(5811)\n",
         "the Hebrew calendar arithmetic above: hebrew::day(5811, 7, 1)"},
        // Korea keeps its own calendar: the new moon is at 00:12 on 27 January in Korea.
        {"KR", 2028, "2028-01-27\tSeol-nal(New Year)\n", "Korea Astronomy and Space Science Institute"},
    };
    for (const auto& c : cases)
        EXPECT_NE(listOf(c.code, c.year).find(c.line), std::string::npos)
            << c.code << " " << c.year << ": " << c.line << "source: " << c.source;
    EXPECT_EQ(hebrew::day(5811, 7, 1), CalendarDay::make(2050, 9, 17));
    EXPECT_EQ(listOf("KR", 2028).find("2028-01-26\tSeol-nal(New Year)\n"), std::string::npos);
}

// ---- nothing else moved ------------------------------------------------------------------------
//
// testdata/holiday_lists_1990_2030.txt.gz holds every country's lists for 1990-2030 as they were
// before the computed calendars (written by tools/holidays/dump-holiday-lists). Every entry must
// still be there on the same day (and with the same original day), except the lunar days of the
// Chinese-calendar countries on days whose lunar date differs between the Korean and the Chinese
// calendar (they move by one day), Japan's equinoxes (now the formula's day, one day off where
// the year lists were wrong), and, from the year a law changed them, the holidays that
// holiday_law_changes.tsv lists as ended or moved, and the rows of HolidayMendedRows.h. New
// entries are allowed.

TEST(NationalHolidays, EveryListOf1990To2030KeepsItsDaysApartFromTheMendedCalendars) {
    const auto fixture =
        test::HolidayListFixture::read(pk::test::requiredEnv("POCKETKIT_HOLIDAY_FIXTURE").c_str());
    ASSERT_TRUE(fixture) << pk::test::requiredEnv("POCKETKIT_HOLIDAY_FIXTURE");
    const auto& lists = fixture->lists();
    ASSERT_EQ(lists.size(), 98u * 41u);
    std::map<std::pair<std::string, std::string>, int> changedByLaw;  // (code, title) -> first year
    for (const auto& c :
         test::readHolidayLawChanges(pk::test::requiredEnv("POCKETKIT_HOLIDAY_LAW_CHANGES").c_str())) {
        if (c.change.rfind("ended", 0) != 0 && c.change.rfind("moved", 0) != 0) continue;
        auto [it, added] = changedByLaw.emplace(std::make_pair(c.code, c.title), c.from);
        if (!added) it->second = std::min(it->second, c.from);
    }
    ASSERT_FALSE(changedByLaw.empty());

    const std::set<std::string> chineseCalendar = {"CN", "HK", "MO", "TW", "SG", "MY", "ID", "PH", "MU"};
    int entries = 0, lunarMoved = 0, equinoxMoved = 0, changedLaw = 0;
    int mended[test::MendedRow::kKinds] = {};  // by test::MendedRow::Kind
    for (const auto& [code, year] : lists) {
        const auto list =
            NationalHolidays::holidaysForIndexOfCountry(HolidayCountry::indexOfCode(code), year);
        ASSERT_TRUE(list) << code << " " << year;
        std::vector<bool> used(list->size(), false);
        for (const auto& old : fixture->entries(code, year)) {
            ++entries;
            bool found = false;
            for (std::size_t i = 0; i < list->size() && !found; ++i) {
                const auto& e = (*list)[i];
                if (used[i] || e.title != old.title || e.date != old.date || e.originalDate != old.original)
                    continue;
                used[i] = found = true;
            }
            if (found) continue;
            // The allowed moves: the same title one day off, or (lunar days) on the day that has
            // the old day's Korean lunar date in the Chinese calendar (a month off where the two
            // calendars place a leap month differently, as in 2012).
            auto sameTitleOn = [&](auto near) {
                for (const auto& e : *list)
                    if (e.title == old.title && e.date && near(*e.date)) return true;
                return false;
            };
            auto oneDayOff = [&](const CalendarDay& d) { return std::abs(d.daysSince(*old.date)) == 1; };
            if (chineseCalendar.count(code) && old.date) {
                const auto korean = KoreanLunarCalendar::toLunar(*old.date);
                if (korean != ChineseLunarCalendar::toLunar(*old.date) &&
                    sameTitleOn([&](const CalendarDay& d) {
                        return oneDayOff(d) || ChineseLunarCalendar::toLunar(d) == korean;
                    })) {
                    ++lunarMoved;
                    continue;
                }
            }
            if (code == "JP" && (old.title == "Vernal Equinox" || old.title == "Autumnal Equinox") &&
                sameTitleOn(oneDayOff)) {
                ++equinoxMoved;
                continue;
            }
            if (auto law = changedByLaw.find({code, old.title});
                law != changedByLaw.end() && year >= law->second) {
                ++changedLaw;
                continue;
            }
            if (auto kind = test::mendedAway(code, year, old, *list)) {
                ++mended[*kind];
                continue;
            }
            ADD_FAILURE() << code << " " << year << ": " << (old.date ? old.date->isoString() : "-") << " "
                          << old.title << " is gone from\n"
                          << render(*list);
        }
    }
    EXPECT_GT(entries, 50000);
    // Moved: lunar days in the years whose months start on other days in the two calendars
    // (2001, 2005, 2012, 2013, 2019, 2020, 2023, 2026-2029 and some before 2000) and Japan's
    // equinoxes where the year lists had the wrong day.
    EXPECT_GT(lunarMoved, 0);
    EXPECT_GT(equinoxMoved, 0);
    EXPECT_GT(changedLaw, 0);
    EXPECT_GT(mended[test::MendedRow::Split], 0);
    EXPECT_GT(mended[test::MendedRow::ToMonday], 0);
    EXPECT_GT(mended[test::MendedRow::DaysOff], 0);
    EXPECT_GT(mended[test::MendedRow::FeastDays], 0);
    EXPECT_GT(mended[test::MendedRow::DayInLieu], 0);
    EXPECT_GT(mended[test::MendedRow::FrozenRow], 0);
    EXPECT_EQ(mended[test::MendedRow::India], 41 - 6);  // every year but 2006-2011
    std::printf("%d entries; moved: %d lunar days, %d equinoxes; %d ended or moved by law; mended rows: "
                "%d split into days, %d days the law gives instead, %d moved to Mondays, %d Islamic feast "
                "days by the law's count, %d kept their day with a day in lieu, %d frozen rows moved to "
                "their years or calendars, %d India notices\n",
                entries, lunarMoved, equinoxMoved, changedLaw, mended[test::MendedRow::Split],
                mended[test::MendedRow::DaysOff], mended[test::MendedRow::ToMonday],
                mended[test::MendedRow::FeastDays], mended[test::MendedRow::DayInLieu],
                mended[test::MendedRow::FrozenRow], mended[test::MendedRow::India]);
}

}  // namespace
}  // namespace pk
