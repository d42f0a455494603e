#pragma once
// How the loan calculator writes and reads its texts in the user's region: money in the
// region's currency format, terms and rates as plain numbers. Every input and output is kept
// as its displayed text and read back through these rules; a text that does not read counts
// as 0.

#include "foundation/NumberFormatter.h"

#include <cstdint>
#include <string>

namespace pk {

class LoanFormats {
public:
    // The formatters of the user's region (CommonUI).
    LoanFormats();

    // Money: the currency-formatted value; infinite and undefined values (a term of 0) show as
    // the currency-formatted 0.
    std::string moneyText(double value) const;
    std::string zeroMoneyText() const { return zeroMoney_; }
    // A money text read back; 0 when it is not money of the region (or not finite).
    double parseMoney(const std::string& text) const;

    // Whether a stored text reads, as money of the region / as a plain number (finite).
    bool isMoney(const std::string& text) const;
    bool isPlainNumber(const std::string& text) const;

    // A plain number without grouping ("0", "100", "1200"): how the term and rate inputs are
    // cleared and limited.
    std::string plainText(double value) const;
    // A term text as whole months or years (the fraction dropped); 0 when it does not read,
    // the int64 bounds when it is out of range.
    std::int64_t parseTerm(const std::string& text) const;
    // A plain-number text (rate, term) as a double; 0 when it does not read or is not finite.
    double parsePlain(const std::string& text) const;

    // The region's currency symbol (remembered with the stored inputs).
    std::string currencySymbol() const { return money_.currencySymbol(); }
    // Maximum fraction digits of the region's currency.
    int currencyFractionDigits() const { return money_.maximumFractionDigits(); }
    const NumberFormatter& money() const { return money_; }

private:
    NumberFormatter money_;
    NumberFormatter plain_;  // reads plain numbers, with or without grouping
    NumberFormatter bare_;   // writes them without grouping
    std::string zeroMoney_;
};

}  // namespace pk
