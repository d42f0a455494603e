// Commands that only read the data folder, run on a home whose files are damaged: none of them
// stops the process or writes anything, and those that fall back to defaults say so.
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace pk;

namespace {

// An XML list of the given root kind holding a string with a NUL in it.
std::string withNulString(bool dict) {
    const std::string text = "<string>a" + std::string(1, '\0') + "b</string>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" +
           (dict ? "<dict><key>k</key>" + text + "</dict>" : "<array>" + text + "</array>") + "</plist>";
}

// A binary list of the given root kind holding a date that is not a number.
std::string withNanDate(bool dict) {
    const double placeholder = 4321.25;
    const PlistValue date(PlistDate{placeholder + 978307200});
    std::string bytes =
        PlistFile::toBinary(dict ? PlistValue(PlistDict{{"d", date}}) : PlistValue(PlistArray{date}));
    auto bigEndian = [](double d) {
        uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof d);
        std::string out(8, '\0');
        for (int i = 7; i >= 0; --i, bits >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(bits & 0xff);
        return out;
    };
    const auto at = bytes.find("\x33" + bigEndian(placeholder));
    if (at != std::string::npos) bytes.replace(at + 1, 8, bigEndian(std::nan("")));
    return bytes;
}

// Every data file and the settings file damaged one way or the other.
void damageEveryFile(const AppPaths& paths) {
    const struct {
        const char* name;
        bool dict;
        bool date;
    } files[] = {
        {"toolsconf.db", false, false},
        {"holidayNations.db", false, false},
        {"currencyCodesData.db", false, true},
        {"DDayData.db", false, true},
        {"blossomData.db", true, true},
        {"alarms.db", false, true},
        {"wallet.db", true, false},
        {"dashboardSettings.db", false, false},
    };
    for (const auto& f : files)
        ASSERT_TRUE(writeFileAtomically(paths.dataPath(f.name),
                                        f.date ? withNanDate(f.dict) : withNulString(f.dict)));
    ASSERT_TRUE(writeFileAtomically(paths.preferencesPath(BuildSettings::fromEnvironment().applicationId),
                                    withNulString(true)));
}

}  // namespace

TEST(ReadCommands, DamagedFilesNeitherStopNorChangeAnything) {
    test::TempHome home;
    const AppPaths paths(home.path());
    damageEveryFile(paths);
    const auto before = test::folderSnapshot(home.path());
    const char* commands[] = {"registry",
                              "alarms --now 2027-01-04T10:00",
                              "period",
                              "daysuntil --today 2027-01-04",
                              "wallet list",
                              "convert-currency 10 USD USD",
                              "dashboard --now 2027-01-04T10:00"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        const auto r =
            test::runCliKeepingErrors(std::string(command) + " --home " + home.path() + " </dev/null");
        EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.err;
        EXPECT_NE(r.err, "");
        EXPECT_EQ(test::folderSnapshot(home.path()), before);
    }
}

// The two commands that compute from defaults when their files are damaged say so, and answer
// as a fresh home would.
TEST(ReadCommands, DefaultsStandInForDamagedFilesAndAreNamed) {
    test::TempHome fresh, damaged;
    damageEveryFile(AppPaths(damaged.path()));
    struct Case {
        const char* command;
        const char* file;
    } cases[] = {
        {"convert-currency 10 USD USD", "currencyCodesData.db"},
        {"dashboard --now 2027-01-04T10:00", "dashboardSettings.db"},
        {"dashboard --now 2027-01-04T10:00", "holidayNations.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const auto expected = test::runCliKeepingErrors(std::string(c.command) + " --home " + fresh.path());
        const auto r = test::runCliKeepingErrors(std::string(c.command) + " --home " + damaged.path());
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected.out);
        EXPECT_NE(r.err.find(std::string(c.file) + " is damaged; its defaults are used"), std::string::npos)
            << r.err;
    }
    EXPECT_TRUE(test::folderSnapshot(fresh.path()).empty());
}
