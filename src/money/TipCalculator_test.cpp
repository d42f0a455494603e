// The tip arithmetic, the sale price, the unit prices and the price chart: the cases a user meets
// and the binary noise that must not cost a cent.
#include "formats/Csv.h"
#include "money/PriceCheckerBarChartView.h"
#include "money/PriceCompare.h"
#include "money/PriceCompareCsv.h"
#include "money/SalePrice.h"
#include "money/TipCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pk {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TipCase {
    const char* name;
    double amount, base, percent;
    std::int64_t split;
    int mode, target;
    double tip, total, person;
};

TEST(TipCalculator, ModesAndTargets) {
    const TipCase cases[] = {
        {"exact", 50, 50, 15, 1, TipRoundExact, TipTargetPersonTotal, 7.5, 57.5, 57.5},
        {"up total", 50, 50, 15, 1, TipRoundUp, TipTargetTotal, 8, 58, 58},
        {"up person of 3", 50, 50, 15, 3, TipRoundUp, TipTargetPersonTotal, 10, 60, 20},
        {"down tip", 50, 50, 15, 1, TipRoundDown, TipTargetTip, 7, 57, 57},
        {"off tip", 50, 50, 15, 1, TipRoundOff, TipTargetTip, 8, 58, 58},
        {"off total rounds halves away", 50, 50, 15, 1, TipRoundOff, TipTargetTotal, 8, 58, 58},
        {"tax: tip on the amount, added to the bill", 100, 107, 15, 1, TipRoundExact, TipTargetTip, 15, 122,
         122},
        {"split below 1 counts as 1", 50, 50, 15, -3, TipRoundExact, TipTargetTotal, 7.5, 57.5, 57.5},
        {"unknown target", 50, 50, 15, 2, TipRoundUp, 7, 7.5, 0, 0},
        // Binary noise: 0.07 x 100 is 7.000000000000001, which must not round up to 8.
        {"noise up", 100, 100, 7, 1, TipRoundUp, TipTargetTip, 7, 107, 107},
        {"noise down", 100, 100, 7, 1, TipRoundDown, TipTargetTip, 7, 107, 107},
    };
    for (const TipCase& c : cases) {
        const TipResult r =
            TipCalculator::calculateTip(c.amount, c.base, c.percent, c.split, c.mode, c.target);
        EXPECT_NEAR(r.tip, c.tip, 1e-9) << c.name;
        EXPECT_NEAR(r.total, c.total, 1e-9) << c.name;
        EXPECT_NEAR(r.personTotal, c.person, 1e-9) << c.name;
    }
}

TEST(TipCalculator, NothingInfiniteComesOut) {
    for (double amount : {kInf, kNaN, 1e308}) {
        const TipResult r =
            TipCalculator::calculateTip(amount, amount * 2, 15, 1, TipRoundUp, TipTargetTotal);
        EXPECT_EQ(r.tip, 0) << amount;
        EXPECT_EQ(r.total, 0) << amount;
        EXPECT_EQ(r.personTotal, 0) << amount;
    }
    // A tax rate of -100 % divides by zero.
    EXPECT_EQ(TipCalculator::amountFromBill(107, -100, 2), 0);
    EXPECT_EQ(TipCalculator::billFromAmount(1e308, 50, 2), 0);
    const std::int64_t huge = TipCalculator::wholeNumber(1e30);
    EXPECT_EQ(huge, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TipCalculator::wholeNumber(kNaN), 0);
    EXPECT_EQ(TipCalculator::wholeNumber(2.7), 2);
    EXPECT_EQ(TipCalculator::wholeNumber(-3), -3);
    EXPECT_EQ(TipCalculator::splitCount(0), 1);
    const TipResult r = TipCalculator::calculateTip(100, 100, 15, huge, TipRoundUp, TipTargetPersonTotal);
    EXPECT_TRUE(std::isfinite(r.tip) && std::isfinite(r.total) && std::isfinite(r.personTotal));
}

TEST(TipCalculator, InputsOutOfRangeAreReported) {
    const struct {
        const char* name;
        double amount, base, percent;
        std::int64_t split;
        bool outOfRange;
    } cases[] = {
        {"the largest bill", 1e12, 1e12, 1000, 1000, false},
        {"split below 1 counts as 1", 50, 50, 15, -3, false},
        {"amount beyond a trillion", 1.01e12, 1.01e12, 15, 1, true},
        {"base beyond a trillion", 50, 1e308, 15, 1, true},
        {"negative amount", -5, -5, 15, 1, true},
        {"tip beyond 1000 %", 50, 50, 1000.5, 1, true},
        {"negative tip", 50, 50, -1, 1, true},
        {"NaN tip", 50, 50, kNaN, 1, true},
        {"more than 1000 people", 50, 50, 15, 1001, true},
    };
    for (const auto& c : cases) {
        const TipResult r = TipCalculator::calculateTip(c.amount, c.base, c.percent, c.split, TipRoundExact,
                                                        TipTargetPersonTotal);
        EXPECT_EQ(r.outOfRange, c.outOfRange) << c.name;
        if (c.outOfRange) EXPECT_EQ(r.tip + r.total + r.personTotal, 0) << c.name;
    }
}

TEST(TipCalculator, TaxConversionsAtTheCurrencyDigits) {
    EXPECT_DOUBLE_EQ(TipCalculator::amountFromBill(107, 7, 2), 100);
    EXPECT_DOUBLE_EQ(TipCalculator::billFromAmount(100, 7, 2), 107);
    EXPECT_DOUBLE_EQ(TipCalculator::billFromAmount(0.5, 7, 2), 0.54);  // 0.535, half away from zero
    EXPECT_DOUBLE_EQ(TipCalculator::billFromAmount(-0.5, 7, 2), -0.54);
    EXPECT_DOUBLE_EQ(TipCalculator::billFromAmount(1000, 7.5, 0), 1075);  // yen: whole units
}

TEST(TipCalculator, MoneyValueRoundsDownWithoutNoise) {
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(14.2857, 2), 14.28);
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(108.0 - 68.04, 2), 39.96);  // 39.959999999999994
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(0.07 * 100, 2), 7);
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(-0.001, 2), -0.01);
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(1234567.891, 2), 1234567.89);
    EXPECT_EQ(TipCalculator::moneyValue(kInf, 2), 0);
    EXPECT_DOUBLE_EQ(TipCalculator::withoutNoise(1e300), 1e300);
}

TEST(SalePrice, PriceAndSaving) {
    EXPECT_NEAR(SalePrice::salePrice(100, 30, 0, 0), 70, 1e-9);
    const double s = SalePrice::salePrice(100, 30, 10, 8);
    EXPECT_NEAR(s, 68.04, 1e-9);
    EXPECT_DOUBLE_EQ(TipCalculator::moneyValue(SalePrice::savings(100, 8, 68.04), 2), 39.96);
    EXPECT_EQ(SalePrice::salePrice(100, 100, 0, 0), 0);
    EXPECT_EQ(SalePrice::salePrice(kInf, 30, 0, 0), 0);
}

TEST(SalePrice, Sliders) {
    const std::pair<double, double> snaps[] = {{37, 35}, {35, 35}, {4.9, 0}, {100, 100}, {150, 100}, {-3, 0}};
    for (auto [in, out] : snaps) EXPECT_EQ(SalePrice::snapSliderValue(in), out) << in;
    EXPECT_EQ(SalePrice::sliderValueForTyped(150), 100);
    EXPECT_EQ(SalePrice::sliderValueForTyped(-20), 0);
    EXPECT_EQ(SalePrice::sliderValueForTyped(42.5), 42.5);
    EXPECT_EQ(SalePrice::sliderValueForTyped(kNaN), 0);
}

TEST(PriceCompare, UnitPricesAndComparison) {
    const UnitPrice a = PriceCompare::unitPrice(3, 2);
    const UnitPrice b = PriceCompare::unitPrice(4, 3);
    EXPECT_EQ(a.value, 1.5);
    EXPECT_EQ(b.value, 1.333);
    EXPECT_EQ(PriceCompare::compare(a, b), "A > B");
    EXPECT_EQ(PriceCompare::compare(b, a), "A < B");
    EXPECT_EQ(PriceCompare::compare(a, PriceCompare::unitPrice(6, 4)), "A = B");
    EXPECT_EQ(PriceCompare::unitPrice(0.0005, 1).value, 0.001);  // halves away from zero
    EXPECT_EQ(PriceCompare::unitPrice(0, 2).state, UnitPrice::State::EnterPrice);
    EXPECT_EQ(PriceCompare::unitPrice(3, 0).state, UnitPrice::State::EnterQuantity);
    EXPECT_EQ(PriceCompare::compare(PriceCompare::unitPrice(0, 2), b), "No Data");
    // A quotient beyond the doubles is no unit price (and no comparison).
    const UnitPrice overflow = PriceCompare::unitPrice(1e308, 1e-10);
    EXPECT_EQ(overflow.state, UnitPrice::State::NotANumber);
    EXPECT_EQ(PriceCompare::compare(overflow, b), "No Data");
    EXPECT_EQ(PriceCompare::unitPrice(kNaN, 1).state, UnitPrice::State::NotANumber);
}

// The offers as a spreadsheet reads them: read back by the strict reader, numbers in the C
// locale's form, an uncomputable unit price left empty.
TEST(PriceCompareCsv, ReadsBackAsTheOffers) {
    const Csv::Parsed p = Csv::parse(PriceCompareCsv::write(3, 2, 1234.5, 0));
    ASSERT_TRUE(p.ok()) << p.error;
    const std::vector<Csv::Row> want = {
        {"offer", "price", "size", "unit_price"}, {"A", "3", "2", "1.5"}, {"B", "1234.5", "0", ""}};
    EXPECT_EQ(p.rows, want);
    const Csv::Parsed q = Csv::parse(PriceCompareCsv::write(4, 3, 0.1, 1e-7));
    ASSERT_TRUE(q.ok()) << q.error;
    EXPECT_EQ(q.rows[1][3], "1.333");
    EXPECT_EQ(q.rows[2][2], "0.0000001");
    EXPECT_EQ(q.rows[2][3], "1000000");
}

// Records the chart's drawing with full geometry.
struct GeometryCanvas : Canvas {
    struct Shape {
        std::string kind;
        double x, y, w, h;
    };
    std::vector<Shape> shapes;
    void fillRect(double x, double y, double w, double h, Color) override {
        shapes.push_back({"rect", x, y, w, h});
    }
    void strokeLine(double x1, double y1, double x2, double, double, Color) override {
        shapes.push_back({"line", x1, y1, x2 - x1, 0});
    }
    void fillPie(double x, double y, double w, double h, double, double, Color) override {
        shapes.push_back({"circle", x, y, w, h});
    }
    void drawText(double x, double y, double w, double h, const std::string&, double, Color, TextAlign,
                  bool) override {
        shapes.push_back({"text", x, y, w, h});
    }
    void drawImage(double, double, double, double, const Image&) override {}
    // The bar columns at x (the gradient's one-pixel columns share top and height).
    std::vector<Shape> columnsAt(double x) const {
        std::vector<Shape> out;
        for (const Shape& s : shapes)
            if (s.kind == "rect" && s.x == x && s.w == 1) out.push_back(s);
        return out;
    }
};

TEST(PriceCheckerBarChartView, BarsAndCircles) {
    PriceCheckerBarChartView chart;
    chart.priceA = 3;
    chart.priceB = 4;
    chart.sizeA = 2;
    chart.sizeB = 3;
    chart.unitPriceA = 1.5;
    chart.unitPriceB = 1.333;
    GeometryCanvas canvas;
    chart.draw(canvas);

    // Per row the first column of the A bar (x 140) and of the B bar (x 160).
    const auto a = canvas.columnsAt(140), b = canvas.columnsAt(160);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    const double heightsA[] = {75 * 3.0 / 4, 75 * 2.0 / 3, 75};
    const double heightsB[] = {75, 75, 75 * 1.333 / 1.5};
    for (int row = 0; row < 3; ++row) {
        const double base = PriceCheckerBarChartView::baseLine(row);
        EXPECT_NEAR(a[row].h, heightsA[row], 1e-9) << row;
        EXPECT_NEAR(b[row].h, heightsB[row], 1e-9) << row;
        EXPECT_NEAR(a[row].y + a[row].h, base, 1e-9) << row;  // standing on the base line
        EXPECT_NEAR(b[row].y + b[row].h, base, 1e-9) << row;
    }
    EXPECT_EQ(PriceCheckerBarChartView::baseLine(1) - PriceCheckerBarChartView::baseLine(0), 100);
    EXPECT_EQ(PriceCheckerBarChartView::baseLine(2) - PriceCheckerBarChartView::baseLine(1), 110);
    // Twenty columns make a 20-point bar.
    EXPECT_EQ(canvas.columnsAt(159).size(), 3u);
    EXPECT_EQ(canvas.columnsAt(180).size(), 0u);

    // The circles: B is the cheaper per unit, so its circle is the small one.
    std::vector<GeometryCanvas::Shape> circles;
    for (const auto& s : canvas.shapes)
        if (s.kind == "circle") circles.push_back(s);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].w, 50);
    EXPECT_EQ(circles[0].x + circles[0].w / 2, 60);
    EXPECT_EQ(circles[0].y + circles[0].h / 2, 400);
    EXPECT_EQ(circles[1].w, 25);
    EXPECT_EQ(circles[1].x + circles[1].w / 2, 260);
}

TEST(PriceCheckerBarChartView, ZeroNegativeAndEqualValues) {
    using Chart = PriceCheckerBarChartView;
    EXPECT_EQ(Chart::barHeights(0, 0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(Chart::barHeights(0, 4), std::make_pair(0.0, 75.0));
    EXPECT_EQ(Chart::barHeights(-2, 4), std::make_pair(0.0, 75.0));  // no bar hanging below the line
    EXPECT_EQ(Chart::barHeights(4, -2), std::make_pair(75.0, 0.0));
    EXPECT_EQ(Chart::barHeights(kNaN, 4), std::make_pair(0.0, 75.0));
    EXPECT_EQ(Chart::barHeights(2, 2), std::make_pair(75.0, 75.0));
    EXPECT_EQ(Chart::circleDiameters(1.5, 1.5), std::make_pair(50.0, 50.0));
    EXPECT_EQ(Chart::circleDiameters(1, 1.5), std::make_pair(25.0, 50.0));

    Chart chart;
    chart.priceA = -3;
    chart.priceB = 0;
    GeometryCanvas canvas;
    chart.drawBarChartAtRow(0, chart.priceA, chart.priceB, canvas);
    for (const auto& s : canvas.shapes) EXPECT_NE(s.kind, "rect");
}

}  // namespace
}  // namespace pk
