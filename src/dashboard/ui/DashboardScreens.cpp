#include "DashboardScreens.h"

#include "DaysUntilScreens.h"
#include "app/PasscodeLock.h"
#include "calendar/HolidayNationsFile.h"
#include "dashboard/DashboardBackground.h"
#include "dashboard/DashboardSettings.h"
#include "foundation/ScreenCatalog.h"
#include "money/CurrencyFavorites.h"

#include <cmath>

namespace pk {

namespace {

// A dusk landscape for the background stop: a sky in bands, a low sun, hills and a lake.
Bytes drawLandscape(HostServices& host) {
    const Image picture = host.drawPicture(960, 1440, [](Canvas& c) {
        for (int band = 0; band < 24; ++band) {
            const double k = band / 23.0;
            c.fillRect(0, band * 40, 960, 41, Color{0.16 + 0.7 * k, 0.22 + 0.35 * k, 0.45 + 0.1 * k, 1});
        }
        c.fillPie(560, 700, 260, 260, 0, 360, Color{1, 0.82, 0.45, 1});
        c.fillPie(-300, 820, 1100, 600, 180, 180, Color{0.18, 0.3, 0.28, 1});
        c.fillPie(300, 860, 1000, 520, 180, 180, Color{0.12, 0.24, 0.22, 1});
        c.fillRect(0, 1110, 960, 330, Color{0.2, 0.3, 0.45, 1});
        for (int line = 0; line < 6; ++line)
            c.fillRect(120 + line * 90, 1160 + line * 40, 300 - line * 30, 4, Color{0.95, 0.8, 0.55, 0.6});
    });
    return host.encodePng(picture);
}

void storeRates(AppContext& context) {
    const double updated = std::floor(context.host.now() / 60) * 60 - 2 * 3600;
    const std::vector<std::pair<const char*, double>> rates = {
        {"USD", 1.0}, {"EUR", 0.9512}, {"JPY", 151.37}, {"GBP", 0.7904}, {"KRW", 1456.2}};
    const CurrencyList all = CurrencyFavorites::allCurrencies();
    CurrencyList list;
    for (const auto& [code, rate] : rates) {
        CurrencyRecord r;
        if (const CurrencyRecord* known = findCurrency(all, code)) r = *known;
        r.code = code;
        r.rate = rate;
        r.rateTime = PlistValue(PlistDate{updated});
        if (r.flag.empty()) r.flag = code;
        list.push_back(r);
    }
    CurrencyFavorites::writeFavorites(context.dataPath(CurrencyFavorites::kFileName), list);
}

}  // namespace

void storeDashboardSample(AppContext& context, bool allSections, bool picture) {
    storeSampleEvents(context, false);
    storeRates(context);
    HolidayNationsFile::write(context.dataPath(HolidayNationsFile::kFileName), {"US", "GB", "KR"});
    std::vector<DashboardRecord> records = DashboardSettings::defaults();
    if (allSections)
        records = {{DashboardSection::DaysUntil, true, 3, 0, {}},
                   {DashboardSection::Currency, true, 5, 0, {}},
                   {DashboardSection::Holidays, true, 2, 2, {}},
                   {DashboardSection::BatteryLife, true, 0, 0, {}},
                   {DashboardSection::SystemInfo, true, 0, 0, {}}};
    DashboardSettings::write(context.dataPath(DashboardSettings::kFileName), records);
    if (picture)
        DashboardBackground::store(context, drawLandscape(context.host));
    else
        DashboardBackground::remove(context);
}

void registerDashboardScreens() {
    ScreenCatalog::registerTourStop({"dashboard", {"DashboardViewController"}, [](AppContext& c) {
                                         storeDashboardSample(c, false, false);
                                     }});
    ScreenCatalog::registerTourStop({"dashboard-all-sections",
                                     {"DashboardViewController"},
                                     [](AppContext& c) { storeDashboardSample(c, true, false); }});
    ScreenCatalog::registerTourStop({"dashboard-settings",
                                     {"DashboardViewController", "DashboardSettingsViewController"},
                                     [](AppContext& c) { storeDashboardSample(c, false, true); }});
    ScreenCatalog::registerTourStop({"dashboard-background", {"DashboardViewController"}, [](AppContext& c) {
                                         storeDashboardSample(c, false, true);
                                     }});
    // Days Until behind the passcode: its card keeps its place and says only "Locked".
    ScreenCatalog::registerTourStop(
        {"dashboard-days-until-locked", {"DashboardViewController"}, [](AppContext& c) {
             storeDashboardSample(c, false, false);
             c.settings.setBool(PasscodeKeys::UseSimple, true);
             PasscodeLock(c.settings, c.host, c.build.passphrase).storePasscode("1234", "");
             c.settings.setBool(PasscodeKeys::RequireApp, false);
             c.settings.setBool(PasscodeKeys::RequireDaysUntil, true);
             c.settings.removeObject(PasscodeKeys::DaysUntilLastActive);
             c.settings.synchronize();
         }});
}

}  // namespace pk
