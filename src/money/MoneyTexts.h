#pragma once
// How the tip, sale-price and price-comparison tools write and read their texts in the user's
// region. Every value of these tools lives as the text of its field, so each calculation reads
// the texts back through these rules:
//  - money in the region's currency, rounded down (toward negative infinity) at the currency's
//    fraction digits, after binary noise below 1e-9 has been taken off (so that 39.96 computed
//    as 39.959999999999994 still shows 39.96) — the tip calculator's rule; the sale price writes
//    money as the region's plain currency style does (to the nearest, halves to even);
//  - plain numbers (rates, percentages, counts, prices per unit) in the region's decimal style
//    with up to 3 fraction digits.
// A text that does not read counts as 0; nothing infinite or undefined is ever written.

#include "foundation/NumberFormatter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pk {

class MoneyTexts {
public:
    // How money text is rounded at the currency's digits.
    enum class MoneyRounding { Down, Nearest };
    // The formatters of the user's region (CommonUI).
    explicit MoneyTexts(MoneyRounding rounding = MoneyRounding::Down);

    // ---- money -----------------------------------------------------------------------------
    // The value as money text, rounded at the currency's digits; non-finite values and
    // values beyond the formatter's reach show as money text of 0.
    std::string moneyText(double value) const;
    const std::string& zeroMoneyText() const { return zeroMoney_; }
    // A money text read with the money formatter; nothing when it is not money of the region.
    std::optional<double> parseMoney(const std::string& text) const;
    // A money field as the calculators read it: money text when it holds the currency symbol,
    // otherwise its leading number; 0 when neither reads or the value is not finite.
    double readMoneyField(const std::string& text) const;
    std::string currencySymbol() const { return money_.currencySymbol(); }
    std::string currencyCode() const { return money_.currencyCode(); }
    // The currency's fraction digits (2 for dollars and euros, 0 for yen).
    int currencyDigits() const { return money_.minimumFractionDigits(); }

    // ---- plain numbers ---------------------------------------------------------------------
    // Decimal style, up to `maximumDigits` fraction digits, with the region's grouping.
    std::string decimalText(double value, int maximumDigits = 3) const;
    // A whole text in decimal style; nothing when it does not read or is not finite.
    std::optional<double> parseDecimal(const std::string& text) const;
    // The number at the start of a text after the region's grouping separators are removed and
    // its decimal separator is taken as "." ("12,5 kg" reads 12.5 in Germany); 0 when the text
    // does not start with a number or the number is not finite.
    double leadingNumber(const std::string& text) const;
    // A percentage text: a trailing "%" is dropped, the rest read as a decimal number of the
    // region (falling back to its leading number); 0 when nothing reads.
    double readPercent(const std::string& text) const;
    // A count (the people a bill is split between): the whole part of the number in the text,
    // saturating at the int64 bounds; 0 when nothing reads.
    std::int64_t readWholeNumber(const std::string& text) const;

    const NumberFormatter& money() const { return money_; }

private:
    NumberFormatter money_;
    NumberFormatter decimal_;
    std::string zeroMoney_;
    std::string group_;
    std::string decimalSeparator_;
};

}  // namespace pk
