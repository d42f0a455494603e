#pragma once
// A region-aware number formatter in decimal or currency style, on ICU: formats doubles to
// text and reads such texts back. Copies are independent.
//
// Made by CommonUI (newCurrencyFormatterWithCode, newDecimalFormatter) for the user's region.

#include <memory>
#include <optional>
#include <string>

namespace pk {

class NumberFormatter {
public:
    enum class Style { Decimal, Currency };
    enum class RoundingMode { HalfEven, HalfUp, HalfDown, Floor, Ceiling, Down, Up };

    // localeName: an ICU locale such as "de_DE". Currency style starts with the region's currency.
    NumberFormatter(Style style, const std::string& localeName);
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    NumberFormatter(NumberFormatter&&) noexcept;
    NumberFormatter& operator=(NumberFormatter&&) noexcept;
    ~NumberFormatter();

    std::string format(double value) const;
    // The number a whole text stands for (surrounding spaces are ignored); nothing when the
    // text is not, in full, a number of this style and region.
    std::optional<double> parse(const std::string& text) const;

    Style style() const { return style_; }
    const std::string& localeName() const { return localeName_; }

    // The separators this formatter writes (the monetary ones in currency style).
    std::string decimalSeparator() const;
    std::string groupingSeparator() const;
    bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool on);
    int minimumFractionDigits() const;
    int maximumFractionDigits() const;
    void setMinimumFractionDigits(int digits);
    void setMaximumFractionDigits(int digits);
    void setRoundingMode(RoundingMode mode);
    // Accepts looser texts when reading (for example money without its symbol).
    void setLenient(bool lenient);

    // Currency style: the ISO code, its symbol (settable; an empty symbol writes bare amounts)
    // and the texts written before and after a positive amount.
    std::string currencyCode() const;
    void setCurrencyCode(const std::string& code);  // also takes that currency's fraction digits
    std::string currencySymbol() const;
    void setCurrencySymbol(const std::string& symbol);
    std::string positivePrefix() const;
    std::string positiveSuffix() const;

    // The texts written for NaN and for an infinity.
    void setNotANumberSymbol(const std::string& text);
    void setInfinitySymbol(const std::string& text);

private:
    struct Impl;
    Style style_;
    std::string localeName_;
    bool bareAmounts_ = false;  // the currency symbol was set empty
    std::unique_ptr<Impl> impl_;
};

}  // namespace pk
