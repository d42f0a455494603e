#pragma once
// Test helpers: a holiday list as text, one line per entry, so that a whole list can be
// compared with the expected one and a difference shows as the lines that differ.
//   "YYYY-MM-DD<TAB>title[<TAB>original day]", "-<TAB>title" for a notice entry.

#include "calendar/HolidayCountry.h"
#include "calendar/NationalHolidays.h"

#include <gtest/gtest.h>

#include <string>

namespace pk::test {

inline std::string render(const HolidayList& list) {
    std::string out;
    for (const auto& e : list) {
        out += e.date ? e.date->isoString() : "-";
        out += "\t" + e.title;
        if (e.originalDate) out += "\t" + e.originalDate->isoString();
        out += "\n";
    }
    return out;
}

// Expected lists are written one entry a line, indented, with " | " between the fields. Only
// the first " | " and one before a trailing original day separate fields, so that a title may
// itself hold " | ".
inline std::string expected(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        line.erase(0, line.find_first_not_of(' '));  // the indentation (or an empty line)
        if (line.empty()) continue;
        if (auto first = line.find(" | "); first != std::string::npos) line.replace(first, 3, "\t");
        // " | YYYY-MM-DD" at the end: the original day
        constexpr std::size_t kTail = 13;
        if (line.size() > kTail && line.compare(line.size() - kTail, 3, " | ") == 0 &&
            line.find_first_not_of("0123456789-", line.size() - 10) == std::string::npos)
            line.replace(line.size() - kTail, 3, "\t");
        out += line + "\n";
    }
    return out;
}

// The list of the country with that code in that year, as text.
inline std::string listOf(const char* code, int year) {
    int index = HolidayCountry::indexOfCode(code);
    EXPECT_GE(index, 0) << code;
    auto list = NationalHolidays::holidaysForIndexOfCountry(index, year);
    EXPECT_TRUE(list.has_value()) << code << " " << year;
    return list ? render(*list) : "<none>";
}

}  // namespace pk::test
