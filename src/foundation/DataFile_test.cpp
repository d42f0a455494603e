#include "foundation/DataFile.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

using namespace pk;
namespace fs = std::filesystem;

namespace {

const PlistValue kDefaults(PlistArray{PlistValue("default")});

unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST(DataFile, LoadTellsMissingFromDamaged) {
    test::TempHome home;
    const std::string path = home.path() + "/alarms.db";
    EXPECT_EQ(DataFile::load(path).state, DataFile::State::Missing);
    ASSERT_TRUE(writeFileAtomically(path, "not a list"));
    EXPECT_EQ(DataFile::load(path).state, DataFile::State::Damaged);
    ASSERT_TRUE(PlistFile::writeXml(path, kDefaults));
    const auto loaded = DataFile::load(path);
    EXPECT_EQ(loaded.state, DataFile::State::Read);
    EXPECT_EQ(loaded.value, kDefaults);
}

// The application's repair keeps what was there, with its mode, before the defaults go in; the
// same damage twice is kept once, and other damage gets the next number.
TEST(DataFile, RepairKeepsEveryDamagedFileBesideItself) {
    test::TempHome home;
    const std::string path = home.path() + "/currencyCodesData.db";
    ASSERT_TRUE(writeFileAtomically(path, "first damage", {}, 0640));
    ASSERT_TRUE(DataFile::replace(path, kDefaults, DataFileUse::Repair, true));
    EXPECT_EQ(PlistFile::read(path), kDefaults);
    EXPECT_EQ(readWholeFile(path + ".damaged"), "first damage");
    EXPECT_EQ(modeOf(path + ".damaged"), 0640u);

    ASSERT_TRUE(writeFileAtomically(path, "first damage"));
    ASSERT_TRUE(DataFile::replace(path, kDefaults, DataFileUse::Repair, true));
    EXPECT_FALSE(fs::exists(path + ".damaged.2"));

    ASSERT_TRUE(writeFileAtomically(path, "second damage"));
    ASSERT_TRUE(DataFile::replace(path, kDefaults, DataFileUse::Repair, true));
    EXPECT_EQ(readWholeFile(path + ".damaged"), "first damage");
    EXPECT_EQ(readWholeFile(path + ".damaged.2"), "second damage");
}

// Copies are bounded: once every number is taken, the oldest copy makes room.
TEST(DataFile, TheOldestCopyMakesRoomWhenEveryNumberIsTaken) {
    test::TempHome home;
    const std::string path = home.path() + "/holidayNations.db";
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(100);
    for (int n = 1; n <= DataFile::kMaxDamagedCopies; ++n) {
        const std::string name = n == 1 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
        ASSERT_TRUE(writeFileAtomically(name, "copy " + std::to_string(n)));
        // The third copy is the oldest.
        fs::last_write_time(name, start + std::chrono::hours(n == 3 ? 0 : 10 + n));
    }
    ASSERT_TRUE(writeFileAtomically(path, "newest damage"));
    EXPECT_EQ(DataFile::keepDamagedCopy(path), path + ".damaged.3");
    EXPECT_EQ(readWholeFile(path + ".damaged.3"), "newest damage");
    EXPECT_EQ(readWholeFile(path + ".damaged.4"), "copy 4");
}

// A reader that only reads writes nothing: not over a damaged file, not in place of a missing one.
TEST(DataFile, ReadOnlyUseWritesNothing) {
    test::TempHome home;
    const std::string damaged = home.path() + "/dashboardSettings.db", missing = home.path() + "/DDayData.db";
    ASSERT_TRUE(writeFileAtomically(damaged, "damage"));
    EXPECT_FALSE(DataFile::replace(damaged, kDefaults, DataFileUse::ReadOnly, true));
    EXPECT_FALSE(DataFile::replace(missing, kDefaults, DataFileUse::ReadOnly, false));
    EXPECT_EQ(readWholeFile(damaged), "damage");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(damaged + ".damaged"));
}
