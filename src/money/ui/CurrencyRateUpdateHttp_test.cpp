// The rate update over real HTTP: the desktop host's QtNetwork GET against a loopback server
// that this test starts, serving the rate file as an XML and as a binary property list, the
// ECB's daily XML at the ECB address (the source when no rate server is set), and failing in the
// ways a network fails. A failure shows the network alert and leaves "currencyCodesData.db" byte
// for byte as it was.
#include "CurrencyViewControllerV2.h"

#include "foundation/DesktopHostOptions.h"
#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"
#include "money/CurrencyFavorites.h"
#include "platform/qt/QtHost.h"

#include "foundation/testing/HostileServer.h"
#include "foundation/testing/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>

#include <thread>

using namespace pk;

namespace {

const char* kNetworkMessage =
    "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check your "
    "network connection and try again.";

PlistValue rateFile() {
    // JPY is missing: it keeps its rate. The zero and text rows are skipped.
    return PlistArray{
        PlistArray{PlistValue("EUR"), PlistValue(0.5)}, PlistArray{PlistValue("GBP"), PlistValue(0.0)},
        PlistArray{PlistValue("USD"), PlistValue(1)},   PlistArray{PlistValue("GBP"), PlistValue("0.8")},
        PlistArray{PlistValue("GBP"), PlistValue(0.8)}, PlistArray{PlistValue("EUR"), PlistValue(0.1)}};
}

class RateServer {
public:
    RateServer() {
        server.Get("/xml/currency/currency.db", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PlistFile::toXml(rateFile()), "application/xml");
        });
        server.Get("/binary/currency/currency.db", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PlistFile::toBinary(rateFile()), "application/octet-stream");
        });
        server.Get("/slow/currency/currency.db", [this](const httplib::Request&, httplib::Response& res) {
            stopped.wait(std::chrono::milliseconds(2500));  // answers late, or at once when the test ends
            res.set_content(PlistFile::toXml(rateFile()), "application/xml");
        });
        server.Get("/text/currency/currency.db", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("EUR 0.5\nGBP 0.8\n", "text/plain");
        });
        // The ECB's daily file as published, and at the same address a reply in another format.
        server.Get("/ecb/eurofxref-daily.xml", [](const httplib::Request&, httplib::Response& res) {
            const auto xml =
                readWholeFile(test::requiredEnv("CURRENCY_TESTDATA") + "/eurofxref-daily-2024-04-19.xml");
            res.set_content(xml.value_or(""), "text/xml");
        });
        server.Get("/ratefile/eurofxref-daily.xml", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PlistFile::toXml(rateFile()), "application/xml");
        });
        server.Get("/slow/eurofxref-daily.xml", [this](const httplib::Request&, httplib::Response& res) {
            stopped.wait(std::chrono::milliseconds(2500));
            res.set_content(
                "<Cube><Cube time='2024-04-19'><Cube currency='USD' rate='1.0653'/></Cube></Cube>",
                "text/xml");
        });
        // Anything else: 404 with an HTML page.
        server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body><h1>404 Not Found</h1></body></html>", "text/html");
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        EXPECT_TRUE(test::waitUntilListening(server));
    }
    ~RateServer() {
        stopped.open();
        server.stop();
        thread.join();
    }
    std::string base(const std::string& folder) const {
        return "http://127.0.0.1:" + std::to_string(port) + folder;
    }

    test::ReplyGate stopped;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// A port on which nothing listens.
int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

struct HttpUpdate : ::testing::Test {
    test::TempHome home;
    AppPaths paths{home.path()};
    QtHost host{desktopHostOptions(paths)};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{(paths.ensureFolders(), paths.preferencesPath(build.applicationId))};
    AppContext ctx{host, settings, paths, build, {}};
    std::vector<std::string> alerts;
    RateServer server;

    HttpUpdate() {
        QObject::connect(&host, &QtHost::alertRequested,
                         [this](int, const QString&, const QString& message, const QStringList&) {
                             alerts.push_back(message.toStdString());
                         });
        // Stale favourites: USD, EUR, JPY, GBP set a day ago.
        const double dayAgo = host.now() - 24 * 3600;
        PlistArray list;
        for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}, {"GBP", 0.7}})
            list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                      PlistValue(PlistDate{dayAgo}), PlistValue("xx")});
        EXPECT_TRUE(PlistFile::writeXml(favoritesPath(), list));
    }
    std::string favoritesPath() const { return paths.dataPath("currencyCodesData.db"); }

    // Presses the update button of the list view and waits until the download ended.
    void pressUpdate(CurrencyViewControllerV2& view) {
        bool ended = false;
        bool sawUpdating = false;
        const int id = view.updater().addListener([&](bool) { ended = true; });
        const int changeId =
            view.updater().addChangeListener([&] { sawUpdating = sawUpdating || view.updating(); });
        view.updateButton();
        QElapsedTimer t;
        t.start();
        while (!ended && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        view.updater().removeListener(id);
        view.updater().removeListener(changeId);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(sawUpdating);
        EXPECT_FALSE(view.updating());  // no "Updating..." alert is left behind
        EXPECT_FALSE(host.networkActivity());
    }
};

}  // namespace

TEST_F(HttpUpdate, MergesTheRateFileInBothEncodings) {
    for (const char* folder : {"/xml", "/binary"}) {
        SCOPED_TRACE(folder);
        ctx.build.rateServer = server.base(folder);
        const double before = host.now();
        CurrencyViewControllerV2 view(ctx, nullptr);
        view.viewWillAppear();
        pressUpdate(view);
        EXPECT_TRUE(alerts.empty());
        const CurrencyList list = CurrencyFavorites::readFavorites(favoritesPath(), "");
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[1].rate, 0.5);  // the first EUR row wins
        EXPECT_EQ(list[3].rate, 0.8);  // the first usable GBP row
        EXPECT_EQ(list[2].rate, 90);   // JPY is not in the file: unchanged, with its old time
        EXPECT_LT(*list[2].rateTimeSeconds(), before - 3600);
        EXPECT_GE(*list[1].rateTimeSeconds(), before - 1);  // the file keeps whole seconds
        EXPECT_FALSE(view.lastUpdateText().isEmpty());
        EXPECT_EQ(view.rows()[1].toMap()["detailText"].toString(), "EUR, Rates = 0.5");
        // Reset for the next encoding.
        PlistArray list0;
        for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}, {"GBP", 0.7}})
            list0.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                       PlistValue(PlistDate{before - 24 * 3600}), PlistValue("xx")});
        ASSERT_TRUE(PlistFile::writeXml(favoritesPath(), list0));
    }
}

TEST_F(HttpUpdate, FailuresShowTheNetworkAlertAndLeaveTheFileAsItWas) {
    test::HostileServer hostile;
    const struct {
        const char* name;
        std::string server;
        double timeout;
    } cases[] = {
        {"time-out", server.base("/slow"), 1.0},
        {"404 with an HTML page", server.base("/missing"), 10},
        {"a body that is not a property list", server.base("/text"), 10},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort()), 10},
        {"an endless body", hostile.url("/endless-body"), 10},
        {"a body dripping a byte at a time", hostile.url("/drip-body"), 1.5},
        {"a redirect", hostile.url("/moved"), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        const auto bytesBefore = readWholeFile(favoritesPath());
        ASSERT_TRUE(bytesBefore);
        ctx.build.rateServer = c.server;
        CurrencyViewControllerV2 view(ctx, nullptr);
        view.updater().timeoutSeconds = c.timeout;
        view.viewWillAppear();
        pressUpdate(view);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0], kNetworkMessage);
        EXPECT_EQ(readWholeFile(favoritesPath()), bytesBefore);
    }
}

// No rate server set: the update reads the ECB's daily file at the ECB address.
TEST_F(HttpUpdate, WithoutARateServerMergesTheEcbDailyRates) {
    // RUB is not published by the ECB: it keeps its rate and time.
    const double dayAgo = host.now() - 24 * 3600;
    PlistArray stored;
    for (auto [code, rate] :
         {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}, {"GBP", 0.7}, {"RUB", 92.5}})
        stored.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                    PlistValue(PlistDate{dayAgo}), PlistValue("xx")});
    ASSERT_TRUE(PlistFile::writeXml(favoritesPath(), stored));
    settings.setString("kCurrencySelectedCurrency", "GBP");

    ctx.build.rateServer = "";
    ctx.build.ecbRates = server.base("/ecb/eurofxref-daily.xml");
    const double before = host.now();
    CurrencyViewControllerV2 view(ctx, nullptr);
    view.viewWillAppear();
    pressUpdate(view);
    EXPECT_TRUE(alerts.empty());

    // Per US dollar, from units per euro over 1.0653 dollars per euro.
    const CurrencyList list = CurrencyFavorites::readFavorites(favoritesPath(), "");
    ASSERT_EQ(list.size(), 5u);
    const struct {
        const char* code;
        double rate;
    } expected[] = {{"USD", 1.0}, {"EUR", 1 / 1.0653}, {"JPY", 164.68 / 1.0653}, {"GBP", 0.8562 / 1.0653}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        const CurrencyRecord* r = findCurrency(list, e.code);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->rate, e.rate, e.rate * 1e-9);
        EXPECT_GE(r->rateTimeSeconds().value_or(0), before - 1);
    }
    EXPECT_EQ(findCurrency(list, "RUB")->rate, 92.5);
    EXPECT_NEAR(findCurrency(list, "RUB")->rateTimeSeconds().value_or(0), dayAgo, 1.0);

    // Cross rates from the pound, as the list shows them: 164.68 / 0.85620 yen, 1 / 0.85620 euro.
    const QVariantList rows = view.rows();
    EXPECT_EQ(rows[1].toMap()["detailText"].toString(), "EUR, Rates = 1.167951");
    EXPECT_EQ(rows[2].toMap()["detailText"].toString(), "JPY, Rates = 192.338239");
    EXPECT_TRUE(view.lastUpdateText().startsWith("Last Update : ")) << view.lastUpdateText().toStdString();
    // The time shown is the update's, in the short styles.
    EXPECT_EQ(view.lastUpdateText().toStdString(),
              "Last Update : " +
                  CurrencyRateUpdater::formatUpdateTime(view.updater().lastUpdateTime().value_or(0)));
    EXPECT_GE(view.updater().lastUpdateTime().value_or(0), before);
}

TEST_F(HttpUpdate, EcbFailuresShowTheNetworkAlertAndLeaveTheFileAsItWas) {
    const struct {
        const char* name;
        std::string address;
        double timeout;
    } cases[] = {
        {"404 with an HTML page", server.base("/missing/eurofxref-daily.xml"), 10},
        {"a rate file where the ECB's XML belongs", server.base("/ratefile/eurofxref-daily.xml"), 10},
        {"time-out", server.base("/slow/eurofxref-daily.xml"), 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        const auto bytesBefore = readWholeFile(favoritesPath());
        ASSERT_TRUE(bytesBefore);
        ctx.build.rateServer = "";
        ctx.build.ecbRates = c.address;
        CurrencyViewControllerV2 view(ctx, nullptr);
        view.updater().timeoutSeconds = c.timeout;
        view.viewWillAppear();
        pressUpdate(view);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0], kNetworkMessage);
        EXPECT_EQ(readWholeFile(favoritesPath()), bytesBefore);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
