// Opening a tool: from the tap on its springboard icon to the first frame of its screen, for every
// tool whose screens this build has (pocketkit --list-tools). Each run is a fresh process on a
// prepared home (registry on disk), off screen with software rendering; the application measures
// the time itself (pocketkit --open-tool ID) so that its start-up is not counted. The tap comes once
// the springboard is up and the start's work behind its first frame is done, as a finger's would.
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace pk::bench;

namespace {

std::string app() { return buildProgram("POCKETKIT_APP", "../src/shell/pocketkit"); }

struct Tool {
    std::string id, screen;
};
struct Result {
    std::string name;
    std::vector<double> ms, cpuMs;
};
std::vector<Result> results;

void OpenTool(benchmark::State& state, Tool tool, size_t slot) {
    for (auto _ : state) {
        const ProcessRun run = runProcess(app(), {"--open-tool", tool.id});
        double ms = 0, cpuMs = 0;
        char screen[128] = {};
        int id = 0;
        if (!run.ok ||
            std::sscanf(run.out.c_str(), "open-tool %d %127s %lf %lf", &id, screen, &ms, &cpuMs) != 4) {
            state.SkipWithError(("tool " + tool.id + " did not open").c_str());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        results[slot].ms.push_back(ms);
        results[slot].cpuMs.push_back(cpuMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchHome home;
    if (!runProcess(app(), {"--first-frame"}).ok) {
        std::fprintf(stderr, "%s did not start\n", app().c_str());
        return 1;
    }
    const ProcessRun list = runProcess(app(), {"--list-tools"});
    std::istringstream lines(list.out);
    for (Tool tool; lines >> tool.id >> tool.screen;) {
        results.push_back({tool.id + "/" + tool.screen, {}});
        benchmark::RegisterBenchmark(("OpenTool/" + tool.id + "/" + tool.screen).c_str(), OpenTool, tool,
                                     results.size() - 1)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The processor time (all threads) is given beside the wall time: it hardly moves when other
    // programs keep the machine busy.
    std::printf("\ntap to the tool's first frame (median of 5 fresh processes; budget 50 ms):\n");
    std::printf("  %-40s %8s %8s\n", "tool", "wall ms", "cpu ms");
    for (const auto& r : results) {
        if (r.ms.empty()) continue;
        const double m = median(r.ms);
        std::printf("  %-40s %8.1f %8.1f %s\n", r.name.c_str(), m, median(r.cpuMs),
                    m <= 50 ? "" : "  over budget");
    }
    return 0;
}
