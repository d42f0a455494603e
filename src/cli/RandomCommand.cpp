// random <min> <max> [--count N] [--seed S]: whole numbers drawn as the random tool draws them.
// With a seed the lines are the same on every machine and build (the 64-bit Mersenne Twister
// and the tool's own range rule, no library distribution).
#include "cli/Commands.h"
#include "devicetools/RandomNumber.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <random>

namespace {

std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t v = 0;
    const char* last = text.data() + text.size();
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    const auto r = std::from_chars(text.data(), last, v, 10);
    if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
    return v;
}

int fail(const char* message) {
    std::fprintf(stderr, "pocketkit-cli random: %s\nusage: random <min> <max> [--count N] [--seed S]\n",
                 message);
    return 2;
}

}  // namespace

int runRandomCommand(const CommandArgs& args) {
    std::vector<std::string> bounds;
    std::uint64_t count = 1;
    std::optional<std::uint64_t> seed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--count" || a == "--seed") {
            if (i + 1 >= args.size()) return fail("a value is missing after an option");
            const auto v = parseUnsigned(args[++i]);
            if (!v) return fail("options take a whole number");
            if (a == "--count") {
                if (*v < 1) return fail("--count must be at least 1");
                if (!pk::RandomNumber::countInRange(*v)) {
                    std::fprintf(stderr, "pocketkit-cli random: --count takes at most %llu numbers\n",
                                 static_cast<unsigned long long>(pk::RandomNumber::kMaximumCount));
                    return 1;
                }
                count = *v;
            } else {
                seed = *v;
            }
        } else {
            bounds.push_back(a);
        }
    }
    if (bounds.size() != 2) return fail("give the lowest and the highest number");
    const auto lowest = pk::RandomNumber::parseInteger(bounds[0]);
    const auto highest = pk::RandomNumber::parseInteger(bounds[1]);
    if (!lowest || !highest)
        return fail("the bounds must be whole numbers between -9223372036854775808 and 9223372036854775807");
    std::mt19937_64 engine(
        seed ? *seed : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
    for (std::uint64_t k = 0; k < count; ++k)
        std::printf("%lld\n", static_cast<long long>(pk::RandomNumber::draw(engine, *lowest, *highest)));
    return 0;
}
