// pocketkit-cli sysinfo, run as a script would run it, on a copy of the kernel's files.
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pk::test::CliResult;

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

std::vector<std::pair<std::string, std::string>> lines(const std::string& out) {
    std::vector<std::pair<std::string, std::string>> result;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        const auto tab = l.find('\t');
        result.emplace_back(l.substr(0, tab), tab == std::string::npos ? "" : l.substr(tab + 1));
    }
    return result;
}

TEST(SysinfoCommand, LinesInOrderFromTheKernelsFiles) {
    pk::test::TempHome root;
    const fs::path r = root.path();
    write(r / "sys/class/power_supply/BAT0/type", "Battery\n");
    write(r / "sys/class/power_supply/BAT0/status", "Discharging\n");
    write(r / "sys/class/power_supply/BAT0/capacity", "29\n");
    // 4 GiB in total, 1 GiB available, 1 GiB active and 512 MiB inactive anonymous memory.
    write(r / "proc/meminfo", "MemTotal: 4194304 kB\nMemFree: 100000 kB\nMemAvailable: 1048576 kB\n"
                              "Active(anon): 1048576 kB\nInactive(anon): 524288 kB\n");
    pk::test::TempHome home;
    const CliResult result =
        pk::test::runCli(pk::test::requiredEnv("POCKETKIT_CLI"),
                         "sysinfo --root " + root.path() + " --home " + home.path() + "/new");
    EXPECT_EQ(result.status, 0);
    const auto got = lines(result.out);
    const std::vector<std::string> names = {"battery-level",   "battery-state",    "memory-free-mb",
                                            "memory-wired-mb", "memory-active-mb", "memory-inactive-mb",
                                            "memory-usage",    "storage-total-gb", "storage-free-gb",
                                            "storage-used-gb", "storage-usage",    "device-model-code"};
    ASSERT_EQ(got.size(), names.size()) << result.out;
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(got[i].first, names[i]);
    EXPECT_EQ(got[0].second, "29");
    EXPECT_EQ(got[1].second, "unplugged");
    EXPECT_EQ(got[2].second, "1024.00");
    EXPECT_EQ(got[3].second, "1536.00");
    EXPECT_EQ(got[4].second, "1024.00");
    EXPECT_EQ(got[5].second, "512.00");
    EXPECT_EQ(got[6].second, "0.7500");
    // The home's file system (the home need not exist yet): numbers with two and four decimals.
    EXPECT_NE(got[7].second.find('.'), std::string::npos);
    EXPECT_EQ(got[7].second.size() - got[7].second.find('.'), 3u);
    EXPECT_EQ(got[10].second.size(), 6u);
    EXPECT_EQ(got[11].second, "0");  // a desktop machine is none of the known devices
}

TEST(SysinfoCommand, NoBatteryAndUnreadableMemory) {
    pk::test::TempHome root;
    write(fs::path(root.path()) / "sys/class/power_supply/AC/type", "Mains\n");
    const CliResult result =
        pk::test::runCli(pk::test::requiredEnv("POCKETKIT_CLI"), "sysinfo --root " + root.path());
    EXPECT_EQ(result.status, 0);
    const auto got = lines(result.out);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[0].second, "none");
    EXPECT_EQ(got[1].second, "none");
    for (size_t i = 2; i <= 6; ++i) EXPECT_EQ(got[i].second, "unknown") << got[i].first;

    EXPECT_EQ(pk::test::runCli(pk::test::requiredEnv("POCKETKIT_CLI"), "sysinfo --bogus").status, 2);
}

}  // namespace
