#include "platform/DeviceStateReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

// A throw-away root folder with the kernel files a test writes into it.
class FakeRoot {
public:
    FakeRoot() {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("pocketkit-root-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~FakeRoot() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void write(const std::string& relative, const std::string& text) {
        const fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void supply(const std::string& name, const std::map<std::string, std::string>& files) {
        for (const auto& [file, value] : files)
            write("sys/class/power_supply/" + name + "/" + file, value + "\n");
    }
    std::string path() const { return root_.string(); }

private:
    fs::path root_;
};

TEST(DeviceStateReader, OneBatteryWithTheMainsSupplyBesideIt) {
    FakeRoot root;
    root.supply("AC", {{"type", "Mains"}, {"online", "1"}});
    root.supply("BAT0", {{"type", "Battery"},
                         {"present", "1"},
                         {"status", "Charging"},
                         {"capacity", "57"},
                         {"energy_now", "28500000"},
                         {"energy_full", "50000000"}});
    const BatteryReading b = DeviceStateReader(root.path()).battery();
    EXPECT_TRUE(b.present);
    EXPECT_DOUBLE_EQ(b.level, 0.57);
    EXPECT_EQ(b.state, BatteryState::Charging);
}

TEST(DeviceStateReader, TwoBatteriesCombineByEnergy) {
    FakeRoot root;
    // 70 of 80 Wh and a quarter-full second battery that counts its charge.
    root.supply("BAT0", {{"type", "Battery"},
                         {"status", "Discharging"},
                         {"energy_now", "70000000"},
                         {"energy_full", "80000000"},
                         {"capacity", "87"}});
    root.supply("BAT1", {{"type", "Battery"},
                         {"status", "Full"},
                         {"charge_now", "500000"},
                         {"charge_full", "2000000"},
                         {"capacity", "25"}});
    const BatteryReading b = DeviceStateReader(root.path()).battery();
    EXPECT_TRUE(b.present);
    // Charge counts in µAh stand in for energy where a battery reports no energy.
    EXPECT_NEAR(b.level, (70e6 + 0.5e6) / (80e6 + 2e6), 1e-12);
    EXPECT_EQ(b.state, BatteryState::Unplugged);
}

TEST(DeviceStateReader, NoBatteryAndABatteryThatDoesNotSayHowFull) {
    FakeRoot none;
    none.supply("AC", {{"type", "Mains"}});
    const BatteryReading absent = DeviceStateReader(none.path()).battery();
    EXPECT_FALSE(absent.present);
    EXPECT_LT(absent.level, 0);

    FakeRoot empty;  // no power_supply folder at all
    EXPECT_FALSE(DeviceStateReader(empty.path()).battery().present);

    FakeRoot unknown;
    unknown.supply("BAT0", {{"type", "Battery"}, {"status", "Unknown"}});
    const BatteryReading u = DeviceStateReader(unknown.path()).battery();
    EXPECT_TRUE(u.present);
    EXPECT_LT(u.level, 0);
    EXPECT_EQ(u.state, BatteryState::Unknown);

    FakeRoot removed;  // a bay whose battery is taken out
    removed.supply("BAT1", {{"type", "Battery"}, {"present", "0"}, {"capacity", "0"}});
    EXPECT_FALSE(DeviceStateReader(removed.path()).battery().present);
}

TEST(DeviceStateReader, MeminfoCountsAddUpToTheTotal) {
    FakeRoot root;
    root.write("proc/meminfo", "MemTotal:        8000000 kB\n"
                               "MemFree:          500000 kB\n"
                               "MemAvailable:    3000000 kB\n"
                               "Buffers:          100000 kB\n"
                               "Cached:          2000000 kB\n"
                               "Active:          4000000 kB\n"
                               "Inactive:        2000000 kB\n"
                               "Active(anon):    2500000 kB\n"
                               "Inactive(anon):   400000 kB\n");
    const auto m = DeviceStateReader(root.path()).memory(4096);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pageSize, 4096u);
    EXPECT_EQ(m->freePages, 3000000ull * 1024 / 4096);
    EXPECT_EQ(m->activePages, 2500000ull * 1024 / 4096);
    EXPECT_EQ(m->inactivePages, 400000ull * 1024 / 4096);
    EXPECT_EQ(m->freePages + m->activePages + m->inactivePages + m->wiredPages, 8000000ull * 1024 / 4096);
    // Used as `free` counts it: total − available.
    const double total = double(m->freePages + m->activePages + m->inactivePages + m->wiredPages);
    EXPECT_NEAR((total - double(m->freePages)) / total, 5.0 / 8, 1e-9);

    FakeRoot broken;
    broken.write("proc/meminfo", "MemFree: 10 kB\n");
    EXPECT_FALSE(DeviceStateReader(broken.path()).memory(4096));
    FakeRoot missing;
    EXPECT_FALSE(DeviceStateReader(missing.path()).memory(4096));
}

TEST(DeviceStateReader, StorageOfAnExistingFolder) {
    const auto s = DeviceStateReader::storage(fs::temp_directory_path().string());
    ASSERT_TRUE(s);
    EXPECT_GT(s->totalBytes, 0u);
    EXPECT_LE(s->freeBytes, s->totalBytes);
    EXPECT_FALSE(DeviceStateReader::storage("/no/such/folder/anywhere"));
}

// The batteries' own figures: time to empty or full, rate, health and cycles.
TEST(DeviceStateReader, MeasuredFigures) {
    using Supply = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        std::map<std::string, Supply> supplies;
        std::optional<double> toEmpty, toFull, watts, health;
        std::optional<int> cycles;
    };
    const Supply discharging{
        {"type", "Battery"},         {"status", "Discharging"},          {"energy_now", "30000000"},
        {"energy_full", "50000000"}, {"energy_full_design", "60000000"}, {"power_now", "10000000"},
        {"cycle_count", "123"}};
    const Supply charging{{"type", "Battery"},
                          {"status", "Charging"},
                          {"energy_now", "20000000"},
                          {"energy_full", "50000000"},
                          {"power_now", "15000000"}};
    const Supply full{{"type", "Battery"},         {"status", "Full"}, {"energy_now", "50000000"},
                      {"energy_full", "50000000"}, {"power_now", "0"}, {"cycle_count", "0"}};
    const Supply noPower{{"type", "Battery"},
                         {"status", "Discharging"},
                         {"energy_now", "30000000"},
                         {"energy_full", "45000000"},
                         {"energy_full_design", "50000000"}};
    // 2 Ah at 12 V (24 Wh) drawing 1 A (12 W).
    const Supply byCharge{
        {"type", "Battery"},        {"status", "Discharging"},         {"charge_now", "2000000"},
        {"charge_full", "4000000"}, {"charge_full_design", "5000000"}, {"current_now", "1000000"},
        {"voltage_now", "12000000"}};
    Supply noVoltage = byCharge;
    noVoltage.erase("voltage_now");
    const std::vector<Case> cases = {
        {"discharging", {{"BAT0", discharging}}, 180.0, {}, 10.0, 50.0 / 60, 123},
        {"charging", {{"BAT0", charging}}, {}, 120.0, 15.0, {}, {}},
        {"full", {{"BAT0", full}}, {}, {}, 0.0, {}, {}},
        {"no battery", {{"AC", {{"type", "Mains"}, {"online", "1"}}}}, {}, {}, {}, {}, {}},
        {"no power_now", {{"BAT0", noPower}}, {}, {}, {}, 0.9, {}},
        {"charge and voltage", {{"BAT0", byCharge}}, 120.0, {}, 12.0, 0.8, {}},
        {"charge without voltage", {{"BAT0", noVoltage}}, 120.0, {}, {}, 0.8, {}},
        // 30 + 24 Wh at 10 + 12 W, 50 + 48 Wh of 60 + 60 designed; the second battery counts no cycles, the
        // first does.
        {"two batteries",
         {{"BAT0", discharging}, {"BAT1", byCharge}},
         54.0 / 22 * 60,
         {},
         22.0,
         (50.0 + 48) / (60 + 60),
         123},
    };
    auto near = [](const std::optional<double>& got, const std::optional<double>& want, double tolerance) {
        if (!want) return !got;
        return got && std::abs(*got - *want) <= tolerance;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRoot root;
        for (const auto& [name, files] : c.supplies) root.supply(name, files);
        const BatteryReading b = DeviceStateReader(root.path()).battery();
        EXPECT_TRUE(near(b.measured.minutesToEmpty, c.toEmpty, 1.0))
            << b.measured.minutesToEmpty.value_or(-1);
        EXPECT_TRUE(near(b.measured.minutesToFull, c.toFull, 1.0)) << b.measured.minutesToFull.value_or(-1);
        EXPECT_TRUE(near(b.measured.watts, c.watts, 1e-9)) << b.measured.watts.value_or(-1);
        EXPECT_TRUE(near(b.measured.health, c.health, 1e-9)) << b.measured.health.value_or(-1);
        EXPECT_EQ(b.measured.cycleCount, c.cycles);
    }
}

}  // namespace
}  // namespace pk
