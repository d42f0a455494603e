/*
 * Converts between iCalendar text and a tree of components, and between single values and their
 * text forms. Parsing joins folded lines, splits each into name, parameters and value, and uses a
 * stack of open components to build the tree; serializing walks the tree and folds each line
 * again. Property values stay raw in the tree, so callers decode them with the text, date and
 * duration functions, and writers must escape text before adding it.
 */
#include "formats/ICalendar.h"

#include "calendar/CalendarDay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace pk {

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    // The cast matters because toupper is undefined for negative char values, which UTF-8 bytes
    // can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

bool allDigits(std::string_view s) {
    // An empty string has to be refused here, as the loop alone would accept it.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Callers check for digits and pass at most six, so the value fits an int; the result of
// from_chars is not examined.
int number(std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::string lineError(std::size_t line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// Splits one unfolded content line into name, parameters and value.
std::optional<ICalProperty> parseContentLine(std::string_view line, std::string& why) {
    // One index moves through the line. For "DTSTART;VALUE=DATE:20260520" it stops at ';' with the
    // name DTSTART, reads VALUE=DATE, then stops at ':' and takes the rest as the value.
    ICalProperty p;
    std::size_t i = 0;
    while (i < line.size() && isNameChar(line[i])) ++i;
    if (i == 0) {
        why = "no property name";
        return std::nullopt;
    }
    p.name = upper(line.substr(0, i));
    while (i < line.size() && line[i] == ';') {
        ++i;
        const std::size_t nameStart = i;
        while (i < line.size() && isNameChar(line[i])) ++i;
        if (i == nameStart || i >= line.size() || line[i] != '=') {
            why = "malformed parameter";
            return std::nullopt;
        }
        std::string paramName = upper(line.substr(nameStart, i - nameStart));
        ++i;
        std::string value;
        // Only the first value of a list is kept; the rest are checked for shape.
        bool first = true;
        for (;;) {
            std::string one;
            // Inside quotes ';', ':' and ',' are plain characters, so the end is found by the
            // closing quote alone.
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    why = "unterminated quoted parameter";
                    return std::nullopt;
                }
                one = std::string(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t start = i;
                while (i < line.size() && line[i] != ';' && line[i] != ':' && line[i] != ',') {
                    if (line[i] == '"') {
                        why = "stray quote in parameter";
                        return std::nullopt;
                    }
                    ++i;
                }
                one = std::string(line.substr(start, i - start));
            }
            if (first) value = one;
            first = false;
            if (i < line.size() && line[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        p.params.emplace_back(std::move(paramName), std::move(value));
    }
    // Also catches text directly after a closing quote, as in X="a"b:1, where the index stops at
    // b.
    if (i >= line.size() || line[i] != ':') {
        why = "missing ':' after the property name";
        return std::nullopt;
    }
    p.value = std::string(line.substr(i + 1));
    return p;
}

}  // namespace

// Names are stored in upper case and compared exactly, so the argument must be upper case too. The
// pointer refers into this property and lasts only as long as params is unchanged.
const std::string* ICalProperty::param(std::string_view n) const {
    for (const auto& [k, v] : params)
        if (k == n) return &v;
    return nullptr;
}

// Gives the first match when a name occurs more than once; count tells whether there are others.
// Adding properties can invalidate the pointer.
const ICalProperty* ICalComponent::property(std::string_view n) const {
    for (const auto& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

std::size_t ICalComponent::count(std::string_view n) const {
    std::size_t c = 0;
    for (const auto& p : properties) c += p.name == n;
    return c;
}

// The value is stored as given, without escaping; free text belongs in addText. The returned
// reference can dangle after the next add, since the vector may reallocate.
ICalProperty& ICalComponent::add(std::string n, std::string value,
                                 std::vector<std::pair<std::string, std::string>> params) {
    properties.push_back({std::move(n), std::move(params), std::move(value)});
    return properties.back();
}

ICalProperty& ICalComponent::addText(std::string n, std::string_view text) {
    return add(std::move(n), ICalendar::escapeText(text));
}

// Takes the sequence length from the lead byte, gathers the code point from the continuation bytes
// and then checks its range. Overlong forms, surrogates and values above 0x10FFFF are refused.
bool ICalendar::isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence sits at i + extra, so this refuses text cut off in the
        // middle of a character before it is read.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point that needs 1, 2 or 3 extra bytes. C0 80 decodes to 0, which is below
        // 0x80, and is refused as overlong.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A physical line can't be handled when it is read, because the next one may continue it. The loop
// therefore collects a logical line and passes it to handle once a line without leading white
// space, or the end of the text, shows that it is complete.
ICalendar::Parsed ICalendar::parse(std::string_view text) {
    Parsed result;
    if (text.size() > kMaxBytes) {
        result.error = "the file is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
        return result;
    }
    if (!isValidUtf8(text)) {
        result.error = "the file is not valid UTF-8 text";
        return result;
    }
    // A byte order mark would otherwise stand before the first BEGIN and leave that line without a
    // property name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    // Open components, innermost last. A component moves into its parent, or into the result, only
    // at its END.
    std::vector<ICalComponent> stack;
    std::size_t events = 0;
    std::string logical;
    // Number of the physical line where the logical one began, so messages about a folded line
    // point to its start.
    std::size_t logicalLine = 0;
    std::size_t lineNo = 0;

    auto fail = [&](std::size_t line, const std::string& what) {
        result.calendars.clear();
        result.error = lineError(line, what);
        return result;
    };

    // Handles one complete unfolded line; returns false with result.error set on a fault.
    auto handle = [&](std::string_view line, std::size_t at) -> bool {
        if (line.empty()) return true;
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            // Bytes from 0x80 up pass, as the text is already known to be UTF-8.
            if ((u < 0x20 && c != '\t') || u == 0x7F) {
                result.error = lineError(at, "control character");
                return false;
            }
        }
        std::string why;
        auto prop = parseContentLine(line, why);
        if (!prop) {
            result.error = lineError(at, why);
            return false;
        }
        if (prop->name == "BEGIN") {
            const std::string name = upper(prop->value);
            if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar)) {
                result.error = lineError(at, "malformed BEGIN");
                return false;
            }
            if (stack.empty() && name != "VCALENDAR") {
                result.error = lineError(at, "BEGIN:" + name + " outside a VCALENDAR");
                return false;
            }
            // The VCALENDAR counts as a level, so with a limit of 6 the seventh nested BEGIN is
            // refused.
            if (static_cast<int>(stack.size()) >= kMaxDepth) {
                result.error = lineError(at, "components nested too deeply");
                return false;
            }
            if (name == "VCALENDAR" && !stack.empty()) {
                result.error = lineError(at, "VCALENDAR inside another component");
                return false;
            }
            // The count runs over all calendars in the input, and the short circuit raises it for
            // VEVENT only.
            if (name == "VEVENT" && ++events > kMaxEvents) {
                result.error = "more than " + std::to_string(kMaxEvents) + " events";
                return false;
            }
            stack.push_back(ICalComponent{name, {}, {}});
            return true;
        }
        if (prop->name == "END") {
            const std::string name = upper(prop->value);
            // END must name the innermost open component, so crossed pairs are refused instead of
            // being repaired.
            if (stack.empty() || stack.back().name != name) {
                result.error =
                    lineError(at, stack.empty() ? "END:" + name + " without BEGIN"
                                                : "END:" + name + " closes BEGIN:" + stack.back().name);
                return false;
            }
            // Moved out first because pop_back destroys the element, and the new back is then the
            // parent.
            ICalComponent done = std::move(stack.back());
            stack.pop_back();
            if (stack.empty())
                result.calendars.push_back(std::move(done));
            else
                stack.back().children.push_back(std::move(done));
            return true;
        }
        if (stack.empty()) {
            result.error = lineError(at, "content outside a VCALENDAR");
            return false;
        }
        stack.back().properties.push_back(std::move(*prop));
        return true;
    };

    std::size_t pos = 0;
    bool haveLogical = false;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        // The last line may lack a line break and then runs to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Must be set before the branch below, whose continue would otherwise read the same line
        // forever.
        pos = next;
        ++lineNo;
        if (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) {
            if (!haveLogical) return fail(lineNo, "continuation line without a line to continue");
            // Checked before appending, so the buffer never grows past the limit. The 1 is the
            // leading space or tab, which is dropped.
            if (logical.size() + raw.size() - 1 > kMaxLineBytes)
                return fail(logicalLine, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
            logical.append(raw.substr(1));
            continue;
        }
        // This line starts a new logical line, so the previous one is complete.
        if (haveLogical && !handle(logical, logicalLine)) {
            result.calendars.clear();
            return result;
        }
        if (raw.size() > kMaxLineBytes)
            return fail(lineNo, "line longer than " + std::to_string(kMaxLineBytes) + " bytes");
        logical.assign(raw);
        logicalLine = lineNo;
        haveLogical = true;
    }
    // No later line follows to trigger handling of the last logical line, so it is done here;
    // without this the final END would be lost.
    if (haveLogical && !handle(logical, logicalLine)) {
        result.calendars.clear();
        return result;
    }
    if (!stack.empty()) return fail(lineNo, "BEGIN:" + stack.back().name + " is never ended");
    // Reached with empty input or blank lines alone, as any other content has either opened a
    // calendar or failed by now.
    if (result.calendars.empty()) {
        result.error = "no VCALENDAR in the file";
        return result;
    }
    return result;
}

// Copies whole characters and breaks before one that would pass 75 octets. With 74 octets used, a
// three-byte character goes to the next line.
std::string ICalendar::foldLine(std::string_view line) {
    std::string out;
    std::size_t width = 0;  // octets on the current physical line
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // Clamps the length when the text ends inside a sequence.
        len = std::min(len, line.size() - i);
        if (width + len > 75) {
            out += "\r\n ";
            // The space that starts a continuation line counts towards its 75 octets, leaving 74
            // for content.
            width = 1;
        }
        out.append(line.substr(i, len));
        width += len;
        i += len;
    }
    out += "\r\n";
    return out;
}

// Writes the component's own properties first, then its children by recursion, so the order within
// each list is kept but the two are not interleaved.
std::string ICalendar::serialize(const ICalComponent& component) {
    std::string out = foldLine("BEGIN:" + component.name);
    for (const auto& p : component.properties) {
        std::string line = p.name;
        for (const auto& [k, v] : p.params) {
            line += ";" + k + "=";
            // Without quotes, parseContentLine would end the value at any of these characters.
            const bool quote = v.find_first_of(":;,") != std::string::npos;
            line += quote ? "\"" + v + "\"" : v;
        }
        line += ":" + p.value;
        out += foldLine(line);
    }
    for (const auto& child : component.children) out += serialize(child);
    out += foldLine("END:" + component.name);
    return out;
}

std::string ICalendar::escapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            // Skips the LF of a CRLF pair so that it gives one \n; a lone CR gives one as well.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
            break;
        default:
            // Other control characters cannot be written in a content line.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                out += ' ';
            else
                out += c;
        }
    }
    return out;
}

// Reverses escapeText for its escapes and also accepts \N. An unknown escape, or a backslash at
// the end, fails the whole text.
std::optional<std::string> ICalendar::unescapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case ';':
            out += ';';
            break;
        case ',':
            out += ',';
            break;
        case 'n':
        case 'N':
            out += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Accepts three shapes by length: 8 for 20260101, 15 for 20260101T090000 and 16 with a final Z.
// The fixed positions below rely on those lengths being checked first.
std::optional<ICalDateTime> ICalendar::parseDateTime(std::string_view text) {
    ICalDateTime dt;
    if (text.size() < 8 || !allDigits(text.substr(0, 8))) return std::nullopt;
    dt.year = number(text.substr(0, 4));
    dt.month = number(text.substr(4, 2));
    dt.day = number(text.substr(6, 2));
    if (dt.year < 1 || !CalendarDay::isValid(dt.year, dt.month, dt.day)) return std::nullopt;
    if (text.size() == 8) return dt;
    if (text.size() != 15 && text.size() != 16) return std::nullopt;
    if (text[8] != 'T' || !allDigits(text.substr(9, 6))) return std::nullopt;
    if (text.size() == 16) {
        if (text[15] != 'Z') return std::nullopt;
        dt.utc = true;
    }
    dt.hour = number(text.substr(9, 2));
    dt.minute = number(text.substr(11, 2));
    dt.second = number(text.substr(13, 2));
    // Second 60 is let through for leap seconds, so callers can receive it.
    if (dt.hour > 23 || dt.minute > 59 || dt.second > 60) return std::nullopt;
    dt.hasTime = true;
    return dt;
}

std::string ICalendar::formatDate(int year, int month, int day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    return buf;
}

std::string ICalendar::formatDateTime(int year, int month, int day, int hour, int minute, int second,
                                      bool utc) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02d%s", year, month, day, hour, minute, second,
                  utc ? "Z" : "");
    return buf;
}

// Splits the instant into a day number and the seconds within that day, rounding down so that the
// seconds are never negative.
std::string ICalendar::utcStamp(double seconds) {
    const auto utc = static_cast<std::int64_t>(std::floor(seconds));
    // Plain division rounds towards zero, which is wrong before 1970. For -1 this gives day -1 and
    // 86399 seconds, that is 23:59:59.
    const std::int64_t days = utc >= 0 ? utc / 86400 : (utc - 86399) / 86400;
    const CalendarDay day = CalendarDay::fromDayNumber(days);
    const std::int64_t secs = utc - days * 86400;
    return formatDateTime(day.year, day.month, day.day, static_cast<int>(secs / 3600),
                          static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60), true);
}

// Reads a sign, P, then number and unit pairs, with hours, minutes and seconds summed into
// seconds. "-PT45M" gives negative with 2700 seconds; "-P60D" gives negative with 60 days. The
// numbers stay positive and the sign is kept apart.
std::optional<ICalDuration> ICalendar::parseDuration(std::string_view text) {
    ICalDuration d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    if (i >= text.size() || text[i] != 'P') return std::nullopt;
    ++i;
    bool inTime = false, any = false;
    while (i < text.size()) {
        if (text[i] == 'T') {
            if (inTime) return std::nullopt;
            inTime = true;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // Refuses a unit without a number, a number without a unit, and more than six digits,
        // which keeps number and the products below in range.
        if (i == start || i - start > 6 || i >= text.size()) return std::nullopt;
        const long long n = number(text.substr(start, i - start));
        const char unit = text[i++];
        any = true;
        // Units depend on the side of T they stand on, so M means minutes after it and is refused
        // before it.
        if (!inTime && unit == 'W')
            d.weeks = n;
        else if (!inTime && unit == 'D')
            d.days = n;
        else if (inTime && unit == 'H')
            d.seconds += n * 3600;
        else if (inTime && unit == 'M')
            d.seconds += n * 60;
        else if (inTime && unit == 'S')
            d.seconds += n;
        else
            return std::nullopt;
    }
    // "P" and "PT" hold no amount and are refused.
    if (!any) return std::nullopt;
    return d;
}

// Multiplication wraps at 64 bits, which is well defined for unsigned values. Any change to the
// constants or the output format would change the UIDs built from it, and a later import would no
// longer match earlier events.
std::string ICalendar::stableHash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    // Reading bytes as unsigned keeps the result the same where char is signed and where it is
    // not.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace pk
