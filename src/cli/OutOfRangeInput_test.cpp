// Numbers that are well formed but outside what a calculator answers for are refused with
// status 1 and print nothing, in every command that reads them; the edges of each range still
// give results.
#include "foundation/testing/CliRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pk::test::CliResult;

TEST(OutOfRangeInput, RefusedWithStatusOne) {
    for (const char* args : {
             "loan 100000 1e308 360",  // a rate far beyond 100 %
             "loan 100000 100.5 360",  //
             "loan 100000 -1 360",     //
             "loan 1e13 5 360",        // an amount beyond a trillion
             "loan -5 5 360",          //
             "tip 1e308 1e308",        //
             "tip 1e13 15",            //
             "tip 50 1001",            //
             "tip 50 -5",              //
             "tip 107 15 --tax -100 --with-tax",
             "tip 50 15 --split 0",     //
             "tip 50 15 --split -1",    //
             "tip 50 15 --split 1001",  //
             "units Length nan kilometers millimeters",
             "units Length inf kilometers kilometers",
             "units Length 1e308 kilometers millimeters",  // the result overflows
             "units \"Fuel Consumption\" 0 kilometer/liter liters/100km",
             "random 1 6 --count 10001",  //
             "random 1 6 --count 2147483648",
             "date lunar 1800-01-01",  // before the lunar table
             "date lunar 2044-01-01 --to-solar",
             "holidays upcoming US --from 0000-06-01",
         }) {
        const CliResult r = pk::test::runCli(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

TEST(OutOfRangeInput, EdgesOfTheRangesStillAnswer) {
    const struct {
        const char* args;
        const char* firstLine;
    } cases[] = {
        {"loan 1e12 100 1200", "payment 83333333333.3333"},
        // A rate so small that (1 + i)^n rounds to 1: the payment is the amount in equal parts.
        {"loan 100000 1e-300 360", "payment 277.7777777778"},
        {"loan 0 0 1", "payment 0.0000000000"},
        {"tip 1e12 1000 --split 1000", "amount\t1000000000000.0000000000"},
        {"random 7 7 --count 10000", "7"},
        {"date lunar 1900-01-31", "1900-01-01"},
        {"date lunar 2043-12-31", "2043-12-"},
    };
    for (const auto& c : cases) {
        const CliResult r = pk::test::runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out.rfind(c.firstLine, 0), 0u) << c.args << ": " << r.out.substr(0, 80);
    }
    EXPECT_EQ(pk::test::runCli("random 7 7 --count 10000").out.size(), 20000u);
    // Upcoming holidays from the last weeks of 9999 end with that year: none follow it.
    const CliResult last = pk::test::runCli("holidays upcoming US --from 9999-12-01 --count 20");
    EXPECT_EQ(last.status, 0);
    EXPECT_NE(last.out.find("9999-12-25\t"), std::string::npos);
    EXPECT_EQ(last.out.find("10000-"), std::string::npos);
    EXPECT_EQ(pk::test::runCli("holidays upcoming US --from 9999-12-31").out,
              "9999-12-31\tNew Year's Eve\t0\n");
}

}  // namespace
