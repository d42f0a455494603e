#include "money/CurrencyFavorites.h"

#include "foundation/CommonUI.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace pk {

const std::vector<std::string>& CurrencyFavorites::defaultCodes() {
    static const std::vector<std::string> codes = {"USD", "EUR", "GBP", "CAD", "JPY", "HKD",
                                                   "MXN", "CNY", "AUD", "CHF", "KRW"};
    return codes;
}

CurrencyList CurrencyFavorites::allCurrencies() {
    // The bundled table does not change while the program runs: it is read once per place.
    static std::mutex lock;
    static std::map<std::string, CurrencyList> read;
    const std::string path = Resources::path(kAllCurrenciesResource);
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = read.find(path); it != read.end()) return it->second;
    const auto value = PlistFile::read(path);
    if (!value) {
        std::fprintf(stderr, "Currency table %s is missing or unreadable\n", path.c_str());
        return {};
    }
    return read[path] = currencyListFromPlist(*value);
}

CurrencyList CurrencyFavorites::buildDefaults(const std::string& regionCurrencyCode) {
    const CurrencyList all = allCurrencies();
    CurrencyList list;
    for (const auto& code : defaultCodes())
        if (const CurrencyRecord* r = findCurrency(all, code)) list.push_back(*r);
    if (!regionCurrencyCode.empty()) {
        if (const int i = indexOfCurrency(list, regionCurrencyCode); i >= 0) {
            CurrencyRecord moved = list[static_cast<size_t>(i)];
            list.erase(list.begin() + i);
            list.insert(list.begin(), std::move(moved));
        } else if (const CurrencyRecord* r = findCurrency(all, regionCurrencyCode)) {
            list.insert(list.begin(), *r);
        }
    }
    return list;
}

CurrencyList CurrencyFavorites::readFavorites(const std::string& filePath,
                                              const std::string& regionCurrencyCode, DataFileUse use) {
    const DataFile::Loaded loaded = DataFile::load(filePath);
    if (loaded.value && loaded.value->isArray()) {
        CurrencyList list = currencyListFromPlist(*loaded.value);
        if (!list.empty()) return list;
    }
    CurrencyList list = buildDefaults(regionCurrencyCode);
    DataFile::replace(filePath, toPlist(list), use, loaded.state != DataFile::State::Missing);
    return list;
}

CurrencyList CurrencyFavorites::readFavorites(const std::string& filePath, DataFileUse use) {
    return readFavorites(filePath, regionCurrencyCode(), use);
}

bool CurrencyFavorites::writeFavorites(const std::string& filePath, const CurrencyList& favorites) {
    return PlistFile::writeXml(filePath, toPlist(favorites));
}

std::pair<std::string, std::string> CurrencyFavorites::defaultPair(const std::string& regionCurrencyCode) {
    const std::string from = regionCurrencyCode.empty() ? "USD" : regionCurrencyCode;
    return {from, from == "EUR" ? "USD" : "EUR"};
}

std::string CurrencyFavorites::regionCurrencyCode() {
    return CommonUI::newCurrencyFormatterWithCode().currencyCode();
}

}  // namespace pk
