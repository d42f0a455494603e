// "Price Grab"'s controller, headless, typed on the real pad in the test's region; the chart is
// checked from the drawing calls it makes on the host's canvas.
#include "PriceCompareViewController.h"
#include "TipTestSupport.h"

#include "formats/Csv.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace pk {
namespace {

using namespace tiptest;
using Grab = PriceCompareViewController;

std::string tr(const std::string& key) { return Strings::tr("common", key); }

struct GrabTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<Grab> tool;
    Grab& open() {
        tool.reset();
        tool = std::make_unique<Grab>(t.ctx);
        return *tool;
    }
    ANumPadViewController& pad() { return *tool->numPad(); }
    void type(int input, const std::string& keys) {
        tool->focusInput(input);
        press(pad(), keys);
    }
    // The last chart's bars: per bar column at x (A 140, B 160) the heights drawn, in row order.
    std::vector<double> barHeights(int x) const {
        std::vector<double> heights;
        std::size_t start = 0;
        for (std::size_t k = 0; k < t.host.drawnCommands.size(); ++k)
            if (t.host.drawnCommands[k].rfind("text ", 0) == 0) start = k;  // the last chart's header
        for (std::size_t k = start; k < t.host.drawnCommands.size(); ++k) {
            std::istringstream in(t.host.drawnCommands[k]);
            std::string kind;
            double bx, by, bw, bh;
            if (in >> kind >> bx >> by >> bw >> bh && kind == "fillRect" && bx == x && bw == 1)
                heights.push_back(bh);
        }
        return heights;
    }
};

TEST_F(GrabTest, UnitPricesComparisonAndChart) {
    open();
    type(Grab::PriceA, "3");
    type(Grab::SizeA, "2");
    type(Grab::PriceB, "4");
    type(Grab::SizeB, "3");
    EXPECT_EQ(s(tool->unitPriceA()), plain("1.5"));
    EXPECT_EQ(s(tool->unitPriceB()), plain("1.333"));
    EXPECT_EQ(s(tool->resultCompare()), tr("A > B"));

    // Bars: prices 3 : 4, sizes 2 : 3, unit prices 1.5 : 1.333; the larger one 75 points.
    const std::vector<double> a = barHeights(140), b = barHeights(160);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(a[0], 56.25, 1e-4);
    EXPECT_NEAR(b[0], 75, 1e-4);
    EXPECT_NEAR(a[1], 50, 1e-4);
    EXPECT_NEAR(a[2], 75, 1e-4);
    EXPECT_NEAR(b[2], 66.65, 1e-4);
    // The circles: B, the cheaper per unit, is the small one.
    EXPECT_EQ(PriceCheckerBarChartView::circleDiameters(tool->chart().unitPriceA, tool->chart().unitPriceB),
              std::make_pair(50.0, 25.0));
    const auto& drawn = t.host.drawnCommands;
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 2], "pie 0 360");
    EXPECT_EQ(drawn.back(), "pie 0 360");
    const Image& picture = tool->chartPicture();
    EXPECT_EQ(picture.width, PriceCheckerBarChartView::kWidth * tool->chartScale());
    EXPECT_EQ(picture.height, PriceCheckerBarChartView::kHeight * tool->chartScale());

    // The seven texts are stored.
    t.reloadSettings();
    EXPECT_EQ(t.settings.stringForKey("SavedValuePriceA"), "3");
    EXPECT_EQ(t.settings.stringForKey("SavedValueSizeB"), "3");
    EXPECT_EQ(t.settings.stringForKey("SavedValueUnitPriceA"), plain("1.5"));
    EXPECT_EQ(t.settings.stringForKey("SavedValueUnitPriceB"), plain("1.333"));
    EXPECT_EQ(t.settings.stringForKey("SavedValueCompare"), tr("A > B"));
    open();
    EXPECT_EQ(s(tool->sizeB()), "3");
    EXPECT_EQ(s(tool->resultCompare()), tr("A > B"));
}

TEST_F(GrabTest, PromptsEqualPricesAndDecimals) {
    open();
    type(Grab::PriceB, "4");
    type(Grab::SizeB, "3");
    EXPECT_EQ(s(tool->unitPriceA()), tr("Enter price"));
    EXPECT_EQ(s(tool->resultCompare()), tr("No Data"));
    type(Grab::PriceA, "3");
    EXPECT_EQ(s(tool->unitPriceA()), tr("Enter quantity  "));
    type(Grab::PriceB, "0");
    EXPECT_EQ(s(tool->unitPriceB()), tr("Enter price"));
    type(Grab::PriceB, "6");
    type(Grab::SizeB, "0");
    EXPECT_EQ(s(tool->unitPriceB()), tr("  Enter quantity  "));

    type(Grab::SizeA, "2");
    type(Grab::SizeB, "4");
    EXPECT_EQ(s(tool->resultCompare()), tr("A = B"));
    EXPECT_EQ(PriceCheckerBarChartView::circleDiameters(tool->chart().unitPriceA, tool->chart().unitPriceB),
              std::make_pair(50.0, 50.0));
    type(Grab::PriceA, "2.5");  // the region's separator
    EXPECT_EQ(s(tool->priceA()), plain("2.5"));
    EXPECT_EQ(s(tool->unitPriceA()), plain("1.25"));
    EXPECT_EQ(s(tool->resultCompare()), tr("A < B"));
    // Grouped thousands as the pad writes them.
    type(Grab::PriceA, "3000");
    type(Grab::SizeA, "2000");
    EXPECT_EQ(s(tool->priceA()), plain("3,000"));
    EXPECT_EQ(s(tool->unitPriceA()), plain("1.5"));
}

TEST_F(GrabTest, NextAllClearAndHelp) {
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    open();
    tool->viewDidAppear();
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, tr("PG_GUIDE"));
    tool->showHelp();
    EXPECT_EQ(t.host.alerts.size(), 2u);

    type(Grab::PriceA, "3");
    EXPECT_TRUE(pad().nextButtonEnabled());
    for (int next : {Grab::PriceB, Grab::SizeA, Grab::SizeB}) {
        pad().nextButton();
        EXPECT_EQ(tool->currentInput(), next);
        press(pad(), "2");
    }
    EXPECT_FALSE(pad().nextButtonEnabled());
    pad().nextButton();  // on the last field the pad goes
    EXPECT_FALSE(pad().isVisible());

    // AC clears the field being edited only.
    tool->focusInput(Grab::SizeA);
    press(pad(), "5");
    press(pad(), "A");
    EXPECT_EQ(s(tool->input(Grab::SizeA)), "0");
    EXPECT_EQ(s(tool->input(Grab::PriceA)), "3");
    EXPECT_EQ(s(tool->input(Grab::PriceB)), "2");
    EXPECT_EQ(s(tool->input(Grab::SizeB)), "2");
    EXPECT_EQ(s(tool->unitPriceA()), tr("Enter quantity  "));
    EXPECT_EQ(tool->currentInput(), Grab::SizeA);
    EXPECT_EQ(tool->padTarget(), Grab::SizeA);
    EXPECT_EQ(s(pad().displayText()), "0");

    type(Grab::PriceA, "3");
    t.host.sendAcceleration({0, 0, 4});
    EXPECT_EQ(s(tool->priceA()), "0");
    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(GrabTest, BadInputDrawsNoBrokenValues) {
    for (const char* key : {"SavedValuePriceA", "SavedValuePriceB", "SavedValueSizeA", "SavedValueSizeB",
                            "SavedValueUnitPriceA", "SavedValueUnitPriceB", "SavedValueCompare"})
        t.settings.setString(key, "nan");
    open();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s(tool->input(k)), "0");
    EXPECT_EQ(s(tool->resultCompare()), tr("No Data"));

    // A negative price draws no bar hanging below the base line.
    type(Grab::PriceA, "(-3)");
    type(Grab::SizeA, "1");
    type(Grab::PriceB, "1");
    type(Grab::SizeB, "1");
    EXPECT_EQ(s(tool->unitPriceA()), plain("-3"));
    EXPECT_EQ(s(tool->resultCompare()), tr("A < B"));
    EXPECT_EQ(barHeights(140), std::vector<double>{75});  // the sizes only
    EXPECT_EQ(barHeights(160), (std::vector<double>{75, 75, 75}));
}

// The export mails the typed offers as a file a spreadsheet reads, with numbers in the C
// locale's form whatever the region; without mail, an alert and no mail.
TEST_F(GrabTest, ExportMailsTheOffersAsCsv) {
    open();
    type(Grab::PriceA, "2.5");
    type(Grab::SizeA, "2");
    type(Grab::PriceB, "4");
    type(Grab::SizeB, "0");
    tool->exportButton();
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const MailAttachment& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "unit-prices.csv");
    EXPECT_EQ(file.mimeType, "text/csv");
    const Csv::Parsed p = Csv::parse(std::string(file.data.begin(), file.data.end()));
    ASSERT_TRUE(p.ok()) << p.error;
    const std::vector<Csv::Row> want = {
        {"offer", "price", "size", "unit_price"}, {"A", "2.5", "2", "1.25"}, {"B", "4", "0", ""}};
    EXPECT_EQ(p.rows, want);

    t.host.mailAvailable = false;
    tool->exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, tr("NoEmail"));
}

}  // namespace
}  // namespace pk
