#pragma once
// Alarms that ring while Pocketkit is closed, on a desktop with a user service manager: each
// scheduled alarm notification becomes a timer unit and its service unit, written to the user's
// unit directory ($XDG_CONFIG_HOME/systemd/user) and enabled, so that it survives logout and
// reboot; the service starts `pocketkit --ring-alarm <index> [--snoozed]`. Cancelling the
// notifications disables and deletes every unit of this application home. Commands run through
// a seam so that tests see exactly what would run.

#include "platform/HostServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk {

struct CommandResult {
    int status = -1;  // exit status; -1 when the command could not be started
    std::string output;
};
using CommandRunner = std::function<CommandResult(const std::vector<std::string>& argv)>;

class SystemdAlarmTimers {
public:
    // `program` is the pocketkit executable; `environment` the variables the alarm's process
    // needs to reach the session (DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR, ...), passed on
    // when set.
    SystemdAlarmTimers(std::string home, std::string program, CommandRunner run,
                       std::map<std::string, std::string> environment);

    // Whether `systemctl --user` answers (asked once).
    bool available();
    // A short, stable name for the application home, so that two homes never share timers.
    static std::string homeHash(const std::string& home);
    std::string unitPrefix() const;
    // The prefix of the Days Until units: notifications without an alarm (an event's alert and
    // the badge count), whose service runs `pocketkit --days-until-alert <n> --due <epoch>`
    // [--badge <count>] [--text <alert>]`.
    std::string daysUntilPrefix() const;

    // The unit files for an alarm notification: {timer, service}, or none.
    // `wake` adds WakeSystem=true to the timer.
    std::optional<std::pair<std::string, std::string>> unitFiles(const LocalNotification& n, bool wake) const;
    // The user unit directory: $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user.
    static std::string defaultUnitDirectory();
    const std::string& unitDirectory() const { return unitDir_; }
    void setUnitDirectory(std::string dir) { unitDir_ = std::move(dir); }
    // The unit name (no suffix) for an alarm notification: per home, alarm and snooze.
    std::string unitName(const LocalNotification& n) const;
    // The names of this home's timer units (alarms and Days Until) in the unit directory.
    std::vector<std::string> unitsOnDisk() const;
    // Whether the running systemd takes WakeSystem= (asked once, from `systemctl --version`).
    bool supportsWakeSystem();
    // The oldest systemd that accepts WakeSystem= in a timer.
    static constexpr int kWakeSystemVersion = 212;

    // Hands an alarm or Days Until notification to the service manager; false when not handed
    // over.
    bool schedule(const LocalNotification& n);
    // Disables and deletes every unit of this home, then reloads the service manager (only when
    // the service manager answers and there is a unit to remove).
    void cancelAll();

    // The system's command runner: fork and exec, output collected, no shell.
    static CommandResult runProcess(const std::vector<std::string>& argv);
    // The session variables an alarm process needs, from this process's environment.
    static std::map<std::string, std::string> sessionEnvironment();

private:
    std::string home_;
    std::string program_;
    CommandRunner run_;
    std::map<std::string, std::string> environment_;
    std::string unitDir_;
    std::optional<bool> available_;
    std::optional<bool> wakeSystem_;
    int nextDaysUntil_ = 0;  // numbers this home's Days Until units until they are cancelled
};

}  // namespace pk
