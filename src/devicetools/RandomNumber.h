#pragma once
// The random tool's rules: one uniform draw between two whole numbers (the full 64-bit range
// included, never biased by the modulo), reading the typed bounds, and the shake filter.

#include "platform/HostServices.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace pk {

class RandomNumber {
public:
    // The most numbers one request draws (the command line's --count): enough for any list a
    // person reads, and a bound on the output a mistyped count can cause.
    static constexpr std::uint64_t kMaximumCount = 10000;
    static bool countInRange(std::uint64_t count) { return count >= 1 && count <= kMaximumCount; }

    // A whole number between lowest and highest inclusive (swapped when lowest > highest).
    // The span is computed in unsigned 64 bits; a span of 0 stands for the full range and takes
    // a draw as it is. Otherwise draws at or above the largest multiple of the span below 2^64
    // are rejected, so that every number is equally likely.
    static std::int64_t draw(std::mt19937_64& engine, std::int64_t lowest, std::int64_t highest);

    // Reads a bound as typed or shown: grouping separators removed, a fraction dropped (toward
    // zero). Nothing when the text is no number or lies outside the 64-bit range.
    static std::optional<std::int64_t> parseBound(const std::string& text,
                                                  const std::string& groupingSeparator,
                                                  const std::string& decimalSeparator);
    // Reads a decimal signed 64-bit integer exactly ("-42"); nothing for anything else.
    static std::optional<std::int64_t> parseInteger(const std::string& text);
};

// Shake detection for the random tool: a gravity estimate per axis (10 % of each sample); a
// sample whose difference from it is 2 g or more is a shake, taken when more than 0.5 s have
// passed since the last one taken.
class RandomShakeFilter {
public:
    static constexpr double kSampleInterval = 0.04;
    static constexpr double kThreshold = 2.0;
    static constexpr double kQuietTime = 0.5;

    // Returns whether this sample is a shake to act on; `now` is the host clock.
    bool handle(const AccelerationSample& s, double now);
    // A shake taken elsewhere (the button): restarts the quiet time.
    double lastTime() const { return lastTime_; }

private:
    double g_[3] = {0, 0, 0};
    double lastTime_ = -1e18;
};

}  // namespace pk
