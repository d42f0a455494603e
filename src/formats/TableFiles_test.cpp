// The comma-separated files of pocketkit-cli: the loan schedule read by Python's csv module, the
// period history out and back in, and damaged files refused.
#include "foundation/PlistFile.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace pk;

namespace {

struct TableFiles : ::testing::Test {
    test::TempHome home;
    test::CliResult cli(const std::string& args) { return test::runCli(args); }
    std::string file(const char* name, const std::string& text) {
        const std::string path = home.path() + "/" + name;
        EXPECT_TRUE(writeFileAtomically(path, text));
        return path;
    }
    // A figure of the plain `loan` output ("payment", "total", "interest").
    double figure(const std::string& out, const std::string& name) {
        const auto at = out.find(name + " ");
        return at == std::string::npos ? NAN : std::stod(out.substr(at + name.size() + 1));
    }
};

TEST_F(TableFiles, LoanScheduleSumsToTheCalculatorsTotals) {
    struct Case {
        const char* loan;
        const char* rows;
        const char* first;
        const char* last;
    };
    for (const Case c :
         {Case{"100000 6 360", "360", "2026-01", "2055-12"}, Case{"2500 0 7", "7", "2026-01", "2026-07"},
          Case{"9999.99 19.9 13", "13", "2026-01", "2027-01"}}) {
        const std::string csv = home.path() + "/loan.csv";
        ASSERT_EQ(
            cli(std::string("loan ") + c.loan + " --schedule --csv --start 2026-01 --output " + csv).status,
            0);
        const auto plain = cli(std::string("loan ") + c.loan).out;
        const auto r =
            test::runCli(test::requiredEnv("ICS_PYTHON"), test::requiredEnv("CSV_SUMS") + " " + csv);
        ASSERT_EQ(r.status, 0) << c.loan;
        // header, rows, principal sum, interest sum, last balance, first and last month
        char header[64], first[16], last[16], balance[32];
        int rows = 0;
        double principal = 0, interest = 0;
        ASSERT_EQ(std::sscanf(r.out.c_str(), "%63s\t%d\t%lf\t%lf\t%31s\t%15s\t%15s", header, &rows,
                              &principal, &interest, balance, first, last),
                  7)
            << r.out;
        EXPECT_STREQ(header, "#|Date|Principal|Interest|Balance");
        EXPECT_EQ(std::to_string(rows), c.rows);
        EXPECT_STREQ(first, c.first);
        EXPECT_STREQ(last, c.last);
        EXPECT_STREQ(balance, "0.00");
        // Each row is rounded to the cent: the sums stay within half a cent per row.
        const double slack = 0.005 * rows + 1e-6;
        const double amount = std::stod(c.loan);
        EXPECT_NEAR(principal, amount, slack) << c.loan;
        EXPECT_NEAR(interest, figure(plain, "interest"), slack) << c.loan;
        EXPECT_NEAR(principal + interest, figure(plain, "total"), 2 * slack) << c.loan;
    }
    EXPECT_EQ(cli("loan 1000 5 12 --csv").status, 2);  // the schedule is what is written
    EXPECT_EQ(cli("loan 1000 5 12 --schedule --csv --start 2026-1").status, 2);
}

TEST_F(TableFiles, PeriodHistoryComesBackTheSameAndMergesAsTheEditorAdds) {
    const std::string other = home.path() + "/other";
    const std::string periods = file("in.csv", "start,end,cycle_length\r\n2012-03-01,2012-03-05,28\r\n"
                                               "2012-03-30,2012-04-03,28\r\n");
    const auto first = cli("period import " + periods + " --home " + home.path());
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "added 2, already recorded 0, left out 0\n");
    // The rebuild counts the first cycle to the next start.
    const std::string expected =
        "start,end,cycle_length\r\n2012-03-01,2012-03-05,29\r\n2012-03-30,2012-04-03,28\r\n";
    EXPECT_EQ(cli("period export - --home " + home.path()).out, expected);
    const std::string out = home.path() + "/out.csv";
    ASSERT_EQ(cli("period export " + out + " --home " + home.path()).status, 0);
    EXPECT_EQ(cli("period import " + out + " --home " + other).status, 0);
    EXPECT_EQ(cli("period export - --home " + other).out, expected);
    EXPECT_EQ(cli("period --all --home " + other).out, cli("period --all --home " + home.path()).out);
    // Again: nothing new. An overlapping period is left out unless confirmed.
    EXPECT_EQ(cli("period import " + out + " --home " + other).out,
              "added 0, already recorded 2, left out 0\n");
    const std::string overlap = file("overlap.csv", "start,end,cycle_length\n2012-03-20,2012-03-24,28\n");
    EXPECT_EQ(cli("period import " + overlap + " --home " + other).status, 3);
    EXPECT_EQ(cli("period export - --home " + other).out, expected);
    EXPECT_EQ(cli("period import " + overlap + " --home " + other + " --allow-overlap").status, 0);
    EXPECT_NE(cli("period export - --home " + other).out.find("2012-03-20"), std::string::npos);
}

TEST_F(TableFiles, DamagedPeriodFilesWriteNothing) {
    const std::string data = home.path() + "/Library/blossomData.db";
    const char* bad[] = {
        "start,end\r\n2012-03-01,2012-03-05\r\n",                                              // wrong header
        "start,end,cycle_length\r\n2012-03-01,2012-03-05,28\r\n2012-02-30,2012-03-02,28\r\n",  // bad day
        "start,end,cycle_length\r\n2012-03-05,2012-03-01,28\r\n",    // end before start
        "start,end,cycle_length\r\n2012-03-01,2012-03-05,28x\r\n",   // bad cycle
        "start,end,cycle_length\r\n2012-03-01,2012-03-05,0\r\n",     // no cycle
        "start,end,cycle_length\r\n\"2012-03-01,2012-03-05,28\r\n",  // open quote
        "start,end,cycle_length\r\n2012-03-01,2012-03-05\r\n",       // short row
    };
    for (const char* text : bad) {
        EXPECT_EQ(cli("period import " + file("bad.csv", text) + " --home " + home.path()).status, 1) << text;
        EXPECT_FALSE(std::filesystem::exists(data)) << text;
    }
    const std::string huge = file("huge.csv", "start,end,cycle_length\r\n" + std::string(2u << 20, '\n'));
    EXPECT_EQ(cli("period import " + huge + " --home " + home.path()).status, 1);
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
