#pragma once
// Helpers shared by the calculator tools: the currency and decimal formatters of the user's
// region and the key click.

#include "foundation/NumberFormatter.h"

#include <string>

namespace pk {

struct AppContext;
class HostServices;
class SettingsStore;

class CommonUI {
public:
    // The user's region as an ICU locale name ("de_DE"), from LC_ALL, else LC_NUMERIC, else
    // LANG; "en_US" when none names a locale (unset, "C", "POSIX").
    static std::string userLocaleName();
    // The region part of userLocaleName ("DE").
    static std::string userRegionCode();

    // The currency-style formatter for an ISO currency code, in the user's region's format.
    // Without a code: the region's own currency (the region "MT" uses "EUR" with "€").
    // "KRW", "RUB", "AMD", "THB", "TRY", "EGP", "PHP" and "PLN" get fixed symbols.
    static NumberFormatter newCurrencyFormatterWithCode(const std::string& code = {});
    // The decimal style: the region's decimal formatter with the given fraction digits
    // (grouping as the region writes it).
    static NumberFormatter newDecimalFormatter(int minimumFractionDigits, int maximumFractionDigits);

    // The key click (system sound 1104), played only while "kDefaultSoundEffectOn" reads true.
    static void playKeyboardSound(const AppContext& context);
    static void playKeyboardSound(HostServices& host, const SettingsStore& settings);
};

}  // namespace pk
