#include "money/SalePrice.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {
double finiteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }
}  // namespace

double SalePrice::salePrice(double originalPrice, double discount, double markdown, double tax) {
    return finiteOrZero((1 + tax / 100) * (originalPrice * (1 - discount / 100) * (1 - markdown / 100)));
}

double SalePrice::savings(double originalPrice, double tax, double shownSalePrice) {
    return finiteOrZero(originalPrice * (1 + tax / 100) - shownSalePrice);
}

double SalePrice::snapSliderValue(double value) {
    const double v = sliderValueForTyped(value);
    return std::trunc(v / kSliderStep) * kSliderStep;
}

double SalePrice::sliderValueForTyped(double value) {
    if (std::isnan(value)) return kSliderMinimum;
    return std::clamp(value, kSliderMinimum, kSliderMaximum);
}

}  // namespace pk
