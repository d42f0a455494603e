#include "planners/BlossomCalendarPlate.h"

#include "calendar/LocalCalendar.h"
#include "calendar/MRKDateLib.h"
#include "foundation/RegionTime.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pk {

namespace {

// The first day of the grid: the last Sunday of the month before, or day 1 when that month ends
// on a Saturday (the month then starts on a Sunday).
CalendarDay gridStart(int year, int month) {
    const CalendarDay first{year, month, 1};
    const CalendarDay lastOfPrevious = first.addingDays(-1);
    if (lastOfPrevious.weekday() == MRKDateLib::kSaturday) return first;
    return MRKDateLib::getLastWeekday(MRKDateLib::kSunday, lastOfPrevious.month, lastOfPrevious.year,
                                      LocalCalendar::current());
}

icu::Locale regionLocale() { return icu::Locale(RegionTime::localeName().c_str()); }

}  // namespace

int BlossomCalendarPlate::rowCount(int year, int month) {
    const auto lead = CalendarDay{year, month, 1}.daysSince(gridStart(year, month));
    const auto used = lead + CalendarDay::daysInMonth(year, month);
    return std::max(5, static_cast<int>((used + 6) / 7));
}

std::vector<BlossomPlateCell> BlossomCalendarPlate::cells(int year, int month, const CalendarDay& today,
                                                          const BlossomColoring& coloring) {
    std::vector<BlossomPlateCell> out;
    const int count = rowCount(year, month) * 7;
    out.reserve(static_cast<size_t>(count));
    CalendarDay d = gridStart(year, month);
    for (int i = 0; i < count; ++i, d = d.addingDays(1))
        out.push_back({d, d.month == month && d.year == year, d == today, coloring.colorOfDay(d)});
    return out;
}

std::string BlossomCalendarPlate::title(int year, int month, const std::string& language) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[32];
    if (language == "en" || language.rfind("en-", 0) == 0 || language.rfind("en_", 0) == 0)
        std::snprintf(buf, sizeof buf, "%s, %04d", kMonths[std::clamp(month, 1, 12) - 1], year);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d", year, month);
    return buf;
}

std::array<std::string, 7> BlossomCalendarPlate::shortWeekdayNames() {
    static const char* const kFallback[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> out;
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(regionLocale(), status);
    int32_t count = 0;
    const icu::UnicodeString* names = U_SUCCESS(status)
                                          ? symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE,
                                                                icu::DateFormatSymbols::ABBREVIATED)
                                          : nullptr;
    for (int i = 0; i < 7; ++i) {
        // ICU's array is indexed by UCAL_SUNDAY (1) ... UCAL_SATURDAY (7).
        if (names && count > i + 1)
            names[i + 1].toUTF8String(out[static_cast<size_t>(i)]);
        else
            out[static_cast<size_t>(i)] = kFallback[i];
    }
    return out;
}

// ---- paging ------------------------------------------------------------------------------------

BlossomCalendarPager::BlossomCalendarPager(const CalendarDay& today) {
    for (int i = 0; i < kPlates; ++i) {
        const CalendarDay first = CalendarDay::make(today.year, today.month + i - 2, 1);
        months_[static_cast<size_t>(i)] = {first.year, first.month};
    }
}

int BlossomCalendarPager::stepForDrag(double distance) {
    if (!std::isfinite(distance)) return 0;
    const double steps = std::round(std::clamp(distance / kStepDistance, -100.0, 100.0));
    return std::clamp(static_cast<int>(steps), -kMaxStep, kMaxStep);
}

void BlossomCalendarPager::rotate(int step) {
    step = std::clamp(step, -kMaxStep, kMaxStep);
    for (; step < 0; ++step) {
        Month m = months_.front();
        std::rotate(months_.begin(), months_.begin() + 1, months_.end());
        m.month += 6;
        if (m.month > 12) {
            m.month -= 12;
            ++m.year;
        }
        months_.back() = m;
    }
    for (; step > 0; --step) {
        Month m = months_.back();
        std::rotate(months_.rbegin(), months_.rbegin() + 1, months_.rend());
        if (m.month <= 6) {
            m.month += 6;
            --m.year;
        } else {
            m.month -= 6;
        }
        months_.front() = m;
    }
}

}  // namespace pk
