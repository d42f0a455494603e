#include "CurrencyScreens.h"

#include "foundation/InstructionAlert.h"
#include "foundation/ScreenCatalog.h"

namespace pk {

namespace {
// The pictures show the screen alone: the main screen's first-use alert is taken as seen.
void instructionSeen(AppContext& c) {
    c.settings.setBool(InstructionAlert::shownOnceKey(InstructionTool::Currency), true);
    c.settings.synchronize();
}
}  // namespace

void registerCurrencyTour() {
    ScreenCatalog::registerTourStop(
        {"currency-add", {"CurrencyMainViewController", "CurrencyAddViewController"}, instructionSeen});
    ScreenCatalog::registerTourStop(
        {"currency-edit", {"CurrencyMainViewController", "CurrencySettingViewController"}, instructionSeen});
}

}  // namespace pk
