// Screens left alone: each screen is started in a process of its own on a prepared home (the
// screen's tool chosen as the one to open at start, off screen with software rendering), all at
// once so that the whole table takes one stretch; after they have settled, what each process
// costs over the idle stretch: processor seconds per minute (user and system, all threads),
// wake-ups per second (voluntary context switches of all threads: a thread that sleeps until its
// next timer switches once per wake-up), all context switches per second (with those the system
// forces on a busy machine) and its threads. Beside them an idle Qt Quick Controls window with one
// Button. PK_IDLE_SECONDS sets the stretch (60 by default). Budget per screen: 0.05 CPU-s per
// minute and 2 wake-ups a second.
#include "BenchProcess.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

using namespace pk::bench;

namespace {

std::string app() { return buildProgram("POCKETKIT_APP", "../src/shell/pocketkit"); }
std::string controlsWindow() { return buildProgram("POCKETKIT_EMPTY_WINDOW", "empty_quick_window"); }
std::string facePictures() {
    return buildProgram("POCKETKIT_FACE_PICTURES", "../src/planners/alarm-face-pictures");
}

struct Screen {
    std::string name;
    int toolId = -1;  // -1: the springboard; -2: the Controls window
    int faceTheme = 1;
    bool seconds = false;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list = {
        {"controls-window", -2},
        {"springboard", -1},
        {"alarm-lcd-seconds", 20, 1, true},
        {"alarm-lcd", 20, 1, false},
        {"alarm-flip-seconds", 20, 4, true},
        {"alarm-flip", 20, 4, false},
        {"dashboard", 17},
        {"days-until", 2},
        {"currency", 0},
    };
    return list;
}

struct Usage {
    double cpuSeconds = 0;                   // user + system, all threads
    std::map<std::string, double> switches;  // voluntary + involuntary, by thread
    std::map<std::string, double> wakeups;   // voluntary, by thread
    int threads = 0;
};

struct Result {
    bool ok = false;
    double cpuPerMinute = 0, switchesPerSecond = 0, wakeupsPerSecond = 0;
    int threads = 0;
    std::string error;
};
std::map<std::string, Result> results;

// The settings of a user who chose the screen's tool as the one to open at start and has seen
// the first-use notices; the flip faces come from their pack, drawn into the data folder.
bool prepareHome(const std::filesystem::path& home, const Screen& s) {
    const std::filesystem::path prefs = home / "Library" / "Preferences";
    std::error_code ec;
    std::filesystem::create_directories(prefs, ec);
    std::filesystem::create_directories(home / "runtime", ec);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all, ec);
    std::ofstream out(prefs / "org.pocketkit.Pocketkit.plist");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        << "<key>kDefaultDefaultAppID</key><integer>" << s.toolId << "</integer>\n"
        << "<key>AlarmNoticeV1.5.6Done</key><string>YES</string>\n"
        << "<key>keyMRKAlarmClockStyle</key><integer>" << s.faceTheme << "</integer>\n"
        << "<key>kAlarmClockShowSeconds</key><string>" << (s.seconds ? "YES" : "NO") << "</string>\n"
        << "</dict></plist>\n";
    out.close();
    if (!out) return false;
    if (s.faceTheme != 1)
        return runProcess(facePictures(),
                          {"--folder", (home / "Library" / "Alarm").string(), std::to_string(s.faceTheme)})
            .ok;
    return true;
}

pid_t start(const std::filesystem::path& home, const Screen& s) {
    const std::string program = s.toolId == -2 ? controlsWindow() : app();
    std::vector<std::string> args = {program};
    if (s.toolId == -2) args = {program, "--controls", "--stay"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string homeVar = "POCKETKIT_HOME=" + home.string();
    const std::string runtimeVar = "XDG_RUNTIME_DIR=" + (home / "runtime").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "POCKETKIT_HOME=", 15) && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16))
            env.push_back(*e);
    env.push_back(homeVar);
    env.push_back(runtimeVar);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

Usage usageOf(pid_t pid) {
    Usage u;
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::ifstream stat(proc / "stat");
    std::string line;
    std::getline(stat, line);
    if (line.empty()) return u;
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
        double& w = u.wakeups[task.path().filename().string()];
        for (std::string l; std::getline(status, l);) {
            const bool voluntary = l.rfind("voluntary_ctxt_switches:", 0) == 0;
            if (voluntary || l.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                const double count = std::stod(l.substr(l.find(':') + 1));
                n += count;
                if (voluntary) w += count;
            }
        }
    }
    return u;
}

// The switches of the threads alive at the end since the start (pool threads come and go).
double switchesBetween(const std::map<std::string, double>& before,
                       const std::map<std::string, double>& after) {
    double sum = 0;
    for (const auto& [thread, n] : after) {
        const auto it = before.find(thread);
        sum += n - (it == before.end() ? 0 : it->second);
    }
    return sum;
}

double idleSeconds() {
    const char* v = std::getenv("PK_IDLE_SECONDS");
    return v && std::atof(v) > 0 ? std::atof(v) : 60;
}

// Starts every screen, lets them settle, measures them over one stretch side by side.
void measureAll(const std::filesystem::path& root) {
    std::vector<pid_t> pids;
    for (const Screen& s : screens()) {
        const auto home = root / s.name;
        pid_t pid = 0;
        if (!prepareHome(home, s))
            results[s.name].error = "could not prepare the home";
        else if (!(pid = start(home, s)))
            results[s.name].error = "did not start";
        pids.push_back(pid);
    }
    // Start-up, the deferred start step and the tool's opening are over well before this.
    std::this_thread::sleep_for(std::chrono::seconds(10));
    std::vector<Usage> before;
    for (pid_t pid : pids) before.push_back(pid ? usageOf(pid) : Usage{});
    const double seconds = idleSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    for (size_t i = 0; i < pids.size(); ++i) {
        if (!pids[i]) continue;
        const Usage after = usageOf(pids[i]);
        ::kill(pids[i], SIGTERM);
        int status = 0;
        ::waitpid(pids[i], &status, 0);
        Result& r = results[screens()[i].name];
        if (after.threads == 0) {
            r.error = "ended while idle";
            continue;
        }
        r.ok = true;
        r.cpuPerMinute = (after.cpuSeconds - before[i].cpuSeconds) * 60 / seconds;
        r.switchesPerSecond = switchesBetween(before[i].switches, after.switches) / seconds;
        r.wakeupsPerSecond = switchesBetween(before[i].wakeups, after.wakeups) / seconds;
        r.threads = after.threads;
    }
}

void Idle(benchmark::State& state, std::string name) {
    for (auto _ : state) {
        const Result& r = results[name];
        if (!r.ok) {
            state.SkipWithError(r.error.empty() ? "not measured" : r.error.c_str());
            return;
        }
        state.SetIterationTime(idleSeconds());
        state.counters["cpu_s_per_min"] = r.cpuPerMinute;
        state.counters["wakeups_per_s"] = r.wakeupsPerSecond;
        state.counters["switches_per_s"] = r.switchesPerSecond;
        state.counters["threads"] = r.threads;
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchHome home;
    const std::filesystem::path root = std::getenv("POCKETKIT_HOME");
    for (const Screen& s : screens())
        benchmark::RegisterBenchmark(("Idle/" + s.name).c_str(), Idle, s.name)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    measureAll(root);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nleft alone for %.0f s after settling (budget per screen: 0.05 CPU-s/min, 2 wake-ups/s):\n",
                idleSeconds());
    std::printf("  %-22s %12s %12s %12s %8s\n", "screen", "CPU-s/min", "wake-ups/s", "switches/s", "threads");
    for (const Screen& s : screens()) {
        const Result& r = results[s.name];
        if (!r.ok) {
            std::printf("  %-22s %s\n", s.name.c_str(), r.error.c_str());
            continue;
        }
        const bool over = s.toolId != -2 && (r.cpuPerMinute > 0.05 || r.wakeupsPerSecond > 2);
        std::printf("  %-22s %12.3f %12.1f %12.1f %8d%s\n", s.name.c_str(), r.cpuPerMinute,
                    r.wakeupsPerSecond, r.switchesPerSecond, r.threads, over ? "  over budget" : "");
    }
    return 0;
}
