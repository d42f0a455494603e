#include "money/CurrencyFormats.h"

#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pk {

namespace {

std::string trimSpaces(std::string s) {
    auto isSpace = [](const std::string& t, size_t at, bool back) -> size_t {
        static const char* spaces[] = {" ", "\u00a0", "\u202f", "\u2009"};
        for (const char* sp : spaces) {
            const size_t n = std::char_traits<char>::length(sp);
            if (t.size() < n) continue;
            if (!back && t.compare(at, n, sp) == 0) return n;
            if (back && t.compare(t.size() - n, n, sp) == 0) return n;
        }
        return 0;
    };
    while (size_t n = isSpace(s, 0, false)) s.erase(0, n);
    while (size_t n = isSpace(s, 0, true)) s.erase(s.size() - n);
    return s;
}

}  // namespace

NumberFormatter CurrencyFormats::money(const std::string& code) {
    return CommonUI::newCurrencyFormatterWithCode(code);
}

NumberFormatter CurrencyFormats::bareMoney(const std::string& code) {
    NumberFormatter f = money(code);
    f.setCurrencySymbol("");
    return f;
}

std::string CurrencyFormats::detailText(const CurrencyRecord& selected, const CurrencyRecord& row) {
    const NumberFormatter rate = CommonUI::newDecimalFormatter(0, 6);
    return TextPattern::format("common", "{code}, Rates = {rate}",
                               {{"code", row.code}, {"rate", rate.format(crossRate(selected, row))}});
}

std::optional<double> CurrencyFormats::readMoneyText(const std::string& text, const std::string& code) {
    if (CommonUI::userRegionCode() == "RO") {
        const std::string number = text.substr(0, text.find("\u00a0"));
        NumberFormatter decimal = CommonUI::newDecimalFormatter(0, 6);
        return decimal.parse(number);
    }
    return money(code).parse(text);
}

std::string CurrencyFormats::displayName(const std::string& code, const std::string& fallback) {
    icu::UnicodeString ucode = icu::UnicodeString::fromUTF8(code);
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    const std::string language = Strings::preferredLanguage();
    const UChar* name = ucurr_getName(ucode.getTerminatedBuffer(), language.c_str(), UCURR_LONG_NAME,
                                      &isChoice, &length, &status);
    // ICU answers with the code itself, or with a root-locale (English) name, when the language
    // has none of its own.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || !name) return fallback;
    std::string out;
    icu::UnicodeString(name, length).toUTF8String(out);
    if (out.empty() || out == code) return fallback;
    return out;
}

std::string CurrencyFormats::symbolAround(const NumberFormatter& formatter) {
    const std::string prefix = trimSpaces(formatter.positivePrefix());
    if (!prefix.empty()) return prefix;
    return trimSpaces(formatter.positiveSuffix());
}

std::vector<double> CurrencyFormats::pocketGuideSamples(const std::string& fromCode) {
    if (money(fromCode).maximumFractionDigits() > 0) return {5, 10, 100, 500};
    return {500, 1000, 10000, 100000};
}

std::string CurrencyFormats::padDisplayText(double value, const std::string& decimalSeparator) {
    if (!std::isfinite(value)) return "0";
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    if (s.rfind('-', 0) == 0) s = "(-" + s.substr(1) + ")";
    if (decimalSeparator != ".")
        if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSeparator);
    return s;
}

std::string CurrencyFormats::storedValueText(double value) {
    // "%f" written the same in every region (the stored text is read back with readStoredValue).
    if (!std::isfinite(value)) value = 0;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

std::optional<double> CurrencyFormats::readStoredValue(const std::string& text) {
    std::string t = trimSpaces(text);
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace pk
