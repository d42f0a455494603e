// The alarm clock's face left alone: the application started on a prepared home whose default
// tool is the Alarm Clock (so it opens on the face, off screen with software rendering), then
// after it has settled, what the process costs over a stretch of idle time: processor seconds per
// minute (user and system, all threads), context switches per second (all threads) and the
// number of threads. PK_IDLE_SECONDS sets the stretch (60 by default).
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

using namespace pk::bench;

namespace {

std::string app() { return buildProgram("POCKETKIT_APP", "../src/shell/pocketkit"); }

// The settings of a user who chose the Alarm Clock as the tool to open at start and has seen the
// clock's first-use notice.
bool prepareHome(const std::string& shows) {
    const char* home = std::getenv("POCKETKIT_HOME");
    if (!home) return false;
    const std::filesystem::path prefs = std::filesystem::path(home) / "Library" / "Preferences";
    std::error_code ec;
    std::filesystem::create_directories(prefs, ec);
    std::ofstream out(prefs / "org.pocketkit.Pocketkit.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        << "<key>kDefaultDefaultAppID</key><integer>20</integer>\n"
        << "<key>AlarmNoticeV1.5.6Done</key><string>YES</string>\n"
        << "<key>kAlarmClockShowSeconds</key><string>" << shows << "</string>\n"
        << "</dict></plist>\n";
    return bool(out);
}

pid_t start() {
    const std::string program = app();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

struct Usage {
    double cpuSeconds = 0;                   // user + system, all threads
    std::map<std::string, double> switches;  // voluntary + involuntary, by thread
    int threads = 0;
};

// The switches of the threads alive at the end since the start (pool threads come and go).
double switchesBetween(const Usage& before, const Usage& after) {
    double sum = 0;
    for (const auto& [thread, n] : after.switches) {
        const auto it = before.switches.find(thread);
        sum += n - (it == before.switches.end() ? 0 : it->second);
    }
    return sum;
}

Usage usageOf(pid_t pid) {
    Usage u;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::ifstream stat(proc / "stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int n = 3; rest >> field && n <= 15; ++n) {
        if (n == 14) utime = std::stod(field);
        if (n == 15) stime = std::stod(field);
    }
    u.cpuSeconds = (utime + stime) / double(::sysconf(_SC_CLK_TCK));
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", ec)) {
        ++u.threads;
        std::ifstream status(task.path() / "status");
        double& n = u.switches[task.path().filename().string()];
        for (std::string l; std::getline(status, l);) {
            if (l.rfind("voluntary_ctxt_switches:", 0) == 0 || l.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                n += std::stod(l.substr(l.find(':') + 1));
        }
    }
    return u;
}

void FaceIdle(benchmark::State& state, std::string shows) {
    const char* v = std::getenv("PK_IDLE_SECONDS");
    const double seconds = v && std::atof(v) > 0 ? std::atof(v) : 60;
    for (auto _ : state) {
        if (!prepareHome(shows)) {
            state.SkipWithError("no home");
            return;
        }
        const pid_t pid = start();
        if (!pid) {
            state.SkipWithError("the application did not start");
            return;
        }
        // Start-up, the deferred start step and the tool's opening are over well before this.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Usage before = usageOf(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const Usage after = usageOf(pid);
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (after.threads == 0) {
            state.SkipWithError("the application ended while idle");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["cpu_s_per_min"] = (after.cpuSeconds - before.cpuSeconds) * 60 / seconds;
        const double switches = switchesBetween(before, after) / seconds;
        state.counters["switches_per_s"] = switches;
        state.counters["threads"] = after.threads;
        std::printf(
            "alarm face idle (seconds %s): %.3f CPU-s per minute, %.1f context switches/s, %d threads\n",
            shows.c_str(), (after.cpuSeconds - before.cpuSeconds) * 60 / seconds, switches, after.threads);
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchHome home;
    benchmark::RegisterBenchmark("AlarmFaceIdle/Seconds", FaceIdle, std::string("YES"))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("AlarmFaceIdle/NoSeconds", FaceIdle, std::string("NO"))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
