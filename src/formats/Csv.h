#pragma once
// Comma-separated values as RFC 4180 writes them: CRLF line ends, fields quoted when they hold
// a comma, a quote or a line break, quotes doubled inside quotes. The reader is strict and
// bounded: a size limit, a row limit, a field-count check against the header, no stray quotes,
// valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

class Csv {
public:
    using Row = std::vector<std::string>;
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr std::size_t kMaxRows = 10000;

    static std::string row(const Row& fields);

    struct Parsed {
        std::vector<Row> rows;  // the header first
        std::string error;      // empty when parsing succeeded
        bool ok() const { return error.empty(); }
    };
    // Every row must have as many fields as the header.
    static Parsed parse(std::string_view text);
};

}  // namespace pk
