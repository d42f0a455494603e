// A server's text made fit for a terminal or a screen.
#include "foundation/ServerText.h"

#include <gtest/gtest.h>

using pk::ServerText;

TEST(ServerText, ControlsGoAndTextStays) {
    const struct {
        std::string in;
        std::string keep;  // Lines::Keep
        std::string join;  // Lines::Join
    } cases[] = {
        {"Hola", "Hola", "Hola"},
        {"été ∑ 😀 שלום", "été ∑ 😀 שלום", "été ∑ 😀 שלום"},
        {"two\nlines\tand a tab", "two\nlines\tand a tab", "two lines and a tab"},
        {"\x1b[2J\x1b]0;owned\x07red", "[2J]0;ownedred", "[2J]0;ownedred"},  // ESC, BEL
        {"a\rb\bc\x7f"
         "d",
         "abcd", "abcd"},  // CR, BS, DEL
        {std::string("nul\0x", 5), "nulx", "nulx"},
        {"C1 \xc2\x9b"
         "31m and NBSP \xc2\xa0",
         "C1 31m and NBSP \xc2\xa0", "C1 31m and NBSP \xc2\xa0"},
        // Not UTF-8: a lone 8-bit CSI byte, an overlong slash, a surrogate, a cut sequence.
        {"\x9b"
         "31m \xc0\xaf \xed\xa0\x80 \xe2\x82",
         "\xef\xbf\xbd"
         "31m \xef\xbf\xbd\xef\xbf\xbd "
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ServerText::forDisplay(c.in), c.keep);
        if (!c.join.empty()) EXPECT_EQ(ServerText::forDisplay(c.in, ServerText::Lines::Join), c.join);
    }
}
