#pragma once
// Sentences that carry values, as whole-sentence patterns of the string tables in the ICU
// message syntax, so that every language has its own word order and plural forms:
//   TextPattern::format("currency", "Last Update : {time}", {{"time", text}})
//   TextPattern::format("common", "{days, plural, one {# day} other {# days}}", {{"days", 3}})

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

namespace pk {

class TextPattern {
public:
    // A named value of a pattern: a number (plural rules, the language's digits) or a text.
    struct Arg {
        template <typename I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
        Arg(std::string n, I v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
        Arg(std::string n, double v) : name(std::move(n)), value(v) {}
        Arg(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
        Arg(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };
    // The text of `key` in `table` (looked up as Strings::tr does) filled with `args` under the
    // plural rules of the current language. A pattern that does not parse shows as it stands.
    static std::string format(const std::string& table, const std::string& key,
                              std::initializer_list<Arg> args);
    // Fills a pattern that is already looked up.
    static std::string fill(const std::string& pattern, std::initializer_list<Arg> args);
};

}  // namespace pk
