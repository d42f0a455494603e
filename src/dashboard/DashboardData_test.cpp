#include "dashboard/DashboardData.h"

#include "calendar/HolidayNationsFile.h"
#include "foundation/NumberFormatter.h"
#include "foundation/PlistFile.h"
#include "foundation/testing/ScopedRegion.h"
#include "foundation/testing/TestContext.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateUpdater.h"
#include "planners/DaysUntilData.h"
#include "planners/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pk {
namespace {

double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s}.timeStamp();
}

CurrencyRecord currency(const std::string& code, double rate, std::optional<double> time = {}) {
    CurrencyRecord r;
    r.code = code;
    r.name = code;
    r.rate = rate;
    if (time) r.rateTime = PlistValue(PlistDate{*time});
    r.flag = code;
    return r;
}

std::vector<std::string> values(const std::vector<DashboardCurrency>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.value);
    return out;
}

class DashboardLoadTest : public ::testing::Test {
protected:
    test::TestContext t;
    void SetUp() override { t.host.clock = at(2026, 12, 15, 10, 0, 0); }
    void writeSettings(const std::vector<DashboardRecord>& records) {
        ASSERT_TRUE(DashboardSettings::write(t.ctx.dataPath(DashboardSettings::kFileName), records));
    }
    void addEvents(int count) {
        DaysUntilData data(t.paths.libraryDir(), [this] { return t.host.clock; });
        data.prepareData(true);
        for (int i = 0; i < count; ++i)
            data.insertDDay({{DDayKeys::Title, PlistValue("Event " + std::to_string(i))},
                             {DDayKeys::Date, PlistValue(PlistDate{t.host.clock + (i + 1) * 86400.0})}},
                            std::nullopt);
    }
    std::vector<int> sectionIds(const DashboardData& d) {
        std::vector<int> out;
        for (int s = 0; s < d.numberOfSections(); ++s) out.push_back(d.sectionID(s));
        return out;
    }
};

TEST_F(DashboardLoadTest, DefaultsShowEverySectionInTheirOrder) {
    HolidayNationsFile::write(t.ctx.dataPath(HolidayNationsFile::kFileName), {"US"});
    addEvents(2);
    const DashboardData d = DashboardData::load(t.ctx);
    EXPECT_EQ(sectionIds(d), (std::vector<int>{0, 1, 4, 5, 3, 2}));
    EXPECT_EQ(d.numberOfRows(0), 0);  // the spacer
    EXPECT_EQ(d.numberOfRows(1), 1);  // one of the two events
    EXPECT_EQ(d.numberOfRows(2), 1);
    EXPECT_EQ(d.numberOfRows(3), 1);
    EXPECT_EQ(d.numberOfRows(4), 3);  // three US holidays
    EXPECT_EQ(d.numberOfRows(5), 1);
    EXPECT_EQ(d.maxNumberOfCurrencies, 3);
    EXPECT_EQ(d.holidaysArray.front().code, "US");
    EXPECT_GE(d.holidaysArray.front().day, CalendarDay::make(2026, 12, 15));
}

TEST_F(DashboardLoadTest, RowCountsFollowTheRecordsAndTheData) {
    struct Case {
        const char* name;
        std::vector<DashboardRecord> records;
        int events;
        std::vector<int> sections;
        std::vector<int> rows;
    };
    const std::vector<Case> cases = {
        {"five events, three rows", {{1, true, 3, 0, {}}}, 5, {0, 1}, {0, 3}},
        {"more rows than events", {{1, true, 10, 0, {}}}, 2, {0, 1}, {0, 2}},
        {"no events", {{1, true, 3, 0, {}}, {4, true, 0, 0, {}}}, 0, {0, 1, 4}, {0, 0, 1}},
        {"all off: only the spacer",
         {{1, false, 1, 0, {}},
          {2, false, 3, 0, {}},
          {3, false, 3, 1, {}},
          {4, false, 0, 0, {}},
          {5, false, 0, 0, {}}},
         5,
         {0},
         {0}},
        {"reordered",
         {{5, true, 0, 0, {}}, {2, true, 1, 0, {}}, {1, true, 2, 0, {}}},
         5,
         {0, 5, 2, 1},
         {0, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext fresh;
        fresh.host.clock = t.host.clock;
        ASSERT_TRUE(DashboardSettings::write(fresh.ctx.dataPath(DashboardSettings::kFileName), c.records));
        DaysUntilData data(fresh.paths.libraryDir(), [&] { return fresh.host.clock; });
        data.prepareData(true);
        for (int i = 0; i < c.events; ++i)
            data.insertDDay({{DDayKeys::Title, PlistValue("E" + std::to_string(i))},
                             {DDayKeys::Date, PlistValue(PlistDate{fresh.host.clock + (i + 1) * 3600.0})}},
                            std::nullopt);
        const DashboardData d = DashboardData::load(fresh.ctx);
        EXPECT_EQ(sectionIds(d), c.sections);
        std::vector<int> rows;
        for (int s = 0; s < d.numberOfSections(); ++s) rows.push_back(d.numberOfRows(s));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(DashboardLoadTest, OngoingEventsComeBeforeUpcomingOnes) {
    addEvents(1);
    DaysUntilData data(t.paths.libraryDir(), [this] { return t.host.clock; });
    data.prepareData(true);
    data.insertDDay({{DDayKeys::Title, PlistValue("Running")},
                     {DDayKeys::Date, PlistValue(PlistDate{t.host.clock - 3600})},
                     {DDayKeys::Ends, PlistValue(PlistDate{t.host.clock + 86400})}},
                    std::nullopt);
    writeSettings({{1, true, 2, 0, {}}});
    const DashboardData d = DashboardData::load(t.ctx);
    ASSERT_EQ(d.daysUntilArray.size(), 2u);
    EXPECT_EQ(d.daysUntilArray[0].title, "Running");
    EXPECT_EQ(d.daysUntilArray[1].title, "Event 0");
}

TEST_F(DashboardLoadTest, HolidaysOfTheChosenCountriesAreMergedByDate) {
    // Two rows of each of three countries asked, but only two chosen: at most four, by date.
    HolidayNationsFile::write(t.ctx.dataPath(HolidayNationsFile::kFileName), {"KR", "US"});
    writeSettings({{3, true, 2, 3, {}}});
    const DashboardData d = DashboardData::load(t.ctx);
    EXPECT_EQ(d.numberOfCountries, 2);
    EXPECT_EQ(d.numberOfRows(1), 4);
    const CalendarDay today = CalendarDay::make(2026, 12, 15);
    auto expected = HolidayNationLists::getUpcomingHolidays(2, "KR", today);
    for (auto& h : HolidayNationLists::getUpcomingHolidays(2, "US", today)) expected.push_back(h);
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.day < b.day; });
    EXPECT_EQ(d.holidaysArray, expected);
    // Christmas is a holiday in both: Korea's, first in the file, comes first.
    const auto christmas = std::find_if(d.holidaysArray.begin(), d.holidaysArray.end(),
                                        [](auto& h) { return h.day == CalendarDay::make(2026, 12, 25); });
    ASSERT_NE(christmas, d.holidaysArray.end());
    EXPECT_EQ(christmas->code, "KR");
    EXPECT_EQ((christmas + 1)->code, "US");

    // Countries 0 counts as one.
    EXPECT_EQ(DashboardData::mergedHolidays({"KR", "US"}, 0, 2, today).size(), 2u);
}

// An old chosen-countries file (country indexes) with entries outside the country list, text or
// nothing at all: the Holidays tool's reader repairs it and the Dashboard shows what it gives.
TEST_F(DashboardLoadTest, OldChosenCountryFilesNeverCrashTheLoad) {
    const std::string path = t.ctx.dataPath(HolidayNationsFile::kFileName);
    const std::vector<std::pair<const char*, PlistValue>> cases = {
        {"index outside the list", PlistValue(PlistArray{PlistValue(99999), PlistValue(-3)})},
        {"index and junk", PlistValue(PlistArray{PlistValue(37), PlistValue("junk"), PlistValue(2.5)})},
        {"a number that is no index", PlistValue(PlistArray{PlistValue(1e300)})},
        {"empty", PlistValue(PlistArray{})},
    };
    writeSettings({{3, true, 2, 10, {}}});
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(PlistFile::writeXml(path, content));
        const DashboardData d = DashboardData::load(t.ctx);
        const auto repaired = HolidayNationsFile::readChosenNations(path, "US");
        EXPECT_LE(d.numberOfRows(1), 2 * static_cast<int>(repaired.size()));
        for (const auto& h : d.holidaysArray)
            EXPECT_NE(std::find(repaired.begin(), repaired.end(), h.code), repaired.end()) << h.code;
    }
}

// The screen's load repairs what it reads: each damaged file it falls back on is kept beside
// itself first, so the user's own content is never lost unseen.
TEST_F(DashboardLoadTest, DamagedFilesAreKeptBesideThemselvesBeforeTheDefaults) {
    const std::string damage =
        "<plist><array><string>a" + std::string(1, '\0') + "b</string></array></plist>";
    const char* files[] = {DashboardSettings::kFileName, CurrencyFavorites::kFileName,
                           HolidayNationsFile::kFileName};
    for (const char* name : files) ASSERT_TRUE(writeFileAtomically(t.ctx.dataPath(name), damage));
    const DashboardData d = DashboardData::load(t.ctx);
    EXPECT_EQ(d.mySettings, DashboardSettings::defaults());
    for (const char* name : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readWholeFile(t.ctx.dataPath(name) + ".damaged"), damage);
        EXPECT_TRUE(PlistFile::read(t.ctx.dataPath(name)));
    }
}

TEST(DashboardCurrency, ValuesAgainstTheFirstFavourite) {
    const NumberFormatter en(NumberFormatter::Style::Decimal, "en_US");
    const NumberFormatter de(NumberFormatter::Style::Decimal, "de_DE");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        CurrencyList list;
        int items;
        const NumberFormatter& format;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"USD first",
         {currency("USD", 1), currency("EUR", 0.75), currency("JPY", 90)},
         3,
         en,
         {"1", "0.75", "90"}},
        {"EUR first",
         {currency("EUR", 0.75), currency("USD", 1), currency("JPY", 90)},
         3,
         en,
         {"1", "1.333", "120"}},
        {"EUR first, German",
         {currency("EUR", 0.75), currency("USD", 1), currency("JPY", 90)},
         3,
         de,
         {"1", "1,333", "120"}},
        {"grouping", {currency("EUR", 0.75), currency("KRW", 1300)}, 2, en, {"1", "1,733.333"}},
        {"grouping, German", {currency("EUR", 0.75), currency("KRW", 1300)}, 2, de, {"1", "1.733,333"}},
        {"ten asked, four kept",
         {currency("USD", 1), currency("EUR", 0.5), currency("GBP", 0.25), currency("JPY", 100)},
         10,
         en,
         {"1", "0.5", "0.25", "100"}},
        {"first rate zero", {currency("USD", 0), currency("EUR", 0.75)}, 3, en, {"–", "–"}},
        {"first rate NaN", {currency("USD", nan), currency("EUR", 0.75)}, 3, en, {"–", "–"}},
        {"first rate infinite", {currency("USD", inf), currency("EUR", 0.75)}, 3, en, {"–", "–"}},
        {"a row's rate NaN",
         {currency("USD", 1), currency("EUR", nan), currency("JPY", 90)},
         3,
         en,
         {"1", "–", "90"}},
        {"none asked", {currency("USD", 1)}, 0, en, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(values(DashboardData::currencyRows(c.list, c.items, c.format)), c.expected);
    }
}

TEST(DashboardCurrency, LastUpdateTextUsesTheFirstEntrysTime) {
    test::ScopedRegion region("en_US");
    const double when = at(2026, 3, 5, 14, 7);
    const std::string text = DashboardData::lastUpdateText({currency("USD", 1, when), currency("EUR", 1)});
    EXPECT_EQ(text, "Last Update : " + CurrencyRateUpdater::formatUpdateTime(when));
    EXPECT_NE(text.find("3/5/26"), std::string::npos) << text;
    EXPECT_EQ(DashboardData::lastUpdateText({currency("USD", 1), currency("EUR", 1, when)}),
              "Last Update : –");
    // One sentence in the user's language, the time in its place.
    test::ScopedRegion german("de_DE");
    EXPECT_EQ(DashboardData::lastUpdateText({}), "Letzte Aktualisierung: –");
}

TEST(DashboardRows, GaugeWidths) {
    const std::vector<std::pair<double, int>> cases = {{0, 18},    {0.05, 18}, {0.0833, 18},
                                                       {0.09, 19}, {0.5, 108}, {0.999, 215},
                                                       {1, 216},   {1.7, 216}, {-0.4, 18}};
    for (const auto& [value, width] : cases) EXPECT_EQ(DashboardData::gaugeWidth(value), width) << value;
    EXPECT_EQ(DashboardData::gaugeWidth(std::numeric_limits<double>::quiet_NaN()), 18);
}

TEST(DashboardRows, BatteryAndMemory) {
    test::ScopedRegion region("en_US");
    struct Case {
        double level;
        const char* text;
        bool warning;
        int gauge;
    };
    const std::vector<Case> cases = {
        {0.2, "20%", true, 43},   {-1, "100%", false, 216}, {0.21, "21%", false, 45},
        {0.205, "21%", true, 44}, {0.0, "0%", true, 18},    {0.996, "100%", false, 215},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(DashboardData::batteryText(c.level, true), c.text);
        EXPECT_EQ(DashboardData::batteryWarning(c.level), c.warning);
        EXPECT_EQ(DashboardData::gaugeWidth(DashboardData::batteryFraction(c.level)), c.gauge);
    }
    EXPECT_EQ(DashboardData::batteryText(0.5, false), "No battery found.");
    EXPECT_EQ(DashboardData::memoryText(0.839), "83%");
    EXPECT_EQ(DashboardData::memoryText(1.0), "100%");
}

TEST(DashboardCounter, CountsAndHighlights) {
    struct Case {
        const char* name;
        DashboardEvent event;
        double now;
        DashboardCounter expected;
    };
    const double today = at(2026, 12, 15);
    const std::vector<Case> cases = {
        {"today, no end", {"a", today, std::nullopt}, at(2026, 12, 15, 9, 30, 5), {0, 9, 30, 5, true}},
        {"today, ends on its start", {"a", today, today}, at(2026, 12, 15, 9), {0, 9, 0, 0, true}},
        {"today, ends on a later day",
         {"a", today, at(2026, 12, 17)},
         at(2026, 12, 15, 9),
         {0, 9, 0, 0, false}},
        {"tomorrow", {"a", at(2026, 12, 16)}, at(2026, 12, 15, 9), {0, 15, 0, 0, false}},
        {"in three days, a second before midnight",
         {"a", at(2026, 1, 10)},
         at(2026, 1, 7, 23, 59, 59),
         {2, 0, 0, 1, false}},
        {"in three days, at midnight", {"a", at(2026, 1, 10)}, at(2026, 1, 8), {2, 0, 0, 0, false}},
        {"long past", {"a", at(2025, 12, 14, 8)}, at(2026, 12, 15, 9, 1, 2), {366, 1, 1, 2, false}},
        // The clocks go forward at 02:00 on 29 March: eleven hours pass until noon.
        {"across the change to summer time",
         {"a", at(2026, 3, 29, 12)},
         at(2026, 3, 28, 23, 59, 59),
         {0, 11, 0, 1, false}},
        // A second later it is the event's day: highlighted.
        {"after the change", {"a", at(2026, 3, 29, 12)}, at(2026, 3, 29, 0, 0, 0), {0, 11, 0, 0, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DashboardData::counter(c.event, c.now), c.expected);
    }
}

// EUR and JPY were updated today, THB still has its rate of 2024: only THB's row tells its
// date, in the region's date style, and is marked.
TEST(DashboardCurrency, AnOldRateShowsItsDate) {
    test::ScopedRegion region("en_GB");
    const NumberFormatter en(NumberFormatter::Style::Decimal, "en_GB");
    const double today = at(2026, 3, 5, 14, 7);
    const CurrencyList list = {currency("USD", 1, today), currency("EUR", 0.9, today),
                               currency("JPY", 150, today), currency("THB", 36.6, at(2024, 4, 19, 12, 0))};
    const auto rows = DashboardData::currencyRows(list, 4, en, today + 3600);
    ASSERT_EQ(rows.size(), 4u);
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(rows[i].rateDate, "") << rows[i].code;
        EXPECT_FALSE(rows[i].rateStale) << rows[i].code;
    }
    EXPECT_EQ(rows[3].rateDate, "rate of 19 Apr 2024, more than a week old");
    EXPECT_TRUE(rows[3].rateStale);
    // Older than the last update but within the week: the date without the mark.
    const auto recent = DashboardData::currencyRows(
        {currency("EUR", 0.9, today), currency("THB", 36.6, today - 2 * 86400)}, 2, en, today);
    EXPECT_EQ(recent[1].rateDate, "rate of 3 Mar 2026");
    EXPECT_FALSE(recent[1].rateStale);
    // Asked without a time: no dates.
    EXPECT_EQ(DashboardData::currencyRows(list, 4, en)[3].rateDate, "");
}

}  // namespace
}  // namespace pk
