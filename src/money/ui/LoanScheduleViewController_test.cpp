// The schedule screen's controller: blocks of 32 rows shown by two reused block views while the
// table scrolls, the fill-out message, the font rule and the month labels of the region's
// language.
#include "LoanScheduleViewController.h"

#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "money/LoanCalculator.h"

#include <gtest/gtest.h>

#include <set>

namespace pk {
namespace {

LoanScheduleFigures figuresFor(double principal, std::int64_t months, double rate,
                               CalendarDay start = {2024, 1, 31}) {
    const LoanResult r = LoanCalculator::calculate(principal, months, rate);
    return {r.principal, r.monthlyRate, r.months, r.monthlyPayment, r.totalAmount(), start};
}

// The rows the two views show for a scroll offset, by number, as the user would see them:
// the rows that meet the visible area (396 points under the header).
std::set<std::string> visibleRows(const LoanScheduleViewController& c, double offset) {
    std::set<std::string> rows;
    for (int v = 0; v < 2; ++v) {
        const int block = c.blockOfView(v);
        if (block < 0) continue;
        const auto texts = c.rowsOfView(v);
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const double top = 1024.0 * block + 32.0 * static_cast<double>(j);
            if (top + 32 > offset && top < offset + 396) rows.insert(texts[j].number);
        }
    }
    return rows;
}

struct ScheduleTest : ::testing::Test {
    test::TestContext t;
};

TEST_F(ScheduleTest, ThirtyYearsInTwelveBlocks) {
    LoanScheduleViewController c(t.ctx, figuresFor(100000, 360, 6));
    EXPECT_EQ(c.numberOfView(), 12);
    EXPECT_DOUBLE_EQ(c.contentHeight(), 11520);
    EXPECT_TRUE(c.scrollEnabled());
    EXPECT_TRUE(c.fillOutMessage().isEmpty());
    EXPECT_EQ(c.rowFontSize(), 13);
    EXPECT_EQ(c.blockOfView(0), 0);
    EXPECT_EQ(c.blockOfView(1), -1);  // rows 1-12 fit in one block
    const auto first = c.rowsOfView(0);
    ASSERT_EQ(first.size(), 32u);
    const bool german = CommonUI::userLocaleName() == "de_DE";
    EXPECT_EQ(first[0].number, "001");
    EXPECT_EQ(first[0].interest, german ? "500,00" : "500.00");
    EXPECT_EQ(first[0].principal, german ? "99,55" : "99.55");
    EXPECT_EQ(first[0].balance, german ? "99.900,45" : "99,900.45");
    // Month labels: English months for English users, "yyyy-MM" for everyone else.
    EXPECT_EQ(first[0].date, Strings::preferredLanguage() == "en" ? "Jan, 2024" : "2024-01");
    EXPECT_EQ(first[1].date, Strings::preferredLanguage() == "en" ? "Feb, 2024" : "2024-02");

    // Scroll down to the end and back, a finger's step at a time: every row is shown when it
    // is in sight, by only the two block views.
    std::set<std::string> seen;
    const double end = 11520 - 396;
    for (double offset = 0; offset <= end; offset += 37) {
        c.scrollViewDidScroll(offset);
        const auto rows = visibleRows(c, offset);
        EXPECT_GE(rows.size(), 12u) << offset;
        seen.insert(rows.begin(), rows.end());
    }
    c.scrollViewDidScroll(end);
    EXPECT_EQ(seen.size(), 360u);
    EXPECT_EQ(*visibleRows(c, end).rbegin(), "360");
    EXPECT_EQ(c.blockOfView(0) == 11 || c.blockOfView(1) == 11, true);
    const int last = c.blockOfView(0) == 11 ? 0 : 1;
    EXPECT_EQ(c.rowsOfView(last).size(), 8u);
    EXPECT_EQ(c.rowsOfView(last).back().number, "360");
    // Each block was given to a view about once on the way down (not once per scroll step).
    EXPECT_LE(c.reassignments(), 14);
    for (double offset = end; offset >= 0; offset -= 37) c.scrollViewDidScroll(offset);
    c.scrollViewDidScroll(0);
    EXPECT_EQ(*visibleRows(c, 0).begin(), "001");
    EXPECT_LE(c.reassignments(), 28);
}

TEST_F(ScheduleTest, SixtyFourMonthsEndsWithAnEmptyBlock) {
    LoanScheduleViewController c(t.ctx, figuresFor(20000, 64, 4));
    EXPECT_EQ(c.numberOfView(), 3);
    EXPECT_DOUBLE_EQ(c.contentHeight(), 2048);
    const double end = 2048 - 396;
    c.scrollViewDidScroll(end);
    EXPECT_EQ(c.blockOfView(0) + c.blockOfView(1), 3);  // blocks 1 and 2
    const int empty = c.blockOfView(0) == 2 ? 0 : 1;
    EXPECT_TRUE(c.rowsOfView(empty).empty());
    EXPECT_EQ(*visibleRows(c, end).rbegin(), "064");
    // The second block starts where the first one ended.
    const int second = 1 - empty;
    EXPECT_EQ(c.rowsOfView(second).front().number, "033");
    EXPECT_DOUBLE_EQ(c.scheduleView(second).principal, c.balances()[1]);
    EXPECT_EQ(c.scheduleView(second).startYear, 2026);
    EXPECT_EQ(c.scheduleView(second).startMonth, 9);  // January 2024 plus 32 months
}

TEST_F(ScheduleTest, NoTermAsksToFillOutTheLoan) {
    LoanScheduleViewController c(t.ctx, figuresFor(5000, 0, 4));
    EXPECT_FALSE(c.scrollEnabled());
    EXPECT_EQ(c.fillOutMessage().toStdString(),
              Strings::tr("common", "Please fill out your loan information."));
    EXPECT_DOUBLE_EQ(c.contentHeight(), 448);
    EXPECT_EQ(c.blockOfView(0), 0);
    EXPECT_EQ(c.blockOfView(1), -1);
    EXPECT_TRUE(c.rowsOfView(0).empty());
    EXPECT_DOUBLE_EQ(c.view1().value("height").toDouble(), 448);
    c.scrollViewDidScroll(300);  // nothing to scroll
    EXPECT_EQ(c.blockOfView(1), -1);
}

TEST_F(ScheduleTest, FontFollowsThePrincipal) {
    EXPECT_EQ(LoanScheduleViewController(t.ctx, figuresFor(2000000, 12, 4)).rowFontSize(), 11);
    EXPECT_EQ(LoanScheduleViewController(t.ctx, figuresFor(200000000, 12, 4)).rowFontSize(), 9);
}

TEST_F(ScheduleTest, FiguresOutOfRangeAreCut) {
    LoanScheduleFigures f = figuresFor(1000, 12, 4);
    f.numberOfMonth = 1'000'000;
    LoanScheduleViewController c(t.ctx, f);
    EXPECT_EQ(c.numberOfMonth(), 1200);
    f.numberOfMonth = -5;
    EXPECT_EQ(LoanScheduleViewController(t.ctx, f).numberOfMonth(), 0);
}

TEST_F(ScheduleTest, TakesTheHandedOverFiguresAndGoesBack) {
    t.host.pushScreen("LoanScheduleViewController", false,
                      ScreenRequest{LoanScheduleViewController::arguments(figuresFor(100000, 360, 6)), {}});
    AppContext::setCurrent(&t.ctx);
    LoanScheduleViewController c;
    AppContext::setCurrent(nullptr);
    EXPECT_EQ(c.numberOfMonth(), 360);
    c.doneButton();
    EXPECT_TRUE(t.host.hasCall("popScreen"));
}

TEST_F(ScheduleTest, Titles) {
    LoanScheduleViewController c(t.ctx, figuresFor(1000, 12, 4));
    EXPECT_EQ(c.title().toStdString(), Strings::tr("common", "Amortization Schedule"));
    EXPECT_EQ(c.columnTitles().size(), 5);
    double total = 0;
    for (const QVariant& w : c.columnWidths()) total += w.toDouble();
    EXPECT_EQ(total, 320);
}

// The export mails the schedule as the command line writes it: cents with a point in every
// region, months from the first payment's; without mail an alert, and no export for no loan.
TEST_F(ScheduleTest, ExportMailsTheScheduleAsCsv) {
    LoanScheduleViewController c(t.ctx, figuresFor(1000, 2, 12, {2024, 11, 30}));
    EXPECT_FALSE(c.exportTitle().isEmpty());
    c.exportButton();
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const MailAttachment& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "loan-schedule.csv");
    EXPECT_EQ(file.mimeType, "text/csv");
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()), "#,Date,Principal,Interest,Balance\r\n"
                                                               "1,2024-11,497.51,10.00,502.49\r\n"
                                                               "2,2024-12,502.49,5.02,0.00\r\n");

    t.host.mailAvailable = false;
    c.exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, Strings::tr("common", "NoEmail"));

    t.host.mailAvailable = true;
    LoanScheduleViewController empty(t.ctx, figuresFor(1000, 0, 12));
    EXPECT_TRUE(empty.exportTitle().isEmpty());
    empty.exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
}

}  // namespace
}  // namespace pk
