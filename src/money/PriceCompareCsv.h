#pragma once
// The two offers of "Price Grab" as comma-separated values for a spreadsheet: one header row,
// then one row per offer with its price, size and unit price. Numbers are written the way the
// C locale writes them (a point, no grouping, no exponent) whatever the region, so that any reader takes
// them; a unit price that could not be computed is an empty field.

#include <string>

namespace pk {

class PriceCompareCsv {
public:
    PriceCompareCsv() = delete;

    static constexpr const char* kFileName = "unit-prices.csv";
    static constexpr const char* kMimeType = "text/csv";

    static std::string write(double priceA, double sizeA, double priceB, double sizeB);
};

}  // namespace pk
