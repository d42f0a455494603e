// The e-mail report's text in both line formats, and its subject.
#include "foundation/testing/ScopedRegion.h"
#include "money/LoanCalculator.h"
#include "money/LoanScheduleReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace pk {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

const LoanResult kHouse = LoanCalculator::calculate(100000, 360, 6);

TEST(LoanScheduleReport, LinesInTheRegionsDecimalStyle) {
    struct Case {
        const char* locale;
        const char* header;
        const char* first;
        const char* last;
    } cases[] = {
        {"en_US", "No\tDate\tPrincipal\tInterest\tBalance", "001\t2024-01\t99.55\t500\t99900.45",
         "360\t2053-12\t596.57\t2.98\t0"},
        {"de_DE", "Nr.\tDatum\tTilgung\tZinsen\tRestschuld", "001\t2024-01\t99,55\t500\t99900,45",
         "360\t2053-12\t596,57\t2,98\t0"},
    };
    for (const Case& c : cases) {
        test::ScopedRegion region(c.locale);
        const auto lines = linesOf(LoanScheduleReport::attachmentText(kHouse, 2024, 1));
        ASSERT_EQ(lines.size(), 361u) << c.locale;  // the header and 360 rows
        EXPECT_EQ(lines[0], c.header) << c.locale;
        EXPECT_EQ(lines[1], c.first) << c.locale;
        EXPECT_EQ(lines[360], c.last) << c.locale;
    }
}

TEST(LoanScheduleReport, ArabicLinesHaveTwoDecimalsWithADot) {
    // Even where the process writes decimals with a comma.
    test::ScopedRegion region("de_DE", "ar");
    const auto lines = linesOf(LoanScheduleReport::attachmentText(kHouse, 2024, 1));
    ASSERT_EQ(lines.size(), 361u);
    EXPECT_EQ(lines[1], "001\t 1/2024\t99.55\t500.00\t99900.45");
    EXPECT_EQ(lines[12], "012\t12/2024\t105.16\t494.39\t98771.99");
    EXPECT_EQ(lines[360], "360\t12/2053\t596.57\t2.98\t0.00");
}

TEST(LoanScheduleReport, MonthsNeverSkip) {
    // A start on 31 January: every month appears once, in order.
    test::ScopedRegion region("en_US");
    const LoanResult loan = LoanCalculator::calculate(1200, 14, 0);
    const auto lines = linesOf(LoanScheduleReport::attachmentText(loan, 2023, 1));
    ASSERT_EQ(lines.size(), 15u);
    const char* months[] = {"2023-01", "2023-02", "2023-03", "2023-04", "2023-05", "2023-06", "2023-07",
                            "2023-08", "2023-09", "2023-10", "2023-11", "2023-12", "2024-01", "2024-02"};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(lines[k + 1].substr(4, 7), months[k]) << k;
}

TEST(LoanScheduleReport, TermOfZeroHasTheHeaderOnly) {
    test::ScopedRegion region("en_US");
    EXPECT_EQ(LoanScheduleReport::attachmentText(LoanCalculator::calculate(5000, 0, 4), 2024, 5),
              "No\tDate\tPrincipal\tInterest\tBalance\r\n");
}

TEST(LoanScheduleReport, HugeAmountsStayNumbers) {
    test::ScopedRegion region("en_US");
    const std::string text =
        LoanScheduleReport::attachmentText(LoanCalculator::calculate(1e15, 12, 5), 2024, 5);
    EXPECT_EQ(linesOf(text).size(), 13u);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("e+"), std::string::npos);
}

TEST(LoanScheduleReport, Subject) {
    test::ScopedRegion region("en_US");
    // 2024-03-05 12:00 UTC: the 5th in every zone this test runs in.
    EXPECT_EQ(LoanScheduleReport::subject(1709640000), "Loan Schedule from iPhone, Mar 5, 2024");
}

}  // namespace
}  // namespace pk
