#include "app/FileMigration.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace pk;
namespace fs = std::filesystem;

namespace {
void put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A registry file's bytes, told apart by the one entry's name.
std::string registry(const std::string& name) {
    return PlistFile::toXml(
        PlistValue(PlistArray{PlistValue(PlistArray{PlistValue(5), PlistValue(name), PlistValue("YES")})}));
}

// Files in a folder whose names look like interrupted writes.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (isInterruptedWriteName(e.path().filename().string())) out.push_back(e.path().filename().string());
    return out;
}

void makeOld(const std::string& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}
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
    put(t.paths.documentsPath("toolsconf.db"), registry("old"));
    put(t.paths.dataPath("toolsconf.db"), registry("current"));
    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.dataPath("toolsconf.db")), registry("current"));
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("toolsconf.db")));
}

TEST(FileMigration, RegistryThatCannotBeCopiedIsNotDeleted) {
    test::TestContext t;
    put(t.paths.documentsPath("toolsconf.db"), registry("the only registry"));
    // A file where the data folder should be makes the copy fail.
    fs::remove_all(t.paths.libraryDir());
    put(t.paths.home() + "/Library", "a file where the data folder should be");

    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.documentsPath("toolsconf.db")), registry("the only registry"));
}

// The application stops while copying the registry (simulated just before the rename): the
// data folder gets no registry, the documents copy stays, and the next start finishes the move
// and removes the abandoned temporary file.
TEST(FileMigration, InterruptedRegistryCopyLosesNothingAndIsFinishedAtTheNextStart) {
    test::TestContext t;
    const std::string good = registry("My tools");
    put(t.paths.documentsPath("toolsconf.db"), good);

    FileMigration::migrateFilesForV1_7(t.paths, [] { return false; });
    EXPECT_FALSE(fs::exists(t.paths.dataPath("toolsconf.db")));
    EXPECT_EQ(readWholeFile(t.paths.documentsPath("toolsconf.db")), good);
    auto temp = leftovers(t.paths.libraryDir());
    ASSERT_EQ(temp.size(), 1u);
    makeOld(t.paths.dataPath(temp[0]));

    FileMigration::removeInterruptedWrites(t.paths);
    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.dataPath("toolsconf.db")), good);
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("toolsconf.db")));
    EXPECT_TRUE(leftovers(t.paths.libraryDir()).empty());
}

// A truncated registry in the data folder (what a copy interrupted before copies were atomic
// left) does not cost the good documents copy: it is replaced by it.
TEST(FileMigration, TruncatedDataRegistryIsReplacedByTheGoodCopy) {
    test::TestContext t;
    const std::string good = registry("My tools");
    put(t.paths.documentsPath("toolsconf.db"), good);
    put(t.paths.dataPath("toolsconf.db"), good.substr(0, good.size() / 2));
    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(readWholeFile(t.paths.dataPath("toolsconf.db")), good);
    EXPECT_FALSE(fs::exists(t.paths.documentsPath("toolsconf.db")));
}

TEST(FileMigration, OnlyOldTemporaryFilesOfWholeFileWritesAreRemoved) {
    test::TestContext t;
    fs::create_directories(t.paths.dataPath("Alarm/LCD"));
    struct Case {
        std::string path;
        bool old;
        bool removed;
    };
    const Case cases[] = {
        {t.paths.dataPath(".wallet.db.a1B2c3"), true, true},
        {t.paths.dataPath("Alarm/LCD/.theme.plist.Zz9Yy8"), true, true},  // below the data folder
        {t.paths.documentsPath(".toolsconf.db.QwErTy"), true, true},
        {t.paths.preferencesPath(t.build.applicationId) + ".x", true, false},  // not such a name
        {t.paths.dataPath(".alarms.db.k3j4h5"), false, false},                 // a write in progress
        {t.paths.dataPath(".deviceIdentifier"), true, false},
        {t.paths.dataPath("wallet.db"), true, false},
        {t.paths.dataPath(".wallet.db.a1B2c"), true, false},  // five characters
        {t.paths.dataPath(".wallet.db.a1B-c3"), true, false},
    };
    for (const auto& c : cases) {
        put(c.path, "x");
        if (c.old) makeOld(c.path);
    }
    FileMigration::removeInterruptedWrites(t.paths);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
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

namespace {
unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

// Moved files keep their permission bits, except that the Wallet is made private again when an
// older version left it readable by others; the copy between file systems does the same.
TEST(FileMigration, MovedFilesKeepTheirModeAndTheWalletBecomesPrivate) {
    test::TestContext t;
    put(t.paths.documentsPath("wallet.db"), "wallet");
    put(t.paths.documentsPath("alarms.db"), "alarms");
    ::chmod(t.paths.documentsPath("wallet.db").c_str(), 0644);
    ::chmod(t.paths.documentsPath("alarms.db").c_str(), 0640);
    put(t.paths.documentsPath("toolsconf.db"), registry("copied"));  // the registry is copied
    ::chmod(t.paths.documentsPath("toolsconf.db").c_str(), 0640);

    FileMigration::migrateFilesForV1_7(t.paths);
    EXPECT_EQ(modeOf(t.paths.dataPath("wallet.db")), 0600u);
    EXPECT_EQ(modeOf(t.paths.dataPath("alarms.db")), 0640u);
    EXPECT_EQ(modeOf(t.paths.dataPath("toolsconf.db")), 0640u);
}

// Every tool's data file of the older versions comes over, whichever folder describes it.
TEST(FileMigration, EveryToolsDataFileMoves) {
    test::TestContext t;
    const std::vector<std::string> files = {"holidayNations.db",
                                            "currencyCodesData.db",
                                            "DDayData.db",
                                            "blossomData.db",
                                            "translatorFavorites.db",
                                            "unitFavorites.db",
                                            "unitConverterFavoriteData.db",
                                            "unitConverterData.db",
                                            "wallet.db",
                                            "alarms.db",
                                            "dashboardSettings.db",
                                            "dashboardBackground.png"};
    for (const auto& name : files) put(t.paths.documentsPath(name), "old " + name);

    FileMigration::migrateFilesForV1_7(t.paths);

    for (const auto& name : files) {
        EXPECT_EQ(readWholeFile(t.paths.dataPath(name)), "old " + name) << name;
        EXPECT_FALSE(fs::exists(t.paths.documentsPath(name))) << name;
    }
    EXPECT_EQ(FileMigration::movedFiles().size(), files.size());
}
