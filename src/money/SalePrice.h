#pragma once
// The arithmetic of the sale-price calculator: the price to pay after a discount, an additional
// markdown on the discounted price and the sales tax, and what the buyer saves against the full
// price with tax. The percentages are the sliders' values (0 to 100).

namespace pk {

class SalePrice {
public:
    SalePrice() = delete;

    static constexpr double kSliderMinimum = 0;
    static constexpr double kSliderMaximum = 100;
    static constexpr double kSliderStep = 5;

    // S = (1 + T/100) x (O x (1 - D/100) x (1 - M/100)); 0 when not finite.
    static double salePrice(double originalPrice, double discount, double markdown, double tax);
    // The saving against the full price with tax, (O x (1 + T/100)) - the sale price as shown
    // (read back from its money text, so that the two add up on screen); 0 when not finite.
    static double savings(double originalPrice, double tax, double shownSalePrice);

    // A dragged slider snaps down to a multiple of 5 (the value / 5, truncated, x 5), within
    // the slider's range.
    static double snapSliderValue(double value);
    // A typed percentage as the slider takes it: beyond the range, the nearest end; NaN is 0.
    static double sliderValueForTyped(double value);
};

}  // namespace pk
