// The national holidays.
#include "foundation/SettingsStore.h"
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_holidays() {
    ToolModule holidays{ToolIds::Holidays, "Holidays", "holiday", "NationalHolidayViewController",
                        "celebration",     0xe8453c};
    holidays.registerDefaults = [](SettingsStore& s) {
        s.registerDefault("HolidayShowLunarDate", "NO");
        s.registerDefault("HolidaySortWithDate", "YES");
    };
    holidays.dataFiles = {"holidayNations.db"};
    return {holidays};
}

}  // namespace pk
