#pragma once
// The arithmetic of an amortizing loan with a fixed monthly payment: the payment, the term
// limit and the totals. Everything is in doubles; nothing is rounded here (only the formatters
// round, when a value is shown).

#include <cstdint>

namespace pk {

// One loan, computed: the inputs and the unrounded results.
struct LoanResult {
    double principal = 0;       // P, the amount borrowed
    std::int64_t months = 0;    // n, the term after the limit
    double monthlyRate = 0;     // i, the annual rate / 12 / 100
    double monthlyPayment = 0;  // M; infinite or not a number for a term of 0
    bool termLimited = false;   // the requested term was beyond the limit (or negative)
    // For a term of at least a month: the amount or the rate lies outside what the calculator
    // answers for, or a result is not finite. The figures mean nothing and are not shown.
    bool outOfRange = false;

    double totalAmount() const { return static_cast<double>(months) * monthlyPayment; }
    double totalInterest() const { return totalAmount() - principal; }
    double monthlyAvgInterest() const { return totalInterest() / static_cast<double>(months); }
};

class LoanCalculator {
public:
    LoanCalculator() = delete;

    // The longest term, 100 years.
    static constexpr std::int64_t kMaximumTerm = 1200;
    // The largest amount: a trillion keeps every total (at most the amount times 1200 months at
    // the highest rate) finite and a money text exact to the cent (below 2^53 hundredths).
    static constexpr double kMaximumAmount = 1e12;
    // The highest annual rate in percent; beyond it a loan is no longer an amortizing loan.
    static constexpr double kMaximumRate = 100;

    // Whether an amount (0 to kMaximumAmount) or an annual rate (0 to kMaximumRate %) is one the
    // calculator answers for; NaN is neither.
    static bool amountInRange(double principal) { return principal >= 0 && principal <= kMaximumAmount; }
    static bool rateInRange(double annualRatePercent) {
        return annualRatePercent >= 0 && annualRatePercent <= kMaximumRate;
    }

    // i = r / 12 / 100 for an annual rate r in percent.
    static double monthlyInterest(double annualRatePercent) { return annualRatePercent / 12 / 100; }

    // M = P i z / (z - 1) with z = (1 + i)^n; M = P / n when i is 0. A term of 0 gives an
    // infinite or undefined payment, which callers show as zero. For a rate so small that z - 1
    // would lose its digits (n i below 1e-6), z - 1 is taken as expm1(n log1p(i)), so that the
    // payment tends to P / n instead of dividing by zero.
    static double monthlyPayment(double principal, std::int64_t months, double monthlyRate);

    // Whether a term in months is beyond the limit. Taken as an unsigned number, so a negative
    // term is beyond it too.
    static bool exceedsTermLimit(std::int64_t months) {
        return static_cast<std::uint64_t>(months) > static_cast<std::uint64_t>(kMaximumTerm);
    }

    // months + 12 x years, saturating at the int64 bounds (so an absurd text cannot wrap around
    // into a valid term).
    static std::int64_t termInMonths(std::int64_t years, std::int64_t months);

    // The loan for an amount, a term in months (cut to the limit) and an annual rate in percent;
    // `outOfRange` tells when its figures are not to be shown.
    static LoanResult calculate(double principal, std::int64_t months, double annualRatePercent);
};

}  // namespace pk
