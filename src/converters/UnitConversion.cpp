#include "converters/UnitConversion.h"

#include <cmath>
#include <limits>

namespace pk {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The temperature constants, as doubles.
constexpr double kFiveNinths = 0.5555555555555556;
constexpr double kFourNinths = 0.4444444444444444;

using Formula = double (*)(double);

// [from][to], units in the order °C, °F, Kelvin, Rankine, Réaumure; each written left to right.
constexpr Formula kTemperatureFormulas[5][5] = {
    // from °C
    {[](double v) { return v; }, [](double v) { return v * 1.8 + 32; }, [](double v) { return v + 273.15; },
     [](double v) { return (v + 273.15) * 1.8; }, [](double v) { return v * 0.8; }},
    // from °F
    {[](double v) { return (v - 32) * kFiveNinths; }, [](double v) { return v; },
     [](double v) { return (v + 459.67) * kFiveNinths; }, [](double v) { return v + 459.67; },
     [](double v) { return (v - 32) * kFourNinths; }},
    // from Kelvin
    {[](double v) { return v - 273.15; }, [](double v) { return v * 1.8 - 459.67; },
     [](double v) { return v; }, [](double v) { return v * 1.8; },
     [](double v) { return (v - 273.15) * 0.8; }},
    // from Rankine
    {[](double v) { return (v - 491.67) * kFiveNinths; }, [](double v) { return v - 459.67; },
     [](double v) { return v * kFiveNinths; }, [](double v) { return v; },
     [](double v) { return (v - 491.67) * kFourNinths; }},
    // from Réaumure
    {[](double v) { return v * 1.25; }, [](double v) { return v * 2.25 + 32; },
     [](double v) { return v * 1.25 + 273.15; }, [](double v) { return v * 2.25 + 491.67; },
     [](double v) { return v; }},
};

}  // namespace

std::string_view UnitConversion::categoryName(int c) { return isCategory(c) ? categories()[c].name : ""; }

int UnitConversion::unitCount(int c) {
    return isCategory(c) ? static_cast<int>(categories()[c].units.size()) : 0;
}

std::string_view UnitConversion::unitName(int c, int u) {
    return isUnit(c, u) ? categories()[c].units[static_cast<std::size_t>(u)].name : "";
}

double UnitConversion::factor(int c, int u) {
    return isUnit(c, u) ? categories()[c].units[static_cast<std::size_t>(u)].factor : kNaN;
}

int UnitConversion::totalUnitCount() {
    int total = 0;
    for (int c = 0; c < kCategoryCount; ++c) total += unitCount(c);
    return total;
}

std::optional<int> UnitConversion::categoryIndex(std::string_view name) {
    for (int c = 0; c < kCategoryCount; ++c)
        if (categories()[c].name == name) return c;
    return std::nullopt;
}

std::optional<int> UnitConversion::unitIndex(int c, std::string_view name) {
    for (int u = 0; u < unitCount(c); ++u)
        if (unitName(c, u) == name) return u;
    return std::nullopt;
}

double UnitConversion::fuelToBase(int u, double value) {
    const double f = factor(FuelConsumption, u);
    return isFuelEconomyUnit(u) ? f / value : value * f;
}

double UnitConversion::fuelFromBase(int u, double base) {
    const double f = factor(FuelConsumption, u);
    return isFuelEconomyUnit(u) ? f / base : base / f;
}

double UnitConversion::temperature(int from, int to, double v) {
    if (from < 0 || from > 4 || to < 0 || to > 4) return kNaN;
    return kTemperatureFormulas[from][to](v);
}

std::optional<double> UnitConversion::convertInRange(int c, int from, int to, double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double result = convert(c, from, to, value);
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

double UnitConversion::convert(int c, int from, int to, double value) {
    if (!isUnit(c, from) || !isUnit(c, to)) return kNaN;
    // Exactly the value, whichever rule: through a reciprocal the last bit could change.
    if (from == to) return value;
    const UnitCategory& category = categories()[c];
    const double ff = category.units[static_cast<std::size_t>(from)].factor;
    const double ft = category.units[static_cast<std::size_t>(to)].factor;
    switch (category.rule) {
    case UnitRule::Factor:
        return value * (ff / ft);
    case UnitRule::Cooking:
        return value * (ft / ff);
    case UnitRule::FuelConsumption:
        return fuelFromBase(to, fuelToBase(from, value));
    case UnitRule::Temperature:
        return temperature(from, to, value);
    }
    return kNaN;
}

}  // namespace pk
