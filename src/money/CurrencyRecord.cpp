#include "money/CurrencyRecord.h"

#include <cmath>

namespace pk {

std::optional<double> CurrencyRecord::rateTimeSeconds() const {
    if (!rateTime.isDate()) return std::nullopt;
    return rateTime.asDate().seconds;
}

bool CurrencyRecord::hasValidRate() const { return std::isfinite(rate) && rate > 0; }

std::optional<CurrencyRecord> CurrencyRecord::fromPlist(const PlistValue& value) {
    if (!value.isArray()) return std::nullopt;
    const PlistArray& a = value.asArray();
    if (a.empty() || !a[0].isString() || a[0].asString().empty()) return std::nullopt;
    CurrencyRecord r;
    r.code = a[0].asString();
    if (a.size() > 1 && a[1].isString()) r.name = a[1].asString();
    if (a.size() > 2) {
        r.rateAsRead_ = a[2];
        if (a[2].isReal())
            r.rate = a[2].asReal();
        else if (a[2].isInteger())
            r.rate = static_cast<double>(a[2].asInteger());
        else
            r.rate = std::nan("");
    } else {
        r.rate = std::nan("");
    }
    if (a.size() > 3) r.rateTime = a[3];
    if (a.size() > 4 && a[4].isString()) r.flag = a[4].asString();
    if (a.size() > 5) r.extra_.assign(a.begin() + 5, a.end());
    return r;
}

PlistValue CurrencyRecord::toPlist() const {
    PlistArray a;
    a.reserve(5 + extra_.size());
    a.emplace_back(code);
    a.emplace_back(name);
    a.push_back(hasValidRate() ? PlistValue(rate) : rateAsRead_);
    a.push_back(rateTime);
    a.emplace_back(flag);
    a.insert(a.end(), extra_.begin(), extra_.end());
    return PlistValue(std::move(a));
}

namespace {
constexpr const char* kUserRateKey = "setByUser";
bool isUserMark(const PlistValue& v) { return v.isDict() && v.asDict().count(kUserRateKey) > 0; }
}  // namespace

bool CurrencyRecord::setRateByUser(double newRate, double now) {
    if (code == "USD" || !std::isnormal(newRate) || newRate <= 0) return false;
    clearUserRate();
    rate = newRate;
    rateTime = PlistValue(PlistDate{now});
    PlistDict mark;
    mark[kUserRateKey] = PlistValue(newRate);
    extra_.emplace_back(std::move(mark));
    return true;
}

bool CurrencyRecord::rateSetByUser() const {
    for (const auto& v : extra_) {
        if (!isUserMark(v)) continue;
        const PlistValue& typed = v.asDict().at(kUserRateKey);
        return typed.isReal() && typed.asReal() == rate;
    }
    return false;
}

void CurrencyRecord::clearUserRate() { std::erase_if(extra_, isUserMark); }

double crossRate(const CurrencyRecord& a, const CurrencyRecord& b) {
    if (!a.hasValidRate() || !b.hasValidRate()) return 0;
    return b.rate / a.rate;
}

double convert(double amount, const CurrencyRecord& a, const CurrencyRecord& b) {
    return amount * crossRate(a, b);
}

int indexOfCurrency(const CurrencyList& list, const std::string& code) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].code == code) return static_cast<int>(i);
    return -1;
}

const CurrencyRecord* findCurrency(const CurrencyList& list, const std::string& code) {
    const int i = indexOfCurrency(list, code);
    return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
}

PlistValue toPlist(const CurrencyList& list) {
    PlistArray a;
    a.reserve(list.size());
    for (const auto& r : list) a.push_back(r.toPlist());
    return PlistValue(std::move(a));
}

CurrencyList currencyListFromPlist(const PlistValue& array) {
    CurrencyList list;
    if (!array.isArray()) return list;
    for (const auto& element : array.asArray())
        if (auto r = CurrencyRecord::fromPlist(element)) list.push_back(std::move(*r));
    return list;
}

}  // namespace pk
