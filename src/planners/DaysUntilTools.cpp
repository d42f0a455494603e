// Days Until.
#include "foundation/SettingsStore.h"
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_daysuntil() {
    ToolModule daysUntil{ToolIds::DaysUntil, "Days Until", "daysuntil", "DaysUntilMainViewController",
                         "hourglass_bottom", 0xff2d55};
    daysUntil.secretSettings = {"kDefaultDaysUntilLastTimeActive"};
    daysUntil.registerDefaults = [](SettingsStore& s) {
        s.registerDefault("kUserDefautsUseCountDown", "NO");
        s.registerDefault("kUserDefautsUsePhotoView", "YES");
        s.registerDefault("kUserDefautsBadgeType", 0);
    };
    daysUntil.dataFiles = {"DDayData.db"};
    return {daysUntil};
}

}  // namespace pk
