#include "money/MoneyTexts.h"

#include "foundation/CommonUI.h"
#include "money/TipCalculator.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace pk {

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The number a text starts with, read as strtod reads it in the "C" locale but without the
// forms a user never types (hexadecimal, "inf", "nan").
double leadingDecimal(const std::string& text) {
    std::size_t k = 0;
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
    std::string digits;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) digits += text[k++];
    bool any = false, dot = false;
    for (; k < text.size(); ++k) {
        const char c = text[k];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == '.' && !dot) {
            digits += c;
            dot = true;
        } else {
            break;
        }
    }
    if (!any) return 0;
    // An exponent only when digits follow it ("1e15").
    if (k + 1 < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        std::size_t e = k + 1;
        std::string exponent = "e";
        if (text[e] == '-' || text[e] == '+') exponent += text[e++];
        const std::size_t start = e;
        while (e < text.size() && text[e] >= '0' && text[e] <= '9') exponent += text[e++];
        if (e > start) digits += exponent;
    }
    const double v = std::strtod(digits.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

MoneyTexts::MoneyTexts(MoneyRounding rounding)
    : money_(CommonUI::newCurrencyFormatterWithCode()), decimal_(CommonUI::newDecimalFormatter(0, 3)) {
    money_.setRoundingMode(rounding == MoneyRounding::Down ? NumberFormatter::RoundingMode::Floor
                                                           : NumberFormatter::RoundingMode::HalfEven);
    zeroMoney_ = money_.format(0);
    money_.setNotANumberSymbol(zeroMoney_);
    money_.setInfinitySymbol(zeroMoney_);
    decimal_.setNotANumberSymbol("0");
    decimal_.setInfinitySymbol("0");
    group_ = decimal_.groupingSeparator();
    decimalSeparator_ = decimal_.decimalSeparator();
}

std::string MoneyTexts::moneyText(double value) const {
    if (!std::isfinite(value)) return zeroMoney_;
    return money_.format(TipCalculator::withoutNoise(value));
}

std::optional<double> MoneyTexts::parseMoney(const std::string& text) const {
    const auto v = money_.parse(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

double MoneyTexts::readMoneyField(const std::string& text) const {
    const std::string symbol = currencySymbol();
    if (!symbol.empty() && text.find(symbol) != std::string::npos) return parseMoney(text).value_or(0.0);
    return leadingNumber(text);
}

std::string MoneyTexts::decimalText(double value, int maximumDigits) const {
    if (!std::isfinite(value)) value = 0;
    if (maximumDigits == 3) return decimal_.format(value);
    NumberFormatter f(decimal_);
    f.setMaximumFractionDigits(maximumDigits);
    return f.format(value);
}

std::optional<double> MoneyTexts::parseDecimal(const std::string& text) const {
    const auto v = decimal_.parse(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

double MoneyTexts::leadingNumber(const std::string& text) const {
    std::string t = text;
    // Grouping first: in Germany the grouping "." must go before "," becomes the point.
    if (!group_.empty() && group_ != decimalSeparator_) t = replaceAll(t, group_, "");
    if (decimalSeparator_ != ".") t = replaceAll(t, decimalSeparator_, ".");
    return leadingDecimal(t);
}

double MoneyTexts::readPercent(const std::string& text) const {
    std::string t = text;
    if (!t.empty() && t.back() == '%') t.pop_back();
    if (const auto v = parseDecimal(t)) return *v;
    return leadingNumber(t);
}

std::int64_t MoneyTexts::readWholeNumber(const std::string& text) const {
    double v = 0;
    if (const auto parsed = parseDecimal(text))
        v = *parsed;
    else
        v = leadingNumber(text);
    return TipCalculator::wholeNumber(v);
}

}  // namespace pk
