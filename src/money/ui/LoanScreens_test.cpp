// The loan calculator's screens off screen, as the application shows them: they load from the
// catalog's paths without a QML warning, a tapped input takes the pad, keys typed with the
// mouse reach the results, the tabs switch, and the schedule scrolls to its last row.
// PK_SNAPSHOT_DIR=<dir> saves pictures of the screens.
#include "LoanCalculatorViewController.h"
#include "LoanScheduleViewController.h"
#include "pk_loan_ui_register.h"

#include "foundation/DesktopHostOptions.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "foundation/ui/testing/ToolScreensTest.h"
#include "money/LoanCalculator.h"
#include "money/LoanFormats.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_LoanPlugin)

namespace pk {
namespace {

// The pad or the date picker has finished sliding.
bool settled(test::QuickWindow& w) {
    return test::waitFor([&] {
        for (const char* name : {"numPad", "datePicker"})
            if (QQuickItem* panel = w.item(name); panel && panel->property("moving").toBool()) return false;
        return true;
    });
}

using LoanScreensTest = test::ToolScreensTest<registerToolModule_pk_loan_ui>;

TEST_F(LoanScreensTest, CalculatorTypedWithTheMouse) {
    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("LoanCalculatorViewController"));
    auto* tool = w.screen->findChild<LoanCalculatorViewController*>();
    ASSERT_NE(tool, nullptr);
    LoanCalculatorSubViewController& sub = *tool->amortization();
    EXPECT_TRUE(w.item("amortizationView")->isVisible());
    EXPECT_FALSE(w.item("comparisonView")->isVisible());
    EXPECT_EQ(t.host.alerts.size(), 1u);  // "How To Use"

    w.click("amountInput");
    EXPECT_TRUE(sub.numPad()->isVisible());
    ASSERT_TRUE(settled(w));
    for (const char* key : {"1", "0", "0", "0", "0", "0"}) w.click(QString("numPadKey_") + key);
    EXPECT_EQ(w.item("amountInput")->property("text").toString(), sub.amountInput());
    EXPECT_EQ(sub.amountInput().toStdString(), LoanFormats().moneyText(100000));
    w.click("numPadNextButton");
    for (const char* key : {"3", "0"}) w.click(QString("numPadKey_") + key);
    EXPECT_EQ(sub.termYearInput(), "30");
    w.click("numPadNextButton");
    EXPECT_EQ(sub.currentInput(), LoanCalculatorSubViewController::AnnualInterestRate);
    w.click("numPadKey_6");
    ASSERT_TRUE(settled(w));
    // The input being typed into stays in sight, between the navigation bar and the pad.
    QQuickItem* rate = w.item("annualInterestRateInput");
    const auto inSight = [&] {
        const double rateTop = rate->mapToScene(QPointF(0, 0)).y();
        return rateTop >= 44 && rateTop + rate->height() <= w.item("numPad")->mapToScene(QPointF(0, 0)).y();
    };
    EXPECT_TRUE(test::waitFor(inSight));
    w.snapshot("loan_pad");
    w.click("numPadCloseButton");
    ASSERT_TRUE(settled(w));
    EXPECT_FALSE(sub.numPad()->isVisible());
    const LoanFormats formats;
    EXPECT_EQ(sub.monthlyPayment().toStdString(),
              formats.moneyText(LoanCalculator::calculate(100000, 360, 6).monthlyPayment));
    EXPECT_EQ(w.item("pieChartView1")->property("drawn").toBool(), true);
    EXPECT_EQ(w.item("amountInput")->property("text").toString(), sub.amountInput());
    w.snapshot("loan_amortization");

    // The start date opens the picker.
    w.click("startDateInput");
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(sub.datePickerVisible());
    w.snapshot("loan_datepicker");
    w.click("closeDatePickerButton");
    EXPECT_FALSE(sub.datePickerVisible());
    ASSERT_TRUE(settled(w));

    w.click("loanTab1");
    EXPECT_EQ(tool->selectedTab(), 1);
    EXPECT_TRUE(w.item("comparisonView")->isVisible());
    LoanCalculatorSubViewController& cmp = *tool->comparison();
    w.click("comparisonInput0");
    ASSERT_TRUE(settled(w));
    for (const char* key : {"2", "5", "0", "0", "0", "0"}) w.click(QString("numPadKey_") + key);
    w.click("numPadNextButton");
    for (const char* key : {"1", "8", "0", "0", "0", "0"}) w.click(QString("numPadKey_") + key);
    w.click("numPadNextButton");
    for (const char* key : {"3", "6", "0"}) w.click(QString("numPadKey_") + key);
    w.click("numPadNextButton");
    for (const char* key : {"2", "4", "0"}) w.click(QString("numPadKey_") + key);
    w.click("numPadNextButton");
    for (const char* key : {"6", "separator", "5"}) w.click(QString("numPadKey_") + key);
    w.click("numPadNextButton");
    for (const char* key : {"4", "separator", "9"}) w.click(QString("numPadKey_") + key);
    w.click("numPadCloseButton");
    ASSERT_TRUE(settled(w));
    EXPECT_NE(cmp.monthlyPayment2().toStdString(), formats.zeroMoneyText());
    EXPECT_EQ(cmp.barChart().size(), 7);
    w.snapshot("loan_comparison");
}

TEST_F(LoanScreensTest, ScheduleScrollsToItsLastRow) {
    const LoanResult r = LoanCalculator::calculate(100000, 360, 6);
    t.host.pushScreen("LoanScheduleViewController", false,
                      ScreenRequest{LoanScheduleViewController::arguments(LoanScheduleFigures{
                                        r.principal, r.monthlyRate, r.months, r.monthlyPayment,
                                        r.totalAmount(), CalendarDay{2024, 1, 15}}),
                                    {}});
    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("LoanScheduleViewController"));
    w.snapshot("loan_schedule");
    QQuickItem* table = w.item("scheduleTable");
    ASSERT_NE(table, nullptr);
    EXPECT_DOUBLE_EQ(table->property("contentHeight").toDouble(), 11520);
    table->setProperty("contentY", 11520 - table->height());
    auto* schedule = w.screen->findChild<LoanScheduleViewController*>();
    ASSERT_NE(schedule, nullptr);
    ASSERT_TRUE(
        test::waitFor([&] { return schedule->blockOfView(0) == 11 || schedule->blockOfView(1) == 11; }));
    const int lastView = schedule->blockOfView(0) == 11 ? 0 : 1;
    ASSERT_EQ(schedule->blockOfView(lastView), 11);
    QQuickItem* block = w.item(lastView == 0 ? "scheduleBlock1" : "scheduleBlock2");
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->isVisible());
    EXPECT_DOUBLE_EQ(block->y(), 11 * 1024.0);
    w.snapshot("loan_schedule_end");

    // A loan without a term asks to be filled out.
    t.host.pushScreen("LoanScheduleViewController", false,
                      ScreenRequest{LoanScheduleViewController::arguments(
                                        LoanScheduleFigures{5000, 0.004, 0, 0, 0, CalendarDay{2024, 1, 15}}),
                                    {}});
    test::QuickWindow empty;
    ASSERT_TRUE(empty.loadScreen("LoanScheduleViewController"));
    EXPECT_FALSE(empty.item("scheduleTable")->property("interactive").toBool());
    empty.snapshot("loan_schedule_empty");
}

// The navigation bar's export button, tapped: the schedule goes to the mail composer as CSV.
TEST_F(LoanScreensTest, ScheduleExportButtonMailsTheCsv) {
    const LoanResult r = LoanCalculator::calculate(1000, 2, 12);
    t.host.pushScreen("LoanScheduleViewController", false,
                      ScreenRequest{LoanScheduleViewController::arguments(LoanScheduleFigures{
                                        r.principal, r.monthlyRate, r.months, r.monthlyPayment,
                                        r.totalAmount(), CalendarDay{2024, 11, 1}}),
                                    {}});
    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("LoanScheduleViewController"));
    ASSERT_NE(w.item("rightButton", true), nullptr);
    w.click("rightButton");
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const auto& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.mimeType, "text/csv");
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()),
              "#,Date,Principal,Interest,Balance\r\n1,2024-11,497.51,10.00,502.49\r\n2,2024-12,502.49,5.02,0."
              "00\r\n");
}

// The report picture through the desktop host: a real JPEG of 320 x 480 with the bar where the
// report puts it.
TEST_F(LoanScreensTest, ReportPictureOnTheDesktopHost) {
    QtHost host(desktopHostOptions(t.paths));
    AppContext ctx{host, t.settings, t.paths, t.build, {}};
    LoanCalculatorViewController tool(ctx);
    for (int tab = 0; tab < 2; ++tab) {
        LoanCalculatorSubViewController& sub = tab == 0 ? *tool.amortization() : *tool.comparison();
        const int amount = tab == 0 ? int(LoanCalculatorSubViewController::Amount)
                                    : int(LoanCalculatorSubViewController::AmountA);
        const int term = tab == 0 ? int(LoanCalculatorSubViewController::TermYear)
                                  : int(LoanCalculatorSubViewController::TermA);
        const int rate = tab == 0 ? int(LoanCalculatorSubViewController::AnnualInterestRate)
                                  : int(LoanCalculatorSubViewController::RateA);
        sub.moveFocusToNewInput(amount);
        for (const char* k : {"1", "0", "0", "0", "0", "0"}) sub.numPad()->respondToNumbers(k);
        sub.moveFocusToNewInput(term);
        for (const char* k :
             tab == 0 ? std::vector<const char*>{"3", "0"} : std::vector<const char*>{"3", "6", "0"})
            sub.numPad()->respondToNumbers(k);
        sub.moveFocusToNewInput(rate);
        sub.numPad()->respondToNumbers("6");
        if (tab == 1) {
            sub.moveFocusToNewInput(LoanCalculatorSubViewController::AmountB);
            for (const char* k : {"8", "0", "0", "0", "0"}) sub.numPad()->respondToNumbers(k);
            sub.moveFocusToNewInput(LoanCalculatorSubViewController::TermB);
            for (const char* k : {"1", "2", "0"}) sub.numPad()->respondToNumbers(k);
            sub.moveFocusToNewInput(LoanCalculatorSubViewController::RateB);
            sub.numPad()->respondToNumbers("5");
        }
        sub.numPad()->hideNumPad();
        const Bytes jpeg = sub.getImageData();
        QImage image;
        ASSERT_TRUE(image.loadFromData(jpeg.data(), int(jpeg.size()), "JPEG"));
        EXPECT_EQ(image.size(), QSize(320, 480));
        if (tab == 0) {
            // The interest part of the bar at (10, 380), then the principal part.
            const QColor interest = image.pixelColor(20, 385), principal = image.pixelColor(300, 385);
            EXPECT_GT(interest.red(), 200) << interest.name().toStdString();
            EXPECT_LT(interest.blue(), 110) << interest.name().toStdString();
            EXPECT_GT(principal.blue(), 170) << principal.name().toStdString();
        }
        if (const char* dir = std::getenv("PK_SNAPSHOT_DIR"))
            image.save(QString("%1/loan_report_%2.png").arg(dir).arg(tab + 1));
    }
}

}  // namespace
}  // namespace pk
