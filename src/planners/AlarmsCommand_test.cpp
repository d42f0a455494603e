// pocketkit-cli alarms, run as a script runs it: one line per record in file order.
#include "foundation/PlistFile.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"
#include "planners/AlarmRules.h"
#include "planners/AlarmStore.h"

#include <gtest/gtest.h>

using namespace pk;

namespace {

AlarmRecord alarmAt(double time, const char* days, bool on = true) {
    AlarmRecord a;
    a.name = "A";
    a.time = time;
    a.enabled = on;
    for (size_t i = 0; i < 7; ++i) a.repeat[i] = days[i] != '-';
    return a;
}

TEST(AlarmsCommand, ListsStoredTimesStatesAndNextRings) {
    test::TempHome home;
    const std::string file = home.path() + "/Library/alarms.db";
    std::filesystem::create_directories(home.path() + "/Library");
    const auto at = [](int d, int h, int m) { return AlarmRules::instantOf(2026, 3, d, h, m); };
    ASSERT_TRUE(AlarmStore(file).write({alarmAt(at(10, 7, 30), "-------"), alarmAt(at(9, 6, 45), "-M-----"),
                                        alarmAt(at(11, 22, 0), "-------", false), AlarmRecord{}}));
    const auto before = readWholeFile(file);
    const auto r = test::runCli("TZ=Europe/Berlin " + test::requiredEnv("POCKETKIT_CLI"),
                                "alarms --home " + home.path() + " --now 2026-03-09T07:00");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\t07:30\ton\t2026-03-09T07:30\n"
                     "1\t06:45\ton\t2026-03-16T06:45\n"
                     "2\t22:00\toff\t-\n"
                     "3\t-\ton\t-\n");
    EXPECT_EQ(readWholeFile(file), before);

    for (const char* bad : {"--now 2026-02-30T07:00", "--now 07:00", "--bogus"}) {
        const auto e = test::runCli(test::requiredEnv("POCKETKIT_CLI"),
                                    std::string("alarms --home ") + home.path() + " " + bad);
        EXPECT_EQ(e.status, 2) << bad;
        EXPECT_EQ(e.out, "") << bad;
    }
    const auto empty =
        test::runCli(test::requiredEnv("POCKETKIT_CLI"), "alarms --home " + home.path() + "/nowhere");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

}  // namespace
