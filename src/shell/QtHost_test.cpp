#include "foundation/DesktopHostOptions.h"
#include "platform/qt/QtHost.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include "foundation/testing/HostileServer.h"
#include "foundation/testing/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

using namespace pk;

namespace {

// A loopback HTTP server on a free port, running on its own thread for the test's lifetime.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html>Not Found</html>", "text/html");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            stopped.wait(std::chrono::milliseconds(1500));  // answers late, or at once when the test ends
            res.set_content("late", "text/plain");
        });
        server.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload, "application/octet-stream");  // answers Range requests with 206
        });
        // One byte a second for a minute: never idle, never done within a test's time-out.
        server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            // Not a text type: the server would compress text, holding bytes back until the end.
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 if (stopped.wait(std::chrono::seconds(1)) || offset >= 60) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return sink.write("x", 1);
                                             });
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(size_t(HttpLimits{}.maxBodyBytes) + 1, 'x'),
                            "application/octet-stream");
        });
        // What a server answers when the range asked for starts at or past the end of the file.
        server.Get("/complete", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 416;
            res.set_header("Content-Range", "bytes */" + std::to_string(rangeTotal));
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("text"), "text/plain");
        });
        server.set_keep_alive_max_count(1);  // no idle connections to wait for at shutdown
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        EXPECT_TRUE(test::waitUntilListening(server));
    }
    ~LoopbackServer() {
        stopped.open();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    std::string payload;
    std::size_t rangeTotal = 0;
    test::ReplyGate stopped;  // opened when the test ends: held replies finish at once
    int port = 0;
    std::thread thread;
};

template <typename Pred> bool spinUntil(Pred done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

struct QtHostTest : ::testing::Test {
    test::TestContext t;
    QtHost host{desktopHostOptions(t.paths)};
    LoopbackServer server;
};

}  // namespace

TEST_F(QtHostTest, GetDeliversBodyStatusAndFailures) {
    struct Case {
        std::string path;
        double timeout;
        int status;
        bool transportError;
        std::string body;
    };
    const Case cases[] = {
        {"/ok", 10, 200, false, "hello"},
        {"/missing", 10, 404, false, "<html>Not Found</html>"},
        {"/slow", 0.3, 0, true, ""},
        {"/trickle", 2, 0, true, ""},  // a byte a second: the time-out counts the whole request
        {"/big", 10, 0, true, ""},     // past the size cap for data files
    };
    for (const auto& c : cases) {
        std::optional<HttpResponse> got;
        host.httpGet(server.url(c.path), HttpLimits{c.timeout}, [&](const HttpResponse& r) { got = r; });
        ASSERT_TRUE(spinUntil([&] { return got.has_value(); })) << c.path;
        EXPECT_EQ(got->status, c.status) << c.path;
        EXPECT_EQ(!got->error.empty(), c.transportError) << c.path;
        EXPECT_EQ(got->body, c.body) << c.path;
        EXPECT_EQ(got->ok(), c.status == 200);
    }
}

TEST_F(QtHostTest, ConnectionRefusedIsATransportError) {
    const int deadPort = server.port;
    server.server.stop();
    server.thread.join();
    server.thread = std::thread([] {});
    std::optional<HttpResponse> got;
    host.httpGet("http://127.0.0.1:" + std::to_string(deadPort) + "/ok", HttpLimits{5},
                 [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_FALSE(got->error.empty());
}

// Servers that never finish, announce or send too much, drip their bytes or say nothing: every
// kind of request ends with a clear error at its own limits (a short deadline, a small cap) and
// keeps nothing: no body, no file, no partial file.
TEST_F(QtHostTest, HostileServersEndAtTheRequestsLimits) {
    test::HostileServer hostile;
    const HttpLimits limits{1.5, 256 * 1024, 0};
    const struct {
        const char* path;
        std::string error;  // empty: a reply that arrived but is not a success
    } cases[] = {
        {"/endless-body", HttpResponse::kTooLarge}, {"/huge-length", HttpResponse::kTooLarge},
        {"/drip-body", HttpResponse::kTimedOut},    {"/drip-headers", HttpResponse::kTimedOut},
        {"/silent", HttpResponse::kTimedOut},       {"/moved", ""},
    };
    const std::string dest = t.paths.dataPath("pack.zip");
    enum Kind { Get, SyncGet, Post, Download };
    for (const Kind kind : {Get, SyncGet, Post, Download}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.path) + " with request kind " + std::to_string(kind));
            std::optional<HttpResponse> got;
            auto done = [&](const HttpResponse& r) { got = r; };
            const std::string url = hostile.url(c.path);
            if (kind == Get) host.httpGet(url, limits, done);
            if (kind == SyncGet) got = host.httpGetSync(url, limits);
            if (kind == Post) host.httpPostForm(url, {{"uuid", "x"}}, limits, done);
            if (kind == Download) host.download(url, dest, limits, {}, done);
            ASSERT_TRUE(spinUntil([&] { return got.has_value(); }, 20000));
            EXPECT_FALSE(got->ok());
            EXPECT_EQ(got->error, c.error);
            if (c.error.empty()) {
                EXPECT_EQ(got->status, 301);
            } else {
                EXPECT_TRUE(got->body.empty());
            }
            EXPECT_FALSE(QFile::exists(QString::fromStdString(dest)));
            EXPECT_FALSE(QFile::exists(QString::fromStdString(dest + ".download")));
        }
    }
}

// Reachability comes from the network state; no name is looked up on the calling (main) thread,
// so a name that cannot resolve still counts as reachable while the network is up, and the
// request made next reports the failure.
TEST_F(QtHostTest, HostReachabilityLooksUpNoName) {
    const bool online = host.internetReachability() != Reachability::NotReachable;
    EXPECT_EQ(host.hostReachable("no-such-host.invalid"), online);
    EXPECT_EQ(host.hostReachable("127.0.0.1"), online);
    EXPECT_FALSE(host.hostReachable(""));
}

TEST_F(QtHostTest, SynchronousGet) {
    HttpResponse r = host.httpGetSync(server.url("/ok"), HttpLimits{5});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.body, "hello");
    r = host.httpGetSync(server.url("/trickle"), HttpLimits{2});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "The request timed out");
    EXPECT_TRUE(r.body.empty());
}

TEST_F(QtHostTest, DownloadResumesAPartialFileAndReportsProgress) {
    server.payload.resize(200000);
    for (size_t i = 0; i < server.payload.size(); ++i) server.payload[i] = char('a' + i % 26);
    const std::string dest = t.paths.dataPath("sound.mp3");
    {
        QFile partial(QString::fromStdString(dest + ".download"));
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write(server.payload.data(), 50000);
    }
    std::optional<HttpResponse> got;
    DownloadProgress last;
    host.download(
        server.url("/file"), dest, HttpLimits{}, [&](const DownloadProgress& p) { last = p; },
        [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 206);
    EXPECT_EQ(readWholeFile(dest), server.payload);
    EXPECT_EQ(last.received, 200000);
    EXPECT_EQ(last.expected, 200000);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest + ".download")));
}

TEST_F(QtHostTest, CompletePartialFileAnsweredWith416Finishes) {
    server.payload = std::string(5000, 'p');
    const std::string dest = t.paths.dataPath("cuckoo.mp3");
    const std::string partial = dest + ".download";
    struct Case {
        std::size_t serverTotal;  // the size the server names in Content-Range
        bool ok;
    };
    for (const Case c : {Case{5000, true}, Case{7000, false}}) {
        std::filesystem::remove(dest);
        {
            QFile f(QString::fromStdString(partial));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(server.payload.data(), qint64(server.payload.size()));
        }
        server.rangeTotal = c.serverTotal;
        std::optional<HttpResponse> got;
        host.download(server.url("/complete"), dest, HttpLimits{}, {},
                      [&](const HttpResponse& r) { got = r; });
        ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
        EXPECT_EQ(got->ok(), c.ok) << c.serverTotal << " " << got->error;
        EXPECT_EQ(QFile::exists(QString::fromStdString(dest)), c.ok) << c.serverTotal;
        if (c.ok) {
            EXPECT_EQ(readWholeFile(dest), server.payload);
        }
        // Either way the partial file is gone: the next attempt does not ask for the same range.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(partial))) << c.serverTotal;
    }
}

// A download that ends early (cancelled here) is never renamed into place as complete.
TEST_F(QtHostTest, CancelledDownloadKeepsItsPartialFileAndWritesNoTarget) {
    const std::string dest = t.paths.dataPath("clock.zip");
    std::optional<HttpResponse> got;
    TransferId id = 0;
    id = host.download(
        server.url("/trickle"), dest, HttpLimits{},
        [&](const DownloadProgress& p) {
            if (p.received >= 2) host.cancelTransfer(id);
        },
        [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest)));
    EXPECT_GE(QFileInfo(QString::fromStdString(dest + ".download")).size(), 2);
}

// A full disk while the body is written: the download fails, nothing is renamed into place,
// and the partial file (which cannot be trusted) is removed. /dev/full fails every write with
// "no space left".
TEST_F(QtHostTest, DownloadWhoseFileWriteFailsIsAFailure) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    server.payload = std::string(300000, 'z');
    const std::string dest = t.paths.dataPath("sound.mp3");
    std::filesystem::create_directories(std::filesystem::path(dest).parent_path());
    std::filesystem::create_symlink("/dev/full", dest + ".download");
    std::optional<HttpResponse> got;
    host.download(server.url("/file"), dest, HttpLimits{}, {}, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->error, "Cannot write the downloaded file");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest)));
    EXPECT_FALSE(std::filesystem::is_symlink(dest + ".download"));

    // A target folder that cannot hold the file: the same failure.
    const std::string blocked = t.paths.dataPath("notafolder");
    { std::ofstream(blocked) << "x"; }
    got.reset();
    host.download(server.url("/file"), blocked + "/sound.mp3", HttpLimits{}, {},
                  [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->error, "Cannot write the downloaded file");
}

TEST_F(QtHostTest, FailedDownloadWritesNoTarget) {
    const std::string dest = t.paths.dataPath("face.zip");
    std::optional<HttpResponse> got;
    host.download(server.url("/missing"), dest, HttpLimits{}, {}, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 404);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest)));
}

TEST_F(QtHostTest, FormPostEncodesFields) {
    std::optional<HttpResponse> got;
    host.httpPostForm(server.url("/form"), {{"name", "a&b"}, {"text", "x=1 ü"}}, HttpLimits{5},
                      [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->body, "a&b|x=1 ü");
}

TEST_F(QtHostTest, TimersFireOnTheMainLoop) {
    int fired = 0;
    host.startTimer(0.01, false, [&] { ++fired; });
    auto cancelled = host.startTimer(0.01, false, [&] { fired += 100; });
    host.cancelTimer(cancelled);
    ASSERT_TRUE(spinUntil([&] { return fired > 0; }));
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(fired, 1);
}

TEST_F(QtHostTest, RepeatingTimerKeepsFiringUntilCancelled) {
    int fired = 0;
    TimerId id = 0;
    id = host.startTimer(0.005, true, [&] {
        if (++fired == 3) host.cancelTimer(id);
    });
    ASSERT_TRUE(spinUntil([&] { return fired >= 3; }));
    spinUntil([] { return false; }, 50);
    EXPECT_EQ(fired, 3);
}

// Waits longer than a Qt timer's int milliseconds run in steps; walking a simulated clock
// through the steps must land on the deadline itself, with every step a valid Qt interval.
TEST(QtHostTimerSteps, LongWaitsEndAtTheirTime) {
    const double day = 86400;
    const double waits[] = {0, 0.0004, 0.25, 1.5, 24.8 * day, 24.9 * day, 30 * day, 400 * day};
    for (double wait : waits) {
        double remaining = wait;
        long long elapsedMs = 0;
        int steps = 0;
        for (;;) {
            const QtHost::TimerStep step = QtHost::nextTimerStep(remaining);
            if (step.due) break;
            ASSERT_GT(step.waitMs, 0) << wait;
            ASSERT_LE(step.waitMs, QtHost::kMaxTimerStepMs) << wait;
            elapsedMs += step.waitMs;
            remaining = wait - double(elapsedMs) / 1000.0;
            ASSERT_LT(++steps, 1000) << wait;
        }
        EXPECT_NEAR(double(elapsedMs) / 1000.0, wait, 0.0005) << wait;
        EXPECT_EQ(steps, wait < 0.0005 ? 0 : int(std::ceil(wait * 1000 / QtHost::kMaxTimerStepMs))) << wait;
    }
    EXPECT_TRUE(QtHost::nextTimerStep(-5).due);
    EXPECT_TRUE(QtHost::nextTimerStep(std::nan("")).due);
    EXPECT_EQ(QtHost::nextTimerStep(1e300).waitMs, QtHost::kMaxTimerStepMs);
}

TEST_F(QtHostTest, NotificationsDueNowAreDeliveredAndLaterOnesWait) {
    LocalNotification soon, later;
    soon.fireDate = host.now() + 0.01;
    soon.badgeNumber = 4;
    later.fireDate = host.now() + 30 * 86400.0;
    later.badgeNumber = 9;
    host.scheduleLocalNotification(later);
    host.scheduleLocalNotification(soon);
    ASSERT_TRUE(spinUntil([&] { return host.badgeNumber() == 4; }));
    ASSERT_EQ(host.scheduledLocalNotifications().size(), 1u);
    EXPECT_EQ(host.scheduledLocalNotifications()[0].badgeNumber, 9);
}

TEST_F(QtHostTest, PicturesEncodeAndDecode) {
    Image img = host.drawPicture(320, 480, [](Canvas& c) {
        c.fillRect(0, 0, 320, 480, Color{1, 0, 0, 1});
        c.drawText(0, 0, 320, 40, "Loan", 20, Color{0, 0, 0, 1}, TextAlign::Center);
    });
    ASSERT_EQ(img.width, 320);
    Bytes jpeg = host.encodeJpeg(img, 0.8);
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    auto back = host.decodeImage(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->height, 480);
    EXPECT_GT(back->rgba[size_t(400 * 320 + 10) * 4], 200);  // red survives the round trip
    EXPECT_FALSE(host.decodeImage(Bytes{1, 2, 3}));
}

TEST_F(QtHostTest, DeviceIdentifierIsStableFortyHexCharacters) {
    const std::string id = host.deviceIdentifier();
    ASSERT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    QtHost again(desktopHostOptions(t.paths));
    EXPECT_EQ(again.deviceIdentifier(), id);
}

TEST_F(QtHostTest, MemoryAndStorageFiguresAreReadable) {
    auto m = host.memoryStatistics();
    ASSERT_TRUE(m);
    EXPECT_GT(m->pageSize, 0u);
    EXPECT_GT(m->freePages + m->activePages + m->inactivePages, 0u);
    auto s = host.storageStatistics(t.paths.documentsDir());
    ASSERT_TRUE(s);
    EXPECT_GE(s->totalBytes, s->freeBytes);
    EXPECT_FALSE(host.storageStatistics("/nonexistent/folder"));
}

TEST_F(QtHostTest, MimeMessageCarriesAttachments) {
    MailMessage mail{
        "Loan schedule", "body text", false, {}, {{Bytes{'a', 'b'}, "text/plain", "schedule.txt"}}};
    const std::string m = QtHost::mimeMessage(mail, "BOUNDARY");
    EXPECT_NE(m.find("Subject: Loan schedule\r\n"), std::string::npos);
    EXPECT_NE(m.find("filename=\"schedule.txt\""), std::string::npos);
    EXPECT_NE(m.find("YWI=\r\n"), std::string::npos);  // "ab"
    EXPECT_NE(m.find("--BOUNDARY--"), std::string::npos);
}

TEST_F(QtHostTest, AccelerometerPollsTheIioDeviceAndStops) {
    const std::string root = t.home.path() + "/iio";
    std::filesystem::create_directories(root + "/iio:device0");
    auto write = [&](const char* file, const char* text) {
        std::ofstream(root + "/iio:device0/" + file) << text << "\n";
    };
    write("in_accel_x_raw", "0");
    write("in_accel_y_raw", "0");
    write("in_accel_z_raw", "1000");
    write("in_accel_scale", "0.00980665");
    QtHostOptions withSensor = desktopHostOptions(t.paths);
    withSensor.iioDevicesDir = root;
    QtHost sensorHost{withSensor};
    ASSERT_TRUE(sensorHost.accelerometerAvailable());
    std::vector<AccelerationSample> samples;
    sensorHost.startAccelerometerUpdates(0.01, [&](const AccelerationSample& s) { samples.push_back(s); });
    ASSERT_TRUE(spinUntil([&] { return samples.size() >= 3; }));
    EXPECT_NEAR(samples.back().z, -1, 1e-9);  // lying face up
    sensorHost.stopAccelerometerUpdates();
    const auto count = samples.size();
    spinUntil([] { return false; }, 60);
    EXPECT_EQ(samples.size(), count);

    QtHostOptions without = desktopHostOptions(t.paths);
    without.iioDevicesDir = t.home.path() + "/none";
    QtHost bare{without};
    EXPECT_FALSE(bare.accelerometerAvailable());
    bare.startAccelerometerUpdates(0.01, [&](const AccelerationSample& s) { samples.push_back(s); });
    spinUntil([] { return false; }, 40);
    EXPECT_EQ(samples.size(), count);
}

// A photo request goes to the shell as a signal; its answer is read back as picture bytes only
// when the file is a picture, and only the host's own camera captures are removed afterwards.
TEST_F(QtHostTest, PickedPhotosAreReadOnlyWhenTheyArePictures) {
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString png = QString::fromStdString(t.home.path() + "/red.png");
    ASSERT_TRUE(red.save(png));
    const QString text = QString::fromStdString(t.home.path() + "/notes.png");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const QString capture = host.captureFolder() + "/capture.png";
    ASSERT_TRUE(red.save(capture));

    struct Case {
        QString file;
        bool temporary;
        bool picture;
        bool fileRemains;
    };
    const Case cases[] = {
        {png, false, true, true},      // a library file: read, left alone
        {png, true, true, true},       // "temporary" outside the capture folder: still left alone
        {text, false, false, true},    // not a picture: refused
        {capture, true, true, false},  // a camera capture: read, then removed
        {"", false, false, false},     // cancelled
    };
    QList<QVariantList> requests;
    QObject::connect(&host, &QtHost::photoPickRequested, [&](int id, bool camera) {
        requests.append({id, camera});
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        std::optional<std::optional<Bytes>> answer;
        host.pickPhoto(PhotoSource::Library, [&](std::optional<Bytes> b) { answer = std::move(b); });
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_FALSE(requests.back()[1].toBool());
        EXPECT_FALSE(answer.has_value());  // nothing until the shell answers
        host.photoPickFinished(requests.back()[0].toInt(),
                               c.file.isEmpty() ? QUrl() : QUrl::fromLocalFile(c.file), c.temporary);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->has_value(), c.picture);
        if (c.picture) {
            const auto decoded = host.decodeImage(**answer);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->width, 4);
        }
        if (!c.file.isEmpty()) EXPECT_EQ(QFileInfo::exists(c.file), c.fileRemains);
    }
    EXPECT_TRUE(host.photoSourceAvailable(PhotoSource::Library));
}

// A file request goes to the shell as a signal with what the chooser shows; the answer is the
// chosen local path, and a cancelled chooser answers nothing.
TEST_F(QtHostTest, FileRequestsAnswerTheChosenPath) {
    QList<QVariantList> requests;
    QObject::connect(
        &host, &QtHost::fileChooseRequested,
        [&](int id, bool save, const QString& title, const QString& name, const QStringList& filters) {
            requests.append({id, save, title, name, filters});
        });
    const QString chosen = QString::fromStdString(t.home.path() + "/Wallet.kdbx");
    for (const QUrl& answer : {QUrl::fromLocalFile(chosen), QUrl()}) {
        std::optional<std::optional<std::string>> path;
        host.chooseFile(FileRequest{true, "Export", "Wallet.kdbx", {"KeePass databases (*.kdbx)"}},
                        [&](std::optional<std::string> p) { path = std::move(p); });
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.back().mid(1),
                  (QVariantList{true, "Export", "Wallet.kdbx", QStringList{"KeePass databases (*.kdbx)"}}));
        EXPECT_FALSE(path.has_value());  // nothing until the shell answers
        host.fileChooseFinished(requests.back()[0].toInt(), answer);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, answer.isEmpty() ? std::nullopt : std::optional<std::string>(chosen.toStdString()));
    }
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Days Until's alerts and badge counts go to the user's service manager like the alarms, so they
// are shown while the window is closed; a notification with nothing to show does not.
TEST(QtHostHandOver, DaysUntilNotificationsBecomeTimerUnits) {
    test::TempHome home, config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    std::vector<std::vector<std::string>> commands;  // written by the host's worker only
    {
        QtHostOptions options;
        options.homeDir = home.path();
        options.alarmProgramPath = "/usr/bin/pocketkit";
        options.runCommand = [&commands](const std::vector<std::string>& argv) {
            commands.push_back(argv);
            return CommandResult{0, ""};
        };
        QtHost host{options};
        LocalNotification alert;
        alert.fireDate = host.now() + 3600;
        alert.alertBody = "Trip";
        alert.badgeNumber = 1;
        LocalNotification empty;
        empty.fireDate = host.now() + 3600;
        host.scheduleLocalNotification(alert);
        host.scheduleLocalNotification(empty);
    }  // the host waits for its worker
    ::unsetenv("XDG_CONFIG_HOME");
    const std::string unit = "pocketkit-daysuntil-" + SystemdAlarmTimers::homeHash(home.path()) + "-0";
    const std::filesystem::path dir = std::filesystem::path(config.path()) / "systemd" / "user";
    EXPECT_TRUE(std::filesystem::exists(dir / (unit + ".timer")));
    std::ifstream in(dir / (unit + ".service"));
    const std::string service(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(service.find("--days-until-alert 0 --due "), std::string::npos) << service;
    EXPECT_NE(service.find(" --badge 1 --text \"Trip\"\n"), std::string::npos) << service;
    std::vector<std::string> enabled;
    for (const auto& c : commands)
        if (c.size() == 5 && c[2] == "enable") enabled.push_back(c[4]);
    EXPECT_EQ(enabled, std::vector<std::string>{unit + ".timer"});
}

// A screen's request stays with it while it is shown: the top one answers visibleScreenRequest(),
// presented screens over the stack first; a screen without a view keeps none.
TEST(QtHostScreens, RequestsFollowTheScreensShown) {
    test::TestContext t;
    QtHostOptions options = desktopHostOptions(t.paths);
    options.resolveView = [](const std::string& name) { return name == "NoView" ? "" : name + ".qml"; };
    QtHost host(options);
    std::vector<PlistDict> answers;
    const auto opened = [&answers](const char* name) {
        return ScreenRequest{{{"name", name}}, [&answers](const PlistDict& r) { answers.push_back(r); }};
    };
    const auto visible = [&host] { return host.visibleScreenRequest().argument("name").toString(); };

    EXPECT_TRUE(host.visibleScreenRequest().arguments.empty()) << "the main screen has none";
    host.pushScreen("List", false, opened("list"));
    host.pushScreen("Editor", false, opened("editor"));
    host.pushScreen("NoView", false, opened("lost"));
    EXPECT_EQ(visible(), "editor");
    host.presentScreen("Picker", false, opened("picker"));
    EXPECT_EQ(visible(), "picker");
    host.pushScreen("Plain", false);  // the form without arguments, under the presented screen
    EXPECT_EQ(visible(), "picker");
    EXPECT_EQ(host.topScreen(), "Plain");

    ScreenRequest picker = host.visibleScreenRequest();
    picker.answer({{"chosen", 3}});
    picker.answer({{"chosen", 4}});  // a second answer goes nowhere
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["chosen"].toInteger(), 3);
    host.dismissScreen(false);
    EXPECT_TRUE(host.visibleScreenRequest().arguments.empty()) << "Plain has none";
    host.popScreen(false);
    EXPECT_EQ(visible(), "editor");
    host.popScreen(false);
    EXPECT_EQ(visible(), "list");
    host.popToRootScreen(false);
    EXPECT_TRUE(host.visibleScreenRequest().arguments.empty());
}
