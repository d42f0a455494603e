#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestEnv.h"
#include "wallet/WalletTesting.h"

#include <gtest/gtest.h>

using namespace pk;
using namespace pk::wallet;

namespace {

// Runs `wallet list` on the home with `input` on standard input; stderr joins the output.
test::CliResult list(test::WalletHome& h, const std::string& input) {
    const std::string in = h.t.home.path() + "/stdin.txt";
    std::ofstream(in) << input;
    return test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                        "wallet list --home '" + h.t.home.path() + "' < '" + in + "' 2>&1 )");
}

// Every file under the home with its content, to show the command wrote nothing.
std::map<std::string, std::string> snapshot(const std::string& home) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(home))
        if (e.is_regular_file() && e.path().filename() != "stdin.txt")
            files[e.path().string()] = readWholeFile(e.path().string()).value_or("");
    return files;
}

}  // namespace

TEST(WalletCommand, ListsItemsOfListedCategoriesInStoredOrder) {
    test::WalletHome h;
    EXPECT_EQ(list(h, "").out, "");  // no wallet: nothing, and success
    EXPECT_EQ(list(h, "").status, 0);

    PlistDict w{{FormatVersion, "1.0"},
                {TypeInfoArray, PlistArray{test::categoryRecord("T2", "Cards", {}), PlistValue("junk"),
                                           test::categoryRecord("T1", "Bank\taccounts", {})}},
                {"T1", PlistArray{test::itemRecord("Savings\nmain"), test::itemRecord("Checking")}},
                {"T2", PlistArray{test::itemRecord("Visa"), PlistValue(7)}},
                {"T9", PlistArray{test::itemRecord("of a deleted category")}}};
    ASSERT_TRUE(h.store.save(w));
    const std::string expected = "Cards\tVisa\nBank accounts\tSavings main\nBank accounts\tChecking\n";
    const auto plain = list(h, "");
    EXPECT_EQ(plain.out, expected);
    EXPECT_EQ(plain.status, 0);

    ASSERT_TRUE(h.key.turnOn("my key", ""));
    struct Case {
        std::string input;
        bool clearFlag;  // the settings lost the key flag: the file still asks for the key
        std::string out;
        int status;
    };
    const Case cases[] = {
        {"my key\n", false, expected, 0},
        {"my key", true, expected, 0},
        {"my ke\n", false, "wrong key\n", 1},
        {"", false, "wrong key\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        if (c.clearFlag) {
            h.t.settings.removeObject(WalletStore::PasswordEnabled);
            h.t.settings.synchronize();
        }
        const auto files = snapshot(h.t.home.path());
        const auto r = list(h, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(snapshot(h.t.home.path()), files);
    }
}
