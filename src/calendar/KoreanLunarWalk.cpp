#include "calendar/KoreanLunarWalk.h"

#include "calendar/KoreanLunarTables.h"

namespace pk {

namespace {

int februaryLength(int year) {
    if (year % 400 == 0) return 29;
    if (year % 100 == 0) return 28;
    return year % 4 == 0 ? 29 : 28;
}

int code(int lunarYear, int month) {
    return lunar::kMonthCodes[lunarYear - KoreanLunarCalendar::kFirstTableYear][month - 1];
}

}  // namespace

std::optional<KoreanLunarWalk> KoreanLunarWalk::start(int yearAskedFor) {
    if (yearAskedFor < KoreanLunarCalendar::kFirstYear || yearAskedFor > KoreanLunarCalendar::kLastYear)
        return std::nullopt;
    for (const auto& a : lunar::kAnchors) {
        if (yearAskedFor < a.fromYear || yearAskedFor > a.toYear) continue;
        KoreanLunarWalk w;
        w.solarYear_ = a.solarYear;
        w.solarMonth_ = a.solarMonth;
        w.solarDay_ = a.solarDay;
        w.februaryLength_ = februaryLength(a.solarYear);
        w.lunarYear_ = a.lunarYear;
        w.lunarMonth_ = a.lunarMonth;
        w.lunarDay_ = a.lunarDay;
        w.leapState_ = 0;
        w.lunarMonthLength_ = a.lunarMonthLength;
        return w;
    }
    return std::nullopt;
}

bool KoreanLunarWalk::advance() {
    // Solar cursor.
    static constexpr int kSolarLengths[12] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int solarLength = solarMonth_ == 2 ? februaryLength_ : kSolarLengths[solarMonth_ - 1];
    if (solarMonth_ == 12 && solarDay_ == 31) {
        ++solarYear_;
        solarMonth_ = 1;
        solarDay_ = 1;
        februaryLength_ = februaryLength(solarYear_);
    } else if (solarDay_ == solarLength) {
        ++solarMonth_;
        solarDay_ = 1;
    } else {
        ++solarDay_;
    }

    // Lunar cursor.
    const int current = code(lunarYear_, lunarMonth_);
    if (lunarMonth_ == 12 && ((current == 1 && lunarDay_ == 29) || (current == 2 && lunarDay_ == 30))) {
        ++lunarYear_;
        if (lunarYear_ > KoreanLunarCalendar::kLastYear) return false;
        lunarMonth_ = 1;
        lunarDay_ = 1;
        lunarMonthLength_ = lunar::monthLengthFromCode(code(lunarYear_, 1), false);
    } else if (lunarDay_ == lunarMonthLength_) {
        if (current == 1 || current == 2 || leapState_ == 1) {
            leapState_ = 0;
            ++lunarMonth_;
        } else {
            leapState_ = 1;
        }
        lunarMonthLength_ = lunar::monthLengthFromCode(code(lunarYear_, lunarMonth_), leapState_ == 1);
        lunarDay_ = 1;
    } else {
        ++lunarDay_;
    }
    return true;
}

}  // namespace pk
