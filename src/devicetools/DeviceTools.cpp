// The tools over the device: level, flashlight, random numbers, system information,
// battery life, ruler and mirror.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_devicetools() {
    return {
        {ToolIds::Level, "Level", "clinometer", "InclinometerViewController", "architecture", 0x34aadc},
        {ToolIds::Flashlight, "Flashlight", "flashlight", "FlashlightViewController", "flashlight_on",
         0xe6b800},
        {ToolIds::Random, "Random", "random", "RandomViewController", "casino", 0x9b59d0},
        {ToolIds::SystemInfo, "System Info", "sysinfo", "SysInfoViewController", "memory", 0x3b8ea5},
        {ToolIds::BatteryLife, "Battery Life", "battery", "BatteryViewControllerV2", "battery_charging_full",
         0x30b94d},
        {ToolIds::Ruler, "Ruler", "ruler", "RulerViewController", "straighten", 0xa2845e},
        {ToolIds::Mirror, "Mirror", "mirror", "MirrorViewController", "face", 0x7d8a99},
    };
}

}  // namespace pk
