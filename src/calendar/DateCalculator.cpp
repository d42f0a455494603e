#include "calendar/DateCalculator.h"

#include "calendar/MRKDateLib.h"
#include "foundation/CommonUI.h"
#include "foundation/RegionTime.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <unicode/datefmt.h>
#include <unicode/fpositer.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace pk {

namespace {

// The region whose date formats the calendar tools use: LC_ALL, then LC_TIME, then LANG.
icu::Locale timeLocale() { return icu::Locale(RegionTime::localeName().c_str()); }

// The day `months` calendar months after `day`; a day the target month lacks becomes its last.
CalendarDay addingMonths(const CalendarDay& day, int months) {
    const int index = day.year * 12 + (day.month - 1) + months;
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = index - year * 12 + 1;
    return CalendarDay{year, month, std::min(day.day, CalendarDay::daysInMonth(year, month))};
}

UDate noonOf(const CalendarDay& day) {
    return (static_cast<double>(day.dayNumber()) * 86400.0 + 43200.0) * 1000.0;
}

// The date formatter of the user's region for a style, made once per region and style.
icu::DateFormat* cachedFormat(icu::DateFormat::EStyle style) {
    thread_local std::map<std::pair<std::string, int>, std::unique_ptr<icu::DateFormat>> cache;
    const icu::Locale locale = timeLocale();
    auto& slot = cache[{locale.getName(), static_cast<int>(style)}];
    if (!slot) {
        slot.reset(icu::DateFormat::createDateInstance(style, locale));
        if (slot) slot->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    }
    return slot.get();
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::int64_t DateCalculator::daysBetween(const CalendarDay& from, const CalendarDay& to) {
    return to.daysSince(from);
}

DateBreakdown DateCalculator::breakdown(const CalendarDay& from, const CalendarDay& to) {
    DateBreakdown b;
    CalendarDay a = from, z = to;
    if (z < a) {
        std::swap(a, z);
        b.negative = true;
    }
    int years = z.year - a.year;
    while (years > 0 && addingMonths(a, 12 * years) > z) --years;
    int months = 0;
    while (addingMonths(a, 12 * years + months + 1) <= z) ++months;
    b.years = years;
    b.months = months;
    b.days = static_cast<int>(z.daysSince(addingMonths(a, 12 * years + months)));
    return b;
}

std::string DateCalculator::fillFormat(const std::string& format, std::initializer_list<long long> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string DateCalculator::breakdownText(const CalendarDay& from, const CalendarDay& to) {
    if (std::llabs(daysBetween(from, to)) < 30) return {};
    const DateBreakdown b = breakdown(from, to);
    const long long sign = b.negative ? -1 : 1;
    const std::int64_t months = b.months, days = b.days;
    if (b.years == 0)
        return TextPattern::format(
            "common",
            "({months, plural, one {# Month} other {# Months}} {days, plural, one {# Day} other {# Days}})",
            {{"months", sign * months}, {"days", days}});
    return TextPattern::format(
        "common",
        "({years, plural, one {# Year} other {# Years}} {months, plural, one {# Month} other "
        "{# Months}} {days, plural, one {# Day} other {# Days}})",
        {{"years", static_cast<std::int64_t>(sign * b.years)}, {"months", months}, {"days", days}});
}

std::string DateCalculator::daysText(std::int64_t days) {
    return CommonUI::newDecimalFormatter(0, 0).format(static_cast<double>(days));
}

std::int64_t DateCalculator::countFromText(const std::string& text) {
    const NumberFormatter formatter = CommonUI::newDecimalFormatter(0, 0);
    const std::string group = formatter.groupingSeparator();
    const std::string decimal = formatter.decimalSeparator();
    // One pass: grouping separators dropped, the decimal separator read as ".".
    std::string s;
    for (std::size_t i = 0; i < text.size();) {
        if (!group.empty() && group != decimal && text.compare(i, group.size(), group) == 0) {
            i += group.size();
        } else if (!decimal.empty() && text.compare(i, decimal.size(), decimal) == 0) {
            s += '.';
            i += decimal.size();
        } else {
            s += text[i++];
        }
    }
    // The whole part of a leading number, as a scanner reads it; anything else is 0.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
    std::int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (value > 100'000'000'000LL) return 0;  // beyond any calendar
        value = value * 10 + (s[i] - '0');
    }
    return minus ? -value : value;
}

CalendarDay DateCalculator::addingDays(const CalendarDay& base, std::int64_t count, bool subtract) {
    return base.addingDays(subtract ? -count : count);
}

std::string DateCalculator::weekdayName(const CalendarDay& day, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = locale.empty() ? timeLocale() : icu::Locale(locale.c_str());
    icu::SimpleDateFormat format(icu::UnicodeString("EEEE"), where, status);
    if (U_FAILURE(status)) return {};
    format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString text;
    format.format(noonOf(day), text);
    return utf8(text);
}

LunarSolarConversion DateCalculator::convertLunarSolar(const DateComponents& entered, bool solarToLunar,
                                                       bool leapMonth) {
    LunarSolarConversion c;
    c.input = entered;
    c.leapMonth = leapMonth && !solarToLunar;
    if (!solarToLunar && c.input.day > 30) {
        c.input.day = 30;
        c.inputChanged = true;
    }
    if (c.input.year < KoreanLunarCalendar::kFirstYear || c.input.year > KoreanLunarCalendar::kLastYear) {
        c.rangeAlert = true;
        c.leapMonth = false;
        c.input.year =
            std::clamp(c.input.year, KoreanLunarCalendar::kFirstYear, KoreanLunarCalendar::kLastYear);
        c.inputChanged = true;
    }
    // A Gregorian date picked for 29 February of a year that is no longer a leap year after
    // the clamp: the picker can only show real dates.
    if (solarToLunar && c.input.day > CalendarDay::daysInMonth(c.input.year, c.input.month)) {
        c.input.day = CalendarDay::daysInMonth(c.input.year, c.input.month);
        c.inputChanged = true;
    }
    const unsigned type =
        solarToLunar ? KoreanLunarCalendar::kSolarToLunar : KoreanLunarCalendar::kLunarToSolar;
    c.result = MRKDateLib::lunarCalcWithComponents(c.input, type, c.leapMonth ? 1 : 0);
    if (!c.result) {
        c.leapAlert = true;
        c.leapMonth = false;
        c.result = MRKDateLib::lunarCalcWithComponents(c.input, type, 0);
    }
    return c;
}

std::string DateCalculator::stringFromDay(const CalendarDay& day, DayStyle style) {
    const auto icuStyle = style == DayStyle::Full    ? icu::DateFormat::kFull
                          : style == DayStyle::Short ? icu::DateFormat::kShort
                                                     : icu::DateFormat::kMedium;
    icu::DateFormat* format = cachedFormat(icuStyle);
    if (!format) return day.isoString();
    icu::UnicodeString text;
    format->format(noonOf(day), text);
    return utf8(text);
}

std::string DateCalculator::stringFromLunarDate(const DateComponents& lunar) {
    if (Strings::preferredLanguage() == "ko") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", lunar.year, lunar.month, lunar.day);
        return buf;
    }
    const int month = std::clamp(lunar.month, 1, 12);
    const int lastDay = CalendarDay::daysInMonth(lunar.year, month);
    const CalendarDay proxy{lunar.year, month, std::clamp(lunar.day, 1, lastDay)};
    // The medium style, as MRKDateLib::stringFromDate writes days.
    if (proxy.day == lunar.day && month == lunar.month) return stringFromDay(proxy, DayStyle::Medium);
    // Day 30 of a month that has no such Gregorian day: format a day of the same month and put
    // the lunar day's number where the day stands.
    icu::DateFormat* format = cachedFormat(icu::DateFormat::kMedium);
    if (!format) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", lunar.year, lunar.month, lunar.day);
        return buf;
    }
    icu::UnicodeString text;
    icu::FieldPositionIterator fields;
    UErrorCode status = U_ZERO_ERROR;
    format->format(noonOf(proxy), text, &fields, status);
    icu::FieldPosition field;
    while (U_SUCCESS(status) && fields.next(field)) {
        if (field.getField() != UDAT_DATE_FIELD) continue;
        icu::UnicodeString day;
        if (const icu::NumberFormat* digits = format->getNumberFormat())
            digits->format(static_cast<int32_t>(lunar.day), day);
        else
            day = icu::UnicodeString::fromUTF8(std::to_string(lunar.day));
        text.replace(field.getBeginIndex(), field.getEndIndex() - field.getBeginIndex(), day);
        break;
    }
    return utf8(text);
}

}  // namespace pk
