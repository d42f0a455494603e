#pragma once
// One currency of the converter as the data files hold it: an array of code, name, rate
// (units of this currency per US dollar), rate time (when an update last set the rate) and
// flag picture name. Cross rates and conversions go through the US-dollar rates.

#include "foundation/PlistValue.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

struct CurrencyRecord {
    std::string code;     // ISO 4217, "USD"
    std::string name;     // shown as the currency's name (a key of the "currency" string table)
    double rate = 0;      // units per US dollar; the US dollar has 1
    PlistValue rateTime;  // a date; older files may hold something else
    std::string flag;     // picture resource name without ".png"

    // The rate time in seconds since 1970, when it is a date.
    std::optional<double> rateTimeSeconds() const;
    // A rate that conversions can divide by: finite and above 0.
    bool hasValidRate() const;

    // A record from a data-file element: an array whose first element is a non-empty string.
    // Missing or odd later elements read as empty texts, an invalid rate (kept as it was in
    // the file) and no date.
    static std::optional<CurrencyRecord> fromPlist(const PlistValue& value);

    // A rate the user typed: it becomes the rate, dated `now`, and a trailing element
    // {"setByUser": rate} marks it. Readers of the five-element layout read the rate and the date
    // as usual and keep the trailing element as it is. Refused (false) for a rate that cannot be
    // used and for the US dollar.
    bool setRateByUser(double newRate, double now);
    // Whether the rate is the one the user typed (the mark holds the same rate: a rate that a
    // reader unaware of the mark changed later is not the user's).
    bool rateSetByUser() const;
    // Drops the mark; an update that publishes the currency calls it.
    void clearUserRate();
    PlistValue toPlist() const;

    bool operator==(const CurrencyRecord&) const = default;

private:
    PlistValue rateAsRead_;  // written back unchanged while the rate is not valid
    PlistArray extra_;       // elements after the fifth, kept as they were
};

using CurrencyList = std::vector<CurrencyRecord>;

// How many units of b one unit of a buys: rate(b) / rate(a); 0 when either rate is invalid.
double crossRate(const CurrencyRecord& a, const CurrencyRecord& b);
// amount x crossRate(a, b).
double convert(double amount, const CurrencyRecord& a, const CurrencyRecord& b);

// Position of the first record with this code, or -1.
int indexOfCurrency(const CurrencyList& list, const std::string& code);
const CurrencyRecord* findCurrency(const CurrencyList& list, const std::string& code);

PlistValue toPlist(const CurrencyList& list);
// The records of a data-file array; elements that are not records are left out.
CurrencyList currencyListFromPlist(const PlistValue& array);

}  // namespace pk
