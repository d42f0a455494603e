// Comma-separated values: quoting both ways and what the reader refuses.
#include "formats/Csv.h"

#include <gtest/gtest.h>

using namespace pk;

TEST(Csv, QuotedFieldsReadBackAsWritten) {
    const Csv::Row header = {"a", "b", "c"};
    // One field for each reason to quote: a comma, a quote and a line break.
    const Csv::Row tricky = {"one, two", "say \"hi\"", "line\r\nbreak"};
    const std::string text = Csv::row(header) + Csv::row(tricky) + Csv::row({"1", "", "3"});
    EXPECT_EQ(Csv::row(tricky), "\"one, two\",\"say \"\"hi\"\"\",\"line\r\nbreak\"\r\n");
    const auto p = Csv::parse(text);
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[1], tricky);
    EXPECT_EQ(p.rows[2], (Csv::Row{"1", "", "3"}));
    // LF line ends and a missing final line end are read too.
    EXPECT_EQ(Csv::parse("a,b\n1,2").rows.size(), 2u);
}

TEST(Csv, HostileInputIsRefusedWithAMessage) {
    struct Case {
        std::string text;
        const char* error;
    };
    std::string many = "a\r\n";
    // With <= the loop adds 10001 rows after the header, one past the limit. At 3 bytes a row the
    // text is about 30 KB, far below kMaxBytes, so the row check is what refuses it.
    for (std::size_t i = 0; i <= Csv::kMaxRows; ++i) many += "1\r\n";
    const Case cases[] = {
        {"a,b\r\n\"open,2\r\n", "never closed"},
        {"a,b\r\n1\"x,2\r\n", "quote inside"},
        {"a,b\r\n\"x\"y,2\r\n", "after a closing quote"},
        {"a,b\r\n1,2,3\r\n", "as many fields"},
        {"a,b\r\n1\r\n", "as many fields"},
        {"a,b\r\n\xFF,2\r\n", "UTF-8"},
        {"", "empty"},
        {many, "more than 10000 rows"},
        {std::string(Csv::kMaxBytes + 1, 'x'), "larger than"},
    };
    for (const auto& c : cases) {
        const auto p = Csv::parse(c.text);
        EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error << " / " << c.error;
        // The rows must be gone as well, even where the header was read before the failure, so a
        // caller cannot mistake half a file for a result.
        EXPECT_TRUE(p.rows.empty());
    }
}
