// The AJAX protocol through the desktop host's real asynchronous GET, against a loopback
// server: the request line, the reply's references, and each failure as an empty translation
// with no alert left up.
#include "TranslatorMainViewController.h"
#include "foundation/DesktopHostOptions.h"
#include "foundation/testing/LoopbackServer.h"
#include "foundation/testing/TestContext.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <mutex>
#include <thread>

using namespace pk;

namespace {

class Server {
public:
    Server() {
        server.Get("/ajax/services/language/translate", [this](const httplib::Request& req,
                                                               httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                target = req.target;
            }
            const std::string q = req.get_param_value("q");
            if (q == "forbidden") {
                res.set_content(R"({"responseData":null,"responseStatus":403})", "application/json");
            } else if (q == "broken") {
                res.status = 500;
                res.set_content("<html>Internal Server Error</html>", "text/html");
            } else if (q == "garbled") {
                res.set_content("{not json", "application/json");
            } else if (q == "moved") {
                // A redirect nowhere whose body reads like a translation.
                res.status = 301;
                res.set_content(R"({"responseData":{"translatedText":"Hola"},"responseStatus":200})",
                                "application/json");
            } else if (q == "escapes") {
                res.set_content(
                    R"({"responseData":{"translatedText":"\u001b[2Jrot&#27;\u0085\nzwei"},"responseStatus":200})",
                    "application/json");
            } else {
                res.set_content(
                    R"({"responseData":{"translatedText":"It&#39;s &quot;&#233;t&#233;&quot;"},"responseStatus":200})",
                    "application/json");
            }
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        test::waitUntilListening(server);
    }
    ~Server() {
        server.stop();
        thread.join();
    }
    std::string lastTarget() {
        std::lock_guard<std::mutex> lock(mutex);
        return target;
    }
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string target;
};

// Translates `text` and waits (bounded) until the "Translating ..." alert is down.
std::string translate(TranslatorViewController& tab, const std::string& text) {
    tab.sourceTextEdited(QString::fromStdString(text));
    tab.translateButton();
    QElapsedTimer clock;
    clock.start();
    while (tab.translating() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(tab.translating()) << text;
    return tab.targetText().toStdString();
}

}  // namespace

TEST(TranslatorHttp, AjaxProtocolThroughTheDesktopHost) {
    Server s;
    test::TestContext t;
    QtHost host{desktopHostOptions(t.paths)};
    AppContext ctx{host, t.settings, t.paths, t.build, {}};
    ctx.build.translationServer = "http://127.0.0.1:" + std::to_string(s.port);
    TranslatorMainViewController main(ctx);
    auto& tab = *main.translate();

    EXPECT_EQ(translate(tab, "a&b=c d"), "It's \"été\"");
    EXPECT_EQ(
        s.lastTarget(),
        "/ajax/services/language/translate?v=1.0&langpair=" +
            tab.languageList().googleCodeForLanguageCode(tab.sourceLanguageCode().toStdString()).value() +
            "%7C" +
            tab.languageList().googleCodeForLanguageCode(tab.targetLanguageCode().toStdString()).value() +
            "&q=a%26b%3Dc%20d");
    // What the screen shows has no control characters, decoded references included.
    EXPECT_EQ(translate(tab, "escapes"), "[2Jrot\nzwei");
    for (const char* failing : {"forbidden", "broken", "garbled", "moved"})
        EXPECT_EQ(translate(tab, failing), "") << failing;

    // A port nothing listens on any more (a fresh one: the host keeps connections alive).
    int closedPort = 0;
    {
        Server gone;
        closedPort = gone.port;
    }
    ctx.build.translationServer = "http://127.0.0.1:" + std::to_string(closedPort);
    EXPECT_EQ(translate(tab, "refused"), "");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
