// The unit files and commands that hand alarms to the user's service manager, seen through the
// command seam.
#include "platform/SystemdAlarmTimers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace pk;

namespace {

struct Recorder {
    std::vector<std::vector<std::string>> commands;
    int systemctlStatus = 0;
    std::string version = "systemd 252 (252.38-1~deb12u1)\n+PAM +AUDIT\n";
    CommandRunner runner() {
        return [this](const std::vector<std::string>& argv) {
            commands.push_back(argv);
            if (argv.size() == 2 && argv[1] == "--version") return CommandResult{0, version};
            return CommandResult{
                argv[0] == "systemctl" && argv[2] == "show-environment" ? systemctlStatus : 0, ""};
        };
    }
};

LocalNotification alarm(double at, int index, bool snoozed) {
    LocalNotification n;
    n.fireDate = at;
    n.alertBody = "Wake";
    n.userInfo["AlarmID"] = index;
    if (snoozed) n.userInfo["Snoozed"] = 1;
    return n;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TempConfigHome {
    std::filesystem::path dir;
    TempConfigHome() {
        char tmpl[] = "/tmp/pk-units-XXXXXX";
        dir = mkdtemp(tmpl);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~TempConfigHome() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        unsetenv("XDG_CONFIG_HOME");
    }
};

TEST(SystemdAlarmTimers, EachAlarmIsAnEnabledTimerUnitAndCancellingRemovesThem) {
    TempConfigHome config;
    Recorder rec;
    const std::string home = "/home/u/.local/share/pocket kit%";
    const std::string tag = SystemdAlarmTimers::homeHash(home);
    ASSERT_EQ(tag.size(), 12u);
    EXPECT_NE(tag, SystemdAlarmTimers::homeHash(home + "2"));
    SystemdAlarmTimers timers(home, "/usr/bin/pocketkit", rec.runner(), {{"DISPLAY", ":0"}});
    const auto unitDir = config.dir / "systemd" / "user";
    EXPECT_EQ(timers.unitDirectory(), unitDir.string());

    // 2026-03-10 06:45:00 UTC.
    EXPECT_TRUE(timers.schedule(alarm(1773125100, 2, false)));
    EXPECT_TRUE(timers.schedule(alarm(1773125100 + 600.7, 0, true)));
    LocalNotification badge;
    badge.fireDate = 1773125100;
    EXPECT_FALSE(timers.schedule(badge)) << "only alarms are handed over";

    const std::string a = "pocketkit-alarm-" + tag + "-2";
    const std::string b = "pocketkit-alarm-" + tag + "-0-snoozed";
    EXPECT_EQ(timers.unitsOnDisk(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(readAll(unitDir / (a + ".timer")),
              "[Unit]\nDescription=Pocketkit alarm 2\n\n[Timer]\nOnCalendar=2026-03-10 06:45:00 UTC\n"
              "AccuracySec=1s\nPersistent=false\nWakeSystem=true\n\n[Install]\nWantedBy=timers.target\n");
    EXPECT_EQ(readAll(unitDir / (b + ".service")),
              "[Unit]\nDescription=Pocketkit alarm 0\n\n[Service]\nType=simple\n"
              "Environment=\"DISPLAY=:0\"\nEnvironment=\"POCKETKIT_HOME=" +
                  std::string("/home/u/.local/share/pocket kit%%") +
                  "\"\nExecStart=\"/usr/bin/pocketkit\" --ring-alarm 0 --snoozed --due 1773125700\n");
    EXPECT_NE(readAll(unitDir / (b + ".timer")).find("OnCalendar=2026-03-10 06:55:00 UTC\n"),
              std::string::npos);

    // The files are units systemd itself accepts (the program named in them must exist for the
    // check, so a copy points at /bin/true).
    if (std::system("command -v systemd-analyze >/dev/null 2>&1") == 0) {
        const auto check = config.dir / "check";
        std::filesystem::create_directories(check);
        for (const auto& name : {a, b}) {
            std::string service = readAll(unitDir / (name + ".service"));
            service.replace(service.find("/usr/bin/pocketkit"), 18, "/bin/true");
            std::ofstream(check / (name + ".service")) << service;
            std::filesystem::copy_file(unitDir / (name + ".timer"), check / (name + ".timer"));
            const std::string cmd = "SYSTEMD_LOG_LEVEL=warning systemd-analyze verify --man=no '" +
                                    (check / (name + ".timer")).string() + "' '" +
                                    (check / (name + ".service")).string() + "' 2>&1";
            FILE* p = popen(cmd.c_str(), "r");
            ASSERT_NE(p, nullptr);
            std::string out;
            char buf[256];
            while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
            EXPECT_EQ(pclose(p), 0) << out;
        }
    } else {
        std::printf("systemd-analyze not present: unit files not verified\n");
    }

    timers.cancelAll();
    EXPECT_TRUE(timers.unitsOnDisk().empty());
    EXPECT_FALSE(std::filesystem::exists(unitDir / (a + ".service")));
    EXPECT_FALSE(std::filesystem::exists(unitDir / (b + ".service")));
    timers.cancelAll();  // nothing left: nothing runs

    const std::vector<std::vector<std::string>> expected = {
        {"systemctl", "--user", "show-environment"},
        {"systemctl", "--version"},
        {"systemctl", "--user", "daemon-reload"},
        {"systemctl", "--user", "enable", "--now", a + ".timer"},
        {"systemctl", "--user", "daemon-reload"},
        {"systemctl", "--user", "enable", "--now", b + ".timer"},
        {"systemctl", "--user", "disable", "--now", b + ".timer"},
        {"systemctl", "--user", "disable", "--now", a + ".timer"},
        {"systemctl", "--user", "daemon-reload"},
    };
    EXPECT_EQ(rec.commands, expected);
}

// Days Until's notifications (an event's alert, the badge count) become units of their own,
// numbered in the order they are handed over, that run the application once to show them.
TEST(SystemdAlarmTimers, DaysUntilNotificationsAreTimerUnitsOfTheirOwn) {
    TempConfigHome config;
    Recorder rec;
    SystemdAlarmTimers timers("/h", "/usr/bin/pocketkit", rec.runner(), {});
    const auto unitDir = config.dir / "systemd" / "user";
    const std::string tag = SystemdAlarmTimers::homeHash("/h");

    LocalNotification alert;
    alert.fireDate = 1773125100;
    alert.alertBody = "Anna's \"50th\" $HOME 100%";
    alert.badgeNumber = 2;
    LocalNotification countdown;
    countdown.fireDate = 1773125100 + 86400;
    countdown.badgeNumber = 0;
    EXPECT_TRUE(timers.schedule(alert));
    EXPECT_TRUE(timers.schedule(countdown));
    EXPECT_TRUE(timers.schedule(alarm(1773125100, 1, false)));

    const std::string first = "pocketkit-daysuntil-" + tag + "-0",
                      second = "pocketkit-daysuntil-" + tag + "-1", ring = "pocketkit-alarm-" + tag + "-1";
    EXPECT_EQ(timers.unitsOnDisk(), (std::vector<std::string>{ring, first, second}));
    EXPECT_EQ(readAll(unitDir / (first + ".timer")),
              "[Unit]\nDescription=Pocketkit Days Until 0\n\n[Timer]\nOnCalendar=2026-03-10 06:45:00 UTC\n"
              "AccuracySec=1s\nPersistent=false\n\n[Install]\nWantedBy=timers.target\n");
    EXPECT_EQ(readAll(unitDir / (first + ".service")),
              "[Unit]\nDescription=Pocketkit Days Until 0\n\n[Service]\nType=oneshot\n"
              "Environment=\"POCKETKIT_HOME=/h\"\nExecStart=\"/usr/bin/pocketkit\" --days-until-alert 0 "
              "--due 1773125100 --badge 2 --text \"Anna's \\\"50th\\\" $$HOME 100%%\"\n");
    EXPECT_NE(
        readAll(unitDir / (second + ".service")).find("--days-until-alert 1 --due 1773211500 --badge 0\n"),
        std::string::npos);

    timers.cancelAll();
    EXPECT_TRUE(timers.unitsOnDisk().empty());
    EXPECT_FALSE(std::filesystem::exists(unitDir / (first + ".service")));
    // After cancelling, numbering starts again.
    EXPECT_TRUE(timers.schedule(countdown));
    EXPECT_EQ(timers.unitsOnDisk(), std::vector<std::string>{first});
    const auto disabled = std::count_if(rec.commands.begin(), rec.commands.end(),
                                        [](const auto& c) { return c.size() == 5 && c[2] == "disable"; });
    EXPECT_EQ(disabled, 3);
}

TEST(SystemdAlarmTimers, OldSystemdGetsNoWakeSystem) {
    TempConfigHome config;
    Recorder rec;
    rec.version = "systemd 211\n";
    SystemdAlarmTimers timers("/h", "/usr/bin/pocketkit", rec.runner(), {});
    EXPECT_TRUE(timers.schedule(alarm(1773125100, 1, false)));
    const auto files = timers.unitFiles(alarm(1773125100, 1, false), timers.supportsWakeSystem());
    ASSERT_TRUE(files);
    EXPECT_EQ(files->first.find("WakeSystem"), std::string::npos);
    timers.cancelAll();
}

TEST(SystemdAlarmTimers, WithoutAServiceManagerNothingRuns) {
    Recorder rec;
    rec.systemctlStatus = 1;
    SystemdAlarmTimers timers("/h", "/usr/bin/pocketkit", rec.runner(), {});
    EXPECT_FALSE(timers.schedule(alarm(1773125100, 0, false)));
    timers.cancelAll();
    EXPECT_EQ(rec.commands.size(), 1u) << "asked once, then quiet";

    SystemdAlarmTimers noProgram("/h", "", rec.runner(), {});
    EXPECT_FALSE(noProgram.schedule(alarm(1773125100, 0, false)));
    EXPECT_EQ(rec.commands.size(), 1u);

    EXPECT_EQ(SystemdAlarmTimers::runProcess({"sh", "-c", "echo hi; exit 3"}).status, 3);
    EXPECT_EQ(SystemdAlarmTimers::runProcess({"sh", "-c", "echo hi"}).output, "hi\n");
    EXPECT_EQ(SystemdAlarmTimers::runProcess({"no-such-command-here"}).status, -1);
}

}  // namespace
