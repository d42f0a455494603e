// Start-up: from starting the process to the first rendered frame of the springboard (off screen,
// software rendering), beside an empty Qt Quick window measured the same way. Each iteration
// starts a fresh process; the application's home is prepared once, so the figure is a normal
// start (registry on disk, first-run alert already seen), not a first run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string home() {
    static const std::string dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("pocketkit-startup-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

// Runs a program to its end; false when it could not start or failed.
bool run(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The children's diagnostics would drown the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void setUpEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("POCKETKIT_HOME", home().c_str(), 1);
    const std::string runtime = home() + "/runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

void AppToFirstFrame(benchmark::State& state) {
    setUpEnvironment();
    if (!run(POCKETKIT_APP, {"--first-frame"})) {  // the first run builds the registry
        state.SkipWithError("pocketkit did not start");
        return;
    }
    for (auto _ : state)
        if (!run(POCKETKIT_APP, {"--first-frame"})) state.SkipWithError("pocketkit failed");
}

void EmptyQuickWindowToFirstFrame(benchmark::State& state) {
    setUpEnvironment();
    for (auto _ : state)
        if (!run(EMPTY_QUICK_WINDOW, {})) state.SkipWithError("empty window failed");
}

}  // namespace

BENCHMARK(EmptyQuickWindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(AppToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(home(), ec);
    return 0;
}
