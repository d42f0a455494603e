#include "foundation/RegionTime.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace pk {

namespace {

// The short time styles of the regions the application is most often started in, so the status
// bar's clock on the first frame needs none of ICU's locale, calendar and time zone data (several
// megabytes touched). Each entry writes exactly what ICU's short time style writes for the region
// (the tests compare them); other regions go to ICU.
//   h / hh  hour 1-12, H / HH  hour 0-23 (doubled: two digits), mm  minutes, a  day period.
struct BuiltInStyle {
    const char* region;
    const char* pattern;
    const char* am;
    const char* pm;
};
constexpr BuiltInStyle kBuiltInStyles[] = {
    {"en_US", "h:mm a", "AM", "PM"},     {"en_GB", "HH:mm", "", ""}, {"de_DE", "HH:mm", "", ""},
    {"fr_FR", "HH:mm", "", ""},          {"es_ES", "H:mm", "", ""},  {"it_IT", "HH:mm", "", ""},
    {"ko_KR", "a h:mm", "오전", "오후"},
};

const BuiltInStyle* builtInStyle(const std::string& region) {
    for (const auto& style : kBuiltInStyles)
        if (region == style.region) return &style;
    return nullptr;
}

std::string format(const BuiltInStyle& style, double instant) {
    const std::time_t seconds = static_cast<std::time_t>(std::floor(instant));
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) return {};
    std::string out;
    const auto number = [&out](int value, bool twoDigits) {
        if (twoDigits && value < 10) out += '0';
        out += std::to_string(value);
    };
    for (const char* p = style.pattern; *p;) {
        const char c = *p;
        size_t run = 1;
        while (p[run] == c) ++run;
        if (c == 'h')
            number(local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12, run > 1);
        else if (c == 'H')
            number(local.tm_hour, run > 1);
        else if (c == 'm')
            number(local.tm_min, run > 1);
        else if (c == 'a')
            out += local.tm_hour < 12 ? style.am : style.pm;
        else
            out.append(p, run);
        p += run;
    }
    return out;
}

}  // namespace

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
    if (const BuiltInStyle* style = builtInStyle(localeName())) return format(*style, instant);
    return icuShortTime(instant);
}

std::string RegionTime::icuShortTime(double instant) {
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

bool RegionTime::hasBuiltInStyle() { return builtInStyle(localeName()) != nullptr; }

bool RegionTime::usesTwentyFourHours() {
    if (const BuiltInStyle* style = builtInStyle(localeName())) return std::strchr(style->pattern, 'H');
    return icuUsesTwentyFourHours();
}

bool RegionTime::icuUsesTwentyFourHours() {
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
