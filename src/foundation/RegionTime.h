#pragma once
// Times of day as the user's region writes them: the short time style of the region named by
// LC_ALL, else LC_TIME, else LANG ("11:33" in Germany, "11:33 AM" in the United States).

#include <string>

namespace pk {

class RegionTime {
public:
    // The ICU locale name of the region times are written for ("de_DE"); "en_US" when the
    // environment names none (unset, "C", "POSIX").
    static std::string localeName();
    // The hour and minute of an instant (seconds since 1970-01-01 UTC) in the local time zone.
    static std::string shortTime(double instant);
    // Whether the region writes the hours of the day from 0 to 23 (no AM/PM).
    static bool usesTwentyFourHours();

    // Whether the region's short time style is written without ICU (a few common regions), and
    // ICU's own answers, which the other regions get.
    static bool hasBuiltInStyle();
    static std::string icuShortTime(double instant);
    static bool icuUsesTwentyFourHours();
};

}  // namespace pk
