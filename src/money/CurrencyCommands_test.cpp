// pocketkit-cli rates from-ecb and convert-currency, run as a script would run them.
#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"
#include "money/CurrencyRateFile.h"

#include "foundation/testing/CliRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <tuple>

using namespace pk;

namespace {

using pk::test::CliResult;

CliResult run(const std::string& arguments) { return pk::test::runCli(arguments); }

const std::string kSample = pk::test::requiredEnv("CURRENCY_TESTDATA") + "/eurofxref-daily-sample.xml";

}  // namespace

TEST(CurrencyCommands, RatesFromEcbWritesARateFile) {
    const CliResult r = run("rates from-ecb " + kSample);
    ASSERT_EQ(r.status, 0);
    const auto rates = CurrencyRateFile::parse(r.out);
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->size(), 6u);
    EXPECT_EQ((*rates)[0], (CurrencyRate{"USD", 1.0}));
    EXPECT_NEAR((*rates)[1].rate, 1 / 1.0653, 1e-12);

    test::TempHome home;
    const std::string out = home.path() + "/currency.db";
    ASSERT_EQ(run("rates from-ecb " + kSample + " --output " + out).status, 0);
    EXPECT_EQ(readWholeFile(out), r.out);

    EXPECT_EQ(run("rates from-ecb " + home.path() + "/missing.xml").status, 1);
    EXPECT_EQ(run("rates from-ecb " + out).status, 1);  // a plist, not the ECB's XML
    // A crafted file whose dollar rate makes the euro's per-dollar rate denormal: refused, and
    // nothing is written.
    const std::string crafted = home.path() + "/crafted.xml";
    std::ofstream(crafted) << ("<Cube time='2024-04-19'><Cube currency='USD' rate='1" +
                               std::string(308, '0') + "'/></Cube>");
    const std::string refused = home.path() + "/refused.db";
    EXPECT_EQ(run("rates from-ecb " + crafted + " --output " + refused).status, 1);
    EXPECT_FALSE(readWholeFile(refused));
    EXPECT_EQ(run("rates").status, 2);
}

TEST(CurrencyCommands, ConvertCurrencyUsesTheStoredFavourites) {
    test::TempHome home;
    AppPaths paths(home.path());
    paths.ensureFolders();
    PlistArray list;
    for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}})
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{1.7e9}), PlistValue("xx")});
    ASSERT_TRUE(PlistFile::writeXml(paths.dataPath("currencyCodesData.db"), list));
    const std::string at = " --home " + home.path();
    const struct {
        std::string args;
        std::string out;
        int status;
    } cases[] = {
        {"100 USD EUR", "75.00\n", 0}, {"100 usd jpy", "9000\n", 0}, {"9000 JPY USD", "100.00\n", 0},
        {"1.5 EUR JPY", "180\n", 0},   {"100 USD GBP", "", 1},  // not a favourite
        {"100 XYZ EUR", "", 1},        {"abc USD EUR", "", 2},       {"100 USD", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run("convert-currency " + c.args + at);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
    }
}

// EUR and JPY were updated today, THB still has the bundled rate of 2024: the answer on stdout
// is the same, stderr tells the date of the older rate used and marks it when it is old.
TEST(CurrencyCommands, ConvertCurrencyTellsTheDateOfTheRate) {
    test::TempHome home;
    AppPaths paths(home.path());
    paths.ensureFolders();
    const double today = static_cast<double>(std::time(nullptr));
    PlistArray list;
    for (auto [code, rate, time] : {std::tuple{"USD", 1.0, today},
                                    {"EUR", 0.75, today},
                                    {"JPY", 90.0, today},
                                    {"THB", 36.0, 1713484800.0}})  // 2024-04-19
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{time}), PlistValue("xx")});
    ASSERT_TRUE(PlistFile::writeXml(paths.dataPath("currencyCodesData.db"), list));
    const struct {
        std::string args;
        std::string out;
        std::string note;  // empty: no note
    } cases[] = {
        {"100 USD THB", "3600.00\n", "# rate of 2024-04-19 (older than 7 days)\n"},
        {"36 THB EUR", "0.75\n", "# rate of 2024-04-19 (older than 7 days)\n"},
        {"1 EUR JPY", "120\n", "# rate of "},
        {"1 USD USD", "1.00\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r =
            pk::test::runCliKeepingErrors("convert-currency " + c.args + " --home " + home.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        if (c.note.empty())
            EXPECT_EQ(r.err.find("# rate of"), std::string::npos) << r.err;
        else
            EXPECT_EQ(r.err.rfind(c.note, 0), 0u) << r.err;
        if (c.note == "# rate of ") EXPECT_EQ(r.err.find("older"), std::string::npos) << r.err;
    }
}

TEST(CurrencyCommands, ConvertCurrencyOnAFreshHomeUsesTheDefaults) {
    test::TempHome home;
    const CliResult r = run("convert-currency 10 USD USD --home " + home.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "10.00\n");
    EXPECT_FALSE(std::filesystem::exists(AppPaths(home.path()).dataPath("currencyCodesData.db")));
}
