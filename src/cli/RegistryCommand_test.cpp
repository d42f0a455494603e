#include "foundation/PlistFile.h"
#include "app/ToolRegistry.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace pk;

namespace {

using CliRun = pk::test::CliResult;

CliRun runCli(const std::string& args) { return pk::test::runCli(args); }

std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(RegistryCommand, FreshHomeBuildsTheDefaultRegistry) {
    test::TempHome home;
    CliRun r = runCli("registry --home " + home.path());
    ASSERT_EQ(r.status, 0);
    auto l = lines(r.out);
    ASSERT_EQ(l.size(), 31u);
    EXPECT_EQ(l[0], "20\tAlarm Clock\tYES");
    EXPECT_EQ(l[10], "6\tpCalendar\tYES");
    EXPECT_EQ(l[30], "10100\tYahoo!\tYES\t" + ToolRegistry::builtInWebAddress(10100));
}

TEST(RegistryCommand, PrintsHiddenEntriesAndRenamesInFileOrder) {
    test::TestContext t;
    auto list = ToolRegistry::defaultRegistry(false);
    list[1].enabled = "NO";
    list[2].name = "Money";
    ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings).writeFile(list);
    for (const char* key : {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
        t.settings.setBool(key, true);
    t.settings.synchronize();
    CliRun r = runCli("registry --home " + t.paths.home());
    ASSERT_EQ(r.status, 0);
    auto l = lines(r.out);
    EXPECT_EQ(l[1], "15\tBattery Life\tNO");
    EXPECT_EQ(l[2], "0\tMoney\tYES");
}

TEST(RegistryCommand, DamagedFilesNeverCrashAndOtherDataStaysUntouched) {
    const std::vector<std::string> damaged = {"", "<?xml version=\"1.0\"?><plist><array><array><integer>5",
                                              std::string("bplist00\xff\xff\xff\x00\x01", 13)};
    for (const auto& content : damaged) {
        test::TestContext t;
        std::ofstream(t.paths.dataPath("toolsconf.db"), std::ios::binary) << content;
        std::ofstream(t.paths.preferencesPath(t.build.applicationId), std::ios::binary) << content;
        std::ofstream(t.paths.dataPath("wallet.db"), std::ios::binary) << "wallet bytes";
        CliRun r = runCli("registry --home " + t.paths.home());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(lines(r.out).size(), 31u);
        EXPECT_EQ(readWholeFile(t.paths.dataPath("wallet.db")), "wallet bytes");
        EXPECT_TRUE(PlistFile::read(t.paths.preferencesPath(t.build.applicationId)));  // rewritten whole
    }
}

TEST(RegistryCommand, BadArgumentsAreRefused) {
    EXPECT_EQ(runCli("registry --bogus").status, 2);
}
