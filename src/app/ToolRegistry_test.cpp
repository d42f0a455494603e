#include "app/ToolRegistry.h"

#include "app/StartupDefaults.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/ToolModule.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace pk;

namespace {

std::vector<std::int64_t> ids(const std::vector<ToolEntry>& list) {
    std::vector<std::int64_t> out;
    for (const auto& e : list) out.push_back(e.toolId);
    return out;
}

std::vector<ToolEntry> entriesFor(const std::vector<int>& toolIds) {
    std::vector<ToolEntry> out;
    for (int id : toolIds)
        out.push_back(ToolEntry{id, ToolRegistry::defaultName(id).value_or("x"), "YES", {}});
    return out;
}

struct RegistryTest : ::testing::Test {
    test::TestContext t;
    ToolRegistry registry{t.paths.dataPath("toolsconf.db"), t.settings};
    ToolRegistry::Environment env;

    void TearDown() override { Strings::setLanguage(""); }
    std::vector<ToolEntry> file() { return registry.readFile().value(); }
};

const std::vector<int> kOldDefaultOrder = {15, 4, 0, 17, 1, 2, 11, 3, 5, 6, 9, 12, 16, 10, 13, 7, 18, 8};

}  // namespace

TEST_F(RegistryTest, FreshInstallWithAndWithoutFrontCamera) {
    for (bool camera : {true, false}) {
        test::TestContext fresh;
        ToolRegistry r(fresh.paths.dataPath("toolsconf.db"), fresh.settings);
        r.readFromFile(ToolRegistry::Environment{camera, 0, "en"});
        auto list = r.readFile().value();
        ASSERT_EQ(list.size(), camera ? 32u : 31u);
        EXPECT_EQ(list[0].toolId, ToolIds::AlarmClock);
        EXPECT_EQ(list[0].name, "Alarm Clock");
        if (camera) {
            EXPECT_EQ(list[10].toolId, ToolIds::Mirror);
        }
        EXPECT_EQ(list.back().toolId, 10100);
        EXPECT_EQ(r.toolsconf().size(), list.size());
        for (const auto& e : list) {
            EXPECT_EQ(e.enabled, "YES");
            EXPECT_EQ(e.address.has_value(), ToolRegistry::isBuiltInWeb(e.toolId)) << e.toolId;
        }
        for (const char* key : {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded,
                                RegistryKeys::V1_4_0MenuLoaded, RegistryKeys::V1_7_5MenuLoaded})
            EXPECT_TRUE(fresh.settings.boolForKey(key)) << key;
    }
}

TEST_F(RegistryTest, InMemoryCopyHoldsOnlyShownToolsAndTheFileKeepsHiddenOnes) {
    auto list = ToolRegistry::defaultRegistry(false);
    list[3].enabled = "NO";  // Dashboard
    registry.writeFile(list);
    t.settings.setBool(RegistryKeys::V1_3_0Loaded, true);
    t.settings.setBool(RegistryKeys::V1_3_3Loaded, true);
    t.settings.setBool(RegistryKeys::V1_4_0MenuLoaded, true);
    registry.readFromFile(env);
    EXPECT_EQ(registry.toolsconf().size(), 30u);
    EXPECT_EQ(registry.indexForToolID(ToolIds::Dashboard), -1);
    EXPECT_EQ(registry.indexForToolID(ToolIds::Currency), 2);
    EXPECT_EQ(file().size(), 31u);
    EXPECT_EQ(file()[3].enabled, "NO");
}

TEST_F(RegistryTest, Upgrade130PlacesTheWalletAfterUnitOnlyForTheOldDefaultOrder) {
    struct Case {
        std::vector<int> order;
        size_t walletAt;
    };
    std::vector<int> shuffled = kOldDefaultOrder;
    std::swap(shuffled[0], shuffled[1]);
    const Case cases[] = {{kOldDefaultOrder, 18}, {shuffled, 18}, {{0, 5, 3}, 3}};
    for (const auto& c : cases) {
        test::TestContext fresh;
        ToolRegistry r(fresh.paths.dataPath("toolsconf.db"), fresh.settings);
        r.writeFile(entriesFor(c.order));
        fresh.settings.setBool(RegistryKeys::NotFirstLoadingV20, true);
        r.readFromFile(ToolRegistry::Environment{false, 0, "en"});
        auto list = r.readFile().value();
        // Alarm Clock (1.4.0) is inserted at the front afterwards, so positions shift by one.
        ASSERT_EQ(list[0].toolId, ToolIds::AlarmClock);
        if (c.order == kOldDefaultOrder)
            EXPECT_EQ(list[c.walletAt + 1].toolId, ToolIds::Wallet);
        else
            EXPECT_EQ(list[c.order.size() + 1].toolId, ToolIds::Wallet) << "appended at the end";
        // Then the web entries of 1.3.0 and 1.3.3.
        const auto all = ids(list);
        std::vector<std::int64_t> tail(all.end() - 11, all.end());
        EXPECT_EQ(tail, (std::vector<std::int64_t>{10001, 10002, 10007, 10006, 10005, 10003, 10004, 10008,
                                                   10009, 10010, 10100}));
    }
}

TEST_F(RegistryTest, Upgrade130RemovesOnlyTheRetiredPresets) {
    auto list = entriesFor({0, 5});
    list.push_back(ToolEntry{14, "Google Books", "YES", std::string("http://books.google.com/m")});
    list.push_back(ToolEntry{14, "Google Books", "YES", std::string("http://example.org/my-books")});
    list.push_back(ToolEntry{14, "Apple Web Apps", "NO", std::string("http://www.apple.com/webapps/")});
    registry.writeFile(list);
    t.settings.setBool(RegistryKeys::NotFirstLoadingV20, true);
    registry.readFromFile(env);
    int webApps = 0;
    for (const auto& e : file())
        if (e.toolId == 14) {
            ++webApps;
            EXPECT_EQ(*e.address, "http://example.org/my-books");
        }
    EXPECT_EQ(webApps, 1);
}

TEST_F(RegistryTest, KoreanDeviceBeforeTheUpgradeGetsTheDefaultRegistryOnce) {
    registry.writeFile(entriesFor(kOldDefaultOrder));
    t.settings.setBool(RegistryKeys::NotFirstLoadingV20, true);
    registry.readFromFile(ToolRegistry::Environment{false, 0, "ko"});
    auto got = ids(file());
    EXPECT_EQ(got, ids(ToolRegistry::defaultRegistry(false)));
    std::set<std::int64_t> unique(got.begin(), got.end());
    EXPECT_EQ(unique.size(), got.size());
}

TEST_F(RegistryTest, RegistryOfAnOlderProductIsReplaced) {
    registry.writeFile(entriesFor({0, 1, 2}));  // kUserDefaultsNotFirstLoadingV20 not set
    registry.readFromFile(env);
    EXPECT_EQ(ids(file()), ids(ToolRegistry::defaultRegistry(false)));
}

TEST_F(RegistryTest, LostSettingsDoNotResetAnUpgradedRegistry) {
    auto list = ToolRegistry::defaultRegistry(false);
    std::swap(list[1], list[5]);
    list[7].name = "My Days";
    registry.writeFile(list);  // settings are empty, as after a lost settings file
    registry.readFromFile(env);
    EXPECT_EQ(file(), list);
}

TEST_F(RegistryTest, ItalianLanguageFixRunsOnceAndKeepsLaterRenames) {
    Strings::setLanguage("it");
    auto list = ToolRegistry::defaultRegistry(false);
    for (auto& e : list) e.name = "Old " + std::to_string(e.toolId);
    list.push_back(ToolEntry{14, "My page", "YES", std::string("https://example.org")});
    registry.writeFile(list);
    for (const char* key :
         {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
        t.settings.setBool(key, true);

    registry.readFromFile(ToolRegistry::Environment{false, 0, "it"});
    auto fixed = file();
    EXPECT_EQ(fixed[2].name, "Valuta");
    EXPECT_EQ(fixed[9].name, "Prestito");
    EXPECT_EQ(fixed.back().name, "My page");  // user web apps keep their names
    EXPECT_TRUE(t.settings.boolForKey(RegistryKeys::ItEsLanguageFix));

    fixed[9].name = "Mio mutuo";
    registry.writeFile(fixed);
    registry.readFromFile(ToolRegistry::Environment{false, 0, "it"});
    EXPECT_EQ(file()[9].name, "Mio mutuo");
}

TEST_F(RegistryTest, NamesAreReLocalizedAndBuzzGetsTheCurrentAddress) {
    Strings::setLanguage("de");
    auto list = entriesFor({20, 0});
    list.push_back(ToolEntry{10008, "Google Buzz", "YES", std::string("http://old.example/buzz")});
    registry.writeFile(list);
    for (const char* key :
         {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
        t.settings.setBool(key, true);
    registry.readFromFile(ToolRegistry::Environment{false, 0, "de"});
    auto got = file();
    EXPECT_EQ(got[0].name, "Wecker");
    EXPECT_EQ(got[1].name, "Währung");
    EXPECT_EQ(*got[2].address, ToolRegistry::googleBuzzSignInAddress());
}

TEST_F(RegistryTest, Upgrade175InsertsTheMirrorFirstOnTheOneModelWithACamera) {
    for (int model : {11, 0}) {
        test::TestContext fresh;
        ToolRegistry r(fresh.paths.dataPath("toolsconf.db"), fresh.settings);
        r.writeFile(ToolRegistry::defaultRegistry(false));
        for (const char* key :
             {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
            fresh.settings.setBool(key, true);
        r.readFromFile(ToolRegistry::Environment{true, model, "en"});
        EXPECT_EQ(r.readFile().value()[0].toolId, model == 11 ? ToolIds::Mirror : ToolIds::AlarmClock);
    }
}

TEST_F(RegistryTest, DamagedRegistryFileIsRebuiltFromDefaults) {
    const std::string path = t.paths.dataPath("toolsconf.db");
    const std::string xml = PlistFile::toXml(ToolRegistry::toPlist(ToolRegistry::defaultRegistry(false)));
    const std::vector<std::string> damaged = {
        "", xml.substr(0, xml.size() / 3), std::string("\x00\x01\xfe\xff", 4),
        PlistFile::toXml(PlistValue(PlistDict{{"a", 1}})),
        "<plist><array><string>a" + std::string(1, '\0') + "b</string></array></plist>"};
    std::ofstream(t.paths.dataPath("wallet.db")) << "other data";
    for (size_t i = 0; i < damaged.size(); ++i) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged[i];
        registry.readFromFile(env);
        EXPECT_EQ(ids(file()), ids(ToolRegistry::defaultRegistry(false)));
        EXPECT_EQ(registry.toolsconf().size(), 31u);
        // What was there is kept beside the registry, each damage under its own number.
        EXPECT_EQ(readWholeFile(i == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(i + 1)),
                  damaged[i]);
    }
    EXPECT_EQ(readWholeFile(t.paths.dataPath("wallet.db")), "other data");
}

TEST_F(RegistryTest, MalformedEntriesAreDroppedAndTheRestKept) {
    PlistArray root{PlistValue(PlistArray{PlistValue(5), PlistValue("Loan"), PlistValue("YES")}),
                    PlistValue("not an entry"), PlistValue(PlistArray{PlistValue(3)}),
                    PlistValue(PlistArray{PlistValue(14), PlistValue("Site"), PlistValue("YES"),
                                          PlistValue("https://a")})};
    auto list = ToolRegistry::fromPlist(PlistValue(root)).value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].address, std::optional<std::string>("https://a"));
}

// Tool IDs stored as reals that no integer can hold are damaged entries, as in a file written
// by hand or by another tool.
TEST_F(RegistryTest, ToolIdsThatAreNoIntegerAreDropped) {
    auto entry = [](const std::string& id) {
        return "<array><" + id + "<string>x</string><string>YES</string></array>";
    };
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>" +
                            entry("integer>5</integer>") + entry("real>nan</real>") +
                            entry("real>1e300</real>") + entry("real>-1e300</real>") +
                            entry("real>-inf</real>") + entry("real>7.0</real>") +
                            entry("real>9.3e18</real>") + "</array></plist>";
    std::ofstream(t.paths.dataPath("toolsconf.db"), std::ios::binary | std::ios::trunc) << xml;
    EXPECT_EQ(ids(file()), (std::vector<std::int64_t>{5, 7}));
    registry.readFromFile(env);  // a full load keeps working on such a file
    EXPECT_FALSE(registry.toolsconf().empty());
    for (const auto& e : file()) EXPECT_GE(e.toolId, 0);
}

TEST_F(RegistryTest, SavingTheShownOrderKeepsHiddenEntriesInTheirPlaces) {
    // File: A h1 B h2 C (h = hidden, including a hidden user web app).
    auto list = entriesFor({0, 4, 5, 7, 8});
    list[1].enabled = "NO";
    list[3] = ToolEntry{14, "My site", "NO", std::string("https://example.org/")};
    registry.writeFile(list);
    for (const char* key :
         {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded, RegistryKeys::V1_4_0MenuLoaded})
        t.settings.setBool(key, true);
    registry.readFromFile(env);
    ASSERT_EQ(ids(registry.toolsconf()), (std::vector<std::int64_t>{0, 5, 8}));

    ASSERT_TRUE(registry.moveShown(2, 0));  // C A B
    ASSERT_TRUE(registry.saveToolsConf());
    EXPECT_EQ(ids(file()), (std::vector<std::int64_t>{8, 4, 0, 14, 5}));
    EXPECT_EQ(file()[3].address, std::optional<std::string>("https://example.org/"));

    ASSERT_TRUE(registry.removeShown(1));  // delete A: C B remain shown
    EXPECT_EQ(ids(registry.toolsconf()), (std::vector<std::int64_t>{8, 5}));
    EXPECT_EQ(ids(file()), (std::vector<std::int64_t>{8, 4, 14, 5}));
    EXPECT_FALSE(registry.moveShown(0, 2));  // out of range
}

TEST(RegistryMerge, ShownEntriesFillTheShownPlaces) {
    auto file = entriesFor({1, 2, 3});
    file[1].enabled = "NO";
    // More shown entries than places: the rest go to the end; fewer: spare places are dropped.
    EXPECT_EQ(ids(ToolRegistry::mergeShown(file, entriesFor({7, 8, 9}))),
              (std::vector<std::int64_t>{7, 2, 8, 9}));
    EXPECT_EQ(ids(ToolRegistry::mergeShown(file, entriesFor({7}))), (std::vector<std::int64_t>{7, 2}));
    EXPECT_EQ(ids(ToolRegistry::mergeShown({}, entriesFor({7}))), (std::vector<std::int64_t>{7}));
}

TEST(RegistryCompletion, MissingKindsAreAppendedHiddenInTheirOrder) {
    auto list = entriesFor({5, 0});
    auto done = ToolRegistry::completedWithMissingKinds(list, true);
    ASSERT_EQ(done.size(), 32u);
    EXPECT_EQ(ids(done)[2], ToolIds::Mirror);
    EXPECT_EQ(ids(done)[3], ToolIds::AlarmClock);
    EXPECT_EQ(done.back().toolId, 10100);
    EXPECT_EQ(done[0].enabled, "YES");
    for (size_t i = 2; i < done.size(); ++i) {
        EXPECT_EQ(done[i].enabled, "NO");
        EXPECT_EQ(done[i].address.has_value(), ToolRegistry::isBuiltInWeb(done[i].toolId));
    }
    EXPECT_EQ(ToolRegistry::completedWithMissingKinds(list, false).size(), 31u);
    EXPECT_EQ(ToolRegistry::completedWithMissingKinds(done, true).size(), 32u);  // nothing twice
}

// The tools come from their folders' descriptions: every ID once, each with its screen and its
// launcher picture, in the order of their IDs.
TEST(ToolCatalogue, EveryToolIsDescribedOnceWithItsScreenAndPicture) {
    std::vector<int> expected;
    for (int id = ToolIds::Currency; id <= ToolIds::Mirror; ++id) expected.push_back(id);
    for (int id = ToolIds::FirstBuiltInWeb; id <= ToolIds::LastBuiltInWeb; ++id) expected.push_back(id);
    expected.push_back(ToolIds::Yahoo);
    std::vector<int> described;
    for (const ToolModule& m : toolModules()) {
        described.push_back(m.toolId);
        EXPECT_NE(std::string(m.screenName), "") << m.toolId;
        EXPECT_NE(std::string(m.iconName), "") << m.toolId;
        EXPECT_NE(std::string(m.glyph), "apps") << m.toolId;
        EXPECT_EQ(m.defaultName == nullptr, m.toolId == ToolIds::WebApp) << m.toolId;
    }
    EXPECT_EQ(described, expected);
    ASSERT_EQ(ToolRegistry::kinds().size(), expected.size());
    EXPECT_STREQ(ToolRegistry::kind(ToolIds::BatteryLife)->screenName, "BatteryViewControllerV2");
    EXPECT_EQ(findToolModule(12345), nullptr);
}

// The start-up registers the tools' own defaults beside the application's.
TEST(ToolCatalogue, StartupRegistersTheToolsDefaults) {
    test::TestContext t;
    StartupDefaults::registerSecondGroup(t.settings);
    EXPECT_EQ(t.settings.stringForKey("kDefaultSoundEffectOn").value_or(""), "YES");
    EXPECT_EQ(t.settings.stringForKey("kDefaultCurrencyUpdateRatesAuto").value_or(""), "YES");
    EXPECT_EQ(t.settings.stringForKey("HolidayShowLunarDate").value_or(""), "NO");
    EXPECT_EQ(t.settings.stringForKey("kUserDefautsUsePhotoView").value_or(""), "YES");
    EXPECT_EQ(t.settings.integerForKey("kUserDefautsBadgeType"), 0);
    ASSERT_TRUE(t.settings.objectForKey("kUserDefautsBadgeType"));
}
