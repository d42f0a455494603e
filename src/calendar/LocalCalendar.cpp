#include "calendar/LocalCalendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace pk {

namespace {

struct LocalTime {
    CalendarDay day;
    int secondsIntoDay = 0;
};

LocalTime localTimeAt(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return {CalendarDay{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday},
            tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec};
}

}  // namespace

CalendarDay LocalCalendar::dayContaining(double timeStamp) const {
    tzset();  // localtime_r does not look at TZ again by itself
    // Keep the conversion to time_t defined: no value, and nothing beyond some 30 million years.
    constexpr double kLimit = 1e15;
    if (!std::isfinite(timeStamp)) timeStamp = 0;
    timeStamp = std::clamp(timeStamp, -kLimit, kLimit);
    return localTimeAt(static_cast<std::time_t>(std::floor(timeStamp))).day;
}

double LocalCalendar::midnightOf(const CalendarDay& day) const {
    std::tm tm{};
    tm.tm_year = day.year - 1900;
    tm.tm_mon = day.month - 1;
    tm.tm_mday = day.day;
    tm.tm_isdst = -1;
    const std::time_t guess = mktime(&tm);  // also reads TZ
    if (guess != static_cast<std::time_t>(-1)) {
        const LocalTime lt = localTimeAt(guess);
        if (lt.day == day && lt.secondsIntoDay == 0) return static_cast<double>(guess);
    }
    // Midnight does not exist that day (a daylight-saving change skips it) or mktime could not
    // place it: find the first instant whose local day is not before the day. Local offsets lie
    // within a day of UTC, so the answer lies within these bounds.
    const std::time_t utcMidnight = static_cast<std::time_t>(day.dayNumber()) * 86400;
    std::time_t lo = utcMidnight - 2 * 86400;  // local day certainly before
    std::time_t hi = utcMidnight + 2 * 86400;  // local day certainly not before
    while (hi - lo > 1) {
        const std::time_t mid = lo + (hi - lo) / 2;
        if (localTimeAt(mid).day < day)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<double>(hi);
}

}  // namespace pk
