// period [--home DIR] [--all]: the period calendar's predictions, rebuilt in memory from
// "blossomData.db" exactly as the calendar screen does on opening (nothing is written). One line
// per predicted period, or with --all per entry of the rebuilt history:
//   kind <TAB> start <TAB> end <TAB> cycle <TAB> ovulation <TAB> fertile-first <TAB> fertile-last
#include "cli/Commands.h"

#include "calendar/MRKDateLib.h"
#include "foundation/AppPaths.h"
#include "planners/BlossomData.h"

#include <cstdio>
#include <ctime>

int runPeriodCommand(const CommandArgs& args) {
    if (!args.empty() && (args[0] == "export" || args[0] == "import")) return runPeriodFileCommand(args);
    std::optional<std::string> home;
    bool all = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--all") {
            all = true;
        } else {
            std::fprintf(stderr, "usage: pocketkit-cli period [--home DIR] [--all]\n");
            return 2;
        }
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const std::string path = paths.dataPath(pk::BlossomData::kFileName);
    const auto offset = pk::BlossomData::offsetFromGMT(static_cast<double>(std::time(nullptr)));
    auto loaded = pk::BlossomStore::read(path, offset);
    if (loaded.status == pk::BlossomStore::Status::Unreadable) {
        std::fprintf(stderr, "period: cannot read %s\n", path.c_str());
        return 1;
    }
    loaded.data.makePrediction(offset);
    for (const auto& e : loaded.data.history) {
        if (!all && e.kind != pk::BlossomData::kPredict) continue;
        std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\n", e.kind.c_str(), e.start.isoString().c_str(),
                    e.end.isoString().c_str(), e.cycleLength.c_str(),
                    pk::MRKDateLib::dateFrom(e.start, -14).isoString().c_str(),
                    pk::MRKDateLib::dateFrom(e.start, -18).isoString().c_str(),
                    pk::MRKDateLib::dateFrom(e.start, -9).isoString().c_str());
    }
    return 0;
}
