#include "foundation/RegionTime.h"

#include "foundation/testing/ScopedRegion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace pk;

// 2026-12-15 11:33:59 and 23:05 in the test's time zone (UTC).
TEST(RegionTime, ShortTimeInTheRegionsStyle) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const double morning = 1797334439, evening = 1797375900;
    struct Case {
        const char* locale;
        double instant;
        const char* expected;
    };
    const Case cases[] = {
        {"de_DE", morning, "11:33"},    {"en_US", morning, "11:33 AM"}, {"de_DE", evening, "23:05"},
        {"en_US", evening, "11:05 PM"}, {"en_GB", evening, "23:05"},    {"ko_KR", evening, "오후 11:05"},
        {"fr_FR", evening, "23:05"},    {"es_ES", evening, "23:05"},    {"it_IT", evening, "23:05"},
    };
    for (const auto& c : cases) {
        test::ScopedRegion region(c.locale);
        EXPECT_EQ(RegionTime::shortTime(c.instant), c.expected) << c.locale;
    }
    // No region named: the American style.
    test::ScopedRegion region("C");
    ::setenv("LANG", "C", 1);
    ::unsetenv("LC_TIME");
    EXPECT_EQ(RegionTime::shortTime(morning), "11:33 AM");
}

TEST(RegionTime, TwentyFourHoursWhereTheRegionCountsThem) {
    const std::pair<const char*, bool> cases[] = {
        {"de_DE", true},  {"en_GB", true}, {"fr_FR", true}, {"en_US", false},
        {"ko_KR", false}, {"es_ES", true}, {"it_IT", true},
    };
    for (const auto& [locale, expected] : cases) {
        test::ScopedRegion region(locale);
        EXPECT_EQ(RegionTime::usesTwentyFourHours(), expected) << locale;
    }
}

// The regions written without ICU write every minute of a day exactly as ICU does.
TEST(RegionTime, BuiltInStylesWriteWhatIcuWrites) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const double midnight = 1797292800;  // 2026-12-15 00:00 UTC
    for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "it_IT", "ko_KR"}) {
        test::ScopedRegion region(locale);
        ASSERT_TRUE(RegionTime::hasBuiltInStyle()) << locale;
        EXPECT_EQ(RegionTime::usesTwentyFourHours(), RegionTime::icuUsesTwentyFourHours()) << locale;
        for (int minute = 0; minute < 24 * 60; minute += 1) {
            const double instant = midnight + minute * 60 + 59.5;
            ASSERT_EQ(RegionTime::shortTime(instant), RegionTime::icuShortTime(instant))
                << locale << " minute " << minute;
        }
    }
    test::ScopedRegion region("ja_JP");
    EXPECT_FALSE(RegionTime::hasBuiltInStyle());
}
