// Data Management on the fake host with the real archive core: backups written into the
// Documents folder and read back, the restore choices, failures and cancels, the progress
// counter, the two file lists and the mobile-connection prompts. Runs under en_US and de_DE.
#include "backup/BackupTesting.h"
#include "backup/ui/BackupFileListViewController.h"
#include "backup/ui/DMMenuViewController.h"
#include "backup/ui/DropBoxFileListViewController.h"

#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace pk;
namespace fs = std::filesystem;

namespace {

// The settings key that once carried the chosen archive: no screen leaves a path there.
const char* const kOldHandOverKey = "BackupFilePath";

const std::string kBackupFailed = "Backup failed. Try again later.";
const std::string kNoBackup = "Backup data does not exist.";
const std::string kReplace = "Are you going to replace existing data with the backup data?";
const std::string kBackupComplete = "Backup complete.";
const std::string kRestoreComplete = "Restore complete.";
const std::string kRestoreFailed = "Data restore failed. Try again later.";

std::string tb(const std::string& key) { return Strings::tr("backup", key); }

struct DataManagement : ::testing::Test {
    test::TestContext t;
    FakeHost& host = t.host;

    DataManagement() { t.ctx.build.backupServer = "http://127.0.0.1:9"; }

    // Lets deferred starts fire and worker threads hand back until `until` holds (polled, with
    // a deadline).
    bool settle(const std::function<bool()>& until) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!until() && std::chrono::steady_clock::now() < deadline) {
            if (host.pendingTimerCount() > 0) host.advance(0.1);
            host.runPosted();
            std::this_thread::yield();
        }
        return until();
    }
    bool idle(DMMenuViewController& dm) {
        return settle([&] { return !dm.panelVisible() && dm.tableEnabled(); });
    }
    std::vector<std::string> documents() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(t.paths.documentsDir()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    void writeEvents(const std::string& title) {
        PlistDict event{{"kKeyForDDayTitle", PlistValue(title)},
                        {"kKeyForDDayDate", PlistValue(PlistDate{1.7e9})}};
        ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("DDayData.db"), PlistArray{PlistValue(event)}));
    }
    std::string eventTitle() const {
        auto v = PlistFile::read(t.ctx.dataPath("DDayData.db"));
        if (!v || !v->isArray() || v->asArray().empty()) return "";
        const PlistValue* title = v->asArray()[0].find("kKeyForDDayTitle");
        return title ? title->toString() : "";
    }
    // A real backup in the Documents folder, made through the screen.
    std::string makeBackup(DMMenuViewController& dm) {
        dm.tapRow("backup");
        EXPECT_TRUE(idle(dm));
        const auto docs = documents();
        return docs.empty() ? "" : docs.back();
    }
    std::string lastAlertMessage() const {
        return host.alerts.empty() ? "" : host.alerts.back().alert.message;
    }
    // Whether exactly the one "Info" alert with this message is up; it is dismissed then.
    bool saidOnly(const std::string& message) {
        const bool said = host.alerts.size() == 1 && host.alerts[0].alert.title == tb("Info") &&
                          host.alerts[0].alert.message == tb(message);
        host.alerts.clear();
        return said;
    }
};

}  // namespace

TEST_F(DataManagement, BackupWritesAnArchiveThatRestoresTheData) {
    writeEvents("Before");
    DMMenuViewController dm(t.ctx);
    EXPECT_EQ(dm.lastBackupLine(), tb(kNoBackup));
    const std::string name = makeBackup(dm);
    EXPECT_EQ(name, backupArchiveName(BackupKind::FileSharing, host.now()));
    EXPECT_TRUE(saidOnly(kBackupComplete)) << lastAlertMessage();
    EXPECT_EQ(dm.lastBackupLine().rfind(tb("Last Backup") + "    ", 0), 0u) << dm.lastBackupLine();
    EXPECT_FALSE(host.idleTimerDisabled);

    writeEvents("After");
    dm.tapRow("restore");  // exactly one backup: asked once, then restored
    ASSERT_EQ(host.sheets.size(), 1u);
    EXPECT_EQ(host.sheets[0].sheet.title, tb(kReplace));
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    EXPECT_TRUE(dm.panelVisible());
    EXPECT_EQ(dm.panelTitle(), QString::fromStdString(tb("Restoring Data ...")));
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(eventTitle(), "Before");
    EXPECT_TRUE(saidOnly(kRestoreComplete)) << lastAlertMessage();
    EXPECT_FALSE(t.settings.objectForKey(kOldHandOverKey));

    // A damaged archive says that the restore failed, never that it is complete.
    std::ofstream(t.paths.documentsPath(name), std::ios::binary | std::ios::trunc) << "PK\x03\x04 not a zip";
    dm.tapRow("restore");
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(eventTitle(), "Before");
    EXPECT_TRUE(saidOnly(kRestoreFailed)) << lastAlertMessage();
}

// A home in use, backed up through the screen and restored through the screen of another
// device, comes back whole.
TEST_F(DataManagement, PopulatedHomeComesBackWholeOnAnotherDevice) {
    test::fillPopulatedHome(t.paths, t.settings, t.build.passphrase);
    DMMenuViewController dm(t.ctx);
    const std::string name = makeBackup(dm);
    ASSERT_FALSE(name.empty());

    test::TestContext b;
    b.host.frontCamera = true;
    fs::copy_file(t.paths.documentsPath(name), b.paths.documentsPath(name));
    DMMenuViewController other(b.ctx);
    other.tapRow("restore");
    ASSERT_EQ(b.host.sheets.size(), 1u);
    ASSERT_TRUE(b.host.pressSheetButton(tb("Replace")));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((other.panelVisible() || !other.tableEnabled()) && std::chrono::steady_clock::now() < deadline) {
        if (b.host.pendingTimerCount() > 0) b.host.advance(0.1);
        b.host.runPosted();
        std::this_thread::yield();
    }
    ASSERT_TRUE(other.tableEnabled());
    ASSERT_EQ(b.host.alerts.size(), 1u);
    EXPECT_EQ(b.host.alerts[0].alert.message, tb(kRestoreComplete));
    test::expectRestoredHome(t.paths, b.paths, b.settings);
}

TEST_F(DataManagement, RestoreAsksOpensTheListOrSaysThereIsNone) {
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        fs::remove_all(t.paths.documentsDir());
        fs::create_directories(t.paths.documentsDir() + "/older");
        for (int i = 0; i < count; ++i)  // one at the top, one deeper: both count
            std::ofstream(t.paths.documentsPath(i == 0 ? "a.backup" : "older/b.backup")) << "x";
        host.alerts.clear(), host.sheets.clear(), host.screenStack.clear();
        DMMenuViewController dm(t.ctx);
        dm.tapRow("restore");
        if (count == 0) {
            EXPECT_EQ(lastAlertMessage(), tb(kNoBackup));
            EXPECT_TRUE(dm.tableEnabled());
        } else if (count == 1) {
            ASSERT_EQ(host.sheets.size(), 1u);
            ASSERT_TRUE(host.pressSheetButton(tb("Cancel")));
            EXPECT_TRUE(dm.tableEnabled());
            EXPECT_FALSE(t.settings.objectForKey(kOldHandOverKey));
        } else {
            EXPECT_TRUE(host.sheets.empty());
            EXPECT_EQ(host.screenStack, std::vector<std::string>{"BackupFileListViewController"});
        }
    }
}

TEST_F(DataManagement, FailedBackupIsTitledWithTheArchiveAndLeavesNoArchive) {
    // The Documents folder cannot hold the archive: a file stands where the folder should be.
    fs::remove_all(t.paths.documentsDir());
    std::ofstream(t.paths.documentsDir()) << "not a folder";
    DMMenuViewController dm(t.ctx);
    dm.tapRow("backup");
    ASSERT_TRUE(idle(dm));
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].alert.title, backupArchiveName(BackupKind::FileSharing, host.now()));
    EXPECT_EQ(host.alerts[0].alert.message, tb(kBackupFailed));
    EXPECT_TRUE(fs::is_regular_file(t.paths.documentsDir()));
    EXPECT_FALSE(host.idleTimerDisabled);
}

TEST_F(DataManagement, CancelShowsNothingAndLeavesTheTableUsable) {
    DMMenuViewController dm(t.ctx);
    dm.tapRow("backup");
    host.advance(0.1);  // the archive worker starts
    EXPECT_TRUE(dm.panelCancelVisible());
    dm.cancelPanel();
    EXPECT_FALSE(dm.panelVisible());
    EXPECT_TRUE(dm.tableEnabled());
    // Whatever the worker still reports changes nothing.
    ASSERT_TRUE(settle([&] { return !dm.archiveWorkerRunning(); }));
    host.runPosted();
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_TRUE(dm.tableEnabled());
    dm.tapRow("restore");  // usable again
    EXPECT_FALSE(host.alerts.empty() && host.sheets.empty());
}

TEST_F(DataManagement, CounterShowsKilobytesThenMegabytesWithAPoint) {
    const struct {
        double bytes;
        const char* text;
    } cases[] = {
        {0, "0.00KB"}, {1023.99 * 1024, "1023.99KB"}, {1024 * 1024, "1.00MB"}, {1536 * 1024, "1.50MB"}};
    for (const auto& c : cases) EXPECT_EQ(getLengthString(c.bytes), c.text);
    DMMenuViewController dm(t.ctx);
    dm.showSampleProgress(DMMenuViewController::FileSharingBackup, 1023.99 * 1024, 1024 * 1024);
    EXPECT_EQ(dm.panelCounter().toStdString(), "1023.99KB/1.00MB");
    EXPECT_TRUE(dm.panelShowsProgress());
    EXPECT_TRUE(host.idleTimerDisabled);
}

TEST_F(DataManagement, FileListBackReplaceAndDeletingTheLastRow) {
    DMMenuViewController dm(t.ctx);
    const std::string good = makeBackup(dm);
    std::ofstream(t.paths.documentsPath("broken.backup")) << "not an archive";
    host.screenStack = {"DMMenuViewController", "BackupFileListViewController"};
    std::vector<PlistDict> answers;
    host.screenRequests["BackupFileListViewController"] =
        ScreenRequest{{}, [&answers](const PlistDict& answer) { answers.push_back(answer); }};

    BackupFileListViewController list(t.ctx);
    ASSERT_EQ(list.rows().size(), 2);
    for (const QVariant& row : list.rows()) {
        const auto m = row.toMap();
        EXPECT_EQ(m["grey"].toBool(), m["name"].toString() == "broken.backup")
            << m["name"].toString().toStdString();
    }
    // "Back" returns without an answer.
    list.back();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(host.screenStack.size(), 1u);

    // "Replace" hands the file back.
    host.screenStack.push_back("BackupFileListViewController");
    const int goodRow = list.names()[0] == good ? 0 : 1;
    list.tapRow(goodRow);
    EXPECT_FALSE(list.buttonsVisible());
    EXPECT_FALSE(list.listEnabled());
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["path"].toString(), t.paths.documentsPath(good));
    EXPECT_TRUE(answers[0]["replace"].toBool());
    EXPECT_FALSE(t.settings.objectForKey(kOldHandOverKey));
    EXPECT_EQ(host.screenStack.size(), 1u);

    // Deleting both rows deletes the files and closes the list.
    host.screenStack.push_back("BackupFileListViewController");
    BackupFileListViewController editing(t.ctx);
    editing.toggleEdit();
    EXPECT_EQ(editing.editTitle().toStdString(), tb("Done"));
    editing.deleteRow(0);
    EXPECT_EQ(host.screenStack.size(), 2u);
    editing.deleteRow(0);
    EXPECT_TRUE(documents().empty());
    EXPECT_EQ(host.screenStack.size(), 1u);
    EXPECT_EQ(answers.size(), 1u) << "deleting answers nothing";
}

TEST_F(DataManagement, ReturningFromTheListRestoresTheChosenFile) {
    writeEvents("Kept");
    DMMenuViewController dm(t.ctx);
    const std::string name = makeBackup(dm);
    std::ofstream(t.paths.documentsPath("second.backup")) << "x";
    dm.tapRow("restore");
    ASSERT_EQ(host.screenStack, std::vector<std::string>{"BackupFileListViewController"});
    writeEvents("Changed");
    host.screenRequests["BackupFileListViewController"].answer(
        {{"path", t.paths.documentsPath(name)}, {"replace", true}});
    dm.viewWillAppear();
    EXPECT_TRUE(dm.panelVisible());
    EXPECT_FALSE(t.settings.objectForKey(kOldHandOverKey));
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(eventTitle(), "Kept");
}

TEST_F(DataManagement, CloudListIsNewestFirstAndReportsAFailedDeletion) {
    t.settings.setString(BackupSettings::CloudRemote, "dav");
    auto& cloud = host.clouds["dav"];
    cloud.folders = {"Brightmill", "Brightmill/Pocketkit"};
    for (const char* name : {"Pocketkit.20240101c.backup", "Pocketkit.20250101c.backup", "notes.txt"})
        cloud.files[std::string("Brightmill/Pocketkit/") + name] = "zip";
    host.screenStack = {"DMMenuViewController", "DropBoxFileListViewController"};
    PlistDict answer;
    host.screenRequests["DropBoxFileListViewController"] =
        ScreenRequest{{}, [&answer](const PlistDict& chosen) { answer = chosen; }};
    DropBoxFileListViewController list(t.ctx);
    EXPECT_EQ(list.names(),
              (std::vector<std::string>{"Pocketkit.20250101c.backup", "Pocketkit.20240101c.backup"}));

    host.cloudFailing = {"delete"};
    list.deleteRow(0);
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].alert.title, tb("Delete File"));
    EXPECT_EQ(host.alerts[0].alert.buttons, (std::vector<std::string>{tb("OK"), tb("Help")}));
    host.cloudFailing.clear();
    list.deleteRow(0);
    EXPECT_EQ(list.names(), std::vector<std::string>{"Pocketkit.20240101c.backup"});

    list.tapRow(0);
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    const std::string local = t.paths.documentsPath("Pocketkit.20240101c.backup");
    EXPECT_EQ(answer["path"].toString(), local);
    EXPECT_TRUE(answer["replace"].toBool());
    EXPECT_TRUE(fs::exists(local));
    EXPECT_EQ(host.screenStack.size(), 1u);
}

TEST_F(DataManagement, MobileConnectionsAskBeforeEveryTransfer) {
    host.reachability = Reachability::ViaCellular;
    t.settings.setString(BackupSettings::CloudRemote, "dav");
    host.clouds["dav"].folders = {"Brightmill", "Brightmill/Pocketkit"};
    host.clouds["dav"].files["Brightmill/Pocketkit/Pocketkit.20250101c.backup"] = "zip";
    const std::string id = host.deviceIdentifierValue;
    host.httpReplies["http://127.0.0.1:9/gearbagbackup/a/" + id + "/" + id] = HttpResponse{
        200, PlistFile::toXml(PlistDict{{"kGearbagBackupDate", PlistValue(PlistDate{1.7e9})}}), {}};

    const struct {
        int segment;
        const char* row;
        const char* title;
    } cases[] = {{DMMenuViewController::Cloud, "backup", "Upload via 2G/3G"},
                 {DMMenuViewController::Cloud, "restore", "Download via 2G/3G"},
                 {DMMenuViewController::Server, "serverRestore", "Download via 2G/3G"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        host.sheets.clear();
        DMMenuViewController dm(t.ctx);
        dm.selectionChanged(c.segment);
        ASSERT_TRUE(settle([&] { return dm.tableEnabled() && !dm.serverDateSearching(); }));
        dm.tapRow(c.row);
        ASSERT_EQ(host.sheets.size(), 1u);
        EXPECT_EQ(host.sheets[0].sheet.title, tb(c.title));
        EXPECT_FALSE(dm.tableEnabled());
        ASSERT_TRUE(host.pressSheetButton(tb("Cancel")));
        EXPECT_TRUE(dm.tableEnabled());
        EXPECT_FALSE(host.hasCall("cloudUpload"));
        EXPECT_FALSE(host.hasCall("download "));
    }
}

TEST_F(DataManagement, LinkingPicksAConfiguredStorage) {
    DMMenuViewController dm(t.ctx);
    dm.selectionChanged(DMMenuViewController::Cloud);
    dm.tapRow("link");
    ASSERT_EQ(host.alerts.size(), 1u);  // none configured: says how to add one
    EXPECT_EQ(host.alerts[0].alert.message, tb("NoCloudStorage"));

    host.clouds["dav"];
    host.clouds["box"].email = "anna@example.org";
    for (const auto& [remote, email] : {std::pair{"box", "anna@example.org"}, {"dav", "dav"}}) {
        dm.tapRow("link");
        ASSERT_FALSE(host.sheets.empty());
        ASSERT_TRUE(host.pressSheetButton(remote));
        EXPECT_EQ(t.settings.stringForKey(BackupSettings::CloudRemote), remote);
        EXPECT_EQ(t.settings.stringForKey(BackupSettings::CloudEmail), email);
        const auto sections = dm.sections();
        EXPECT_EQ(sections.size(), 2);
        EXPECT_NE(sections[1].toMap()["footer"].toString().toStdString().find(email), std::string::npos);
        dm.tapRow("unlink");
        EXPECT_EQ(host.alerts.back().alert.title, tb("Account Unlinked!"));
        EXPECT_FALSE(t.settings.objectForKey(BackupSettings::CloudRemote));
        EXPECT_FALSE(t.settings.objectForKey(BackupSettings::CloudEmail));
    }
}

TEST_F(DataManagement, AnUnconfiguredServerGreysItsRows) {
    t.ctx.build.backupServer = "";
    DMMenuViewController dm(t.ctx);
    dm.selectionChanged(DMMenuViewController::Server);
    EXPECT_EQ(dm.lastBackupLine(), Strings::tr("NoBackupServerConfigured"));
    for (const QVariant& s : dm.sections())
        for (const QVariant& r : s.toMap()["rows"].toList()) EXPECT_TRUE(r.toMap()["grey"].toBool());
    dm.tapRow("serverRestore");
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_TRUE(host.sheets.empty());
}

TEST_F(DataManagement, HelpOpensTheShippedPageOrTheConfiguredOne) {
    DMMenuViewController dm(t.ctx);
    dm.tapRow("help");
    ASSERT_EQ(host.openedUrls.size(), 1u);
    EXPECT_EQ(host.openedUrls[0].rfind("file://", 0), 0u);
    EXPECT_NE(host.openedUrls[0].find("help/backup.html"), std::string::npos);
    t.ctx.build.helpPage = "https://help.example.org/backup";
    host.reachability = Reachability::NotReachable;
    DMMenuViewController offline(t.ctx);
    offline.tapRow("help");
    EXPECT_EQ(host.openedUrls.size(), 1u);
    EXPECT_FALSE(host.alerts.empty());
}

namespace {

// Every file under a folder with its bytes, by relative path.
std::map<std::string, std::string> filesOf(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

QVariantMap rowOf(const DMMenuViewController& dm, const QString& key) {
    for (const QVariant& s : dm.sections())
        for (const QVariant& r : s.toMap()["rows"].toList())
            if (r.toMap()["key"] == key) return r.toMap();
    return {};
}

}  // namespace

TEST_F(DataManagement, ProtectedBackupAsksForThePasswordTwiceAndItsRestoreAsksForIt) {
    const QString password = "Tr0ub4dor-horse";
    writeEvents("Before");
    DMMenuViewController dm(t.ctx);
    ASSERT_EQ(rowOf(dm, "protect")["switch"], true);
    EXPECT_EQ(rowOf(dm, "protect")["on"], false);
    dm.tapRow("protect");
    EXPECT_EQ(rowOf(dm, "protect")["on"], true);
    EXPECT_EQ(t.settings.stringForKey(BackupSettings::ProtectWithPassword), "YES");

    dm.tapRow("backup");
    ASSERT_TRUE(dm.passwordPromptVisible());
    EXPECT_EQ(dm.passwordPromptFields().size(), 2);
    EXPECT_FALSE(dm.tableEnabled());
    dm.submitPassword({password, password + "x"});
    EXPECT_TRUE(dm.passwordPromptVisible());
    EXPECT_EQ(dm.passwordPromptMessage().toStdString(), tb("The passwords do not match."));
    dm.submitPassword({password, password});
    EXPECT_FALSE(dm.passwordPromptVisible());
    ASSERT_TRUE(idle(dm));
    EXPECT_TRUE(saidOnly(kBackupComplete)) << lastAlertMessage();
    ASSERT_EQ(documents().size(), 1u);
    // Only that protection is on is remembered, never the password.
    for (const auto& [name, bytes] : filesOf(t.home.path()))
        EXPECT_EQ(bytes.find(password.toStdString()), std::string::npos) << name;

    // The restore asks for the password; a wrong one says so and changes nothing.
    writeEvents("After");
    dm.tapRow("restore");
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    const auto before = filesOf(t.home.path());
    ASSERT_TRUE(settle([&] { return dm.passwordPromptVisible(); }));
    EXPECT_EQ(dm.passwordPromptFields().size(), 1);
    EXPECT_EQ(dm.passwordPromptMessage(), "");
    EXPECT_FALSE(dm.panelVisible());
    EXPECT_EQ(filesOf(t.home.path()), before);
    dm.submitPassword({"wrong"});
    EXPECT_TRUE(dm.panelVisible());
    ASSERT_TRUE(settle([&] { return dm.passwordPromptVisible(); }));
    EXPECT_EQ(dm.passwordPromptMessage().toStdString(), tb("Wrong password. Try again."));
    EXPECT_EQ(filesOf(t.home.path()), before);
    EXPECT_EQ(eventTitle(), "After");
    dm.submitPassword({password});
    ASSERT_TRUE(idle(dm));
    EXPECT_FALSE(dm.passwordPromptVisible());
    EXPECT_EQ(eventTitle(), "Before");
    EXPECT_TRUE(saidOnly(kRestoreComplete)) << lastAlertMessage();

    // Given up: the table comes back and the data stay.
    writeEvents("After");
    dm.tapRow("restore");
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    ASSERT_TRUE(settle([&] { return dm.passwordPromptVisible(); }));
    dm.cancelPassword();
    EXPECT_FALSE(dm.passwordPromptVisible());
    EXPECT_TRUE(dm.tableEnabled());
    EXPECT_EQ(eventTitle(), "After");
    ASSERT_EQ(documents().size(), 1u);  // the archive stays in the Documents folder

    // Switched off, a backup asks nothing and uses the built-in passphrase again.
    dm.tapRow("protect");
    EXPECT_EQ(t.settings.stringForKey(BackupSettings::ProtectWithPassword), "NO");
    dm.tapRow("backup");
    EXPECT_FALSE(dm.passwordPromptVisible());
    ASSERT_TRUE(idle(dm));
    dm.tapRow("restore");
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    ASSERT_TRUE(idle(dm));
    EXPECT_FALSE(dm.passwordPromptVisible());
    EXPECT_EQ(eventTitle(), "After");
}
