// The rate file: reading it in both encodings, the rows it skips, the merge, and when the
// favourites' rates are due for an update.
#include "money/CurrencyRateFile.h"

#include "foundation/PlistFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace pk;

namespace {

constexpr double kNow = 1'700'000'000;
constexpr double kHour = 3600;

CurrencyRecord record(const std::string& code, double rate, PlistValue time) {
    return *CurrencyRecord::fromPlist(
        PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate), std::move(time), PlistValue("xx")});
}
PlistValue at(double seconds) { return PlistValue(PlistDate{seconds}); }

PlistValue row(PlistValue code, PlistValue rate) { return PlistArray{std::move(code), std::move(rate)}; }

}  // namespace

TEST(CurrencyRateFile, RatesAreDueOnceTheyAreTwelveHoursOld) {
    const struct Case {
        const char* name;
        CurrencyList favorites;
        bool needed;
    } cases[] = {
        {"11:59 and 2 hours old",
         {record("USD", 1, at(kNow - 300 * kHour)), record("EUR", 0.9, at(kNow - 11 * kHour - 59 * 60)),
          record("JPY", 150, at(kNow - 2 * kHour))},
         false},
        {"exactly 12 hours old",
         {record("USD", 1, at(kNow)), record("EUR", 0.9, at(kNow - 12 * kHour)),
          record("JPY", 150, at(kNow - 2 * kHour))},
         true},
        {"11 hours old", {record("EUR", 0.9, at(kNow - 11 * kHour))}, false},
        {"a rate time that is not a date",
         {record("EUR", 0.9, at(kNow)), record("GBP", 0.8, PlistValue("old"))},
         true},
        {"a record without a rate time",
         {*CurrencyRecord::fromPlist(PlistArray{PlistValue("GBP"), PlistValue("x"), PlistValue(0.8)})},
         true},
        {"the US dollar is never asked about",
         {record("USD", 1, PlistValue()), record("EUR", 0.9, at(kNow - kHour))},
         false},
        {"an unusable rate", {record("EUR", 0, at(kNow))}, true},
        {"a rate time in the future", {record("EUR", 0.9, at(kNow + 30 * kHour))}, false},
        {"no favourites", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CurrencyRateFile::checkNeedsUpdateRates(c.favorites, kNow), c.needed);
    }
}

// A favourite the source does not publish keeps its old rate after every update; once the
// published codes are known it no longer makes the rates look due.
TEST(CurrencyRateFile, OnlyPublishedCurrenciesMakeRatesDue) {
    const double monthsOld = kNow - 5000 * kHour;
    const CurrencyList favorites = {record("EUR", 0.9, at(kNow - kHour)),
                                    record("JPY", 150, at(kNow - kHour)), record("THB", 36.6, at(monthsOld))};
    const struct Case {
        const char* name;
        std::vector<std::string> published;
        bool needed;
    } cases[] = {
        {"nothing known yet: every favourite counts", {}, true},
        {"THB not published", {"USD", "EUR", "JPY"}, false},
        {"THB published", {"EUR", "JPY", "THB"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CurrencyRateFile::checkNeedsUpdateRates(favorites, kNow, c.published), c.needed);
    }
    // A published currency that is stale still counts.
    EXPECT_TRUE(
        CurrencyRateFile::checkNeedsUpdateRates({record("EUR", 0.9, at(kNow - 13 * kHour))}, kNow, {"EUR"}));
    EXPECT_EQ(CurrencyRateFile::codes({{"EUR", 1}, {"JPY", 2}, {"EUR", 3}}),
              (std::vector<std::string>{"EUR", "JPY"}));
}

TEST(CurrencyRateFile, RatesMoreThanAWeekOldAreMarked) {
    const struct {
        CurrencyRecord record;
        bool stale;
    } cases[] = {
        {record("EUR", 0.9, at(kNow - 6 * 24 * kHour)), false},
        {record("EUR", 0.9, at(kNow - 7 * 24 * kHour - 1)), true},
        {record("THB", 36, PlistValue("old")), true},
        {record("USD", 1, PlistValue()), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyRateFile::isStale(c.record, kNow), c.stale) << c.record.code;
}

TEST(CurrencyRateFile, ReadsXmlAndBinaryPropertyLists) {
    const PlistValue file = PlistArray{row("USD", 1), row("EUR", 0.92), row("JPY", 154), row("EUR", 0.5)};
    for (const std::string& bytes : {PlistFile::toXml(file), PlistFile::toBinary(file)}) {
        const auto rates = CurrencyRateFile::parse(bytes);
        ASSERT_TRUE(rates);
        EXPECT_EQ(*rates, (std::vector<CurrencyRate>{{"USD", 1}, {"EUR", 0.92}, {"JPY", 154}, {"EUR", 0.5}}));
    }
}

TEST(CurrencyRateFile, RowsThatCannotBeUsedAreSkipped) {
    const double inf = std::numeric_limits<double>::infinity();
    const PlistValue file = PlistArray{
        row("USD", 1),
        row(5, 2.0),                                                           // code not a string
        row("", 2.0),                                                          // empty code
        row("ZER", 0.0),                                                       // zero
        row("NEG", -3.0),                                                      // negative
        row("INF", inf),                                                       // not finite
        row("NAN", std::nan("")),                                              //
        row("DEN", 4.9e-324),                                                  // denormal
        row("STR", "1.5"),                                                     // rate not a number
        PlistArray{PlistValue("ONE")},                                         // no rate
        PlistValue("GBP"),                                                     // not a row
        PlistArray{PlistValue("CHF"), PlistValue(0.91), PlistValue("extra")},  // extra elements are fine
    };
    const auto rates = CurrencyRateFile::parse(PlistFile::toXml(file));
    ASSERT_TRUE(rates);
    EXPECT_EQ(*rates, (std::vector<CurrencyRate>{{"USD", 1}, {"CHF", 0.91}}));
}

TEST(CurrencyRateFile, BodiesThatAreNotRateFilesAreRefused) {
    const std::string bodies[] = {
        "",
        "<html><body><h1>404 Not Found</h1></body></html>",
        "USD 1\nEUR 0.9\n",
        PlistFile::toXml(PlistDict{{"USD", PlistValue(1)}}),             // root not an array
        PlistFile::toXml(PlistArray{}),                                  // no rows
        PlistFile::toBinary(PlistArray{row("EUR", 0.0)}),                // no usable row
        PlistFile::toBinary(PlistArray{row("EUR", 0.9)}).substr(0, 20),  // cut short
    };
    for (const auto& body : bodies) EXPECT_FALSE(CurrencyRateFile::parse(body)) << body;
}

TEST(CurrencyRateFile, MergeTakesTheFirstMatchAndKeepsWhatTheFileLacks) {
    const PlistValue old = at(kNow - 50 * kHour);
    CurrencyList favorites = {record("USD", 1, old), record("EUR", 0.75, old), record("JPY", 90, old),
                              record("KRW", 1300, PlistValue("not a date"))};
    const std::vector<CurrencyRate> rates = {
        {"JPY", 154}, {"EUR", 0.92}, {"JPY", 1}, {"USD", 1}, {"SEK", 10}};
    EXPECT_EQ(CurrencyRateFile::merge(favorites, rates, kNow), 3);
    EXPECT_EQ(favorites[0].rate, 1);
    EXPECT_EQ(favorites[1].rate, 0.92);
    EXPECT_EQ(favorites[2].rate, 154);
    for (int i : {0, 1, 2}) EXPECT_EQ(favorites[i].rateTime, at(kNow));
    EXPECT_EQ(favorites[3].rate, 1300);  // missing from the file: unchanged
    EXPECT_EQ(favorites[3].rateTime, PlistValue("not a date"));
}

TEST(CurrencyRateFile, AddressOfTheRateFile) {
    EXPECT_EQ(CurrencyRateFile::url("https://rates.example.org"),
              "https://rates.example.org/currency/currency.db");
    EXPECT_EQ(CurrencyRateFile::url("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/currency/currency.db");
    EXPECT_EQ(CurrencyRateFile::hostName("https://rates.example.org"), "rates.example.org");
    EXPECT_EQ(CurrencyRateFile::hostName("http://127.0.0.1:8080/"), "127.0.0.1");
    EXPECT_EQ(CurrencyRateFile::hostName("http://[::1]:9/x"), "::1");
    EXPECT_EQ(CurrencyRateFile::hostName("rates.example.org"), "rates.example.org");
}

// The mark of a typed rate is a sixth element: the first five read as they always did, the
// reader keeps the sixth unchanged, and a rate changed by a reader unaware of it is not the
// user's any more.
TEST(CurrencyRateFile, ATypedRateKeepsTheFiveElementLayout) {
    CurrencyRecord thb = record("THB", 36.6, at(kNow - 5000 * kHour));
    EXPECT_FALSE(thb.setRateByUser(0, kNow));
    EXPECT_FALSE(record("USD", 1, at(kNow)).setRateByUser(2, kNow));
    ASSERT_TRUE(thb.setRateByUser(35.2, kNow));
    ASSERT_TRUE(thb.setRateByUser(35.5, kNow));  // typed again: one mark
    const PlistValue written = PlistFile::parse(PlistFile::toXml(thb.toPlist())).value();
    ASSERT_EQ(written.asArray().size(), 6u);
    const PlistArray& a = written.asArray();
    EXPECT_EQ(a[0], PlistValue("THB"));
    EXPECT_EQ(a[2], PlistValue(35.5));
    EXPECT_EQ(a[3], at(kNow));
    EXPECT_EQ(a[4], PlistValue("xx"));
    const CurrencyRecord read = CurrencyRecord::fromPlist(written).value();
    EXPECT_TRUE(read.rateSetByUser());
    EXPECT_EQ(read.toPlist(), written);

    PlistArray changed = a;  // as a reader of the old layout would merge a new rate
    changed[2] = PlistValue(36.9);
    EXPECT_FALSE(CurrencyRecord::fromPlist(PlistValue(changed))->rateSetByUser());
    // The old layout, as the bundled file has it, is nobody's typed rate.
    EXPECT_FALSE(record("THB", 36.6, at(kNow)).rateSetByUser());
}
