#include "converters/translator/TranslationService.h"

#include "converters/translator/GoogleTranslateLanguage.h"
#include "converters/translator/TranslationText.h"
#include "foundation/PlistFile.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <map>

namespace pk {

namespace {

// Debian's iso-codes package; POCKETKIT_ISO_639_3 points elsewhere.
std::string iso639Path() {
    if (const char* p = std::getenv("POCKETKIT_ISO_639_3"); p && *p) return p;
    return "/usr/share/iso-codes/json/iso_639-3.json";
}

}  // namespace

std::optional<std::string> TranslationService::readReply(const HttpResponse& response) const {
    auto log = [this](const std::string& line) {
        if (log_)
            log_(line);
        else
            std::cerr << line << "\n";
    };
    if (!response.error.empty() || response.status == 0) {
        log("Could not connect to translate.");
        return std::nullopt;
    }
    // Only a successful reply carries a translation: a redirect or an error page whose body
    // looks like one is not taken.
    if (response.status < 200 || response.status > 299) {
        log("Response status: " + std::to_string(response.status));
        return std::nullopt;
    }
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    int status = response.status;
    if (reply.is_object()) {
        // APy's own errors carry "code" instead of "responseStatus".
        const auto it = reply.find("responseStatus");
        const auto code = reply.find("code");
        if (it != reply.end() && it->is_number_integer())
            status = it->get<int>();
        else if (code != reply.end() && code->is_number_integer())
            status = code->get<int>();
        if (status == 200) {
            const auto data = reply.find("responseData");
            if (data != reply.end() && data->is_object()) {
                const auto text = data->find("translatedText");
                if (text != data->end() && text->is_string())
                    return translateCharacters(text->get<std::string>());
            }
        }
    }
    log("Response status: " + std::to_string(status));
    return std::nullopt;
}

std::string TranslationService::normalizedBase(const std::string& address) {
    std::string base = address;
    if (base.find("://") == std::string::npos) base = "https://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string TranslationService::hostOf(const std::string& address) {
    const std::string base = normalizedBase(address);
    size_t start = base.find("://") + 3;
    size_t end = base.find_first_of("/?#", start);
    std::string authority = base.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

std::optional<std::string> GoogleTranslator::serviceCode(const std::string& platformCode) const {
    static const GoogleTranslateLanguage table("en");
    return table.googleCodeForLanguageCode(platformCode);
}

std::string GoogleTranslator::requestUrl(const std::string& text, const std::string& from,
                                         const std::string& to) const {
    return base_ + "/ajax/services/language/translate?v=1.0&langpair=" + percentEncodeQuery(from) + "%7C" +
           percentEncodeQuery(to) + "&q=" + percentEncodeQuery(text);
}

std::optional<std::string> ApertiumTranslator::iso639_3(const std::string& platformCode) {
    static const std::map<std::string, std::string> codes = [] {
        std::map<std::string, std::string> m;
        const auto bytes = readWholeFile(iso639Path());
        if (!bytes) return m;
        const nlohmann::json j = nlohmann::json::parse(*bytes, nullptr, false);
        if (!j.is_object() || !j.contains("639-3") || !j["639-3"].is_array()) return m;
        for (const auto& e : j["639-3"]) {
            if (!e.is_object() || !e.contains("alpha_3") || !e["alpha_3"].is_string()) continue;
            const std::string a3 = e["alpha_3"].get<std::string>();
            m.emplace(a3, a3);
            if (e.contains("alpha_2") && e["alpha_2"].is_string()) m[e["alpha_2"].get<std::string>()] = a3;
        }
        return m;
    }();
    if (!GoogleTranslateLanguage(std::string("en")).languageCodeAvailable(platformCode)) return std::nullopt;
    // Apertium's Norwegian is Bokmål; the Chinese scripts share one language.
    if (platformCode == "no") return std::string("nob");
    std::string base = platformCode.substr(0, platformCode.find('-'));
    const auto it = codes.find(base);
    if (it == codes.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ApertiumTranslator::serviceCode(const std::string& platformCode) const {
    return iso639_3(platformCode);
}

std::string ApertiumTranslator::requestUrl(const std::string& text, const std::string& from,
                                           const std::string& to) const {
    return base_ + "/translate?langpair=" + percentEncodeQuery(from) + "%7C" + percentEncodeQuery(to) +
           "&q=" + percentEncodeQuery(text) + "&markUnknown=no&format=txt";
}

std::unique_ptr<TranslationService> makeTranslationService(const std::string& serviceName,
                                                           const std::string& serverBase) {
    if (serviceName.empty() || serviceName == "apertium")
        return std::make_unique<ApertiumTranslator>(serverBase);
    if (serviceName == "ajax") return std::make_unique<GoogleTranslator>(serverBase);
    return nullptr;
}

std::string configuredTranslationServiceName() {
    if (const char* v = std::getenv("POCKETKIT_TRANSLATION_SERVICE"); v && *v) return v;
    return "apertium";
}

std::string configuredReachabilityHost(const std::string& serverBase) {
    if (const char* v = std::getenv("POCKETKIT_TRANSLATION_REACHABILITY_HOST"); v && *v) return v;
    return TranslationService::hostOf(serverBase);
}

}  // namespace pk
