// pocketkit-cli units: one conversion of the unit converter, or the list of every unit.
#include "cli/Commands.h"
#include "converters/UnitConversion.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using pk::UnitConversion;

constexpr const char* kUsage =
    "usage: pocketkit-cli units <category> <value> <from-unit> <to-unit>\n"
    "       pocketkit-cli units --list\n"
    "Names as listed by --list (quote those with spaces or brackets); the value is read with a dot.\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// The whole argument as a number with a dot ("2.54", "-1e3", "inf"), whatever the locale.
std::optional<double> readValue(std::string text) {
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

int runUnitsCommand(const CommandArgs& args) {
    if (args.size() == 1 && args[0] == "--list") {
        for (int c = 0; c < UnitConversion::categoryCount(); ++c)
            for (int u = 0; u < UnitConversion::unitCount(c); ++u)
                std::printf("%s\t%s\n", UnitConversion::categoryName(c).data(),
                            UnitConversion::unitName(c, u).data());
        return 0;
    }
    if (args.size() != 4) return usage();
    const std::optional<double> value = readValue(args[1]);
    if (!value) {
        std::fprintf(stderr, "pocketkit-cli units: '%s' is not a number\n", args[1].c_str());
        return usage();
    }
    const std::optional<int> category = UnitConversion::categoryIndex(args[0]);
    if (!category) {
        std::fprintf(stderr, "pocketkit-cli units: unknown category '%s'\n", args[0].c_str());
        return 1;
    }
    const std::optional<int> from = UnitConversion::unitIndex(*category, args[2]);
    const std::optional<int> to = UnitConversion::unitIndex(*category, args[3]);
    for (const auto& [index, name] : {std::pair{from, &args[2]}, std::pair{to, &args[3]}}) {
        if (!index) {
            std::fprintf(stderr, "pocketkit-cli units: unknown unit '%s' in %s\n", name->c_str(),
                         args[0].c_str());
            return 1;
        }
    }
    if (!std::isfinite(*value)) {
        std::fprintf(stderr, "pocketkit-cli units: the value must be a finite number\n");
        return 1;
    }
    const std::optional<double> result = UnitConversion::convertInRange(*category, *from, *to, *value);
    if (!result) {
        std::fprintf(stderr, "pocketkit-cli units: %s %s has no finite value in %s\n", args[1].c_str(),
                     args[2].c_str(), args[3].c_str());
        return 1;
    }
    std::printf("%.17g\n", *result);
    return 0;
}
