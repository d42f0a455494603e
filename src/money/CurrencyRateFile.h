#pragma once
// The rate file on the rate server ("/currency/currency.db"): a property list in any encoding
// whose root is an array of [code, units per US dollar, ...] rows. This class reads it, merges
// its rates into the favourites and answers whether the favourites' rates are due for an update.

#include "foundation/PlistValue.h"
#include "money/CurrencyRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct CurrencyRate {
    std::string code;
    double rate = 0;  // units per US dollar
    bool operator==(const CurrencyRate&) const = default;
};

class CurrencyRateFile {
public:
    static constexpr const char* kPath = "/currency/currency.db";
    static constexpr double kTimeoutSeconds = 10;
    // The rate file and the ECB's daily file are a few kilobytes.
    static constexpr std::int64_t kMaxReplyBytes = 1024 * 1024;
    // Rates older than this many whole hours are refreshed (so after 12 hours).
    static constexpr int kMaximumAgeHours = 11;

    // The rows of a rate file. A row whose code is not a string or whose rate is not a finite
    // number above 0 is skipped (a zero rate would turn every cross rate into an infinity).
    // Nothing when the bytes are not a property list, its root is not an array, or not one
    // row is usable.
    static std::optional<std::vector<CurrencyRate>> parse(const std::string& bytes);
    // The same rows from a rate file already in memory (the ECB's daily rates, converted).
    static std::optional<std::vector<CurrencyRate>> rows(const PlistValue& root);

    // For each favourite, the first row with its code sets its rate and its rate time to `now`;
    // favourites the file lacks keep their rate and time (and a rate the user typed). Returns
    // how many were set.
    static int merge(CurrencyList& favorites, const std::vector<CurrencyRate>& rates, double now);

    // Whether any favourite other than the US dollar has a rate time that is not a date, more
    // than 11 whole hours before `now`, or a rate that cannot be used. When `published` (the
    // codes the rate source sent last time) is not empty, only favourites it holds are asked
    // about: a currency the source does not publish keeps its old rate however often it is
    // fetched, so it must not make every opening download again.
    static bool checkNeedsUpdateRates(const CurrencyList& favorites, double now,
                                      const std::vector<std::string>& published = {});

    // A rate whose rate time is more than a week before `now` (or not a date) is marked as old
    // wherever it is shown; the US dollar's rate is fixed and never old.
    static constexpr double kStaleAfterSeconds = 7 * 24 * 3600.0;
    static bool isStale(const CurrencyRecord& record, double now);

    // The codes of a reply, in order and without repeats, as kept between updates.
    static std::vector<std::string> codes(const std::vector<CurrencyRate>& rates);

    // The address of the rate file on a server given as a base address with its scheme
    // ("https://rates.example.org", a trailing "/" allowed).
    static std::string url(const std::string& rateServer);
    // The host part of such an address ("rates.example.org"), for reachability questions.
    static std::string hostName(const std::string& rateServer);
};

}  // namespace pk
