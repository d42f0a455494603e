#include "calendar/HolidayRule.h"

#include "calendar/HinduLunarCalendar.h"
#include "calendar/MRKDateLib.h"

#include <cmath>

namespace pk {

namespace {

// The day (in UTC+8, China's time) of the solar term Qingming, when the Sun's apparent longitude
// reaches 15 degrees: 4 or 5 April in these centuries. The ephemeris takes dynamical time; the
// minute or so between it and UT matters only for a term within a minute of midnight.
CalendarDay qingmingDay(int year) {
    constexpr double kChinaOffsetDays = 8.0 / 24.0;
    CalendarDay day = CalendarDay::make(year, 4, 3);
    // the first day at whose end (midnight UTC+8) the Sun has passed 15 degrees
    while (day.month == 4 && day.day < 7) {
        const double end = HinduLunarCalendar::julianDay(day.addingDays(1)) - kChinaOffsetDays;
        const double longitude = HinduLunarCalendar::sunLongitude(end);
        if (longitude >= 15.0 && longitude < 180.0) break;
        day = day.addingDays(1);
    }
    return day;
}

// The day, at `utcOffsetHours` from UTC, of the June solstice of the year: the mean solstice
// of Meeus (Astronomical Algorithms, 2nd ed., ch. 27) corrected by its 24 periodic terms, in
// Terrestrial Time, brought to Universal Time with the polynomial estimate of Delta T. Within
// a couple of minutes of the true instant for 1000-3000.
CalendarDay juneSolsticeDay(int year, double utcOffsetHours) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    struct Term {
        double a, b, c;
    };
    constexpr Term kTerms[] = {
        {485, 324.96, 1934.136}, {203, 337.23, 32964.467}, {199, 342.08, 20.186},   {182, 27.85, 445267.112},
        {156, 73.14, 45036.886}, {136, 171.52, 22518.443}, {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
        {70, 243.58, 9037.513},  {58, 119.81, 33718.147},  {52, 297.17, 150.678},   {50, 21.02, 2281.226},
        {45, 247.54, 29929.562}, {44, 325.15, 31555.956},  {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
        {17, 288.79, 4562.452},  {16, 198.04, 62894.029},  {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
        {12, 287.11, 31931.756}, {12, 320.81, 34777.259},  {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
    };
    const double y = (year - 2000) / 1000.0;
    const double mean =
        2451716.56767 + 365241.62603 * y + 0.00325 * y * y + 0.00888 * y * y * y - 0.00030 * y * y * y * y;
    const double t = (mean - 2451545.0) / 36525.0;
    const double w = (35999.373 * t - 2.47) * kDegree;
    const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const Term& term : kTerms) s += term.a * std::cos((term.b + term.c * t) * kDegree);
    const double u = year - 2000;
    const double deltaT = 62.92 + 0.32217 * u + 0.005589 * u * u;  // seconds
    const double local = mean + 0.00001 * s / dl - deltaT / 86400.0 + utcOffsetHours / 24.0;
    // Julian day 2451544.5 is the start of 1 January 2000.
    return CalendarDay::make(2000, 1, 1).addingDays(static_cast<std::int64_t>(std::floor(local - 2451544.5)));
}

}  // namespace

bool HolidayRule::YearTerm::holds(int year) const {
    switch (kind) {
    case Kind::Year:
        return year == first;
    case Kind::Range:
        return year >= first && year <= second;
    case Kind::From:
        return year >= first;
    case Kind::Until:
        return year <= first;
    case Kind::Before:
        return year < first;
    case Kind::Every:
        return year >= first && (year - first) % second == 0;
    case Kind::DayIsWeekday:
        return CalendarDay::make(year, first, second).weekday() == weekday;
    }
    return false;
}

bool HolidayRule::anyGroupHolds(const std::vector<YearTerm>& terms, int year) {
    bool group = true;  // every term of the current group so far holds
    for (const YearTerm& t : terms) {
        group = group && t.holds(year);
        if (t.andNext) continue;
        if (group) return true;
        group = true;
    }
    return false;
}

std::optional<CalendarDay> HolidayRule::Observed::dayInLieu(const CalendarDay& day) const {
    const int move = this->move[static_cast<std::size_t>(day.weekday() - 1)];
    if (move == 0) return std::nullopt;
    return day.addingDays(move);
}

std::optional<CalendarDay> HolidayRule::baseDay(const Alternative& a, int year, const LocalCalendar& cal) {
    using L = MRKDateLib;
    switch (a.base) {
    case Base::Fixed:
        return L::dateWithDay(a.day, a.month, year, cal, 0);
    case Base::Easter:
        return L::getEasterDayOfYear(year, cal);
    case Base::OrthodoxEaster:
        return L::getOrthodoxEaster(year, cal);
    case Base::NthWeekday:
        return L::dateWithWeekday(a.weekday, a.ordinal, a.month, year, cal);
    case Base::LastWeekday:
        return L::getLastWeekday(a.weekday, a.month, year, cal);
    case Base::Lunar:
        return L::lunarDateWithSolarDay(a.day, a.month, year);
    case Base::ChineseLunar:
        return L::chineseLunarDateWithSolarDay(a.day, a.month, year);
    case Base::RamadanFeast:
    case Base::SacrificeFeast:
    case Base::IslamicNewYear:
    case Base::ProphetBirthday:
    case Base::IsraAndMiraj:
    case Base::LaylatAlQadr:
    case Base::Hindu:
    case Base::HijriDate:
    case Base::Thaipusam:
    case Base::Nyepi: {
        const BaseDays days = baseDays(a, year, cal);
        if (days.count == 0) return std::nullopt;
        return days.days[0];
    }
    case Base::Vesak:
        return L::getVesakDay(year, cal);
    case Base::Qingming:
        return qingmingDay(year);
    case Base::VernalEquinoxJP:
    case Base::AutumnalEquinoxJP: {
        // The day of the equinox in Japan by the formula used for 1980-2099.
        const int y = year - 1980;
        const double base = a.base == Base::VernalEquinoxJP ? 20.8431 : 23.2488;
        const int day =
            static_cast<int>(std::floor(base + 0.242194 * y)) - static_cast<int>(std::floor(y / 4.0));
        return L::dateWithDay(day, a.base == Base::VernalEquinoxJP ? 3 : 9, year, cal, 0);
    }
    case Base::JuneSolsticeCL:
        // Chile keeps UTC-4 in the southern winter.
        return juneSolsticeDay(year, -4.0);
    case Base::SaturdayOnOrAfter: {
        CalendarDay d = L::dateWithDay(a.day, a.month, year, cal, 0);
        return d.addingDays((MRKDateLib::kSaturday - d.weekday() + 7) % 7);
    }
    case Base::FourthAdvent: {
        // The last Sunday before Christmas Day: 25 December minus (weekday - 1) days, a whole
        // week when 25 December is itself a Sunday.
        CalendarDay christmas = L::dateWithDay(25, 12, year, cal, 0);
        int w = christmas.weekday();
        return christmas.addingDays(w == MRKDateLib::kSunday ? -7 : -(w - 1));
    }
    case Base::RepentanceDay: {
        // The Wednesday before the last Sunday before Advent: 23 November minus 4 days when it
        // is a Sunday, otherwise minus (weekday + 3) days.
        CalendarDay d = L::dateWithDay(23, 11, year, cal, 0);
        int w = d.weekday();
        return d.addingDays(w == MRKDateLib::kSunday ? -4 : -(w + 3));
    }
    case Base::VictoriaDay: {
        // The last Monday before 25 May: 24 May itself when a Monday, 18 May when 24 May is a
        // Sunday, otherwise the Monday of the same week.
        CalendarDay d = L::dateWithDay(24, 5, year, cal, 0);
        int w = d.weekday();
        return d.addingDays(w == MRKDateLib::kSunday ? -6 : -(w - MRKDateLib::kMonday));
    }
    case Base::ElectionDay: {
        // The first Tuesday of November, or 8 November when that Tuesday is 1 November.
        CalendarDay d = L::dateWithWeekday(MRKDateLib::kTuesday, 1, 11, year, cal);
        return d.day == 1 ? d.addingDays(7) : d;
    }
    case Base::FrenchMothersDay: {
        // The last Sunday of May, or the first Sunday of June when that is Whit Sunday.
        CalendarDay d = L::getLastWeekday(MRKDateLib::kSunday, 5, year, cal);
        if (d == L::getEasterDayOfYear(year, cal).addingDays(49))
            return L::dateWithWeekday(MRKDateLib::kSunday, 1, 6, year, cal);
        return d;
    }
    }
    return std::nullopt;
}

HolidayRule::BaseDays HolidayRule::baseDays(const Alternative& a, int year, const LocalCalendar& cal) {
    using Feast = MRKDateLib::IslamicFeast;
    BaseDays out;
    std::optional<Feast> feast;
    switch (a.base) {
    case Base::RamadanFeast:
        feast = Feast::RamadanFeast;
        break;
    case Base::SacrificeFeast:
        feast = Feast::SacrificeFeast;
        break;
    case Base::IslamicNewYear:
        feast = Feast::IslamicNewYear;
        break;
    case Base::ProphetBirthday:
        feast = Feast::ProphetBirthday;
        break;
    case Base::IsraAndMiraj:
        feast = Feast::IsraAndMiraj;
        break;
    case Base::LaylatAlQadr:
        feast = Feast::LaylatAlQadr;
        break;
    default:
        break;
    }
    auto addAll = [&out](const HinduLunarCalendar::Days& days) {
        for (const auto& d : days) out.days[static_cast<std::size_t>(out.count++)] = d;
        return out;
    };
    if (a.base == Base::Hindu)
        return addAll(HinduLunarCalendar::tithiDays(year, a.month, a.day,
                                                    static_cast<HinduLunarCalendar::Moment>(a.moment)));
    if (a.base == Base::Thaipusam) return addAll(HinduLunarCalendar::thaipusamDays(year));
    if (a.base == Base::Nyepi) return addAll(HinduLunarCalendar::nyepiDays(year));
    if (a.base == Base::HijriDate) {
        // The Hijri years that overlap the Gregorian year (a Hijri year is 354 or 355 days).
        const int first = static_cast<int>(std::floor((year - 622) * 33.0 / 32.0)) - 1;
        for (int hijri = first; hijri <= first + 3 && out.count < 2; ++hijri) {
            auto day = MRKDateLib::ummAlQuraDay(hijri, a.month, a.day);
            if (day && day->year == year) {
                out.days[static_cast<std::size_t>(out.count)] = *day;
                out.hijriYears[static_cast<std::size_t>(out.count++)] = hijri;
            }
        }
        return out;
    }
    if (feast) {
        for (const auto& d : MRKDateLib::islamicFeastDays(*feast, year, cal)) {
            out.days[static_cast<std::size_t>(out.count)] = d.day;
            out.hijriYears[static_cast<std::size_t>(out.count)] = d.hijriYear;
            ++out.count;
        }
        return out;
    }
    if (auto day = baseDay(a, year, cal)) {
        out.days[0] = *day;
        out.count = 1;
    }
    return out;
}

HolidayRule::Results HolidayRule::evaluateAll(int year, const LocalCalendar& cal) const {
    Results results;
    for (const Alternative& a : alternatives) {
        bool holds = a.everyYear;
        if (!holds) {
            holds = anyGroupHolds(a.terms, year);
            if (a.negated) holds = !holds;
        }
        if (!holds) continue;

        const BaseDays bases = baseDays(a, year, cal);
        for (int k = 0; k < bases.count; ++k) {
            const CalendarDay base = bases.days[static_cast<std::size_t>(k)];
            CalendarDay day = a.offset ? MRKDateLib::dateFrom(base, a.offset) : base;
            Result r{day, std::nullopt, a.hijriSuffix, bases.hijriYears[static_cast<std::size_t>(k)]};
            r.days = a.days;
            r.halfDay = a.halfDay;
            r.estimated = a.estimated;
            if (a.shift != Shift::None) {
                auto moved = MRKDateLib::adjustDate(day, cal, a.option);
                switch (a.shift) {
                case Shift::None:
                    break;
                case Shift::Plain:
                    if (moved) r.date = *moved;
                    break;
                case Shift::Moved:
                    if (moved && *moved != day) {
                        r.date = *moved;
                        r.originalDate = day;
                    }
                    break;
                case Shift::IfMoved:
                    if (!moved || *moved == day) continue;
                    r.date = *moved;
                    break;
                }
            }
            results.items[static_cast<std::size_t>(results.count++)] = r;
        }
        return results;
    }
    return results;
}

std::optional<HolidayRule::Result> HolidayRule::evaluate(int year, const LocalCalendar& cal) const {
    const Results all = evaluateAll(year, cal);
    if (all.count == 0) return std::nullopt;
    return all.items[0];
}

}  // namespace pk
