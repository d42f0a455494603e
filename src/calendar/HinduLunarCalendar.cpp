#include "calendar/HinduLunarCalendar.h"

#include <cmath>
#include <mutex>
#include <optional>

namespace pk {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kUnixEpochJulianDay = 2440587.5;  // 1970-01-01 00:00 UT
// New Delhi, and India Standard Time (UTC+5:30).
constexpr double kLatitude = 28.6139;
constexpr double kLongitude = 77.2090;
constexpr double kIndiaOffsetDays = 5.5 / 24.0;
constexpr double kBaliOffsetDays = 8.0 / 24.0;

double normalized(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}
// -180 .. 180
double signedAngle(double degrees) {
    double d = normalized(degrees);
    return d > 180.0 ? d - 360.0 : d;
}

// Terrestrial Time minus Universal Time in days: the polynomial estimates of Espenak and Meeus
// for 1986-2005 and 2005-2050, the long-term parabola outside them.
double deltaTDays(double jd) {
    const double y = 2000.0 + (jd - 2451544.5) / 365.25;
    double seconds;
    if (y >= 1986 && y < 2005) {
        const double t = y - 2000;
        seconds = 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
                  0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
    } else if (y >= 2005 && y < 2050) {
        const double t = y - 2000;
        seconds = 62.92 + 0.32217 * t + 0.005589 * t * t;
    } else {
        const double u = (y - 1820) / 100;
        seconds = -20 + 32 * u * u;
    }
    return seconds / 86400.0;
}

// Nutation in longitude, the main term (degrees).
double nutation(double t) { return -0.00478 * std::sin((125.04 - 1934.136 * t) * kDegree); }

// The periodic terms of the Moon's longitude (Meeus table 47.A) down to 0.002 degree:
// multiples of D, M, M', F and the coefficient in millionths of a degree.
struct MoonTerm {
    signed char d, m, mp, f;
    int coefficient;
};
constexpr MoonTerm kMoonTerms[] = {
    {0, 0, 1, 0, 6288774}, {2, 0, -1, 0, 1274027}, {2, 0, 0, 0, 658314},  {0, 0, 2, 0, 213618},
    {0, 1, 0, 0, -185116}, {0, 0, 0, 2, -114332},  {2, 0, -2, 0, 58793},  {2, -1, -1, 0, 57066},
    {2, 0, 1, 0, 53322},   {2, -1, 0, 0, 45758},   {0, 1, -1, 0, -40923}, {1, 0, 0, 0, -34720},
    {0, 1, 1, 0, -30383},  {2, 0, 0, -2, 15327},   {0, 0, 1, 2, -12528},  {0, 0, 1, -2, 10980},
    {4, 0, -1, 0, 10675},  {0, 0, 3, 0, 10034},    {4, 0, -2, 0, 8548},   {2, 1, -1, 0, -7888},
    {2, 1, 0, 0, -6766},   {1, 0, -1, 0, -5163},   {1, 1, 0, 0, 4987},    {2, -1, 1, 0, 4036},
    {2, 0, 2, 0, 3994},    {4, 0, 0, 0, 3861},     {2, 0, -3, 0, 3665},   {0, 1, -2, 0, -2689},
    {2, 0, -1, 2, -2602},  {2, -1, -2, 0, 2390},   {1, 0, 1, 0, -2348},   {2, -2, 0, 0, 2236},
    {0, 1, 2, 0, -2120},   {0, 2, 0, 0, -2069},
};

// Sunrise, sunset or the midnight that ends a civil day of New Delhi, as a Julian Day (UT).
double referenceMoment(const CalendarDay& day, HinduLunarCalendar::Moment moment) {
    const double midnightUtc = HinduLunarCalendar::julianDay(day);
    if (moment == HinduLunarCalendar::Moment::Midnight) return midnightUtc + 1.0 - kIndiaOffsetDays;
    if (moment == HinduLunarCalendar::Moment::Afternoon || moment == HinduLunarCalendar::Moment::Midday) {
        const double rise = referenceMoment(day, HinduLunarCalendar::Moment::Sunrise);
        const double share = moment == HinduLunarCalendar::Moment::Midday ? 0.5 : 0.7;
        return rise + share * (referenceMoment(day, HinduLunarCalendar::Moment::Sunset) - rise);
    }
    const bool rising = moment != HinduLunarCalendar::Moment::Sunset;
    // Start from 6:00 or 18:00 local time and correct twice with the Sun's place at the estimate.
    double jd = midnightUtc + (rising ? 0.25 : 0.75) - kLongitude / 360.0;
    for (int pass = 0; pass < 2; ++pass) {
        const double t = (jd + deltaTDays(jd) - 2451545.0) / 36525.0;
        const double meanLongitude = normalized(280.46646 + 36000.76983 * t);
        const double lambda = HinduLunarCalendar::sunLongitude(jd + deltaTDays(jd)) * kDegree;
        const double epsilon = (23.439291 - 0.0130042 * t) * kDegree;
        const double declination = std::asin(std::sin(epsilon) * std::sin(lambda));
        const double rightAscension =
            normalized(std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / kDegree);
        const double equationOfTime = signedAngle(meanLongitude - 0.0057183 - rightAscension);  // degrees
        const double noon = midnightUtc + (180.0 - kLongitude - equationOfTime) / 360.0;
        const double phi = kLatitude * kDegree;
        double cosH = (std::sin(-0.8333 * kDegree) - std::sin(phi) * std::sin(declination)) /
                      (std::cos(phi) * std::cos(declination));
        cosH = std::fmax(-1.0, std::fmin(1.0, cosH));
        const double hourAngle = std::acos(cosH) / kDegree;
        jd = rising ? noon - hourAngle / 360.0 : noon + hourAngle / 360.0;
    }
    return jd;
}

// The civil day (in a zone `offsetDays` east of UTC) of an instant.
CalendarDay civilDay(double jd, double offsetDays) {
    return CalendarDay::fromDayNumber(
        static_cast<std::int64_t>(std::floor(jd - kUnixEpochJulianDay + offsetDays)));
}

double elongation(double jde) {
    return normalized(HinduLunarCalendar::moonLongitude(jde) - HinduLunarCalendar::sunLongitude(jde));
}

int siderealSign(double jde) {
    return static_cast<int>(
        normalized(HinduLunarCalendar::sunLongitude(jde) - HinduLunarCalendar::ayanamsha(jde)) / 30.0);
}

// The lunar months whose new moons lie around a Gregorian year: from mid-November of the year
// before to mid-February of the year after.
struct Lunations {
    int year = 0;
    int count = 0;
    std::array<double, 18> newMoons{};  // Julian Ephemeris Days
    std::array<int, 17> months{};       // of lunation k (newMoons[k] .. newMoons[k + 1]); 0 leap
};

Lunations computeLunations(int year) {
    Lunations l;
    l.year = year;
    const double from = HinduLunarCalendar::julianDay(CalendarDay::make(year - 1, 11, 15));
    double nm = HinduLunarCalendar::elongationReached(from, 0.0);
    const double until = HinduLunarCalendar::julianDay(CalendarDay::make(year + 1, 2, 15));
    while (l.count < static_cast<int>(l.newMoons.size())) {
        l.newMoons[static_cast<std::size_t>(l.count++)] = nm;
        if (nm > until) break;
        nm = HinduLunarCalendar::elongationReached(nm + 20.0, 0.0);
    }
    for (int k = 0; k + 1 < l.count; ++k) {
        const int sign = siderealSign(l.newMoons[static_cast<std::size_t>(k)]);
        const int nextSign = siderealSign(l.newMoons[static_cast<std::size_t>(k + 1)]);
        // Named after the sign the Sun enters: in Pisces (11) at the new moon, Chaitra (1).
        l.months[static_cast<std::size_t>(k)] = sign == nextSign ? 0 : (sign + 1) % 12 + 1;
    }
    return l;
}

// The lunations of a year, remembered for the few most recent years (a list of all countries
// for one year asks for the same year many times).
Lunations lunations(int year) {
    static std::mutex mutex;
    static std::array<Lunations, 4> cache{};
    static std::size_t nextSlot = 0;
    {
        std::lock_guard lock(mutex);
        for (const auto& c : cache)
            if (c.count > 0 && c.year == year) return c;
    }
    Lunations l = computeLunations(year);
    std::lock_guard lock(mutex);
    cache[nextSlot] = l;
    nextSlot = (nextSlot + 1) % cache.size();
    return l;
}

void add(HinduLunarCalendar::Days& out, const CalendarDay& day, int year) {
    if (day.year != year || out.count >= static_cast<int>(out.days.size())) return;
    for (const auto& d : out)
        if (d == day) return;
    out.days[static_cast<std::size_t>(out.count++)] = day;
}

}  // namespace

double HinduLunarCalendar::julianDay(const CalendarDay& day) {
    return kUnixEpochJulianDay + static_cast<double>(day.dayNumber());
}

double HinduLunarCalendar::sunLongitude(double jde) {
    const double t = (jde - 2451545.0) / 36525.0;
    const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
    const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kDegree;
    const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    // aberration and nutation
    return normalized(l0 + c - 0.00569 + nutation(t));
}

double HinduLunarCalendar::moonLongitude(double jde) {
    const double t = (jde - 2451545.0) / 36525.0;
    const double lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t * t;
    const double d = (297.8501921 + 445267.1114034 * t - 0.0018819 * t * t) * kDegree;
    const double m = (357.5291092 + 35999.0502909 * t - 0.0001536 * t * t) * kDegree;
    const double mp = (134.9633964 + 477198.8675055 * t + 0.0087414 * t * t) * kDegree;
    const double f = (93.2720950 + 483202.0175233 * t - 0.0036539 * t * t) * kDegree;
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    double sum = 0;
    for (const MoonTerm& term : kMoonTerms) {
        double c = term.coefficient;
        if (term.m == 1 || term.m == -1) c *= e;
        if (term.m == 2 || term.m == -2) c *= e * e;
        sum += c * std::sin(term.d * d + term.m * m + term.mp * mp + term.f * f);
    }
    const double a1 = (119.75 + 131.849 * t) * kDegree;
    const double a2 = (53.09 + 479264.290 * t) * kDegree;
    sum += 3958 * std::sin(a1) + 1962 * std::sin(lp * kDegree - f) + 318 * std::sin(a2);
    return normalized(lp + sum / 1e6 + nutation(t));
}

double HinduLunarCalendar::ayanamsha(double jde) {
    // 23 degrees 51' 11" at the start of 2000 (J2000 reckoning), growing with the precession of
    // 50.29" a year.
    const double years = (jde - 2451545.0) / 365.25;
    return 23.853 + years * 50.29 / 3600.0;
}

double HinduLunarCalendar::elongationReached(double jde, double degrees) {
    // The Moon gains 12.19 degrees a day on average (10 to 15): step with that rate until the
    // angle still to go is below a second of arc.
    double t = jde + normalized(degrees - elongation(jde)) / 12.19;
    for (int i = 0; i < 12; ++i) {
        const double left = signedAngle(degrees - elongation(t));
        t += left / 12.19;
        if (std::fabs(left) < 1e-5) break;
    }
    // never the occurrence at or before the start
    return t <= jde ? elongationReached(jde + 1.0, degrees) : t;
}

HinduLunarCalendar::Days HinduLunarCalendar::tithiDays(int year, int month, int tithi, Moment moment) {
    Days out;
    if (month < 1 || month > 12 || tithi < 1 || tithi > 30) return out;
    const Lunations l = lunations(year);
    for (int k = 0; k + 1 < l.count; ++k) {
        if (l.months[static_cast<std::size_t>(k)] != month) continue;
        const double newMoon = l.newMoons[static_cast<std::size_t>(k)];
        const double start =
            tithi == 1 ? newMoon : elongationReached(newMoon + (tithi - 1.5) * 0.85, 12.0 * (tithi - 1));
        const double end = tithi == 30 ? l.newMoons[static_cast<std::size_t>(k + 1)]
                                       : elongationReached(start + 0.5, 12.0 * tithi);
        // Reference moments are in Universal Time, the lunar day's bounds in Terrestrial Time.
        if (moment == Moment::Half) {
            const double half = elongationReached(start, 12.0 * (tithi - 1) + 6.0);
            add(out, civilDay(half - deltaTDays(half), kIndiaOffsetDays), year);
            continue;
        }
        const double startUt = start - deltaTDays(start), endUt = end - deltaTDays(end);
        const CalendarDay first = civilDay(startUt, kIndiaOffsetDays);
        // The day whose reference moment falls in the lunar day, or the day it began in when no
        // reference moment does.
        const bool sameDay = referenceMoment(first, moment) >= startUt ||
                             referenceMoment(first.addingDays(1), moment) >= endUt;
        add(out, sameDay ? first : first.addingDays(1), year);
    }
    return out;
}

HinduLunarCalendar::Days HinduLunarCalendar::thaipusamDays(int year) {
    Days out;
    constexpr double kStation = 360.0 / 27.0;  // the Moon's 27 stations; Pushya is the 8th
    std::optional<CalendarDay> pushya, fullMoon;
    double bestElongation = -1;
    for (CalendarDay d = CalendarDay::make(year, 1, 5); d < CalendarDay::make(year, 2, 25);
         d = d.addingDays(1)) {
        const double rise = referenceMoment(d, Moment::Sunrise);
        const double jde = rise + deltaTDays(rise);
        if (siderealSign(jde) != 9) continue;  // Thai: the Sun in Capricorn
        const double e = elongation(jde);
        if (e >= 180.0) continue;                   // the dark half
        if (e >= 168.0 && !fullMoon) fullMoon = d;  // the full moon's lunar day at sunrise
        const int station = static_cast<int>(normalized(moonLongitude(jde) - ayanamsha(jde)) / kStation);
        if (station == 7 && e > bestElongation) {
            bestElongation = e;
            pushya = d;
        }
    }
    if (pushya)
        add(out, *pushya, year);
    else if (fullMoon)
        add(out, *fullMoon, year);
    return out;
}

HinduLunarCalendar::Days HinduLunarCalendar::nyepiDays(int year) {
    Days out;
    // Kesanga ends at the first new moon from 2 March (Bali time); Nyepi is the civil day half a
    // day after it.
    const double from = julianDay(CalendarDay::make(year, 3, 2)) - kBaliOffsetDays;  // UT
    double newMoon = elongationReached(from - 1.0, 0.0);                             // TT
    if (newMoon - deltaTDays(newMoon) < from) newMoon = elongationReached(newMoon + 20.0, 0.0);
    add(out, civilDay(newMoon - deltaTDays(newMoon) + 0.5, kBaliOffsetDays), year);
    return out;
}

}  // namespace pk
