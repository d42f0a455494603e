#include "foundation/RegionTime.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace pk {

std::string RegionTime::localeName() {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string name(value);
        if (auto cut = name.find_first_of(".@"); cut != std::string::npos) name.erase(cut);
        if (name.empty() || name == "C" || name == "POSIX") break;
        return name;
    }
    return "en_US";
}

std::string RegionTime::shortTime(double instant) {
    const std::string name = localeName();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(name.c_str())));
    if (!format) return {};
    icu::UnicodeString text;
    format->format(std::floor(instant) * 1000.0, text);
    // Newer ICU data puts a narrow no-break space before "AM"/"PM", which many fonts lack.
    text.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x202F)), icu::UnicodeString(u' '));
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool RegionTime::usesTwentyFourHours() {
    const std::string name = localeName();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(name.c_str())));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    if (!simple) return false;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // Hour fields: H and k count 0-23 / 1-24, h and K come with a day period.
    return pattern.indexOf(u'H') >= 0 || pattern.indexOf(u'k') >= 0;
}

}  // namespace pk
