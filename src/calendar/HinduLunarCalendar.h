#pragma once
// The Hindu lunisolar calendar as the Indian almanacs reckon it, computed from the positions of
// the Sun and the Moon (no tables), for the feasts that the holiday rows place by it.
//
// A lunar month runs from one new moon to the next (the "amanta" reckoning) and is named after
// the sidereal sign the Sun enters during it: the month in which the Sun enters Aries (Mesha) is
// Chaitra (1), then Vaishakha (2), Jyeshtha, Ashadha, Shravana, Bhadrapada, Ashvin (7), Kartika,
// Margashirsha, Pausha, Magha and Phalguna (12). A month in which the Sun enters no sign is a
// leap month (adhika) and holds no feast. A month has 30 lunar days (tithis), each the time the
// Moon takes to gain 12 degrees on the Sun: 1-15 the bright half up to the full moon (15), 16-30
// the dark half up to the new moon (30).
//
// A feast falls on the civil day whose reference moment (sunrise by default; sunset, midnight or
// the afternoon for feasts kept at those hours) lies in its lunar day; when a lunar day begins
// and ends between two reference moments, on the day in which it began. Sidereal positions use the
// Lahiri ayanamsha; the reference moments are those of New Delhi (Indian Standard Time).
//
// The positions come from the shortened series of Meeus (Astronomical Algorithms, 2nd ed.,
// ch. 25 and 47): within a few hundredths of a degree, that is within about ten minutes of the
// true start of a lunar day, for 1800-2200. A feast whose lunar day begins within minutes of
// its reference moment can therefore come out one day off the almanac's day.

#include "calendar/CalendarDay.h"

#include <array>

namespace pk {

class HinduLunarCalendar {
public:
    HinduLunarCalendar() = delete;

    // Sunrise; sunset; the midnight that ends the day; the afternoon (seven tenths of the way
    // from sunrise to sunset); Half: the civil day in which the first half of the lunar day
    // ends (Holika Dahan is lit once that half, Bhadra, is over); midday (halfway from sunrise
    // to sunset).
    enum class Moment : unsigned char { Sunrise, Sunset, Midnight, Afternoon, Half, Midday };

    // The civil days (none, one, or two when the month recurs within the Gregorian year) of a
    // lunar day of a regular month in that year.
    struct Days {
        std::array<CalendarDay, 2> days{};
        int count = 0;
        const CalendarDay* begin() const { return days.data(); }
        const CalendarDay* end() const { return days.data() + count; }
    };
    static Days tithiDays(int year, int month, int tithi, Moment moment = Moment::Sunrise);

    // Thaipusam: the day of the Tamil solar month Thai (the Sun in sidereal Capricorn) whose
    // sunrise falls in the Moon's station Pushya in the bright half of the month, the one
    // nearest the full moon; without one, the day of the full moon's lunar day at sunrise.
    static Days thaipusamDays(int year);

    // Nyepi, the Balinese Saka New Year: the day after the new moon that ends the ninth Balinese
    // month (Kesanga), the first new moon from 2 March, as the civil day in Bali (UTC+8) half a
    // day after it. Bali counts its months by an arithmetic cycle that runs up to a day apart
    // from the Moon, so this is the almanac's day in most years and one day off in the others.
    static Days nyepiDays(int year);

    // ---- the astronomy underneath (Julian Ephemeris Days; degrees 0-360) ----------------------
    static double sunLongitude(double jde);   // apparent, tropical
    static double moonLongitude(double jde);  // apparent, tropical
    static double ayanamsha(double jde);      // Lahiri
    // The moment the Moon's elongation from the Sun first reaches `degrees` (0-360) after jde.
    static double elongationReached(double jde, double degrees);
    // Julian Day (UT) of midnight UTC that begins the civil day.
    static double julianDay(const CalendarDay& day);
};

}  // namespace pk
