// The region's currency and decimal formatters: symbols, separators, and reading back what
// they write (the money tools store formatted texts and parse them again).
#include "foundation/CommonUI.h"

#include "foundation/AppContext.h"
#include "platform/fake/FakeHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using pk::CommonUI;
using pk::NumberFormatter;

namespace {

// Sets the region for one test through the environment, as a user's session would.
class Region {
public:
    explicit Region(const char* lang, const char* lcNumeric = nullptr) {
        save("LC_ALL");
        save("LC_NUMERIC");
        save("LANG");
        unsetenv("LC_ALL");
        if (lcNumeric)
            setenv("LC_NUMERIC", lcNumeric, 1);
        else
            unsetenv("LC_NUMERIC");
        if (lang)
            setenv("LANG", lang, 1);
        else
            unsetenv("LANG");
    }
    ~Region() {
        for (auto& [name, value] : saved_)
            if (value.second)
                setenv(name.c_str(), value.first.c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    void save(const char* name) {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, std::make_pair(std::string(v ? v : ""), v != nullptr));
    }
    std::vector<std::pair<std::string, std::pair<std::string, bool>>> saved_;
};

}  // namespace

TEST(CommonUI, RegionFromEnvironment) {
    const struct {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* locale;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", "fr_FR"},
        {"ko_KR.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "ko_KR"},
        {"", "", "pt_BR.UTF-8@x", "pt_BR"},
        {nullptr, nullptr, "C.UTF-8", "en_US"},
        {nullptr, nullptr, nullptr, "en_US"},
        {nullptr, nullptr, "de", "de_DE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        Region r(c.lang, c.lcNumeric);
        if (c.lcAll) setenv("LC_ALL", c.lcAll, 1);
        EXPECT_EQ(CommonUI::userLocaleName(), c.locale);
    }
}

TEST(CommonUI, CurrencyOfTheRegion) {
    const struct {
        const char* lang;
        const char* code;
        const char* text;  // 1234.5 formatted
        const char* decimal;
        const char* grouping;
    } cases[] = {
        {"en_US.UTF-8", "USD", "$1,234.50", ".", ","},
        {"de_DE.UTF-8", "EUR", "1.234,50\u00a0€", ",", "."},
        {"ja_JP.UTF-8", "JPY", "￥1,234", ".", ","},  // ICU rounds half-even: 1234.5 -> 1234
        {"en_MT.UTF-8", "EUR", "€1,234.50", ".", ","},
        {"mt_MT.UTF-8", "EUR", "€1,234.50", ".", ","},
        {"ko_KR.UTF-8", "KRW", "₩1,234", ".", ","},
        {"pl_PL.UTF-8", "PLN", "1\u00a0234,50\u00a0zł", ",", "\u00a0"},
        {"fr_FR.UTF-8", "EUR", "1\u202f234,50\u00a0€", ",", "\u202f"},
        {"it_IT.UTF-8", "EUR", "1.234,50\u00a0€", ",", "."},
        {"es_ES.UTF-8", "EUR", "1.234,50\u00a0€", ",", "."},
        {"ar_EG.UTF-8", "EGP", nullptr, "٫", "٬"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        Region r(c.lang);
        const NumberFormatter f = CommonUI::newCurrencyFormatterWithCode();
        EXPECT_EQ(f.currencyCode(), c.code);
        if (c.text) {
            EXPECT_EQ(f.format(1234.5), c.text);
        }
        EXPECT_EQ(f.decimalSeparator(), c.decimal);
        EXPECT_EQ(f.groupingSeparator(), c.grouping);
    }
    Region mt("en_MT.UTF-8");
    EXPECT_EQ(CommonUI::newCurrencyFormatterWithCode().currencySymbol(), "€");
}

TEST(CommonUI, FixedSymbols) {
    Region r("en_US.UTF-8");
    const struct {
        const char* code;
        const char* symbol;
    } cases[] = {
        {"KRW", "₩"},  {"RUB", "руб"}, {"AMD", "դր."}, {"THB", "฿"},
        {"TRY", "TL"}, {"EGP", "£"},   {"PHP", "₱"},   {"PLN", "zł"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const NumberFormatter f = CommonUI::newCurrencyFormatterWithCode(c.code);
        EXPECT_EQ(f.currencyCode(), c.code);
        EXPECT_EQ(f.currencySymbol(), c.symbol);
        const std::string text = f.format(12);
        EXPECT_NE(text.find(c.symbol), std::string::npos) << text;
        EXPECT_EQ(f.parse(text), 12.0) << text;
    }
    // Other codes keep the region's own symbol for them.
    EXPECT_EQ(CommonUI::newCurrencyFormatterWithCode("JPY").format(1500), "¥1,500");
    EXPECT_EQ(CommonUI::newCurrencyFormatterWithCode("EUR").format(2), "€2.00");
}

TEST(CommonUI, ChangingTheCurrencyDropsAnEarlierSymbol) {
    Region r("en_US.UTF-8");
    NumberFormatter f = CommonUI::newCurrencyFormatterWithCode("PLN");
    f.setCurrencyCode("USD");
    EXPECT_EQ(f.format(3), "$3.00");
}

TEST(CommonUI, MoneyTextsReadBack) {
    for (const char* lang :
         {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_CH.UTF-8", "ar_EG.UTF-8"}) {
        SCOPED_TRACE(lang);
        Region r(lang);
        const NumberFormatter money = CommonUI::newCurrencyFormatterWithCode();
        for (double v : {0.0, 7.25, -42.5, 1234567.0, 0.01}) {
            const std::string text = money.format(v);
            const auto back = money.parse(text);
            ASSERT_TRUE(back.has_value()) << text;
            EXPECT_EQ(*back, money.parse(money.format(*back)).value_or(NAN)) << text;
            if (money.maximumFractionDigits() >= 2) {
                EXPECT_DOUBLE_EQ(*back, v) << text;
            }
        }
        EXPECT_FALSE(money.parse("abc"));
        EXPECT_FALSE(money.parse(""));
        EXPECT_FALSE(money.parse(money.format(5) + "x"));
    }
}

TEST(CommonUI, BareAmountsWithoutSymbol) {
    Region r("de_DE.UTF-8");
    NumberFormatter f = CommonUI::newCurrencyFormatterWithCode("EUR");
    f.setCurrencySymbol("");
    EXPECT_EQ(f.format(1234.5), "1.234,50");
    EXPECT_EQ(f.parse("1.234,50"), 1234.5);
    EXPECT_EQ(f.parse("-7,25"), -7.25);
    EXPECT_FALSE(f.parse("12abc"));
    EXPECT_EQ(f.positivePrefix(), "");
}

TEST(CommonUI, TextAroundTheAmount) {
    {
        Region r("en_US.UTF-8");
        const NumberFormatter f = CommonUI::newCurrencyFormatterWithCode();
        EXPECT_EQ(f.positivePrefix(), "$");
        EXPECT_EQ(f.positiveSuffix(), "");
    }
    Region r("de_DE.UTF-8");
    const NumberFormatter f = CommonUI::newCurrencyFormatterWithCode();
    EXPECT_EQ(f.positivePrefix(), "");
    EXPECT_EQ(f.positiveSuffix(), "\u00a0€");
}

TEST(CommonUI, DecimalStyle) {
    const struct {
        const char* lang;
        int minDigits, maxDigits;
        double value;
        const char* text;
        double readBack;
    } cases[] = {
        {"en_US.UTF-8", 0, 3, 1234.5678, "1,234.568", 1234.568},
        {"en_US.UTF-8", 2, 2, 3, "3.00", 3},
        {"de_DE.UTF-8", 0, 3, 1234.5678, "1.234,568", 1234.568},
        {"de_DE.UTF-8", 0, 0, 2.5, "2", 2},  // half-even
        {"fr_FR.UTF-8", 0, 2, 1234.5, "1\u202f234,5", 1234.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.text);
        Region r(c.lang);
        const NumberFormatter f = CommonUI::newDecimalFormatter(c.minDigits, c.maxDigits);
        EXPECT_EQ(f.format(c.value), c.text);
        EXPECT_EQ(f.parse(c.text), c.readBack);
    }
    Region de("de_DE.UTF-8");
    const NumberFormatter f = CommonUI::newDecimalFormatter(0, 15);
    EXPECT_EQ(f.parse("1,5"), 1.5);
    EXPECT_EQ(f.parse("1.234,5"), 1234.5);
    EXPECT_FALSE(f.parse("1.5x"));
}

TEST(CommonUI, RoundingModes) {
    Region r("en_US.UTF-8");
    NumberFormatter f = CommonUI::newCurrencyFormatterWithCode();
    f.setRoundingMode(NumberFormatter::RoundingMode::Floor);
    EXPECT_EQ(f.format(2.999), "$2.99");
    f.setRoundingMode(NumberFormatter::RoundingMode::HalfUp);
    EXPECT_EQ(f.format(0.125), "$0.13");
    f.setRoundingMode(NumberFormatter::RoundingMode::HalfEven);
    EXPECT_EQ(f.format(0.125), "$0.12");
}

TEST(CommonUI, KeyboardSoundFollowsTheSetting) {
    pk::FakeHost host;
    pk::SettingsStore settings(::testing::TempDir() + "pk_commonui_settings.plist");
    CommonUI::playKeyboardSound(host, settings);
    EXPECT_TRUE(host.calls.empty());
    settings.setString("kDefaultSoundEffectOn", "YES");
    CommonUI::playKeyboardSound(host, settings);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], "playSystemSound 1104");
    settings.setString("kDefaultSoundEffectOn", "NO");
    CommonUI::playKeyboardSound(host, settings);
    EXPECT_EQ(host.calls.size(), 1u);
}
