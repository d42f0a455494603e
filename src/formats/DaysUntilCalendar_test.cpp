// Days Until events to iCalendar and back, and what an import refuses.
#include "formats/DaysUntilCalendar.h"

#include "planners/DaysUntilData.h"
#include "planners/LocalDateTime.h"

#include <gtest/gtest.h>

using namespace pk;

namespace {

// Hour and minute default to 0, so a call with only a date gives local midnight, which is how the
// all-day events below are written.
double local(int y, int mo, int d, int h = 0, int mi = 0) {
    return LocalDateTime{y, mo, d, h, mi, 0}.timeStamp();
}

// The memo holds a line break and a semicolon, so each round trip also goes through text escaping.
// No kUidKey is set, which leaves uidOf to derive the UID from title and start.
PlistDict event(const char* title, double start, double end, int type, int repeat, int alertType, int term) {
    return {{DDayKeys::Title, title},
            {DDayKeys::Memo, "line 1\nline 2; more"},
            {DDayKeys::Date, PlistDate{start}},
            {DDayKeys::Ends, PlistDate{end}},
            {DDayKeys::Type, type},
            {DDayKeys::Repeat, repeat},
            {DDayKeys::AlertType, alertType},
            {DDayKeys::AlertTerm, term},
            {DDayKeys::ShowCountdown, "NO"},
            {DDayKeys::ImageFilename, ""}};
}

// Wraps bare VEVENT text in a VCALENDAR, since parse refuses content outside one. A parse fault is
// recorded with its message and the import then gets an empty list, because parse clears its
// calendars on failure.
DaysUntilCalendar::Imported importText(const std::string& events) {
    const auto parsed = ICalendar::parse("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return DaysUntilCalendar::importEvents(parsed.calendars);
}

}  // namespace

// Sends six events through export, serialize, parse and import, then compares field by field.
// Between them they use all-day and timed starts, one-day and longer spans, a leap day and each
// repeat the export supports.
TEST(DaysUntilCalendar, ExportedEventsImportAsTheSameEvents) {
    const std::vector<PlistDict> events = {
        event("Trip", local(2026, 5, 20), local(2026, 5, 23), 0, DDayRepeat::None, DDayAlert::Days, 14),
        event("Gym", local(2026, 3, 2, 18, 30), local(2026, 3, 2, 20), 1, DDayRepeat::Every2Weeks,
              DDayAlert::Hours, 3),
        event("Rent", local(2026, 1, 31, 9), local(2026, 1, 31, 9), 1, DDayRepeat::EveryMonth,
              DDayAlert::Months, 2),
        event("Birthday", local(2024, 2, 29), local(2024, 2, 29), 0, DDayRepeat::EveryYear, DDayAlert::None,
              1),
        event("Standup", local(2026, 1, 5, 9), local(2026, 1, 5, 9), 1, DDayRepeat::EveryDay, DDayAlert::None,
              1),
        event("Weekly", local(2026, 1, 5), local(2026, 1, 5), 0, DDayRepeat::EveryWeek, DDayAlert::None, 1),
    };
    const std::string text =
        ICalendar::serialize(DaysUntilCalendar::exportEvents(events, "20260101T000000Z"));
    // Trip's last day is 23 May, and DTEND names the day after it, hence 20260524.
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20260520\r\nDTEND;VALUE=DATE:20260524\r\n"), std::string::npos);
    EXPECT_NE(text.find("RRULE:FREQ=WEEKLY;INTERVAL=2\r\n"), std::string::npos);
    // Rent's window of 2 months at 30 days each becomes 60 days.
    EXPECT_NE(text.find("TRIGGER:-P60D\r\n"), std::string::npos);
    const auto parsed = ICalendar::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto back = DaysUntilCalendar::importEvents(parsed.calendars);
    EXPECT_TRUE(back.refused.empty());
    // Stops the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.records.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& a = events[i];
        const auto& b = back.records[i];
        EXPECT_EQ(DDayItem::title(b), DDayItem::title(a));
        EXPECT_EQ(DDayItem::memo(b), DDayItem::memo(a));
        EXPECT_EQ(DDayItem::start(b), DDayItem::start(a)) << DDayItem::title(a);
        EXPECT_EQ(DDayItem::endOrStart(b), DDayItem::endOrStart(a)) << DDayItem::title(a);
        EXPECT_EQ(DDayItem::type(b), DDayItem::type(a));
        EXPECT_EQ(DDayItem::repeat(b), DDayItem::repeat(a));
        // The trigger -P60D no longer says months, so the import has to turn 60 days back into 2
        // months for Rent, while Trip's 14 days must stay days.
        EXPECT_EQ(DDayItem::alertType(b), DDayItem::alertType(a));
        EXPECT_EQ(DDayItem::alertTerm(b), DDayItem::alertTerm(a)) << DDayItem::title(a);
        // The left side was imported with a UID and the right side derives one, so equality shows
        // that the derived UID survives the trip.
        EXPECT_EQ(DaysUntilCalendar::uidOf(b), DaysUntilCalendar::uidOf(a));
    }
    // Importing its own export again updates, never duplicates; the photo stays.
    auto stored = events;
    // Set only on the stored copy, as photos are not exported; merge has to keep it when the
    // imported record replaces the event.
    stored[0][DDayKeys::ImageFilename] = "ddayimage2026-01-01120000";
    const auto merged = DaysUntilCalendar::merge(stored, back.records);
    EXPECT_EQ(merged.added, 0);
    EXPECT_EQ(merged.updated, 6);
    EXPECT_EQ(merged.events.size(), 6u);
    EXPECT_EQ(DDayItem::imageFilename(merged.events[0]), "ddayimage2026-01-01120000");
}

// Puts good and bad events into one calendar, so a refusal that stopped the whole import would
// show up as missing records.
TEST(DaysUntilCalendar, UnsupportedEventsAreRefusedByNameAndTheRestImported) {
    struct Case {
        const char* lines;
        const char* reason;  // empty: imported
    };
    const Case cases[] = {
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n", "BYDAY"},
        {"RRULE:FREQ=DAILY;COUNT=3\r\n", "COUNT"},
        {"RRULE:FREQ=YEARLY;UNTIL=20300101\r\n", "UNTIL"},
        {"RRULE:FREQ=MONTHLY;INTERVAL=3\r\n", "INTERVAL=3"},
        {"RRULE:FREQ=HOURLY\r\n", "HOURLY"},
        {"RRULE:FREQ=WEEKLY;WKST=MO\r\n", ""},
        {"EXDATE;VALUE=DATE:20260108\r\n", "EXDATE"},
        {"DTEND;VALUE=DATE:20251231\r\n", "ends before"},
        {"DTEND:20260102T000000\r\n", "different types"},
        {"DURATION:P2D\r\n", ""},
    };
    std::string text;
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = std::to_string(n++);
        // Every case shares the all-day start 2026-01-01, which is what makes a DTEND of 20251231
        // too early and a DTEND with a time a type mismatch.
        text += "BEGIN:VEVENT\r\nUID:u" + id + "\r\nSUMMARY:Case " + id +
                "\r\nDTSTART;VALUE=DATE:20260101\r\n" + c.lines + "END:VEVENT\r\n";
    }
    text += "BEGIN:VEVENT\r\nSUMMARY:No start\r\nEND:VEVENT\r\n";
    // 30 February passes ICalendar::parse, which keeps values as written; the date is only judged
    // during the import.
    text += "BEGIN:VEVENT\r\nSUMMARY:Bad date\r\nDTSTART:20260230T100000\r\nEND:VEVENT\r\n";
    text += "BEGIN:VEVENT\r\nSUMMARY:Zone\r\nDTSTART;TZID=Mars/Olympus:20260101T100000\r\nEND:VEVENT\r\n";
    text += "BEGIN:VEVENT\r\nSUMMARY:Tokyo\r\nDTSTART;TZID=Asia/Tokyo:20260101T090000\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT45M\r\nEND:VALARM\r\nEND:VEVENT\r\n";
    const auto r = importText(text);
    std::string refused;
    for (const auto& m : r.refused) refused += m + "\n";
    n = 0;
    for (const auto& c : cases) {
        const std::string name = "\"Case " + std::to_string(n++) + "\": ";
        // If the name is missing, at is npos and a search starting there finds nothing, so a case
        // that should be refused fails the check as well.
        const auto at = refused.find(name);
        if (*c.reason)
            EXPECT_NE(refused.find(c.reason, at), std::string::npos) << name << refused;
        else
            EXPECT_EQ(at, std::string::npos) << name << refused;
    }
    for (const char* name : {"\"No start\"", "\"Bad date\"", "Mars/Olympus"})
        EXPECT_NE(refused.find(name), std::string::npos) << name;
    // Left over are the WKST case, the DURATION case and Tokyo, in input order; the checks below
    // index them.
    ASSERT_EQ(r.records.size(), 3u);
    // P2D from 1 January ends before 3 January, so the last day is the 2nd.
    EXPECT_EQ(DDayItem::endOrStart(r.records[1]), local(2026, 1, 2));  // two days, the last one kept
    // 09:00 in Tokyo is nine hours ahead of UTC, which gives midnight UTC.
    EXPECT_EQ(DDayItem::start(r.records[2]), 1767225600.0);            // 2026-01-01 00:00 UTC
    EXPECT_EQ(DDayItem::alertType(r.records[2]), DDayAlert::None);     // 45 minutes: no badge unit
    EXPECT_EQ(r.warnings.size(), 1u);
}
