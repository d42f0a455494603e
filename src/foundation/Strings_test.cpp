#include "foundation/MissingStrings.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include "foundation/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace pk;
namespace fs = std::filesystem;

TEST(Strings, LooksUpByKeyPerTableAndLanguage) {
    fs::path dir = fs::temp_directory_path() / ("pk-strings-" + std::to_string(::getpid()));
    fs::create_directories(dir / "strings" / "it");
    fs::create_directories(dir / "strings" / "en");
    std::ofstream(dir / "strings" / "it" / "common.json") << R"({"Currency": "Valuta"})";
    std::ofstream(dir / "strings" / "en" / "common.json") << R"({"UpdateV1_7_2": "New in this version"})";
    Resources::setDir(dir.string());
    Strings::reset();

    Strings::setLanguage("it");
    EXPECT_EQ(Strings::tr("common", "Currency"), "Valuta");
    EXPECT_EQ(Strings::tr("common", "Loan"), "Loan");            // missing key shows as itself
    EXPECT_EQ(Strings::tr("holidays", "Currency"), "Currency");  // tables are separate
    EXPECT_EQ(Strings::tr("common", "UpdateV1_7_2"),
              "New in this version");  // English text of a symbolic key
    Strings::setLanguage("en");
    EXPECT_EQ(Strings::tr("common", "Currency"), "Currency");

    Strings::setLanguage("");
    Resources::setDir("");
    Strings::reset();
    fs::remove_all(dir);
}

TEST(Strings, FirstPreferredLanguageFromTheEnvironment) {
    struct Case {
        const char* language;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"it:en", "en_US.UTF-8", "it"}, {"", "ko_KR.UTF-8", "ko"}, {"", "C", "en"},
        {"", "zh_TW.UTF-8", "zh-Hant"}, {"", "de_DE@euro", "de"},  {"", "fr_CA.UTF-8", "fr"},
        {"", "es_MX.UTF-8", "es"},
    };
    for (const auto& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LANG", c.lang, 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        EXPECT_EQ(Strings::preferredLanguage(), c.expected) << c.language << " / " << c.lang;
    }
    setenv("LANGUAGE", "", 1);
    setenv("LANG", "en_US.UTF-8", 1);
}

namespace {

// A resource folder with German and English "common" tables, removed at the end.
class StringTables : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pk-strings-report-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "strings" / "de");
        fs::create_directories(dir_ / "strings" / "en");
        fs::create_directories(dir_ / "report");
        std::ofstream(dir_ / "strings" / "de" / "common.json") << R"({
            "Cancel": "Abbrechen",
            "{count, plural, one {# day} other {# days}}": "{count, plural, one {# Tag} other {# Tage}}",
            "Last Update: {time}": "Stand: {time}"
        })";
        std::ofstream(dir_ / "strings" / "en" / "common.json") << R"({"NoEmail": "Mail cannot be sent."})";
        Resources::setDir(dir_.string());
        Strings::reset();
    }
    void TearDown() override {
        MissingStrings::setReportDir("");
        MissingStrings::setScreenSource({});
        Strings::setLanguage("");
        Resources::setDir("");
        Strings::reset();
        fs::remove_all(dir_);
    }
    std::string report(const std::string& language) {
        std::ifstream in(dir_ / "report" / (language + ".tsv"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

}  // namespace

TEST_F(StringTables, ReportListsEachMissingTextOncePerScreen) {
    MissingStrings::setReportDir((dir_ / "report").string());
    std::string screen = "LoanCalculatorViewController";
    MissingStrings::setScreenSource([&screen] { return screen; });

    Strings::setLanguage("de");
    EXPECT_EQ(Strings::tr("common", "Cancel"), "Abbrechen");
    EXPECT_EQ(Strings::tr("common", "Amount"), "Amount");
    EXPECT_EQ(Strings::tr("common", "Amount"), "Amount");
    EXPECT_EQ(Strings::tr("common", "NoEmail"), "Mail cannot be sent.");  // German missing: English
    screen = "";                                                          // the springboard
    Strings::tr("unit", "Amount");
    EXPECT_EQ(report("de"), "common\tAmount\tLoanCalculatorViewController\n"
                            "common\tNoEmail\tLoanCalculatorViewController\n"
                            "unit\tAmount\tMainViewController\n");

    // English: a key that is its own text needs no entry, a symbolic one does.
    Strings::setLanguage("en");
    Strings::tr("common", "Amount");
    Strings::tr("common", "NoEmail");
    Strings::tr("common", "PG_GUIDE");
    Strings::tr("common", "Two\nlines");
    EXPECT_EQ(report("en"), "common\tPG_GUIDE\tMainViewController\n");

    // Off: nothing more is written.
    MissingStrings::setReportDir("");
    Strings::setLanguage("de");
    Strings::tr("common", "Monthly Payment");
    EXPECT_EQ(report("de").find("Monthly Payment"), std::string::npos);
}

TEST(Strings, EnglishTextOrSymbolicKey) {
    const std::pair<const char*, bool> cases[] = {
        {"Cancel", true},         {"OK", true},
        {"ENCRYPTION", true},     {"Last Update: {time}", true},
        {"Delete “%@”", true},    {"NoEmail", false},
        {"PG_GUIDE", false},      {"UpdateV1_7_2", false},
        {"Calibrate1Msg", false}, {"WebAppUseInfo", false},
    };
    for (const auto& [key, english] : cases) EXPECT_EQ(MissingStrings::isEnglishText(key), english) << key;
}

TEST_F(StringTables, WholeSentencesWithPluralsPerLanguage) {
    struct Case {
        const char* language;
        const char* key;
        std::int64_t count;
        const char* expected;
    };
    const char* days = "{count, plural, one {# day} other {# days}}";
    const Case cases[] = {
        {"en", days, 1, "1 day"},
        {"en", days, 6, "6 days"},
        {"de", days, 1, "1 Tag"},
        {"de", days, 0, "0 Tage"},
        {"de", days, 1200, "1.200 Tage"},
        {"ko", days, 2, "2 days"},  // no table: the English pattern under the language's rules
    };
    for (const auto& c : cases) {
        Strings::setLanguage(c.language);
        EXPECT_EQ(TextPattern::format("common", c.key, {{"count", c.count}}), c.expected)
            << c.language << " " << c.count;
    }
    Strings::setLanguage("de");
    EXPECT_EQ(TextPattern::format("common", "Last Update: {time}", {{"time", "14:05"}}), "Stand: 14:05");
    // A pattern that does not parse shows as it stands.
    EXPECT_EQ(TextPattern::fill("{count, plural, one {# day}", {{"count", 2}}),
              "{count, plural, one {# day}");
}

TEST_F(StringTables, APartlyTranslatedLanguageShowsOtherScreensWhollyInEnglish) {
    fs::create_directories(dir_ / "strings" / "ko");
    std::ofstream(dir_ / "strings" / "ko" / "common.json") << R"({
        "Cancel": "취소",
        "{count, plural, one {# day} other {# days}}": "{count}일"
    })";
    std::ofstream(dir_ / "strings" / "ko" / "screens.json")
        << R"(["MainViewController", "CurrencyMainViewController"])";
    MissingStrings::setReportDir((dir_ / "report").string());
    std::string screen = "CurrencyMainViewController";
    MissingStrings::setScreenSource([&screen] { return screen; });
    Strings::setLanguage("ko");

    // A screen the language covers: its texts, and a missing one reported.
    EXPECT_EQ(Strings::tr("common", "Cancel"), "취소");
    EXPECT_EQ(TextPattern::format("common", "{count, plural, one {# day} other {# days}}", {{"count", 3}}),
              "3일");
    EXPECT_EQ(Strings::tr("common", "Amount"), "Amount");
    EXPECT_TRUE(Strings::has("common", "Cancel"));
    // Any other screen is English throughout, with English plural rules.
    screen = "LoanCalculatorViewController";
    EXPECT_EQ(Strings::tr("common", "Cancel"), "Cancel");
    EXPECT_FALSE(Strings::has("common", "Cancel"));
    EXPECT_EQ(TextPattern::format("common", "{count, plural, one {# day} other {# days}}", {{"count", 1}}),
              "1 day");
    Strings::tr("common", "Monthly Payment");
    // The springboard (no screen on top) is covered.
    screen = "";
    EXPECT_EQ(Strings::tr("common", "Cancel"), "취소");
    EXPECT_EQ(report("ko"), "common\tAmount\tCurrencyMainViewController\n");

    // A language without a screen list covers every screen.
    Strings::setLanguage("de");
    screen = "LoanCalculatorViewController";
    EXPECT_EQ(Strings::tr("common", "Cancel"), "Abbrechen");
}
