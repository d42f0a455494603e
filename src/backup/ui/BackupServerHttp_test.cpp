// Server restores through the desktop host against a loopback HTTP server that serves a folder in
// the backup server's layout: a full restore with photos and "w.zip", the failures (no snapshot,
// a server error, a cancel) that leave the data as they were, a missing photo, a hostile photo
// name, another device's identifier from the clipboard, the removal, and a server that is gone.
#include "backup/ui/DMMenuViewController.h"

#include "backup/BackupTesting.h"
#include "foundation/DesktopHostOptions.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/LoopbackServer.h"
#include "foundation/testing/TestContext.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>

#include <filesystem>
#include <mutex>
#include <thread>

using namespace pk;
namespace fs = std::filesystem;

namespace {

std::string tb(const std::string& key) { return Strings::tr("backup", key); }

bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

const std::string kThisDevice = "0123456789abcdef0123456789abcdef01234567";
const std::string kOtherDevice = "fedcba9876543210fedcba9876543210fedcba98";

// Serves <root>/gearbagbackup/... as it lies; answers removals; a status or a held reply can be
// set for one path.
class BackupHttpServer {
public:
    explicit BackupHttpServer(std::string root) : root_(std::move(root)) {
        server.Get(R"(/gearbagbackup/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            int status = 0;
            bool hold = false;
            {
                std::lock_guard lock(mutex);
                requested.push_back(req.path);
                if (auto it = statusFor.find(req.path); it != statusFor.end()) status = it->second;
                hold = req.path == heldPath;
            }
            if (hold) gate.wait(std::chrono::seconds(20));
            if (status) {
                res.status = status;
                return;
            }
            const auto bytes = readWholeFile(root_ + req.path);
            if (!bytes) {
                res.status = 404;
                return;
            }
            res.set_content(*bytes, "application/octet-stream");
        });
        server.Post("/remove_backup.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            removals.push_back(req.get_param_value("uuid"));
            std::error_code ec;
            fs::remove_all(root_ + "/gearbagbackup/" + kThisDevice.substr(0, 1) + "/" + kThisDevice, ec);
            res.set_content("OK", "text/plain");
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        EXPECT_TRUE(test::waitUntilListening(server));
    }
    ~BackupHttpServer() {
        gate.open();
        server.stop();
        thread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex);
        return requested;
    }

    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> requested;
    std::vector<std::string> removals;
    std::map<std::string, int> statusFor;
    std::string heldPath;
    test::ReplyGate gate;
    int port = 0;
    std::thread thread;

private:
    std::string root_;
};

int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

struct ServerRestore : ::testing::Test {
    test::TempHome home;
    test::TempHome served;
    AppPaths paths{home.path()};
    QtHost host{desktopHostOptions(paths)};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{(paths.ensureFolders(), paths.preferencesPath(build.applicationId))};
    AppContext ctx{host, settings, paths, build, {}};
    BackupHttpServer http{served.path()};
    struct Sheet {
        int id;
        QString title;
        QStringList buttons;
    };
    std::vector<Sheet> sheets;
    std::vector<std::string> alerts;

    ServerRestore() {
        ctx.build.backupServer = http.base();
        test::writeText(paths.dataPath(BackupFiles::DeviceIdentifier), kThisDevice);
        QObject::connect(&host, &QtHost::sheetRequested,
                         [this](int id, const QString& title, const QStringList& buttons, int, int) {
                             sheets.push_back({id, title, buttons});
                         });
        QObject::connect(&host, &QtHost::alertRequested,
                         [this](int id, const QString&, const QString& message, const QStringList&) {
                             alerts.push_back(message.toStdString());
                             host.alertFinished(id, 0);
                         });
        writeEvents("Device", "");
    }
    std::string folder(const std::string& id) const {
        return served.path() + "/gearbagbackup/" + id.substr(0, 1) + "/" + id + "/";
    }
    std::string request(const std::string& id, const std::string& name) const {
        return "/gearbagbackup/" + id.substr(0, 1) + "/" + id + "/" + name;
    }
    void writeEvents(const std::string& title, const std::string& photo) {
        ASSERT_TRUE(PlistFile::writeXml(ctx.dataPath("DDayData.db"), eventList(title, {photo})));
    }
    static PlistArray eventList(const std::string& title, const std::vector<std::string>& photos) {
        PlistArray events;
        for (const auto& photo : photos)
            events.push_back(PlistDict{{"kKeyForDDayTitle", PlistValue(title)},
                                       {"kKeyForDDayDate", PlistValue(PlistDate{1.7e9})},
                                       {"kKeyForDDayImageFilename", PlistValue(photo)}});
        return events;
    }
    // A backup on the server: the snapshot with events naming the photos, the settings file,
    // "w.zip" with a Wallet picture, and the photos that exist.
    void publish(const std::string& id, const std::vector<std::string>& photos,
                 const std::vector<std::string>& photoFiles) {
        fs::create_directories(folder(id));
        PlistDict extra{{BackupKeys::DaysUntilList,
                         eventList("Server", photos.empty() ? std::vector<std::string>{""} : photos)}};
        test::writeText(folder(id) + id, test::snapshotBytes(extra));
        test::writeText(folder(id) + build.applicationId + ".plist",
                        PlistFile::toXml(PlistDict{{"kServerSetting", PlistValue("from server")}}));
        ASSERT_TRUE(test::makeArchive(folder(id) + "w.zip", {{test::kWalletPicture, "wallet picture"}},
                                      build.passphrase, served.path()));
        for (const auto& name : photoFiles) test::writeText(folder(id) + name, "photo " + name);
    }
    std::string eventTitle() const {
        auto v = PlistFile::read(ctx.dataPath("DDayData.db"));
        if (!v || !v->isArray() || v->asArray().empty()) return "";
        const PlistValue* title = v->asArray()[0].find("kKeyForDDayTitle");
        return title ? title->toString() : "";
    }
    void press(const std::string& button) {
        ASSERT_FALSE(sheets.empty());
        const Sheet s = sheets.back();
        sheets.pop_back();
        const int index = int(s.buttons.indexOf(QString::fromStdString(button)));
        ASSERT_GE(index, 0) << button;
        host.sheetFinished(s.id, index);
    }
    void openServer(DMMenuViewController& dm) {
        dm.selectionChanged(DMMenuViewController::Server);
        ASSERT_TRUE(waitFor([&] { return !dm.serverDateSearching(); }));
    }
    bool idle(DMMenuViewController& dm) {
        return waitFor([&] { return !dm.panelVisible() && dm.tableEnabled(); });
    }
    void restore(DMMenuViewController& dm, const char* row = "serverRestore") {
        dm.tapRow(row);
        ASSERT_TRUE(waitFor([&] { return !sheets.empty(); }));
        EXPECT_EQ(sheets.back().title.toStdString(),
                  tb("Are you going to replace existing data with the backup data?"));
        press(tb("Replace"));
        ASSERT_TRUE(idle(dm));
    }
};

}  // namespace

TEST_F(ServerRestore, RestoresSnapshotSettingsPhotosAndWalletPictures) {
    const std::string hostile = "../../etc/ddayimage1";
    publish(kThisDevice, {test::kDDayPhoto, hostile}, {test::kDDayPhoto});
    DMMenuViewController dm(ctx);
    openServer(dm);
    EXPECT_TRUE(dm.serverHasBackup());
    EXPECT_EQ(dm.lastBackupLine().rfind(tb("Last Backup") + "    ", 0), 0u) << dm.lastBackupLine();
    restore(dm);
    EXPECT_EQ(alerts, std::vector<std::string>{tb("Restore complete.")});
    EXPECT_EQ(eventTitle(), "Server");
    // The photo came down; the restore gives photos fresh names.
    const auto events = PlistFile::read(ctx.dataPath("DDayData.db"));
    ASSERT_TRUE(events && events->isArray() && !events->asArray().empty());
    const std::string photo = events->asArray()[0].find("kKeyForDDayImageFilename")->toString();
    EXPECT_EQ(test::readText(ctx.dataPath(photo)), "photo " + std::string(test::kDDayPhoto));
    EXPECT_EQ(test::readText(ctx.dataPath(test::kWalletPicture)), "wallet picture");
    EXPECT_EQ(settings.stringForKey("kServerSetting"), "from server");
    for (const auto& path : http.requests()) EXPECT_EQ(path.find("etc"), std::string::npos) << path;
    EXPECT_FALSE(fs::exists(ctx.dataPath("w.zip")));
    EXPECT_FALSE(fs::exists(ctx.dataPath(BackupFiles::SetAsideFolder)));
}

TEST_F(ServerRestore, FailuresLeaveTheDataAsTheyWere) {
    publish(kThisDevice, {test::kDDayPhoto}, {test::kDDayPhoto});
    const auto before = test::treeOf(paths.libraryDir());
    const std::string snapshot = request(kThisDevice, kThisDevice);
    const struct {
        const char* name;
        int status;
        bool cancel;
        std::string message;
    } cases[] = {{"no snapshot", 404, false, tb("Backup data does not exist.")},
                 {"server error", 500, false, tb("Data restore failed. Try again later.")},
                 {"cancelled", 0, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        DMMenuViewController dm(ctx);
        openServer(dm);
        {
            std::lock_guard lock(http.mutex);
            if (c.status) http.statusFor[snapshot] = c.status;
            if (c.cancel) http.heldPath = snapshot;
        }
        if (c.cancel) {
            dm.tapRow("serverRestore");
            ASSERT_TRUE(waitFor([&] { return !sheets.empty(); }));
            press(tb("Replace"));
            ASSERT_TRUE(dm.panelCancelVisible());
            dm.cancelPanel();
            EXPECT_TRUE(dm.tableEnabled());
            http.gate.open();
            waitFor([&] { return !alerts.empty(); }, 1500);  // nothing may come
        } else {
            restore(dm);
        }
        if (c.message.empty())
            EXPECT_TRUE(alerts.empty());
        else
            EXPECT_EQ(alerts, std::vector<std::string>{c.message});
        EXPECT_EQ(test::treeOf(paths.libraryDir()), before);
        std::lock_guard lock(http.mutex);
        http.statusFor.clear();
        http.heldPath.clear();
    }
}

TEST_F(ServerRestore, AMissingPhotoStillRestoresTheData) {
    publish(kThisDevice, {test::kDDayPhoto}, {});
    DMMenuViewController dm(ctx);
    openServer(dm);
    restore(dm);
    EXPECT_EQ(alerts, std::vector<std::string>{tb("SomePicturesNotRestored")});
    EXPECT_EQ(eventTitle(), "Server");
    EXPECT_EQ(settings.stringForKey("kServerSetting"), "from server");
}

TEST_F(ServerRestore, AnotherDevicesIdentifierComesFromTheClipboard) {
    publish(kOtherDevice, {}, {});
    const struct {
        std::string text;
        bool taken;
    } cases[] = {{kOtherDevice.substr(0, 39), false},
                 {kOtherDevice + "0", false},
                 {kOtherDevice.substr(0, 39) + "g", false},
                 {kOtherDevice, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        alerts.clear();
        sheets.clear();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
        DMMenuViewController dm(ctx);
        openServer(dm);
        if (!c.taken) {
            dm.tapRow("otherDevice");
            EXPECT_EQ(alerts, std::vector<std::string>{tb("HOW_TO_RESTORE_FROM")});
            EXPECT_TRUE(sheets.empty());
            continue;
        }
        restore(dm, "otherDevice");
        EXPECT_EQ(alerts, std::vector<std::string>{tb("Restore complete.")});
        EXPECT_EQ(eventTitle(), "Server");
        const auto requests = http.requests();
        EXPECT_NE(std::find(requests.begin(), requests.end(), request(kOtherDevice, kOtherDevice)),
                  requests.end());
    }
}

TEST_F(ServerRestore, RemovalAsksPostsTheIdentifierOnceAndRefreshes) {
    publish(kThisDevice, {}, {});
    DMMenuViewController dm(ctx);
    openServer(dm);
    dm.tapRow("remove");
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].title.toStdString(), tb("RemoveBackupQuestion"));
    press(tb("Remove"));
    ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts[0], tb("Backup data has been removed from the server successfully."));
    ASSERT_TRUE(waitFor([&] { return !dm.serverDateSearching(); }));
    EXPECT_EQ(http.removals, std::vector<std::string>{kThisDevice});
    EXPECT_FALSE(dm.serverHasBackup());
    EXPECT_EQ(dm.lastBackupLine(), tb("Backup data does not exist."));
}

TEST_F(ServerRestore, AServerThatIsGoneGreysTheRows) {
    ctx.build.backupServer = "http://127.0.0.1:" + std::to_string(closedPort());
    DMMenuViewController dm(ctx);
    openServer(dm);
    EXPECT_EQ(dm.lastBackupLine(), tb("NoNetworkBackup"));
    for (const QVariant& s : dm.sections())
        for (const QVariant& r : s.toMap()["rows"].toList()) EXPECT_TRUE(r.toMap()["grey"].toBool());
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
