// The loan calculator's controllers, headless: the inputs are typed key by key on the real
// number pad, and the texts the user would read are checked in the region the test runs in
// (registered for en_US and de_DE).
#include "LoanCalculatorViewController.h"
#include "LoanScheduleViewController.h"

#include "calendar/MRKDateLib.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace pk {
namespace {

using Sub = LoanCalculatorSubViewController;

// What a user of the test's region reads.
struct RegionTexts {
    std::string zero, amount, payment, total, interest, average, thousand, twelveThousand, zeroInterestTotal;
};

RegionTexts regionTexts() {
    if (CommonUI::userLocaleName() == "de_DE")
        return {"0,00\u00a0\u20ac",       "100.000,00\u00a0\u20ac", "599,55\u00a0\u20ac",
                "215.838,19\u00a0\u20ac", "115.838,19\u00a0\u20ac", "321,77\u00a0\u20ac",
                "1.000,00\u00a0\u20ac",   "12.000,00\u00a0\u20ac",  "12.000,00\u00a0\u20ac"};
    return {"$0.00",   "$100,000.00", "$599.55",    "$215,838.19", "$115,838.19",
            "$321.77", "$1,000.00",   "$12,000.00", "$12,000.00"};
}

// Presses pad keys: digits, '.' the region's separator key, + - x / ( ), '=' and '<' backspace.
void press(ANumPadViewController& pad, const std::string& keys) {
    for (char c : keys) {
        if (c >= '0' && c <= '9')
            pad.respondToNumbers(QString(QChar(c)));
        else if (c == '.')
            pad.respondToDot();
        else if (c == '+' || c == '-' || c == 'x' || c == '/')
            pad.respondToOperator(QString(QChar(c)));
        else if (c == '(')
            pad.respondToOpen();
        else if (c == ')')
            pad.respondToClose();
        else if (c == '=')
            pad.respondToFinish();
        else if (c == '<')
            pad.respondToBackspace();
        else
            ADD_FAILURE() << "no key for " << c;
    }
}

std::string s(const QString& q) { return q.toStdString(); }

struct LoanTest : ::testing::Test {
    test::TestContext t;
    RegionTexts texts = regionTexts();
    std::unique_ptr<LoanCalculatorViewController> tool;

    LoanCalculatorViewController& open() {
        tool.reset();
        tool = std::make_unique<LoanCalculatorViewController>(t.ctx);
        return *tool;
    }
    Sub& amortization() { return *tool->amortization(); }
    Sub& comparison() { return *tool->comparison(); }
    // Taps an input and types on the pad.
    void type(Sub& sub, int input, const std::string& keys) {
        sub.moveFocusToNewInput(input);
        press(*sub.numPad(), keys);
    }
    // The sample loan: 100,000 over 30 years at 6 %; the pad stays open on the rate.
    Sub& typeSampleLoan() {
        open();
        Sub& sub = amortization();
        type(sub, Sub::Amount, "100000");
        type(sub, Sub::TermYear, "30");
        type(sub, Sub::AnnualInterestRate, "6");
        return sub;
    }
    // Every text the user can read on a tab.
    std::vector<std::string> allTexts(Sub& sub) {
        std::vector<std::string> all;
        for (int k = 0; k < sub.inputCount(); ++k) all.push_back(s(sub.input(k)));
        for (const QString& o :
             {sub.monthlyPayment(), sub.monthlyAvgInterest(), sub.totalInterest(), sub.totalAmount(),
              sub.monthlyPayment2(), sub.monthlyAvgInterest2(), sub.totalInterest2(), sub.totalAmount2()})
            all.push_back(s(o));
        const auto pie = sub.pieChart1();
        all.push_back(s(pie.value("interestLabel").toString()));
        all.push_back(s(pie.value("principalLabel").toString()));
        return all;
    }
    void expectNoBrokenNumbers(Sub& sub) {
        for (const std::string& text : allTexts(sub)) {
            std::string lower = text;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            EXPECT_EQ(lower.find("nan"), std::string::npos) << text;
            EXPECT_EQ(lower.find("inf"), std::string::npos) << text;
            EXPECT_EQ(text.find("\u221e"), std::string::npos) << text;
            EXPECT_EQ(text.find("E"), std::string::npos) << text;
        }
    }
    int alertsWithMessage(const std::string& message) const {
        return static_cast<int>(std::count_if(t.host.alerts.begin(), t.host.alerts.end(),
                                              [&](const auto& a) { return a.alert.message == message; }));
    }
};

std::string tr(const std::string& key) { return Strings::tr("common", key); }
const std::string kTermLimitMessage = tr("Maximum term could be 100 years or 1200 months.");

TEST_F(LoanTest, FirstVisitShowsDefaultsAndTheInstructionOnce) {
    open();
    EXPECT_EQ(s(amortization().amountInput()), texts.zero);
    EXPECT_EQ(s(amortization().termYearInput()), "0");
    EXPECT_EQ(s(amortization().termMonthInput()), "0");
    EXPECT_EQ(s(amortization().annualInterestRateInput()), "0");
    EXPECT_EQ(s(amortization().startDateInput()), MRKDateLib::stringFromDate(t.host.clock));
    EXPECT_EQ(s(amortization().monthlyPayment()), texts.zero);  // a term of 0
    EXPECT_EQ(amortization().currentInput(), 0);
    EXPECT_EQ(tool->selectedTab(), 0);

    tool->viewDidAppear();
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, tr("How To Use"));
    EXPECT_EQ(t.host.alerts[0].alert.message, tr("Touch each amount in order to make changes."));
    EXPECT_EQ(t.host.alerts[0].alert.buttons, std::vector<std::string>{tr("OK")});

    tool->viewWillDisappear();
    t.reloadSettings();
    open().viewDidAppear();
    EXPECT_EQ(t.host.alerts.size(), 1u);
}

TEST_F(LoanTest, ThirtyYearsAtSixPercentKeyByKey) {
    open();
    Sub& sub = amortization();
    auto& pad = *sub.numPad();
    sub.moveFocusToNewInput(Sub::Amount);
    EXPECT_TRUE(pad.isVisible());
    EXPECT_TRUE(pad.nextButtonEnabled());
    EXPECT_EQ(s(pad.displayText()), "0");
    press(pad, "100000");
    EXPECT_EQ(s(sub.amountInput()), texts.amount);  // money as it is typed

    pad.nextButton();
    EXPECT_EQ(sub.currentInput(), Sub::TermYear);
    press(pad, "30");
    EXPECT_EQ(s(sub.termYearInput()), "30");
    pad.nextButton();  // years given: the months are skipped
    EXPECT_EQ(sub.currentInput(), Sub::AnnualInterestRate);
    EXPECT_TRUE(pad.nextButtonEnabled());
    press(pad, "6");
    EXPECT_EQ(s(sub.monthlyPayment()), texts.zero);  // not recomputed while typing
    pad.hideNumPad();

    EXPECT_EQ(s(sub.monthlyPayment()), texts.payment);
    EXPECT_EQ(s(sub.totalAmount()), texts.total);
    EXPECT_EQ(s(sub.totalInterest()), texts.interest);
    EXPECT_EQ(s(sub.monthlyAvgInterest()), texts.average);
    EXPECT_EQ(s(sub.termMonthInput()), "0");
    const QVariantMap pie = sub.pieChart1();
    EXPECT_TRUE(pie.value("drawn").toBool());
    EXPECT_EQ(pie.value("interestLabel").toString(), "54%");
    EXPECT_EQ(pie.value("principalLabel").toString(), "46%");
    EXPECT_EQ(pie.value("interestWidth").toDouble(), 161);

    // Stored as displayed, with the region's currency symbol.
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorAmount"), texts.amount);
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorTermYear"), "30");
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorTermMonth"), "0");
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorAnnualInterest"), "6");
    EXPECT_EQ(t.settings.stringForKey("kLCDefaultsLastCurrencySymbol"),
              CommonUI::newCurrencyFormatterWithCode().currencySymbol());

    // The next visit shows the same loan.
    t.reloadSettings();
    open();
    EXPECT_EQ(s(amortization().amountInput()), texts.amount);
    EXPECT_EQ(s(amortization().monthlyPayment()), texts.payment);
}

TEST_F(LoanTest, DecimalsAndExpressionsOnThePad) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "1000x12");  // an expression: the field shows its value as money
    EXPECT_EQ(s(sub.amountInput()), texts.twelveThousand);
    type(sub, Sub::TermMonth, "12");
    type(sub, Sub::AnnualInterestRate, "6.5");  // the region's separator key
    sub.numPad()->hideNumPad();
    EXPECT_EQ(s(sub.annualInterestRateInput()), CommonUI::userLocaleName() == "de_DE" ? "6,5" : "6.5");
    const LoanResult r = sub.loanFromInputs(0);
    EXPECT_DOUBLE_EQ(r.principal, 12000);
    EXPECT_EQ(r.months, 12);
    EXPECT_DOUBLE_EQ(r.monthlyRate, 6.5 / 12 / 100);
}

TEST_F(LoanTest, NoInterestTwelveMonths) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "12000");
    type(sub, Sub::TermMonth, "12");
    type(sub, Sub::AnnualInterestRate, "0");
    sub.numPad()->hideNumPad();
    EXPECT_EQ(s(sub.monthlyPayment()), texts.thousand);
    EXPECT_EQ(s(sub.totalInterest()), texts.zero);
    EXPECT_EQ(s(sub.totalAmount()), texts.twelveThousand);
    EXPECT_FALSE(sub.pieChart1().value("drawn").toBool());
}

TEST_F(LoanTest, NextRules) {
    open();
    Sub& sub = amortization();
    auto& pad = *sub.numPad();
    // Years of 0: the months come next.
    type(sub, Sub::TermYear, "0");
    pad.nextButton();
    EXPECT_EQ(sub.currentInput(), Sub::TermMonth);
    pad.nextButton();
    EXPECT_EQ(sub.currentInput(), Sub::AnnualInterestRate);
    // From the rate to the start date: the picker takes over from the pad.
    pad.nextButton();
    EXPECT_EQ(sub.currentInput(), Sub::StartDate);
    EXPECT_TRUE(sub.datePickerVisible());
    EXPECT_FALSE(pad.isVisible());

    // The Comparison tab's last input hides "Next".
    Sub& cmp = comparison();
    cmp.moveFocusToNewInput(Sub::RateA);
    EXPECT_TRUE(cmp.numPad()->nextButtonEnabled());
    cmp.numPad()->nextButton();
    EXPECT_EQ(cmp.currentInput(), Sub::RateB);
    EXPECT_FALSE(cmp.numPad()->nextButtonEnabled());
}

TEST_F(LoanTest, FocusClearsTheInputAndTermsTogether) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "5000");
    type(sub, Sub::TermYear, "30");
    sub.moveFocusToNewInput(Sub::TermMonth);  // the term is given in years or in months
    EXPECT_EQ(s(sub.termYearInput()), "0");
    EXPECT_EQ(s(sub.termMonthInput()), "0");
    EXPECT_EQ(s(sub.numPad()->displayText()), "0");
    sub.moveFocusToNewInput(Sub::Amount);
    EXPECT_EQ(s(sub.amountInput()), texts.zero);
}

TEST_F(LoanTest, TermLimit) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "100000");
    type(sub, Sub::TermYear, "101");
    type(sub, Sub::AnnualInterestRate, "6");
    sub.numPad()->hideNumPad();
    ASSERT_EQ(alertsWithMessage(kTermLimitMessage), 1);
    EXPECT_EQ(t.host.lastAlert()->alert.title, tr("Info"));
    EXPECT_EQ(t.host.lastAlert()->alert.buttons, std::vector<std::string>{tr("OK")});
    EXPECT_EQ(s(sub.termYearInput()), "100");
    EXPECT_EQ(s(sub.termMonthInput()), "0");
    EXPECT_EQ(sub.loanFromInputs(0).months, 1200);
    const LoanResult expected = LoanCalculator::calculate(100000, 1200, 6);
    EXPECT_EQ(s(sub.monthlyPayment()), LoanFormats().moneyText(expected.monthlyPayment));
    EXPECT_EQ(s(sub.amountInput()), texts.amount);  // the other inputs are kept

    // In months.
    type(sub, Sub::TermMonth, "1500");
    sub.numPad()->hideNumPad();
    EXPECT_EQ(alertsWithMessage(kTermLimitMessage), 2);
    EXPECT_EQ(s(sub.termYearInput()), "0");
    EXPECT_EQ(s(sub.termMonthInput()), "1200");

    // Negative, with +/-.
    type(sub, Sub::TermMonth, "12");
    sub.numPad()->respondToPlusMinus();
    sub.numPad()->hideNumPad();
    EXPECT_EQ(alertsWithMessage(kTermLimitMessage), 3);
    EXPECT_EQ(s(sub.termMonthInput()), "1200");

    // Comparison: loan B's months.
    Sub& cmp = comparison();
    type(cmp, Sub::TermB, "5000");
    cmp.numPad()->hideNumPad();
    EXPECT_EQ(alertsWithMessage(kTermLimitMessage), 4);
    EXPECT_EQ(s(cmp.termMonthInput2()), "1200");
    EXPECT_EQ(s(cmp.termMonthInput()), "0");
}

TEST_F(LoanTest, FailedExpressionBecomesZeroOnClose) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "5+(");
    EXPECT_EQ(s(sub.amountInput()), tr("Calculating..."));
    sub.numPad()->hideNumPad();
    EXPECT_EQ(s(sub.amountInput()), texts.zero);
    type(sub, Sub::AnnualInterestRate, "((5");
    sub.numPad()->hideNumPad();
    EXPECT_EQ(s(sub.annualInterestRateInput()), "0");
}

TEST_F(LoanTest, AllClearResetsTheTab) {
    Sub& sub = typeSampleLoan();
    sub.numPad()->hideNumPad();
    sub.dateChanged(2020, 5, 17);
    sub.moveFocusToNewInput(Sub::AnnualInterestRate);
    press(*sub.numPad(), "7");
    sub.numPad()->respondToAC();
    EXPECT_EQ(s(sub.amountInput()), texts.zero);
    EXPECT_EQ(s(sub.termYearInput()), "0");
    EXPECT_EQ(s(sub.annualInterestRateInput()), "0");
    EXPECT_EQ(s(sub.monthlyPayment()), texts.zero);
    EXPECT_EQ(s(sub.totalAmount()), texts.zero);
    EXPECT_EQ(s(sub.startDateInput()), MRKDateLib::stringFromDate(t.host.clock));
    EXPECT_EQ(s(sub.numPad()->displayText()), "0");
    EXPECT_EQ(sub.currentInput(), Sub::AnnualInterestRate);  // the marker stays
    EXPECT_FALSE(sub.pieChart1().value("drawn").toBool());
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorAmount"), texts.zero);
}

TEST_F(LoanTest, CurrencyChangeResetsStoredInputs) {
    // Stored under another currency: the texts would not read any more.
    t.settings.setString("LoanCalculatorAmount", "\u00a3100,000.00");
    t.settings.setString("LoanCalculatorTermYear", "30");
    t.settings.setString("LoanCalculatorAmount1", "\u00a350,000.00");
    t.settings.setString("kLCDefaultsLastCurrencySymbol", "\u00a3");
    open();
    EXPECT_EQ(s(amortization().amountInput()), texts.zero);
    EXPECT_EQ(s(amortization().termYearInput()), "0");
    EXPECT_EQ(s(comparison().amountInput()), texts.zero);
    EXPECT_EQ(t.settings.stringForKey("kLCDefaultsLastCurrencySymbol"),
              CommonUI::newCurrencyFormatterWithCode().currencySymbol());
}

TEST_F(LoanTest, DamagedStoredTextsCountAsZero) {
    const LoanFormats formats;
    const struct {
        const char* amount;
        const char* years;
        const char* months;
        const char* rate;
    } cases[] = {
        {"", "", "", ""},
        {"garbage", "abc", "12x", "--"},
        {"0", "0", "0", "0"},  // a bare "0" amount reads as the currency's 0
        {"$$$", "1e999", "-1e999", "nan"},
    };
    for (const auto& c : cases) {
        t.settings.setString("LoanCalculatorAmount", c.amount);
        t.settings.setString("LoanCalculatorTermYear", c.years);
        t.settings.setString("LoanCalculatorTermMonth", c.months);
        t.settings.setString("LoanCalculatorAnnualInterest", c.rate);
        t.settings.setString("kLCDefaultsLastCurrencySymbol", formats.currencySymbol());
        t.settings.setInteger("LoanCalculatorStartDate", 5);  // not a date
        open();
        Sub& sub = amortization();
        EXPECT_EQ(s(sub.monthlyPayment()), texts.zero) << c.amount;
        EXPECT_EQ(s(sub.startDateInput()), MRKDateLib::stringFromDate(t.host.clock));
        if (std::string(c.amount) == "0") {
            EXPECT_EQ(s(sub.amountInput()), texts.zero);
        }
        expectNoBrokenNumbers(sub);
    }
}

TEST_F(LoanTest, HugeAmountAndTermOfZero) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "1000000000000000");  // 1e15
    type(sub, Sub::TermMonth, "12");
    type(sub, Sub::AnnualInterestRate, "5");
    sub.numPad()->hideNumPad();
    expectNoBrokenNumbers(sub);
    EXPECT_NE(s(sub.monthlyPayment()), texts.zero);
    EXPECT_EQ(s(sub.monthlyPayment()), "\u2014");  // beyond a trillion: a dash, not a figure

    type(sub, Sub::Amount, "100000");
    type(sub, Sub::AnnualInterestRate, "99999999999999999999");
    sub.numPad()->hideNumPad();
    expectNoBrokenNumbers(sub);
    EXPECT_EQ(s(sub.totalAmount()), "\u2014");  // a rate far beyond 100 %

    type(sub, Sub::TermMonth, "0");
    sub.numPad()->hideNumPad();
    EXPECT_EQ(s(sub.monthlyPayment()), texts.zero);
    EXPECT_EQ(s(sub.monthlyAvgInterest()), texts.zero);
    EXPECT_EQ(s(sub.totalAmount()), texts.zero);
    expectNoBrokenNumbers(sub);
}

TEST_F(LoanTest, ComparisonOfTwoLoans) {
    open();
    tool->selectTab(1);
    Sub& sub = comparison();
    auto& pad = *sub.numPad();
    sub.moveFocusToNewInput(Sub::AmountA);
    press(pad, "100000");
    pad.nextButton();
    press(pad, "100000");
    pad.nextButton();
    EXPECT_EQ(sub.currentInput(), Sub::TermA);
    press(pad, "360");
    pad.nextButton();
    press(pad, "180");
    pad.nextButton();
    press(pad, "6");
    pad.nextButton();
    press(pad, "6");
    pad.hideNumPad();

    EXPECT_EQ(s(sub.amountInput2()), texts.amount);
    EXPECT_EQ(s(sub.monthlyPayment()), texts.payment);
    EXPECT_EQ(s(sub.totalInterest()), texts.interest);
    const LoanResult b = LoanCalculator::calculate(100000, 180, 6);
    EXPECT_EQ(s(sub.monthlyPayment2()), LoanFormats().moneyText(b.monthlyPayment));
    EXPECT_TRUE(sub.pieChart2().value("drawn").toBool());

    // The chart: equal amounts, the shorter term half as high, the larger payment for B.
    const QVariantList bars = sub.barChart();
    ASSERT_EQ(bars.size(), 7);
    auto heights = [&](int k) {
        const QVariantMap m = bars[k].toMap();
        return std::make_pair(m.value("heightA").toDouble(), m.value("heightB").toDouble());
    };
    EXPECT_EQ(heights(0), std::make_pair(38.0, 38.0));
    EXPECT_EQ(heights(1), std::make_pair(38.0, 19.0));
    EXPECT_EQ(heights(2), std::make_pair(38.0, 38.0));
    EXPECT_LT(heights(3).first, 38.0);
    EXPECT_EQ(heights(3).second, 38.0);
    EXPECT_EQ(heights(5).first, 38.0);

    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorAmount2"), texts.amount);
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorTermMonth1"), "360");
    EXPECT_EQ(t.settings.stringForKey("LoanCalculatorAnnualInterest2"), "6");
    EXPECT_EQ(t.settings.integerForKey("kLCDefaultsLastView"), 1);
    t.reloadSettings();
    EXPECT_EQ(open().selectedTab(), 1);
}

TEST_F(LoanTest, DatePicker) {
    open();
    Sub& sub = amortization();
    type(sub, Sub::Amount, "1");
    sub.moveFocusToNewInput(Sub::StartDate);
    EXPECT_TRUE(sub.datePickerVisible());
    EXPECT_FALSE(sub.numPad()->isVisible());
    EXPECT_EQ(s(sub.amountInput()), LoanFormats().moneyText(1));  // the amount was kept

    sub.dateChanged(2024, 1, 31);
    const CalendarDay day{2024, 1, 31};
    EXPECT_EQ(s(sub.startDateInput()), MRKDateLib::stringFromDate(day));
    const auto stored = t.settings.objectForKey("LoanCalculatorStartDate");
    ASSERT_TRUE(stored && stored->isDate());
    EXPECT_EQ(MRKDateLib::justDateWithDate(stored->asDate().seconds), day);
    sub.dateChanged(2023, 2, 31);  // a wheel left on 31 while February is picked
    EXPECT_EQ(sub.startDate(), (CalendarDay{2023, 2, 28}));
    sub.closeDatePicker();
    EXPECT_FALSE(sub.datePickerVisible());

    // Typing into another input closes the picker.
    sub.moveFocusToNewInput(Sub::StartDate);
    sub.moveFocusToNewInput(Sub::AnnualInterestRate);
    EXPECT_FALSE(sub.datePickerVisible());
    EXPECT_TRUE(sub.numPad()->isVisible());

    t.reloadSettings();
    open();
    EXPECT_EQ(amortization().startDate(), (CalendarDay{2023, 2, 28}));
}

TEST_F(LoanTest, MarkerBlinksWhileShown) {
    open();
    Sub& sub = amortization();
    tool->viewDidAppear();
    EXPECT_TRUE(sub.markerVisible());
    t.host.advance(0.6);
    EXPECT_FALSE(sub.markerVisible());
    t.host.advance(0.6);
    EXPECT_TRUE(sub.markerVisible());
    // Another tab: its marker blinks instead.
    tool->selectTab(1);
    EXPECT_EQ(t.host.pendingTimerCount(), 1);
    t.host.advance(0.6);
    EXPECT_FALSE(comparison().markerVisible());
    tool->viewWillDisappear();
    EXPECT_EQ(t.host.pendingTimerCount(), 0);
    EXPECT_TRUE(comparison().markerVisible());
}

TEST_F(LoanTest, ShakeClearsTheSelectedTab) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    open();
    type(amortization(), Sub::Amount, "5000");
    amortization().numPad()->hideNumPad();
    type(comparison(), Sub::AmountB, "7000");
    comparison().numPad()->hideNumPad();
    tool->viewDidAppear();
    ASSERT_TRUE(t.host.accelerometerRunning());
    EXPECT_DOUBLE_EQ(t.host.accelerometerInterval(), 0.04);

    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(s(amortization().amountInput()), texts.zero);
    EXPECT_EQ(s(comparison().amountInput2()), LoanFormats().moneyText(7000));  // not the other tab

    tool->selectTab(1);
    t.host.advance(1);
    t.host.sendAcceleration({-3, 0, 0});
    EXPECT_EQ(s(comparison().amountInput2()), texts.zero);

    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(LoanTest, ShakeStaysOffWithoutTheSetting) {
    open().viewDidAppear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(LoanTest, ScheduleButtonHandsOverTheLoan) {
    Sub& sub = typeSampleLoan();  // the pad is still open
    sub.dateChanged(2024, 3, 15);
    sub.scheduleButton();
    EXPECT_FALSE(sub.numPad()->isVisible());
    EXPECT_EQ(t.host.screenStack.back(), "LoanScheduleViewController");
    const auto figures = LoanScheduleViewController::figuresFrom(t.host.visibleScreenRequest());
    EXPECT_DOUBLE_EQ(figures.principal, 100000);
    EXPECT_EQ(figures.numberOfMonth, 360);
    EXPECT_DOUBLE_EQ(figures.interestPerMonth, 0.005);
    EXPECT_NEAR(figures.monthlyPayment, 599.5505251528, 1e-9);
    EXPECT_DOUBLE_EQ(figures.totalPayment, 360 * figures.monthlyPayment);
    EXPECT_EQ(figures.startDate, (CalendarDay{2024, 3, 15}));
}

TEST_F(LoanTest, SampleLoansForDemonstrations) {
    LoanCalculatorViewController::storeSampleLoans(t.ctx, 1);
    open().viewDidAppear();
    EXPECT_TRUE(t.host.alerts.empty());  // no first-use alert over the picture
    EXPECT_EQ(tool->selectedTab(), 1);
    EXPECT_NE(s(comparison().monthlyPayment()), texts.zero);
    EXPECT_NE(s(comparison().monthlyPayment2()), texts.zero);
    EXPECT_EQ(amortization().loanFromInputs(0).months, 360);
    const auto figures = LoanCalculatorViewController::sampleScheduleFigures(t.ctx);
    EXPECT_EQ(figures.startDate, MRKDateLib::justDateWithDate(t.host.now()));
    EXPECT_DOUBLE_EQ(figures.monthlyPayment, amortization().loanFromInputs(0).monthlyPayment);
}

// ---- e-mail report ---------------------------------------------------------------------------

int lineCount(const Bytes& data) {
    const std::string text(data.begin(), data.end());
    int n = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
    return n;
}

bool drew(const FakeHost& host, const std::string& command) {
    return std::find(host.drawnCommands.begin(), host.drawnCommands.end(), command) !=
           host.drawnCommands.end();
}

TEST_F(LoanTest, MailOfTheAmortizationTab) {
    Sub& sub = typeSampleLoan();
    sub.numPad()->hideNumPad();
    sub.dateChanged(2024, 1, 31);
    sub.sendScheduleWithemail();

    ASSERT_EQ(t.host.mails.size(), 1u);
    const MailMessage& mail = t.host.mails[0];
    const bool german = CommonUI::userLocaleName() == "de_DE";
    EXPECT_EQ(mail.subject,
              std::string(german ? "Tilgungsplan vom iPhone, " : "Loan Schedule from iPhone, ") +
                  MRKDateLib::stringFromDate(t.host.clock));
    EXPECT_TRUE(mail.recipients.empty());
    EXPECT_TRUE(mail.body.empty());
    ASSERT_EQ(mail.attachments.size(), 2u);
    const MailAttachment& text = mail.attachments[0];
    EXPECT_EQ(text.mimeType, "text/plain");
    EXPECT_EQ(text.fileName, "LoanSchedule.txt");
    EXPECT_EQ(lineCount(text.data), 361);  // the header and 360 rows
    const std::string body(text.data.begin(), text.data.end());
    const std::string start = tr("No\tDate\tPrincipal\tInterest\tBalance\r\n") + "001\t";
    EXPECT_EQ(body.substr(0, start.size()), start);
    EXPECT_NE(body.find("\r\n002\t2024-02\t"), std::string::npos);  // no month skipped after the 31st
    EXPECT_NE(body.find("\r\n360\t2053-12\t"), std::string::npos);

    const MailAttachment& picture = mail.attachments[1];
    EXPECT_EQ(picture.mimeType, "image/jpg");
    EXPECT_EQ(picture.fileName, "LoanSchedule");
    const auto decoded = t.host.decodeImage(picture.data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 320);
    EXPECT_EQ(decoded->height, 480);
    EXPECT_TRUE(t.host.hasCall("encodeJpeg 1"));
    EXPECT_TRUE(drew(t.host, "text " + tr("Loan Report")));
    EXPECT_TRUE(drew(t.host, "text " + texts.payment));
    EXPECT_TRUE(drew(t.host, "fillRect 10 380 300 24"));
    EXPECT_TRUE(drew(t.host, "text 54%"));
}

TEST_F(LoanTest, MailOfTheComparisonTab) {
    open();
    Sub& sub = comparison();
    type(sub, Sub::AmountA, "100000");
    type(sub, Sub::TermA, "360");
    type(sub, Sub::RateA, "6");
    sub.numPad()->hideNumPad();
    sub.sendScheduleWithemail();
    ASSERT_EQ(t.host.mails.size(), 1u);
    const MailMessage& mail = t.host.mails[0];
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].mimeType, "image/jpg");
    EXPECT_EQ(mail.attachments[0].fileName, "LoanComparison");
    EXPECT_TRUE(drew(t.host, "text " + tr("Comparison Report")));
    EXPECT_TRUE(drew(t.host, "text " + tr("Loan A")));
}

TEST_F(LoanTest, MailOfALoanWithoutTerm) {
    open();
    type(amortization(), Sub::Amount, "5000");
    amortization().numPad()->hideNumPad();
    amortization().sendScheduleWithemail();
    ASSERT_EQ(t.host.mails.size(), 1u);
    EXPECT_EQ(lineCount(t.host.mails[0].attachments[0].data), 1);
}

TEST_F(LoanTest, NoMail) {
    open();
    t.host.mailAvailable = false;
    amortization().sendScheduleWithemail();
    EXPECT_TRUE(t.host.mails.empty());
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, tr("Info"));
    EXPECT_EQ(t.host.alerts[0].alert.message, tr("NoEmail"));
    EXPECT_EQ(t.host.alerts[0].alert.buttons, std::vector<std::string>{tr("OK")});

    // A message the host could not hand over is said so too.
    t.host.mailAvailable = true;
    t.host.mailResult = MailResult::Failed;
    comparison().sendScheduleWithemail();
    EXPECT_EQ(t.host.mails.size(), 1u);
    EXPECT_EQ(alertsWithMessage(tr("NoEmail")), 2);
}

}  // namespace
}  // namespace pk
