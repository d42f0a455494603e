#include "calendar/HolidayRows.h"

#include "calendar/DateCalculator.h"
#include "calendar/MRKDateLib.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <cstdio>

namespace pk {

std::string HolidayRows::fullDate(const CalendarDay& day) {
    return DateCalculator::stringFromDay(day, DateCalculator::DayStyle::Full);
}
std::string HolidayRows::shortDate(const CalendarDay& day) {
    return DateCalculator::stringFromDay(day, DateCalculator::DayStyle::Short);
}

std::string HolidayRows::sectionHeader(const std::string& countryName, int count) {
    std::string format = Strings::tr("holidays", "%@ (%d)");
    std::string out;
    bool nameDone = false, countDone = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@' && !nameDone) {
            out += countryName;
            nameDone = true;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && !countDone) {
            out += std::to_string(count);
            countDone = true;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

HolidayRow HolidayRows::rowFor(const HolidayEntry& entry, const CalendarDay& today, bool showLunarDate) {
    HolidayRow row;
    row.title = entry.title;
    if (!entry.date) {
        row.notice = true;
        return row;
    }
    const CalendarDay d = *entry.date;
    row.daysFromToday = static_cast<long long>(today.daysSince(d));
    char buf[32];
    std::snprintf(buf, sizeof buf, "D%+lld", row.daysFromToday);
    row.countdown = buf;
    row.fullDate = fullDate(d);
    if (entry.originalDate)
        row.movedFrom =
            TextPattern::format("holiday", "* Moved from {date}", {{"date", shortDate(*entry.originalDate)}});
    if (showLunarDate) {
        if (auto lunar = MRKDateLib::lunarDateWithGregorianDate(d))
            row.lunarDate = DateCalculator::stringFromLunarDate({lunar->year, lunar->month, lunar->day});
    }
    return row;
}

std::vector<HolidayRow> HolidayRows::rowsFor(const HolidayList& list, const CalendarDay& today,
                                             bool showLunarDate) {
    std::vector<HolidayRow> rows;
    rows.reserve(list.size());
    for (const auto& e : list) rows.push_back(rowFor(e, today, showLunarDate));
    return rows;
}

}  // namespace pk
