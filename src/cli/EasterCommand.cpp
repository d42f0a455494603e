// pocketkit-cli easter <year> [--orthodox]: the Gregorian date of Easter Sunday as YYYY-MM-DD.
// Orthodox Easter is known for 1982-2021 only; other years print "none" and exit 1.
#include "cli/Commands.h"

#include "calendar/MRKDateLib.h"

#include <charconv>
#include <cstdio>

int runEasterCommand(const CommandArgs& args) {
    const bool orthodox = args.size() == 2 && args[1] == "--orthodox";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !orthodox)) {
        std::fprintf(stderr, "usage: pocketkit-cli easter <year> [--orthodox]\n");
        return 2;
    }
    int year = 0;
    const std::string& text = args[0];
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || year < 1) {
        std::fprintf(stderr, "easter: the year must be a positive whole number, got '%s'\n", text.c_str());
        return 2;
    }
    const pk::LocalCalendar calendar = pk::LocalCalendar::current();
    const std::optional<pk::CalendarDay> easter =
        orthodox ? pk::MRKDateLib::getOrthodoxEaster(year, calendar)
                 : std::optional(pk::MRKDateLib::getEasterDayOfYear(year, calendar));
    if (!easter) {
        std::printf("none\n");
        return 1;
    }
    std::printf("%s\n", easter->isoString().c_str());
    return 0;
}
