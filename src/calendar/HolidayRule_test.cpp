// The holiday rule notation: what it accepts, and the day each kind of rule gives. Expected
// days were worked out by hand from a printed calendar (weekdays, Easter dates, the published
// lunar and Islamic feast dates), not taken from the code.
#include "calendar/HolidayRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pk {
namespace {

// Rule texts are checked when compiling; a few are checked here the same way.
static_assert(HolidayRule::parse("10-12 s5 moved").has_value());
static_assert(HolidayRule::parse("04-05 {2003, 2007}, otherwise 04-04").has_value());
static_assert(!HolidayRule::parse("10-12 s9").has_value());

TEST(HolidayRuleNotation, AcceptsEveryFormOfTheRows) {
    for (const char* text : {"01-01",
                             "12-25 s1",
                             "10-12 s5 moved",
                             "01-26 s1 if moved",
                             "E",
                             "E+1",
                             "E-48",
                             "O",
                             "O-2",
                             "O+50",
                             "Mon#3 06",
                             "Thu#4 11",
                             "Mon#5 01 {from 2012}",
                             "last Mon 05",
                             "L01-01",
                             "L01-01-1",
                             "L01-01+2",
                             "L08-15 {except 2010, 2011}",
                             "RF",
                             "RF+3",
                             "RF-5",
                             "RF s3 moved",
                             "SF-1 {2006}",
                             "IN (with Hijri suffix)",
                             "PB+1",
                             "IM",
                             "LQ",
                             "VK-1 {2010}, otherwise VK",
                             "Sat>=06-20",
                             "Sat>=10-31-1",
                             "A4",
                             "A4-35",
                             "RepentanceDay",
                             "VictoriaDay",
                             "ElectionDay",
                             "MothersDayFR",
                             "12-27 s1 {2010}, 12-26 s1 {2011}",
                             "04-09 s3 moved {2009}",
                             "05-19 {2008}, 05-09 {2009}, 05-28 {2010}, 05-17 {2011}",
                             "06-20 {2008, 2012, 2016, 2020}, 06-21 {2000-2020}",
                             "01-07 {before 2101}, 01-08 {from 2101}",
                             "08-10 {when 08-09 is Sun}",
                             "12-23 {until 2018}",
                             "10-01 {every 6 from 2024}",
                             "02-01 {from 2023 and when 02-01 is Fri}, Mon#1 02 {from 2023}",
                             "04-26 {2014-2099 and when 04-27 is Sun and from 2020, 2015}",
                             "C01-01 for 3 days",
                             "RF-1 half day",
                             "SF for 4 days estimated",
                             "01-09 half day {2006}",
                             "02-15 for 2 days {2010}, otherwise C01-01 for 2 days",
                             "E+39 s4 moved {from 1984}, otherwise E+39",
                             "C01-01 for 3 days observed Sun>Mon next",
                             "12-25 observed Sat>Mon Sun>Mon next",
                             "01-01 observed Sat>Fri Sun>Mon {from 1971}",
                             "06-19 {from 2021} observed Sun>Mon",
                             "E+1 observed",
                             "05-01 observed Sun>Mon next {except 2010, from 2022}",
                             "H12-15+1 half",
                             "H07-30 sunset",
                             "H05-23",
                             "H07-10 afternoon",
                             "H11-29 midnight",
                             "H06-04 midday",
                             "I10-01+1",
                             "Thaipusam",
                             "Nyepi",
                             "Qingming observed Sun>Mon next",
                             "L08-15 observed Sun>Mon shared next {from 2014}",
                             "05-05 observed shared"}) {
        EXPECT_TRUE(HolidayRule::parse(text).has_value()) << text;
    }
}

TEST(HolidayRuleNotation, RejectsTextOutsideIt) {
    for (const char* text : {"",
                             "13-01",
                             "00-10",
                             "01-32",
                             "1-01",
                             "01-01 ",
                             " 01-01",
                             "01-01  s1",
                             "E+",
                             "E+x",
                             "X",
                             "Mon#6 05",
                             "Mon#0 05",
                             "Mon#3",
                             "Mon#3 13",
                             "Foo#3 05",
                             "last Mon",
                             "last Xyz 05",
                             "01-01 s7",
                             "01-01 s",
                             "01-01 s1 maybe",
                             "01-01 s1 if",
                             "01-01 {20x0}",
                             "01-01 {2010",
                             "01-01 {}",
                             "01-01 {2012-2010}",
                             "L01-31",
                             "01-01, 01-02",
                             "otherwise 01-01",
                             "01-01 {2010}, otherwise 01-02 {2011}",
                             "01-01 {2010}, otherwise 01-02, 01-03 {2011}",
                             "08-10 {when 08-09 is Sunday}",
                             "IN (with hijri suffix)",
                             "01-01 {until 18}",
                             "01-01 {every 0 from 2024}",
                             "01-01 {every 6 2024}",
                             "01-01 {every from 2024}",
                             "01-01 {2010 and}",
                             "01-01 {and 2010}",
                             "01-01 {2010 and , 2011}",
                             "01-01 {from 2023 or 2010}",
                             "RF for 1 days",
                             "RF for 10 days",
                             "RF for 3 day",
                             "RF for days",
                             "RF half",
                             "RF estimated for 3 days",
                             "RF estimated estimated",
                             "RF observed Sun>Mon for 3 days",
                             "01-01 observed Sat",
                             "01-01 observed Sat>Sat",
                             "01-01 observed Sat>Mon Sat>Fri",
                             "01-01 observed Sat>Xyz",
                             "01-01 observed next Sat>Mon",
                             "01-01 observed next shared",
                             "01-01 observed shared shared",
                             "01-01 observedSat>Mon",
                             "01-01 observed Sat>Mon {2010",
                             "observed Sat>Mon",
                             "H13-01",
                             "H01-31",
                             "H01-15 dusk",
                             "I13-01"}) {
        EXPECT_FALSE(HolidayRule::parse(text).has_value()) << '"' << text << '"';
    }
}

struct Case {
    const char* rule;
    int year;
    const char* date;      // nullptr: the rule gives no day that year
    const char* original;  // nullptr: not moved
};

std::string show(const std::optional<HolidayRule::Result>& r) {
    if (!r) return "none";
    std::string s = r->date.isoString();
    if (r->originalDate) s += " from " + r->originalDate->isoString();
    return s;
}

void expectCases(std::initializer_list<Case> cases) {
    const LocalCalendar calendar = LocalCalendar::current();
    for (const Case& c : cases) {
        auto rule = HolidayRule::parse(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        std::string want = c.date ? std::string(c.date) : "none";
        if (c.original) want += std::string(" from ") + c.original;
        EXPECT_EQ(show(rule->evaluate(c.year, calendar)), want) << c.rule << " in " << c.year;
    }
}

TEST(HolidayRule, FixedDaysAndWeekendShifts) {
    expectCases({
        {"01-01", 2011, "2011-01-01", nullptr},
        // sN: only the shifted day.
        {"12-25 s1", 2010, "2010-12-27", nullptr},  // Saturday -> Monday
        {"12-25 s1", 2011, "2011-12-26", nullptr},  // Sunday -> Monday
        {"12-25 s1", 2012, "2012-12-25", nullptr},  // Tuesday stays
        {"12-26 s6", 2009, "2009-12-28", nullptr},  // Saturday -> Monday
        {"12-26 s6", 2010, "2010-12-28", nullptr},  // Sunday -> Tuesday
        // sN moved: the original day is kept when the shift moved it.
        {"04-23 s1 moved", 2011, "2011-04-25", "2011-04-23"},
        {"04-23 s1 moved", 2012, "2012-04-23", nullptr},
        {"01-06 s4 moved", 2012, "2012-01-09", "2012-01-06"},  // Friday -> next Monday
        {"01-06 s4 moved", 2014, "2014-01-06", nullptr},       // already a Monday
        {"12-16 s3 moved", 2012, "2012-12-17", "2012-12-16"},  // Sunday -> Monday
        {"06-16 s3 moved", 2012, "2012-06-16", nullptr},       // Saturday stays under s3
        {"10-12 s2 moved", 2013, "2013-10-11", "2013-10-12"},  // Saturday -> Friday
        {"10-12 s2 moved", 2014, "2014-10-13", "2014-10-12"},  // Sunday -> Monday
        {"10-12 s5 moved", 2012, "2012-10-15", "2012-10-12"},  // Friday -> next Monday
        {"10-12 s5 moved", 2013, "2013-10-12", nullptr},       // Saturday stays
        // sN if moved: only when the shift moves the day.
        {"01-26 s1 if moved", 2013, "2013-01-28", nullptr},  // Saturday
        {"01-26 s1 if moved", 2014, "2014-01-27", nullptr},  // Sunday
        {"01-26 s1 if moved", 2012, nullptr, nullptr},       // Thursday: no entry
        {"09-25 s3 if moved", 2011, "2011-09-26", nullptr},  // Sunday
        {"06-25 s3 if moved", 2011, nullptr, nullptr},       // Saturday: s3 moves nothing
    });
}

TEST(HolidayRule, EasterAndOrthodoxEasterOffsets) {
    expectCases({
        {"E", 2008, "2008-03-23", nullptr},
        {"E", 2285, "2285-03-22", nullptr},  // earliest possible Easter
        {"E", 2038, "2038-04-25", nullptr},  // latest possible Easter
        {"E-2", 2011, "2011-04-22", nullptr},
        {"E+50", 2011, "2011-06-13", nullptr},
        {"E-48", 2008, "2008-02-04", nullptr},  // across 29 February
        {"E-46", 2285, "2285-02-04", nullptr},
        {"E+60", 2038, "2038-06-24", nullptr},
        {"E+39", 2285, "2285-04-30", nullptr},
        {"O", 2010, "2010-04-04", nullptr},
        {"O-2", 2011, "2011-04-22", nullptr},
        {"O+1", 1989, "1989-05-01", nullptr},
        {"O+49", 2021, "2021-06-20", nullptr},
        // Outside the table: the Julian computus (Orthodox Easter 1981: 26 April; 2022: 24 April).
        {"O", 1981, "1981-04-26", nullptr},
        {"O+1", 2022, "2022-04-25", nullptr},
        {"O", 1582, nullptr, nullptr},
    });
}

TEST(HolidayRule, NthAndLastWeekdays) {
    expectCases({
        {"Mon#3 06", 2011, "2011-06-20", nullptr},
        {"Thu#4 11", 2011, "2011-11-24", nullptr},
        {"Sun#1 05", 2011, "2011-05-01", nullptr},  // the 1st is itself a Sunday
        {"Mon#5 01", 2012, "2012-01-30", nullptr},  // five Mondays
        {"Mon#5 02", 2011, "2011-02-28", nullptr},  // four Mondays: the fourth
        {"last Mon 05", 2011, "2011-05-30", nullptr},
        {"last Mon 08", 2012, "2012-08-27", nullptr},
        {"last Sun 05", 2015, "2015-05-31", nullptr},
    });
}

TEST(HolidayRule, LunarDays) {
    expectCases({
        {"L01-01", 2012, "2012-01-23", nullptr},
        {"L01-01-1", 2012, "2012-01-22", nullptr},
        {"L01-01+1", 2008, "2008-02-08", nullptr},
        {"L08-15", 2010, "2010-09-22", nullptr},
        {"L04-08", 2012, "2012-05-28", nullptr},  // after 2012's leap third month
        {"L05-05", 2011, "2011-06-06", nullptr},
        {"L01-01", 2043, "2043-02-10", nullptr},
        {"L01-01", 2044, nullptr, nullptr},
        {"L01-01", 1899, nullptr, nullptr},
        // The Chinese calendar: a day earlier where a new moon falls between 23:00 and midnight
        // Beijing time (7 February in the Korean calendar).
        {"C01-01", 2027, "2027-02-06", nullptr},
        {"C01-01-1", 2027, "2027-02-05", nullptr},
        {"C01-01", 2012, "2012-01-23", nullptr},
        {"C01-01", 2100, "2100-02-09", nullptr},
        {"C01-01", 2101, nullptr, nullptr},
    });
}

TEST(HolidayRule, JapaneseEquinoxes) {
    // The equinox instants in Japan time (computed with PyEphem): 2008-03-20 14:48 and
    // 2008-09-23 00:44, 2011-03-21 08:20 and 2011-09-23 18:04, 2020-03-20 12:49 and
    // 2020-09-22 22:30, 2027-03-21 05:24 and 2027-09-23 15:01.
    expectCases({
        {"VernalEquinoxJP", 2008, "2008-03-20", nullptr},
        {"AutumnalEquinoxJP", 2008, "2008-09-23", nullptr},
        {"VernalEquinoxJP", 2011, "2011-03-21", nullptr},
        {"AutumnalEquinoxJP", 2011, "2011-09-23", nullptr},
        {"VernalEquinoxJP", 2020, "2020-03-20", nullptr},
        {"AutumnalEquinoxJP", 2020, "2020-09-22", nullptr},
        {"VernalEquinoxJP", 2027, "2027-03-21", nullptr},
        {"AutumnalEquinoxJP", 2027, "2027-09-23", nullptr},
        {"VernalEquinoxJP {1980-2099}, otherwise 03-20", 2100, "2100-03-20", nullptr},
    });
}

TEST(HolidayRule, JuneSolsticeInChile) {
    // The June solstice instants at UTC-4 (computed with PyEphem): 2017-06-21 00:24,
    // 2021-06-20 23:32, 2024-06-20 16:51, 2025-06-20 22:42, 2026-06-21 04:24, 2050-06-20 23:32,
    // 2079-06-20 23:48; the nearest to midnight of 2000-2100 within minutes of it.
    expectCases({
        {"JuneSolsticeCL", 2017, "2017-06-21", nullptr},
        {"JuneSolsticeCL", 2021, "2021-06-20", nullptr},
        {"JuneSolsticeCL", 2024, "2024-06-20", nullptr},
        {"JuneSolsticeCL", 2025, "2025-06-20", nullptr},
        {"JuneSolsticeCL", 2026, "2026-06-21", nullptr},
        {"JuneSolsticeCL", 2050, "2050-06-20", nullptr},
        {"JuneSolsticeCL", 2079, "2079-06-20", nullptr},
    });
}

TEST(HolidayRule, IslamicAndVesakTables) {
    expectCases({
        {"RF", 2010, "2010-09-10", nullptr},
        {"RF+1", 2010, "2010-09-11", nullptr},
        {"RF-5", 2009, "2009-09-15", nullptr},
        // Outside the tables: the Umm al-Qura calendar.
        {"RF", 2007, "2007-10-13", nullptr},
        {"RF", 2016, "2016-07-06", nullptr},
        {"RF s3 moved", 2012, "2012-08-20", "2012-08-19"},  // a Sunday
        {"RF s3 moved", 2011, "2011-08-31", nullptr},
        {"SF", 2006, "2006-12-30", nullptr},
        {"SF+2", 2006, "2007-01-01", nullptr},  // the feast block runs into the next year
        {"SF-1", 2011, "2011-11-05", nullptr},
        {"SF", 1979, "1979-10-31", nullptr},
        {"SF", 2022, "2022-07-09", nullptr},
        {"IN", 2008, "2008-12-29", nullptr},
        {"IN", 1989, "1989-08-02", nullptr},
        {"IN", 2013, "2013-11-04", nullptr},
        {"PB", 2012, "2012-02-04", nullptr},
        {"PB+1", 2013, "2013-01-25", nullptr},
        {"PB", 2014, "2014-01-13", nullptr},
        {"IM", 2011, "2011-06-29", nullptr},
        {"IM", 2012, "2012-06-17", nullptr},
        {"LQ", 2010, "2010-09-07", nullptr},
        {"LQ", 2016, "2016-07-02", nullptr},
        {"VK", 2009, "2009-05-09", nullptr},
        {"VK", 2011, "2011-05-17", nullptr},  // then the Chinese 4th month's 15th day
        {"VK", 2023, "2023-06-02", nullptr},
    });
}

TEST(HolidayRule, IslamicFeastTwiceInAYear) {
    const LocalCalendar calendar = LocalCalendar::current();
    auto all = [&](const char* text, int year) {
        std::string out;
        for (const auto& r : HolidayRule::parse(text)->evaluateAll(year, calendar)) {
            out += r.date.isoString();
            if (r.originalDate) out += " from " + r.originalDate->isoString();
            out += " (" + std::to_string(r.hijriYear) + ") ";
        }
        return out;
    };
    // 1 Shawwal 1454 and 1455; the offsets and shifts apply to each.
    EXPECT_EQ(all("RF", 2033), "2033-01-03 (1454) 2033-12-23 (1455) ");
    EXPECT_EQ(all("RF-1", 2033), "2033-01-02 (1454) 2033-12-22 (1455) ");
    EXPECT_EQ(all("RF s1 moved", 2033), "2033-01-03 (1454) 2033-12-23 (1455) ");  // Monday, Friday
    EXPECT_EQ(all("RF s3 if moved", 2033), "");
    EXPECT_EQ(all("IN (with Hijri suffix)", 2041), "2041-01-04 (1463) 2041-12-25 (1464) ");
    EXPECT_EQ(all("SF", 2039), "2039-01-05 (1460) 2039-12-26 (1461) ");
    // evaluate() gives the first.
    EXPECT_EQ(show(HolidayRule::parse("SF")->evaluate(2039, calendar)), "2039-01-05");
    // A table year keeps its one table day (the rows add 2008's second New Year themselves).
    EXPECT_EQ(all("IN", 2008), "2008-12-29 (0) ");
}

TEST(HolidayRule, HijriYearSuffix) {
    auto rule = HolidayRule::parse("IN (with Hijri suffix)");
    ASSERT_TRUE(rule);
    auto r = rule->evaluate(2008, LocalCalendar::current());
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->hijriSuffix);
    EXPECT_EQ(HolidayRule::hijriYearOfIslamicNewYear(2007), 1428);  // 20 January 2007
    EXPECT_EQ(HolidayRule::hijriYearOfIslamicNewYear(2008), 1430);  // 29 December 2008
    EXPECT_EQ(HolidayRule::hijriYearOfIslamicNewYear(2012), 1434);  // 15 November 2012
    EXPECT_FALSE(HolidayRule::parse("IN")->evaluate(2008, LocalCalendar::current())->hijriSuffix);
}

TEST(HolidayRule, SaturdayOnOrAfter) {
    expectCases({
        {"Sat>=06-20", 2011, "2011-06-25", nullptr},  // 20 June a Monday
        {"Sat>=06-20-1", 2011, "2011-06-24", nullptr},
        {"Sat>=06-20", 2015, "2015-06-20", nullptr},  // 20 June itself a Saturday
        {"Sat>=10-31", 2011, "2011-11-05", nullptr},  // into November
        {"Sat>=10-31-1", 2011, "2011-11-04", nullptr},
    });
}

TEST(HolidayRule, FourthAdventWithChristmasOnEachWeekday) {
    expectCases({
        {"A4", 2011, "2011-12-18", nullptr},     // 25 December a Sunday: a week back
        {"A4", 2006, "2006-12-24", nullptr},     // Monday
        {"A4", 2007, "2007-12-23", nullptr},     // Tuesday
        {"A4", 2013, "2013-12-22", nullptr},     // Wednesday
        {"A4", 2008, "2008-12-21", nullptr},     // Thursday
        {"A4", 2009, "2009-12-20", nullptr},     // Friday
        {"A4", 2010, "2010-12-19", nullptr},     // Saturday
        {"A4-21", 2011, "2011-11-27", nullptr},  // first Sunday of Advent
        {"A4-35", 2006, "2006-11-19", nullptr},
    });
}

TEST(HolidayRule, RepentanceDayWithTheTwentyThirdOnEachWeekday) {
    expectCases({
        {"RepentanceDay", 2008, "2008-11-19", nullptr},  // 23 November a Sunday
        {"RepentanceDay", 2009, "2009-11-18", nullptr},  // Monday
        {"RepentanceDay", 2010, "2010-11-17", nullptr},  // Tuesday
        {"RepentanceDay", 2011, "2011-11-16", nullptr},  // Wednesday: a week back
        {"RepentanceDay", 2006, "2006-11-15", nullptr},  // Thursday
        {"RepentanceDay", 2012, "2012-11-14", nullptr},  // Friday
        {"RepentanceDay", 2013, "2013-11-13", nullptr},  // Saturday
    });
}

TEST(HolidayRule, VictoriaDayWithTheTwentyFourthOnEachWeekday) {
    expectCases({
        {"VictoriaDay", 2010, "2010-05-24", nullptr},  // 24 May a Monday
        {"VictoriaDay", 2011, "2011-05-23", nullptr},  // Tuesday
        {"VictoriaDay", 2006, "2006-05-22", nullptr},  // Wednesday
        {"VictoriaDay", 2007, "2007-05-21", nullptr},  // Thursday
        {"VictoriaDay", 2013, "2013-05-20", nullptr},  // Friday
        {"VictoriaDay", 2008, "2008-05-19", nullptr},  // Saturday
        {"VictoriaDay", 2009, "2009-05-18", nullptr},  // Sunday
    });
}

TEST(HolidayRule, ElectionDay) {
    expectCases({
        {"ElectionDay", 2011, "2011-11-08", nullptr},  // first Tuesday is 1 November
        {"ElectionDay", 2016, "2016-11-08", nullptr},  // likewise
        {"ElectionDay", 2012, "2012-11-06", nullptr},
        {"ElectionDay", 2010, "2010-11-02", nullptr},  // 1 November a Monday
    });
}

TEST(HolidayRule, FrenchMothersDay) {
    expectCases({
        {"MothersDayFR", 2011, "2011-05-29", nullptr},
        {"MothersDayFR", 2012, "2012-06-03", nullptr},  // 27 May is Whit Sunday
        {"MothersDayFR", 2023, "2023-06-04", nullptr},  // 28 May is Whit Sunday
        {"MothersDayFR", 2018, "2018-05-27", nullptr},
    });
}

TEST(HolidayRule, YearConditions) {
    expectCases({
        {"12-27 s1 {2010}, 12-26 s1 {2011}", 2010, "2010-12-27", nullptr},
        {"12-27 s1 {2010}, 12-26 s1 {2011}", 2011, "2011-12-26", nullptr},
        {"12-27 s1 {2010}, 12-26 s1 {2011}", 2012, nullptr, nullptr},
        {"04-05 {2003, 2007}, otherwise 04-04", 2007, "2007-04-05", nullptr},
        {"04-05 {2003, 2007}, otherwise 04-04", 2008, "2008-04-04", nullptr},
        {"Mon#5 01 {from 2012}", 2011, nullptr, nullptr},
        {"Mon#5 01 {from 2012}", 2012, "2012-01-30", nullptr},
        {"01-07 {before 2101}, 01-08 {from 2101}", 2100, "2100-01-07", nullptr},
        {"01-07 {before 2101}, 01-08 {from 2101}", 2101, "2101-01-08", nullptr},
        {"L01-01 {except 2010, 2011}", 2010, nullptr, nullptr},
        {"L01-01 {except 2010, 2011}", 2012, "2012-01-23", nullptr},
        {"06-20 {2008, 2012}, 06-21 {2000-2020}", 2012, "2012-06-20", nullptr},
        {"06-20 {2008, 2012}, 06-21 {2000-2020}", 2013, "2013-06-21", nullptr},
        {"06-20 {2008, 2012}, 06-21 {2000-2020}", 2021, nullptr, nullptr},
        {"08-10 {when 08-09 is Sun}", 2015, "2015-08-10", nullptr},
        {"08-10 {when 08-09 is Sun}", 2010, nullptr, nullptr},
        // A conditional alternative whose base has no day gives none, not the next one.
        {"VK-1 {2010}, otherwise VK", 2010, "2010-05-27", nullptr},
        {"VK-1 {2010}, otherwise VK", 2009, "2009-05-09", nullptr},
        {"VK-1 {2010}, otherwise VK", 2011, "2011-05-17", nullptr},
        {"04-09 s3 moved {2009}", 2009, "2009-04-09", nullptr},
        {"04-09 s3 moved {2009}", 2010, nullptr, nullptr},
        // "until" includes its year, "before" does not.
        {"12-23 {until 2018}", 2018, "2018-12-23", nullptr},
        {"12-23 {until 2018}", 2019, nullptr, nullptr},
        {"10-01 {every 6 from 2024}", 2018, nullptr, nullptr},
        {"10-01 {every 6 from 2024}", 2024, "2024-10-01", nullptr},
        {"10-01 {every 6 from 2024}", 2027, nullptr, nullptr},
        {"10-01 {every 6 from 2024}", 2030, "2030-10-01", nullptr},
        // Terms joined by "and" hold together; groups separated by commas hold on their own.
        {"02-01 {from 2023 and when 02-01 is Fri}, Mon#1 02 {from 2023}", 2019, nullptr, nullptr},
        {"02-01 {from 2023 and when 02-01 is Fri}, Mon#1 02 {from 2023}", 2030, "2030-02-01", nullptr},
        {"02-01 {from 2023 and when 02-01 is Fri}, Mon#1 02 {from 2023}", 2026, "2026-02-02", nullptr},
        {"04-26 {2014-2099 and when 04-27 is Sun and from 2020, 2015}", 2014, nullptr, nullptr},
        {"04-26 {2014-2099 and when 04-27 is Sun and from 2020, 2015}", 2015, "2015-04-26", nullptr},
        {"04-26 {2014-2099 and when 04-27 is Sun and from 2020, 2015}", 2025, "2025-04-26", nullptr},
        {"04-26 {2014-2099 and when 04-27 is Sun and from 2020, 2015}", 2026, nullptr, nullptr},
        {"01-01 {except 2010 and when 01-01 is Fri}", 2010, nullptr, nullptr},
        {"01-01 {except 2010 and when 01-01 is Fri}", 2021, "2021-01-01", nullptr},
    });
}

// Days of the Hindu lunar calendar (the almanacs' days for New Delhi), the Umm al-Qura dates and
// the Tamil and Balinese feasts.
TEST(HolidayRule, HinduHijriTamilAndBalineseDays) {
    expectCases({
        {"H01-01", 2026, "2026-03-19", nullptr},           // Ugadi
        {"H01-01", 2027, "2027-04-07", nullptr},           // after a year with a leap month
        {"H04-15", 2026, "2026-07-29", nullptr},           // Guru Purnima: past the leap Jyeshtha of 2026
        {"H11-29 midnight", 2026, "2026-02-15", nullptr},  // Maha Shivaratri, the night of the 15th
        {"H11-29", 2026, "2026-02-16", nullptr},           // the same lunar day at sunrise
        {"H07-30 sunset", 2024, "2024-10-31", nullptr},    // Diwali
        {"H07-30", 2024, "2024-11-01", nullptr},
        {"I10-01", 2026, "2026-03-20", nullptr},  // 1 Shawwal 1447
        {"Thaipusam", 2026, "2026-02-01", nullptr},
        {"Nyepi", 2024, "2024-03-11", nullptr},
        {"Nyepi", 2026, "2026-03-19", nullptr},
    });
    // An Islamic date falls twice in 2033 (1 Shawwal of 1454 in January and of 1455 in December).
    const auto twice = HolidayRule::parse("I10-01")->evaluateAll(2033, LocalCalendar::current());
    ASSERT_EQ(twice.count, 2);
    EXPECT_EQ(twice.items[0].date.month, 1);
    EXPECT_EQ(twice.items[1].date.month, 12);
}

}  // namespace
}  // namespace pk
