// daysuntil [--home DIR] [--today YYYY-MM-DD[THH:MM]]: Days Until's events as the list shows
// them, prepared from "DDayData.db" exactly as the screen does on opening (nothing is written).
// One line per event in list order (upcoming, ongoing, elapsed):
//   D<days, signed> <TAB> title ("Untitled" when empty) <TAB> start day after rolling forward
// `--today` takes that day at 12:00 local time (or the time given) as now.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/Strings.h"
#include "planners/DaysUntilData.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<double> parseToday(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 12, mi = 0;
    char tail = 0;
    if (text.size() == 10) {
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail) != 3) return std::nullopt;
    } else if (text.size() == 16) {
        if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5)
            return std::nullopt;
        if (h < 0 || h > 23 || mi < 0 || mi > 59) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!pk::CalendarDay::isValid(y, mo, d)) return std::nullopt;
    return pk::LocalDateTime{y, mo, d, h, mi, 0}.timeStamp();
}

}  // namespace

int runDaysUntilCommand(const CommandArgs& args) {
    if (!args.empty() && (args[0] == "export" || args[0] == "import")) return runDaysUntilFileCommand(args);
    std::optional<std::string> home;
    double now = static_cast<double>(std::time(nullptr));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--today" && i + 1 < args.size()) {
            auto parsed = parseToday(args[++i]);
            if (!parsed) {
                std::fprintf(stderr, "daysuntil: --today takes YYYY-MM-DD or YYYY-MM-DDTHH:MM\n");
                return 2;
            }
            now = *parsed;
        } else {
            std::fprintf(stderr,
                         "usage: pocketkit-cli daysuntil [--home DIR] [--today YYYY-MM-DD[THH:MM]]\n");
            return 2;
        }
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    pk::DaysUntilData data(paths.libraryDir(), [now] { return now; });
    data.prepareData(true);
    if (data.fileUnreadable()) {
        std::fprintf(stderr, "daysuntil: cannot read %s\n",
                     paths.dataPath(pk::DaysUntilData::kFileName).c_str());
        return 1;
    }
    for (const auto& event : data.ddayArray()) {
        const double start = pk::DDayItem::start(event);
        std::string title = pk::DDayItem::title(event);
        if (title.empty()) title = pk::Strings::tr("common", "Untitled");
        std::printf("D%+lld\t%s\t%s\n", data.ddayForTheDate(start), title.c_str(),
                    pk::LocalDateTime::at(start).calendarDay().isoString().c_str());
    }
    return 0;
}
