#include "PriceCompareCsv.h"

#include "formats/Csv.h"
#include "money/PriceCompare.h"

#include <charconv>
#include <cmath>

namespace pk {

namespace {

// The shortest text without an exponent that reads back as the same double, in the C locale's
// form (spreadsheets take "1e-07" as text in some regions).
std::string number(double v) {
    if (!std::isfinite(v)) return {};
    char buf[400];  // the longest fixed form of a double is 1e308's 309 digits
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

Csv::Row offer(const char* name, double price, double size) {
    const UnitPrice u = PriceCompare::unitPrice(price, size);
    return {name, number(price), number(size), u.computed() ? number(u.value) : std::string()};
}

}  // namespace

std::string PriceCompareCsv::write(double priceA, double sizeA, double priceB, double sizeB) {
    return Csv::row({"offer", "price", "size", "unit_price"}) + Csv::row(offer("A", priceA, sizeA)) +
           Csv::row(offer("B", priceB, sizeB));
}

}  // namespace pk
