#include "platform/SystemdAlarmTimers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pk {

SystemdAlarmTimers::SystemdAlarmTimers(std::string home, std::string program, CommandRunner run,
                                       std::map<std::string, std::string> environment)
    : home_(std::move(home)), program_(std::move(program)), run_(std::move(run)),
      environment_(std::move(environment)) {}

bool SystemdAlarmTimers::available() {
    if (!available_)
        available_ =
            !program_.empty() && run_ && run_({"systemctl", "--user", "show-environment"}).status == 0;
    return *available_;
}

std::string SystemdAlarmTimers::homeHash(const std::string& home) {
    // FNV-1a, 64 bits, first 12 hex digits: a unit-name-safe tag for the home path.
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : home) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return std::string(buf, 12);
}

std::string SystemdAlarmTimers::unitPrefix() const { return "pocketkit-alarm-" + homeHash(home_) + "-"; }

std::optional<std::vector<std::string>> SystemdAlarmTimers::scheduleCommand(const LocalNotification& n,
                                                                            int serial) const {
    const auto id = n.userInfo.find("AlarmID");
    if (id == n.userInfo.end() || id->second < 0 || !std::isfinite(n.fireDate)) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(std::floor(n.fireDate));
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return std::nullopt;
    char when[40];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    std::vector<std::string> argv = {"systemd-run",
                                     "--user",
                                     "--unit=" + unitPrefix() + std::to_string(serial),
                                     std::string("--on-calendar=") + when,
                                     "--timer-property=AccuracySec=1s",
                                     "--collect"};
    for (const auto& [name, value] : environment_) argv.push_back("--setenv=" + name + "=" + value);
    argv.push_back("--setenv=POCKETKIT_HOME=" + home_);
    argv.push_back(program_);
    argv.push_back("--ring-alarm");
    argv.push_back(std::to_string(id->second));
    const auto snoozed = n.userInfo.find("Snoozed");
    if (snoozed != n.userInfo.end() && snoozed->second != 0) argv.push_back("--snoozed");
    return argv;
}

std::vector<std::string> SystemdAlarmTimers::cancelCommand() const {
    return {"systemctl", "--user", "stop", unitPrefix() + "*.timer"};
}

bool SystemdAlarmTimers::schedule(const LocalNotification& n) {
    if (!n.userInfo.count("AlarmID") || !available()) return false;
    const auto argv = scheduleCommand(n, serial_++);
    if (!argv) return false;
    const CommandResult r = run_(*argv);
    if (r.status != 0) std::fprintf(stderr, "systemd-run failed (%d): %s\n", r.status, r.output.c_str());
    return r.status == 0;
}

void SystemdAlarmTimers::cancelAll() {
    if (!available()) return;
    run_(cancelCommand());
}

CommandResult SystemdAlarmTimers::runProcess(const std::vector<std::string>& argv) {
    CommandResult result;
    if (argv.empty()) return result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    // posix_spawn, not fork: copying the page tables of a whole Qt process (and the copy-on-write
    // faults after it) costs more than the command itself.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
        if (result.status == 127) result.status = -1;
    }
    return result;
}

std::map<std::string, std::string> SystemdAlarmTimers::sessionEnvironment() {
    std::map<std::string, std::string> env;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS",
                             "XAUTHORITY", "XDG_SESSION_TYPE", "PULSE_SERVER"}) {
        if (const char* v = std::getenv(name); v && *v) env[name] = v;
    }
    return env;
}

}  // namespace pk
