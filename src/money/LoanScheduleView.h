#pragma once
// One block of the schedule screen: up to 32 consecutive rows, described by its first row's
// number, its starting balance and its first month, written as the screen shows them (row
// number "%03d", the month, and the principal part, interest and balance after in the region's
// money-number format). The screen keeps two of these and reassigns them while it scrolls.

#include "foundation/NumberFormatter.h"

#include <memory>
#include <string>
#include <vector>

namespace pk {

class LoanScheduleView {
public:
    // The texts of one row.
    struct RowTexts {
        std::string number;
        std::string date;
        std::string principal;
        std::string interest;
        std::string balance;
    };

    // Formatters of the user's region and first preferred language.
    LoanScheduleView();

    // Assigns a block: its row count, starting balance, the loan's monthly rate, payment and
    // total, the month of its first row and the number of its first row minus 1.
    void initWithNewValue(int numberOfMonth, double principal, double interestPerMonth, double monthlyPayment,
                          double totalPayment, int startYear, int startMonth, int rowNum);

    int numberOfMonth = 0;
    double principal = 0;
    double interestPerMonth = 0;
    double monthlyPayment = 0;
    double totalPayment = 0;
    int startYear = 1970;
    int startMonth = 1;  // 1-12
    int rowNum = 0;

    // The block's rows, from its starting balance and the row rule.
    std::vector<RowTexts> reportRows() const;

    // The month of a row: "MMM, yyyy" ("Jan, 2024") when the first preferred language is
    // English, otherwise "yyyy-MM".
    std::string monthText(int year, int month) const;
    // The amounts: decimal style with the currency's fraction digits and the region's grouping.
    std::string moneyText(double value) const;

    // (year, month) plus a number of calendar months.
    static void addMonths(int& year, int& month, long long months);

private:
    struct MonthFormat;
    std::shared_ptr<MonthFormat> monthFormat_;  // none: "yyyy-MM"
    NumberFormatter money_;
};

}  // namespace pk
