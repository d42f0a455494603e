#include "app/FileMigration.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace pk;
namespace fs = std::filesystem;

namespace {
void put(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
}  // namespace

TEST(FileMigration, MovesOldFilesAndKeepsTheDataFolderCopyWhenBothExist) {
    test::TestContext t;
    put(t.paths.documentsPath("wallet.db"), "docs wallet");
    put(t.paths.dataPath("wallet.db"), "data wallet");
    put(t.paths.documentsPath("alarms.db"), "alarms");
    put(t.paths.documentsPath("backup.zip"), "a backup");

    FileMigration::migrateFilesForV1_7(t.paths);

    EXPECT_EQ(readWholeFile(t.paths.dataPath("wallet.db")), "data wallet");
    EXPECT_EQ(readWholeFile(t.paths.documentsPath("wallet.db")), "docs wallet");  // the move failed: it stays
    EXPECT_EQ(readWholeFile(t.paths.dataPath("alarms.db")), "alarms");
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("alarms.db")));
    EXPECT_TRUE(fs::exists(t.paths.documentsPath("backup.zip")));  // not a data file
}

TEST(FileMigration, RegistryInBothFoldersKeepsTheDataFolderOneAndDropsTheCopy) {
    test::TestContext t;
    put(t.paths.documentsPath("toolsconf.db"), "old");
    put(t.paths.dataPath("toolsconf.db"), "current");
    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.dataPath("toolsconf.db")), "current");
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("toolsconf.db")));
}

TEST(FileMigration, RegistryThatCannotBeCopiedIsNotDeleted) {
    test::TestContext t;
    put(t.paths.documentsPath("toolsconf.db"), "the only registry");
    // A file where the data folder should be makes the copy fail.
    fs::remove_all(t.paths.libraryDir());
    put(t.paths.home() + "/Library", "a file where the data folder should be");

    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.documentsPath("toolsconf.db")), "the only registry");
}

TEST(FileMigration, DaysUntilPicturesFollowTheirEvents) {
    test::TestContext t;
    PlistArray events{
        PlistValue(PlistDict{{"kKeyForDDayImageFilename", "photo1"}}),
        PlistValue(PlistDict{{"kKeyForDDayImageFilename", ""}}),
        PlistValue(PlistDict{{"kKeyForDDayTitle", "no picture"}}),
        PlistValue(PlistDict{{"kKeyForDDayImageFilename", "../outside"}}),
    };
    ASSERT_TRUE(PlistFile::writeXml(t.paths.documentsPath("DDayData.db"), PlistValue(events)));
    put(t.paths.documentsPath("photo1"), "jpeg");
    put(t.paths.documentsPath("photo1thumbnail"), "thumb");
    put(t.paths.home() + "/outside", "not ours");

    FileMigration::migrateFilesForV1_7(t.paths);

    EXPECT_TRUE(fs::exists(t.paths.dataPath("DDayData.db")));
    EXPECT_EQ(readWholeFile(t.paths.dataPath("photo1")), "jpeg");
    EXPECT_EQ(readWholeFile(t.paths.dataPath("photo1thumbnail")), "thumb");
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("photo1")));
    EXPECT_TRUE(fs::exists(t.paths.home() + "/outside"));  // names never reach outside the folders
}

TEST(FileMigration, NothingToMoveIsHarmless) {
    test::TestContext t;
    FileMigration::migrateFilesForV1_7(t.paths);
    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_TRUE(fs::is_empty(t.paths.documentsDir()));
}
