#include "planners/AlarmRules.h"

#include "foundation/RegionTime.h"
#include "foundation/Strings.h"
#include "planners/BlossomCalendarPlate.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace pk {

namespace {

constexpr std::array<int, AlarmRules::kSnoozeChoices> kSnoozeMinutes = {0, 2, 5, 10, 15, 20, 30};

std::time_t toTimeT(double instant) {
    constexpr double kLimit = 1e13;
    if (!std::isfinite(instant)) instant = 0;
    return static_cast<std::time_t>(std::floor(std::clamp(instant, -kLimit, kLimit)));
}

icu::Locale regionLocale() { return icu::Locale(RegionTime::localeName().c_str()); }

}  // namespace

std::string AlarmRules::shortTimeText(double instant) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, regionLocale()));
    if (!format) {
        const auto t = localTime(instant);
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
        return buf;
    }
    icu::UnicodeString text;
    format->format(static_cast<UDate>(std::floor(instant)) * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string AlarmRules::shortMonthName(int month) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(regionLocale(), status);
    int32_t count = 0;
    const icu::UnicodeString* names = U_SUCCESS(status)
                                          ? symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE,
                                                              icu::DateFormatSymbols::ABBREVIATED)
                                          : nullptr;
    std::string out;
    if (names && month >= 1 && month <= count) names[month - 1].toUTF8String(out);
    return out;
}

std::string AlarmRules::amPmText(bool pm) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(regionLocale(), status);
    int32_t count = 0;
    const icu::UnicodeString* marks = U_SUCCESS(status) ? symbols.getAmPmStrings(count) : nullptr;
    std::string out;
    if (marks && count == 2) marks[pm ? 1 : 0].toUTF8String(out);
    return out.empty() ? (pm ? "PM" : "AM") : out;
}

int AlarmRules::snoozeMinutes(int snoozeID) {
    if (snoozeID < 0 || snoozeID >= kSnoozeChoices) return 0;
    return kSnoozeMinutes[static_cast<size_t>(snoozeID)];
}

std::string AlarmRules::snoozeLabel(int snoozeID) {
    const int m = snoozeMinutes(snoozeID);
    return m == 0 ? "Never" : std::to_string(m) + " Minutes";
}

const std::array<AlarmSound, AlarmRules::kSoundCount>& AlarmRules::sounds() {
    static const std::array<AlarmSound, kSoundCount> kSounds = {{
        {"African Drums", "multibeat.mp3"},
        {"Baby", "babycrying.mp3"},
        {"Battle WWII", "battle.mp3"},
        {"Birds", "birds.mp3"},
        {"Country Jingle", "country.mp3"},
        {"Cuckoo", "cuckoo.mp3"},
        {"Digital", "digital.mp3"},
        {"Drum and percussion", "drumandpercussion.mp3"},
        {"Electronic", "electronic.mp3"},
        {"Electronic - High pitched", "highpitch.mp3"},
        {"Electronic - Three variations", "electronicascending.mp3"},
        {"Fantasy", "fantasy.mp3"},
        {"Golf swing", "golf.mp3"},
        {"High screech", "highscreech.mp3"},
        {"Hip Hop Beat with FX", "bebobbeat.mp3"},
        {"Hits Woody Big", "hitswoodybig.mp3"},
        {"Jungle", "jungle.mp3"},
        {"Applause", "applause.mp3"},
        {"Old Clock", "oldstyle.mp3"},
        {"Rain pouring with thunder", "rain.mp3"},
        {"Rooster", "rooster.mp3"},
        {"School Bell", "schoolbell.mp3"},
    }};
    return kSounds;
}

const std::array<AlarmSound, 3>& AlarmRules::backgroundSounds() {
    static const std::array<AlarmSound, 3> kBackground = {{
        {"Cuckoo", "cuckoo_bg.caf"},
        {"Fantasy", "fantasy_bg.caf"},
        {"School Bell", "schoolbell_bg.caf"},
    }};
    return kBackground;
}

AlarmLocalTime AlarmRules::localTime(double instant) {
    tzset();
    const std::time_t t = toTimeT(instant);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday + 1};
}

double AlarmRules::instantOf(int year, int month, int day, int hour, int minute, int second) {
    tzset();
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<double>(mktime(&tm));
}

std::optional<double> AlarmRules::nextRing(const AlarmRecord& alarm, double now, bool ignoreEnabled) {
    if ((!alarm.enabled && !ignoreEnabled) || !alarm.time) return std::nullopt;
    const AlarmLocalTime n = localTime(now);
    const AlarmLocalTime a = localTime(*alarm.time);
    // An alarm set for the current minute has passed: it would ring at once otherwise.
    const bool passed = a.hour < n.hour || (a.hour == n.hour && n.minute >= a.minute);
    int addDays = 0;
    if (!alarm.repeats()) {
        if (passed) addDays = 1;
    } else if (passed || !alarm.repeat[static_cast<size_t>(n.weekday - 1)]) {
        // Walk forward to the next chosen weekday, at most a week.
        addDays = -1;
        for (int k = 1; k <= 7; ++k) {
            if (alarm.repeat[static_cast<size_t>((n.weekday - 1 + k) % 7)]) {
                addDays = k;
                break;
            }
        }
        if (addDays < 0) return std::nullopt;
    }
    return instantOf(n.year, n.month, n.day + addDays, a.hour, a.minute, 0);
}

std::optional<NextAlarm> AlarmRules::getAlarmTime(const std::vector<AlarmRecord>& alarms, double now) {
    std::optional<NextAlarm> best;
    for (size_t i = 0; i < alarms.size(); ++i) {
        const auto date = nextRing(alarms[i], now);
        if (date && (!best || *date < best->date)) best = NextAlarm{*date, static_cast<int>(i)};
    }
    return best;
}

double AlarmRules::storedDateForSave(double chosen, double now) {
    const AlarmLocalTime n = localTime(now);
    const AlarmLocalTime c = localTime(chosen);
    const bool ahead = c.hour > n.hour || (c.hour == n.hour && c.minute > n.minute);
    return instantOf(n.year, n.month, n.day + (ahead ? 0 : 1), c.hour, c.minute, 0);
}

bool AlarmRules::turnOffPastNonRepeatingAlarms(std::vector<AlarmRecord>& alarms, double now) {
    bool changed = false;
    for (auto& a : alarms) {
        if (!a.enabled || a.repeats() || !a.time) continue;
        const double minuteStart = *a.time - std::fmod(std::fmod(*a.time, 60) + 60, 60);
        if (minuteStart < now) {
            a.enabled = false;
            changed = true;
        }
    }
    return changed;
}

std::array<std::string, 7> AlarmRules::shortWeekdayNames() {
    return BlossomCalendarPlate::shortWeekdayNames();
}

std::string AlarmRules::repeatSummary(const std::array<bool, 7>& days, const std::string& none) {
    const int count = static_cast<int>(std::count(days.begin(), days.end(), true));
    if (count == 7) return Strings::tr("common", "Everyday");
    if (count == 0) return none;
    if (count == 2 && days[0] && days[6]) return Strings::tr("common", "Weekends");
    if (count == 5 && !days[0] && !days[6]) return Strings::tr("common", "Weekdays");
    const auto names = shortWeekdayNames();
    std::string out;
    for (size_t i = 0; i < 7; ++i)
        if (days[i]) out += names[i] + " ";
    return out;
}

const std::array<const char*, 6>& AlarmRules::presetTitles() {
    static const std::array<const char*, 6> kTitles = {"Set Time",   "10 Minutes", "15 Minutes",
                                                       "20 Minutes", "30 Minutes", "1 Hour"};
    return kTitles;
}

double AlarmRules::presetDate(int preset, double now) {
    static const std::array<int, 6> kMinutes = {0, 10, 15, 20, 30, 60};
    if (preset < 0 || preset >= 6) return now;
    return now + kMinutes[static_cast<size_t>(preset)] * 60.0;
}

}  // namespace pk
