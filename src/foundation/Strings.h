#pragma once
// User-visible texts, looked up by their English text (or a symbolic key) in a named string
// table of the user's first preferred language. A key without a translation shows as itself. A
// language whose tables cover only some screens lists them in <lang>/screens.json of the tables'
// folder (Resources::stringsDir(); built from the header of the language's gettext file), and
// every other screen shows in English as a whole (the screen on top decides).

#include <string>

namespace pk {

class Strings {
public:
    static std::string tr(const std::string& table, const std::string& key);
    static std::string tr(const std::string& key) { return tr("common", key); }
    // Whether the table of the current language has its own text for the key.
    static bool has(const std::string& table, const std::string& key);

    // The first preferred language ("en", "it", "ko", "zh-Hans", ...), from LANGUAGE, then
    // LC_ALL, LC_MESSAGES and LANG; "en" when none is set.
    static std::string preferredLanguage();
    // Overrides the language (tests, front ends); an empty text goes back to the environment.
    static void setLanguage(const std::string& language);
    // Drops the loaded tables (after a language or resource change).
    static void reset();
    // Called with every text a look-up returns, on the thread of the look-up (the front end loads
    // a font the text needs); null for none.
    using TextObserver = void (*)(const std::string& text);
    static void setTextObserver(TextObserver observer);
};

}  // namespace pk
