#pragma once
// The calendar screen's month plates: the grid of one month (weeks start on Sunday) and the row
// of six plates that a drag pages through.

#include "calendar/CalendarDay.h"
#include "planners/BlossomData.h"

#include <array>
#include <string>
#include <vector>

namespace pk {

struct BlossomPlateCell {
    CalendarDay day;
    bool inMonth = false;  // false: a neighbouring month's day, drawn grey
    bool isToday = false;
    BlossomDayColor color = BlossomDayColor::None;
};

class BlossomCalendarPlate {
public:
    static constexpr double kWidth = 160, kHeight = 194;
    static constexpr double kHeaderHeight = 34, kRowHeight = 32;
    static constexpr double kColumnWidth = 159.0 / 7.0;

    // The grid of a month: from the last Sunday of the month before (none of its days when it
    // ends on a Saturday) through the month, then the next month's days to the end of the fifth
    // row, or of a sixth one when the month needs it.
    static std::vector<BlossomPlateCell> cells(int year, int month, const CalendarDay& today,
                                               const BlossomColoring& coloring);
    static int rowCount(int year, int month);
    // Five rows fill the plate under the header; six share the same height.
    static double rowHeight(int rows) { return rows > 5 ? (kHeight - kHeaderHeight) / rows : kRowHeight; }

    // "MMM, yyyy" for English ("Mar, 2012"), otherwise "yyyy-MM".
    static std::string title(int year, int month, const std::string& language);
    // Short weekday names of the user's region, Sunday first.
    static std::array<std::string, 7> shortWeekdayNames();
};

// Six plates side by side; plates 2 and 3 are on screen.
class BlossomCalendarPager {
public:
    static constexpr int kPlates = 6;
    static constexpr double kStepDistance = 80;
    static constexpr int kMaxStep = 2;

    struct Month {
        int year = 0, month = 0;
        bool operator==(const Month&) const = default;
    };

    // Plate 2 shows the month of `today`, plates 0-5 the months from two before to three after.
    explicit BlossomCalendarPager(const CalendarDay& today);

    const std::array<Month, kPlates>& months() const { return months_; }
    // Resting place of plate i.
    static double plateX(int i) { return 160.0 * i - 320.0; }
    // The step a released drag makes: distance / 80, rounded, within -2...+2 (negative: to the
    // left, later months).
    static int stepForDrag(double distance);
    // Rotates the plates after a step has been animated: each step to the left moves the first
    // plate to the end six months later, each step to the right the last to the front six
    // months earlier.
    void rotate(int step);

private:
    std::array<Month, kPlates> months_{};
};

}  // namespace pk
