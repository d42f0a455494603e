// The tip calculator's controllers, headless: amounts typed key by key on the real number pad,
// checked as a user of the test's region reads them (registered for en_US and de_DE).
#include "TipTestSupport.h"
#include "TipsSettingTableViewController.h"
#include "TipsViewController.h"

#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "money/TipCalculator.h"

#include <gtest/gtest.h>

#include <memory>

namespace pk {
namespace {

using namespace tiptest;
using Tips = TipsViewController;

struct TipsTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<Tips> tool;

    // Opens the tool with tax and split as given and the region's currency remembered (so
    // nothing is cleared for a changed currency).
    Tips& open(bool tax, bool split, int target = TipTargetPersonTotal) {
        t.settings.setBool("kUIDefaultTipsUseTax", tax);
        t.settings.setBool("kUIDefaultTipsUseSplit", split);
        t.settings.setInteger("KeyTipCalcRoundingTarget", target);
        t.settings.setString("kTipCalcDefaultsLastCurrencySymbol",
                             CommonUI::newCurrencyFormatterWithCode().currencySymbol());
        return reopen();
    }
    Tips& reopen() {
        tool.reset();
        tool = std::make_unique<Tips>(t.ctx);
        return *tool;
    }
    ANumPadViewController& pad() { return *tool->numPad(); }
    void type(int input, const std::string& keys) {
        tool->moveFocusToNewInput(input, tool->currentInput());
        press(pad(), keys);
    }
    // Output texts: tip, total, each person.
    std::vector<std::string> results() const {
        return {s(tool->tipLabel()), s(tool->totalLabel()), s(tool->personTotalLabel())};
    }
    std::vector<std::string> allTexts() const {
        std::vector<std::string> all = results();
        for (int k = 0; k < 5; ++k) all.push_back(s(tool->input(k)));
        return all;
    }
};

std::string tr(const std::string& key) { return Strings::tr("common", key); }

TEST_F(TipsTest, FirstVisitDefaultsAndHelp) {
    tool = std::make_unique<Tips>(t.ctx);
    EXPECT_TRUE(tool->useTax());
    EXPECT_TRUE(tool->useSplit());
    EXPECT_EQ(s(tool->taxRateLabel()), "5%");
    EXPECT_EQ(s(tool->tipPercentLabel()), "15%");
    EXPECT_EQ(s(tool->splitLabel()), "1");
    EXPECT_EQ(s(tool->amountText()), money("0.00"));
    EXPECT_EQ(s(tool->taxValueLabel()), money("0.00"));
    EXPECT_EQ(results(), std::vector<std::string>(3, money("0.00")));
    EXPECT_EQ(tool->currentInput(), Tips::TaxValue);  // tax on: the bill first
    EXPECT_EQ(tool->tipChoice(), 0);
    EXPECT_EQ(s(tool->roundingMethodText()), tr("Rounding Method") + " (" + tr("Person Total") + ")");

    tool->viewDidAppear();
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, tr("How To Use"));
    EXPECT_EQ(t.host.alerts[0].alert.message, tr("TipHelp"));
    tool->viewWillDisappear();
    reopen().viewDidAppear();
    EXPECT_EQ(t.host.alerts.size(), 1u);  // once
    tool->showHelp();                     // and on the help button
    EXPECT_EQ(t.host.alerts.size(), 2u);
    EXPECT_EQ(t.host.alerts[1].alert.message, tr("TipHelp"));
}

TEST_F(TipsTest, TaxOffModesAndTargets) {
    const struct {
        const char* name;
        bool split;
        int mode, target;
        const char* splitKeys;
        std::vector<std::string> out;  // tip, total, person
    } cases[] = {
        {"exact", false, TipRoundExact, TipTargetPersonTotal, "", {"7.50", "57.50", "57.50"}},
        {"up, total", false, TipRoundUp, TipTargetTotal, "", {"8.00", "58.00", "58.00"}},
        {"up, person total of 3", true, TipRoundUp, TipTargetPersonTotal, "C3", {"10.00", "60.00", "20.00"}},
        {"down, tip", false, TipRoundDown, TipTargetTip, "", {"7.00", "57.00", "57.00"}},
        {"off, tip", false, TipRoundOff, TipTargetTip, "", {"8.00", "58.00", "58.00"}},
        // Split off: whatever the split field holds counts as 1.
        {"split off ignores the count", false, TipRoundExact, TipTargetTotal, "", {"7.50", "57.50", "57.50"}},
    };
    for (const auto& c : cases) {
        t.settings.setString("kUIDefaultTipsSplit", "4");
        open(false, c.split, c.target);
        tool->setRoundModeTo(c.mode);
        type(Tips::Amount, "50");
        if (*c.splitKeys) type(Tips::Split, c.splitKeys);
        pad().hideNumPad();
        std::vector<std::string> expected;
        for (const auto& o : c.out) expected.push_back(money(o));
        EXPECT_EQ(results(), expected) << c.name;
        EXPECT_EQ(s(tool->amountText()), money("50.00")) << c.name;
    }
}

TEST_F(TipsTest, NoiseAndRoundingDown) {
    open(false, false, TipTargetTip);
    tool->setRoundModeTo(TipRoundUp);
    type(Tips::Amount, "100");
    type(Tips::TipPercent, "C7");  // 0.07 x 100 is 7.000000000000001: still 7.00
    EXPECT_EQ(results()[0], money("7.00"));
    tool->setRoundModeTo(TipRoundExact);
    type(Tips::TipPercent, "C14.2857");  // the pad keeps three digits: 14.286 % of 100
    EXPECT_EQ(s(tool->tipPercentLabel()), plain("14.286") + "%");
    EXPECT_EQ(results()[0], money("14.28"));  // money rounds down
}

TEST_F(TipsTest, TaxConversions) {
    open(true, false, TipTargetTip);
    type(Tips::TaxRate, "C7");
    EXPECT_EQ(s(tool->taxRateLabel()), "7%");
    // The bill with tax typed in the first field: the amount before tax follows, the tip is
    // computed on it and added to the bill.
    type(Tips::TaxValue, "107");
    EXPECT_EQ(s(tool->taxValueLabel()), money("107.00"));
    EXPECT_EQ(s(tool->amountText()), money("100.00"));
    EXPECT_EQ(results()[0], money("15.00"));
    EXPECT_EQ(results()[1], money("122.00"));

    // The pre-tax amount typed: the bill follows, to the cent, halves away from zero.
    type(Tips::Amount, "0.5");
    EXPECT_EQ(s(tool->taxValueLabel()), money("0.54"));
    // A comma rate in Germany.
    type(Tips::TaxRate, "C7.5");
    EXPECT_EQ(s(tool->taxRateLabel()), plain("7.5") + "%");
    EXPECT_EQ(s(tool->amountText()), money("0.50"));
}

TEST_F(TipsTest, ANewRateKeepsTheAmountTypedLast) {
    open(true, false, TipTargetTip);
    type(Tips::TaxRate, "C7");
    // The bill typed, then straight to the rate with "Next": the bill stays.
    type(Tips::TaxValue, "107");
    pad().nextButton();
    ASSERT_EQ(tool->currentInput(), Tips::TaxRate);
    press(pad(), "C8");
    EXPECT_EQ(s(tool->taxValueLabel()), money("107.00"));
    EXPECT_EQ(s(tool->amountText()), money("99.07"));

    // The amount before tax typed, then the rate: the amount stays.
    type(Tips::Amount, "100");
    type(Tips::TaxRate, "C10");
    EXPECT_EQ(s(tool->amountText()), money("100.00"));
    EXPECT_EQ(s(tool->taxValueLabel()), money("110.00"));
    pad().hideNumPad();
    EXPECT_EQ(s(tool->amountText()), money("100.00"));
    EXPECT_EQ(s(tool->taxValueLabel()), money("110.00"));
}

TEST_F(TipsTest, NextOrderAndItsAbsence) {
    open(true, true);
    type(Tips::TaxValue, "107");
    EXPECT_TRUE(pad().nextButtonEnabled());
    const int expected[] = {Tips::TaxRate, Tips::TipPercent, Tips::Split};  // the pre-tax amount is skipped
    for (int next : expected) {
        pad().nextButton();
        EXPECT_EQ(tool->currentInput(), next);
        EXPECT_EQ(tool->padTarget(), next);
    }
    EXPECT_FALSE(pad().nextButtonEnabled());  // the last visible field

    // Split off: the tip percentage is the last.
    open(false, false);
    type(Tips::Amount, "50");
    EXPECT_TRUE(pad().nextButtonEnabled());
    pad().nextButton();
    EXPECT_EQ(tool->currentInput(), Tips::TipPercent);
    EXPECT_FALSE(pad().nextButtonEnabled());
    EXPECT_EQ(s(pad().displayText()), "15");  // the percentage without "%"

    // The rate touched first: "Next" visits the pre-tax amount once.
    open(true, true);
    tool->setInputFrame(Tips::TaxRate, 160, 50, 140, 30);
    tool->touchBegan(200, 60);
    ASSERT_EQ(tool->currentInput(), Tips::TaxRate);
    pad().nextButton();
    EXPECT_EQ(tool->currentInput(), Tips::Amount);
    pad().hideNumPad();
    tool->moveFocusToNewInput(Tips::TaxRate, tool->currentInput());
    pad().nextButton();
    EXPECT_EQ(tool->currentInput(), Tips::TipPercent);
}

TEST_F(TipsTest, AllClearAndShakeKeepRateAndTip) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    open(true, true);
    type(Tips::TaxRate, "C7");
    type(Tips::TaxValue, "107");
    type(Tips::Split, "C3");
    tool->setTipPercent(1);
    EXPECT_EQ(s(tool->tipPercentLabel()), "20%");
    type(Tips::Amount, "50");

    press(pad(), "A");
    EXPECT_EQ(s(tool->amountText()), money("0.00"));
    EXPECT_EQ(s(tool->taxValueLabel()), money("0.00"));
    EXPECT_EQ(s(tool->splitLabel()), "1");
    EXPECT_EQ(s(tool->taxRateLabel()), "7%");
    EXPECT_EQ(s(tool->tipPercentLabel()), "20%");
    EXPECT_EQ(tool->padTarget(), Tips::TaxValue);
    EXPECT_EQ(tool->currentInput(), Tips::TaxValue);
    EXPECT_EQ(s(pad().displayText()), "0");
    EXPECT_EQ(results(), std::vector<std::string>(3, money("0.00")));

    tool->viewDidAppear();
    ASSERT_TRUE(t.host.accelerometerRunning());
    type(Tips::TaxValue, "107");
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(s(tool->taxValueLabel()), money("0.00"));
    EXPECT_EQ(s(tool->taxRateLabel()), "7%");
    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(TipsTest, ChangedRegionCurrencyClearsTheAmounts) {
    open(true, true);
    type(Tips::TaxValue, "107");
    type(Tips::Split, "C3");
    t.settings.setString("kTipCalcDefaultsLastCurrencySymbol", "\u00a3");  // stored while in pounds
    t.settings.synchronize();
    reopen();
    EXPECT_EQ(s(tool->taxValueLabel()), money("0.00"));
    EXPECT_EQ(s(tool->amountText()), money("0.00"));
    EXPECT_EQ(s(tool->splitLabel()), "1");
    EXPECT_EQ(t.settings.stringForKey("kTipCalcDefaultsLastCurrencySymbol"),
              CommonUI::newCurrencyFormatterWithCode().currencySymbol());
}

TEST_F(TipsTest, WriteDataStoresEveryKey) {
    open(true, true);
    type(Tips::TaxRate, "C7");
    type(Tips::TaxValue, "107");
    type(Tips::Split, "C2");
    tool->setRoundModeTo(TipRoundDown);
    pad().hideNumPad();
    t.reloadSettings();
    const SettingsStore& st = t.settings;
    EXPECT_TRUE(st.boolForKey("kUIDefaultTipsUseTax"));
    EXPECT_TRUE(st.boolForKey("kUIDefaultTipsUseSplit"));
    EXPECT_EQ(st.stringForKey("kUIDefaultTipsAmount"), money("100.00"));
    EXPECT_EQ(st.stringForKey("kUIDefaultTipsTaxRate"), "7%");
    EXPECT_EQ(st.stringForKey("kUIDefaultTipsTaxValue"), money("107.00"));
    EXPECT_EQ(st.stringForKey("kUIDefaulTipsTipPercent"), "15%");
    EXPECT_EQ(st.stringForKey("kUIDefaultTipsSplit"), "2");
    EXPECT_EQ(st.integerForKey("kUIDefaultTipCalcRoundMode"), TipRoundDown);
    // Reopened: the same bill.
    reopen();
    EXPECT_EQ(s(tool->taxValueLabel()), money("107.00"));
    EXPECT_EQ(tool->roundMode(), TipRoundDown);
    EXPECT_EQ(tool->roundHighlightX(), 2 * Tips::kSegmentWidth);
}

TEST_F(TipsTest, BadStoredTextsAndSplits) {
    const char* garbage[] = {"abc", "nan", "inf", "-inf%", "1e400", "", "%", "$$$"};
    for (const char* g : garbage) {
        for (const char* key : {"kUIDefaultTipsAmount", "kUIDefaultTipsTaxRate", "kUIDefaultTipsTaxValue",
                                "kUIDefaulTipsTipPercent", "kUIDefaultTipsSplit"})
            t.settings.setString(key, g);
        t.settings.setString("kUIDefaultTipCalcRoundMode", g);
        open(true, true);
        for (const auto& text : allTexts()) expectReadable(text);
        EXPECT_EQ(results(), std::vector<std::string>(3, money("0.00"))) << g;
    }
    // Splits as typed or stored.
    const struct {
        const char* stored;
        const char* shown;
        const char* person;
    } splits[] = {{"0", "1", "100.00"},
                  {"-3", "1", "100.00"},
                  {"2.7", "2", "50.00"},
                  {"1e15", "1,000,000,000,000,000", nullptr}};  // more people than the calculator splits for
    for (const auto& c : splits) {
        t.settings.setString("kUIDefaultTipsAmount", money("100.00"));
        t.settings.setString("kUIDefaulTipsTipPercent", "0%");
        t.settings.setString("kUIDefaultTipsSplit", german() ? plain(c.stored) : c.stored);
        open(false, true, TipTargetTotal);
        EXPECT_EQ(s(tool->splitLabel()), plain(c.shown)) << c.stored;
        EXPECT_EQ(results()[2], c.person ? money(c.person) : "\u2014") << c.stored;
        for (const auto& text : allTexts()) expectReadable(text);
    }
    // A tax rate of -100 %: no amount follows from the bill.
    open(true, false, TipTargetTip);
    type(Tips::TaxRate, "C(-100)");
    type(Tips::TaxValue, "107");
    EXPECT_EQ(s(tool->amountText()), money("0.00"));
    for (const auto& text : allTexts()) expectReadable(text);
}

TEST_F(TipsTest, TouchesAndSegments) {
    open(false, true);
    tool->setInputFrame(Tips::Amount, 150, 10, 150, 30);
    tool->setInputFrame(Tips::TipPercent, 150, 60, 150, 30);
    tool->setChoiceFrame(Tips::TipPercentChoice, 20, 100, 280, 35);
    tool->setChoiceFrame(Tips::RoundModeChoice, 20, 380, 280, 35);

    // Within 20 points left of the field still counts; tax rows are hidden without tax.
    tool->touchBegan(135, 20);
    EXPECT_EQ(tool->currentInput(), Tips::Amount);
    EXPECT_TRUE(pad().isVisible());
    tool->touchBegan(10, 250);  // elsewhere: the pad goes
    EXPECT_FALSE(pad().isVisible());

    // The highlight follows the finger within the control; the segment is chosen on release.
    tool->touchBegan(30, 110);
    EXPECT_TRUE(tool->tipDragging());
    EXPECT_EQ(tool->tipHighlightX(), 0);
    tool->touchMoved(200, 110);
    EXPECT_EQ(tool->tipHighlightX(), 200 - 20 - 35);
    tool->touchMoved(400, 110);
    EXPECT_EQ(tool->tipHighlightX(), 210);
    tool->touchEnded(185, 110);  // 165 within the control: the third segment
    EXPECT_FALSE(tool->tipDragging());
    EXPECT_EQ(tool->tipChoice(), 2);
    EXPECT_EQ(s(tool->tipPercentLabel()), "25%");
    EXPECT_EQ(tool->currentInput(), Tips::TipPercent);

    // "Other": the field goes to 0 % and the pad types the percentage.
    tool->touchBegan(250, 110);
    tool->touchEnded(290, 110);
    EXPECT_EQ(tool->tipChoice(), 3);
    EXPECT_EQ(s(tool->tipPercentLabel()), "0%");
    EXPECT_TRUE(pad().isVisible());
    EXPECT_EQ(tool->padTarget(), Tips::TipPercent);
    press(pad(), "C20");
    // Leaving the percentage field puts the choice on the matching segment.
    tool->touchBegan(200, 20);
    EXPECT_EQ(tool->tipChoice(), 1);

    // Rounding: left of the control counts as the first segment, right of it as the last.
    tool->touchBegan(290, 390);
    tool->touchEnded(330, 390);
    EXPECT_EQ(tool->roundMode(), TipRoundOff);
    EXPECT_EQ(t.settings.integerForKey("kUIDefaultTipCalcRoundMode"), TipRoundOff);
    tool->touchBegan(25, 390);
    tool->touchEnded(-40, 390);
    EXPECT_EQ(tool->roundMode(), TipRoundExact);
    EXPECT_EQ(Tips::segmentAt(69.9), 0);
    EXPECT_EQ(Tips::segmentAt(70), 1);
    EXPECT_EQ(Tips::segmentAt(140), 2);
    EXPECT_EQ(Tips::segmentAt(210), 3);
}

TEST_F(TipsTest, SettingsScreenRules) {
    open(true, true, TipTargetPersonTotal);
    TipsSettingTableViewController settings(t.ctx);
    EXPECT_EQ(settings.roundingTarget(), 2);
    EXPECT_EQ(settings.roundingRows().size(), 3);
    settings.setUseSplit(false);  // Person Total goes with split: Total
    EXPECT_EQ(settings.roundingTarget(), 1);
    EXPECT_EQ(settings.roundingRows().size(), 2);
    settings.selectRoundingTarget(2);  // not shown: nothing
    EXPECT_EQ(settings.roundingTarget(), 1);
    settings.selectRoundingTarget(0);
    EXPECT_EQ(settings.roundingTarget(), 0);
    settings.setUseSplit(true);  // split on: Person Total
    EXPECT_EQ(settings.roundingTarget(), 2);
    settings.setUseTax(false);
    settings.setUseSplit(false);
    settings.cancel();  // nothing stored
    EXPECT_TRUE(t.settings.boolForKey("kUIDefaultTipsUseTax"));
    EXPECT_EQ(t.host.calls.back(), "popScreen animated");

    // Opening with split off and Person Total shows Total.
    t.settings.setBool("kUIDefaultTipsUseSplit", false);
    TipsSettingTableViewController reopened(t.ctx);
    EXPECT_EQ(reopened.roundingTarget(), 1);
    reopened.setUseTax(false);
    reopened.save();
    t.reloadSettings();
    EXPECT_FALSE(t.settings.boolForKey("kUIDefaultTipsUseTax"));
    EXPECT_FALSE(t.settings.boolForKey("kUIDefaultTipsUseSplit"));
    EXPECT_EQ(t.settings.integerForKey("KeyTipCalcRoundingTarget"), 1);

    // The tool shows the new settings when it appears again.
    tool->viewDidAppear();
    EXPECT_FALSE(tool->useTax());
    EXPECT_FALSE(tool->useSplit());
    EXPECT_EQ(tool->currentInput(), Tips::Amount);
    EXPECT_EQ(s(tool->amountCaption()), tr("Tip_Amount"));
    EXPECT_EQ(tool->inputRowSpacing(), 50);
    EXPECT_EQ(tool->outputRowSpacing(), 45);
    EXPECT_EQ(s(tool->roundingMethodText()), tr("Rounding Method") + " (" + tr("Total") + ")");
}

}  // namespace
}  // namespace pk
