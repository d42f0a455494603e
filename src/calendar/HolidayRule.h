#pragma once
// The date rule of one holiday in a country's row, written in the short notation the row tables
// use, e.g. "01-01", "10-12 s5 moved", "E-2", "Mon#3 06", "last Mon 05", "L01-01+1", "RF+1",
// "IN (with Hijri suffix)", "12-27 s1 {2010}, 12-26 s1 {2011}", "04-05 {2003, 2007}, otherwise
// 04-04".
//
// A rule is a list of alternatives; the first whose year condition holds gives the day, and a
// rule none of whose alternatives holds gives none (the holiday is left out that year).
//
// Alternative := base [offset] [" s" N [" moved" | " if moved"]] [" for " N " days"]
//                [" half day"] [" estimated"] [" (with Hijri suffix)"] [" {" condition "}"]
//                ("otherwise " before the last one: every year)
// Bases (offset "+n" / "-n" days directly after the base, e.g. "E-3", "Sat>=06-20-1"):
//   MM-DD          that day of the year
//   E, O           western Easter Sunday; Orthodox Easter Sunday (table, 1982-2021)
//   Wkd#n MM       n-th weekday Wkd (Sun..Sat) of month MM; n = 5 falls back to the fourth
//   last Wkd MM    the last such weekday of the month
//   LMM-DD         Gregorian day of that Korean lunar date (regular month) of the year
//   CMM-DD         Gregorian day of that Chinese lunar date (regular month) of the year
//   HMM-DD [sunset|midnight|afternoon|half|midday]   Hindu lunar day DD (1-30, 15 full moon,
//                  30 new moon) of the regular month MM (1 Chaitra ... 12 Phalguna) at sunrise
//                  (or at sunset, the midnight that ends the day, in the afternoon, the day its
//                  first half ends, at midday) in New Delhi; see HinduLunarCalendar
//   IMM-DD         Gregorian day of that Umm al-Qura (Hijri) date; twice in some years
//   Thaipusam, Nyepi   the Tamil feast of the month Thai; the Balinese Saka New Year
//   Qingming       the Chinese solar term Pure Brightness (the Sun at 15 degrees) in UTC+8
//   RF SF IN PB IM LQ VK   feast of breaking the Ramadan fast, feast of the Sacrifice, Islamic
//                  New Year, birthday of the Prophet, Isra and Mi'raj, Laylat al-Qadr, Vesak;
//                  an Islamic feast that falls twice in the year gives two days
//   VernalEquinoxJP, AutumnalEquinoxJP   Japan's equinox days (formula for 1980-2099)
//   JuneSolsticeCL the day of the June solstice in Chile's winter time (UTC-4)
//   Sat>=MM-DD     that day if a Saturday, else the next Saturday
//   A4             fourth Sunday of Advent: the last Sunday before 25 December
//   RepentanceDay  the Wednesday before the last Sunday before Advent (23 November rule)
//   VictoriaDay    the last Monday before 25 May
//   ElectionDay    the Tuesday after the first Monday of November
//   MothersDayFR   last Sunday of May, or first Sunday of June when that is Whit Sunday
// Shifts (weekend rules of MRKDateLib::adjustDate, options 0-6):
//   sN             the shifted day only
//   sN moved       the shifted day, remembering the original day when the shift moved it
//   sN if moved    exists only when the shift moves the day; gives the moved day
// Days off (how the law grants the holiday; the row's builder turns them into entries):
//   for N days     N consecutive days off (2-9) from the rule's day, each its own entry
//   half day       the day off is an afternoon only (the eve of a feast)
//   estimated      the day depends on the sighting of the moon: computed, announced later
// Conditions (comma-separated terms, any of which holds; "except " first negates them all; terms
// joined by " and " hold together, e.g. "from 2014 and when 04-27 is Sun"):
//   YYYY, YYYY-YYYY, from YYYY, until YYYY (that year included), before YYYY,
//   every N from YYYY (that year and every N-th after it), when MM-DD is Wkd
// Days in lieu, after the whole rule:
//   " observed" {" " Wkd ">" Wkd} [" shared"] [" next"] [" {" condition "}"]
//   The holiday keeps its day; when that day is the weekday on the left, the row gets one more
//   entry, "... (observed)", on the nearest weekday on the right (up to three days before, e.g.
//   "Sat>Fri", or after, "Sat>Mon", "Sun>Mon"). With "next", a day in lieu that meets a day off
//   (a day of any holiday of the row with an observed rule, or an earlier day in lieu) takes the
//   next weekday after it that is free, earlier holidays of the year first; without "next" such
//   a day in lieu is left out, the day being off already. With "shared", a day of the holiday
//   that is also the day of another holiday of the row gives a day in lieu too, the next day
//   that is no holiday (one for the two holidays of that day). "observed" alone
//   only marks the holiday as a day off that days in lieu step over. The condition holds for
//   the year of the holiday, e.g. "12-25 observed Sat>Mon Sun>Mon next {from 1971}".
//
// Parsing is constexpr so that row tables are checked by the compiler (see HolidayRuleText).

#include "calendar/CalendarDay.h"
#include "calendar/LocalCalendar.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pk {

class HolidayRule {
public:
    enum class Base : std::uint8_t {
        Fixed,
        Easter,
        OrthodoxEaster,
        NthWeekday,
        LastWeekday,
        Lunar,
        ChineseLunar,
        RamadanFeast,
        SacrificeFeast,
        IslamicNewYear,
        ProphetBirthday,
        IsraAndMiraj,
        LaylatAlQadr,
        Vesak,
        SaturdayOnOrAfter,
        FourthAdvent,
        RepentanceDay,
        VictoriaDay,
        ElectionDay,
        FrenchMothersDay,
        Hindu,
        HijriDate,
        Thaipusam,
        Nyepi,
        Qingming,
        VernalEquinoxJP,
        AutumnalEquinoxJP,
        JuneSolsticeCL,
    };
    enum class Shift : std::uint8_t { None, Plain, Moved, IfMoved };

    struct YearTerm {
        enum class Kind : std::uint8_t { Year, Range, From, Until, Before, Every, DayIsWeekday };
        Kind kind = Kind::Year;
        int first = 0;   // year; first year; month for DayIsWeekday
        int second = 0;  // last year; period in years for Every; day for DayIsWeekday
        int weekday = 0;
        bool andNext = false;  // holds only together with the term after it
        bool holds(int year) const;
    };
    // Whether a list of terms holds in a year: any of its groups of terms joined by "and".
    static bool anyGroupHolds(const std::vector<YearTerm>& terms, int year);

    struct Alternative {
        Base base = Base::Fixed;
        int month = 0, day = 0;  // Fixed, Lunar, ChineseLunar, SaturdayOnOrAfter; month of weekday rules
        int weekday = 0, ordinal = 0;
        int offset = 0;  // days added to the base day
        Shift shift = Shift::None;
        int option = 0;            // shift option 0-6
        std::uint8_t moment = 0;   // Hindu: HinduLunarCalendar::Moment
        bool hijriSuffix = false;  // title gets the Hijri year "(%d)"
        int days = 1;              // consecutive days off from the day
        bool halfDay = false;      // the day off is half a day
        bool estimated = false;    // the day waits for the moon's sighting
        bool everyYear = true;     // no condition
        bool negated = false;      // "except ..."
        std::vector<YearTerm> terms;
    };

    // The day a rule gives in a year.
    struct Result {
        CalendarDay date;
        std::optional<CalendarDay> originalDate;  // only for "moved" rules that moved the day
        bool hijriSuffix = false;
        int hijriYear = 0;  // the Hijri year of a computed Islamic feast day; 0 otherwise
        int days = 1;       // consecutive days off from date
        bool halfDay = false;
        bool estimated = false;
    };
    // Every day a rule gives in a year: one, or two for an Islamic feast that falls twice.
    struct Results {
        std::array<Result, 2> items{};
        int count = 0;
        const Result* begin() const { return items.data(); }
        const Result* end() const { return items.data() + count; }
    };

    std::vector<Alternative> alternatives;

    // The day in lieu of a holiday that falls on a weekend (see "observed" above).
    struct Observed {
        std::array<std::int8_t, 7> move{};  // days to the day in lieu by weekday, Sunday first
        bool next = false;                  // step over days off
        bool shared = false;                // a day shared with another holiday has one too
        std::vector<YearTerm> terms;        // years it holds in; empty: every year
        bool negated = false;               // "except ..."
        bool holds(int year) const { return terms.empty() || anyGroupHolds(terms, year) != negated; }
        // The day in lieu of a holiday on `day` (before stepping over days off), if any.
        std::optional<CalendarDay> dayInLieu(const CalendarDay& day) const;
    };
    std::optional<Observed> observed;  // only for holidays that have days in lieu (or are days off)

    // The rule written in the notation above; none when the text is not in it.
    static constexpr std::optional<HolidayRule> parse(std::string_view text);

    // The (first) day in that year, or none when no alternative applies or its base has no day.
    std::optional<Result> evaluate(int year, const LocalCalendar& calendar) const;
    // Every day in that year (none when no alternative applies or its base has no day).
    Results evaluateAll(int year, const LocalCalendar& calendar) const;

    // The Hijri year that begins on the Islamic New Year of the table listed in a Gregorian year.
    static int hijriYearOfIslamicNewYear(int year) { return year < 2008 ? year - 579 : year - 578; }

private:
    struct BaseDays {
        std::array<CalendarDay, 2> days{};
        std::array<int, 2> hijriYears{};
        int count = 0;
    };
    static BaseDays baseDays(const Alternative& alternative, int year, const LocalCalendar& calendar);
    static std::optional<CalendarDay> baseDay(const Alternative& alternative, int year,
                                              const LocalCalendar& calendar);

    // ---- constexpr parsing helpers --------------------------------------------------------
    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr std::optional<int> number(std::string_view s, std::size_t digits) {
        if (s.size() != digits) return std::nullopt;
        int v = 0;
        for (char c : s) {
            if (!isDigit(c)) return std::nullopt;
            v = v * 10 + (c - '0');
        }
        return v;
    }
    static constexpr std::optional<int> anyNumber(std::string_view s) {
        if (s.empty() || s.size() > 4) return std::nullopt;
        return number(s, s.size());
    }
    static constexpr int weekdayNumber(std::string_view s) {
        constexpr std::string_view names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        for (int i = 0; i < 7; ++i)
            if (s == names[i]) return i + 1;
        return 0;
    }
    // "MM-DD" at the front of s: month and day, s advanced past them.
    static constexpr bool monthDay(std::string_view& s, int& month, int& day) {
        if (s.size() < 5 || s[2] != '-') return false;
        auto m = number(s.substr(0, 2), 2);
        auto d = number(s.substr(3, 2), 2);
        if (!m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return false;
        month = *m;
        day = *d;
        s.remove_prefix(5);
        return true;
    }
    // An optional "+n" / "-n" that must be all of s.
    static constexpr bool offsetOnly(std::string_view s, int& offset) {
        if (s.empty()) return true;
        if (s[0] != '+' && s[0] != '-') return false;
        auto n = anyNumber(s.substr(1));
        if (!n) return false;
        offset = s[0] == '-' ? -*n : *n;
        return true;
    }
    static constexpr bool startsWith(std::string_view s, std::string_view p) {
        return s.substr(0, p.size()) == p;
    }
    // Splits at ", " outside braces.
    static constexpr std::vector<std::string_view> splitTopLevel(std::string_view s) {
        std::vector<std::string_view> parts;
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '{')
                ++depth;
            else if (s[i] == '}')
                --depth;
            else if (depth == 0 && s[i] == ',' && i + 1 < s.size() && s[i + 1] == ' ') {
                parts.push_back(s.substr(start, i - start));
                start = i + 2;
                ++i;
            }
        }
        parts.push_back(s.substr(start));
        return parts;
    }
    static constexpr std::vector<std::string_view> words(std::string_view s) {
        std::vector<std::string_view> out;
        while (!s.empty()) {
            auto sp = s.find(' ');
            auto w = s.substr(0, sp);
            if (w.empty()) return {};  // double or leading space: reject
            out.push_back(w);
            if (sp == std::string_view::npos) break;
            s.remove_prefix(sp + 1);
            if (s.empty()) return {};  // trailing space
        }
        return out;
    }
    static constexpr bool parseCondition(std::string_view s, Alternative& a);
    static constexpr bool parseBase(const std::vector<std::string_view>& w, std::size_t& i, Alternative& a);
    static constexpr std::optional<Alternative> parseAlternative(std::string_view s);
    static constexpr std::optional<Observed> parseObserved(std::string_view s);
};

// A rule text checked when the program is compiled: a row item whose rule is not in the
// notation does not compile.
struct HolidayRuleText {
    consteval HolidayRuleText(const char* text) : text(text) {
        if (!HolidayRule::parse(text)) invalidHolidayRule();
    }
    const char* text;

private:
    static void invalidHolidayRule() {}  // not constexpr: calling it stops the compilation
};

// ---- constexpr definitions ----------------------------------------------------------------

constexpr bool HolidayRule::parseCondition(std::string_view s, Alternative& a) {
    a.everyYear = false;
    if (startsWith(s, "except ")) {
        a.negated = true;
        s.remove_prefix(7);
    }
    for (std::string_view group : splitTopLevel(s)) {
        // "a and b and c": every term but the last is joined to the next one
        while (!group.empty()) {
            std::string_view t = group;
            bool joined = false;
            if (auto at = group.find(" and "); at != std::string_view::npos) {
                t = group.substr(0, at);
                group.remove_prefix(at + 5);
                joined = true;
                if (group.empty()) return false;
            } else {
                group = {};
            }
            YearTerm term;
            if (startsWith(t, "from ") || startsWith(t, "before ") || startsWith(t, "until ")) {
                term.kind = t[0] == 'f'   ? YearTerm::Kind::From
                            : t[0] == 'u' ? YearTerm::Kind::Until
                                          : YearTerm::Kind::Before;
                auto y = number(t.substr(t[0] == 'b' ? 7 : t[0] == 'u' ? 6 : 5), 4);
                if (!y) return false;
                term.first = *y;
            } else if (startsWith(t, "every ")) {
                // "every N from YYYY"
                std::string_view rest = t.substr(6);
                auto sp = rest.find(' ');
                if (sp == std::string_view::npos) return false;
                auto n = anyNumber(rest.substr(0, sp));
                if (!n || *n < 1 || !startsWith(rest.substr(sp), " from ")) return false;
                auto y = number(rest.substr(sp + 6), 4);
                if (!y) return false;
                term.kind = YearTerm::Kind::Every;
                term.first = *y;
                term.second = *n;
            } else if (startsWith(t, "when ")) {
                // "when MM-DD is Wkd"
                std::string_view rest = t.substr(5);
                term.kind = YearTerm::Kind::DayIsWeekday;
                if (!monthDay(rest, term.first, term.second) || !startsWith(rest, " is ")) return false;
                term.weekday = weekdayNumber(rest.substr(4));
                if (term.weekday == 0) return false;
            } else if (t.size() == 9 && t[4] == '-') {
                auto y1 = number(t.substr(0, 4), 4);
                auto y2 = number(t.substr(5), 4);
                if (!y1 || !y2 || *y2 < *y1) return false;
                term = {YearTerm::Kind::Range, *y1, *y2, 0};
            } else {
                auto y = number(t, 4);
                if (!y) return false;
                term = {YearTerm::Kind::Year, *y, 0, 0};
            }
            term.andNext = joined;
            a.terms.push_back(term);
        }
    }
    return !a.terms.empty();
}

constexpr bool HolidayRule::parseBase(const std::vector<std::string_view>& w, std::size_t& i,
                                      Alternative& a) {
    std::string_view t = w[i++];
    struct Named {
        std::string_view name;
        Base base;
    };
    constexpr Named named[] = {
        {"RepentanceDay", Base::RepentanceDay},
        {"VictoriaDay", Base::VictoriaDay},
        {"ElectionDay", Base::ElectionDay},
        {"MothersDayFR", Base::FrenchMothersDay},
        {"Thaipusam", Base::Thaipusam},
        {"Nyepi", Base::Nyepi},
        {"Qingming", Base::Qingming},
        {"VernalEquinoxJP", Base::VernalEquinoxJP},
        {"AutumnalEquinoxJP", Base::AutumnalEquinoxJP},
        {"JuneSolsticeCL", Base::JuneSolsticeCL},
        {"A4", Base::FourthAdvent},
        {"RF", Base::RamadanFeast},
        {"SF", Base::SacrificeFeast},
        {"IN", Base::IslamicNewYear},
        {"PB", Base::ProphetBirthday},
        {"IM", Base::IsraAndMiraj},
        {"LQ", Base::LaylatAlQadr},
        {"VK", Base::Vesak},
        {"E", Base::Easter},
        {"O", Base::OrthodoxEaster},
    };
    for (const auto& n : named) {
        if (startsWith(t, n.name) &&
            (t.size() == n.name.size() || t[n.name.size()] == '+' || t[n.name.size()] == '-')) {
            a.base = n.base;
            return offsetOnly(t.substr(n.name.size()), a.offset);
        }
    }
    if (t == "last") {  // last Wkd MM
        if (i + 2 > w.size()) return false;
        a.base = Base::LastWeekday;
        a.weekday = weekdayNumber(w[i++]);
        std::string_view m = w[i++];
        auto month = number(m.substr(0, 2), 2);
        if (a.weekday == 0 || m.size() < 2 || !month || *month < 1 || *month > 12) return false;
        a.month = *month;
        return offsetOnly(m.substr(2), a.offset);
    }
    if (t.size() >= 5 && t[3] == '#') {  // Wkd#n MM
        a.base = Base::NthWeekday;
        a.weekday = weekdayNumber(t.substr(0, 3));
        auto n = number(t.substr(4), 1);
        if (a.weekday == 0 || !n || *n < 1 || *n > 5 || i >= w.size()) return false;
        a.ordinal = *n;
        std::string_view m = w[i++];
        auto month = number(m.substr(0, 2), 2);
        if (m.size() < 2 || !month || *month < 1 || *month > 12) return false;
        a.month = *month;
        return offsetOnly(m.substr(2), a.offset);
    }
    if (startsWith(t, "Sat>=")) {
        a.base = Base::SaturdayOnOrAfter;
        t.remove_prefix(5);
        return monthDay(t, a.month, a.day) && offsetOnly(t, a.offset);
    }
    if (startsWith(t, "H")) {
        a.base = Base::Hindu;
        t.remove_prefix(1);
        if (!monthDay(t, a.month, a.day) || a.day > 30 || !offsetOnly(t, a.offset)) return false;
        constexpr std::string_view moments[] = {"sunset", "midnight", "afternoon", "half", "midday"};
        for (std::uint8_t m = 0; i < w.size() && m < 5; ++m)
            if (w[i] == moments[m]) {
                a.moment = static_cast<std::uint8_t>(m + 1);
                ++i;
                break;
            }
        return true;
    }
    if (startsWith(t, "I") && t.size() >= 6 && isDigit(t[1])) {
        a.base = Base::HijriDate;
        t.remove_prefix(1);
        return monthDay(t, a.month, a.day) && a.day <= 30 && offsetOnly(t, a.offset);
    }
    if (startsWith(t, "L") || startsWith(t, "C")) {
        a.base = t[0] == 'L' ? Base::Lunar : Base::ChineseLunar;
        t.remove_prefix(1);
        return monthDay(t, a.month, a.day) && a.day <= 30 && offsetOnly(t, a.offset);
    }
    a.base = Base::Fixed;
    return monthDay(t, a.month, a.day) && offsetOnly(t, a.offset);
}

constexpr std::optional<HolidayRule::Alternative> HolidayRule::parseAlternative(std::string_view s) {
    Alternative a;
    if (auto brace = s.find(" {"); brace != std::string_view::npos) {
        if (s.back() != '}') return std::nullopt;
        if (!parseCondition(s.substr(brace + 2, s.size() - brace - 3), a)) return std::nullopt;
        s = s.substr(0, brace);
    }
    constexpr std::string_view hijri = " (with Hijri suffix)";
    if (s.size() > hijri.size() && s.substr(s.size() - hijri.size()) == hijri) {
        a.hijriSuffix = true;
        s.remove_suffix(hijri.size());
    }
    auto w = words(s);
    if (w.empty()) return std::nullopt;
    std::size_t i = 0;
    if (!parseBase(w, i, a)) return std::nullopt;
    if (i < w.size() && w[i].size() == 2 && w[i][0] == 's') {
        auto option = number(w[i].substr(1), 1);
        if (!option || *option > 6) return std::nullopt;
        a.option = *option;
        a.shift = Shift::Plain;
        ++i;
        if (i < w.size() && w[i] == "moved") {
            a.shift = Shift::Moved;
            ++i;
        } else if (i + 1 < w.size() && w[i] == "if" && w[i + 1] == "moved") {
            a.shift = Shift::IfMoved;
            i += 2;
        }
    }
    if (i + 2 < w.size() && w[i] == "for" && w[i + 2] == "days") {
        auto n = number(w[i + 1], 1);
        if (!n || *n < 2) return std::nullopt;
        a.days = *n;
        i += 3;
    }
    if (i + 1 < w.size() && w[i] == "half" && w[i + 1] == "day") {
        a.halfDay = true;
        i += 2;
    }
    if (i < w.size() && w[i] == "estimated") {
        a.estimated = true;
        ++i;
    }
    if (i != w.size()) return std::nullopt;
    return a;
}

constexpr std::optional<HolidayRule::Observed> HolidayRule::parseObserved(std::string_view s) {
    Observed o;
    if (auto brace = s.find(" {"); brace != std::string_view::npos) {
        if (s.back() != '}') return std::nullopt;
        Alternative terms;
        if (!parseCondition(s.substr(brace + 2, s.size() - brace - 3), terms)) return std::nullopt;
        o.terms = std::move(terms.terms);
        o.negated = terms.negated;
        s = s.substr(0, brace);
    }
    if (s.empty()) return o;
    if (s[0] != ' ') return std::nullopt;
    auto w = words(s.substr(1));
    if (w.empty()) return std::nullopt;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == "next" && i + 1 == w.size()) {
            o.next = true;
            continue;
        }
        if (w[i] == "shared" && !o.shared && (i + 1 == w.size() || w[i + 1] == "next")) {
            o.shared = true;
            continue;
        }
        if (w[i].size() != 7 || w[i][3] != '>') return std::nullopt;
        const int from = weekdayNumber(w[i].substr(0, 3));
        const int to = weekdayNumber(w[i].substr(4));
        if (from == 0 || to == 0 || from == to || o.move[static_cast<std::size_t>(from - 1)] != 0)
            return std::nullopt;
        // the nearest such weekday: up to three days back, otherwise forward
        const int ahead = (to - from + 7) % 7;
        o.move[static_cast<std::size_t>(from - 1)] = static_cast<std::int8_t>(ahead > 3 ? ahead - 7 : ahead);
    }
    return o;
}

constexpr std::optional<HolidayRule> HolidayRule::parse(std::string_view text) {
    HolidayRule rule;
    constexpr std::string_view kObserved = " observed";
    if (auto at = text.find(kObserved); at != std::string_view::npos) {
        std::string_view tail = text.substr(at + kObserved.size());
        if (!tail.empty() && tail[0] != ' ') return std::nullopt;
        auto observed = parseObserved(tail);
        if (!observed) return std::nullopt;
        rule.observed = std::move(*observed);
        text = text.substr(0, at);
    }
    auto parts = splitTopLevel(text);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::string_view part = parts[k];
        bool otherwise = startsWith(part, "otherwise ");
        if (otherwise) {
            // only as the last alternative, after at least one conditional one, with no
            // condition of its own
            if (k == 0 || k + 1 != parts.size()) return std::nullopt;
            part.remove_prefix(10);
        }
        auto a = parseAlternative(part);
        if (!a) return std::nullopt;
        if (otherwise && !a->everyYear) return std::nullopt;
        // an unconditional alternative before the last would hide the ones after it
        if (!otherwise && a->everyYear && parts.size() > 1) return std::nullopt;
        rule.alternatives.push_back(std::move(*a));
    }
    return rule;
}

}  // namespace pk

namespace pk {

// One item of a country's holiday row: the title key (looked up in the "holidays" string
// table), the date rule, and a text appended to the looked-up title ("(day in lieu)").
struct HolidayItem {
    const char* key;
    HolidayRuleText rule;
    const char* suffix = "";
};

}  // namespace pk
