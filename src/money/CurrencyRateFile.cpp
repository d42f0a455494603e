#include "money/CurrencyRateFile.h"

#include "foundation/PlistFile.h"

#include <algorithm>
#include <cmath>

namespace pk {

std::optional<std::vector<CurrencyRate>> CurrencyRateFile::parse(const std::string& bytes) {
    const auto root = PlistFile::parse(bytes);
    if (!root) return std::nullopt;
    return rows(*root);
}

std::optional<std::vector<CurrencyRate>> CurrencyRateFile::rows(const PlistValue& root) {
    if (!root.isArray()) return std::nullopt;
    std::vector<CurrencyRate> rates;
    for (const auto& row : root.asArray()) {
        if (!row.isArray() || row.asArray().size() < 2) continue;
        const PlistValue& code = row.asArray()[0];
        const PlistValue& rate = row.asArray()[1];
        if (!code.isString() || code.asString().empty()) continue;
        double r = 0;
        if (rate.isReal())
            r = rate.asReal();
        else if (rate.isInteger())
            r = static_cast<double>(rate.asInteger());
        else
            continue;
        if (!std::isnormal(r) || r <= 0) continue;  // a denormal rate makes infinite cross rates
        rates.push_back({code.asString(), r});
    }
    if (rates.empty()) return std::nullopt;
    return rates;
}

int CurrencyRateFile::merge(CurrencyList& favorites, const std::vector<CurrencyRate>& rates, double now) {
    int merged = 0;
    for (auto& favorite : favorites) {
        for (const auto& row : rates) {
            if (row.code != favorite.code) continue;
            favorite.rate = row.rate;
            favorite.rateTime = PlistValue(PlistDate{now});
            favorite.clearUserRate();  // a published rate replaces one the user typed
            ++merged;
            break;
        }
    }
    return merged;
}

bool CurrencyRateFile::checkNeedsUpdateRates(const CurrencyList& favorites, double now,
                                             const std::vector<std::string>& published) {
    for (const auto& favorite : favorites) {
        if (favorite.code == "USD") continue;  // the US dollar's rate is always 1
        if (!published.empty() &&
            std::find(published.begin(), published.end(), favorite.code) == published.end())
            continue;  // an update would not change it
        const auto time = favorite.rateTimeSeconds();
        if (!time || !favorite.hasValidRate()) return true;
        const double hours = std::floor((now - *time) / 3600.0);
        if (hours > kMaximumAgeHours) return true;
    }
    return false;
}

bool CurrencyRateFile::isStale(const CurrencyRecord& record, double now) {
    if (record.code == "USD") return false;
    const auto time = record.rateTimeSeconds();
    return !time || now - *time > kStaleAfterSeconds;
}

std::vector<std::string> CurrencyRateFile::codes(const std::vector<CurrencyRate>& rates) {
    std::vector<std::string> out;
    for (const auto& row : rates)
        if (std::find(out.begin(), out.end(), row.code) == out.end()) out.push_back(row.code);
    return out;
}

std::string CurrencyRateFile::url(const std::string& rateServer) {
    std::string base = rateServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kPath;
}

std::string CurrencyRateFile::hostName(const std::string& rateServer) {
    std::string rest = rateServer;
    if (const auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') {  // [IPv6]:port
        const auto close = rest.find(']');
        return close == std::string::npos ? rest : rest.substr(1, close - 1);
    }
    return rest.substr(0, rest.find(':'));
}

}  // namespace pk
