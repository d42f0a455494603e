// pocketkit-cli loan <amount> <annual-rate-%> <months> [--schedule]: the loan calculator's
// figures without rounding ("%.10f"): the monthly payment, the total amount, the total interest
// and the monthly average interest; with --schedule one line per payment,
// k<TAB>principal part<TAB>interest<TAB>balance after, as the schedule screen computes them.
// Numbers are read with a dot; a term beyond 1200 months is cut to 1200 as in the tool; an
// amount beyond 1e12 or a rate outside 0-100 % is refused (status 1).
#include "cli/Commands.h"

#include "money/LoanCalculator.h"
#include "money/LoanSchedule.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

std::optional<double> number(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<long long> wholeNumber(const std::string& text) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

int usage() {
    std::fprintf(stderr, "usage: pocketkit-cli loan <amount> <annual-rate-%%> <months> [--schedule]\n");
    return 2;
}

}  // namespace

int runLoanCommand(const CommandArgs& args) {
    for (const auto& a : args)
        if (a == "--csv") return runLoanCsvCommand(args);
    bool schedule = false;
    std::vector<std::string> values;
    for (const auto& a : args) {
        if (a == "--schedule")
            schedule = true;
        else
            values.push_back(a);
    }
    if (values.size() != 3) return usage();
    const auto amount = number(values[0]);
    const auto rate = number(values[1]);
    const auto months = wholeNumber(values[2]);
    if (!amount || !rate || !months) {
        std::fprintf(stderr, "pocketkit-cli loan: amount and rate must be numbers, months a whole number\n");
        return 2;
    }
    if (*months < 1) {
        std::fprintf(stderr, "pocketkit-cli loan: the term must be at least 1 month\n");
        return 1;
    }
    using pk::LoanCalculator;
    if (!LoanCalculator::amountInRange(*amount)) {
        std::fprintf(stderr, "pocketkit-cli loan: the amount must lie between 0 and %.0f\n",
                     LoanCalculator::kMaximumAmount);
        return 1;
    }
    if (!LoanCalculator::rateInRange(*rate)) {
        std::fprintf(stderr, "pocketkit-cli loan: the annual rate must lie between 0 and %.0f %%\n",
                     LoanCalculator::kMaximumRate);
        return 1;
    }
    const pk::LoanResult loan = LoanCalculator::calculate(*amount, *months, *rate);
    if (loan.outOfRange) {
        std::fprintf(stderr, "pocketkit-cli loan: the figures of this loan are out of range\n");
        return 1;
    }
    if (loan.termLimited)
        std::fprintf(stderr, "pocketkit-cli loan: term cut to %lld months\n",
                     static_cast<long long>(pk::LoanCalculator::kMaximumTerm));

    std::printf("payment %.10f\n", loan.monthlyPayment);
    std::printf("total %.10f\n", loan.totalAmount());
    std::printf("interest %.10f\n", loan.totalInterest());
    std::printf("average %.10f\n", loan.monthlyAvgInterest());
    if (schedule) {
        for (const pk::ScheduleRow& row : pk::LoanSchedule::rows(loan.principal, loan.monthlyRate,
                                                                 loan.monthlyPayment, loan.months, false))
            std::printf("%d\t%.10f\t%.10f\t%.10f\n", row.number, row.principalPart, row.interest,
                        row.balanceAfter);
    }
    return 0;
}
