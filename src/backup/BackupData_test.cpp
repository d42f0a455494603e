// The backup archive and the restore pipeline on real files: packing through the worker thread,
// the two unpack passes, the all-or-nothing restore, the repairs and the older layouts.
#include "backup/BackupData.h"
#include "backup/BackupTesting.h"
#include "foundation/testing/TestContext.h"
#include "planners/DaysUntilData.h"
#include "wallet/WalletStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace pk {
namespace {

using namespace pk::test;

struct Home {
    TestContext t;
    int rearmed = 0;
    BackupEnvironment env{t.paths, t.build, t.settings};
    explicit Home(bool camera = false) {
        env.hasFrontCamera = camera;
        env.closePauseSeconds = 0;
        env.now = [] { return 1.75e9; };
        env.rearmAlarms = [this] { ++rearmed; };
    }
    fs::path data() const { return t.paths.libraryDir(); }
};

struct Recorder : MRKZipDelegate {
    int completed = 0;
    bool success = false;
    std::vector<double> progress;
    void CompletedProcess(bool ok) override {
        ++completed;
        success = ok;
    }
    void CompressProgress(double done, double) override { progress.push_back(done); }
};

// Packs a prepared backup as the Data Management screen does; returns the outcome.
bool pack(MRKZip& zip, MainThreadQueue& queue, Recorder& r, const std::string& path,
          const ZipFileList& files) {
    zip.setDelegate(&r);
    EXPECT_TRUE(zip.CreateZipFileWithList(path, files));
    queue.runUntil([&] { return r.completed > 0; });
    return r.success;
}

std::string backupOf(Home& from) {
    auto prepared = prepareBackup(from.env, BackupKind::FileSharing);
    EXPECT_TRUE(prepared);
    MainThreadQueue queue;
    Recorder r;
    MRKZip zip(from.t.build.passphrase, queue.poster(), 0);
    EXPECT_TRUE(pack(zip, queue, r, prepared->archivePath, prepared->files));
    EXPECT_EQ(r.completed, 1);
    return prepared->archivePath;
}

// ---- the archive ----------------------------------------------------------------------------------

TEST(BackupArchive, FileListHoldsEveryEntryInOrderAndNoSecretReachesIt) {
    Home a;
    fillHome(a.t.paths, a.t.settings, a.t.build.passphrase);
    setProtectedSettings(a.t.settings, "a");
    std::string staging;
    {
        auto prepared = prepareBackup(a.env, BackupKind::FileSharing);
        ASSERT_TRUE(prepared);
        staging = prepared->staging->path();
        struct stat st {};
        ASSERT_EQ(::stat(staging.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        std::vector<std::string> names;
        for (const auto& f : prepared->files) names.push_back(f.newname);
        const std::string pic = kWalletPicture;
        EXPECT_EQ(names, (std::vector<std::string>{"fulldb", kDDayPhoto,
                                                   "Preferences/" + a.t.build.applicationId + ".plist",
                                                   "Alarm/face1.png", "mp3/sound1.mp3", pic, pic + "thumb",
                                                   "dashboardBackground.png"}));
        EXPECT_EQ(fs::path(prepared->archiveName),
                  fs::path(backupArchiveName(BackupKind::FileSharing, 1.75e9)));
        const auto settingsCopy = PlistFile::read(prepared->files[2].name);
        ASSERT_TRUE(settingsCopy && settingsCopy->isDict());
        for (const auto& key : backupExcludedSettings()) EXPECT_FALSE(settingsCopy->find(key)) << key;
        EXPECT_TRUE(settingsCopy->find("kUserSomething"));
        // The cloud kind leaves the clock faces and sounds out.
        auto cloud = backupFileList(a.env, prepared->staging->file("fulldb2"), BackupKind::Cloud);
        for (const auto& f : cloud) EXPECT_EQ(f.newname.find('/'), std::string::npos) << f.newname;
    }
    EXPECT_FALSE(fs::exists(staging)) << "the plaintext copies go with the backup";
    EXPECT_FALSE(fs::exists(a.t.paths.documentsPath("fulldb")));
}

TEST(BackupArchive, NamesCarryTheLocalDateAndKind) {
    setenv("TZ", "Pacific/Auckland", 1);
    tzset();
    // 2011-03-14 12:00 UTC is already 15 March in Auckland.
    EXPECT_EQ(backupArchiveName(BackupKind::FileSharing, 1300104000), "Pocketkit.20110315i.backup");
    EXPECT_EQ(backupArchiveName(BackupKind::Cloud, 1300104000), "Pocketkit.20110315c.backup");
    unsetenv("TZ");
    tzset();
}

TEST(BackupArchive, EmptyListSucceedsWithoutAnArchive) {
    Home a;
    writeText(a.data() / "empty", "");
    MainThreadQueue queue;
    Recorder r;
    MRKZip zip(a.t.build.passphrase, queue.poster(), 0);
    const std::string path = a.t.paths.documentsPath("x.backup");
    EXPECT_TRUE(pack(zip, queue, r, path, {{(a.data() / "empty").string(), "empty"}}));
    EXPECT_FALSE(fs::exists(path));
}

// A second backup that fails or is cancelled leaves the first one as it was.
TEST(BackupArchive, FailedOrCancelledPackKeepsTheEarlierArchive) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "a file missing");
        Home a;
        const std::string path = a.t.paths.documentsPath("Pocketkit.20250101i.backup");
        writeText(path, "earlier archive");
        writeText(a.data() / "one", "1");
        writeText(a.data() / "three", "3");
        ZipFileList files{{(a.data() / "one").string(), "one"},
                          {(a.data() / "three").string(), "two"},
                          {(a.data() / (cancel ? "three" : "missing")).string(), "three"}};
        MainThreadQueue queue;
        Recorder r;
        // The poster runs on the worker: the cancel arrives with the first file's progress, so
        // the worker sees it before the next file.
        MRKZip* running = nullptr;
        MRKZip zip(
            a.t.build.passphrase,
            [&](std::function<void()> fn) {
                if (cancel && running) running->cancelOperation();
                queue.post(std::move(fn));
            },
            0);
        running = &zip;
        zip.setDelegate(&r);
        ASSERT_TRUE(zip.CreateZipFileWithList(path, files));
        queue.runUntil([&] { return r.completed > 0; });
        EXPECT_FALSE(r.success);
        EXPECT_EQ(readText(path), "earlier archive");
        int left = 0;
        for (const auto& e : fs::directory_iterator(a.t.paths.documentsDir()))
            left += e.path() != fs::path(path);
        EXPECT_EQ(left, 0) << "no temporary file stays";
        queue.drain();
        EXPECT_EQ(r.completed, 1);
    }
}

TEST(BackupArchive, PasswordPassesAndFallback) {
    struct Case {
        const char* name;
        std::optional<std::string> password;  // the archive's
        bool ok;
        bool firstPass;
    };
    const std::string ours = BuildSettings::compiledDefaults().passphrase;
    for (const Case& c :
         {Case{"ours", ours, true, true}, Case{"none: the second pass", std::nullopt, true, false},
          Case{"another: both fail", std::string("another-password"), false, false}}) {
        SCOPED_TRACE(c.name);
        Home a;
        const std::string archive = (a.data() / "a.zip").string();
        ASSERT_TRUE(
            makeArchive(archive, {{"fulldb", snapshotBytes()}, {"Alarm/x", "face"}}, c.password, a.data()));
        MainThreadQueue queue;
        Recorder r;
        MRKZip zip(ours, queue.poster(), 0);
        zip.setDelegate(&r);
        ASSERT_TRUE(zip.UnzipFile(archive, (a.data() / "restore").string()));
        queue.runUntil([&] { return r.completed > 0; });
        EXPECT_EQ(r.success, c.ok) << zip.failureReason();
        EXPECT_EQ(zip.targetFile(), archive);
        if (c.ok) {
            EXPECT_EQ(zip.unzipWithPassword(), c.firstPass);
            EXPECT_EQ(readText(a.data() / "restore/Alarm/x"), "face");
        } else {
            EXPECT_NE(zip.failureReason(), "");
        }
        queue.drain();
        EXPECT_EQ(r.completed, 1);
    }
}

// ---- the restore ---------------------------------------------------------------------------------

struct RoundTripCase {
    const char* name;
    bool camera;
    bool userKey;  // the backed-up wallet is sealed with the user's own key
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, RestoresEveryFileAndKeepsTheDevicesOwn) {
    const auto& c = GetParam();
    Home a;
    fillHome(a.t.paths, a.t.settings, c.userKey ? "user key" : a.t.build.passphrase);
    setProtectedSettings(a.t.settings, "a");
    const std::string archive = backupOf(a);

    Home b(c.camera);
    setProtectedSettings(b.t.settings, "b");
    writeText(b.data() / "Alarm" / "face1.png", "device face");
    writeText(b.data() / "unitConverterData.db", "b state");
    writeText(b.data() / "toolsconf.db", "b registry");
    writeText(b.data() / ".deviceIdentifier", "device-b");

    const RestoreResult r = restoreFromArchive(b.env, archive);
    ASSERT_TRUE(r.ok) << r.reason;
    for (const char* same : {"currencyCodesData.db", "holidayNations.db", "blossomData.db",
                             "translatorFavorites.db", "unitFavorites.db", "alarms.db",
                             "dashboardSettings.db", "dashboardBackground.png", "mp3/sound1.mp3"})
        EXPECT_EQ(readText(b.data() / same), readText(a.data() / same)) << same;
    // The wallet opens with its own key (the loader may have brought its format up to date).
    WalletStore wallet(b.data().string(), b.t.settings, b.t.build.passphrase, "");
    EXPECT_TRUE(wallet.opensWith(c.userKey ? "user key" : b.t.build.passphrase));
    EXPECT_EQ(readText(b.data() / kWalletPicture), "wallet picture");
    EXPECT_EQ(readText(b.data() / (std::string(kWalletPicture) + "thumb")), "wallet thumb");
    EXPECT_EQ(readText(b.data() / "Alarm/face1.png"), "device face");
    EXPECT_EQ(readText(b.data() / ".deviceIdentifier"), "device-b");
    EXPECT_FALSE(fs::exists(b.data() / "unitConverterData.db"));
    // The Days Until photo came back under a fresh name.
    DaysUntilData days(b.data().string(), [] { return 1.75e9; });
    days.prepareData(true);
    ASSERT_EQ(days.ddayArray().size(), 1u);
    const std::string photo = DDayItem::imageFilename(days.ddayArray()[0]);
    EXPECT_NE(photo, kDDayPhoto);
    EXPECT_EQ(readText(b.data() / photo), "dday photo");
    EXPECT_FALSE(fs::exists(b.data() / kDDayPhoto));

    for (const auto& key : backupExcludedSettings()) {
        if (key == WalletStore::PasswordEnabled || key == "KeyWalletRegisteredPassword" ||
            key == "kWalletSecretInformation" || key == "KeyWalletPasswordHint" ||
            key == "KeyWalletPasswordHintEncrypted")
            continue;
        EXPECT_EQ(b.t.settings.stringForKey(key).value_or(""), "b:" + key) << key;
    }
    EXPECT_EQ(b.t.settings.stringForKey("kUserSomething").value_or(""), "kept");
    EXPECT_EQ(b.t.settings.boolForKey(WalletStore::PasswordEnabled), c.userKey);
    EXPECT_FALSE(b.t.settings.objectForKey("KeyWalletRegisteredPassword"));
    EXPECT_TRUE(b.t.settings.boolForKey(WalletStore::CleanupFlag));

    ToolRegistry registry((b.data() / "toolsconf.db").string(), b.t.settings);
    const auto entries = registry.readFile();
    ASSERT_TRUE(entries);
    const bool hasMirror = std::any_of(entries->begin(), entries->end(),
                                       [](const ToolEntry& e) { return e.toolId == ToolIds::Mirror; });
    EXPECT_EQ(hasMirror, c.camera);
    EXPECT_EQ(b.t.settings.integerForKey("kDefaultDefaultAppID"), c.camera ? ToolIds::Mirror : -1);

    EXPECT_FALSE(fs::exists(b.data() / "restore"));
    EXPECT_FALSE(fs::exists(b.data() / "backupfolder"));
    EXPECT_EQ(b.rearmed, 1);
    // What the restore wrote is what it reports.
    EXPECT_NE(std::find(r.filesWritten.begin(), r.filesWritten.end(), photo), r.filesWritten.end());
    EXPECT_EQ(std::find(r.filesWritten.begin(), r.filesWritten.end(), "Alarm/face1.png"),
              r.filesWritten.end());
    EXPECT_NE(std::find(r.settingsApplied.begin(), r.settingsApplied.end(), "kUserSomething"),
              r.settingsApplied.end());
}

INSTANTIATE_TEST_SUITE_P(Devices, RoundTrip,
                         ::testing::Values(RoundTripCase{"NoCameraBuiltInKey", false, false},
                                           RoundTripCase{"CameraUserKey", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Restore, RegistryGainsMirrorOnlyWhenTheSnapshotBringsOne) {
    // No registry in the snapshot: none after the restore (the default is rebuilt at start).
    Home b(true);
    writeText(b.data() / "toolsconf.db", "device registry");
    const std::string archive = (b.data() / "../a.zip").string();
    ASSERT_TRUE(makeArchive(archive, {{"fulldb", snapshotBytes()}}, b.t.build.passphrase, b.t.paths.home()));
    ASSERT_TRUE(restoreFromArchive(b.env, archive).ok);
    EXPECT_FALSE(fs::exists(b.data() / "toolsconf.db"));
    EXPECT_EQ(readText(b.data() / "holidayNations.db"), PlistFile::toXml(PlistValue(PlistArray{"FR"})));
}

TEST(Restore, OlderProductLayoutsAreConverted) {
    Home b;
    const PlistArray oldCurrency{PlistArray{"USD", "EUR", 1.5, "dropped", "x", true}};
    const std::string older = PlistFile::toXml(
        PlistValue(PlistDict{{BackupKeys::ApplicationName, BackupKeys::OlderApplication},
                             {BackupKeys::HolidaysList, PlistArray{0, 33, 81, 83, 84, -1, 2.5, "7", 5.0}},
                             {BackupKeys::CurrencyList, oldCurrency}}));
    writeText(b.data() / "snap", older);
    ASSERT_TRUE(applyBackupSnapshot(b.env, (b.data() / "snap").string()));
    EXPECT_EQ(PlistFile::read((b.data() / "holidayNations.db").string()),
              PlistValue(PlistArray{"AR", "IT", "US", "VE", "BR"}));
    EXPECT_EQ(PlistFile::read((b.data() / "currencyCodesData.db").string()),
              PlistValue(PlistArray{PlistArray{"USD", "EUR", 1.5, "x", true}}));
    // An empty currency list counts as none.
    writeText(b.data() / "snap", snapshotBytes({{BackupKeys::CurrencyList, PlistArray{}}}));
    ASSERT_TRUE(applyBackupSnapshot(b.env, (b.data() / "snap").string()));
    EXPECT_FALSE(fs::exists(b.data() / "currencyCodesData.db"));
}

// A write that fails part-way puts everything back: files, set-aside data and settings.
TEST(Restore, FailedWriteRollsBack) {
    Home a;
    fillHome(a.t.paths, a.t.settings, a.t.build.passphrase);
    a.t.settings.setString("kUserSomething", "from the backup");
    a.t.settings.synchronize();
    const std::string archive = backupOf(a);

    Home b;
    fillHome(b.t.paths, b.t.settings, b.t.build.passphrase);
    fs::remove(b.data() / "mp3/sound1.mp3");
    setProtectedSettings(b.t.settings, "b");
    const auto before = treeOf(b.t.paths.home());
    const PlistDict settingsBefore = b.t.settings.persistentValues();
    b.env.beforeWrite = [](const std::string& rel) { return rel != "mp3/sound1.mp3"; };

    const RestoreResult r = restoreFromArchive(b.env, archive);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, "\"mp3/sound1.mp3\" cannot be written");
    EXPECT_EQ(b.t.settings.persistentValues(), settingsBefore);
    b.t.settings.reload();
    EXPECT_EQ(b.t.settings.persistentValues(), settingsBefore);
    EXPECT_EQ(treeOf(b.t.paths.home()), before);
}

TEST(Restore, SetAsideFilesLeftByAnInterruptedRestoreComeBackAtStart) {
    Home b;
    fillHome(b.t.paths, b.t.settings, b.t.build.passphrase);
    const auto before = treeOf(b.t.paths.home());
    const PlistDict settingsBefore = b.t.settings.persistentValues();
    ASSERT_TRUE(setAsideDataFiles(b.env));
    EXPECT_EQ(readText(b.data() / ".deviceIdentifier"), "device-a") << "the device identifier never moves";
    EXPECT_FALSE(fs::exists(b.data() / "wallet.db"));
    // The restore got as far as writing a file and a setting, then the process ended.
    writeText(b.data() / "wallet.db", "half restored");
    fs::create_directories(b.data() / "restore");
    b.t.settings.setString("kUserSomething", "half restored");
    b.t.settings.synchronize();

    EXPECT_TRUE(recoverInterruptedRestore(b.env));
    EXPECT_EQ(treeOf(b.t.paths.home()), before);
    EXPECT_EQ(b.t.settings.persistentValues(), settingsBefore);
    EXPECT_FALSE(recoverInterruptedRestore(b.env)) << "nothing left the second time";
}

// The device of the interruption tests: its own data, no alarms and no translations, one clock
// face the backup also holds (so a folder of the restore's path exists already) and no sounds.
void fillDevice(Home& b) {
    fillHome(b.t.paths, b.t.settings, b.t.build.passphrase);
    for (const char* gone : {"alarms.db", "translatorFavorites.db", "mp3"}) fs::remove_all(b.data() / gone);
    writeText(b.data() / "Alarm/Flip/Black/common/f_bk_day_0.png", "device face");
    setProtectedSettings(b.t.settings, "b");
}

std::map<std::string, TreeEntry> treeWithoutWalletBytes(const fs::path& root) {
    auto tree = treeWithModes(root);
    tree["Library/wallet.db"].bytes.clear();  // sealed afresh by each restore's loader
    return tree;
}

// A restore killed after any of its steps, followed by one start, leaves the home exactly as it
// was; killed once it had committed, exactly as a finished restore leaves it.
TEST(Restore, KilledAfterAnyStepIsUndoneAtTheNextStart) {
    Home a;
    fillPopulatedHome(a.t.paths, a.t.settings, a.t.build.passphrase);
    a.t.settings.setString("kUserSomething", "from the backup");
    a.t.settings.synchronize();
    const std::string archive = backupOf(a);

    std::vector<std::string> steps;
    std::map<std::string, TreeEntry> finished;
    {
        Home b;
        fillDevice(b);
        b.env.stopAfterStep = [&](const std::string& step) {
            steps.push_back(step);
            return false;
        };
        ASSERT_TRUE(restoreFromArchive(b.env, archive).ok);
        finished = treeWithoutWalletBytes(b.t.paths.home());
    }
    const auto committed = std::find(steps.begin(), steps.end(), "committed");
    ASSERT_NE(committed, steps.end());
    ASSERT_NE(std::find(steps.begin(), steps.end(), "moved Alarm/Flip/Black/common/f_bk_day_1.png"),
              steps.end());

    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("killed after " + steps[k]);
        Home b;
        fillDevice(b);
        const auto before = treeWithModes(b.t.paths.home());
        std::size_t n = 0;
        b.env.stopAfterStep = [&](const std::string&) { return n++ == k; };
        EXPECT_FALSE(restoreFromArchive(b.env, archive).ok);

        // The next start: a new process over the same home.
        SettingsStore settings(b.t.paths.preferencesPath(b.t.build.applicationId));
        BackupEnvironment start{b.t.paths, b.t.build, settings};
        EXPECT_TRUE(recoverInterruptedRestore(start));
        if (k < static_cast<std::size_t>(committed - steps.begin())) {
            EXPECT_EQ(treeDifference(treeWithModes(b.t.paths.home()), before), "");
        } else {
            EXPECT_EQ(treeDifference(treeWithoutWalletBytes(b.t.paths.home()), finished), "");
        }
        EXPECT_FALSE(recoverInterruptedRestore(start)) << "nothing is left for a second start";
    }
}

TEST(Restore, ServerBranchAppliesSnapshotSettingsAndPictures) {
    Home b;
    setProtectedSettings(b.t.settings, "b");
    writeText(b.data() / "old.db", "device file");
    ASSERT_TRUE(setAsideDataFiles(b.env));
    const std::string snapshot = (b.data() / "0123abcd").string();
    writeText(snapshot, snapshotBytes({{BackupKeys::DaysUntilList,
                                        PlistArray{PlistDict{{"kKeyForDDayTitle", "x"},
                                                             {"kKeyForDDayImageFilename", kDDayPhoto}}}}}));
    const ServerRestoreStep step = doRestoreMainServer(b.env, snapshot);
    ASSERT_TRUE(step.ok) << step.reason;
    EXPECT_TRUE(step.needsImageDownload);
    EXPECT_FALSE(fs::exists(snapshot));
    // The downloads: a photo, the settings file and the pictures archive.
    writeText(b.data() / kDDayPhoto, "downloaded photo");
    writeText(b.data() / (b.t.build.applicationId + ".plist"),
              PlistFile::toXml(PlistValue(PlistDict{{"kUserSomething", "server"}, {"DBemailID", "server"}})));
    ASSERT_TRUE(makeArchive((b.data() / "w.zip").string(),
                            {{kWalletPicture, "wallet picture"}, {"dashboardBackground.png", "bg"}},
                            b.t.build.passphrase, b.t.paths.home()));
    const RestoreResult r = finishRestorewithextrafiles(b.env);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(readText(b.data() / kWalletPicture), "wallet picture");
    EXPECT_EQ(readText(b.data() / "dashboardBackground.png"), "bg");
    EXPECT_FALSE(fs::exists(b.data() / "w.zip"));
    EXPECT_FALSE(fs::exists(b.data() / (b.t.build.applicationId + ".plist")));
    EXPECT_FALSE(fs::exists(b.data() / "old.db"));
    EXPECT_FALSE(fs::exists(b.data() / "backupfolder"));
    EXPECT_EQ(b.t.settings.stringForKey("kUserSomething").value_or(""), "server");
    EXPECT_EQ(b.t.settings.stringForKey("DBemailID").value_or(""), "b:DBemailID");
    DaysUntilData days(b.data().string(), [] { return 1.75e9; });
    days.prepareData(true);
    ASSERT_EQ(days.ddayArray().size(), 1u);
    const std::string photo = DDayItem::imageFilename(days.ddayArray()[0]);
    EXPECT_NE(photo, kDDayPhoto) << "renamed after the picture downloads";
    EXPECT_EQ(readText(b.data() / photo), "downloaded photo");
    EXPECT_EQ(b.rearmed, 1);
}

// A downloaded snapshot with a NUL inside a text is refused and the data come back as they were.
TEST(Restore, ServerSnapshotThatDoesNotParseCleanlyChangesNothing) {
    Home b;
    fillHome(b.t.paths, b.t.settings, b.t.build.passphrase);
    const auto before = treeWithModes(b.t.paths.home());
    ASSERT_TRUE(setAsideDataFiles(b.env));
    const std::string snapshot = (b.data() / "0123abcd").string();
    writeText(snapshot, binaryPlistOf(BackupKeys::ApplicationName, binaryText(std::string("iGear\0bag", 9))));
    const ServerRestoreStep step = doRestoreMainServer(b.env, snapshot);
    EXPECT_FALSE(step.ok);
    EXPECT_NE(step.reason.find("NUL"), std::string::npos) << step.reason;
    EXPECT_EQ(treeDifference(treeWithModes(b.t.paths.home()), before), "");
}

TEST(Restore, WalletPicturesArchiveTakesOnlyPictures) {
    Home b;
    writeText(b.data() / "wallet.db", "device wallet");
    ASSERT_TRUE(makeArchive((b.data() / "w.zip").string(), {{kWalletPicture, "p"}, {"wallet.db", "evil"}},
                            b.t.build.passphrase, b.t.paths.home()));
    EXPECT_FALSE(unpackWalletPictures(b.env));
    EXPECT_EQ(readText(b.data() / "wallet.db"), "device wallet");
    EXPECT_FALSE(fs::exists(b.data() / kWalletPicture));
    EXPECT_FALSE(fs::exists(b.data() / "w.zip"));
}

}  // namespace
}  // namespace pk

// The settings the tools keep to the device stay out of every backup.
TEST(BackupSettings, TheToolsDeviceSettingsAreExcluded) {
    for (const char* key :
         {"kWalletSecretInformation", "KeyWalletRegisteredPassword", "KeyWalletPasswordEnabled",
          "kWalletRequireKeyAfterMinutes", "kWalletLastTimeKeyActive", "KeyWalletPasswordHint",
          "KeyWalletPasswordHintEncrypted", "kDefaultDaysUntilLastTimeActive",
          "kDefaultPCalendarLastTimeActive", "kDefaultSettingsLastTimeActive"})
        EXPECT_TRUE(pk::isBackupExcludedSetting(key)) << key;
    EXPECT_FALSE(pk::isBackupExcludedSetting("kUserDefautsBadgeType"));
}
