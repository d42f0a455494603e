#pragma once
// The Holidays tool's strip of years: 15 labels 64 points apart, the shown year in the middle
// of a 320-point strip (centre at x = 160) and seven years on each side.

#include "calendar/NationalHolidays.h"

#include <algorithm>
#include <cmath>

namespace pk {

struct HolidayYearStrip {
    static constexpr int kLabelCount = 15;
    static constexpr double kSpacing = 64;
    static constexpr double kCentre = 160;
    static constexpr double kTapSlop = 5;  // a release closer than this to the start is a tap

    // The year after a touch that started at startX and was released at releaseX, having
    // moved `travelled` points in all. A tap picks the label under the finger (each label
    // covers the 64 points around it); a drag moves by whole labels, to the left for later
    // years. The year stays within the years the holiday rules cover.
    static int yearAfterTouch(int year, double startX, double releaseX, double travelled) {
        long long next = 0;
        if (travelled < kTapSlop) {
            const double offset = std::round(releaseX) + kSpacing / 2 - kCentre;
            next = year + static_cast<long long>(std::floor(offset / kSpacing));
        } else {
            next = year + static_cast<long long>(std::llround((startX - releaseX) / kSpacing));
        }
        return static_cast<int>(
            std::clamp<long long>(next, NationalHolidays::kFirstYear, NationalHolidays::kLastYear));
    }
};

}  // namespace pk
