// The payment formula, the term limit and the loan's texts in two regions.
#include "foundation/testing/ScopedRegion.h"
#include "money/LoanCalculator.h"
#include "money/LoanFormats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pk {
namespace {

double kNaN() { return std::numeric_limits<double>::quiet_NaN(); }

TEST(LoanCalculator, PaymentAndTotals) {
    struct Case {
        double principal;
        std::int64_t months;
        double rate;
        double payment, total, interest, average;
    } cases[] = {
        // 100000 at 6 % over 30 years.
        {100000, 360, 6, 599.5505251528, 215838.1890549925, 115838.1890549925, 321.7727473750},
        // No interest: the amount in equal parts.
        {12000, 12, 0, 1000, 12000, 0, 0},
        // One month at 12 %: the amount plus one month's interest.
        {1000, 1, 12, 1010, 1010, 10, 10},
    };
    for (const Case& c : cases) {
        const LoanResult r = LoanCalculator::calculate(c.principal, c.months, c.rate);
        EXPECT_FALSE(r.termLimited);
        EXPECT_NEAR(r.monthlyPayment, c.payment, 1e-9) << c.principal;
        EXPECT_NEAR(r.totalAmount(), c.total, 1e-7) << c.principal;
        EXPECT_NEAR(r.totalInterest(), c.interest, 1e-7) << c.principal;
        EXPECT_NEAR(r.monthlyAvgInterest(), c.average, 1e-9) << c.principal;
    }
}

TEST(LoanCalculator, TermOfZeroIsNotANumber) {
    EXPECT_FALSE(std::isfinite(LoanCalculator::calculate(100000, 0, 6).monthlyPayment));
    EXPECT_FALSE(std::isfinite(LoanCalculator::calculate(100000, 0, 0).monthlyPayment));
    EXPECT_TRUE(std::isnan(LoanCalculator::calculate(0, 0, 0).monthlyPayment));
}

TEST(LoanCalculator, InputsAndResultsOutOfRange) {
    const struct {
        double principal;
        std::int64_t months;
        double rate;
        bool outOfRange;
    } cases[] = {
        {1e12, 1200, 100, false},   // the largest loan still has finite figures
        {0, 360, 6, false},         // nothing borrowed
        {100000, 0, 1e308, false},  // a term of 0 has no payment, whatever the rate
        {1.5e12, 360, 6, true},      {-1, 360, 6, true},         {100000, 360, 100.01, true},
        {100000, 360, -0.5, true},   {100000, 360, 1e308, true}, {kNaN(), 360, 6, true},
        {100000, 360, kNaN(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoanCalculator::calculate(c.principal, c.months, c.rate).outOfRange, c.outOfRange)
            << c.principal << " " << c.months << " " << c.rate;
}

TEST(LoanCalculator, TinyRatesTendToEqualParts) {
    // (1 + i)^n rounds to 1 for such rates; the payment is still the amount in equal parts.
    for (double rate : {1e-300, 1e-12, 1e-9}) {
        const LoanResult r = LoanCalculator::calculate(100000, 360, rate);
        EXPECT_FALSE(r.outOfRange) << rate;
        EXPECT_NEAR(r.monthlyPayment, 100000.0 / 360, 1e-6) << rate;
    }
}

TEST(LoanCalculator, TermLimit) {
    struct Case {
        std::int64_t months;
        bool limited;
        std::int64_t used;
    } cases[] = {
        {1200, false, 1200}, {1201, true, 1200}, {1212, true, 1200},
        {-1, true, 1200},    {0, false, 0},      {std::numeric_limits<std::int64_t>::min(), true, 1200},
    };
    for (const Case& c : cases) {
        const LoanResult r = LoanCalculator::calculate(1000, c.months, 5);
        EXPECT_EQ(r.termLimited, c.limited) << c.months;
        EXPECT_EQ(r.months, c.used) << c.months;
    }
}

TEST(LoanCalculator, TermInMonthsSaturates) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(LoanCalculator::termInMonths(30, 0), 360);
    EXPECT_EQ(LoanCalculator::termInMonths(1, 6), 18);
    EXPECT_EQ(LoanCalculator::termInMonths(kMax, 0), kMax);
    EXPECT_EQ(LoanCalculator::termInMonths(kMin, 0), kMin);
    EXPECT_EQ(LoanCalculator::termInMonths(0, kMax), kMax);
    EXPECT_EQ(LoanCalculator::termInMonths(1, kMax), kMax);
    EXPECT_TRUE(LoanCalculator::exceedsTermLimit(LoanCalculator::termInMonths(kMax / 2, 0)));
}

TEST(LoanFormats, MoneyAndPlainTextsInTwoRegions) {
    struct Case {
        const char* locale;
        const char* payment;  // 599.5505...
        const char* zero;
        const char* months;  // 1500 as the pad writes it
        const char* rate;    // 6.5
    } cases[] = {
        {"en_US", "$599.55", "$0.00", "1,500", "6.5"},
        {"de_DE", "599,55\u00a0\u20ac", "0,00\u00a0\u20ac", "1.500", "6,5"},
    };
    for (const Case& c : cases) {
        test::ScopedRegion region(c.locale);
        const LoanFormats f;
        EXPECT_EQ(f.moneyText(599.5505251528), c.payment) << c.locale;
        EXPECT_EQ(f.zeroMoneyText(), c.zero) << c.locale;
        EXPECT_DOUBLE_EQ(f.parseMoney(c.payment), 599.55) << c.locale;
        // A term of 0: no infinity or NaN ever reaches the user.
        EXPECT_EQ(f.moneyText(std::numeric_limits<double>::infinity()), c.zero) << c.locale;
        EXPECT_EQ(f.moneyText(-std::numeric_limits<double>::infinity()), c.zero) << c.locale;
        EXPECT_EQ(f.moneyText(std::nan("")), c.zero) << c.locale;
        EXPECT_EQ(f.parseTerm(c.months), 1500) << c.locale;
        EXPECT_DOUBLE_EQ(f.parsePlain(c.rate), 6.5) << c.locale;
        EXPECT_EQ(f.plainText(0), "0");
        EXPECT_EQ(f.plainText(1200), "1200");
        EXPECT_EQ(f.parseTerm("1200"), 1200);
    }
}

TEST(LoanFormats, TextsThatDoNotReadCountAsZero) {
    test::ScopedRegion region("en_US");
    const LoanFormats f;
    for (const char* text : {"", "abc", "12abc", "Calculating...", "$", "--5"}) {
        EXPECT_EQ(f.parseMoney(text), 0) << text;
        EXPECT_EQ(f.parseTerm(text), 0) << text;
        EXPECT_EQ(f.parsePlain(text), 0) << text;
    }
    EXPECT_TRUE(f.isMoney("$12.50"));
    EXPECT_TRUE(f.isPlainNumber("1,500"));
    for (const char* text : {"", "abc", "nan", "NaN", "inf", "1e999", "$"}) {
        EXPECT_FALSE(f.isMoney(text)) << text;
        EXPECT_FALSE(f.isPlainNumber(text)) << text;
    }
    // A plain number is not money of the region.
    EXPECT_EQ(f.parseMoney("100000"), 0);
    // Terms are whole numbers: the fraction is dropped.
    EXPECT_EQ(f.parseTerm("30.9"), 30);
    EXPECT_EQ(f.parseTerm("-2.5"), -2);
    // Absurd terms saturate instead of wrapping into a valid one.
    EXPECT_EQ(f.parseTerm("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(f.parseTerm("-99999999999999999999999"), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace pk
