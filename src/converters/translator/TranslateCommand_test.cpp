// pocketkit-cli translate against a loopback server speaking both services' protocols.
#include "foundation/testing/CliRun.h"
#include "foundation/testing/HostileServer.h"
#include "foundation/testing/LoopbackServer.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

class TranslateServer {
public:
    TranslateServer() {
        auto reply = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                lastTarget = req.target;
            }
            const std::string q = req.get_param_value("q");
            if (q == "fail") {
                res.set_content(R"({"responseData":null,"responseDetails":"no","responseStatus":403})",
                                "application/json");
            } else if (q == "escapes") {
                res.set_content(
                    R"({"responseData":{"translatedText":"\u001b]0;pwned\u0007\u001b[2Jrot\u009b\nzwei"},"responseStatus":200})",
                    "application/json");
            } else if (q == "loud-failure") {
                res.status = 400;
                res.set_content(R"({"code":400,"explanation":"\u001b[31mbad\r\nFAKE LINE"})",
                                "application/json");
            } else if (q == "moved") {
                // A redirect whose body reads like a translation.
                res.status = 301;
                res.set_header("Location", "/elsewhere");
                res.set_content(R"({"responseData":{"translatedText":"Hola"},"responseStatus":200})",
                                "application/json");
            } else {
                res.set_content(
                    R"({"responseData":{"translatedText":"&quot;Hola&quot; &amp; t&#250;"},"responseStatus":200})",
                    "application/json");
            }
        };
        server.Get("/ajax/services/language/translate", reply);
        server.Get("/translate", reply);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        pk::test::waitUntilListening(server);
    }
    ~TranslateServer() {
        server.stop();
        thread.join();
    }
    std::string target() {
        std::lock_guard<std::mutex> lock(mutex);
        return lastTarget;
    }
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string lastTarget;
};

pk::test::CliResult translate(const std::string& service, const std::string& server,
                              const std::string& arguments) {
    return pk::test::runCliCapturingErrors("env POCKETKIT_TRANSLATION_SERVICE=" + service +
                                               " POCKETKIT_TRANSLATION_SERVER=" + server + " " +
                                               pk::test::requiredEnv("POCKETKIT_CLI"),
                                           "translate " + arguments);
}

TEST(TranslateCommand, BothProtocolsPrintTheShownText) {
    TranslateServer s;
    const std::string base = "http://127.0.0.1:" + std::to_string(s.port);

    auto r = translate("ajax", base, "en zh-Hans 'a&b=c'  d");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\"Hola\" & tú\n");
    EXPECT_EQ(s.target(), "/ajax/services/language/translate?v=1.0&langpair=en%7Czh-CN&q=a%26b%3Dc%20d");

    r = translate("apertium", base, "no es Hei");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\"Hola\" & tú\n");
    EXPECT_EQ(s.target(), "/translate?langpair=nob%7Cspa&q=Hei&markUnknown=no&format=txt");
}

// What the server writes reaches the terminal without control characters: the translation
// keeps its lines, the service's explanation stays on the one line of the error.
TEST(TranslateCommand, ServerTextLosesItsControlCharacters) {
    TranslateServer s;
    const std::string base = "http://127.0.0.1:" + std::to_string(s.port);
    auto r = translate("ajax", base, "en es escapes");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "]0;pwned[2Jrot\nzwei\n");
    r = translate("apertium", base, "en es loud-failure");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[31mbad FAKE LINE\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
}

TEST(TranslateCommand, FailuresExitWithStatus) {
    TranslateServer s;
    const std::string base = "http://127.0.0.1:" + std::to_string(s.port);
    const std::pair<std::string, int> cases[] = {
        {"en es fail", 1},   // the service says no
        {"en zz hello", 1},  // not in the table
        {"zh es hello", 1},
        {"en es", 2},  // no text
        {"", 2},
    };
    for (const auto& [args, status] : cases) {
        const auto r = translate("ajax", base, args);
        EXPECT_EQ(r.status, status) << args;
        EXPECT_EQ(r.out, "") << args;
    }
    // A redirect is not a translation, whatever its body says.
    const auto moved = translate("ajax", base, "en es moved");
    EXPECT_EQ(moved.status, 1);
    EXPECT_EQ(moved.out, "");
    // Nothing listens on the port once the server is gone.
    const int port = s.port;
    s.server.stop();
    EXPECT_EQ(translate("ajax", "http://127.0.0.1:" + std::to_string(port), "en es hello").status, 1);
    EXPECT_EQ(translate("other", "http://127.0.0.1:" + std::to_string(port), "en es hello").status, 1);
}

// Servers that never finish, send too much, drip or say nothing: the command ends with a
// clear error within its time-out (short here), prints no translation, and has read no more
// than a bounded part of what the server offered.
TEST(TranslateCommand, HostileServersEndWithAClearError) {
    pk::test::HostileServer hostile;
    const std::pair<const char*, const char*> cases[] = {
        {"/endless-body", "reply is too large"},
        {"/huge-length", "reply is too large"},
        {"/drip-body", "timed out"},
        {"/drip-headers", "timed out"},
        {"/silent", "timed out"},
        {"/moved", "Response status: 301"},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        const long long sentBefore = hostile.sent();
        const auto r = translate("ajax", hostile.url(path), "--timeout 1.5 en es hello");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(error), std::string::npos) << r.err;
        // An unlimited client takes gigabytes from the endless servers within the time-out.
        EXPECT_LT(hostile.sent() - sentBefore, 64LL * 1024 * 1024);
    }
    EXPECT_EQ(translate("ajax", hostile.url("/silent"), "--timeout 0 en es hello").status, 2);
}

}  // namespace
