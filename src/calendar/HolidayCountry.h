#pragma once
// The country list of the holiday tools: 98 countries, each with its index (the position in
// the list, which selects the country's holiday builder), its two-letter code and its display
// name. The list is the bundled resource "HolidayCountry.db", a property list holding an array
// of [code, name] rows in index order.

#include <string>
#include <vector>

namespace pk {

struct HolidayCountryRow {
    std::string code;
    std::string name;
};

class HolidayCountry {
public:
    HolidayCountry() = delete;

    static constexpr int kCount = 98;

    // The rows in index order; empty when the resource is missing or unreadable (a diagnostic
    // line goes to stderr).
    static const std::vector<HolidayCountryRow>& rows();

    // Index of the first row with that code, -1 when there is none.
    static int indexOfCode(const std::string& code);
    // Code and name of a row; empty for an index outside the list.
    static std::string codeAtIndex(int index);
    static std::string nameAtIndex(int index);
    // Name of the first row with that code, code of the first row with that name; empty when
    // there is none.
    static std::string nameForCode(const std::string& code);
    static std::string codeForName(const std::string& name);
};

}  // namespace pk
