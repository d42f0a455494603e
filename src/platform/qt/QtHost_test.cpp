#include "foundation/DesktopHostOptions.h"
#include "platform/qt/QtHost.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <thread>
#include <filesystem>
#include <fstream>

using namespace pk;

namespace {

// A loopback HTTP server on a free port, running on its own thread for the test's lifetime.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<html>Not Found</html>", "text/html");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(payload, "application/octet-stream");  // answers Range requests with 206
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("name") + "|" + req.get_param_value("text"), "text/plain");
        });
        server.set_keep_alive_max_count(1);  // no idle connections to wait for at shutdown
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::string payload;
    int port = 0;
    std::thread thread;
};

template <typename Pred>
bool spinUntil(Pred done, int ms = 10000) {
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
    };
    for (const auto& c : cases) {
        std::optional<HttpResponse> got;
        host.httpGet(server.url(c.path), c.timeout, [&](const HttpResponse& r) { got = r; });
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
    host.httpGet("http://127.0.0.1:" + std::to_string(deadPort) + "/ok", 5, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_FALSE(got->error.empty());
}

TEST_F(QtHostTest, SynchronousGet) {
    HttpResponse r = host.httpGetSync(server.url("/ok"), 5);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.body, "hello");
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
    host.download(server.url("/file"), dest, [&](const DownloadProgress& p) { last = p; },
                  [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 206);
    EXPECT_EQ(readWholeFile(dest), server.payload);
    EXPECT_EQ(last.received, 200000);
    EXPECT_EQ(last.expected, 200000);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest + ".download")));
}

TEST_F(QtHostTest, FailedDownloadWritesNoTarget) {
    const std::string dest = t.paths.dataPath("face.zip");
    std::optional<HttpResponse> got;
    host.download(server.url("/missing"), dest, {}, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 404);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dest)));
}

TEST_F(QtHostTest, FormPostEncodesFields) {
    std::optional<HttpResponse> got;
    host.httpPostForm(server.url("/form"), {{"name", "a&b"}, {"text", "x=1 ü"}}, 5,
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
    MailMessage mail{"Loan schedule", "body text", false, {}, {{Bytes{'a', 'b'}, "text/plain", "schedule.txt"}}};
    const std::string m = QtHost::mimeMessage(mail, "BOUNDARY");
    EXPECT_NE(m.find("Subject: Loan schedule\r\n"), std::string::npos);
    EXPECT_NE(m.find("filename=\"schedule.txt\""), std::string::npos);
    EXPECT_NE(m.find("YWI=\r\n"), std::string::npos);  // "ab"
    EXPECT_NE(m.find("--BOUNDARY--"), std::string::npos);
}

TEST_F(QtHostTest, AccelerometerPollsTheIioDeviceAndStops) {
    const std::string root = t.home.path() + "/iio";
    std::filesystem::create_directories(root + "/iio:device0");
    auto write = [&](const char* file, const char* text) { std::ofstream(root + "/iio:device0/" + file) << text << "\n"; };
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

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
