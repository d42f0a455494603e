// pocketkit-cli tip, sale and unit-price, run as a script would run them.
#include "foundation/testing/CliRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pk::test::CliResult;

CliResult run(const std::string& arguments) { return pk::test::runCli(arguments); }

TEST(TipCommand, Figures) {
    const struct {
        const char* args;
        const char* out;
    } cases[] = {
        {"tip 50 15",
         "amount\t50.0000000000\ntip\t7.5000000000\ntotal\t57.5000000000\nperson\t57.5000000000\n"},
        {"tip 50 15 --round up --target total",
         "amount\t50.0000000000\ntip\t8.0000000000\ntotal\t58.0000000000\nperson\t58.0000000000\n"},
        {"tip 50 15 --round up --split 3",
         "amount\t50.0000000000\ntip\t10.0000000000\ntotal\t60.0000000000\nperson\t20.0000000000\n"},
        {"tip 50 15 --round down --target tip",
         "amount\t50.0000000000\ntip\t7.0000000000\ntotal\t57.0000000000\nperson\t57.0000000000\n"},
        {"tip 107 15 --tax 7 --with-tax",
         "amount\t100.0000000000\nbill\t107.0000000000\ntip\t15.0000000000\ntotal\t122.0000000000\n"
         "person\t122.0000000000\n"},
        {"tip 0.5 0 --tax 7", "amount\t0.5000000000\nbill\t0.5400000000\ntip\t0.0000000000\ntotal\t0."
                              "5400000000\nperson\t0.5400000000\n"},
        // The typed amount as its field shows it: rounded down at the digits.
        {"tip 14.2857 0 --digits 2",
         "amount\t14.2800000000\ntip\t0.0000000000\ntotal\t14.2800000000\nperson\t14.2800000000\n"},
        {"tip 100 7 --round up --target tip",
         "amount\t100.0000000000\ntip\t7.0000000000\ntotal\t107.0000000000\nperson\t107.0000000000\n"},
        // The largest figures the calculator answers for.
        {"tip 1e12 1000 --split 1000 --round exact", "amount\t1000000000000.0000000000\ntip\t10000000000000."
                                                     "0000000000\ntotal\t11000000000000.0000000000\n"
                                                     "person\t11000000000.0000000000\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
}

TEST(SaleCommand, Figures) {
    EXPECT_EQ(run("sale 100 30 10 8").out, "sale_price\t68.0400000000\nsavings\t39.9600000000\n");
    EXPECT_EQ(run("sale 100 30").out, "sale_price\t70.0000000000\nsavings\t30.0000000000\n");
    // Percentages beyond the sliders' range are the range's ends.
    EXPECT_EQ(run("sale 100 150").out, "sale_price\t0.0000000000\nsavings\t100.0000000000\n");
    EXPECT_EQ(run("sale 100 -5 0 8").out, "sale_price\t108.0000000000\nsavings\t0.0000000000\n");
}

TEST(UnitPriceCommand, Figures) {
    EXPECT_EQ(run("unit-price 3 2 4 3").out,
              "unit_price_a\t1.5000000000\nunit_price_b\t1.3330000000\ncompare\tA > B\n");
    EXPECT_EQ(run("unit-price 0 2 4 3").out,
              "unit_price_a\tEnter price\nunit_price_b\t1.3330000000\ncompare\tNo Data\n");
    EXPECT_EQ(run("unit-price 3 0 3 2").out,
              "unit_price_a\tEnter quantity\nunit_price_b\t1.5000000000\ncompare\tNo Data\n");
    EXPECT_EQ(run("unit-price 3 2 6 4").out,
              "unit_price_a\t1.5000000000\nunit_price_b\t1.5000000000\ncompare\tA = B\n");
    EXPECT_EQ(run("unit-price 1e308 1e-10 1 1").out,
              "unit_price_a\t-\nunit_price_b\t1.0000000000\ncompare\tNo Data\n");
}

TEST(UnitPriceCommand, Csv) {
    EXPECT_EQ(run("unit-price 3 2 4 3 --csv").out,
              "offer,price,size,unit_price\r\nA,3,2,1.5\r\nB,4,3,1.333\r\n");
}

TEST(TipCommands, BadInputExitsWithTheUsage) {
    for (const char* args :
         {"tip", "tip 50", "tip 50 x", "tip 50,5 15", "tip 50 15 --round sideways",
          "tip 50 15 --target everyone", "tip 50 15 --with-tax", "tip 50 15 --split", "tip 50 15 --digits -1",
          "tip 50 15 --bogus", "tip nan 15", "sale 100", "sale 100 30 10 8 5", "sale 100 abc",
          "unit-price 1 2 3", "unit-price 1 2 3 x", "unit-price 1 2 3 4 --tsv"}) {
        const CliResult r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

}  // namespace
