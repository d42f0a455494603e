// The unit converter's files: first start, repairs of damaged content, atomic rewrites.
#include "converters/UnitConversion.h"
#include "converters/UnitConverterState.h"
#include "converters/UnitFavorites.h"
#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

using State = UnitConverterState;

struct UnitFilesTest : ::testing::Test {
    test::TempHome home;
    std::string path(const char* name) const { return home.path() + "/" + name; }
    void writeRaw(const char* name, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(path(name), text));
    }
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
               "\n</plist>\n";
    }
    std::vector<std::string> storedStrings(const char* name) const {
        std::vector<std::string> out;
        const auto root = PlistFile::read(path(name));
        if (root && root->isArray())
            for (const auto& v : root->asArray()) out.push_back(v.isString() ? v.asString() : "?");
        return out;
    }
};

TEST_F(UnitFilesTest, FirstStartWritesTheDefaultsAtOnce) {
    const State all = State::loadOrCreate(State::AllUnits, path(State::kAllUnitsFileName));
    std::vector<std::string> expected(17, "2,2");
    expected.push_back("0,0");
    EXPECT_EQ(storedStrings(State::kAllUnitsFileName), expected);
    EXPECT_EQ(all.category(), 0);
    EXPECT_EQ(all.pair(0), std::make_pair(2, 2));

    const State fav = State::loadOrCreate(State::Favorites, path(State::kFavoritesFileName));
    EXPECT_EQ(storedStrings(State::kFavoritesFileName), std::vector<std::string>(18, "0,0"));
    EXPECT_EQ(fav.pair(16), std::make_pair(0, 0));

    const UnitFavorites f = UnitFavorites::loadOrCreate(path(UnitFavorites::kFileName));
    EXPECT_EQ(f.list(0), (std::vector<int>{2, 3, 5, 11, 14}));
    const auto stored = PlistFile::read(path(UnitFavorites::kFileName));
    ASSERT_TRUE(stored && stored->isArray());
    ASSERT_EQ(stored->asArray().size(), 17u);
    EXPECT_EQ(UnitFavorites::fromPlist(*stored).lists(), UnitFavorites::defaultLists());
    // Every default list names units of its category and has at least two.
    for (int c = 0; c < 17; ++c) {
        EXPECT_GE(f.list(c).size(), 2u);
        for (int u : f.list(c)) EXPECT_TRUE(UnitConversion::isUnit(c, u));
    }
}

TEST_F(UnitFilesTest, StateRoundTripKeepsTheInputTextWithItsCommas) {
    State s(State::AllUnits);
    s.setPair(9, 15, 4);
    s.setCategoryAndInput(9, "1,234.5");
    ASSERT_TRUE(s.write(path("s.db")));
    const State back = State::loadOrCreate(State::AllUnits, path("s.db"));
    EXPECT_EQ(back.entries()[17], "9,1,234.5");
    EXPECT_EQ(back.category(), 9);
    EXPECT_EQ(back.pair(9), std::make_pair(15, 4));
    EXPECT_EQ(back.pair(8), std::make_pair(2, 2));
}

TEST_F(UnitFilesTest, DamagedStateEntriesReadAsSensibleValues) {
    struct Entry {
        std::string pair;
        std::pair<int, int> expected;
    };
    const Entry pairs[] = {
        {"3,7", {3, 7}},
        {"-4,2", {0, 2}},
        {"x,y", {2, 2}},
        {"5", {2, 2}},
        {"", {2, 2}},
        {"1,2,3", {2, 2}},
        {"99999999999,1", {2147483647, 1}},
    };
    for (const Entry& e : pairs) {
        State s(State::AllUnits);
        s.setCategoryAndInput(0, "0");
        std::vector<std::string> entries = s.entries();
        entries[4] = e.pair;
        PlistArray root;
        for (const auto& t : entries) root.emplace_back(t);
        ASSERT_TRUE(PlistFile::writeXml(path("p.db"), PlistValue(root)));
        EXPECT_EQ(State::loadOrCreate(State::AllUnits, path("p.db")).pair(4), e.expected) << e.pair;
    }
    const std::pair<const char*, int> categories[] = {{"16,5", 16}, {"99,1", 0}, {"-1,0", 0}, {"abc", 0},
                                                      {"", 0},      {"3", 3},    {"7,", 7}};
    for (const auto& [text, expected] : categories) {
        State s(State::Favorites);
        s.setCategoryAndInput(0, "");
        std::vector<std::string> entries = s.entries();
        entries[17] = text;
        PlistArray root;
        for (const auto& t : entries) root.emplace_back(t);
        ASSERT_TRUE(PlistFile::writeXml(path("c.db"), PlistValue(root)));
        EXPECT_EQ(State::loadOrCreate(State::Favorites, path("c.db")).category(), expected) << text;
    }
}

TEST_F(UnitFilesTest, MalformedStateFilesAreReplacedByTheDefaults) {
    const std::string bodies[] = {
        "garbage, not a property list",
        plist("<dict><key>a</key><string>b</string></dict>"),
        plist("<array><string>0,0</string><string>0,0</string></array>"),  // too short
        plist("<array>" + std::string(17 * 1, ' ') +
              [] {
                  std::string s;
                  for (int k = 0; k < 17; ++k) s += "<string>1,1</string>";
                  return s + "<integer>5</integer>";  // 18 entries, one not a string
              }() +
              "</array>"),
    };
    for (const std::string& body : bodies) {
        writeRaw(State::kAllUnitsFileName, body);
        const State s = State::loadOrCreate(State::AllUnits, path(State::kAllUnitsFileName));
        EXPECT_EQ(s.entries(), State::defaultEntries(State::AllUnits)) << body;
        EXPECT_EQ(storedStrings(State::kAllUnitsFileName), State::defaultEntries(State::AllUnits)) << body;
    }
    // What was there each time is kept beside the file, under its own number.
    const std::string kept = path(State::kAllUnitsFileName) + ".damaged";
    EXPECT_EQ(readWholeFile(kept), bodies[0]);
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(readWholeFile(kept + "." + std::to_string(n)), bodies[n - 1]);
}

TEST_F(UnitFilesTest, FavouritesAreReadWithChecks) {
    // Category 0: repeats and indices outside Angle dropped; 1: left with one unit, so the
    // default list; 2: not a list; 3: kept in the user's order. Lists 4 to 16 are missing.
    writeRaw(
        UnitFavorites::kFileName,
        plist("<array>"
              "<array><integer>14</integer><integer>14</integer><integer>16</integer><integer>-1</integer>"
              "<integer>0</integer><string>3</string></array>"
              "<array><integer>18</integer><integer>19</integer></array>"
              "<string>nope</string>"
              "<array><integer>30</integer><integer>0</integer><integer>11</integer></array>"
              "</array>"));
    const std::string before = *readWholeFile(path(UnitFavorites::kFileName));
    UnitFavorites f = UnitFavorites::loadOrCreate(path(UnitFavorites::kFileName));
    const auto& defaults = UnitFavorites::defaultLists();
    EXPECT_EQ(f.list(0), (std::vector<int>{14, 0}));
    EXPECT_EQ(f.list(1), defaults[1]);
    EXPECT_EQ(f.list(2), defaults[2]);
    EXPECT_EQ(f.list(3), (std::vector<int>{30, 0, 11}));
    for (int c = 4; c < 17; ++c) EXPECT_EQ(f.list(c), defaults[static_cast<std::size_t>(c)]);
    // Repairs stay in memory until the next edit.
    EXPECT_EQ(*readWholeFile(path(UnitFavorites::kFileName)), before);

    // An empty list and an unreadable file.
    writeRaw(UnitFavorites::kFileName, plist("<array><array/></array>"));
    EXPECT_EQ(UnitFavorites::loadOrCreate(path(UnitFavorites::kFileName)).lists(), defaults);
    writeRaw(UnitFavorites::kFileName, "\x01\x02 not a plist");
    EXPECT_EQ(UnitFavorites::loadOrCreate(path(UnitFavorites::kFileName)).lists(), defaults);
    EXPECT_TRUE(PlistFile::read(path(UnitFavorites::kFileName)).has_value());  // rewritten
}

TEST_F(UnitFilesTest, FavouritesEditing) {
    UnitFavorites f;
    EXPECT_TRUE(f.append(13, 4) == false);  // already there
    EXPECT_TRUE(f.append(0, 0));
    EXPECT_EQ(f.list(0).back(), 0);  // appended, not in table order
    EXPECT_FALSE(f.append(0, 16));   // not an angle unit
    EXPECT_TRUE(f.remove(0, 3));
    EXPECT_FALSE(f.remove(0, 3));
    EXPECT_EQ(f.list(0), (std::vector<int>{2, 5, 11, 14, 0}));
    for (int u : {2, 5, 11}) EXPECT_TRUE(f.remove(0, u));
    EXPECT_FALSE(f.remove(0, 14));  // two left
    EXPECT_EQ(f.list(0), (std::vector<int>{14, 0}));
    ASSERT_TRUE(f.write(path("f.db")));
    EXPECT_EQ(UnitFavorites::loadOrCreate(path("f.db")).lists(), f.lists());
}

}  // namespace
}  // namespace pk
