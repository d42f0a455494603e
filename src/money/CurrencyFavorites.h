#pragma once
// The user's favourite currencies, file "currencyCodesData.db" in the data folder, and the
// bundled table of every known currency they are taken from. Every screen that shows
// currencies (both converter views, the Add and Edit screens, the Dashboard, the backup) reads
// the favourites through readFavorites.

#include "foundation/DataFile.h"
#include "money/CurrencyRecord.h"

#include <string>
#include <utility>
#include <vector>

namespace pk {

class CurrencyFavorites {
public:
    static constexpr const char* kFileName = "currencyCodesData.db";
    static constexpr const char* kAllCurrenciesResource = "allCurrencyCodesData.db";

    // The favourites of a fresh installation, in this order, before the region's own currency.
    static const std::vector<std::string>& defaultCodes();

    // Every known currency with its starting rate (the bundled resource); empty when missing.
    static CurrencyList allCurrencies();

    // The favourites list. When the file is missing, unreadable, not an array or holds no
    // currency record, it is built from the defaults: the default codes in order, then the
    // region's currency moved (or, when the table knows it, added) to the front; that list
    // is written to the file (DataFile::replace: a damaged file is kept aside first; with
    // DataFileUse::ReadOnly nothing is written). `regionCurrencyCode` may be empty.
    static CurrencyList readFavorites(const std::string& filePath, const std::string& regionCurrencyCode,
                                      DataFileUse use = DataFileUse::Repair);
    // The same for the context's data folder and the user's region.
    static CurrencyList readFavorites(const std::string& dataFolderFilePath,
                                      DataFileUse use = DataFileUse::Repair);
    static CurrencyList buildDefaults(const std::string& regionCurrencyCode);

    // Writes the list whole and atomically as an XML property list.
    static bool writeFavorites(const std::string& filePath, const CurrencyList& favorites);

    // The currency of the user's region ("" when the region has none).
    static std::string regionCurrencyCode();

    // The "from" and "to" currencies of a fresh installation: the region's currency and the
    // most used other one, the euro (the US dollar where the region's currency is the euro).
    // Without a region currency the US dollar takes its place.
    static std::pair<std::string, std::string> defaultPair(const std::string& regionCurrencyCode);
};

}  // namespace pk
