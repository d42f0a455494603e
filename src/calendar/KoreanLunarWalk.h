#pragma once
// The reference walk of the Korean lunar conversion (see KoreanLunarCalendar).

#include "calendar/KoreanLunarCalendar.h"

#include <optional>

namespace pk {

// One state of the reference walk: a solar and a lunar cursor that name the same day.
// start() places the cursors on the anchor for the year asked for; advance() moves both one day
// and returns false once the lunar year would pass 2043 (the walk gives up there).
class KoreanLunarWalk {
public:
    static std::optional<KoreanLunarWalk> start(int yearAskedFor);
    bool advance();

    DateComponents solar() const { return {solarYear_, solarMonth_, solarDay_}; }
    LunarDate lunar() const { return {lunarYear_, lunarMonth_, lunarDay_, leapState_ != 0}; }

private:
    int solarYear_ = 0, solarMonth_ = 0, solarDay_ = 0, februaryLength_ = 28;
    int lunarYear_ = 0, lunarMonth_ = 0, lunarDay_ = 0, leapState_ = 0, lunarMonthLength_ = 0;
};

}  // namespace pk
