#include "app/StartupDefaults.h"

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
    s.registerDefault("HolidayShowLunarDate", "NO");
    s.registerDefault("HolidaySortWithDate", "YES");
    s.registerDefault("kDefaultSoundEffectOn", "YES");
    s.registerDefault("kDefaultCurrencyUpdateRatesAuto", "YES");
    s.registerDefault("kUserDefautsUseCountDown", "NO");
    s.registerDefault("kUserDefautsUsePhotoView", "YES");
    s.registerDefault("kUserDefautsBadgeType", 0);
}

}  // namespace pk
