#pragma once
// A small, strict iCalendar (text/calendar) reader and writer.
//
// Reading: the whole input is checked first (size, UTF-8), then split into lines (CRLF, or LF
// alone), unfolded (a line starting with a space or a tab continues the previous one) and parsed
// into nested components. Every limit is checked before anything is kept: the input size, the
// length of one unfolded line, the nesting depth and the number of events. Any fault gives a
// message naming the line; nothing partial is returned.
//
// Writing: lines end in CRLF and are folded at 75 octets without splitting a UTF-8 sequence;
// text values are escaped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pk {

struct ICalProperty {
    std::string name;                                         // upper case
    std::vector<std::pair<std::string, std::string>> params;  // names upper case, values unquoted
    std::string value;                                        // as written (not unescaped)

    const std::string* param(std::string_view name) const;
};

struct ICalComponent {
    std::string name;  // upper case: "VCALENDAR", "VEVENT", "VALARM", ...
    std::vector<ICalProperty> properties;
    std::vector<ICalComponent> children;

    const ICalProperty* property(std::string_view name) const;
    std::size_t count(std::string_view name) const;
    // Adding for writers.
    ICalProperty& add(std::string name, std::string value,
                      std::vector<std::pair<std::string, std::string>> params = {});
    ICalProperty& addText(std::string name, std::string_view text);
};

// A date or a date with a time as iCalendar writes them.
struct ICalDateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    bool hasTime = false;  // DATE-TIME rather than DATE
    bool utc = false;      // trailing "Z"
};

// A duration (RFC 5545 3.3.6), as a signed number of weeks, days and seconds.
struct ICalDuration {
    bool negative = false;
    long long weeks = 0, days = 0, seconds = 0;
};

class ICalendar {
public:
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr std::size_t kMaxLineBytes = 64u << 10;
    static constexpr std::size_t kMaxEvents = 10000;
    static constexpr int kMaxDepth = 6;

    struct Parsed {
        std::vector<ICalComponent> calendars;  // the top-level VCALENDAR objects
        std::string error;                     // empty when parsing succeeded
        bool ok() const { return error.empty(); }
    };
    static Parsed parse(std::string_view text);

    // The component with BEGIN/END lines, every line folded and CRLF-terminated.
    static std::string serialize(const ICalComponent& component);
    // One content line folded at 75 octets (continuation lines begin with a space), with CRLF.
    static std::string foldLine(std::string_view line);

    static std::string escapeText(std::string_view text);
    // Nullopt for a stray backslash.
    static std::optional<std::string> unescapeText(std::string_view text);
    // A short digest for UIDs (FNV-1a, 64 bits, as 16 hex digits): stable across builds and
    // platforms, so an exported event keeps its UID.
    static std::string stableHash(std::string_view text);

    static std::optional<ICalDateTime> parseDateTime(std::string_view text);
    static std::string formatDate(int year, int month, int day);
    static std::string formatDateTime(int year, int month, int day, int hour, int minute, int second,
                                      bool utc);
    static std::optional<ICalDuration> parseDuration(std::string_view text);
    // The UTC date-time of an instant (seconds since 1970-01-01 UTC), as DTSTAMP takes it.
    static std::string utcStamp(double seconds);

    static bool isValidUtf8(std::string_view text);
};

}  // namespace pk
