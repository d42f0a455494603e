// Cloud backups through the desktop host and real rclone: once against "rclone serve webdav" on
// 127.0.0.1 over a temporary folder, once against a remote that is a local folder, each with a
// throw-away rclone configuration (RCLONE_CONFIG). Link, back up with progress, replace a backup
// of the same day, restore one backup and one chosen from the list, delete from the list; a
// server that stops as the upload starts gives the failure alert and leaves no local archive.
#include "backup/ui/DMMenuViewController.h"
#include "backup/ui/DropBoxFileListViewController.h"

#include "foundation/DesktopHostOptions.h"
#include "foundation/PlistFile.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>

using namespace pk;
namespace fs = std::filesystem;

namespace {

std::string tb(const std::string& key) { return Strings::tr("backup", key); }

bool waitFor(const std::function<bool()>& condition, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The desktop host with a record of the cloud operations, able to stop the server as an upload
// starts.
class RecordingHost : public QtHost {
public:
    using QtHost::QtHost;
    std::vector<std::string> ops;
    std::function<void()> onUpload;
    void cloudDeleteFile(const std::string& remote, const std::string& path,
                         std::function<void(const CloudResult&)> done) override {
        ops.push_back("delete " + path);
        QtHost::cloudDeleteFile(remote, path, std::move(done));
    }
    void cloudCreateFolder(const std::string& remote, const std::string& folder,
                           std::function<void(const CloudResult&)> done) override {
        ops.push_back("mkdir " + folder);
        QtHost::cloudCreateFolder(remote, folder, std::move(done));
    }
    TransferId cloudUpload(const std::string& localPath, const std::string& remote,
                           const std::string& remotePath, std::function<void(double)> progress,
                           std::function<void(const CloudResult&)> done) override {
        ops.push_back("upload " + remotePath);
        const TransferId id =
            QtHost::cloudUpload(localPath, remote, remotePath, std::move(progress), std::move(done));
        if (onUpload) onUpload();
        return id;
    }
};

enum class Storage { WebDav, LocalFolder };

struct CloudRclone : ::testing::TestWithParam<Storage> {
    test::TempHome home;
    test::TempHome world;  // the storage's folder and the rclone configuration
    AppPaths paths{home.path()};
    RecordingHost host{desktopHostOptions(paths)};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{(paths.ensureFolders(), paths.preferencesPath(build.applicationId))};
    AppContext ctx{host, settings, paths, build, {}};
    std::string store = world.path() + "/store";
    QProcess server;
    struct Sheet {
        int id;
        QStringList buttons;
    };
    std::vector<Sheet> sheets;
    std::vector<std::pair<std::string, std::string>> alerts;  // title, message
    std::vector<std::string> pushed;
    int pops = 0;

    CloudRclone() {
        // The list is driven without its view; named in the catalog, it is a screen the host
        // shows and keeps the request of.
        ScreenCatalog::registerScreen("DropBoxFileListViewController", "qrc:/DropBoxFileList.qml");
        fs::create_directories(store);
        std::string config;
        if (GetParam() == Storage::WebDav) {
            server.setProgram("rclone");
            server.setArguments({"serve", "webdav", QString::fromStdString(store), "--addr", "127.0.0.1:0",
                                 "--dir-cache-time", "0s"});
            server.setProcessChannelMode(QProcess::MergedChannels);
            server.start();
            QString address;
            waitFor([&] {
                const auto m = QRegularExpression("started on (http://127\\.0\\.0\\.1:\\d+)/?")
                                   .match(QString::fromUtf8(server.peek(4096)));
                if (m.hasMatch()) address = m.captured(1);
                return !address.isEmpty() || server.state() == QProcess::NotRunning;
            });
            EXPECT_FALSE(address.isEmpty()) << "rclone serve webdav did not start";
            config = "[store]\ntype = webdav\nurl = " + address.toStdString() + "\nvendor = other\n";
        } else {
            config = "[store]\ntype = alias\nremote = " + store + "\n";
        }
        std::ofstream(world.path() + "/rclone.conf") << config;
        qputenv("RCLONE_CONFIG", QByteArray::fromStdString(world.path() + "/rclone.conf"));

        QObject::connect(&host, &QtHost::sheetRequested,
                         [this](int id, const QString&, const QStringList& buttons, int, int) {
                             sheets.push_back({id, buttons});
                         });
        QObject::connect(&host, &QtHost::alertRequested,
                         [this](int id, const QString& title, const QString& message, const QStringList&) {
                             alerts.emplace_back(title.toStdString(), message.toStdString());
                             host.alertFinished(id, 0);
                         });
        QObject::connect(&host, &QtHost::pushRequested, [this](const QString& name, const QString&, bool) {
            pushed.push_back(name.toStdString());
        });
        QObject::connect(&host, &QtHost::popRequested, [this](bool) { ++pops; });
    }
    ~CloudRclone() override {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(5000);
        }
    }

    void press(const std::string& button) {
        ASSERT_FALSE(sheets.empty());
        const Sheet s = sheets.back();
        sheets.pop_back();
        const int index = int(s.buttons.indexOf(QString::fromStdString(button)));
        ASSERT_GE(index, 0) << button;
        host.sheetFinished(s.id, index);
    }
    bool idle(DMMenuViewController& dm) {
        return waitFor([&] { return !dm.panelVisible() && dm.tableEnabled(); });
    }
    std::string cloudFolder() const { return store + "/Brightmill/Pocketkit"; }
    void writeEvents(const std::string& title) {
        PlistDict event{{"kKeyForDDayTitle", PlistValue(title)},
                        {"kKeyForDDayDate", PlistValue(PlistDate{1.7e9})}};
        ASSERT_TRUE(PlistFile::writeXml(ctx.dataPath("DDayData.db"), PlistArray{PlistValue(event)}));
    }
    std::string eventTitle() const {
        auto v = PlistFile::read(ctx.dataPath("DDayData.db"));
        if (!v || !v->isArray() || v->asArray().empty()) return "";
        const PlistValue* title = v->asArray()[0].find("kKeyForDDayTitle");
        return title ? title->toString() : "";
    }
    bool documentsEmpty() const {
        for (const auto& e : fs::directory_iterator(paths.documentsDir()))
            ADD_FAILURE() << "left in Documents: " << e.path().filename();
        return fs::is_empty(paths.documentsDir());
    }

    void link(DMMenuViewController& dm) {
        dm.selectionChanged(DMMenuViewController::Cloud);
        dm.tapRow("link");
        ASSERT_TRUE(waitFor([&] { return !sheets.empty(); }));
        EXPECT_EQ(sheets.back().buttons, (QStringList{"store", QString::fromStdString(tb("Cancel"))}));
        press("store");
        // Linked, the folder is listed for the last backup's name.
        ASSERT_TRUE(waitFor([&] { return !dm.lastBackupLine().empty() && !dm.panelVisible(); }));
        EXPECT_EQ(settings.stringForKey(BackupSettings::CloudRemote), "store");
        // WebDAV and local folders know no e-mail address: the storage's name stands for it.
        EXPECT_EQ(settings.stringForKey(BackupSettings::CloudEmail), "store");
    }
};

}  // namespace

TEST_P(CloudRclone, BackUpReplaceRestoreAndDelete) {
    writeEvents("First");
    DMMenuViewController dm(ctx);
    link(dm);
    EXPECT_EQ(dm.lastBackupLine(), tb("Backup data does not exist."));

    // The first backup creates the missing folder and uploads with progress.
    double sawProgress = 0;
    QObject::connect(&dm, &DMMenuViewController::changed, [&] {
        if (dm.activity() == DMMenuViewController::CloudUpload)
            sawProgress = std::max(sawProgress, dm.panelProgress());
    });
    // The messages said so far, then forgotten.
    const auto said = [&] {
        std::vector<std::string> messages;
        for (const auto& a : alerts) messages.push_back(a.second);
        alerts.clear();
        return messages;
    };
    dm.tapRow("backup");
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(said(), std::vector<std::string>{tb("Backup complete.")});
    const std::string name = backupArchiveName(BackupKind::Cloud, host.now());
    EXPECT_TRUE(fs::is_regular_file(cloudFolder() + "/" + name));
    EXPECT_GT(sawProgress, 0);
    EXPECT_EQ(dm.lastBackupLine(), tb("Last Backup") + ":" + name);
    EXPECT_TRUE(documentsEmpty());
    EXPECT_EQ(host.ops, (std::vector<std::string>{"mkdir Brightmill/Pocketkit",
                                                  "upload Brightmill/Pocketkit/" + name}));

    // A second backup on the same day replaces it: deleted first, then uploaded.
    writeEvents("Second");
    host.ops.clear();
    dm.tapRow("backup");
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(host.ops, (std::vector<std::string>{"delete Brightmill/Pocketkit/" + name,
                                                  "upload Brightmill/Pocketkit/" + name}));
    EXPECT_EQ(said(), std::vector<std::string>{tb("Backup complete.")});

    // Restore of the one backup there.
    writeEvents("Changed");
    dm.tapRow("restore");
    ASSERT_TRUE(waitFor([&] { return !sheets.empty(); }));
    press(tb("Replace"));
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(eventTitle(), "Second");
    EXPECT_TRUE(documentsEmpty());  // the downloaded archive is not kept
    EXPECT_EQ(said(), std::vector<std::string>{tb("Restore complete.")});

    // With two backups the list opens, newest first; the older one is chosen and restored.
    fs::rename(cloudFolder() + "/" + name, cloudFolder() + "/Pocketkit.20200101c.backup");
    writeEvents("Third");
    dm.tapRow("backup");
    ASSERT_TRUE(idle(dm));
    writeEvents("Changed");
    dm.tapRow("restore");
    ASSERT_TRUE(waitFor([&] { return !pushed.empty(); }));
    EXPECT_EQ(pushed.back(), "DropBoxFileListViewController");
    {
        DropBoxFileListViewController list(ctx);
        ASSERT_TRUE(waitFor([&] { return list.names().size() == 2; }));
        EXPECT_EQ(list.names(), (std::vector<std::string>{name, "Pocketkit.20200101c.backup"}));
        list.tapRow(1);
        press(tb("Replace"));
        ASSERT_TRUE(waitFor([&] { return pops == 1; }));
    }
    dm.viewWillAppear();
    ASSERT_TRUE(idle(dm));
    EXPECT_EQ(eventTitle(), "Second");
    EXPECT_EQ(said(), (std::vector<std::string>{tb("Backup complete."), tb("Restore complete.")}));

    // Deleting from the list deletes in the cloud.
    DropBoxFileListViewController list(ctx);
    ASSERT_TRUE(waitFor([&] { return list.names().size() == 2; }));
    list.deleteRow(1);
    ASSERT_TRUE(waitFor([&] { return list.names().size() == 1 && !list.panelVisible(); }));
    EXPECT_FALSE(fs::exists(cloudFolder() + "/Pocketkit.20200101c.backup"));
    EXPECT_TRUE(fs::exists(cloudFolder() + "/" + name));
    EXPECT_TRUE(alerts.empty());
}

TEST_P(CloudRclone, StorageGoneDuringUploadFailsAndKeepsNoLocalArchive) {
    if (GetParam() != Storage::WebDav) GTEST_SKIP() << "only a server can stop";
    DMMenuViewController dm(ctx);
    link(dm);
    host.onUpload = [this] {
        server.kill();
        server.waitForFinished(5000);
    };
    dm.tapRow("backup");
    ASSERT_TRUE(idle(dm));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, backupArchiveName(BackupKind::Cloud, host.now()));
    EXPECT_EQ(alerts[0].second, tb("Backup failed. Try again later."));
    EXPECT_TRUE(documentsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Storages, CloudRclone, ::testing::Values(Storage::WebDav, Storage::LocalFolder),
                         [](const auto& info) {
                             return info.param == Storage::WebDav ? "WebDav" : "LocalFolder";
                         });

TEST(RcloneProgress, ReadsTheFractionFromTheJsonLog) {
    EXPECT_EQ(
        QtHost::rcloneProgressFromLogLine(R"({"level":"warning","stats":{"bytes":25,"totalBytes":100}})"),
        0.25);
    EXPECT_FALSE(QtHost::rcloneProgressFromLogLine(R"({"level":"info","msg":"Copied"})"));
    EXPECT_FALSE(QtHost::rcloneProgressFromLogLine(R"({"stats":{"bytes":0,"totalBytes":0}})"));
    EXPECT_FALSE(QtHost::rcloneProgressFromLogLine("not json"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
