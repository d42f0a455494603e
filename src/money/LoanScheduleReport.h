#pragma once
// The schedule as the e-mail report carries it: a tab-separated text with one line per
// payment, and the mail's subject.

#include "money/LoanCalculator.h"

#include <string>

namespace pk {

class LoanScheduleReport {
public:
    LoanScheduleReport() = delete;

    // The attachment text: the header line, then rows 1..n, each line ending in CR LF. Row 1 is
    // in the month of the start (year, month); each further row one calendar month later. A
    // negative balance after a row is written as 0 and the next row continues from 0.
    //
    // Users whose first preferred language is Arabic get "%03d\t%2d/%4d\t%.2f\t%.2f\t%.2f"
    // (row, month/year, principal part, interest, balance with a dot and two decimals); everyone
    // else "%03d\tyyyy-MM\t..." with the amounts in the region's decimal style, at most the
    // currency's fraction digits and no grouping.
    static std::string attachmentText(const LoanResult& loan, int startYear, int startMonth);

    // "Loan Schedule from iPhone, " (looked up in the "common" table) and the day of `now` in
    // the date library's display form.
    static std::string subject(double now);
};

}  // namespace pk
