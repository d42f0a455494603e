// The unit tables and the conversion rules, to the last bit where the order of operations
// matters.
#include "converters/UnitConversion.h"
#include "foundation/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pk {
namespace {

using U = UnitConversion;

int unit(int c, const char* name) {
    const auto u = U::unitIndex(c, name);
    EXPECT_TRUE(u.has_value()) << name;
    return u.value_or(-1);
}

double conv(const char* category, double value, const char* from, const char* to) {
    const int c = U::categoryIndex(category).value_or(-1);
    return U::convert(c, unit(c, from), unit(c, to), value);
}

TEST(UnitTables, CountsNamesAndOrder) {
    const int counts[] = {16, 19, 14, 31, 21, 24, 27, 12, 7, 31, 23, 34, 23, 5, 23, 31, 17};
    ASSERT_EQ(U::categoryCount(), 17);
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(U::unitCount(c), counts[c]) << U::categoryName(c);
        EXPECT_LE(U::unitCount(c), U::kUnitSlots);
    }
    EXPECT_EQ(U::totalUnitCount(), 358);
    EXPECT_EQ(U::categoryName(5), "Electric Current");
    EXPECT_EQ(U::categoryName(8), "Fuel Consumption");
    EXPECT_EQ(U::categoryName(16), "Weight");
    // Keys exactly as stored and translated: spelling, brackets, spaces, subscripts.
    EXPECT_EQ(U::unitName(13, 4), "Réaumure");
    EXPECT_EQ(U::unitName(11, 3), "cm H₂O");
    EXPECT_EQ(U::unitName(3, 24), "tablespoon[US]");
    EXPECT_EQ(U::unitName(3, 0), "cup [US]");
    EXPECT_EQ(U::unitName(9, 0), "ångströms Å");
    EXPECT_EQ(U::unitName(8, 6), "miles/gal(US)");
    EXPECT_EQ(U::unitName(16, 7), "ounces(US & UK)");
    EXPECT_EQ(U::factor(9, 17), 9460528405000000.0);
    EXPECT_EQ(U::factor(2, 13), 1.152921504606847e+18);
    // Out of range: nothing, never a neighbour's entry.
    EXPECT_EQ(U::unitName(0, 16), "");
    EXPECT_EQ(U::categoryName(17), "");
    EXPECT_TRUE(std::isnan(U::convert(0, 0, 16, 1)));
    EXPECT_TRUE(std::isnan(U::convert(-1, 0, 0, 1)));
}

TEST(UnitTables, EveryNameIsUniqueWithinItsCategory) {
    for (int c = 0; c < U::categoryCount(); ++c)
        for (int u = 0; u < U::unitCount(c); ++u)
            EXPECT_EQ(U::unitIndex(c, U::unitName(c, u)), u) << U::unitName(c, u);
}

struct Case {
    const char* category;
    double value;
    const char* from;
    const char* to;
    double expected;
    double tolerance;  // 0: to the last bit
};

TEST(UnitConvert, KnownValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"Length", 1, "inches", "centimeters", 2.54, 0},
        {"Length", 1, "miles(UK&US)", "kilometers", 1.609344, 0},
        {"Cooking", 1, "liter", "cup [US]", 4.226752837730375, 0},
        {"Cooking", 1, "gallon [US]", "liter", 3.785411784, 4.5e-16},  // one ulp
        {"Fuel Consumption", 10, "liters/100km", "miles/gal(US)", 23.5215, 1e-4},
        {"Fuel Consumption", 30, "miles/gal(US)", "liters/100km", 7.8405, 1e-4},
        {"Temperature", 100, "°C", "°F", 212, 0},
        {"Temperature", -40, "°F", "°C", -40, 0},
        {"Temperature", 0, "Kelvin", "Rankine", 0, 0},
        {"Temperature", 80, "Réaumure", "°C", 100, 0},
        {"Bits", 1, "kilobytes", "bits", 8192, 0},
        // The quotient first, then the value: each differs in the last bits from the other order.
        {"Length", 12, "inches", "centimeters", 30.48, 0},
        {"Cooking", 3, "cup [US]", "tablespoon[US]", 47.999999999999986, 0},
        // Each temperature pair has its own formula: through Kelvin this would be 98.599999999999966.
        {"Temperature", 37, "°C", "°F", 98.600000000000009, 0},
        {"Temperature", 98.6, "°F", "°C", 37, 0},
        {"Fuel Consumption", 10, "liters/100km", "miles/gal(US)", 23.521458333333332, 0},
        {"Fuel Consumption", 30, "miles/gal(US)", "liters/100km", 7.8404861111111099, 0},
        {"Pressure", 1, "atmospheres", "lbf/inch² psi", 14.695949400392212, 0},
        // The slug: 14.593903 kg in one cubic foot (28.316846592 liters), 515.3788206 kg/m³.
        {"Density", 1, "slugs/foot³", "kilograms/m³", 14.593903 / 0.028316846592, 515.3788 * 1e-8},
        {"Weight", 1, "slugs(g-pounds)", "kilograms", 14.593903, 0},
        // An empty tank: 0 distance per volume is infinite consumption, 0 economy in any unit.
        {"Fuel Consumption", 0, "kilometer/liter", "liters/100km", inf, 0},
        {"Fuel Consumption", 0, "miles/gal(US)", "miles/gal(UK)", 0, 0},
        {"Fuel Consumption", 0, "liters/100km", "kilometer/liter", inf, 0},
    };
    for (const Case& k : cases) {
        const double r = conv(k.category, k.value, k.from, k.to);
        const std::string what =
            std::string(k.category) + ": " + std::to_string(k.value) + " " + k.from + " -> " + k.to;
        if (k.tolerance == 0)
            EXPECT_EQ(r, k.expected) << what;
        else
            EXPECT_NEAR(r, k.expected, k.tolerance) << what;
    }
}

TEST(UnitConvert, EveryUnitToItselfAndBack) {
    const double values[] = {0, 1, -3.75, 0.1, 123456.789, 1e-9, 7e15};
    for (int c = 0; c < U::categoryCount(); ++c) {
        const UnitRule rule = U::categories()[static_cast<std::size_t>(c)].rule;
        for (int u = 0; u < U::unitCount(c); ++u) {
            for (double v : values) {
                // Exactly unchanged, in every rule (fuel economy units included).
                EXPECT_EQ(U::convert(c, u, u, v), v) << U::unitName(c, u) << " " << v;
                if (rule != UnitRule::Factor && rule != UnitRule::Cooking) continue;
                for (int w = 0; w < U::unitCount(c); ++w) {
                    const double back = U::convert(c, w, u, U::convert(c, u, w, v));
                    EXPECT_NEAR(back, v, std::abs(v) * 1e-12)
                        << U::unitName(c, u) << " via " << U::unitName(c, w);
                }
            }
        }
    }
}

TEST(UnitConvert, FuelAndTemperatureRoundTrips) {
    for (int from = 0; from < 7; ++from)
        for (int to = 0; to < 7; ++to) {
            const double back = U::convert(8, to, from, U::convert(8, from, to, 8.5));
            EXPECT_NEAR(back, 8.5, 8.5 * 1e-12) << U::unitName(8, from) << " via " << U::unitName(8, to);
        }
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to) {
            const double back = U::convert(13, to, from, U::convert(13, from, to, 21.5));
            EXPECT_NEAR(back, 21.5, 1e-9) << U::unitName(13, from) << " via " << U::unitName(13, to);
        }
    // Water freezes at one point in every scale.
    const double freezing[] = {0, 32, 273.15, 491.67, 0};
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to)
            EXPECT_NEAR(U::convert(13, from, to, freezing[from]), freezing[to], 1e-9) << from << "->" << to;
}

TEST(UnitStrings, EveryUnitHasASymbolAndEveryCategoryAGermanName) {
    Strings::setLanguage("en");
    for (int c = 0; c < U::categoryCount(); ++c)
        for (int u = 0; u < U::unitCount(c); ++u)
            EXPECT_TRUE(Strings::has("unitShort", std::string(U::unitName(c, u)))) << U::unitName(c, u);
    EXPECT_EQ(Strings::tr("unitShort", "Réaumure"), "°Ré");
    EXPECT_EQ(Strings::tr("unitShort", "miles/gal(US)"), "mpg (US)");
    EXPECT_EQ(Strings::tr("unitShort", "no such unit"), "no such unit");
    Strings::setLanguage("de");
    for (int c = 0; c < U::categoryCount(); ++c) {
        if (U::categoryName(c) == "Bits") continue;  // the same word in German
        EXPECT_TRUE(Strings::has("unit", std::string(U::categoryName(c)))) << U::categoryName(c);
    }
    EXPECT_EQ(Strings::tr("unit", "meters"), "Meter");
    EXPECT_EQ(Strings::tr("unitShort", "cm²"), "cm²");  // symbols shared with English
    Strings::setLanguage("");
}

TEST(UnitConversion, ResultsOutOfRangeAreNone) {
    const double inf = std::numeric_limits<double>::infinity();
    const int length = *U::categoryIndex("Length");
    const int fuel = *U::categoryIndex("Fuel Consumption");
    const int kilometers = *U::unitIndex(length, "kilometers"),
              millimeters = *U::unitIndex(length, "millimeters");
    const int perLiter = *U::unitIndex(fuel, "kilometer/liter"), per100 = *U::unitIndex(fuel, "liters/100km");
    const struct {
        int c, from, to;
        double value;
        std::optional<double> expected;
    } cases[] = {
        {length, kilometers, millimeters, 2, 2e6},
        {length, kilometers, kilometers, inf, std::nullopt},  // even to the same unit
        {length, kilometers, millimeters, std::nan(""), std::nullopt},
        {length, kilometers, millimeters, 1e308, std::nullopt},  // overflows
        {fuel, perLiter, per100, 0, std::nullopt},               // no finite consumption
        {fuel, perLiter, per100, 10, 10},
        {length, kilometers, 99, 1, std::nullopt},  // no such unit
    };
    for (const auto& c : cases) {
        const auto r = U::convertInRange(c.c, c.from, c.to, c.value);
        EXPECT_EQ(r.has_value(), c.expected.has_value()) << c.value;
        if (r && c.expected) EXPECT_NEAR(*r, *c.expected, 1e-9 * std::fabs(*c.expected)) << c.value;
    }
}

}  // namespace
}  // namespace pk
