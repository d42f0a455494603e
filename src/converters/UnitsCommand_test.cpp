// pocketkit-cli units, run as a script runs it.
#include "foundation/testing/CliRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

pk::test::CliResult units(const std::string& arguments) { return pk::test::runCli("units " + arguments); }

TEST(UnitsCommand, Conversions) {
    const std::pair<const char*, const char*> cases[] = {
        {"Length 1 inches centimeters", "2.54\n"},
        {"Length 12 inches centimeters", "30.48\n"},
        {"\"Fuel Consumption\" 30 \"miles/gal(US)\" liters/100km", "7.8404861111111099\n"},
        {"Temperature -40 °F °C", "-40\n"},
        {"Temperature 37 °C °F", "98.600000000000009\n"},
        {"Temperature 80 Réaumure °C", "100\n"},
        {"Pressure 1e3 \"cm H₂O\" \"cm H₂O\"", "1000\n"},
        {"Density 1 slugs/foot³ kilograms/m³", "515.37882059999993\n"},
    };
    for (const auto& [args, expected] : cases) {
        const auto r = units(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out, expected) << args;
    }
}

TEST(UnitsCommand, ListsEveryUnitInTableOrder) {
    const auto r = units("--list");
    ASSERT_EQ(r.status, 0);
    std::istringstream in(r.out);
    std::string line, first, last;
    int lines = 0;
    while (std::getline(in, line)) {
        if (lines++ == 0) first = line;
        last = line;
    }
    EXPECT_EQ(lines, 358);
    EXPECT_EQ(first, "Angle\tarcminute");
    EXPECT_EQ(last, "Weight\ttonnes");
    EXPECT_NE(r.out.find("Temperature\tRéaumure\n"), std::string::npos);
}

TEST(UnitsCommand, UnknownNamesAndBadArguments) {
    const std::pair<const char*, int> cases[] = {
        {"Lenght 1 inches centimeters", 1},
        {"Length 1 inch centimeters", 1},
        {"Length 1 inches grams", 1},
        {"Length one inches centimeters", 2},
        {"Length 1,5 inches centimeters", 2},
        {"Length 1 inches", 2},
        {"", 2},
        {"--list extra", 2},
    };
    for (const auto& [args, status] : cases) {
        const auto r = units(args);
        EXPECT_EQ(r.status, status) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

}  // namespace
