#include "money/PriceCompare.h"

#include <cmath>

namespace pk {

UnitPrice PriceCompare::unitPrice(double price, double size) {
    UnitPrice u;
    if (price == 0) return u;
    if (size == 0) {
        u.state = UnitPrice::State::EnterQuantity;
        return u;
    }
    const double v = std::round(1000 * price / size) / 1000;
    if (!std::isfinite(v)) {
        u.state = UnitPrice::State::NotANumber;
        return u;
    }
    u.state = UnitPrice::State::Value;
    u.value = v;
    return u;
}

std::string PriceCompare::compare(const UnitPrice& a, const UnitPrice& b) {
    if (!a.computed() || !b.computed()) return "No Data";
    if (a.value == b.value) return "A = B";
    return a.value > b.value ? "A > B" : "A < B";
}

}  // namespace pk
