#pragma once
// National holidays as an iCalendar object: one VCALENDAR per country, one all-day VEVENT per
// dated holiday (notices without a day are left out). Each event's UID is made from the country
// code, the day and the holiday's title, so importing a newer export of the same years updates
// the events instead of adding copies.

#include "formats/ICalendar.h"

#include <string>

namespace pk {

class HolidayCalendar {
public:
    // The holidays of the country (a code of the country list) for the years first..last, or
    // nullopt when the code is unknown. `stamp` is the DTSTAMP of every event (UTC date-time).
    static std::optional<ICalComponent> build(const std::string& code, int firstYear, int lastYear,
                                              const std::string& stamp);
    // "<code>-<yyyymmdd>-<hash of the title>@holidays.pocketkit".
    static std::string uid(const std::string& code, const std::string& yyyymmdd, const std::string& title);
};

}  // namespace pk
