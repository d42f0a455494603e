#pragma once
// The arithmetic of "Price Grab": the unit price of two offers (price / size, to a thousandth)
// and which one is dearer per unit.

#include <string>

namespace pk {

struct UnitPrice {
    enum class State {
        EnterPrice,     // the price is 0: the user is asked for it
        EnterQuantity,  // the size is 0
        NotANumber,     // the division gave no finite number: shown as "-"
        Value,          // computed
    };
    State state = State::EnterPrice;
    double value = 0;
    bool computed() const { return state == State::Value; }
};

class PriceCompare {
public:
    PriceCompare() = delete;

    // round(1000 x price / size) / 1000, halves away from zero; the prompts for a price or size
    // of 0; NotANumber when the quotient is infinite or undefined.
    static UnitPrice unitPrice(double price, double size);

    // "A > B" (A is dearer per unit), "A < B", "A = B", or "No Data" unless both are computed.
    // These are the English keys of the "common" string table.
    static std::string compare(const UnitPrice& a, const UnitPrice& b);
};

}  // namespace pk
