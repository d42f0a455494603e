/*
 * Converts between stored day-count records and iCalendar events. Export builds one VEVENT per
 * record. Import turns a VEVENT into a record, or refuses it with a reason and goes on to the
 * next; an alarm that the record cannot hold costs only a warning. Merging folds imported records
 * into the stored ones, matching by UID or by title, start and end. Export and import share
 * conventions that must change together: type 0 is an all-day event, its last day is stored while
 * the day after is written as DTEND, and an alert month is 30 days.
 */
#include "formats/DaysUntilCalendar.h"

#include "planners/DaysUntilData.h"
#include "planners/LocalDateTime.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace pk {

namespace {

constexpr long long kDay = 86400;

std::string localDate(double ts) {
    const auto t = LocalDateTime::at(ts);
    return ICalendar::formatDate(t.year, t.month, t.day);
}

std::string localDateTime(double ts) {
    const auto t = LocalDateTime::at(ts);
    return ICalendar::formatDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second, false);
}

// The instant of a date-time value: UTC, in a named zone, or floating (local).
std::optional<double> instantOf(const ICalDateTime& dt, const std::string* tzid, std::string& why) {
    if (dt.utc) {
        const std::int64_t days = CalendarDay::make(dt.year, dt.month, dt.day).dayNumber();
        return static_cast<double>(days * kDay + dt.hour * 3600 + dt.minute * 60 + dt.second);
    }
    if (!tzid) return LocalDateTime{dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second}.timeStamp();
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*tzid)));
    // ICU does not return null for a zone ID it cannot resolve but hands back its "unknown" zone,
    // which behaves like GMT. Without this comparison a misspelt TZID would silently shift the
    // event.
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        why = "unknown time zone \"" + *tzid + "\"";
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone, hence release(); keeping it in the unique_ptr
    // would delete it twice.
    icu::GregorianCalendar cal(zone.release(), status);
    if (U_FAILURE(status)) {
        why = "time zone \"" + *tzid + "\" cannot be used";
        return std::nullopt;
    }
    // A new calendar holds the current time. Clearing it keeps the present milliseconds out of the
    // result, since set() below covers the fields only down to seconds.
    cal.clear();
    // ICU counts months from 0, so March goes in as 2.
    cal.set(dt.year, dt.month - 1, dt.day, dt.hour, dt.minute, dt.second);
    const UDate ms = cal.getTime(status);
    if (U_FAILURE(status)) {
        why = "time cannot be placed in \"" + *tzid + "\"";
        return std::nullopt;
    }
    return ms / 1000.0;
}

// Keeps the fields as written next to the moment they stand for: the importer compares and stores
// the instant, but needs the fields to tell a date from a date-time and to step back one calendar
// day.
struct When {
    ICalDateTime value;
    double instant = 0;
};

std::optional<When> readWhen(const ICalProperty& p, std::string& why) {
    const std::string* valueType = p.param("VALUE");
    auto dt = ICalendar::parseDateTime(p.value);
    if (!dt) {
        why = "bad " + p.name + " \"" + p.value.substr(0, 40) + "\"";
        return std::nullopt;
    }
    // The two sides are equal exactly when they contradict each other: VALUE=DATE with a time part
    // gives true == true, and VALUE=DATE-TIME without one gives false == false. When VALUE is
    // absent, the form of the text itself decides.
    if (valueType && ((*valueType == "DATE") == dt->hasTime)) {
        why = p.name + " does not match its VALUE type";
        return std::nullopt;
    }
    When w{*dt, 0};
    if (dt->hasTime) {
        auto at = instantOf(*dt, p.param("TZID"), why);
        if (!at) return std::nullopt;
        w.instant = *at;
    } else {
        w.instant = LocalDateTime{dt->year, dt->month, dt->day, 0, 0, 0}.timeStamp();
    }
    return w;
}

// The repeat code of a rule, or nullopt with the reason.
std::optional<int> repeatOf(const std::string& rule, std::string& why) {
    std::string freq;
    long long interval = 1;
    std::size_t pos = 0;
    // Since pos becomes end + 1, the last part leaves it at size + 1 and ends the loop. An empty
    // rule makes one pass with an empty part and is then reported as having no FREQ.
    while (pos <= rule.size()) {
        std::size_t end = rule.find(';', pos);
        if (end == std::string::npos) end = rule.size();
        const std::string part = rule.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        if (eq == std::string::npos) {
            why = "malformed repeat rule";
            return std::nullopt;
        }
        const std::string key = part.substr(0, eq), value = part.substr(eq + 1);
        if (key == "FREQ") {
            freq = value;
        } else if (key == "INTERVAL") {
            // Digits alone, and at most four of them, mean that std::stoll can neither throw nor
            // overflow.
            if (value.empty() || value.size() > 4 ||
                value.find_first_not_of("0123456789") != std::string::npos) {
                why = "malformed INTERVAL";
                return std::nullopt;
            }
            interval = std::stoll(value);
        } else if (key == "WKST") {
            // The week start changes nothing for the repeats the store knows.
        } else {
            // Parts such as COUNT, UNTIL or BYDAY change which days an event falls on, so ignoring
            // them would import a different series. The rule is refused instead.
            why = "repeat rule part " + key + " is not supported";
            return std::nullopt;
        }
    }
    if (freq == "DAILY" && interval == 1) return DDayRepeat::EveryDay;
    if (freq == "WEEKLY" && interval == 1) return DDayRepeat::EveryWeek;
    if (freq == "WEEKLY" && interval == 2) return DDayRepeat::Every2Weeks;
    if (freq == "MONTHLY" && interval == 1) return DDayRepeat::EveryMonth;
    if (freq == "YEARLY" && interval == 1) return DDayRepeat::EveryYear;
    why = freq.empty()
              ? "repeat rule without FREQ"
              : "repeating " + freq + " with INTERVAL=" + std::to_string(interval) + " is not supported";
    return std::nullopt;
}

// The badge alert of a VALARM: (type, term), or nullopt when the store cannot hold it.
std::optional<std::pair<int, int>> alertOf(const ICalComponent& alarm) {
    const ICalProperty* trigger = alarm.property("TRIGGER");
    if (!trigger) return std::nullopt;
    const std::string* related = trigger->param("RELATED");
    const std::string* valueType = trigger->param("VALUE");
    // A record's alert counts back from the start, so a trigger tied to the end or given as an
    // absolute time has no counterpart.
    if ((related && *related != "START") || (valueType && *valueType != "DURATION")) return std::nullopt;
    const auto d = ICalendar::parseDuration(trigger->value);
    if (!d) return std::nullopt;
    const long long total = (d->weeks * 7 + d->days) * kDay + d->seconds;
    // The sign is held apart from the amounts, so total is the bare length. Alerts at or after the
    // start are turned down here.
    if (total <= 0 || !d->negative) return std::nullopt;
    // Whole hours are tried first, but only up to 23, so PT24H falls through and becomes 1 day.
    // PT90M is 5400 seconds, fits neither test and gives nullopt.
    if (total % 3600 == 0 && total / 3600 >= 1 && total / 3600 <= 23)
        return std::pair{DDayAlert::Hours, static_cast<int>(total / 3600)};
    if (total % kDay == 0) {
        const long long days = total / kDay;
        // Days win over months up to 30: P30D becomes 30 days, P60D becomes 2 months, and P45D
        // cannot be held because it is not a multiple of 30.
        if (days <= 30) return std::pair{DDayAlert::Days, static_cast<int>(days)};
        if (days % 30 == 0 && days <= 360) return std::pair{DDayAlert::Months, static_cast<int>(days / 30)};
    }
    return std::nullopt;
}

std::string eventName(const ICalComponent& ev, std::size_t n) {
    std::string name;
    // A summary with a bad escape is shown raw here, because this name is also needed for the
    // message that refuses the event for it.
    if (const auto* s = ev.property("SUMMARY")) name = ICalendar::unescapeText(s->value).value_or(s->value);
    if (name.empty())
        if (const auto* u = ev.property("UID")) name = u->value;
    if (name.size() > 60) name = name.substr(0, 60) + "...";
    return "event " + std::to_string(n) + (name.empty() ? "" : " \"" + name + "\"");
}

}  // namespace

// A UID kept from an import wins, so an event goes out again under the identity it came with.
// Otherwise the UID is derived from the title and the start rounded to whole seconds; it needs no
// storage, but it follows changes to either of them.
std::string DaysUntilCalendar::uidOf(const PlistDict& record) {
    auto it = record.find(kUidKey);
    if (it != record.end() && it->second.isString() && !it->second.asString().empty())
        return it->second.asString();
    char start[32];
    std::snprintf(start, sizeof start, "%.0f", DDayItem::start(record));
    return ICalendar::stableHash(DDayItem::title(record) + "\n" + start) + "@daysuntil.pocketkit";
}

ICalComponent DaysUntilCalendar::exportEvents(const std::vector<PlistDict>& records,
                                              const std::string& stamp) {
    ICalComponent cal{"VCALENDAR", {}, {}};
    cal.add("VERSION", "2.0");
    cal.add("PRODID", "-//Pocketkit//Days Until//EN");
    cal.add("CALSCALE", "GREGORIAN");
    cal.addText("X-WR-CALNAME", "Days Until");
    for (const auto& r : records) {
        ICalComponent ev{"VEVENT", {}, {}};
        ev.add("UID", uidOf(r));
        ev.add("DTSTAMP", stamp);
        const double start = DDayItem::start(r);
        const double end = std::max(start, DDayItem::endOrStart(r));
        if (DDayItem::type(r) == 0) {
            // DTEND of an all-day event is exclusive, so an event whose last day is 5 March is
            // written with 6 March. The importer takes that day off again.
            const CalendarDay last = LocalDateTime::at(end).calendarDay().addingDays(1);
            ev.add("DTSTART", localDate(start), {{"VALUE", "DATE"}});
            ev.add("DTEND", ICalendar::formatDate(last.year, last.month, last.day), {{"VALUE", "DATE"}});
        } else {
            ev.add("DTSTART", localDateTime(start));
            // Without DTEND a timed event is a moment; calendars then show no invented hour.
            if (end > start) ev.add("DTEND", localDateTime(end));
        }
        ev.addText("SUMMARY", DDayItem::title(r));
        if (!DDayItem::memo(r).empty()) ev.addText("DESCRIPTION", DDayItem::memo(r));
        // The repeat code is the index, so the order here is bound to the DDayRepeat values. Entry
        // 0 is null and must not reach add(); the range test below keeps it out, and an unknown
        // code simply writes no RRULE.
        static const char* const kRules[] = {
            nullptr, "FREQ=DAILY", "FREQ=WEEKLY", "FREQ=WEEKLY;INTERVAL=2", "FREQ=MONTHLY", "FREQ=YEARLY"};
        if (const int rep = DDayItem::repeat(r); rep > 0 && rep <= 5) ev.add("RRULE", kRules[rep]);
        const int alert = DDayItem::alertType(r);
        if (alert != DDayAlert::None) {
            const int term = DDayItem::alertTerm(r);
            // The last branch takes whatever is neither hours nor days as months of 30 days: a
            // term of 2 gives -P60D, which alertOf reads back as 2 months.
            std::string trigger = alert == DDayAlert::Hours  ? "-PT" + std::to_string(term) + "H"
                                  : alert == DDayAlert::Days ? "-P" + std::to_string(term) + "D"
                                                             : "-P" + std::to_string(term * 30) + "D";
            ICalComponent alarm{"VALARM", {}, {}};
            alarm.add("ACTION", "DISPLAY");
            alarm.addText("DESCRIPTION", DDayItem::title(r).empty() ? "Days Until" : DDayItem::title(r));
            alarm.add("TRIGGER", trigger);
            ev.children.push_back(std::move(alarm));
        }
        cal.children.push_back(std::move(ev));
    }
    return cal;
}

DaysUntilCalendar::Imported DaysUntilCalendar::importEvents(const std::vector<ICalComponent>& calendars) {
    Imported out;
    std::size_t n = 0;
    for (const auto& cal : calendars) {
        for (const auto& ev : cal.children) {
            if (ev.name != "VEVENT") continue;
            // The number counts VEVENTs across all the calendars, refused ones included, so
            // messages can tell untitled events apart.
            const std::string name = eventName(ev, ++n);
            auto refuse = [&](const std::string& why) { out.refused.push_back(name + ": " + why); };
            std::string why;
            const auto* dtstart = ev.property("DTSTART");
            if (!dtstart || ev.count("DTSTART") != 1) {
                refuse("it needs exactly one DTSTART");
                continue;
            }
            auto start = readWhen(*dtstart, why);
            if (!start) {
                refuse(why);
                continue;
            }
            const bool allDay = !start->value.hasTime;
            const auto* dtend = ev.property("DTEND");
            const auto* duration = ev.property("DURATION");
            if (ev.count("DTEND") > 1 || ev.count("DURATION") > 1 || (dtend && duration)) {
                refuse("DTEND and DURATION are given together or more than once");
                continue;
            }
            // Without DTEND or DURATION the event ends when it starts.
            double endInstant = start->instant;
            if (dtend) {
                auto end = readWhen(*dtend, why);
                if (!end) {
                    refuse(why);
                    continue;
                }
                if (end->value.hasTime != start->value.hasTime) {
                    refuse("DTSTART and DTEND are of different types");
                    continue;
                }
                endInstant = end->instant;
                if (endInstant < start->instant) {
                    refuse("it ends before it starts");
                    continue;
                }
                if (allDay) {
                    // The end of an all-day event is exclusive: the store keeps the last day.
                    const CalendarDay last =
                        CalendarDay::make(end->value.year, end->value.month, end->value.day).addingDays(-1);
                    // Some files give an all-day event a DTEND equal to its DTSTART. Stepping back
                    // a day would then land before the start, so the result is held at the start.
                    endInstant = std::max(
                        start->instant, LocalDateTime{last.year, last.month, last.day, 0, 0, 0}.timeStamp());
                }
            } else if (duration) {
                const auto d = ICalendar::parseDuration(duration->value);
                if (!d || d->negative || (allDay && d->seconds != 0)) {
                    refuse("bad DURATION \"" + duration->value.substr(0, 40) + "\"");
                    continue;
                }
                if (allDay) {
                    const auto t = LocalDateTime::at(start->instant);
                    const long long days = d->weeks * 7 + d->days;
                    // The first day is part of the length: P3D from the 10th ends on the 12th, so
                    // days - 1 is added, while P0D and P1D leave the end at the start. Working on
                    // the calendar day rather than adding 86400 seconds keeps the end at local
                    // midnight across clock changes.
                    if (days > 1)
                        endInstant =
                            LocalDateTime{t.year, t.month, t.day + static_cast<int>(days - 1), 0, 0, 0}
                                .timeStamp();
                } else {
                    endInstant =
                        start->instant + static_cast<double>((d->weeks * 7 + d->days) * kDay + d->seconds);
                }
            }
            if (endInstant < start->instant) {
                refuse("it ends before it starts");
                continue;
            }
            int repeat = DDayRepeat::None;
            if (ev.count("RRULE") > 1) {
                refuse("more than one repeat rule is not supported");
                continue;
            }
            if (const auto* rrule = ev.property("RRULE")) {
                auto r = repeatOf(rrule->value, why);
                if (!r) {
                    refuse(why);
                    continue;
                }
                repeat = *r;
            }
            // A record holds a single repeat code and has no place for exceptions, so importing
            // the event without them would show wrong days.
            if (ev.property("RDATE") || ev.property("EXDATE")) {
                refuse("extra or excluded dates (RDATE, EXDATE) are not supported");
                continue;
            }
            std::string title, memo;
            if (const auto* s = ev.property("SUMMARY")) {
                auto t = ICalendar::unescapeText(s->value);
                if (!t) {
                    refuse("bad escape in SUMMARY");
                    continue;
                }
                title = *t;
            }
            if (const auto* d = ev.property("DESCRIPTION")) {
                auto t = ICalendar::unescapeText(d->value);
                if (!t) {
                    refuse("bad escape in DESCRIPTION");
                    continue;
                }
                memo = *t;
            }
            int alertType = DDayAlert::None, alertTerm = 1;
            bool alarmSeen = false;
            for (const auto& child : ev.children) {
                // The first VALARM alone decides the alert; even if it cannot be converted, later
                // ones are not tried.
                if (child.name != "VALARM" || alarmSeen) continue;
                alarmSeen = true;
                if (auto a = alertOf(child)) {
                    alertType = a->first;
                    alertTerm = a->second;
                } else {
                    out.warnings.push_back(name + ": its alarm has no badge equivalent and was left out");
                }
            }
            PlistDict rec;
            rec[DDayKeys::Title] = title;
            rec[DDayKeys::Memo] = memo;
            rec[DDayKeys::Date] = PlistDate{start->instant};
            rec[DDayKeys::Ends] = PlistDate{endInstant};
            rec[DDayKeys::Type] = allDay ? 0 : 1;
            rec[DDayKeys::Repeat] = repeat;
            rec[DDayKeys::AlertType] = alertType;
            rec[DDayKeys::AlertTerm] = alertTerm;
            // These two have no source in the calendar and get neutral defaults. merge() skips
            // both keys, so they do not overwrite what a stored record already has.
            rec[DDayKeys::ShowCountdown] = "NO";
            rec[DDayKeys::ImageFilename] = "";
            // Keeping the UID lets a later import of the same event find this record even after
            // its title or start has changed.
            if (const auto* u = ev.property("UID"); u && !u->value.empty()) rec[kUidKey] = u->value;
            out.records.push_back(std::move(rec));
        }
    }
    return out;
}

DaysUntilCalendar::Merged DaysUntilCalendar::merge(std::vector<PlistDict> stored,
                                                   const std::vector<PlistDict>& imported) {
    Merged m;
    for (const auto& rec : imported) {
        const std::string uid = uidOf(rec);
        // Points into stored, which push_back may reallocate. That is harmless here because the
        // append happens only when nothing was found, and the search starts afresh for the next
        // record.
        PlistDict* same = nullptr;
        for (auto& s : stored) {
            // The second test catches a record without a stored UID, whose derived one cannot be
            // expected to equal the UID in a foreign file. The first match in stored order is
            // taken.
            if (uidOf(s) == uid ||
                (DDayItem::title(s) == DDayItem::title(rec) && DDayItem::start(s) == DDayItem::start(rec) &&
                 DDayItem::endOrStart(s) == DDayItem::endOrStart(rec))) {
                same = &s;
                break;
            }
        }
        if (!same) {
            // Appended records take part in the following searches, so an event listed twice in
            // one import counts once as added and once as updated.
            stored.push_back(rec);
            ++m.added;
            continue;
        }
        // Imported values replace stored ones key by key, and keys found only in the stored record
        // survive. A UID in the import is copied too, so a pair first matched by title and times
        // will match by UID next time.
        for (const auto& [key, value] : rec)
            if (key != DDayKeys::ShowCountdown && key != DDayKeys::ImageFilename) (*same)[key] = value;
        ++m.updated;
    }
    m.events = std::move(stored);
    return m;
}

}  // namespace pk
