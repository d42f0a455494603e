// The currency converter.
#include "foundation/SettingsStore.h"
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_currency() {
    ToolModule currency{ToolIds::Currency,   "Currency", "currency", "CurrencyMainViewController",
                        "currency_exchange", 0x2fb457};
    currency.registerDefaults = [](SettingsStore& s) {
        s.registerDefault("kDefaultCurrencyUpdateRatesAuto", "YES");
    };
    currency.dataFiles = {"currencyCodesData.db"};
    return {currency};
}

}  // namespace pk
