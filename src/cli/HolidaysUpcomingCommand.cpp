// pocketkit-cli holidays upcoming <CODE> [--count N] [--from YYYY-MM-DD]
// The next N holidays of one country from the from-day (default today) on, that day included:
// "YYYY-MM-DD<TAB>title<TAB>days from the from-day" per holiday.
#include "cli/Commands.h"

#include "calendar/HolidayCountry.h"
#include "calendar/HolidayNationLists.h"
#include "calendar/LocalCalendar.h"
#include "calendar/NationalHolidays.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: pocketkit-cli holidays upcoming <CODE> [--count N] [--from YYYY-MM-DD]\n");
    return 2;
}

}  // namespace

int runHolidaysUpcomingCommand(const CommandArgs& args) {
    if (args.empty()) return usage();
    const std::string code = args[0];
    int count = 5;
    std::optional<pk::CalendarDay> from;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return usage();
        const std::string& value = args[i + 1];
        if (args[i] == "--count") {
            const char* end = value.data() + value.size();
            auto [ptr, ec] = std::from_chars(value.data(), end, count);
            if (ec != std::errc() || ptr != end || count < 1 || count > 1000) {
                std::fprintf(stderr, "holidays: --count takes a number from 1 to 1000, not '%s'\n",
                             value.c_str());
                return 2;
            }
        } else if (args[i] == "--from") {
            from = pk::CalendarDay::fromIsoString(value);
            if (!from) {
                std::fprintf(stderr, "holidays: invalid date '%s' (YYYY-MM-DD)\n", value.c_str());
                return 2;
            }
        } else {
            return usage();
        }
    }
    if (pk::HolidayCountry::indexOfCode(code) < 0) {
        std::fprintf(stderr, "holidays: unknown country code '%s'\n", code.c_str());
        return 1;
    }
    const pk::CalendarDay today =
        from.value_or(pk::LocalCalendar::current().dayContaining(static_cast<double>(std::time(nullptr))));
    if (!pk::NationalHolidays::yearInRange(today.year)) {
        std::fprintf(stderr, "holidays: the holiday rules cover the years %d to %d\n",
                     pk::NationalHolidays::kFirstYear, pk::NationalHolidays::kLastYear);
        return 1;
    }
    for (const auto& h :
         pk::HolidayNationLists::getUpcomingHolidays(static_cast<unsigned>(count), code, today))
        std::printf("%s\t%s\t%lld\n", h.day.isoString().c_str(), h.title.c_str(),
                    static_cast<long long>(h.day.daysSince(today)));
    return 0;
}
