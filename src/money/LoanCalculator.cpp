#include "money/LoanCalculator.h"

#include <cmath>
#include <limits>

namespace pk {

double LoanCalculator::monthlyPayment(double principal, std::int64_t months, double monthlyRate) {
    const double n = static_cast<double>(months);
    if (monthlyRate != 0) {
        const double z = std::pow(1 + monthlyRate, n);
        const double growth =
            std::fabs(n * monthlyRate) < 1e-6 ? std::expm1(n * std::log1p(monthlyRate)) : z - 1;
        return principal * monthlyRate * z / growth;
    }
    return principal / n;
}

std::int64_t LoanCalculator::termInMonths(std::int64_t years, std::int64_t months) {
    std::int64_t yearMonths = 0, sum = 0;
    const std::int64_t saturated = (years < 0 || (years == 0 && months < 0))
                                       ? std::numeric_limits<std::int64_t>::min()
                                       : std::numeric_limits<std::int64_t>::max();
    if (__builtin_mul_overflow(years, std::int64_t{12}, &yearMonths)) return saturated;
    if (__builtin_add_overflow(yearMonths, months, &sum)) return saturated;
    return sum;
}

LoanResult LoanCalculator::calculate(double principal, std::int64_t months, double annualRatePercent) {
    LoanResult r;
    r.principal = principal;
    r.termLimited = exceedsTermLimit(months);
    r.months = r.termLimited ? kMaximumTerm : months;
    r.monthlyRate = monthlyInterest(annualRatePercent);
    r.monthlyPayment = monthlyPayment(principal, r.months, r.monthlyRate);
    const bool finite = std::isfinite(r.monthlyPayment) && std::isfinite(r.totalAmount()) &&
                        std::isfinite(r.totalInterest()) && std::isfinite(r.monthlyAvgInterest());
    // A term of 0 has no payment at all, whatever the other inputs: its figures show as zero.
    r.outOfRange = r.months > 0 && (!amountInRange(principal) || !rateInRange(annualRatePercent) || !finite);
    return r;
}

}  // namespace pk
