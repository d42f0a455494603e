/*
 * Turns rows of strings into CSV lines, and reads CSV text back into rows or into an error without
 * rows. The writer quotes a field when its content calls for it. The reader checks size and
 * encoding first, then walks the text with one index, building the current field and row until a
 * line end or the end of the text hands the row over for its field count check. The first problem
 * stops the parse.
 */
#include "formats/Csv.h"

#include "formats/ICalendar.h"

namespace pk {

std::string Csv::row(const Row& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        const std::string& f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

Csv::Parsed Csv::parse(std::string_view text) {
    Parsed p;
    if (text.size() > kMaxBytes) {
        p.error = "the file is larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
        return p;
    }
    if (!ICalendar::isValidUtf8(text)) {
        p.error = "the file is not valid UTF-8 text";
        return p;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t line = 1, i = 0;
    Row current;
    std::string field;
    // Drops the rows read so far, so a refused text leaves no partial result beside the error.
    auto fail = [&](const std::string& what) {
        p.rows.clear();
        p.error = "line " + std::to_string(line) + ": " + what;
        return p;
    };
    // Returns false when the field count differs from that of the first stored row, which acts as
    // the header. The clear() calls are needed because a moved-from string or vector has an
    // unspecified value, and both are filled again for the next row.
    auto endRow = [&]() -> bool {
        current.push_back(std::move(field));
        field.clear();
        if (!(current.size() == 1 && current[0].empty())) {  // blank lines are skipped
            if (!p.rows.empty() && current.size() != p.rows[0].size()) return false;
            p.rows.push_back(std::move(current));
        }
        current.clear();
        return true;
    };
    while (i < text.size()) {
        char c = text[i];
        if (c == '"' && field.empty()) {
            ++i;
            for (;;) {
                if (i >= text.size()) return fail("a quoted field is never closed");
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                return fail("text after a closing quote");
            continue;
        }
        if (c == '"') return fail("a quote inside an unquoted field");
        if (c == ',') {
            current.push_back(std::move(field));
            field.clear();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            if (!endRow()) return fail("the row has not as many fields as the header");
            if (p.rows.size() > kMaxRows + 1) return fail("more than " + std::to_string(kMaxRows) + " rows");
            ++line;
            continue;
        }
        field += c;
        ++i;
    }
    if (!field.empty() || !current.empty())
        if (!endRow()) return fail("the row has not as many fields as the header");
    // The last row may have been added just above, past the check inside the loop. The extra 1
    // leaves room for the header.
    if (p.rows.size() > kMaxRows + 1) return fail("more than " + std::to_string(kMaxRows) + " rows");
    if (p.rows.empty()) {
        p.error = "the file is empty";
        return p;
    }
    return p;
}

}  // namespace pk
