// The Date Calc controllers, headless, driven like a user: wheels turned, the count typed digit
// by digit, switches flipped, the device shaken. Registered for en_US and de_DE.
#include "DateCalcMainViewController.h"

#include "calendar/DateCalculator.h"
#include "calendar/MRKDateLib.h"
#include "foundation/CommonUI.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pk {
namespace {

bool german() { return CommonUI::userLocaleName() == "de_DE"; }
std::string s(const QString& q) { return q.toStdString(); }
std::string shown(int y, int m, int d) { return MRKDateLib::stringFromDate(CalendarDay{y, m, d}); }

struct DateCalcTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<DateCalcMainViewController> tool;

    DateCalcTest() { t.host.clock = MRKDateLib::timeStampOfDay(CalendarDay{2024, 6, 3}) + 9 * 3600; }
    DateCalcMainViewController& open() {
        tool.reset();
        tool = std::make_unique<DateCalcMainViewController>(t.ctx);
        return *tool;
    }
    DateCalcViewControllers& page(int mode) { return *tool->page(mode); }
    // Turns the wheels of a field to a date.
    void pick(DateCalcViewControllers& p, int field, int y, int m, int d) {
        p.selectInput(field);
        p.dateChanged(y, m, d);
    }
    int erasingSounds() const {
        int n = 0;
        for (const auto& c : t.host.calls) n += c.rfind("playSoundEffect", 0) == 0;
        return n;
    }
};

TEST_F(DateCalcTest, DaysBetweenDates) {
    auto& p = *open().page(0);
    EXPECT_EQ(s(p.resultText()), "0");  // both dates default to today
    struct Case {
        int from[3], to[3];
        const char* days;
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {{2012, 1, 1}, {2012, 3, 1}, "60", "(2 Months 0 Days)", "(2 Monate 0 Tage)"},
        {{2012, 1, 1}, {2012, 1, 20}, "19", "", ""},
        {{2011, 1, 15}, {2012, 3, 1}, "411", "(1 Year 1 Month 15 Days)", "(1 Jahr 1 Monat 15 Tage)"},
        {{2024, 6, 3},
         {2012, 3, 1},
         german() ? "-4.477" : "-4,477",
         "(-12 Years 3 Months 2 Days)",
         "(-12 Jahre 3 Monate 2 Tage)"},
    };
    for (const auto& c : cases) {
        pick(p, 0, c.from[0], c.from[1], c.from[2]);
        pick(p, 1, c.to[0], c.to[1], c.to[2]);
        EXPECT_EQ(s(p.resultText()), c.days);
        EXPECT_EQ(s(p.resultText2()), german() ? c.de : c.en);
        EXPECT_EQ(s(p.firstText()), shown(c.from[0], c.from[1], c.from[2]));
        EXPECT_EQ(s(p.secondText()), shown(c.to[0], c.to[1], c.to[2]));
        EXPECT_EQ(p.pickerDay(), c.to[2]);  // the wheels show the current field
    }
    // Kept for the next opening.
    open();
    EXPECT_EQ(s(page(0).resultText()), german() ? "-4.477" : "-4,477");
}

TEST_F(DateCalcTest, AddingDaysTypedDigitByDigit) {
    auto& p = *open().page(1);
    pick(p, 0, 2012, 2, 15);
    p.selectInput(1);
    EXPECT_TRUE(p.keypadVisible());
    p.typeDigit(3);
    p.typeDigit(0);
    EXPECT_EQ(s(p.secondText()), "30");
    EXPECT_EQ(s(p.resultText()), shown(2012, 3, 16));
    p.setSubtract(true);
    EXPECT_EQ(s(p.resultText()), shown(2012, 1, 16));
    // At most five digits; backspace takes the last.
    for (int d : {1, 2, 3, 4, 5}) p.typeDigit(d);
    EXPECT_EQ(s(p.secondText()), "30123");
    p.deleteDigit();
    EXPECT_EQ(s(p.secondText()), "3012");
    for (int i = 0; i < 6; ++i) p.deleteDigit();
    EXPECT_EQ(s(p.secondText()), "0");
    EXPECT_EQ(s(p.resultText()), shown(2012, 2, 15));
    p.typeDigit(0);
    p.typeDigit(7);
    EXPECT_EQ(s(p.secondText()), "7");
    p.hideKeypad();
    EXPECT_FALSE(p.keypadVisible());

    open();
    EXPECT_TRUE(page(1).isSubtract());
    EXPECT_EQ(s(page(1).secondText()), "7");
    EXPECT_EQ(s(page(1).resultText()), shown(2012, 2, 8));
}

TEST_F(DateCalcTest, DayOfWeek) {
    auto& p = *open().page(2);
    pick(p, 0, 2012, 2, 15);
    EXPECT_EQ(s(p.resultText()), german() ? "Mittwoch" : "Wednesday");
    pick(p, 0, 2011, 2, 31);  // a day past the month's end is its last day
    EXPECT_EQ(s(p.firstText()), shown(2011, 2, 28));
}

TEST_F(DateCalcTest, LunarPageCorrectsItsInput) {
    auto& p = *open().page(3);
    EXPECT_TRUE(p.isSolarToLunar());
    EXPECT_FALSE(p.leapMonthEnabled());
    p.setSolarToLunar(false);
    EXPECT_TRUE(p.leapMonthEnabled());
    EXPECT_FALSE(p.leapMonth());

    // No leap fourth month in 2020: the message, the switch off, the regular month converted.
    pick(p, 0, 2020, 4, 30);
    const std::size_t before = t.host.alerts.size();
    p.setLeapMonth(true);
    ASSERT_EQ(t.host.alerts.size(), before + 1);
    EXPECT_NE(t.host.alerts.back().alert.message, "LunarMsg2");
    EXPECT_FALSE(p.leapMonth());
    EXPECT_EQ(s(p.resultText()), shown(2020, 5, 22));

    // Day 31 is taken as 30, and the wheels follow.
    pick(p, 0, 2020, 5, 31);
    EXPECT_EQ(p.pickerDay(), 30);
    EXPECT_EQ(s(p.firstText()), shown(2020, 5, 30));

    // Years outside the table: the range message, the nearest year converted.
    for (int year : {1899, 2044}) {
        const std::size_t alerts = t.host.alerts.size();
        pick(p, 0, year, 6, 1);
        ASSERT_EQ(t.host.alerts.size(), alerts + 1);
        EXPECT_EQ(t.host.alerts.back().alert.message,
                  german() ? "Dieser Mondkalender-Rechner unterstützt die Jahre 1900 bis 2043."
                           : "This lunar calculator supports year from 1900 to 2043.");
        EXPECT_EQ(p.pickerYear(), year < 1900 ? 1900 : 2043);
    }

    // Solar to lunar shows the lunar date with its own numbers.
    p.setSolarToLunar(true);
    pick(p, 0, 2012, 2, 15);
    const auto lunar = MRKDateLib::lunarCalcWithComponents({2012, 2, 15}, 1, 0);
    ASSERT_TRUE(lunar);
    EXPECT_EQ(s(p.resultText()), DateCalculator::stringFromLunarDate(*lunar));
    EXPECT_EQ(t.ctx.settings.stringForKey("DateCalculatorSolurLunarForLunarSolar"), "YES");
}

TEST_F(DateCalcTest, ShakeClearsThePageOnScreenOncePerHalfSecond) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    t.settings.setString("kDefaultSoundEffectOn", "YES");
    open();
    pick(page(0), 0, 2012, 1, 1);
    pick(page(0), 1, 2012, 3, 1);
    pick(page(2), 0, 2012, 2, 15);
    tool->viewDidAppear();
    ASSERT_TRUE(t.host.accelerometerRunning());

    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(erasingSounds(), 1);
    EXPECT_EQ(s(page(0).resultText()), "0");
    EXPECT_EQ(page(0).currentInput(), 0);
    EXPECT_EQ(s(page(2).firstText()), shown(2012, 2, 15));  // only the page on screen

    // Another shake within half a second does nothing.
    pick(page(0), 1, 2030, 1, 1);
    t.host.advance(0.3);
    t.host.sendAcceleration({-3, 0, 0});
    EXPECT_EQ(erasingSounds(), 1);
    t.host.advance(0.3);
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(erasingSounds(), 2);

    // Both stored dates are today: reopening shows today twice.
    open();
    EXPECT_EQ(s(page(0).firstText()), shown(2024, 6, 3));
    EXPECT_EQ(s(page(0).secondText()), shown(2024, 6, 3));
}

TEST_F(DateCalcTest, ReopensOnTheLastPageWhichHoldsTheAccelerometer) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    open().viewDidAppear();
    tool->selectTab(3);
    EXPECT_TRUE(t.host.accelerometerRunning());
    pick(page(1), 0, 2012, 2, 15);
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(s(page(1).firstText()), shown(2012, 2, 15));  // page 1 is not on screen
    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());

    open();
    EXPECT_EQ(tool->currentTab(), 3);
    EXPECT_EQ(s(tool->tabTitles()[0]), german() ? "Zwischen" : "Between");
}

}  // namespace
}  // namespace pk
