#include "platform/DeviceStateReader.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace pk {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readLine(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::optional<double> readNumber(const fs::path& file) {
    const auto line = readLine(file);
    if (!line || line->empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const double v = std::stod(*line, &used);
        if (used != line->size() || !(v >= 0)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

struct OneBattery {
    std::optional<double> now, full;  // energy (µWh) or, failing that, charge (µAh)
    std::optional<double> capacity;   // percent
    std::string status;
    bool byEnergy = false;         // now/full are energies (else charges)
    std::optional<double> rate;    // power (µW) or current (µA), matching now/full
    std::optional<double> design;  // full design energy or charge, matching now/full
    std::optional<double> volts;   // present voltage
    std::optional<double> cycles;
};

std::optional<OneBattery> readSupply(const fs::path& dir) {
    if (readLine(dir / "type").value_or("") != "Battery") return std::nullopt;
    if (const auto present = readNumber(dir / "present"); present && *present == 0) return std::nullopt;
    OneBattery b;
    b.now = readNumber(dir / "energy_now");
    b.full = readNumber(dir / "energy_full");
    b.byEnergy = b.now && b.full;
    if (b.byEnergy) {
        b.rate = readNumber(dir / "power_now");
        b.design = readNumber(dir / "energy_full_design");
    } else {
        b.now = readNumber(dir / "charge_now");
        b.full = readNumber(dir / "charge_full");
        b.rate = readNumber(dir / "current_now");
        b.design = readNumber(dir / "charge_full_design");
    }
    if (b.full && *b.full <= 0) b.full.reset();
    if (b.design && *b.design <= 0) b.design.reset();
    b.volts = readNumber(dir / "voltage_now");
    if (b.volts) *b.volts /= 1e6;
    b.cycles = readNumber(dir / "cycle_count");
    b.capacity = readNumber(dir / "capacity");
    b.status = readLine(dir / "status").value_or("");
    return b;
}

// Adds the batteries' own measurements to `out`. Energies (µWh, µW) and charges (µAh, µA) are
// not mixed: the sums are in Wh and W, a charge turned into energy by the battery's voltage;
// only when every battery counts charge and some give no voltage are the sums in Ah and A, which
// still give times and health but no watts.
void measure(const std::vector<OneBattery>& batteries, BatteryState state, BatteryMeasurement& out) {
    const bool inAmpHours =
        std::all_of(batteries.begin(), batteries.end(), [](const OneBattery& b) { return !b.byEnergy; }) &&
        std::any_of(batteries.begin(), batteries.end(), [](const OneBattery& b) { return !b.volts; });
    double now = 0, full = 0, design = 0, rate = 0;
    bool allRates = true, allDesigns = true;
    for (const auto& b : batteries) {
        if (!out.cycleCount && b.cycles && *b.cycles > 0 && *b.cycles < 1e6)
            out.cycleCount = static_cast<int>(*b.cycles);
        if (!b.now || !b.full) {
            allRates = allDesigns = false;
            continue;
        }
        // Energy in Wh, rates in W.
        const double scale = (b.byEnergy || inAmpHours) ? 1e-6 : (b.volts ? *b.volts * 1e-6 : 0);
        if (scale <= 0) {
            allRates = allDesigns = false;
            continue;
        }
        now += *b.now * scale;
        full += *b.full * scale;
        if (b.design)
            design += *b.design * scale;
        else
            allDesigns = false;
        if (b.rate)
            rate += *b.rate * scale;
        else
            allRates = false;
    }
    if (allDesigns && design > 0) out.health = full / design;
    if (!allRates) return;
    if (!inAmpHours) out.watts = rate;
    if (rate <= 0) return;
    if (state == BatteryState::Unplugged)
        out.minutesToEmpty = now / rate * 60;
    else if (state == BatteryState::Charging)
        out.minutesToFull = std::max(full - now, 0.0) / rate * 60;
}

}  // namespace

DeviceStateReader::DeviceStateReader(std::string root) : root_(std::move(root)) {}

BatteryReading DeviceStateReader::battery() const {
    BatteryReading out;
    std::vector<OneBattery> batteries;
    std::error_code ec;
    const fs::path dir = fs::path(root_) / "sys/class/power_supply";
    std::vector<fs::path> supplies;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        supplies.push_back(it->path());
    std::sort(supplies.begin(), supplies.end());
    for (const auto& s : supplies)
        if (auto b = readSupply(s)) batteries.push_back(*b);
    if (batteries.empty()) return out;
    out.present = true;

    // Each battery's level and weight (its full energy, or 1 when not known).
    const bool allHaveEnergy =
        std::all_of(batteries.begin(), batteries.end(), [](const OneBattery& b) { return b.now && b.full; });
    double stored = 0, weight = 0;
    for (const auto& b : batteries) {
        std::optional<double> level;
        if (b.now && b.full)
            level = std::min(*b.now / *b.full, 1.0);
        else if (b.capacity)
            level = std::min(*b.capacity / 100.0, 1.0);
        if (!level) continue;
        const double w = allHaveEnergy ? *b.full : 1.0;
        stored += *level * w;
        weight += w;
    }
    if (weight > 0) out.level = stored / weight;

    auto any = [&](const char* status) {
        return std::any_of(batteries.begin(), batteries.end(),
                           [&](const OneBattery& b) { return b.status == status; });
    };
    const bool allFull = std::all_of(batteries.begin(), batteries.end(),
                                     [](const OneBattery& b) { return b.status == "Full"; });
    if (any("Charging"))
        out.state = BatteryState::Charging;
    else if (any("Discharging") || any("Not charging"))
        out.state = BatteryState::Unplugged;
    else if (allFull)
        out.state = BatteryState::Full;
    measure(batteries, out.state, out.measured);
    return out;
}

std::optional<MemoryStatistics> DeviceStateReader::memory(std::uint64_t pageSize) const {
    if (pageSize == 0) return std::nullopt;
    std::ifstream in(fs::path(root_) / "proc/meminfo");
    if (!in) return std::nullopt;
    std::map<std::string, std::uint64_t> kb;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string key;
        std::uint64_t value = 0;
        if (ls >> key >> value) {
            if (!key.empty() && key.back() == ':') key.pop_back();
            kb[key] = value;
        }
    }
    const auto total = kb.find("MemTotal");
    if (total == kb.end() || total->second == 0) return std::nullopt;
    auto pages = [&](std::uint64_t kib) { return kib * 1024 / pageSize; };
    auto field = [&](const char* name) { return kb.count(name) ? kb[name] : 0; };

    const std::uint64_t totalPages = pages(total->second);
    // Kernels before 3.14 have no MemAvailable: free memory plus the page cache comes closest.
    const std::uint64_t availableKb =
        kb.count("MemAvailable") ? kb["MemAvailable"] : field("MemFree") + field("Buffers") + field("Cached");
    MemoryStatistics m;
    m.pageSize = pageSize;
    m.freePages = std::min(pages(availableKb), totalPages);
    m.activePages = std::min(pages(field("Active(anon)")), totalPages - m.freePages);
    m.inactivePages = std::min(pages(field("Inactive(anon)")), totalPages - m.freePages - m.activePages);
    m.wiredPages = totalPages - m.freePages - m.activePages - m.inactivePages;
    return m;
}

std::optional<StorageStatistics> DeviceStateReader::storage(const std::string& path) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return std::nullopt;
    return StorageStatistics{std::uint64_t(s.f_blocks) * s.f_frsize, std::uint64_t(s.f_bavail) * s.f_frsize};
}

std::uint64_t DeviceStateReader::pageSize() {
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::uint64_t>(page) : 4096;
}

}  // namespace pk
