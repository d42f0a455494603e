#pragma once
// The Gregorian calendar in the device's current time zone: the bridge between instants
// (seconds since 1970-01-01 UTC, as HostServices::now() gives them) and calendar days.
//
// The time zone is read from the process environment (TZ) at every call, so a change of TZ
// followed by tzset() takes effect at once. Day arithmetic never goes through instants (see
// CalendarDay), so daylight-saving changes cannot make a day drift.

#include "calendar/CalendarDay.h"

namespace pk {

class LocalCalendar {
public:
    // The calendar of the device's current time zone (holds no state; cheap to pass around).
    static LocalCalendar current() { return {}; }

    // The calendar day that contains the instant, in local time (a time stamp that is not a
    // number reads as 0).
    CalendarDay dayContaining(double timeStamp) const;
    // The instant of local midnight that starts the day. Where a daylight-saving change skips
    // midnight, the first instant of the day that does exist (e.g. 01:00).
    double midnightOf(const CalendarDay& day) const;
    // The local midnight that starts the day containing the instant.
    double startOfDay(double timeStamp) const { return midnightOf(dayContaining(timeStamp)); }
};

}  // namespace pk
