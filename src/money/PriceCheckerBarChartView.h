#pragma once
// The chart behind "Price Grab"'s form: a header with "Price A" and "Price B", three rows of
// bar pairs (the prices, the sizes, the unit prices) between the A and B columns, and two
// circles under the columns comparing the unit prices.
//
// In each row the A bar (x 140, blue) and the B bar (x 160, green), 20 points wide, stand on a
// common base line; the larger value's bar is 75 points tall and the other 75 x smaller /
// larger; a value that is not positive and finite draws no bar. The rows' base lines are 100
// points apart, the unit-price row 10 points lower still. Circles: A's centred at (60, 400),
// B's at (260, 400); diameter 25 for the smaller unit price, 50 otherwise (both 50 when equal).
// Coordinates are points of a 320-point-wide view; `scale` draws them at a finer pixel grid.

#include "platform/HostServices.h"

#include <string>
#include <utility>

namespace pk {

class PriceCheckerBarChartView {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 430;
    static constexpr double kHeaderHeight = 30;
    static constexpr double kBarHeight = 75;
    static constexpr double kBarWidth = 20;
    static constexpr double kBarAX = 140;
    static constexpr double kBarBX = 160;
    static constexpr double kFirstBaseLine = 125;  // row 0's base line
    static constexpr double kRowSpacing = 100;
    static constexpr double kUnitPriceRowExtra = 10;
    static constexpr double kCircleY = 400;
    static constexpr double kCircleAX = 60;
    static constexpr double kCircleBX = 260;
    static constexpr double kLargeCircle = 50;
    static constexpr double kSmallCircle = 25;

    static constexpr Color kHeaderColor{0.16, 0.42, 0.78, 1};
    static constexpr Color kBlueTop{0.45, 0.70, 1.00, 1};
    static constexpr Color kBlueBottom{0.10, 0.36, 0.82, 1};
    static constexpr Color kGreenTop{0.55, 0.86, 0.45, 1};
    static constexpr Color kGreenBottom{0.16, 0.60, 0.22, 1};
    static constexpr Color kBaseLineColor{0.55, 0.62, 0.70, 1};
    static constexpr Color kGroundTop{0.17, 0.24, 0.31, 1};
    static constexpr Color kGroundBottom{0.08, 0.11, 0.15, 1};

    // The values the chart shows (read from the comparison's fields; a prompt counts as 0).
    double priceA = 0, priceB = 0, sizeA = 0, sizeB = 0, unitPriceA = 0, unitPriceB = 0;
    // The header's texts, translated.
    std::string headerA = "Price A", headerB = "Price B";

    // The heights of a row's two bars.
    static std::pair<double, double> barHeights(double value1, double value2);
    // The diameters of the A and B circles.
    static std::pair<double, double> circleDiameters(double unitPriceA, double unitPriceB);
    // Where row 0, 1 or 2 stands.
    static double baseLine(int row);

    // `drawRect`: the header, the three rows and the circles.
    void draw(Canvas& canvas, double scale = 1) const;
    void drawBarChartAtRow(int row, double value1, double value2, Canvas& canvas, double scale = 1) const;
    void drawCircleChartValue1(double value1, double value2, Canvas& canvas, double scale = 1) const;
};

}  // namespace pk
