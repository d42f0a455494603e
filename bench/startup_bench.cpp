// Start-up: from starting the process to the first rendered frame of the springboard (off screen,
// software rendering), beside two baselines measured the same way: an empty Qt Quick window and an
// ApplicationWindow with one Controls button. Each run is a fresh process; the figures are the
// median of 10 runs, wall time and peak memory. The baselines open a window of the size the
// application's window has (it prints it), so all three draw as many pixels. The application's home is
// prepared once, so the figure is a normal start (registry on disk, first-run alert already seen), not a
// first run.
//
// The programs are found beside the benchmark in the build (POCKETKIT_APP, EMPTY_QUICK_WINDOW
// override them). POCKETKIT_APP_BEFORE names another build of the application (an earlier
// commit's, say) measured in the same run as a row of its own, "before".
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace pk::bench;

namespace {

struct Samples {
    std::vector<double> seconds, peakMiB;
};
std::map<std::string, Samples> samples;
std::string windowSize = "320x480";  // the application window's, from its first start

std::string app() { return buildProgram("POCKETKIT_APP", "../src/shell/pocketkit"); }
std::string baseline() { return buildProgram("EMPTY_QUICK_WINDOW", "empty_quick_window"); }

void measure(benchmark::State& state, const std::string& subject, const std::string& program,
             const std::vector<std::string>& args) {
    for (auto _ : state) {
        const ProcessRun run = runProcess(program, args);
        if (!run.ok) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        state.counters["peak_MiB"] = run.peakMiB;
        samples[subject].seconds.push_back(run.seconds);
        samples[subject].peakMiB.push_back(run.peakMiB);
    }
}

void EmptyQuickWindowToFirstFrame(benchmark::State& state) {
    measure(state, "empty", baseline(), {"--size", windowSize});
}
void ControlsWindowToFirstFrame(benchmark::State& state) {
    measure(state, "controls", baseline(), {"--controls", "--size", windowSize});
}
void AppToFirstFrame(benchmark::State& state) { measure(state, "app", app(), {"--first-frame"}); }
void AppBeforeToFirstFrame(benchmark::State& state, const std::string& program) {
    measure(state, "before", program, {"--first-frame"});
}

}  // namespace

#define PK_STARTUP(fn)                                                                                       \
    BENCHMARK(fn)                                                                                            \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseManualTime()                                                                                    \
        ->Iterations(1)                                                                                      \
        ->Repetitions(10)                                                                                    \
        ->ReportAggregatesOnly(true)
PK_STARTUP(EmptyQuickWindowToFirstFrame);
PK_STARTUP(ControlsWindowToFirstFrame);
PK_STARTUP(AppToFirstFrame);

int main(int argc, char** argv) {
    BenchHome home;
    // The first run builds the registry and stores the first-run choices.
    const ProcessRun first = runProcess(app(), {"--first-frame"});
    if (!first.ok) {
        std::fprintf(stderr, "%s did not start\n", app().c_str());
        return 1;
    }
    if (const auto at = first.out.find("first-frame "); at != std::string::npos) {
        const std::string size = first.out.substr(at + 12, first.out.find('\n', at) - at - 12);
        if (!size.empty()) windowSize = size;
    }
    if (const char* before = std::getenv("POCKETKIT_APP_BEFORE"); before && *before) {
        if (!runProcess(before, {"--first-frame"}).ok) {
            std::fprintf(stderr, "%s did not start\n", before);
            return 1;
        }
        benchmark::RegisterBenchmark("AppBeforeToFirstFrame", AppBeforeToFirstFrame, std::string(before))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& controls = samples["controls"];
    const double baseTime = median(controls.seconds), baseMem = median(controls.peakMiB);
    if (baseTime <= 0) return 0;
    std::printf("\nstart-up to first frame (median of %zu), against the Controls window (all windows %s):\n",
                controls.seconds.size(), windowSize.c_str());
    std::printf("  %-10s %9s %7s %9s %7s\n", "program", "time ms", "ratio", "peak MiB", "ratio");
    for (const char* subject : {"empty", "controls", "before", "app"}) {
        const auto it = samples.find(subject);
        if (it == samples.end() || it->second.seconds.empty()) continue;
        const double t = median(it->second.seconds), m = median(it->second.peakMiB);
        std::printf("  %-10s %9.1f %6.2fx %9.1f %6.2fx\n", subject, t * 1000, t / baseTime, m, m / baseMem);
    }
    return 0;
}
