// dashboard [--home DIR] [--now YYYY-MM-DDTHH:MM[:SS]]: what the Dashboard shows, loaded from
// the data folder exactly as the screen loads it, but writing nothing: a missing or damaged file
// reads as its defaults (damage is told on stderr). One line per section and one per row, tab-separated:
//   section <TAB> ID <TAB> title <TAB> rows
//   event <TAB> title <TAB> days <TAB> HH:MM:SS <TAB> "today" or "-"
//   currency <TAB> code <TAB> value          (after a line "updated <TAB> text")
//   holiday <TAB> YYYY-MM-DD <TAB> code <TAB> title
// Battery, memory and storage rows are left to "sysinfo".
#include "cli/Commands.h"

#include "dashboard/DashboardData.h"
#include "foundation/CommonUI.h"
#include "foundation/NumberFormatter.h"
#include "foundation/Strings.h"
#include "planners/LocalDateTime.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<double> parseNow(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if (n != 5 && n != 6) return std::nullopt;
    if (!pk::CalendarDay::isValid(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    return pk::LocalDateTime{y, mo, d, h, mi, s}.timeStamp();
}

}  // namespace

int runDashboardCommand(const CommandArgs& args) {
    std::optional<std::string> home;
    double now = static_cast<double>(std::time(nullptr));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--now" && i + 1 < args.size()) {
            const auto parsed = parseNow(args[++i]);
            if (!parsed) {
                std::fprintf(stderr, "dashboard: invalid time '%s' (YYYY-MM-DDTHH:MM[:SS])\n",
                             args[i].c_str());
                return 2;
            }
            now = *parsed;
        } else {
            std::fprintf(stderr,
                         "usage: pocketkit-cli dashboard [--home DIR] [--now YYYY-MM-DDTHH:MM[:SS]]\n");
            return 2;
        }
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    // Only reads: a missing or damaged file is not written, its defaults are used.
    const pk::DashboardData d = pk::DashboardData::load(paths, now, pk::DataFileUse::ReadOnly);
    for (int s = 1; s < d.numberOfSections(); ++s) {
        const int id = d.sectionID(s);
        const int rows = d.numberOfRows(s);
        std::printf("section\t%d\t%s\t%d\n", id,
                    pk::Strings::tr("common", pk::DashboardSettings::section(id)->title).c_str(), rows);
        if (id == pk::DashboardSection::DaysUntil) {
            for (int r = 0; r < rows; ++r) {
                const auto c = pk::DashboardData::counter(d.daysUntilArray[static_cast<size_t>(r)], now);
                std::printf("event\t%s\t%lld\t%02d:%02d:%02d\t%s\n",
                            d.daysUntilArray[static_cast<size_t>(r)].title.c_str(), c.days, c.hours,
                            c.minutes, c.seconds, c.highlighted ? "today" : "-");
            }
        } else if (id == pk::DashboardSection::Currency) {
            std::printf("updated\t%s\n", pk::DashboardData::lastUpdateText(d.currencyArray).c_str());
            for (const auto& c : pk::DashboardData::currencyRows(d.currencyArray, d.maxNumberOfCurrencies,
                                                                 pk::CommonUI::newDecimalFormatter(0, 3)))
                std::printf("currency\t%s\t%s\n", c.code.c_str(), c.value.c_str());
        } else if (id == pk::DashboardSection::Holidays) {
            for (int r = 0; r < rows; ++r) {
                const auto& h = d.holidaysArray[static_cast<size_t>(r)];
                std::printf("holiday\t%s\t%s\t%s\n", h.day.isoString().c_str(), h.code.c_str(),
                            h.title.c_str());
            }
        }
    }
    return 0;
}
