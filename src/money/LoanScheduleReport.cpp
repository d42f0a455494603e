#include "money/LoanScheduleReport.h"

#include "calendar/MRKDateLib.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"
#include "money/LoanSchedule.h"
#include "money/LoanScheduleView.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pk {

namespace {

// "%.2f" with a dot whatever the process locale says (the Arabic lines are read by programs).
std::string twoDecimals(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0.00");
}

}  // namespace

std::string LoanScheduleReport::attachmentText(const LoanResult& loan, int startYear, int startMonth) {
    std::string text = Strings::tr("common", "No\tDate\tPrincipal\tInterest\tBalance\r\n");
    const std::vector<ScheduleRow> rows =
        LoanSchedule::rows(loan.principal, loan.monthlyRate, loan.monthlyPayment, loan.months, true);
    if (rows.empty()) return text;

    const bool arabic = Strings::preferredLanguage() == "ar";
    const NumberFormatter currency = CommonUI::newCurrencyFormatterWithCode();
    NumberFormatter amount = CommonUI::newDecimalFormatter(0, currency.maximumFractionDigits());
    amount.setUsesGroupingSeparator(false);
    auto amountText = [&amount](double v) { return amount.format(std::isfinite(v) ? v : 0.0); };

    text.reserve(text.size() + rows.size() * 48);
    char line[1200];
    for (const ScheduleRow& row : rows) {
        int year = startYear, month = startMonth;
        LoanScheduleView::addMonths(year, month, row.number - 1);
        if (arabic) {
            std::snprintf(line, sizeof line, "%03d\t%2d/%4d\t%s\t%s\t%s\r\n", row.number, month, year,
                          twoDecimals(row.principalPart).c_str(), twoDecimals(row.interest).c_str(),
                          twoDecimals(row.balanceAfter).c_str());
        } else {
            std::snprintf(line, sizeof line, "%03d\t%04d-%02d\t%s\t%s\t%s\r\n", row.number, year, month,
                          amountText(row.principalPart).c_str(), amountText(row.interest).c_str(),
                          amountText(row.balanceAfter).c_str());
        }
        text += line;
    }
    return text;
}

std::string LoanScheduleReport::subject(double now) {
    return TextPattern::format("common", "Loan Schedule from iPhone, {date}",
                               {{"date", MRKDateLib::stringFromDate(now)}});
}

}  // namespace pk
