#include "calendar/MRKDateLib.h"

#include "foundation/RegionTime.h"
#include "foundation/Strings.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace pk {

namespace {

struct MonthDay {
    int month;
    int day;
};

// A feast table: one (month, day) per year from `firstYear` on.
template <std::size_t N> struct FeastTable {
    int firstYear;
    MonthDay rows[N];

    std::optional<MonthDay> find(int year) const {
        if (year < firstYear || year >= firstYear + static_cast<int>(N)) return std::nullopt;
        return rows[year - firstYear];
    }
};

constexpr FeastTable<40> kOrthodoxEaster{1982,
                                         {
                                             {4, 18}, {5, 8},  {4, 22}, {4, 14}, {5, 4},
                                             {4, 19}, {4, 10}, {4, 30}, {4, 15}, {4, 7},  // 1982-1991
                                             {4, 26}, {4, 18}, {5, 1},  {4, 23}, {4, 14},
                                             {4, 27}, {4, 19}, {4, 11}, {4, 30}, {4, 15},  // 1992-2001
                                             {5, 5},  {4, 27}, {4, 11}, {5, 1},  {4, 23},
                                             {4, 8},  {4, 27}, {4, 19}, {4, 4},  {4, 24},  // 2002-2011
                                             {4, 15}, {5, 5},  {4, 20}, {4, 12}, {5, 1},
                                             {4, 16}, {4, 8},  {4, 28}, {4, 19}, {5, 2},  // 2012-2021
                                         }};

constexpr FeastTable<24> kIslamicNewYear{1989,
                                         {
                                             {8, 2},   {7, 23}, {7, 12},  {7, 1},   {6, 20},
                                             {6, 10},  {5, 30}, {5, 19},  {5, 8},   {4, 28},  // 1989-1998
                                             {4, 17},  {4, 5},  {3, 26},  {3, 15},  {3, 4},
                                             {2, 22},  {2, 10}, {1, 31},  {1, 20},  {12, 29},  // 1999-2008
                                             {12, 18}, {12, 7}, {11, 26}, {11, 15},            // 2009-2012
                                         }};

constexpr FeastTable<8> kRamadanFeast{
    2008,
    {
        {10, 1}, {9, 20}, {9, 10}, {8, 31}, {8, 19}, {8, 8}, {7, 29}, {7, 19},  // 2008-2015
    }};

constexpr FeastTable<42> kSacrificeFeast{1980,
                                         {
                                             {10, 17}, {10, 6},  {9, 26},  {9, 15},  {9, 4},
                                             {8, 24},  {8, 14},  {8, 3},   {7, 23},  {7, 21},  // 1980-1989
                                             {7, 2},   {6, 21},  {6, 10},  {5, 30},  {5, 20},
                                             {5, 9},   {4, 28},  {4, 17},  {4, 7},   {3, 27},  // 1990-1999
                                             {3, 16},  {3, 5},   {2, 22},  {2, 11},  {2, 1},
                                             {1, 20},  {12, 30}, {12, 19}, {12, 8},  {11, 27},  // 2000-2009
                                             {11, 17}, {11, 6},  {10, 26}, {10, 15}, {10, 4},
                                             {9, 23},  {9, 11},  {9, 1},   {8, 21},  {8, 11},  // 2010-2019
                                             {7, 31},  {7, 23},                                // 2020-2021
                                         }};

constexpr FeastTable<6> kMohamedBirthday{2008,
                                         {
                                             {3, 20}, {3, 9}, {2, 26}, {2, 15}, {2, 4}, {1, 24},  // 2008-2013
                                         }};

constexpr FeastTable<4> kIsraAndMiraj{2008,
                                      {
                                          {7, 31}, {7, 20}, {7, 9}, {6, 29},  // 2008-2011
                                      }};

constexpr FeastTable<3> kVesakDay{2008,
                                  {
                                      {5, 19}, {5, 9}, {5, 28},  // 2008-2010
                                  }};

template <std::size_t N>
std::optional<CalendarDay> feast(const FeastTable<N>& table, int year, const LocalCalendar& calendar,
                                 int option = 0) {
    const auto row = table.find(year);
    if (!row) return std::nullopt;
    return MRKDateLib::dateWithDay(row->day, row->month, year, calendar, option);
}

std::optional<CalendarDay> offset(const std::optional<CalendarDay>& day, int days) {
    if (!day) return std::nullopt;
    return day->addingDays(days);
}

std::optional<CalendarDay> easter(int year, bool western, const LocalCalendar& calendar) {
    if (western) return MRKDateLib::getEasterDayOfYear(year, calendar);
    return MRKDateLib::getOrthodoxEaster(year, calendar);
}

// The Umm al-Qura calendar as a table of month starts, read once from ICU ("islamic-umalqura")
// for Hijri years 1300-1600: one Gregorian day number per month, plus the day after the last.
class UmmAlQuraMonths {
public:
    static constexpr int kFirstYear = 1300;
    static constexpr int kLastYear = 1600;

    static const UmmAlQuraMonths& instance() {
        static const UmmAlQuraMonths months;
        return months;
    }

    std::optional<std::int64_t> dayNumber(int hijriYear, int month, int day) const {
        if (hijriYear < kFirstYear || hijriYear > kLastYear || month < 1 || month > 12 || day < 1)
            return std::nullopt;
        const std::size_t i = static_cast<std::size_t>((hijriYear - kFirstYear) * 12 + month - 1);
        if (i + 1 >= starts_.size()) return std::nullopt;
        const std::int64_t n = starts_[i] + day - 1;
        if (n >= starts_[i + 1]) return std::nullopt;
        return n;
    }

private:
    UmmAlQuraMonths() {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
            icu::TimeZone::createTimeZone("Etc/UTC"), icu::Locale("en@calendar=islamic-umalqura"), status));
        if (U_FAILURE(status) || !calendar || std::string_view(calendar->getType()) != "islamic-umalqura") {
            std::fprintf(
                stderr, "Umm al-Qura calendar unavailable: Islamic feasts after their tables are left out\n");
            return;
        }
        std::vector<std::int32_t> starts;
        starts.reserve((kLastYear - kFirstYear + 1) * 12 + 1);
        for (int year = kFirstYear; year <= kLastYear + 1; ++year) {
            for (int month = 0; month < 12; ++month) {
                calendar->clear();
                calendar->set(year, month, 1);
                const UDate at = calendar->getTime(status);
                if (U_FAILURE(status)) return;
                starts.push_back(static_cast<std::int32_t>(std::floor(at / 86400000.0)));
                if (year > kLastYear) break;  // only the day after the last month
            }
        }
        starts_ = std::move(starts);
    }

    std::vector<std::int32_t> starts_;
};

// The Hijri month and day of each feast of MRKDateLib::IslamicFeast.
struct HijriDay {
    int month;
    int day;
};
constexpr HijriDay kIslamicFeastDays[] = {
    {10, 1},   // feast of breaking the fast: 1 Shawwal
    {12, 10},  // feast of the Sacrifice: 10 Dhu al-Hijjah
    {1, 1},    // Islamic New Year: 1 Muharram
    {3, 12},   // birthday of the Prophet: 12 Rabi' al-Awwal
    {7, 27},   // Isra and Mi'raj: 27 Rajab
    {9, 27},   // Laylat al-Qadr: 27 Ramadan
};

// The ICU locale of the user's region: LC_ALL, then LC_TIME, then LANG ("de_DE.UTF-8@euro" ->
// "de_DE"); the plain C locale and an unset environment read as en_US.
icu::Locale regionLocale() { return icu::Locale(RegionTime::localeName().c_str()); }

}  // namespace

// ---- days and instants ---------------------------------------------------------------------

CalendarDay MRKDateLib::justDateWithDate(double timeStamp) {
    return LocalCalendar::current().dayContaining(timeStamp);
}

CalendarDay MRKDateLib::dateFrom(double timeStamp, std::int64_t offset) {
    return justDateWithDate(timeStamp).addingDays(offset);
}

CalendarDay MRKDateLib::dateFrom(const CalendarDay& day, std::int64_t offset) {
    return day.addingDays(offset);
}

double MRKDateLib::timeStampOfDay(const CalendarDay& day) { return LocalCalendar::current().midnightOf(day); }

std::int64_t MRKDateLib::daysBetween(const CalendarDay& from, const CalendarDay& to) {
    return to.daysSince(from);
}

// ---- display --------------------------------------------------------------------------------

std::string MRKDateLib::stringFromDate(const CalendarDay& day) {
    if (Strings::preferredLanguage() == "ko") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", day.year, day.month, day.day);
        return buf;
    }
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, regionLocale()));
    if (!format) return day.isoString();
    // Format the civil date itself: noon UTC of the day, shown in UTC, is that date everywhere.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    const UDate noon = (static_cast<double>(day.dayNumber()) * 86400.0 + 43200.0) * 1000.0;
    icu::UnicodeString text;
    format->format(noon, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string MRKDateLib::stringFromDate(double timeStamp) {
    return stringFromDate(justDateWithDate(timeStamp));
}

// ---- building and shifting ------------------------------------------------------------------

CalendarDay MRKDateLib::dateWithDay(int day, int month, int year, const LocalCalendar& calendar, int option) {
    const CalendarDay built = CalendarDay::make(year, month, day);
    if (option != kShiftNone) {
        if (auto moved = adjustDate(built, calendar, option)) return *moved;
    }
    return built;
}

std::optional<CalendarDay> MRKDateLib::adjustDate(const CalendarDay& day, const LocalCalendar&, int option) {
    // Days to move, by weekday (Sunday first); 0 moves nothing.
    static constexpr int kMoves[7][7] = {
        // Sun Mon Tue Wed Thu Fri Sat
        {0, 0, 0, 0, 0, 0, 0},    // 0
        {1, 0, 0, 0, 0, 0, 2},    // 1 weekend to Monday
        {1, 0, 0, 0, 0, 0, -1},   // 2 Saturday to Friday, Sunday to Monday
        {1, 0, 0, 0, 0, 0, 0},    // 3 Sunday to Monday
        {1, 0, 6, 5, 4, 3, 2},    // 4 to the next Monday
        {0, 0, -1, -2, 4, 3, 0},  // 5 to the Monday of the week or the next Monday
        {2, 0, 0, 0, 0, 0, 2},    // 6 second-day substitute
    };
    if (option < 0 || option > 6) option = kShiftSundayToMonday;
    const int move = kMoves[option][day.weekday() - 1];
    if (move == 0) return std::nullopt;
    return day.addingDays(move);
}

CalendarDay MRKDateLib::dateWithWeekday(int weekday, int ordinal, int month, int year, const LocalCalendar&) {
    const CalendarDay first = CalendarDay::make(year, month, 1);
    const int toFirst = ((weekday - first.weekday()) % 7 + 7) % 7;
    const CalendarDay wanted = first.addingDays(toFirst + 7 * static_cast<std::int64_t>(ordinal - 1));
    if (ordinal > 4 && (wanted.month != first.month || wanted.year != first.year))
        return wanted.addingDays(-7);
    return wanted;
}

CalendarDay MRKDateLib::getLastWeekday(int weekday, int month, int year, const LocalCalendar& calendar) {
    return dateWithWeekday(weekday, 5, month, year, calendar);
}

// ---- Easter and the feasts counted from it ---------------------------------------------------

CalendarDay MRKDateLib::getEasterDayOfYear(int year, const LocalCalendar& calendar) {
    // Gregorian computus; every division drops the remainder (truncates). Right for every year
    // of the Gregorian calendar (1583 on); 64-bit so that no year can overflow.
    const std::int64_t y = year;
    const std::int64_t c = y / 100;
    const std::int64_t n = y - 19 * (y / 19);
    const std::int64_t k = (c - 17) / 25;
    std::int64_t i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i = i - 30 * (i / 30);
    // The last factor only counts when i / 28 is not 0 (and i + 1 is then not 0 either).
    if (i / 28 != 0) i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    std::int64_t j = y + y / 4 + i + 2 - c + c / 4;
    j = j - 7 * (j / 7);
    const std::int64_t l = i - j;
    const std::int64_t m = 3 + (l + 40) / 44;
    const std::int64_t d = l + 28 - 31 * (m / 4);
    return dateWithDay(static_cast<int>(d), static_cast<int>(m), year, calendar, kShiftNone);
}

std::optional<CalendarDay> MRKDateLib::getOrthodoxEaster(int year, const LocalCalendar& calendar) {
    if (auto day = feast(kOrthodoxEaster, year, calendar)) return day;
    return orthodoxEasterByComputus(year);
}

std::optional<CalendarDay> MRKDateLib::orthodoxEasterByComputus(int year) {
    if (year < 1583) return std::nullopt;
    // Easter Sunday of the Julian calendar (the Julian computus: the Paschal full moon of the
    // 19-year cycle, then the following Sunday) ...
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // ... moved into the Gregorian calendar: the Julian calendar is behind by the Gregorian
    // century leap days it lacks (13 days from March 1900 to February 2100).
    const int behind = year / 100 - year / 400 - 2;
    return CalendarDay::make(year, month, day).addingDays(behind);
}

std::optional<CalendarDay> MRKDateLib::getGoodFriday(int year, bool western, const LocalCalendar& calendar) {
    return offset(easter(year, western, calendar), -2);
}

std::optional<CalendarDay> MRKDateLib::getEasterMonday(int year, bool western,
                                                       const LocalCalendar& calendar) {
    return offset(easter(year, western, calendar), 1);
}

std::optional<CalendarDay> MRKDateLib::getAscensionDay(int year, bool western,
                                                       const LocalCalendar& calendar) {
    return offset(easter(year, western, calendar), 39);
}

std::optional<CalendarDay> MRKDateLib::getPentecost(int year, bool western, const LocalCalendar& calendar) {
    return offset(easter(year, western, calendar), 49);
}

std::optional<CalendarDay> MRKDateLib::getWhitMonday(int year, bool western, const LocalCalendar& calendar) {
    return offset(easter(year, western, calendar), 50);
}

CalendarDay MRKDateLib::getAshWednesday(int year, const LocalCalendar& calendar) {
    return getEasterDayOfYear(year, calendar).addingDays(-46);
}

CalendarDay MRKDateLib::getMaundiThursday(int year, const LocalCalendar& calendar) {
    return getEasterDayOfYear(year, calendar).addingDays(-3);
}

CalendarDay MRKDateLib::getHolySaturday(int year, const LocalCalendar& calendar) {
    return getEasterDayOfYear(year, calendar).addingDays(-1);
}

CalendarDay MRKDateLib::getCorpusChristi(int year, const LocalCalendar& calendar) {
    return getEasterDayOfYear(year, calendar).addingDays(60);
}

CalendarDay MRKDateLib::getSacredHeart(int year, const LocalCalendar& calendar) {
    return getEasterDayOfYear(year, calendar).addingDays(68);
}

std::optional<CalendarDay> MRKDateLib::getShamElNessim(int year, const LocalCalendar& calendar) {
    return offset(getOrthodoxEaster(year, calendar), 1);
}

// ---- Islamic feasts and Vesak ----------------------------------------------------------------

std::optional<CalendarDay> MRKDateLib::ummAlQuraDay(int hijriYear, int month, int day) {
    auto n = UmmAlQuraMonths::instance().dayNumber(hijriYear, month, day);
    if (!n) return std::nullopt;
    return CalendarDay::fromDayNumber(*n);
}

MRKDateLib::IslamicFeastDays MRKDateLib::islamicFeastDays(IslamicFeast feast, int year,
                                                          const LocalCalendar& calendar) {
    IslamicFeastDays result;
    std::optional<CalendarDay> tableDay;
    bool tableYear = false;
    switch (feast) {
    case IslamicFeast::RamadanFeast:
        tableYear = kRamadanFeast.find(year).has_value();
        tableDay = ::pk::feast(kRamadanFeast, year, calendar);
        break;
    case IslamicFeast::SacrificeFeast:
        tableYear = kSacrificeFeast.find(year).has_value();
        tableDay = ::pk::feast(kSacrificeFeast, year, calendar);
        break;
    case IslamicFeast::IslamicNewYear:
        tableYear = kIslamicNewYear.find(year).has_value();
        tableDay = ::pk::feast(kIslamicNewYear, year, calendar);
        break;
    case IslamicFeast::ProphetBirthday:
        tableYear = kMohamedBirthday.find(year).has_value();
        tableDay = ::pk::feast(kMohamedBirthday, year, calendar);
        break;
    case IslamicFeast::IsraAndMiraj:
        tableYear = kIsraAndMiraj.find(year).has_value();
        tableDay = ::pk::feast(kIsraAndMiraj, year, calendar);
        break;
    case IslamicFeast::LaylatAlQadr:
        tableYear = kRamadanFeast.find(year).has_value();
        tableDay = offset(::pk::feast(kRamadanFeast, year, calendar), -3);
        break;
    }
    if (tableYear) {
        if (tableDay) result.days[static_cast<std::size_t>(result.count++)] = {*tableDay, 0};
        return result;
    }
    // A Hijri year is about 354.37 days: the Hijri years whose feast can fall in the Gregorian
    // year lie within a couple of years of this estimate.
    const HijriDay when = kIslamicFeastDays[static_cast<std::size_t>(feast)];
    const int estimate = static_cast<int>(std::floor((year - 622) * (365.2425 / 354.367)));
    for (int hijri = estimate - 1; hijri <= estimate + 2 && result.count < 2; ++hijri) {
        auto day = ummAlQuraDay(hijri, when.month, when.day);
        if (day && day->year == year) result.days[static_cast<std::size_t>(result.count++)] = {*day, hijri};
    }
    return result;
}

namespace {

std::optional<CalendarDay> firstIslamicFeastDay(MRKDateLib::IslamicFeast feast, int year,
                                                const LocalCalendar& calendar) {
    const auto days = MRKDateLib::islamicFeastDays(feast, year, calendar);
    if (days.count == 0) return std::nullopt;
    return days.days[0].day;
}

}  // namespace

std::optional<CalendarDay> MRKDateLib::getIslamicNewYear(int year, const LocalCalendar& calendar) {
    return firstIslamicFeastDay(IslamicFeast::IslamicNewYear, year, calendar);
}

std::optional<CalendarDay> MRKDateLib::getRamadanFeast(int year, const LocalCalendar& calendar, int option) {
    if (kRamadanFeast.find(year)) return feast(kRamadanFeast, year, calendar, option);
    auto day = firstIslamicFeastDay(IslamicFeast::RamadanFeast, year, calendar);
    if (!day || option == kShiftNone) return day;
    return dateWithDay(day->day, day->month, day->year, calendar, option);
}

std::optional<CalendarDay> MRKDateLib::getLaylat_al_Qadr(int year, const LocalCalendar& calendar) {
    return firstIslamicFeastDay(IslamicFeast::LaylatAlQadr, year, calendar);
}

std::optional<CalendarDay> MRKDateLib::getSacrificeFeast(int year, const LocalCalendar& calendar) {
    return firstIslamicFeastDay(IslamicFeast::SacrificeFeast, year, calendar);
}

std::optional<CalendarDay> MRKDateLib::getMohamedBirthday(int year, const LocalCalendar& calendar) {
    return firstIslamicFeastDay(IslamicFeast::ProphetBirthday, year, calendar);
}

std::optional<CalendarDay> MRKDateLib::getIsraAndMiraj(int year, const LocalCalendar& calendar) {
    return firstIslamicFeastDay(IslamicFeast::IsraAndMiraj, year, calendar);
}

std::optional<CalendarDay> MRKDateLib::getVesakDay(int year, const LocalCalendar& calendar) {
    if (kVesakDay.find(year)) return feast(kVesakDay, year, calendar);
    return chineseLunarDateWithSolarDay(15, 4, year);
}

// ---- Korean lunar calendar ---------------------------------------------------------------------

std::optional<DateComponents> MRKDateLib::lunarCalcWithComponents(const DateComponents& components,
                                                                  unsigned type, unsigned leapMonth) {
    return KoreanLunarCalendar::convert(components, type, leapMonth);
}

std::optional<LunarDate> MRKDateLib::lunarDateWithGregorianDate(const CalendarDay& day) {
    return KoreanLunarCalendar::toLunar(day);
}

std::optional<LunarDate> MRKDateLib::lunarDateWithGregorianDate(double timeStamp) {
    return KoreanLunarCalendar::toLunar(justDateWithDate(timeStamp));
}

std::optional<CalendarDay> MRKDateLib::lunarDateWithSolarDay(int day, int month, int year) {
    return KoreanLunarCalendar::toSolar(LunarDate{year, month, day, false});
}

// ---- Chinese lunar calendar --------------------------------------------------------------------

std::optional<CalendarDay> MRKDateLib::chineseLunarDateWithSolarDay(int day, int month, int year) {
    return ChineseLunarCalendar::toSolar(LunarDate{year, month, day, false});
}

}  // namespace pk
