#pragma once
// The European Central Bank's daily euro reference rates (the public "eurofxref-daily.xml"),
// turned into a rate file: rates per US dollar with the US dollar at 1, crossed through the
// euro. So anyone can serve the converter's rate file from a static web server.

#include "foundation/PlistValue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk {

struct EcbReferenceRates {
    std::string date;                                     // the day the rates are for, "2024-04-19"
    std::vector<std::pair<std::string, double>> perEuro;  // currency and units per euro, in file order

    // Reads the ECB's XML with an XML parser: the <Cube time='...'> element and its
    // <Cube currency='...' rate='...'/> children. The file must be well-formed (an attribute
    // given twice is not) and declare no document type; comments and CDATA carry no rates.
    // Codes must be three capital letters and rates plain decimals in the normal range of a
    // double, above 0. On failure `error` says why.
    static std::optional<EcbReferenceRates> parse(const std::string& xml, std::string* error = nullptr);

    // The rate file: [["USD", 1], ["EUR", 1/usd], [code, perEuro/usd] ...] in file order.
    // Needs the USD rate, and every rate per dollar must be a normal number above 0 (a quotient
    // that overflows or underflows refuses the whole file); otherwise nothing (and `error`).
    std::optional<PlistValue> toRateFile(std::string* error = nullptr) const;
};

}  // namespace pk
