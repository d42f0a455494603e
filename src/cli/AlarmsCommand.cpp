// alarms [--home DIR] [--now YYYY-MM-DDTHH:MM]: the alarms of "alarms.db" in file order, one line
// each (nothing is written; a damaged file is reported and the status is 1):
//   index <TAB> HH:MM (stored local time, 24 hours) <TAB> on|off <TAB> next ring YYYY-MM-DDTHH:MM
// The next ring is the alarm's own, by the rule that arms the alarm timer; "-" when the alarm is
// off or has no usable time.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/DataFile.h"
#include "planners/AlarmRules.h"
#include "planners/AlarmStore.h"

#include <cstdio>
#include <ctime>

namespace {

bool parseNow(const std::string& text, double& out) {
    int y, mo, d, h, mi;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    out = pk::AlarmRules::instantOf(y, mo, d, h, mi, 0);
    const auto back = pk::AlarmRules::localTime(out);
    return back.day == d && back.month == mo;
}

}  // namespace

int runAlarmsCommand(const CommandArgs& args) {
    std::optional<std::string> home;
    double now = static_cast<double>(std::time(nullptr));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--now" && i + 1 < args.size()) {
            if (!parseNow(args[++i], now)) {
                std::fprintf(stderr, "alarms: --now takes YYYY-MM-DDTHH:MM, not '%s'\n", args[i].c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: pocketkit-cli alarms [--home DIR] [--now YYYY-MM-DDTHH:MM]\n");
            return 2;
        }
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::AlarmStore store(paths.dataPath(pk::AlarmStore::kFileName));
    if (pk::DataFile::load(store.path()).state == pk::DataFile::State::Damaged) {
        std::fprintf(stderr, "alarms: %s is damaged; it is left as it is and no alarm is listed\n",
                     store.path().c_str());
        return 1;
    }
    const auto alarms = store.load();
    for (size_t i = 0; i < alarms.size(); ++i) {
        const auto& a = alarms[i];
        std::string time = "-";
        if (a.time) {
            const auto t = pk::AlarmRules::localTime(*a.time);
            char buf[8];
            std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
            time = buf;
        }
        std::string next = "-";
        if (const auto date = pk::AlarmRules::nextRing(a, now)) {
            const auto t = pk::AlarmRules::localTime(*date);
            char buf[24];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour,
                          t.minute);
            next = buf;
        }
        std::printf("%zu\t%s\t%s\t%s\n", i, time.c_str(), a.enabled ? "on" : "off", next.c_str());
    }
    return 0;
}
