// The web-app editor's rules and the suggestion list, on plain data.
#include "app/WebApps.h"

#include "foundation/PlistFile.h"

#include <gtest/gtest.h>

#include <set>

using namespace pk;

TEST(WebApps, AddressesAreHttpOrHttpsOnly) {
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"mailto:me@example.com", std::nullopt},
        {"ftp://example.com", std::nullopt},
        {"localhost:8080", "http://localhost:8080"},
        {"localhost:8080/app?x=1", "http://localhost:8080/app?x=1"},
        {"example.com/x", "http://example.com/x"},
        {"HTTPS://x", "https://x"},
        {"  http://m.example.com \n", "http://m.example.com"},
        {"http://", std::nullopt},
        {"http://user@evil.example", std::nullopt},
        {"exa mple.com", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WebApps::normalizedAddress(c.typed), c.stored) << c.typed;
}

TEST(WebApps, SaveRules) {
    const std::vector<ToolEntry> base = {
        {ToolIds::Currency, "Currency", "YES", std::nullopt},
        {10006, "Gmail", "YES", std::string("http://mail.google.com")},           // built-in web entry
        {ToolIds::WebApp, "News", "NO", std::string("http://news.example.com")},  // hidden
        {ToolIds::WebApp, "Old", "YES", std::string("example.org ")},  // stored by an older version
    };
    using E = WebApps::SaveError;
    struct Case {
        const char* what;
        bool editing;
        int index;
        const char* name;
        const char* address;
        E error;
    } cases[] = {
        {"empty name", false, -1, "", "x.com", E::EmptyName},
        {"empty address", false, -1, "X", "", E::EmptyAddress},
        {"another scheme", false, -1, "X", "javascript:alert(1)", E::NotAWebAddress},
        {"duplicate after trimming", false, -1, "X", "http://news.example.com ", E::Duplicate},
        {"duplicate of an older entry", false, -1, "X", "http://example.org", E::Duplicate},
        {"a built-in entry's address", false, -1, "Mail", "http://mail.google.com", E::None},
        {"editing without changing the address", true, 2, "Headlines", "http://news.example.com", E::None},
        {"editing onto another app's address", true, 2, "Headlines", "example.org", E::Duplicate},
    };
    for (const auto& c : cases) {
        auto list = base;
        EXPECT_EQ(WebApps::save(list, c.editing, c.index, c.name, c.address), c.error) << c.what;
        if (c.error != E::None) {
            EXPECT_EQ(list, base) << c.what;
        }
    }

    // A name of spaces is stored empty; an edited hidden entry is shown again in its place.
    auto list = base;
    ASSERT_EQ(WebApps::save(list, false, -1, "   ", "\tapps.example.com/x\r\n"), E::None);
    EXPECT_EQ(list.back(), (ToolEntry{ToolIds::WebApp, "", "YES", std::string("http://apps.example.com/x")}));
    ASSERT_EQ(WebApps::save(list, true, 2, " Headlines ", "news.example.com"), E::None);
    EXPECT_EQ(list[2],
              (ToolEntry{ToolIds::WebApp, "Headlines", "YES", std::string("http://news.example.com")}));
    EXPECT_EQ(list.size(), base.size() + 1);
}

TEST(WebApps, SuggestionListSkipsRowsThatFailTheirChecks) {
    PlistArray rows = {
        PlistArray{PlistValue("Maps"), PlistValue("Find your way"), PlistValue("https://maps.example.com")},
        PlistArray{PlistValue("Two"), PlistValue("strings only")},
        PlistArray{PlistValue("Number"), PlistValue("bad"), PlistValue(42)},
        PlistArray{PlistValue("Script"), PlistValue("bad"), PlistValue("javascript:alert(1)")},
        PlistValue("not a row"),
        PlistArray{PlistValue("Wiki"), PlistValue("Read"), PlistValue("wiki.example.org")},
    };
    for (const std::string& body : {PlistFile::toXml(rows), PlistFile::toBinary(rows)}) {
        auto list = WebApps::parseLibrary(body);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].name, "Maps");
        EXPECT_EQ((*list)[0].description, "Find your way");
        EXPECT_EQ((*list)[1].address, "http://wiki.example.org");
    }
    // Names and descriptions lose the control characters a screen cannot show (a binary list
    // can carry any).
    const auto shown = WebApps::parseLibrary(PlistFile::toBinary(PlistArray{PlistArray{
        PlistValue("Wi\x1b[2Jki\x07"), PlistValue("Read\r\nthis"), PlistValue("wiki.example.org")}}));
    ASSERT_TRUE(shown && shown->size() == 1);
    EXPECT_EQ((*shown)[0].name, "Wi[2Jki");
    EXPECT_EQ((*shown)[0].description, "Read this");
    EXPECT_FALSE(WebApps::parseLibrary("<html><body>404</body></html>"));
    EXPECT_FALSE(WebApps::parseLibrary(PlistFile::toXml(PlistDict{{"a", PlistValue(1)}})));
    EXPECT_EQ(WebApps::libraryAddress("https://rates.example.com/"),
              "https://rates.example.com/currency/webAppLib.db");
}

// The list that ships with the application: a few current sites, each a plain https address
// that the editor stores as it stands, none twice.
TEST(WebApps, BundledSuggestionsAreHttpsAndDistinct) {
    const auto list = WebApps::bundledLibrary();
    ASSERT_GE(list.size(), 5u);
    std::set<std::string> seen;
    for (const auto& s : list) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.name.empty());
        EXPECT_FALSE(s.description.empty());
        EXPECT_EQ(s.address.rfind("https://", 0), 0u);
        EXPECT_EQ(WebApps::normalizedAddress(s.address), s.address);
        EXPECT_TRUE(seen.insert(s.address).second);
    }
}
