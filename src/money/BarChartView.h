#pragma once
// The comparison chart of two loans: one group per compared quantity (amount, term, rate,
// monthly payment, monthly average interest, total interest, total amount), each with a bar
// for loan A and one for loan B. In each group the larger value gets the full height of 38
// points and the smaller one 38 x smaller / larger; a value of 0 draws no bar.

#include "platform/HostServices.h"

#include <string>
#include <utility>
#include <vector>

namespace pk {

class BarChartView {
public:
    static constexpr double kBarHeight = 38;
    static constexpr Color kColorA{0.957, 0.612, 0.071, 1};  // loan A: amber
    static constexpr Color kColorB{0.298, 0.686, 0.314, 1};  // loan B: green

    struct Row {
        std::string caption;
        double a = 0;
        double b = 0;
    };
    std::vector<Row> rows;

    // Heights of the two bars of a group. Values that are not positive and finite draw no bar.
    static std::pair<double, double> barHeights(double a, double b);

    // Draws the groups side by side in the rectangle: bars standing on a base line 38 points
    // below the top, captions under it.
    void draw(Canvas& canvas, double x, double y, double width, double height, Color captionColor) const;
};

}  // namespace pk
