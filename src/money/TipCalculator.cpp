#include "money/TipCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pk {

double TipCalculator::finiteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

double TipCalculator::withoutNoise(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    // Nine decimals, fewer where the value's whole digits leave a double no room for them
    // (15 significant digits in all); huge values are returned as they are.
    const double magnitude = std::fabs(value);
    const int wholeDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    const int decimals = std::min(9, 15 - wholeDigits);
    if (decimals <= 0) return value;
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

double TipCalculator::getRoundedValue(double value, int roundMode) {
    switch (roundMode) {
    case TipRoundUp:
        return std::ceil(withoutNoise(value));
    case TipRoundDown:
        return std::floor(withoutNoise(value));
    case TipRoundOff:
        return std::round(value);
    default:
        return value;
    }
}

double TipCalculator::billFromAmount(double amount, double taxRatePercent, int digits) {
    const double scale = std::pow(10.0, digits);
    return finiteOrZero(std::round(scale * amount * (1 + taxRatePercent / 100)) / scale);
}

double TipCalculator::amountFromBill(double bill, double taxRatePercent, int digits) {
    const double scale = std::pow(10.0, digits);
    return finiteOrZero(std::round(scale * bill / (1 + taxRatePercent / 100)) / scale);
}

TipResult TipCalculator::calculateTip(double amount, double base, double tipPercent, std::int64_t split,
                                      int roundMode, int roundingTarget) {
    const double people = static_cast<double>(splitCount(split));
    TipResult r;
    double tip = tipPercent / 100 * amount;
    switch (roundingTarget) {
    case TipTargetTip:
        tip = getRoundedValue(tip, roundMode);
        r.total = base + tip;
        r.personTotal = r.total / people;
        break;
    case TipTargetTotal:
        r.total = getRoundedValue(base + tip, roundMode);
        tip = r.total - base;
        r.personTotal = r.total / people;
        break;
    case TipTargetPersonTotal:
        r.personTotal = getRoundedValue((base + tip) / people, roundMode);
        r.total = people * r.personTotal;
        tip = r.total - base;
        break;
    default:
        break;
    }
    r.outOfRange = !amountInRange(amount) || !amountInRange(base) || !percentInRange(tipPercent) ||
                   !splitInRange(splitCount(split)) || !std::isfinite(tip) || !std::isfinite(r.total) ||
                   !std::isfinite(r.personTotal);
    if (r.outOfRange) return TipResult{0, 0, 0, true};
    r.tip = tip;
    return r;
}

double TipCalculator::moneyValue(double value, int digits) {
    if (!std::isfinite(value)) return 0;
    const double scale = std::pow(10.0, digits);
    return finiteOrZero(std::floor(withoutNoise(withoutNoise(value) * scale)) / scale);
}

std::int64_t TipCalculator::wholeNumber(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (t <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(t);
}

}  // namespace pk
