#include "calendar/KoreanLunarCalendar.h"

namespace pk {

std::optional<DateComponents> KoreanLunarCalendar::convert(const DateComponents&, unsigned,
                                                           unsigned) {
    return std::nullopt;
}
std::optional<LunarDate> KoreanLunarCalendar::toLunar(const CalendarDay&) { return std::nullopt; }
std::optional<CalendarDay> KoreanLunarCalendar::toSolar(const LunarDate&) { return std::nullopt; }
std::optional<DateComponents> KoreanLunarCalendar::convertByWalking(const DateComponents&, unsigned,
                                                                    unsigned) {
    return std::nullopt;
}
int KoreanLunarCalendar::monthCode(int, int) { return 0; }
int KoreanLunarCalendar::monthLength(int, int, bool) { return 0; }

}  // namespace pk
