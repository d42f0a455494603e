// The iCalendar reader and writer: folding, escaping and the limits on hostile input.
#include "formats/ICalendar.h"

#include <gtest/gtest.h>

using namespace pk;

namespace {

std::string wrap(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n";
}

std::string nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "BEGIN:X" + std::to_string(i) + "\r\n";
    return s;
}

}  // namespace

TEST(ICalendar, FoldsAt75OctetsWithoutSplittingCharactersAndReadsBack) {
    // 3-octet characters: a fold may not fall inside one.
    std::string title;
    for (int i = 0; i < 60; ++i) title += "\xE6\x97\xA5";
    title += "; a, b\\ c\nnext";
    ICalComponent cal{"VCALENDAR", {}, {}};
    ICalComponent ev{"VEVENT", {}, {}};
    ev.addText("SUMMARY", title);
    ev.add("DTSTART", "20260101", {{"VALUE", "DATE"}});
    cal.children.push_back(ev);
    const std::string text = ICalendar::serialize(cal);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        ASSERT_TRUE(ICalendar::isValidUtf8(text.substr(start, end - start)));
        start = end + 2;
    }
    const auto parsed = ICalendar::parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& back = parsed.calendars.at(0).children.at(0);
    EXPECT_EQ(ICalendar::unescapeText(back.property("SUMMARY")->value), title);
    EXPECT_EQ(*back.property("DTSTART")->param("VALUE"), "DATE");
}

TEST(ICalendar, HostileInputIsRefusedWithAMessage) {
    struct Case {
        std::string text;
        const char* error;  // a part of the message
    };
    const Case cases[] = {
        {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\n", "never ended"},
        {wrap("BEGIN:VEVENT\r\nEND:VTODO\r\n"), "closes BEGIN:VEVENT"},
        {wrap("BEGIN:VEVENT\r\nBEGIN:VALARM\r\nEND:VEVENT\r\n"), "closes BEGIN:VALARM"},
        {wrap("BEGIN:VEVENT\r\nSUMMARY:" + std::string(70000, 'a') + "\r\nEND:VEVENT\r\n"), "longer than"},
        {wrap("BEGIN:VEVENT\r\nSUMMARY:\xC3\x28\r\nEND:VEVENT\r\n"), "UTF-8"},
        {wrap("BEGIN:VEVENT\r\nSUMMARY:\xED\xA0\x80\r\nEND:VEVENT\r\n"), "UTF-8"},  // a surrogate
        {wrap("BEGIN:VEVENT\r\nSUMMARY x\r\nEND:VEVENT\r\n"), "missing ':'"},
        {wrap("BEGIN:VEVENT\r\nX;P=\"open:1\r\nEND:VEVENT\r\n"), "quoted"},
        {wrap("BEGIN:VEVENT\r\nSUMMARY:a\x01\r\nEND:VEVENT\r\n"), "control"},
        {" folded first\r\n", "continuation"},
        {"SUMMARY:x\r\n", "outside"},
        {"BEGIN:VEVENT\r\nEND:VEVENT\r\n", "outside a VCALENDAR"},
        {wrap("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"), "inside"},
        {wrap(nested(7)), "nested too deeply"},
        {"", "no VCALENDAR"},
    };
    for (const auto& c : cases) {
        const auto r = ICalendar::parse(c.text);
        EXPECT_FALSE(r.ok()) << c.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error << " / " << c.error;
        EXPECT_TRUE(r.calendars.empty());
    }
    std::string many;
    for (std::size_t i = 0; i <= ICalendar::kMaxEvents; ++i) many += "BEGIN:VEVENT\r\nEND:VEVENT\r\n";
    EXPECT_NE(ICalendar::parse(wrap(many)).error.find("more than 10000 events"), std::string::npos);
    EXPECT_NE(ICalendar::parse(std::string(ICalendar::kMaxBytes + 1, ' ')).error.find("larger than 4 MiB"),
              std::string::npos);
}

TEST(ICalendar, DatesAndDurations) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (const Case c : {Case{"20240229", true},
                         {"20230229", false},
                         {"20261301", false},
                         {"20260101T250000", false},
                         {"20260101T120000Z", true},
                         {"20260101T120000X", false},
                         {"2026-01-01", false},
                         {"20260101T1200", false}})
        EXPECT_EQ(ICalendar::parseDateTime(c.text).has_value(), c.ok) << c.text;
    const auto d = ICalendar::parseDuration("-P1W2DT3H4M5S");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->negative);
    EXPECT_EQ(d->weeks, 1);
    EXPECT_EQ(d->days, 2);
    EXPECT_EQ(d->seconds, 3 * 3600 + 4 * 60 + 5);
    for (const char* bad : {"P", "PT", "1D", "P1H", "PT1D", "P99999999D"})
        EXPECT_FALSE(ICalendar::parseDuration(bad)) << bad;
    EXPECT_FALSE(ICalendar::unescapeText("trailing\\"));
    EXPECT_FALSE(ICalendar::unescapeText("bad \\q"));
}
