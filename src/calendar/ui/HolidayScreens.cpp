#include "HolidayScreens.h"

#include "HolidayCountryAddViewController.h"
#include "NationalHolidayViewController.h"
#include "Theme.h"
#include "foundation/Resources.h"
#include "foundation/ScreenCatalog.h"

#include <QFileInfo>

#include <cctype>

namespace pk {

QString holidayFlagSource(const std::string& countryCode) {
    std::string name = countryCode;
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string picture = "flags/" + name + ".png";
    if (name.empty() || !QFileInfo::exists(QString::fromStdString(Resources::path(picture))))
        return Theme::resourcePicture("flags/world.png");
    return Theme::resourcePicture(picture);
}

void registerHolidaysTour() {
    // The list with lunar dates and moved holidays, the Add screen searching, the reorder screen.
    const auto sample = [](AppContext& context) {
        // Colombia moves Epiphany to a Monday early in the year, so a moved row shows at the top.
        NationalHolidayViewController::storeSample(context, {"CO", "KR", "US", "GB", "JP"}, true);
    };
    ScreenCatalog::registerTourStop({"holidays-list", {"NationalHolidayViewController"}, sample});
    // Turkey alone: its feasts early in the year show each day off as its own row, the eve as a
    // half day.
    ScreenCatalog::registerTourStop(
        {"holidays-turkey", {"NationalHolidayViewController"}, [](AppContext& context) {
             NationalHolidayViewController::storeSample(context, {"TR"}, false);
         }});
    ScreenCatalog::registerTourStop({"holidays-add-search",
                                     {"NationalHolidayViewController", "HolidayCountryAddViewController"},
                                     [sample](AppContext& context) {
                                         sample(context);
                                         HolidayCountryAddViewController::prepareSearch("an");
                                     }});
    ScreenCatalog::registerTourStop(
        {"holidays-add", {"NationalHolidayViewController", "HolidayCountryAddViewController"}, sample});
    ScreenCatalog::registerTourStop({"holidays-reorder",
                                     {"NationalHolidayViewController", "HolidayCountryAddViewController",
                                      "HolidayCountrySettingViewController"},
                                     sample});
}

}  // namespace pk
