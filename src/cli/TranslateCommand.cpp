// translate <from> <to> <text...>: one translation through the configured service.
#define CPPHTTPLIB_OPENSSL_SUPPORT  // https servers; the packaged library is built with it
#include "cli/Commands.h"
#include "converters/translator/GoogleTranslateLanguage.h"
#include "converters/translator/LocalApertium.h"
#include "converters/translator/TranslationService.h"
#include "converters/translator/TranslationText.h"
#include "foundation/BuildSettings.h"
#include "foundation/ServerText.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace {

// A blocking GET of a full address, in the shape the host's GET reports.
pk::HttpResponse blockingGet(const std::string& url, double timeoutSeconds) {
    pk::HttpResponse r;
    const size_t schemeEnd = url.find("://");
    const size_t pathStart = url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    const std::string origin = url.substr(0, pathStart);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    httplib::Client client(origin);
    const auto seconds = static_cast<time_t>(timeoutSeconds);
    client.set_connection_timeout(seconds, 0);
    client.set_read_timeout(seconds, 0);
    client.set_follow_location(false);
    auto result = client.Get(path);
    if (!result) {
        r.error = httplib::to_string(result.error());
        return r;
    }
    r.status = result->status;
    r.body = result->body;
    return r;
}

}  // namespace

int runTranslateCommand(const CommandArgs& args) {
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: pocketkit-cli translate <from> <to> <text...>\n");
        return 2;
    }
    const pk::GoogleTranslateLanguage table("en");
    for (const std::string& code : {args[0], args[1]}) {
        if (!table.languageCodeAvailable(code)) {
            std::fprintf(stderr, "translate: unknown language code '%s'\n", code.c_str());
            return 1;
        }
    }
    std::string text;
    for (size_t i = 2; i < args.size(); ++i) text += (i > 2 ? " " : "") + args[i];

    const std::string serviceName = pk::configuredTranslationServiceName();
    std::string server = pk::BuildSettings::fromEnvironment().translationServer;
    auto probe = pk::makeTranslationService(serviceName, "localhost");
    if (!probe) {
        std::fprintf(stderr, "translate: unknown translation service '%s' (apertium or ajax)\n",
                     serviceName.c_str());
        return 1;
    }
    if (server.empty()) {
        if (probe->kind() != "apertium") {
            std::fprintf(stderr, "translate: no translation server is set (POCKETKIT_TRANSLATION_SERVER)\n");
            return 1;
        }
        std::string why;
        server = pk::LocalApertium::sharedBaseUrl(&why);
        if (server.empty()) {
            std::fprintf(stderr, "translate: %s\n", why.c_str());
            return 1;
        }
    }
    auto service = pk::makeTranslationService(serviceName, server);
    const auto from = service->serviceCode(args[0]);
    const auto to = service->serviceCode(args[1]);
    if (!from || !to) {
        std::fprintf(stderr, "translate: the %s service has no code for '%s'\n", service->kind().c_str(),
                     (!from ? args[0] : args[1]).c_str());
        return 1;
    }
    std::string failure;
    service->setLog([&failure](const std::string& line) { failure = line; });
    const auto reply =
        blockingGet(service->requestUrl(text, *from, *to), pk::TranslationService::kTimeoutSeconds);
    const auto translated = service->readReply(reply);
    if (!translated) {
        // The service's own words, when its reply carries them (APy's "explanation").
        std::string detail = reply.error;
        const auto body = nlohmann::json::parse(reply.body, nullptr, false);
        for (const char* key : {"explanation", "responseDetails"})
            if (detail.empty() && body.is_object() && body.contains(key) && body[key].is_string())
                detail = body[key].get<std::string>();
        // The server's words reach the terminal without its control characters.
        detail = pk::ServerText::forDisplay(detail, pk::ServerText::Lines::Join);
        std::fprintf(stderr, "translate: %s%s%s\n", failure.c_str(), detail.empty() ? "" : " ",
                     detail.c_str());
        return 1;
    }
    std::cout << pk::ServerText::forDisplay(pk::displayTranslation(*translated)) << "\n";
    return 0;
}
