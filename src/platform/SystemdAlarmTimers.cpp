#include "platform/SystemdAlarmTimers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pk {

SystemdAlarmTimers::SystemdAlarmTimers(std::string home, std::string program, CommandRunner run,
                                       std::map<std::string, std::string> environment)
    : home_(std::move(home)), program_(std::move(program)), run_(std::move(run)),
      environment_(std::move(environment)), unitDir_(defaultUnitDirectory()) {}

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
std::string SystemdAlarmTimers::daysUntilPrefix() const {
    return "pocketkit-daysuntil-" + homeHash(home_) + "-";
}

namespace {
bool isAlarm(const LocalNotification& n) { return n.userInfo.count("AlarmID") != 0; }
// A Days Until notification: no alarm, and something to show (an alert text or a badge count).
bool isDaysUntil(const LocalNotification& n) {
    return !isAlarm(n) && (!n.alertBody.empty() || n.badgeNumber.has_value());
}
}  // namespace

namespace {

// A word for ExecStart= or Environment=: double-quoted, with the quote, backslash, specifier (%)
// and variable ($) characters escaped so that systemd hands it over unchanged.
std::string quoted(const std::string& s, bool exec) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        if (exec && c == '$') out += '$';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

bool writeFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string SystemdAlarmTimers::defaultUnitDirectory() {
    std::filesystem::path base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::filesystem::path(h) / ".config";
    else
        return {};
    return (base / "systemd" / "user").string();
}

bool SystemdAlarmTimers::supportsWakeSystem() {
    if (!wakeSystem_) {
        const CommandResult r = run_({"systemctl", "--version"});
        int version = 0;
        wakeSystem_ = r.status == 0 && std::sscanf(r.output.c_str(), "systemd %d", &version) == 1 &&
                      version >= kWakeSystemVersion;
    }
    return *wakeSystem_;
}

std::optional<std::pair<std::string, std::string>> SystemdAlarmTimers::unitFiles(const LocalNotification& n,
                                                                                 bool wake) const {
    const auto id = n.userInfo.find("AlarmID");
    const auto sequence = n.userInfo.find("DaysUntilUnit");
    const bool daysUntil = isDaysUntil(n) && sequence != n.userInfo.end() && sequence->second >= 0;
    if (!daysUntil && (id == n.userInfo.end() || id->second < 0)) return std::nullopt;
    if (!std::isfinite(n.fireDate)) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(std::floor(n.fireDate));
    std::tm tm{};
    if (!gmtime_r(&t, &tm)) return std::nullopt;
    char when[40];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    if (daysUntil) {
        const std::string number = std::to_string(sequence->second);
        std::string timer = "[Unit]\nDescription=Pocketkit Days Until " + number +
                            "\n\n[Timer]\nOnCalendar=" + when +
                            "\nAccuracySec=1s\nPersistent=false\n\n[Install]\nWantedBy=timers.target\n";
        std::string service =
            "[Unit]\nDescription=Pocketkit Days Until " + number + "\n\n[Service]\nType=oneshot\n";
        for (const auto& [name, value] : environment_)
            service += "Environment=" + quoted(name + "=" + value, false) + "\n";
        service += "Environment=" + quoted("POCKETKIT_HOME=" + home_, false) + "\n";
        service += "ExecStart=" + quoted(program_, true) + " --days-until-alert " + number + " --due " +
                   std::to_string(static_cast<long long>(t));
        if (n.badgeNumber) service += " --badge " + std::to_string(*n.badgeNumber);
        if (!n.alertBody.empty()) service += " --text " + quoted(n.alertBody, true);
        return std::make_pair(timer, service + "\n");
    }
    const auto snoozed = n.userInfo.find("Snoozed");
    const bool isSnoozed = snoozed != n.userInfo.end() && snoozed->second != 0;

    std::string timer = "[Unit]\nDescription=Pocketkit alarm " + std::to_string(id->second) +
                        "\n\n[Timer]\nOnCalendar=" + when + "\nAccuracySec=1s\nPersistent=false\n";
    if (wake) timer += "WakeSystem=true\n";
    timer += "\n[Install]\nWantedBy=timers.target\n";

    std::string service =
        "[Unit]\nDescription=Pocketkit alarm " + std::to_string(id->second) + "\n\n[Service]\nType=simple\n";
    for (const auto& [name, value] : environment_)
        service += "Environment=" + quoted(name + "=" + value, false) + "\n";
    service += "Environment=" + quoted("POCKETKIT_HOME=" + home_, false) + "\n";
    service += "ExecStart=" + quoted(program_, true) + " --ring-alarm " + std::to_string(id->second);
    if (isSnoozed) service += " --snoozed";
    service += " --due " + std::to_string(static_cast<long long>(t)) + "\n";
    return std::make_pair(timer, service);
}

std::string SystemdAlarmTimers::unitName(const LocalNotification& n) const {
    if (!isAlarm(n)) {
        const auto sequence = n.userInfo.find("DaysUntilUnit");
        return daysUntilPrefix() + std::to_string(sequence == n.userInfo.end() ? -1 : sequence->second);
    }
    const auto id = n.userInfo.find("AlarmID");
    const auto snoozed = n.userInfo.find("Snoozed");
    const bool isSnoozed = snoozed != n.userInfo.end() && snoozed->second != 0;
    return unitPrefix() + std::to_string(id == n.userInfo.end() ? -1 : id->second) +
           (isSnoozed ? "-snoozed" : "");
}

bool SystemdAlarmTimers::schedule(const LocalNotification& n) {
    if ((!isAlarm(n) && !isDaysUntil(n)) || unitDir_.empty() || !available()) return false;
    LocalNotification numbered = n;
    // Days Until notifications carry no number of their own: each gets the next one.
    if (!isAlarm(n)) numbered.userInfo["DaysUntilUnit"] = nextDaysUntil_++;
    const auto files = unitFiles(numbered, isAlarm(n) && supportsWakeSystem());
    if (!files) return false;
    std::error_code ec;
    std::filesystem::create_directories(unitDir_, ec);
    const std::string name = unitName(numbered);
    const std::string base = (std::filesystem::path(unitDir_) / name).string();
    if (!writeFile(base + ".service", files->second) || !writeFile(base + ".timer", files->first)) {
        std::fprintf(stderr, "cannot write the alarm units in %s\n", unitDir_.c_str());
        std::remove((base + ".service").c_str());
        return false;
    }
    run_({"systemctl", "--user", "daemon-reload"});
    const CommandResult r = run_({"systemctl", "--user", "enable", "--now", name + ".timer"});
    if (r.status != 0) std::fprintf(stderr, "systemctl enable failed (%d): %s\n", r.status, r.output.c_str());
    return r.status == 0;
}

std::vector<std::string> SystemdAlarmTimers::unitsOnDisk() const {
    std::vector<std::string> names;
    std::error_code ec;
    if (unitDir_.empty()) return names;
    for (const auto& e : std::filesystem::directory_iterator(unitDir_, ec)) {
        const std::string file = e.path().filename().string();
        if ((file.rfind(unitPrefix(), 0) == 0 || file.rfind(daysUntilPrefix(), 0) == 0) &&
            e.path().extension() == ".timer")
            names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void SystemdAlarmTimers::cancelAll() {
    nextDaysUntil_ = 0;
    const auto names = unitsOnDisk();
    if (names.empty() || !available()) return;
    for (const auto& name : names) {
        run_({"systemctl", "--user", "disable", "--now", name + ".timer"});
        const auto base = std::filesystem::path(unitDir_) / name;
        std::error_code ec;
        std::filesystem::remove(base.string() + ".timer", ec);
        std::filesystem::remove(base.string() + ".service", ec);
    }
    run_({"systemctl", "--user", "daemon-reload"});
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
