// The rate update's flow on a scripted host: the update button, its action sheet and delay,
// the automatic update, one download at a time, and what a failure leaves behind.
#include "money/CurrencyRateUpdater.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateFile.h"
#include "money/CurrencyRateSource.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pk;

namespace {

constexpr double kHour = 3600;

struct UpdaterTest : ::testing::Test {
    test::TestContext t;
    // A configured rate server: the flow is the same for the ECB's daily rates (see
    // EachSourceReadsOnlyItsOwnFormat).
    std::string server = t.ctx.build.rateServer = "https://rates.example.org";
    std::string url = CurrencyRateFile::url(server);
    std::string host = CurrencyRateFile::hostName(server);

    void writeFavorites(double ageHours) {
        const PlistValue time(PlistDate{t.host.clock - ageHours * kHour});
        PlistArray list;
        for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}})
            list.push_back(
                PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate), time, PlistValue("xx")});
        ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("currencyCodesData.db"), list));
    }
    void serveRates() {
        HttpResponse r;
        r.status = 200;
        r.body = PlistFile::toBinary(PlistArray{PlistArray{PlistValue("EUR"), PlistValue(0.9)},
                                                PlistArray{PlistValue("JPY"), PlistValue(150.0)}});
        t.host.httpReplies[url] = r;
    }
    size_t gets() const { return std::count(t.host.calls.begin(), t.host.calls.end(), "httpGet " + url); }
    double rateOf(const std::string& code) {
        return findCurrency(CurrencyFavorites::readFavorites(t.ctx.dataPath("currencyCodesData.db"), ""),
                            code)
            ->rate;
    }
};

}  // namespace

TEST_F(UpdaterTest, ButtonWithStaleRatesDownloadsAfterAFifthOfASecondAndMerges) {
    writeFavorites(13);
    serveRates();
    CurrencyRateUpdater updater(t.ctx);
    int merged = 0;
    updater.addListener([&](bool m) { merged += m; });
    const double pressed = t.host.clock;
    updater.updateButton();
    EXPECT_TRUE(t.host.sheets.empty());
    t.host.advance(0.19);
    EXPECT_EQ(gets(), 0u);
    t.host.advance(0.02);
    EXPECT_EQ(gets(), 1u);
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(rateOf("EUR"), 0.9);
    EXPECT_EQ(rateOf("JPY"), 150);
    EXPECT_NEAR(updater.lastUpdateTime().value_or(0), pressed + 0.2, 1e-6);
    EXPECT_FALSE(updater.isUpdating());
    EXPECT_TRUE(t.host.alerts.empty());
    EXPECT_TRUE(t.host.hasCall("setNetworkActivityIndicator on"));
    EXPECT_EQ(t.host.calls.back(), "setNetworkActivityIndicator off");
    EXPECT_FALSE(updater.checkNeedsUpdateRates());
}

// THB is a favourite the source does not send: after one update the screen opens without
// downloading again, also in a later session.
TEST_F(UpdaterTest, AFavouriteTheSourceLacksDoesNotMakeEveryOpeningDownload) {
    writeFavorites(13);
    auto list = CurrencyFavorites::readFavorites(t.ctx.dataPath("currencyCodesData.db"), "");
    list.push_back(
        *CurrencyRecord::fromPlist(PlistArray{PlistValue("THB"), PlistValue("THB"), PlistValue(36.6),
                                              PlistValue(PlistDate{1713484800}), PlistValue("xx")}));
    ASSERT_TRUE(CurrencyFavorites::writeFavorites(t.ctx.dataPath("currencyCodesData.db"), list));
    serveRates();
    t.settings.setString("kDefaultCurrencyUpdateRatesAuto", "YES");
    {
        CurrencyRateUpdater updater(t.ctx);
        EXPECT_TRUE(updater.autoUpdateIfNeeded());
        EXPECT_EQ(gets(), 1u);
        EXPECT_FALSE(updater.checkNeedsUpdateRates());
        EXPECT_FALSE(updater.autoUpdateIfNeeded());
    }
    CurrencyRateUpdater later(t.ctx);
    EXPECT_FALSE(later.autoUpdateIfNeeded());
    EXPECT_EQ(gets(), 1u);
    EXPECT_EQ(rateOf("THB"), 36.6);
    t.host.advance(13 * kHour);  // the published ones age again
    EXPECT_TRUE(later.autoUpdateIfNeeded());
    EXPECT_EQ(gets(), 2u);
}

TEST_F(UpdaterTest, ButtonWithFreshRatesAsksFirst) {
    writeFavorites(1);
    serveRates();
    CurrencyRateUpdater updater(t.ctx);
    updater.updateButton();
    ASSERT_EQ(t.host.sheets.size(), 1u);
    EXPECT_EQ(t.host.sheets[0].sheet.title, "All exchange rates have been updated!");
    EXPECT_EQ(t.host.sheets[0].sheet.otherButtons, std::vector<std::string>{"Update Again"});
    EXPECT_EQ(t.host.sheets[0].sheet.cancelButton, "Cancel");
    ASSERT_TRUE(t.host.pressSheetButton("Cancel"));
    t.host.advance(1);
    EXPECT_EQ(gets(), 0u);

    updater.updateButton();
    ASSERT_TRUE(t.host.pressSheetButton("Update Again"));
    EXPECT_EQ(gets(), 0u);
    t.host.advance(0.2);
    EXPECT_EQ(gets(), 1u);
    EXPECT_EQ(rateOf("EUR"), 0.9);
}

TEST_F(UpdaterTest, UnreachableServerShowsTheNetworkAlertForTheButtonOnly) {
    writeFavorites(20);
    t.host.reachableHosts[host] = false;
    t.settings.setString("kDefaultCurrencyUpdateRatesAuto", "YES");
    CurrencyRateUpdater updater(t.ctx);
    EXPECT_FALSE(updater.autoUpdateIfNeeded());  // silent
    EXPECT_TRUE(t.host.alerts.empty());
    updater.updateButton();
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "Info");
    EXPECT_EQ(
        t.host.alerts[0].alert.message,
        "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check "
        "your network connection and try again.");
    EXPECT_EQ(t.host.alerts[0].alert.buttons, std::vector<std::string>{"OK"});
    t.host.advance(1);
    EXPECT_EQ(gets(), 0u);
    EXPECT_FALSE(updater.isUpdating());
}

TEST_F(UpdaterTest, AutomaticUpdateFollowsTheSettingAndTheRatesAge) {
    serveRates();
    const struct {
        const char* setting;
        double age;
        bool downloads;
    } cases[] = {{"YES", 13, true}, {"YES", 2, false}, {"NO", 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.age));
        writeFavorites(c.age);
        t.host.calls.clear();
        t.settings.setString("kDefaultCurrencyUpdateRatesAuto", c.setting);
        CurrencyRateUpdater updater(t.ctx);
        EXPECT_EQ(updater.autoUpdateIfNeeded(), c.downloads);
        EXPECT_EQ(gets(), c.downloads ? 1u : 0u);
    }
}

TEST_F(UpdaterTest, ATriggerWhileADownloadRunsIsIgnored) {
    writeFavorites(13);
    serveRates();
    t.host.deliverHttpImmediately = false;
    CurrencyRateUpdater updater(t.ctx);
    int changes = 0;
    updater.addChangeListener([&] { ++changes; });
    updater.updateAllRatesByRequestStarts();
    EXPECT_TRUE(updater.isUpdating());
    updater.updateAllRatesByRequestStarts();
    updater.updateButton();
    t.host.advance(0.5);
    EXPECT_EQ(gets(), 1u);
    t.host.flushHttp();
    EXPECT_FALSE(updater.isUpdating());
    EXPECT_EQ(changes, 2);  // on and off once
    EXPECT_EQ(rateOf("EUR"), 0.9);
}

TEST_F(UpdaterTest, AReplyAfterTheScreenWentIsDropped) {
    writeFavorites(13);
    serveRates();
    t.host.deliverHttpImmediately = false;
    {
        CurrencyRateUpdater updater(t.ctx);
        updater.updateAllRatesByRequestStarts();
    }
    t.host.flushHttp();  // no crash, no merge
    EXPECT_EQ(rateOf("EUR"), 0.75);
    EXPECT_EQ(t.host.calls.back(), "setNetworkActivityIndicator off");
}

TEST_F(UpdaterTest, AnErrorStatusWithARateFileBodyChangesNothing) {
    writeFavorites(13);
    serveRates();
    t.host.httpReplies[url].status = 500;
    const auto before = readWholeFile(t.ctx.dataPath("currencyCodesData.db"));
    CurrencyRateUpdater updater(t.ctx);
    updater.updateAllRatesByRequestStarts();
    EXPECT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(readWholeFile(t.ctx.dataPath("currencyCodesData.db")), before);
    EXPECT_FALSE(updater.lastUpdateTime());
}

// The request carries the rate file's limits; a reply past the cap is a failed update.
TEST_F(UpdaterTest, AReplyPastTheCapChangesNothing) {
    writeFavorites(13);
    serveRates();
    t.host.httpReplies[url].body += std::string(CurrencyRateFile::kMaxReplyBytes, ' ');
    const auto before = readWholeFile(t.ctx.dataPath("currencyCodesData.db"));
    CurrencyRateUpdater updater(t.ctx);
    updater.updateAllRatesByRequestStarts();
    EXPECT_EQ(t.host.httpLimits[url].maxBodyBytes, CurrencyRateFile::kMaxReplyBytes);
    EXPECT_EQ(t.host.httpLimits[url].deadlineSeconds, CurrencyRateFile::kTimeoutSeconds);
    EXPECT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(readWholeFile(t.ctx.dataPath("currencyCodesData.db")), before);
}

TEST_F(UpdaterTest, LastUpdateTextUsesTheShortStyles) {
    CurrencyRateUpdater updater(t.ctx);
    EXPECT_EQ(updater.lastUpdateText(), "");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    updater.setLastUpdateTime(1713535200);  // 2024-04-19 14:00 UTC
    const std::string text = updater.lastUpdateText();
    EXPECT_EQ(text.rfind("Last Update : ", 0), 0u) << text;
    EXPECT_NE(text.find("4/19/24"), std::string::npos) << text;
}

TEST_F(UpdaterTest, EachSourceReadsOnlyItsOwnFormat) {
    // ECB rates per euro: 2 dollars, 300 yen, so per dollar EUR 0.5 and JPY 150.
    const std::string ecbXml =
        "<gesmes:Envelope><Cube><Cube time='2024-04-19'><Cube currency='USD' rate='2'/>"
        "<Cube currency='JPY' rate='300'/></Cube></Cube></gesmes:Envelope>";
    const std::string rateFile = PlistFile::toXml(PlistArray{
        PlistArray{PlistValue("EUR"), PlistValue(0.5)}, PlistArray{PlistValue("JPY"), PlistValue(150.0)}});
    const struct {
        const char* rateServer;
        const char* expectedAddress;
        const std::string& body;
        bool merged;
    } cases[] = {
        {"", "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", ecbXml, true},
        {"", "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml", rateFile, false},
        {"https://rates.example.org/", "https://rates.example.org/currency/currency.db", rateFile, true},
        {"https://rates.example.org/", "https://rates.example.org/currency/currency.db", ecbXml, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rateServer) + " serving " +
                     (&c.body == &ecbXml ? "ECB XML" : "a rate file"));
        writeFavorites(13);
        t.host.alerts.clear();
        t.host.httpReplies.clear();
        t.ctx.build.rateServer = c.rateServer;
        const CurrencyRateSource source = CurrencyRateSource::fromBuild(t.ctx.build);
        EXPECT_EQ(source.address, c.expectedAddress);
        HttpResponse reply;
        reply.status = 200;
        reply.body = c.body;
        t.host.httpReplies[c.expectedAddress] = reply;
        CurrencyRateUpdater updater(t.ctx);
        bool merged = false;
        updater.addListener([&](bool m) { merged = m; });
        ASSERT_TRUE(updater.updateAllRatesByRequestStarts());
        EXPECT_EQ(merged, c.merged);
        EXPECT_EQ(t.host.alerts.size(), c.merged ? 0u : 1u);  // the network alert
        EXPECT_EQ(rateOf("EUR"), c.merged ? 0.5 : 0.75);
        EXPECT_EQ(rateOf("JPY"), c.merged ? 150 : 90);
    }
}

// A rate the user typed for THB stays through an update that lacks THB and gives way to one
// that publishes it.
TEST_F(UpdaterTest, ARateTheUserTypedLastsUntilTheSourcePublishesOne) {
    writeFavorites(13);
    const std::string path = t.ctx.dataPath("currencyCodesData.db");
    auto list = CurrencyFavorites::readFavorites(path, "");
    auto thb = *CurrencyRecord::fromPlist(PlistArray{PlistValue("THB"), PlistValue("THB"), PlistValue(36.6),
                                                     PlistValue(PlistDate{1713484800}), PlistValue("xx")});
    EXPECT_FALSE(thb.rateSetByUser());
    ASSERT_TRUE(thb.setRateByUser(35.2, t.host.clock));
    list.push_back(thb);
    ASSERT_TRUE(CurrencyFavorites::writeFavorites(path, list));
    serveRates();
    CurrencyRateUpdater updater(t.ctx);
    ASSERT_TRUE(updater.updateAllRatesByRequestStarts());
    auto after = CurrencyFavorites::readFavorites(path, "");
    EXPECT_EQ(findCurrency(after, "EUR")->rate, 0.9);
    ASSERT_NE(findCurrency(after, "THB"), nullptr);
    EXPECT_EQ(findCurrency(after, "THB")->rate, 35.2);
    EXPECT_TRUE(findCurrency(after, "THB")->rateSetByUser());

    t.host.httpReplies[url].body = PlistFile::toBinary(PlistArray{
        PlistArray{PlistValue("EUR"), PlistValue(0.91)}, PlistArray{PlistValue("THB"), PlistValue(36.9)}});
    ASSERT_TRUE(updater.updateAllRatesByRequestStarts());
    after = CurrencyFavorites::readFavorites(path, "");
    EXPECT_EQ(findCurrency(after, "THB")->rate, 36.9);
    EXPECT_FALSE(findCurrency(after, "THB")->rateSetByUser());
    EXPECT_EQ(findCurrency(after, "THB")->toPlist().asArray().size(), 5u);  // the mark is gone
}
