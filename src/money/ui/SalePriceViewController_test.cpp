// The sale-price calculator's controller, headless, typed on the real pad in the test's region.
#include "SalePriceViewController.h"
#include "TipTestSupport.h"

#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace pk {
namespace {

using namespace tiptest;
using Sale = SalePriceViewController;

struct SaleTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<Sale> tool;
    Sale& open() {
        tool.reset();
        tool = std::make_unique<Sale>(t.ctx);
        return *tool;
    }
    ANumPadViewController& pad() { return *tool->numPad(); }
    void type(int input, const std::string& keys) {
        tool->focusInput(input);
        press(pad(), keys);
    }
};

TEST_F(SaleTest, PriceAndSaving) {
    open();
    EXPECT_EQ(s(tool->originalPrice()), money("0.00"));
    EXPECT_EQ(s(tool->discountLabel()), "30");
    EXPECT_EQ(tool->sliderDiscount(), 30);
    EXPECT_EQ(s(tool->salePrice()), money("0.00"));
    EXPECT_EQ(tool->currentInput(), Sale::OriginalPrice);

    type(Sale::OriginalPrice, "100");
    EXPECT_EQ(s(tool->salePrice()), money("70.00"));
    EXPECT_EQ(s(tool->savings()), money("30.00"));

    // Markdown on the discounted price, tax last; the saving matches the price as shown
    // (108.00 - 68.04, not 39.95 from the doubles' 39.959999999999994).
    type(Sale::Markdown, "10");
    type(Sale::Tax, "8");
    EXPECT_EQ(tool->sliderMarkdown(), 10);
    EXPECT_EQ(tool->sliderTax(), 8);
    EXPECT_EQ(s(tool->salePrice()), money("68.04"));
    EXPECT_EQ(s(tool->savings()), money("39.96"));

    // Stored and restored: the price text and the three slider values.
    t.reloadSettings();
    EXPECT_EQ(t.settings.stringForKey("kDefaultSalePriceOriginalPrice"), money("100.00"));
    EXPECT_EQ(t.settings.doubleForKey("kDefaultSalePriceDiscount"), 30);
    EXPECT_EQ(t.settings.doubleForKey("kDefaultSalePriceMarkdown"), 10);
    EXPECT_EQ(t.settings.doubleForKey("kDefaultSalePriceTax"), 8);
    open();
    EXPECT_EQ(s(tool->salePrice()), money("68.04"));
    EXPECT_EQ(s(tool->taxRate()), "8");
}

TEST_F(SaleTest, SlidersSnapAndTypedValuesClamp) {
    open();
    type(Sale::OriginalPrice, "100");
    pad().hideNumPad();
    tool->sliderValueChagne(Sale::Discount, 37);  // dragged to 37: 35
    EXPECT_EQ(tool->sliderDiscount(), 35);
    EXPECT_EQ(s(tool->discountLabel()), "35");
    EXPECT_EQ(tool->currentInput(), Sale::Discount);
    EXPECT_EQ(s(tool->salePrice()), money("65.00"));

    type(Sale::Discount, "150");  // beyond the range: computed with 100, the field keeps 150
    EXPECT_EQ(tool->sliderDiscount(), 100);
    EXPECT_EQ(s(tool->discountLabel()), "150");
    EXPECT_EQ(s(tool->salePrice()), money("0.00"));
    type(Sale::Tax, "7.5");  // decimals in the region's style
    EXPECT_EQ(s(tool->taxRate()), plain("7.5"));
    EXPECT_EQ(tool->sliderTax(), 7.5);
    type(Sale::Markdown, "(-20)");
    EXPECT_EQ(tool->sliderMarkdown(), 0);
}

// The sale price is money in the region's plain currency style: to the nearest cent (the tip
// calculator's rounding down is its own rule).
TEST_F(SaleTest, PriceIsRoundedToTheNearestCent) {
    open();
    type(Sale::OriginalPrice, "97.41");
    type(Sale::Discount, "40");
    EXPECT_EQ(s(tool->salePrice()), money("58.45"));  // 58.446
    EXPECT_EQ(s(tool->savings()), money("38.96"));
}

TEST_F(SaleTest, NextAllClearAndShake) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    open();
    type(Sale::OriginalPrice, "80");
    EXPECT_TRUE(pad().nextButtonEnabled());
    EXPECT_FALSE(s(pad().labelCurrencyCode()).empty());  // money typed in the region's currency
    for (int next : {1, 2, 3}) {
        pad().nextButton();
        EXPECT_EQ(tool->currentInput(), next);
        EXPECT_EQ(s(tool->input(next)), "0");  // each field starts from zero
        EXPECT_TRUE(s(pad().labelCurrencyCode()).empty());
        press(pad(), "5");
    }
    EXPECT_FALSE(pad().nextButtonEnabled());          // the last field
    EXPECT_EQ(s(tool->salePrice()), money("75.81"));  // 80 x .95 x .95 x 1.05

    press(pad(), "A");
    EXPECT_EQ(s(tool->originalPrice()), money("0.00"));
    EXPECT_EQ(s(tool->discountLabel()), "30");
    EXPECT_EQ(s(tool->markdownLabel()), "0");
    EXPECT_EQ(s(tool->taxRate()), "0");
    EXPECT_EQ(tool->sliderDiscount(), 30);
    EXPECT_EQ(tool->currentInput(), Sale::OriginalPrice);
    EXPECT_EQ(tool->padTarget(), Sale::OriginalPrice);
    EXPECT_EQ(s(pad().displayText()), "0");

    tool->viewDidAppear();
    type(Sale::OriginalPrice, "50");
    t.host.sendAcceleration({0, 3, 0});
    EXPECT_EQ(s(tool->originalPrice()), money("0.00"));
    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(SaleTest, TouchesAndBadStoredValues) {
    t.settings.setString("kDefaultSalePriceOriginalPrice", "garbage");
    t.settings.setString("kDefaultSalePriceDiscount", "nan");
    t.settings.setString("kDefaultSalePriceMarkdown", "1e400");
    t.settings.setDouble("kDefaultSalePriceTax", -40);
    open();
    for (int k = 0; k < 4; ++k) expectReadable(s(tool->input(k)));
    expectReadable(s(tool->salePrice()));
    expectReadable(s(tool->savings()));
    EXPECT_EQ(s(tool->originalPrice()), money("0.00"));
    EXPECT_EQ(tool->sliderTax(), 0);

    tool->setInputFrame(Sale::OriginalPrice, 150, 20, 150, 30);
    tool->setInputFrame(Sale::Discount, 150, 80, 150, 30);
    tool->touchBegan(140, 85);  // 10 points left of the discount field
    EXPECT_EQ(tool->currentInput(), Sale::Discount);
    EXPECT_TRUE(pad().isVisible());
    tool->touchBegan(20, 300);
    EXPECT_FALSE(pad().isVisible());
}

}  // namespace
}  // namespace pk
