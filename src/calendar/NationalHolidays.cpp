#include "calendar/NationalHolidays.h"

#include "calendar/JewishHolidayTable.h"
#include "calendar/MRKDateLib.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace pk {

namespace {

std::string holidayTitle(const char* key) { return Strings::tr("holidays", key); }

std::string yearSuffix(int year) { return "(" + std::to_string(year) + ")"; }

// The bundled India list: year text -> rows of (title, instant). Read once per resource
// folder; a missing or unreadable file is remembered as null.
std::shared_ptr<const PlistValue> indiaList() {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const PlistValue>> byPath;
    const std::string path = Resources::path("indian.plist");
    std::lock_guard lock(mutex);
    auto it = byPath.find(path);
    if (it == byPath.end()) {
        std::shared_ptr<const PlistValue> value;
        if (auto root = PlistFile::read(path); root && root->isDict())
            value = std::make_shared<const PlistValue>(std::move(*root));
        else
            std::fprintf(stderr, "India holiday list missing or unreadable: %s\n", path.c_str());
        it = byPath.emplace(path, std::move(value)).first;
    }
    return it->second;
}

// The India list stores each day as the instant of its midnight in UTC+9. The calendar day is
// taken back in that same fixed zone, so it is the stored day whatever the device's zone
// (including zones with half-hour offsets or daylight-saving time).
CalendarDay dayOfStoredInstant(double seconds) {
    constexpr double kStoredZoneOffset = 9 * 3600.0;
    return CalendarDay::fromDayNumber(
        static_cast<std::int64_t>(std::floor((seconds + kStoredZoneOffset) / 86400.0)));
}

}  // namespace

std::optional<HolidayList> NationalHolidays::holidaysForIndexOfCountry(int index, int year) {
    if (index < 0 || index >= kCountryCount || !yearInRange(year)) return std::nullopt;
    return builders()[static_cast<std::size_t>(index)](year);
}

std::vector<HolidayRule> NationalHolidays::parseRows(std::span<const HolidayItem> items) {
    std::vector<HolidayRule> rules;
    rules.reserve(items.size());
    for (const auto& item : items) {
        // Every rule text was checked when compiling, so parsing cannot fail here.
        rules.push_back(HolidayRule::parse(item.rule.text).value_or(HolidayRule{}));
    }
    return rules;
}

void NationalHolidays::appendDaysOff(HolidayList& list, const std::string& title,
                                     const HolidayRule::Result& day, int year, bool spillOnly) {
    // A holiday of several days off gives one entry per day, in date order; the later days
    // say which day of the holiday they are. The extra words are shared patterns of their own,
    // so that a translation needs only them, not every holiday's title again.
    for (int k = 0; k < day.days; ++k) {
        const CalendarDay date = k == 0 ? day.date : MRKDateLib::dateFrom(day.date, k);
        // A later day of a holiday that began in the year before belongs to its own year
        // (the Sacrifice feast of late December); the first day stays where its rule puts it.
        if (k > 0 && date.year != year) continue;
        if (k == 0 && day.date.year != year && spillOnly) continue;
        std::string text = title;
        if (k > 0)
            text = TextPattern::format("holidays", "{holiday} (day {n})", {{"holiday", text}, {"n", k + 1}});
        if (day.halfDay) text = TextPattern::format("holidays", "{holiday} (half day)", {{"holiday", text}});
        if (day.estimated && year > kLastYearOfAnnouncedFeasts)
            text = TextPattern::format("holidays", "{holiday} (estimated)", {{"holiday", text}});
        list.push_back({std::move(text), date, k == 0 ? day.originalDate : std::nullopt});
    }
}

bool NationalHolidays::spansYearEnd(const HolidayRule& rule) {
    for (const auto& a : rule.alternatives)
        if (a.days > 1) return true;
    return false;
}

namespace {

// The title of a row item's day that its rule gives in ruleYear: the looked-up key, the Hijri
// year where the rule asks for it, and the item's own suffix.
std::string itemTitle(const HolidayItem& item, const HolidayRule::Result& day, int ruleYear) {
    std::string title = holidayTitle(item.key);
    if (day.hijriSuffix)
        title += yearSuffix(day.hijriYear ? day.hijriYear : HolidayRule::hijriYearOfIslamicNewYear(ruleYear));
    // "(day in lieu)" joins the title in one pattern, so that the whole line is translated.
    if (*item.suffix)
        title = TextPattern::format("holidays", std::string("{holiday}") + item.suffix, {{"holiday", title}});
    return title;
}

// A day off with a day in lieu, found while building a row. Each day of a holiday of several
// days is a day off of its own ("Lunar New Year (day 2)" on a Sunday has its day in lieu).
struct InLieu {
    CalendarDay day;       // the day off
    std::size_t item = 0;  // its row item
    std::ptrdiff_t after;  // the entry it follows in the list; -1 before all, list size after all
    std::string title;     // the day off's entry title
    bool shared = false;   // the day is another holiday's too (not a weekend)
};

}  // namespace

HolidayList NationalHolidays::buildFromRows(std::span<const HolidayItem> items,
                                            std::span<const HolidayRule> rules, int year) {
    const LocalCalendar calendar = LocalCalendar::current();
    HolidayList list;
    list.reserve(items.size());
    // Days off and holidays with days in lieu; small, so plain vectors searched in order.
    std::vector<CalendarDay> daysOff;
    std::vector<InLieu> inLieu;
    std::vector<std::size_t> itemOf;  // the row item of each entry
    itemOf.reserve(items.size());
    for (std::size_t i = 0; i < items.size() && i < rules.size(); ++i) {
        const HolidayRule& rule = rules[i];
        // The entries list[first..] just appended, given by the rule for ruleYear: the days
        // off that days in lieu step over, and those that have a day in lieu themselves.
        auto noteDaysOff = [&](std::size_t first, int ruleYear) {
            if (!rule.observed) return;
            for (std::size_t k = first; k < list.size(); ++k) {
                const CalendarDay& date = *list[k].date;
                daysOff.push_back(date);
                if (rule.observed->holds(ruleYear) && rule.observed->dayInLieu(date))
                    inLieu.push_back({date, i, static_cast<std::ptrdiff_t>(list.size()) - 1, list[k].title});
            }
        };
        // the last days of a holiday of several days that began in the year before
        if (spansYearEnd(rule)) {
            for (const auto& day : rule.evaluateAll(year - 1, calendar))
                if (MRKDateLib::dateFrom(day.date, day.days - 1).year == year) {
                    const std::size_t first = list.size();
                    appendDaysOff(list, itemTitle(items[i], day, year - 1), day, year, true);
                    noteDaysOff(first, year - 1);
                }
        }
        for (const auto& day : rule.evaluateAll(year, calendar)) {
            const std::size_t first = list.size();
            appendDaysOff(list, itemTitle(items[i], day, year), day, year);
            noteDaysOff(first, year);
        }
        itemOf.resize(list.size(), i);
    }
    if (daysOff.empty()) return list;
    // Days of a holiday whose days in lieu count shared days, that another holiday of the row
    // falls on too: one day in lieu for the day (Children's Day on Buddha's Birthday).
    std::vector<CalendarDay> shared;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto& observed = rules[itemOf[k]].observed;
        if (!observed || !observed->shared || !observed->holds(year) || !list[k].date) continue;
        const CalendarDay date = *list[k].date;
        if (observed->dayInLieu(date) || std::find(shared.begin(), shared.end(), date) != shared.end())
            continue;  // a weekend's day in lieu already, or the day has its one
        for (std::size_t j = 0; j < list.size(); ++j)
            if (itemOf[j] != itemOf[k] && list[j].date == date) {
                shared.push_back(date);
                inLieu.push_back({date, itemOf[k], static_cast<std::ptrdiff_t>(k), list[k].title, true});
                break;
            }
    }

    // A holiday of the year before or after may have its day in lieu in this year (New Year's
    // Day on a Saturday observed on the Friday before), and its days are days off the days in
    // lieu of this year step over.
    HolidayList other;
    for (std::size_t i = 0; i < items.size() && i < rules.size(); ++i) {
        if (!rules[i].observed) continue;
        for (int otherYear : {year - 1, year + 1}) {
            if (!yearInRange(otherYear)) continue;
            for (const auto& day : rules[i].evaluateAll(otherYear, calendar)) {
                other.clear();
                appendDaysOff(other, itemTitle(items[i], day, otherYear), day, otherYear);
                for (auto& entry : other) {
                    const CalendarDay& date = *entry.date;
                    if (date.year == year) continue;  // in this year's list already
                    daysOff.push_back(date);
                    auto lieu = rules[i].observed->holds(otherYear) ? rules[i].observed->dayInLieu(date)
                                                                    : std::nullopt;
                    if (lieu && lieu->year == year)
                        inLieu.push_back({date, i,
                                          otherYear < year ? -1 : static_cast<std::ptrdiff_t>(list.size()),
                                          std::move(entry.title)});
                }
            }
        }
    }
    if (inLieu.empty()) return list;
    // Earlier holidays take the free days first (1 and 2 January on a weekend: 3 and 4 January).
    std::stable_sort(inLieu.begin(), inLieu.end(),
                     [](const InLieu& a, const InLieu& b) { return a.day < b.day; });
    std::vector<std::pair<std::ptrdiff_t, HolidayEntry>> added;
    added.reserve(inLieu.size());
    for (const InLieu& h : inLieu) {
        const HolidayRule::Observed& observed = *rules[h.item].observed;
        CalendarDay day = h.shared ? h.day.addingDays(1) : *observed.dayInLieu(h.day);
        auto taken = [&](const CalendarDay& d) {
            if (std::find(daysOff.begin(), daysOff.end(), d) != daysOff.end()) return true;
            // a shared day's day in lieu is no holiday of the row at all
            if (h.shared)
                for (const auto& e : list)
                    if (e.date == d) return true;
            for (const auto& a : added)
                if (a.second.date == d) return true;
            return false;
        };
        if (observed.next) {
            while (taken(day) || day.weekday() == MRKDateLib::kSaturday ||
                   day.weekday() == MRKDateLib::kSunday)
                day = day.addingDays(1);
        } else if (taken(day)) {
            continue;  // the day is off already (Christmas on a Sunday before Boxing Day on Monday)
        }
        if (day.year != year) continue;
        // after the days off it stepped over that follow its holiday's entry, so that the days
        // of a holiday stay together in date order (Seollal's three days, then the day in lieu)
        std::ptrdiff_t after = h.after;
        while (after >= 0 && static_cast<std::size_t>(after) + 1 < list.size()) {
            const std::size_t k = static_cast<std::size_t>(after) + 1;
            if (!rules[itemOf[k]].observed || !(h.day < *list[k].date && *list[k].date < day)) break;
            ++after;
        }
        std::string title = TextPattern::format("holidays", "{holiday} (observed)", {{"holiday", h.title}});
        added.push_back({after, {std::move(title), day, std::nullopt}});
    }
    // Each day in lieu right after its holiday's entry, in the order of their days.
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    HolidayList out;
    out.reserve(list.size() + added.size());
    auto next = added.begin();
    for (; next != added.end() && next->first < 0; ++next) out.push_back(std::move(next->second));
    for (std::size_t k = 0; k < list.size(); ++k) {
        out.push_back(std::move(list[k]));
        for (; next != added.end() && next->first == static_cast<std::ptrdiff_t>(k); ++next)
            out.push_back(std::move(next->second));
    }
    for (; next != added.end(); ++next) out.push_back(std::move(next->second));
    return out;
}

std::optional<HolidayList> NationalHolidays::israel(int year) {
    if (year < JewishHolidayTable::kFirstYear || year > JewishHolidayTable::kLastComputedYear)
        return HolidayList{{kJewishNotice, std::nullopt, std::nullopt}};
    const LocalCalendar calendar = LocalCalendar::current();
    HolidayList list;
    list.reserve(JewishHolidayTable::kColumns + 2);
    for (int column = 0; column < JewishHolidayTable::kColumns; ++column) {
        auto md = JewishHolidayTable::day(year, column);
        if (!md) continue;
        std::string title = holidayTitle(JewishHolidayTable::kTitles[static_cast<std::size_t>(column)]);
        if (column == JewishHolidayTable::kRoshHaShanahColumn) title += yearSuffix(year + 3761);
        const CalendarDay day = MRKDateLib::dateWithDay(md->day, md->month, year, calendar, 0);
        // Rosh HaShanah is two days off, and the seventh day of Pesach is a day off of its own
        // (Law and Administration Ordinance, 1948, sec. 18A).
        int laterDay = column == JewishHolidayTable::kRoshHaShanahColumn ? 2
                       : column == JewishHolidayTable::kPesachColumn     ? 7
                                                                         : 0;
        std::string later = laterDay ? TextPattern::format("holidays", "{holiday} (day {n})",
                                                           {{"holiday", title}, {"n", laterDay}})
                                     : std::string();
        list.push_back({std::move(title), day, std::nullopt});
        if (laterDay)
            list.push_back({std::move(later), MRKDateLib::dateFrom(day, laterDay - 1), std::nullopt});
    }
    return list;
}

std::optional<HolidayList> NationalHolidays::india(int year) {
    if (year < 2006 || year > 2011) return computedIndia(year);
    auto root = indiaList();
    if (!root) return std::nullopt;
    HolidayList list;
    const PlistValue* rows = root->find(std::to_string(year));
    if (!rows || !rows->isArray()) return list;
    for (const auto& row : rows->asArray()) {
        if (!row.isArray() || row.asArray().size() < 2 || !row.asArray()[0].isString() ||
            !row.asArray()[1].isDate())
            continue;
        list.push_back({row.asArray()[0].asString(), dayOfStoredInstant(row.asArray()[1].asDate().seconds),
                        std::nullopt});
    }
    return list;
}

}  // namespace pk
