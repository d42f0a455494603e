#include "foundation/SettingsStore.h"

#include "foundation/PlistFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>

using namespace pk;
namespace fs = std::filesystem;

namespace {
std::string tempPath(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("pk-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path p = dir / name;
    fs::remove(p);
    return p.string();
}
}  // namespace

TEST(SettingsStore, ReadingRules) {
    SettingsStore s(tempPath("rules.plist"));
    s.registerDefault("yes", "YES");
    s.registerDefault("no", "NO");
    s.registerDefault("minusOne", -1);
    s.setString("digits", "42");
    s.setString("word", "hello");
    s.setBool("realBool", true);
    s.setDouble("real", 0.83);
    s.setDouble("nan", std::nan(""));
    s.setDouble("huge", 1e300);
    s.setDouble("minusInfinity", -HUGE_VAL);

    struct Case {
        const char* key;
        bool asBool;
        std::int64_t asInt;
        bool hasObject;
    };
    const Case cases[] = {
        {"yes", true, 0, true},
        {"no", false, 0, true},
        {"absent", false, 0, false},
        {"digits", true, 42, true},
        {"word", false, 0, true},
        {"realBool", true, 1, true},
        {"minusOne", true, -1, true},
        {"real", true, 0, true},
        // Reals no integer can hold read as no integer, never as a cast.
        {"nan", true, 0, true},
        {"huge", true, 0, true},
        {"minusInfinity", true, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.boolForKey(c.key), c.asBool) << c.key;
        EXPECT_EQ(s.integerForKey(c.key), c.asInt) << c.key;
        EXPECT_EQ(s.objectForKey(c.key).has_value(), c.hasObject) << c.key;
    }
    EXPECT_DOUBLE_EQ(s.doubleForKey("real"), 0.83);
}

TEST(SettingsStore, PersistentValueHidesTheDefault) {
    SettingsStore s(tempPath("layers.plist"));
    s.registerDefault("kDefaultDefaultAppID", -1);
    EXPECT_EQ(s.integerForKey("kDefaultDefaultAppID"), -1);
    s.setInteger("kDefaultDefaultAppID", 5);
    EXPECT_EQ(s.integerForKey("kDefaultDefaultAppID"), 5);
    s.removeObject("kDefaultDefaultAppID");
    EXPECT_EQ(s.integerForKey("kDefaultDefaultAppID"), -1);
}

TEST(SettingsStore, RegisteredDefaultsNeverReachTheFile) {
    const std::string path = tempPath("defaults.plist");
    {
        SettingsStore s(path);
        s.registerDefault("KeyMRKSpringboardStyle", "ST08");
        s.setString("kLastRunVersion", "1.8.0");
        ASSERT_TRUE(s.synchronize());
    }
    auto file = PlistFile::read(path);
    ASSERT_TRUE(file && file->isDict());
    EXPECT_EQ(file->asDict().size(), 1u);
    EXPECT_TRUE(file->find("kLastRunVersion"));
    SettingsStore again(path);
    EXPECT_FALSE(again.objectForKey("KeyMRKSpringboardStyle"));
    EXPECT_EQ(again.stringForKey("kLastRunVersion"), "1.8.0");
}

TEST(SettingsStore, UnreadableFileReadsAsEmpty) {
    for (const std::string& content :
         {std::string(""), std::string("<?xml garbage"), std::string("\x00\xff\x13", 3),
          PlistFile::toXml(PlistValue(PlistArray{PlistValue(1)}))}) {
        const std::string path = tempPath("bad.plist");
        std::ofstream(path, std::ios::binary) << content;
        SettingsStore s(path);
        EXPECT_TRUE(s.persistentValues().empty());
        EXPECT_FALSE(s.boolForKey("anything"));
    }
}

// The settings file holds the passcode record: a damaged one is kept beside itself before the
// first save writes the store anew, and only then.
TEST(SettingsStore, ADamagedFileIsKeptBeforeTheFirstSave) {
    const std::string path = tempPath("damaged.plist");
    fs::remove(path + ".damaged");
    const std::string damage =
        "<plist><dict><key>k</key><string>a" + std::string(1, '\0') + "</string></dict></plist>";
    std::ofstream(path, std::ios::binary) << damage;
    SettingsStore s(path);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    s.setBool("kDefaultSoundEffectOn", true);
    ASSERT_TRUE(s.synchronize());
    EXPECT_EQ(readWholeFile(path + ".damaged"), damage);
    EXPECT_TRUE(SettingsStore(path).boolForKey("kDefaultSoundEffectOn"));
    fs::remove(path + ".damaged");
}
