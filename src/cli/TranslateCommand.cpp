// translate [--timeout SECONDS] <from> <to> <text...>: one translation through the configured
// service; the whole request ends within the time-out (60 seconds unless given).
#include "cli/CliHttpClient.h"
#include "cli/Commands.h"
#include "converters/translator/GoogleTranslateLanguage.h"
#include "converters/translator/LocalApertium.h"
#include "converters/translator/TranslationService.h"
#include "converters/translator/TranslationText.h"
#include "foundation/BuildSettings.h"
#include "foundation/ServerText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

int translateUsage() {
    std::fprintf(stderr, "usage: pocketkit-cli translate [--timeout SECONDS] <from> <to> <text...>\n");
    return 2;
}

}  // namespace

int runTranslateCommand(const CommandArgs& given) {
    CommandArgs args = given;
    pk::HttpLimits limits = pk::TranslationService::kLimits;
    if (!args.empty() && args[0] == "--timeout") {
        char* end = nullptr;
        const double seconds = args.size() > 1 ? std::strtod(args[1].c_str(), &end) : 0;
        if (args.size() < 2 || args[1].empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0)
            return translateUsage();
        limits.deadlineSeconds = seconds;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 3) return translateUsage();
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
    const auto reply = pk::CliHttpClient::get(service->requestUrl(text, *from, *to), limits);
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
