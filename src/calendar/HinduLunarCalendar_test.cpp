// The positions under the Hindu calendar, against instants published for eclipses and
// equinoxes (within the few minutes the shortened series allow).
#include "calendar/HinduLunarCalendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pk {
namespace {

// Julian Day (UT) of a UTC instant.
double instant(int year, int month, int day, int hour, int minute) {
    return HinduLunarCalendar::julianDay(CalendarDay::make(year, month, day)) + (hour + minute / 60.0) / 24.0;
}

TEST(HinduLunarCalendar, NewAndFullMoonsAndEquinoxesAtTheirPublishedInstants) {
    struct Case {
        double start;     // search from
        double degrees;   // the Moon's elongation from the Sun
        double expected;  // UT
        double deltaT;    // TT - UT, seconds
        const char* what;
    };
    const Case cases[] = {
        {instant(2024, 4, 1, 0, 0), 0, instant(2024, 4, 8, 18, 21), 69,
         "new moon of the eclipse of 8 April 2024"},
        {instant(2025, 3, 1, 0, 0), 180, instant(2025, 3, 14, 6, 55), 69,
         "full moon of the eclipse of 14 March 2025"},
        {instant(1999, 8, 1, 0, 0), 0, instant(1999, 8, 11, 11, 8), 64,
         "new moon of the eclipse of 11 August 1999"},
        {instant(2015, 3, 1, 0, 0), 0, instant(2015, 3, 20, 9, 36), 68,
         "new moon of the eclipse of 20 March 2015"},
    };
    for (const auto& c : cases) {
        const double found = HinduLunarCalendar::elongationReached(c.start + c.deltaT / 86400.0, c.degrees);
        EXPECT_NEAR((found - c.deltaT / 86400.0 - c.expected) * 1440.0, 0.0, 10.0) << c.what;
    }
    // The March equinox of 2026 (20 March, 14:46 UT): the Sun's apparent longitude is 0 then.
    const double equinox = instant(2026, 3, 20, 14, 46) + 69 / 86400.0;
    EXPECT_NEAR(std::remainder(HinduLunarCalendar::sunLongitude(equinox), 360.0), 0.0, 0.01);
    // Lahiri's ayanamsha on 1 January 2026: 24 degrees 13'.
    EXPECT_NEAR(HinduLunarCalendar::ayanamsha(instant(2026, 1, 1, 0, 0)), 24.22, 0.02);
}

TEST(HinduLunarCalendar, LunarDaysOutsideTheMonthsGiveNone) {
    for (auto [month, tithi] : {std::pair{0, 1}, {13, 1}, {1, 0}, {1, 31}})
        EXPECT_EQ(HinduLunarCalendar::tithiDays(2026, month, tithi).count, 0) << month << " " << tithi;
}

}  // namespace
}  // namespace pk
