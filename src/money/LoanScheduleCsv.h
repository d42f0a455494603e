#pragma once
// The amortization schedule as comma-separated values, with the schedule screen's columns "#",
// "Date", "Principal", "Interest", "Balance": the row number, its month (YYYY-MM, counted from
// the first payment's month) and the amounts rounded to cents with a point whatever the region.
// A negative balance is written as 0, as the e-mail report does.

#include <cstdint>
#include <string>

namespace pk {

class LoanScheduleCsv {
public:
    LoanScheduleCsv() = delete;

    static constexpr const char* kFileName = "loan-schedule.csv";
    static constexpr const char* kMimeType = "text/csv";

    // The schedule of `months` payments of `monthlyPayment` on `principal` at `monthlyRate`
    // (the annual rate / 12 / 100); firstYear/firstMonth: the month of payment 1.
    static std::string write(double principal, double monthlyRate, double monthlyPayment, std::int64_t months,
                             int firstYear, int firstMonth);
};

}  // namespace pk
