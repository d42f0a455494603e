// pocketkit-cli daysuntil, run as a script runs it, on a stored event file.
#include "foundation/PlistFile.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace pk;

namespace {

struct DaysUntilCommand : ::testing::Test {
    test::TempHome home;
    std::string dataFile() const { return home.path() + "/Library/DDayData.db"; }
    void install(const char* fixture) {
        std::filesystem::create_directories(home.path() + "/Library");
        std::filesystem::copy_file(test::requiredEnv("DAYSUNTIL_TESTDATA") + "/" + fixture, dataFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    test::CliResult run(const std::string& args) {
        return test::runCli("TZ=UTC " + test::requiredEnv("POCKETKIT_CLI"),
                            "daysuntil --home " + home.path() + " " + args);
    }
};

TEST_F(DaysUntilCommand, ListsEventsInListOrderAfterRollingAndWritesNothing) {
    install("DDayData-sample.db");
    const auto before = readWholeFile(dataFile());
    const auto r = run("--today 2023-05-10");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "D-5\tGym\t2023-05-15\n"
                     "D-10\tTrip\t2023-05-20\n"
                     "D-295\tBirthday\t2024-02-29\n"
                     "D+2\tFestival\t2023-05-08\n"
                     "D+0\tUntitled\t2023-05-10\n"
                     "D+39\tExam\t2023-04-01\n");
    // Before 08:00 the timed event of the day is still upcoming; on Monday evening the weekly
    // event is today's.
    EXPECT_EQ(run("--today 2023-05-10T07:59").out.rfind("D+0\tUntitled\t2023-05-10\nD-5\tGym", 0), 0u);
    const auto monday = run("--today 2023-05-15T21:00");
    EXPECT_NE(monday.out.find("D+0\tGym\t2023-05-15\n"), std::string::npos) << monday.out;
    EXPECT_EQ(readWholeFile(dataFile()), before);
}

TEST_F(DaysUntilCommand, BadInputIsRefused) {
    EXPECT_EQ(run("--today 2023-02-30").status, 2);
    EXPECT_EQ(run("--today tomorrow").status, 2);
    EXPECT_EQ(run("--bogus").status, 2);
    // No file: no events.
    const auto none = run("--today 2023-05-10");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    std::filesystem::create_directories(home.path() + "/Library");
    {
        std::FILE* f = std::fopen(dataFile().c_str(), "w");
        std::fputs("not a property list", f);
        std::fclose(f);
    }
    EXPECT_EQ(run("--today 2023-05-10").status, 1);
}

}  // namespace
