#pragma once
// The unit converter's arithmetic: 17 categories, each a table of units with one factor per
// unit, and the conversion between two units of a category.
//
// Most categories share a base unit (circle, m², byte, ...), and a unit's factor is how many
// base units it is; a conversion multiplies the value by factor(from) / factor(to), the
// quotient taken first. Three categories override that rule:
//   - Cooking: a factor is how many of the unit make one liter, so the quotient is inverted.
//   - Fuel Consumption: to-base / from-base through liters per meter; the economy units
//     (distance per volume) go through the reciprocal.
//   - Temperature: every ordered pair has its own formula, evaluated left to right, since a
//     path through one base unit would round differently.
// A unit converted to itself always returns the value unchanged.
//
// Category and unit indices are stored in the converter's state files: the tables' order is a
// file format. Names are the English texts, also the keys of the "unit" and "unitShort" string
// tables.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pk {

struct UnitDefinition {
    const char* name;  // English name, the string-table key
    double factor;     // base units per unit (Cooking: units per liter; Temperature: unused)
};

enum class UnitRule {
    Factor,           // value × (factor(from) / factor(to))
    Cooking,          // value × (factor(to) / factor(from))
    FuelConsumption,  // to base (liters per meter), then from base
    Temperature,      // one formula per ordered pair
};

struct UnitCategory {
    const char* name;
    std::span<const UnitDefinition> units;
    UnitRule rule;
};

class UnitConversion {
public:
    static constexpr int kCategoryCount = 17;
    static constexpr int kUnitSlots = 34;  // the most units any category has

    enum Category {
        Angle,
        Area,
        Bits,
        Cooking,
        Density,
        ElectricCurrent,
        Energy,
        Force,
        FuelConsumption,
        Length,
        Power,
        Pressure,
        Speed,
        Temperature,
        Time,
        Volume,
        Weight
    };

    static int categoryCount() { return kCategoryCount; }
    static bool isCategory(int c) { return c >= 0 && c < kCategoryCount; }
    static bool isUnit(int c, int u) { return isCategory(c) && u >= 0 && u < unitCount(c); }

    // "" / 0 / NaN for indices out of range.
    static std::string_view categoryName(int c);
    static int unitCount(int c);
    static std::string_view unitName(int c, int u);
    static double factor(int c, int u);
    // The total number of units over all categories.
    static int totalUnitCount();

    // Indices by English name (exact match), for front ends that take names.
    static std::optional<int> categoryIndex(std::string_view name);
    static std::optional<int> unitIndex(int c, std::string_view name);

    // The value in unit `from` expressed in unit `to` of category `c`; NaN for indices out of
    // range. Infinities and NaN follow double arithmetic (0 "kilometer/liter" is infinitely
    // many "liters/100km").
    static double convert(int c, int from, int to, double value);
    // The same for front ends that show the result: none when the value or the result is not a
    // finite number (NaN or infinity typed in, 0 "kilometer/liter" in "liters/100km", a value
    // whose conversion overflows), so that no "inf" or "nan" is shown as a quantity.
    static std::optional<double> convertInRange(int c, int from, int to, double value);

    // Fuel consumption's base, liters per meter.
    static double fuelToBase(int u, double value);
    static double fuelFromBase(int u, double base);
    static bool isFuelEconomyUnit(int u) { return u == 2 || u == 5 || u == 6; }
    // The temperature formula from one of "°C", "°F", "Kelvin", "Rankine", "Réaumure" to another.
    static double temperature(int from, int to, double v);

    static const std::array<UnitCategory, kCategoryCount>& categories();
};

}  // namespace pk
