// Random and hostile texts must end in a value or a CParserException: never a crash, a stack
// overflow or another exception type.
#include "numpad/CMathParser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using pk::CMathParser;
using pk::CParserException;

namespace {

enum class Outcome { Value, ParseError };

Outcome run(const std::string& text, std::string* message = nullptr) {
    CMathParser p;
    p.setExpression(text);
    try {
        p.evaluate();
        return Outcome::Value;
    } catch (const CParserException& e) {
        if (message) *message = e.message();
        return Outcome::ParseError;
    }
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(CMathParserFuzz, RandomTexts) {
    const std::string alphabet = "0123456789.,+-*/%^()[]{}<>=!&| EeXxPIMNAOSQRTULGF_\t";
    std::mt19937 rng(20240605);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    int values = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const std::size_t n = rng() % 40;
        for (std::size_t k = 0; k < n; ++k) text += alphabet[pick(rng)];
        if (run(text) == Outcome::Value) ++values;
    }
    EXPECT_GT(values, 0);  // the generator does reach valid texts
}

TEST(CMathParserFuzz, RandomBytes) {
    std::mt19937 rng(99);
    for (int i = 0; i < 2000; ++i) {
        std::string text(rng() % 64, '\0');
        for (char& c : text) c = static_cast<char>(rng() & 0xFF);
        run(text);
    }
}

TEST(CMathParserFuzz, HostileTexts) {
    const std::string hostile[] = {
        std::string(100000, '('),
        std::string(100000, ')'),
        repeat("(", 50000) + "1" + repeat(")", 50000),
        repeat("+", 100000),
        repeat("1+", 50000) + "1",
        repeat("-", 99999) + "1",
        repeat("(", 4000) + "1" + repeat(")", 4000),
        repeat("-(", 3000) + "1" + repeat(")", 3000),
        repeat("1+", 4000) + "1",
        repeat("1^", 4000) + "1",
        repeat("SIN(", 2000) + "1" + repeat(")", 2000),
        "MIN(" + repeat("1,", 4000) + "1)",
        "SUM(" + repeat("(1),", 3000) + "1)",
        repeat("[{(", 1000) + repeat(")}]", 1000),
        repeat("1E", 5000),
        repeat("9", 9000) + "E99999",
        std::string(9999, 'A') + "(1)",
        repeat("<>=", 3000),
        std::string(100000, 'x'),
    };
    for (const auto& text : hostile) {
        SCOPED_TRACE(text.substr(0, 20) + "... (" + std::to_string(text.size()) + " characters)");
        run(text);
    }
}

TEST(CMathParserFuzz, LimitsAreReportedAsErrors) {
    std::string message;
    EXPECT_EQ(run(repeat("1+", 50000) + "1", &message), Outcome::ParseError);
    EXPECT_EQ(message, "Expression is too long. Maximum possible expression length is 10000.");
    EXPECT_EQ(run(repeat("1+", 400) + "1", &message), Outcome::ParseError);
    EXPECT_EQ(message, "Expression is nested too deeply. Maximum possible nesting depth is 256.");
    EXPECT_EQ(run(repeat("1+", 200) + "1"), Outcome::Value);
    // Redundant brackets are not nesting: they are removed in place.
    EXPECT_EQ(run(repeat("(", 4000) + "1" + repeat(")", 4000)), Outcome::Value);
}
