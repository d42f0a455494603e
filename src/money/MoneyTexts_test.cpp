// The tools' texts in the region the test runs in (registered for en_US and de_DE): money rounded
// down at the currency's digits, percentages and counts read the way the region writes them.
#include "money/MoneyTexts.h"

#include "foundation/CommonUI.h"

#include <gtest/gtest.h>

#include <limits>

namespace pk {
namespace {

bool german() { return CommonUI::userLocaleName() == "de_DE"; }
// "$57.50" / "57,50 €" (ICU separates the euro sign with a no-break space).
std::string money(const char* us, const char* de) { return german() ? de : us; }

TEST(MoneyTexts, MoneyRoundsDownAtTheCurrencyDigits) {
    const MoneyTexts t;
    EXPECT_EQ(t.currencyDigits(), 2);
    EXPECT_EQ(t.moneyText(57.5), money("$57.50", "57,50\u00a0\u20ac"));
    EXPECT_EQ(t.moneyText(14.2857), money("$14.28", "14,28\u00a0\u20ac"));
    EXPECT_EQ(t.moneyText(108.0 - 68.04), money("$39.96", "39,96\u00a0\u20ac"));
    EXPECT_EQ(t.moneyText(0.07 * 100), money("$7.00", "7,00\u00a0\u20ac"));
    EXPECT_EQ(t.moneyText(std::numeric_limits<double>::infinity()), t.zeroMoneyText());
    EXPECT_EQ(t.moneyText(std::numeric_limits<double>::quiet_NaN()), t.zeroMoneyText());
    EXPECT_EQ(t.zeroMoneyText(), money("$0.00", "0,00\u00a0\u20ac"));
}

TEST(MoneyTexts, ReadingFields) {
    const MoneyTexts t;
    EXPECT_DOUBLE_EQ(t.readMoneyField(money("$1,234.50", "1.234,50\u00a0\u20ac")), 1234.5);
    EXPECT_DOUBLE_EQ(t.readMoneyField(german() ? "12,5" : "12.5"), 12.5);  // no symbol: the leading number
    EXPECT_EQ(t.readMoneyField("garbage"), 0);
    EXPECT_EQ(t.readMoneyField(money("$garbage", "garbage\u00a0\u20ac")), 0);
    EXPECT_DOUBLE_EQ(t.readPercent(german() ? "7,5%" : "7.5%"), 7.5);
    EXPECT_DOUBLE_EQ(t.readPercent("15"), 15);
    EXPECT_EQ(t.readPercent("%"), 0);
    EXPECT_EQ(t.readPercent("nan%"), 0);
    EXPECT_EQ(t.readWholeNumber(german() ? "2,7" : "2.7"), 2);
    EXPECT_EQ(t.readWholeNumber("-3"), -3);
    EXPECT_EQ(t.readWholeNumber(german() ? "1.000" : "1,000"), 1000);  // the pad writes grouping
    EXPECT_EQ(t.readWholeNumber("1e15"), 1000000000000000);
    EXPECT_EQ(t.readWholeNumber("1e400"), 0);
    EXPECT_EQ(t.readWholeNumber("inf"), 0);
    EXPECT_DOUBLE_EQ(t.leadingNumber(german() ? "1.333,5 kg" : "1,333.5 kg"), 1333.5);
    EXPECT_EQ(t.decimalText(1.333), german() ? "1,333" : "1.333");
    EXPECT_EQ(t.decimalText(std::numeric_limits<double>::infinity()), "0");
}

}  // namespace
}  // namespace pk
