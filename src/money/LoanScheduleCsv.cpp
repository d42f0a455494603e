#include "LoanScheduleCsv.h"

#include "formats/Csv.h"
#include "money/LoanSchedule.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pk {

namespace {

std::string cents(double v) {
    if (std::fabs(v) < 0.005) v = 0;  // no "-0.00"
    char buf[400];                    // the fixed form of the largest double fits
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string LoanScheduleCsv::write(double principal, double monthlyRate, double monthlyPayment,
                                   std::int64_t months, int firstYear, int firstMonth) {
    std::string text = Csv::row({"#", "Date", "Principal", "Interest", "Balance"});
    for (const ScheduleRow& row : LoanSchedule::rows(principal, monthlyRate, monthlyPayment, months, true)) {
        const long long index = (firstMonth - 1) + row.number - 1;
        char date[32];
        std::snprintf(date, sizeof date, "%04lld-%02lld", firstYear + index / 12, index % 12 + 1);
        text += Csv::row({std::to_string(row.number), date, cents(row.principalPart), cents(row.interest),
                          cents(row.balanceAfter)});
    }
    return text;
}

}  // namespace pk
