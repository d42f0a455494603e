// The shipped string tables of the languages that cover every screen: each has every table and
// every entry the German tables have, no screen list (which would send screens back to English),
// and each entry keeps the placeholders of its English text, so that no filled-in value is lost
// or shown raw. Their plural patterns format under the language's own plural rules.
#include "foundation/Resources.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace pk;
namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::string>;

Table readTable(const fs::path& file) {
    Table texts;
    std::ifstream in(file);
    if (!in) return texts;
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object())
        for (const auto& [k, v] : j.items())
            if (v.is_string()) texts.emplace(k, v.get<std::string>());
    return texts;
}

// The printf-style placeholders and the names of the {named} arguments, with the line breaks.
std::multiset<std::string> placeholders(const std::string& text) {
    std::multiset<std::string> found;
    static const std::regex printf("%[@ds]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), printf); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    static const std::regex named("\\{(\\w+)[,}]");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    for (const auto& n : names) found.insert("{" + n + "}");
    for (char c : text)
        if (c == '\n') found.insert("\\n");
    return found;
}

class CompleteLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        Strings::setLanguage("");
        Strings::reset();
    }
};

}  // namespace

TEST_P(CompleteLanguage, HasEveryGermanEntryWithItsPlaceholders) {
    const std::string lang = GetParam();
    const fs::path strings = fs::path(Resources::stringsDir());
    EXPECT_FALSE(fs::exists(strings / lang / "screens.json"));
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(strings / "de")) {
        if (entry.path().extension() != ".json") continue;
        ++tables;
        const std::string name = entry.path().filename().string();
        const Table german = readTable(entry.path());
        const Table english = readTable(strings / "en" / name);
        const Table own = readTable(strings / lang / name);
        for (const auto& [key, ignored] : german) {
            auto it = own.find(key);
            if (it == own.end()) {
                ADD_FAILURE() << lang << "/" << name << " lacks \"" << key << "\"";
                continue;
            }
            auto en = english.find(key);
            const std::string& source = en != english.end() ? en->second : key;
            EXPECT_EQ(placeholders(it->second), placeholders(source))
                << lang << "/" << name << " \"" << key << "\": \"" << it->second << "\"";
        }
    }
    EXPECT_GE(tables, 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, CompleteLanguage, ::testing::Values("de", "ko", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CompleteLanguagePlurals, FollowTheLanguagesRules) {
    struct Case {
        const char* language;
        std::int64_t count;
        const char* expected;
    };
    const char* days = "{days, plural, one {# day} other {# days}}";
    const Case cases[] = {
        {"ko", 1, "1일"},    {"ko", 3, "3일"},     {"fr", 0, "0 jour"},
        {"fr", 1, "1 jour"}, {"fr", 2, "2 jours"}, {"fr", 1200, "1\u202f200 jours"},
    };
    for (const auto& c : cases) {
        Strings::setLanguage(c.language);
        EXPECT_EQ(TextPattern::format("common", days, {{"days", c.count}}), c.expected)
            << c.language << " " << c.count;
    }
    Strings::setLanguage("");
}
