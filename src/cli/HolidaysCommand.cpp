// pocketkit-cli holidays <CODE> <YEAR> | holidays --countries (holidays upcoming:
// HolidaysUpcomingCommand.cpp) Prints a country's holiday list in builder order: "YYYY-MM-DD<TAB>title",
// followed by
// "<TAB>YYYY-MM-DD" of the original day when a weekend rule moved the holiday; a notice entry
// (no day) prints "-<TAB>title".
#include "cli/Commands.h"

#include "calendar/HolidayCountry.h"
#include "calendar/NationalHolidays.h"
#include "foundation/Strings.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

bool parseYear(const std::string& text, int& year) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, year);
    return ec == std::errc() && ptr == end && year >= 1 && year <= 9999;
}

int printCountries() {
    const auto& rows = pk::HolidayCountry::rows();
    if (rows.empty()) {
        std::fprintf(stderr, "holidays: the country list is missing\n");
        return 1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::printf("%zu\t%s\t%s\n", i, rows[i].code.c_str(), rows[i].name.c_str());
    return 0;
}

}  // namespace

int runHolidaysCommand(const CommandArgs& args) {
    // Output for scripts: the English titles, whatever the user's language (as `date` does).
    pk::Strings::setLanguage("en");
    if (!args.empty() && args[0] == "upcoming")
        return runHolidaysUpcomingCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "ics") return runHolidaysIcsCommand({args.begin() + 1, args.end()});
    if (args.size() == 1 && args[0] == "--countries") return printCountries();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: pocketkit-cli holidays <CODE> <YEAR> | holidays --countries\n");
        return 2;
    }
    int year = 0;
    if (!parseYear(args[1], year)) {
        std::fprintf(stderr, "holidays: invalid year '%s'\n", args[1].c_str());
        return 2;
    }
    const int index = pk::HolidayCountry::indexOfCode(args[0]);
    if (index < 0) {
        std::fprintf(stderr, "holidays: unknown country code '%s'\n", args[0].c_str());
        return 1;
    }
    auto list = pk::NationalHolidays::holidaysForIndexOfCountry(index, year);
    if (!list) {
        std::fprintf(stderr, "holidays: no holiday list for %s\n", args[0].c_str());
        return 1;
    }
    for (const auto& entry : *list) {
        if (!entry.date) {
            std::printf("-\t%s\n", entry.title.c_str());
            continue;
        }
        std::printf("%s\t%s", entry.date->isoString().c_str(), entry.title.c_str());
        if (entry.originalDate) std::printf("\t%s", entry.originalDate->isoString().c_str());
        std::printf("\n");
    }
    return 0;
}
