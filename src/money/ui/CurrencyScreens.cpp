#include "CurrencyScreens.h"

#include "app/ScreenCatalog.h"

namespace pk {

void registerCurrencyScreens() {
    ScreenCatalog::registerScreen("CurrencyMainViewController", "qrc:/Pocketkit/Currency/ui/CurrencyMainView.qml");
    ScreenCatalog::registerScreen("CurrencyAddViewController", "qrc:/Pocketkit/Currency/ui/CurrencyAddView.qml");
    ScreenCatalog::registerScreen("CurrencySettingViewController", "qrc:/Pocketkit/Currency/ui/CurrencySettingView.qml");
}

}  // namespace pk
