// pocketkit-cli date diff|add|weekday|lunar: the Date Calc tool's pages from the command line.
// Dates are strict YYYY-MM-DD; texts are the English ones; bad arguments exit with status 2, a
// lunar conversion outside the years of the lunar table with status 1.
#include "cli/Commands.h"

#include "calendar/DateCalculator.h"
#include "foundation/Strings.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage = "usage: pocketkit-cli date diff <FROM> <TO> [--breakdown]\n"
                               "       pocketkit-cli date add <DATE> <DAYS> [--subtract]\n"
                               "       pocketkit-cli date weekday <DATE>\n"
                               "       pocketkit-cli date lunar <DATE> [--to-solar] [--leap]\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

std::optional<pk::CalendarDay> day(const std::string& text) {
    auto d = pk::CalendarDay::fromIsoString(text);
    if (!d) std::fprintf(stderr, "date: invalid date '%s' (YYYY-MM-DD)\n", text.c_str());
    return d;
}

// YYYY-MM-DD with month 1-12 and day 1-31, whether or not the Gregorian month has that day (a
// lunar date, or a day the lunar page corrects).
std::optional<pk::DateComponents> components(const std::string& text) {
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    pk::DateComponents c;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && digits(0, 4, c.year) &&
        digits(5, 2, c.month) && digits(8, 2, c.day) && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
        c.day <= 31)
        return c;
    std::fprintf(stderr, "date: invalid date '%s' (YYYY-MM-DD)\n", text.c_str());
    return std::nullopt;
}

std::optional<long long> dayCount(const std::string& text) {
    std::size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size() || text.size() - i > 7) return std::nullopt;
    long long n = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        n = n * 10 + (text[k] - '0');
    }
    return text[0] == '-' ? -n : n;
}

int diff(const CommandArgs& a) {
    if (a.size() < 3 || a.size() > 4 || (a.size() == 4 && a[3] != "--breakdown")) return usage();
    const auto from = day(a[1]), to = day(a[2]);
    if (!from || !to) return 2;
    std::printf("%lld", static_cast<long long>(pk::DateCalculator::daysBetween(*from, *to)));
    if (a.size() == 4) std::printf("\t%s", pk::DateCalculator::breakdownText(*from, *to).c_str());
    std::printf("\n");
    return 0;
}

int add(const CommandArgs& a) {
    if (a.size() < 3 || a.size() > 4 || (a.size() == 4 && a[3] != "--subtract")) return usage();
    const auto base = day(a[1]);
    if (!base) return 2;
    const auto count = dayCount(a[2]);
    if (!count) {
        std::fprintf(stderr, "date: invalid number of days '%s'\n", a[2].c_str());
        return 2;
    }
    const pk::CalendarDay result = pk::DateCalculator::addingDays(*base, *count, a.size() == 4);
    if (result.year < 1 || result.year > 9999) {
        std::fprintf(stderr, "date: the result lies outside the years 1-9999\n");
        return 2;
    }
    std::printf("%s\n", result.isoString().c_str());
    return 0;
}

int weekday(const CommandArgs& a) {
    if (a.size() != 2) return usage();
    const auto d = day(a[1]);
    if (!d) return 2;
    std::printf("%s\n", pk::DateCalculator::weekdayName(*d, "en_US").c_str());
    return 0;
}

int lunar(const CommandArgs& a) {
    if (a.size() < 2) return usage();
    bool toSolar = false, leap = false;
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (a[i] == "--to-solar")
            toSolar = true;
        else if (a[i] == "--leap")
            leap = true;
        else
            return usage();
    }
    const auto entered = components(a[1]);
    if (!entered) return 2;
    // Solar to lunar starts from a real Gregorian day.
    if (!toSolar && !pk::CalendarDay::isValid(entered->year, entered->month, entered->day)) {
        std::fprintf(stderr, "date: invalid date '%s' (YYYY-MM-DD)\n", a[1].c_str());
        return 2;
    }
    const auto c = pk::DateCalculator::convertLunarSolar(*entered, !toSolar, leap);
    if (c.rangeAlert) {
        // The screen converts the nearest year of the table instead; a script gets no date that
        // it did not ask for.
        std::fprintf(
            stderr, "date: %s\n",
            pk::Strings::tr("common", "This lunar calculator supports year from 1900 to 2043.").c_str());
        return 1;
    }
    if (c.leapAlert) std::fprintf(stderr, "%s\n", pk::Strings::tr("common", "LunarMsg2").c_str());
    if (!c.result) {
        std::printf("none\n");
        return 1;
    }
    std::printf("%04d-%02d-%02d\n", c.result->year, c.result->month, c.result->day);
    return 0;
}

}  // namespace

int runDateCommand(const CommandArgs& args) {
    pk::Strings::setLanguage("en");
    if (args.empty()) return usage();
    if (args[0] == "diff") return diff(args);
    if (args[0] == "add") return add(args);
    if (args[0] == "weekday") return weekday(args);
    if (args[0] == "lunar") return lunar(args);
    return usage();
}
