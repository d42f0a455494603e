#include "app/StartupDefaults.h"

#include "foundation/ToolModule.h"

namespace pk {

void StartupDefaults::registerFirstGroup(SettingsStore& s) {
    s.registerDefault("kUserRequirePasscodePocketkit", "YES");
    s.registerDefault("kDefaultDashboardOnStartup", "NO");
    s.registerDefault("HolidaySortWithDate", "YES");
    s.registerDefault("kDefaultDefaultAppID", -1);
    s.registerDefault("KeyMRKSpringboardStyle", "ST08");
    s.registerDefault("KeyMRKBackgroundStyle", "ST08");
    s.registerDefault("KeyMRKButtonStyle", "ST08");
    s.registerDefault("kSYSTEM_LAST_VALID_MEMUSAGE", 0.83);
}

void StartupDefaults::registerSecondGroup(SettingsStore& s) {
    s.registerDefault("kDefaultSoundEffectOn", "YES");
    // Each tool's own defaults, as its folder describes them.
    for (const ToolModule& m : toolModules())
        if (m.registerDefaults) m.registerDefaults(s);
}

}  // namespace pk
