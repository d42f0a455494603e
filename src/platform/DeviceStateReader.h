#pragma once
// Reads the desktop's device state from the kernel's files: the batteries under
// <root>/sys/class/power_supply, memory from <root>/proc/meminfo, and file-system sizes. The root
// is "/" on a running system and a fixture folder in tests. Shared by the desktop host and
// pocketkit-cli.

#include "platform/HostServices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pk {

struct BatteryReading {
    bool present = false;  // at least one battery was found
    double level = -1;     // 0..1; negative when no battery says how full it is
    BatteryState state = BatteryState::Unknown;
    BatteryMeasurement measured;
};

class DeviceStateReader {
public:
    explicit DeviceStateReader(std::string root = "/");

    // Every battery together: the stored energy (or charge) over the full energy of all of
    // them; batteries that report only a percentage are averaged with the others by their
    // full energy where known, else equally. Charging when any battery charges, unplugged when
    // any discharges, full when all are full.
    // The measured figures add the batteries up: stored energy over the power drawn (or charge
    // over current when a battery reports no energy, with the voltage for the watts).
    BatteryReading battery() const;

    // /proc/meminfo as page counts that add up to MemTotal: free = MemAvailable (what `free`
    // calls available), active = Active(anon), inactive = Inactive(anon), wired = the rest,
    // so that (total − free) / total is what `free` reports as used. Nothing when the file
    // cannot be read or has no MemTotal.
    std::optional<MemoryStatistics> memory(std::uint64_t pageSize) const;

    // Total and available bytes of the file system that holds `path`.
    static std::optional<StorageStatistics> storage(const std::string& path);

    // The system's page size in bytes.
    static std::uint64_t pageSize();

private:
    std::string root_;
};

}  // namespace pk
