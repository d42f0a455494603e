#pragma once
// The translation services behind one interface: each builds the request address for a text
// and a language pair and reads the reply. Sending is the caller's: the app goes through the
// host's asynchronous GET, the command line through its own HTTP client.

#include "platform/HostServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pk {

struct BuildSettings;

using TranslationLog = std::function<void(const std::string&)>;

class TranslationService {
public:
    static constexpr double kTimeoutSeconds = 60;
    // A translation is a few kilobytes; a reply past this is not one.
    static constexpr std::int64_t kMaxReplyBytes = 256 * 1024;
    static constexpr HttpLimits kLimits{kTimeoutSeconds, kMaxReplyBytes};

    virtual ~TranslationService() = default;
    // "apertium" or "ajax".
    virtual std::string kind() const = 0;
    // The caption's English text (a key of the string table "common").
    virtual std::string caption() const = 0;
    // The service's code for a platform code of the language table, or none when the service
    // has no code for it.
    virtual std::optional<std::string> serviceCode(const std::string& platformCode) const = 0;
    // The full request address; `from` and `to` are service codes.
    virtual std::string requestUrl(const std::string& text, const std::string& from,
                                   const std::string& to) const = 0;

    // The translated text with its character references decoded, or none (with a log line).
    std::optional<std::string> readReply(const HttpResponse& response) const;

    // The base address with a scheme: a bare host gets https://; a trailing "/" is dropped.
    static std::string normalizedBase(const std::string& address);
    // The host part of an address ("https://h:8/x" -> "h").
    static std::string hostOf(const std::string& address);

    void setLog(TranslationLog log) { log_ = std::move(log); }

protected:
    explicit TranslationService(std::string base) : base_(normalizedBase(base)) {}
    std::string base_;
    TranslationLog log_;
};

// The AJAX language service's protocol (v=1.0, two-letter codes).
class GoogleTranslator : public TranslationService {
public:
    explicit GoogleTranslator(std::string base) : TranslationService(std::move(base)) {}
    std::string kind() const override { return "ajax"; }
    std::string caption() const override { return "Powered by Google Translate"; }
    std::optional<std::string> serviceCode(const std::string& platformCode) const override;
    std::string requestUrl(const std::string& text, const std::string& from,
                           const std::string& to) const override;
};

// Apertium's APy server: ISO 639-3 codes, the same reply shape.
class ApertiumTranslator : public TranslationService {
public:
    explicit ApertiumTranslator(std::string base) : TranslationService(std::move(base)) {}
    std::string kind() const override { return "apertium"; }
    std::string caption() const override { return "Powered by Apertium"; }
    std::optional<std::string> serviceCode(const std::string& platformCode) const override;
    std::string requestUrl(const std::string& text, const std::string& from,
                           const std::string& to) const override;

    // ISO 639-3 code of a platform code, from iso-codes' table ("en" -> "eng", "no" -> "nob").
    static std::optional<std::string> iso639_3(const std::string& platformCode);
};

// The configured service: TRANSLATION_SERVICE ("apertium", the default, or "ajax") at
// `serverBase`; none for an unknown service name.
std::unique_ptr<TranslationService> makeTranslationService(const std::string& serviceName,
                                                           const std::string& serverBase);

// TRANSLATION_SERVICE and TRANSLATION_REACHABILITY_HOST from the environment
// (POCKETKIT_<NAME>), like the other build settings.
std::string configuredTranslationServiceName();
std::string configuredReachabilityHost(const std::string& serverBase);

}  // namespace pk
