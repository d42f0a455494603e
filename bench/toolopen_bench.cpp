// Opening a tool: from the tap on its springboard icon to the first frame of its screen, for every
// tool whose screens this build has (pocketkit --list-tools). Each run is a fresh process on a
// prepared home (registry on disk), off screen with software rendering; the application measures
// the time itself (pocketkit --open-tool ID) so that its start-up is not counted. The tap comes once
// the springboard is up and the start's work behind its first frame is done, as a finger's would.
// Where valgrind is installed, each tool is also opened once under callgrind, which counts the
// instructions of all threads between the tap and that frame (the application turns the counting
// on and off there); the count repeats from run to run, unlike the times.
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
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

// The program's path when it is on PATH, else "".
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return {};
}

// The instructions from the tap to the tool's first frame, all threads; -1 when not measured.
double instructionsToOpen(const std::string& valgrind, const std::string& id) {
    const std::string out = (std::filesystem::temp_directory_path() /
                             ("pocketkit-callgrind-" + std::to_string(::getpid()) + "-" + id))
                                .string();
    const ProcessRun run = runProcess(valgrind, {"--tool=callgrind", "--instr-atstart=no",
                                                 "--callgrind-out-file=" + out, app(), "--open-tool", id});
    double total = -1;
    std::ifstream in(out);
    for (std::string line; run.ok && std::getline(in, line);)
        if (line.rfind("totals:", 0) == 0) total = std::atof(line.c_str() + 7);
    std::error_code ec;
    std::filesystem::remove(out, ec);
    return total;
}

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

    // Instructions under callgrind, where it is installed (budget 50 M per tool).
    const std::string valgrind = onPath("valgrind");
    std::vector<double> instructions;
    for (const auto& r : results)
        instructions.push_back(valgrind.empty() || r.ms.empty()
                                   ? -1
                                   : instructionsToOpen(valgrind, r.name.substr(0, r.name.find('/'))));

    // The processor time (all threads) is given beside the wall time: it hardly moves when other
    // programs keep the machine busy.
    std::printf("\ntap to the tool's first frame (median of 5 fresh processes; instructions of one run under "
                "callgrind%s; budget 50 ms, 50 M instructions):\n",
                valgrind.empty() ? ", not installed" : "");
    std::printf("  %-40s %8s %8s %10s\n", "tool", "wall ms", "cpu ms", "M instr");
    for (size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        if (r.ms.empty()) continue;
        const double m = median(r.ms), mi = instructions[i] / 1e6;
        std::printf("  %-40s %8.1f %8.1f %10.1f%s\n", r.name.c_str(), m, median(r.cpuMs), mi,
                    m <= 50 && mi <= 50 ? "" : "  over budget");
    }
    return 0;
}
