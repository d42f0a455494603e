#include "UnitScreens.h"

#include "UnitConverterViewControllerV2.h"
#include "UnitFavoritesItemSetViewController.h"
#include "UnitMainViewController.h"
#include "converters/UnitConversion.h"
#include "foundation/ScreenCatalog.h"

namespace pk {

void registerUnitsTour() {
    const auto sample = [](int tab, bool categoryWheel = false) {
        return [tab, categoryWheel](AppContext& context) {
            UnitMainViewController::storeSample(context, tab);
            UnitConverterViewControllerV2::setOpenOnCategoryWheel(categoryWheel);
        };
    };
    ScreenCatalog::registerTourStop({"unit-all-categories", {"UnitMainViewController"}, sample(0)});
    ScreenCatalog::registerTourStop({"unit-category-wheel", {"UnitMainViewController"}, sample(0, true)});
    ScreenCatalog::registerTourStop({"unit-favorites", {"UnitMainViewController"}, sample(1)});
    ScreenCatalog::registerTourStop(
        {"unit-favorites-edit", {"UnitMainViewController", "UnitFavoriteSetViewController"}, sample(1)});
    TourStop units{
        "unit-favorites-units",
        {"UnitMainViewController", "UnitFavoriteSetViewController", "UnitFavoritesItemSetViewController"},
        sample(1)};
    units.arguments = [](AppContext&, const std::string& screen) {
        return screen == "UnitFavoritesItemSetViewController"
                   ? UnitFavoritesItemSetViewController::arguments(UnitConversion::Length)
                   : PlistDict{};
    };
    ScreenCatalog::registerTourStop(std::move(units));
}

}  // namespace pk
