#include "foundation/Strings.h"

#include "foundation/MissingStrings.h"
#include "foundation/TextPattern.h"

#include "foundation/Resources.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace pk {

namespace {

struct State {
    std::mutex mutex;
    std::string language;                                              // override
    std::map<std::string, std::map<std::string, std::string>> tables;  // "lang/table" -> texts
    // The missing-translation report: its folder (empty: off) and the lines written so far.
    bool reportRead = false;
    std::string reportDir;
    std::set<std::tuple<std::string, std::string, std::string, std::string>> reported;
    std::function<std::string()> screenSource;
    // Per language, the screens its tables cover (no entry read yet; nullopt: every screen).
    std::map<std::string, std::optional<std::set<std::string>>> coveredScreens;
};

State& state() {
    static State s;
    return s;
}

std::atomic<Strings::TextObserver> textObserver{nullptr};

std::string languageFromLocaleName(std::string v) {
    if (v.empty() || v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return "";
    auto cut = v.find_first_of(".@");
    if (cut != std::string::npos) v.resize(cut);
    std::string lang = v.substr(0, v.find('_'));
    std::string region = v.find('_') != std::string::npos ? v.substr(v.find('_') + 1) : "";
    if (lang == "zh") return (region == "TW" || region == "HK" || region == "MO") ? "zh-Hant" : "zh-Hans";
    if (lang == "pt" && region == "PT") return "pt-PT";
    return lang;
}

std::string environmentLanguage() {
    if (const char* l = std::getenv("LANGUAGE"); l && *l) {
        std::string first(l);
        first = first.substr(0, first.find(':'));
        if (auto lang = languageFromLocaleName(first); !lang.empty()) return lang;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) {
            auto lang = languageFromLocaleName(v);
            return lang.empty() ? "en" : lang;
        }
    }
    return "en";
}

const std::map<std::string, std::string>& table(State& s, const std::string& lang, const std::string& name) {
    const std::string id = lang + "/" + name;
    auto it = s.tables.find(id);
    if (it != s.tables.end()) return it->second;
    std::map<std::string, std::string> texts;
    std::ifstream in(Resources::stringsDir() + "/" + lang + "/" + name + ".json");
    if (in) {
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_object())
            for (auto& [k, v] : j.items())
                if (v.is_string()) texts.emplace(k, v.get<std::string>());
    }
    return s.tables.emplace(id, std::move(texts)).first->second;
}

std::string currentScreen(State& s) {
    std::string screen = s.screenSource ? s.screenSource() : std::string();
    return screen.empty() ? "MainViewController" : screen;
}

// A language whose tables cover only some screens lists them in <lang>/screens.json;
// every other screen shows in English as a whole, so that no screen mixes two languages. A
// language without that file covers every screen.
const std::optional<std::set<std::string>>& coveredScreens(State& s, const std::string& lang) {
    auto it = s.coveredScreens.find(lang);
    if (it != s.coveredScreens.end()) return it->second;
    std::optional<std::set<std::string>> screens;
    std::ifstream in(Resources::stringsDir() + "/" + lang + "/screens.json");
    if (in) {
        screens.emplace();
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (j.is_array())
            for (const auto& v : j)
                if (v.is_string()) screens->insert(v.get<std::string>());
    }
    return s.coveredScreens.emplace(lang, std::move(screens)).first->second;
}

// The language the screen on top is shown in.
std::string screenLanguage(State& s, const std::string& lang) {
    if (lang == "en") return lang;
    const auto& screens = coveredScreens(s, lang);
    if (!screens || screens->count(currentScreen(s))) return lang;
    return "en";
}

// Adds a line to the report of `lang` the first time this key is missed on this screen.
void report(State& s, const std::string& lang, const std::string& tableName, const std::string& key) {
    if (lang == "en" && MissingStrings::isEnglishText(key)) return;
    const std::string screen = currentScreen(s);
    if (!s.reported.emplace(lang, tableName, key, screen).second) return;
    std::string escaped;
    for (char c : key) {
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    std::ofstream out(s.reportDir + "/" + lang + ".tsv", std::ios::app);
    out << tableName << '\t' << escaped << '\t' << screen << '\n';
}

void readReportDir(State& s) {
    if (s.reportRead) return;
    s.reportRead = true;
    if (const char* dir = std::getenv("POCKETKIT_MISSING_STRINGS"); dir && *dir) s.reportDir = dir;
}

}  // namespace

std::string Strings::preferredLanguage() {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (!s.language.empty()) return s.language;
    }
    return environmentLanguage();
}

void Strings::setLanguage(const std::string& language) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.language = language;
}

void Strings::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.tables.clear();
    s.coveredScreens.clear();
}

void Strings::setTextObserver(TextObserver observer) { textObserver = observer; }

std::string Strings::tr(const std::string& tableName, const std::string& key) {
    const std::string preferred = preferredLanguage();
    std::string text = [&] {
        State& s = state();
        std::lock_guard lock(s.mutex);
        const std::string lang = screenLanguage(s, preferred);
        const auto& t = table(s, lang, tableName);
        if (auto it = t.find(key); it != t.end()) return it->second;
        readReportDir(s);
        if (!s.reportDir.empty()) report(s, lang, tableName, key);
        if (lang != "en") {
            const auto& en = table(s, "en", tableName);
            if (auto it = en.find(key); it != en.end()) return it->second;
        }
        return key;
    }();
    if (TextObserver observer = textObserver) observer(text);
    return text;
}

bool Strings::has(const std::string& tableName, const std::string& key) {
    const std::string preferred = preferredLanguage();
    State& s = state();
    std::lock_guard lock(s.mutex);
    return table(s, screenLanguage(s, preferred), tableName).count(key) != 0;
}

void MissingStrings::setScreenSource(std::function<std::string()> source) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.screenSource = std::move(source);
}

void MissingStrings::setReportDir(const std::string& dir) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.reportRead = true;
    s.reportDir = dir;
    s.reported.clear();
}

bool MissingStrings::isEnglishText(const std::string& key) {
    bool hump = false, lower = false;
    for (unsigned char c : key) {
        if (!std::isalnum(c) && c != '_' && c != '.') return true;  // spaces, punctuation, placeholders
        if (c == '_' || std::isdigit(c)) hump = true;
        if (lower && std::isupper(c)) hump = true;
        lower = std::islower(c) != 0;
    }
    return !hump;
}

std::string TextPattern::fill(const std::string& pattern, std::initializer_list<Arg> args) {
    // The plural rules of the language the screen is shown in.
    const std::string preferred = Strings::preferredLanguage();
    std::string lang;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        lang = screenLanguage(s, preferred);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::MessageFormat message(icu::UnicodeString::fromUTF8(pattern), icu::Locale(lang.c_str()), status);
    if (U_FAILURE(status)) return pattern;
    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> values;
    for (const Arg& a : args) {
        names.push_back(icu::UnicodeString::fromUTF8(a.name));
        if (auto* i = std::get_if<std::int64_t>(&a.value))
            values.emplace_back(static_cast<int64_t>(*i));
        else if (auto* d = std::get_if<double>(&a.value))
            values.emplace_back(*d);
        else
            values.emplace_back(icu::UnicodeString::fromUTF8(std::get<std::string>(a.value)));
    }
    icu::UnicodeString out;
    message.format(names.data(), values.data(), static_cast<int32_t>(values.size()), out, status);
    if (U_FAILURE(status)) return pattern;
    std::string text;
    out.toUTF8String(text);
    return text;
}

std::string TextPattern::format(const std::string& tableName, const std::string& key,
                                std::initializer_list<Arg> args) {
    return fill(Strings::tr(tableName, key), args);
}

}  // namespace pk
