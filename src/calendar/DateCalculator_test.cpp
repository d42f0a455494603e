// The Date Calc arithmetic. Runs in en_US and de_DE: texts are checked against what a user of
// the region reads.
#include "calendar/DateCalculator.h"

#include "calendar/MRKDateLib.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

CalendarDay day(int y, int m, int d) { return CalendarDay{y, m, d}; }
bool german() { return CommonUI::userLocaleName() == "de_DE"; }

TEST(DateCalculator, DaysBetweenWithCalendarBreakdown) {
    struct Case {
        CalendarDay from, to;
        long long days;
        DateBreakdown breakdown;
    };
    const std::vector<Case> cases = {
        {day(2012, 1, 1), day(2012, 3, 1), 60, {0, 2, 0, false}},
        {day(2012, 1, 1), day(2012, 1, 20), 19, {0, 0, 19, false}},
        {day(2011, 1, 15), day(2012, 3, 1), 411, {1, 1, 15, false}},
        {day(2012, 3, 1), day(2012, 1, 1), -60, {0, 2, 0, true}},
        {day(2012, 1, 31), day(2012, 2, 29), 29, {0, 1, 0, false}},  // a month after 31 January
        {day(2011, 1, 31), day(2011, 2, 28), 28, {0, 1, 0, false}},
        {day(2012, 1, 31), day(2012, 3, 1), 30, {0, 1, 1, false}},
        {day(2012, 2, 29), day(2013, 2, 28), 365, {1, 0, 0, false}},
        {day(2011, 3, 1), day(2011, 3, 31), 30, {0, 0, 30, false}},
        {day(1900, 1, 1), day(2100, 12, 31), 73413, {200, 11, 30, false}},
        {day(2012, 5, 5), day(2012, 5, 5), 0, {0, 0, 0, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateCalculator::daysBetween(c.from, c.to), c.days)
            << c.from.isoString() << " " << c.to.isoString();
        EXPECT_EQ(DateCalculator::breakdown(c.from, c.to), c.breakdown)
            << c.from.isoString() << " " << c.to.isoString();
    }
}

TEST(DateCalculator, BreakdownLine) {
    struct Case {
        CalendarDay from, to;
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {day(2012, 1, 1), day(2012, 1, 20), "", ""},
        {day(2012, 1, 20), day(2012, 1, 1), "", ""},
        {day(2012, 1, 1), day(2012, 3, 1), "(2 Months 0 Days)", "(2 Monate 0 Tage)"},
        {day(2012, 3, 1), day(2012, 1, 1), "(-2 Months 0 Days)", "(-2 Monate 0 Tage)"},
        {day(2012, 1, 1), day(2012, 2, 2), "(1 Month 1 Day)", "(1 Monat 1 Tag)"},
        {day(2011, 1, 15), day(2012, 3, 1), "(1 Year 1 Month 15 Days)", "(1 Jahr 1 Monat 15 Tage)"},
        {day(2012, 3, 1), day(2011, 1, 15), "(-1 Year 1 Month 15 Days)", "(-1 Jahr 1 Monat 15 Tage)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateCalculator::breakdownText(c.from, c.to), german() ? c.de : c.en)
            << c.from.isoString() << " " << c.to.isoString();
    EXPECT_EQ(DateCalculator::daysText(-1234), german() ? "-1.234" : "-1,234");
    // A translation with a broken format never reads past its figures.
    EXPECT_EQ(DateCalculator::fillFormat("%d %s %d %d %", {1, 2}), "1 %s 2 %d %");
}

TEST(DateCalculator, AddingDaysAndTheTypedCount) {
    EXPECT_EQ(DateCalculator::addingDays(day(2012, 2, 15), 30, false), day(2012, 3, 16));
    EXPECT_EQ(DateCalculator::addingDays(day(2012, 2, 15), 30, true), day(2012, 1, 16));
    EXPECT_EQ(DateCalculator::addingDays(day(2012, 2, 15), -30, true), day(2012, 3, 16));
    EXPECT_EQ(DateCalculator::addingDays(day(2012, 2, 15), 99999, false), day(2285, 11, 29));

    const std::string group = german() ? "." : ",";
    const std::string decimal = german() ? "," : ".";
    struct Case {
        std::string text;
        long long count;
    };
    const std::vector<Case> cases = {
        {"30", 30},
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {"-12", -12},
        {"00042", 42},
        {"1" + group + "234", 1234},
        {"12" + decimal + "7", 12},
        {"7days", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(DateCalculator::countFromText(c.text), c.count) << c.text;
}

TEST(DateCalculator, WeekdayNames) {
    EXPECT_EQ(DateCalculator::weekdayName(day(2012, 2, 15), "en_US"), "Wednesday");
    EXPECT_EQ(DateCalculator::weekdayName(day(2012, 2, 15), "de_DE"), "Mittwoch");
    EXPECT_EQ(DateCalculator::weekdayName(day(1900, 1, 1)), german() ? "Montag" : "Monday");
}

TEST(DateCalculator, LunarSolarConversionWithItsCorrections) {
    struct Case {
        const char* name;
        DateComponents entered;
        bool solarToLunar, leap;
        DateComponents input;
        bool changed, rangeAlert, leapAlert, leapAfter;
        std::optional<DateComponents> result;
    };
    const std::vector<Case> cases = {
        {"no leap 4th month in 2020",
         {2020, 4, 30},
         false,
         true,
         {2020, 4, 30},
         false,
         false,
         true,
         false,
         DateComponents{2020, 5, 22}},
        {"day 31 read as 30",
         {2020, 4, 31},
         false,
         false,
         {2020, 4, 30},
         true,
         false,
         false,
         false,
         DateComponents{2020, 5, 22}},
        {"1899 clamped",
         {1899, 6, 1},
         false,
         true,
         {1900, 6, 1},
         true,
         true,
         false,
         false,
         MRKDateLib::lunarCalcWithComponents({1900, 6, 1}, 2, 0)},
        {"2044 clamped",
         {2044, 6, 1},
         true,
         false,
         {2043, 6, 1},
         true,
         true,
         false,
         false,
         MRKDateLib::lunarCalcWithComponents({2043, 6, 1}, 1, 0)},
        {"29 February of a leap year clamped",
         {2044, 2, 29},
         true,
         false,
         {2043, 2, 28},
         true,
         true,
         false,
         false,
         MRKDateLib::lunarCalcWithComponents({2043, 2, 28}, 1, 0)},
        {"a real leap month",
         {2020, 4, 1},
         false,
         true,
         {2020, 4, 1},
         false,
         false,
         false,
         true,
         MRKDateLib::lunarCalcWithComponents({2020, 4, 1}, 2, 1)},
        {"solar to lunar ignores the leap switch",
         {2012, 2, 15},
         true,
         true,
         {2012, 2, 15},
         false,
         false,
         false,
         false,
         MRKDateLib::lunarCalcWithComponents({2012, 2, 15}, 1, 0)},
    };
    for (const auto& c : cases) {
        const auto r = DateCalculator::convertLunarSolar(c.entered, c.solarToLunar, c.leap);
        EXPECT_EQ(r.input, c.input) << c.name;
        EXPECT_EQ(r.inputChanged, c.changed) << c.name;
        EXPECT_EQ(r.rangeAlert, c.rangeAlert) << c.name;
        EXPECT_EQ(r.leapAlert, c.leapAlert) << c.name;
        EXPECT_EQ(r.leapMonth, c.leapAfter) << c.name;
        EXPECT_EQ(r.result, c.result) << c.name;
        EXPECT_TRUE(r.result.has_value()) << c.name;
    }
}

TEST(DateCalculator, LunarDatesKeepTheirOwnNumbers) {
    // Day 30 of the second month is no day of March.
    const std::string text = DateCalculator::stringFromLunarDate({2020, 2, 30});
    EXPECT_EQ(text, german() ? "30.02.2020" : "Feb 30, 2020");
    EXPECT_EQ(DateCalculator::stringFromLunarDate({2011, 8, 15}),
              MRKDateLib::stringFromDate(CalendarDay{2011, 8, 15}));
    Strings::setLanguage("ko");
    EXPECT_EQ(DateCalculator::stringFromLunarDate({2020, 2, 30}), "2020.02.30");
    Strings::setLanguage("");
}

}  // namespace
}  // namespace pk
