#pragma once
// Text that a server sent (a translation, a service's error explanation, a list's names) made
// fit to show: on a terminal an escape sequence in it would be obeyed, and on a screen a
// control character shows as a box. Everything shown of a server's text passes through here.

#include <string>
#include <string_view>

namespace pk {

class ServerText {
public:
    enum class Lines {
        Keep,  // newlines and tabs stay (a translation of several lines)
        Join,  // newlines and tabs become spaces (a name, a line of a diagnostic)
    };

    // The text without C0 controls (ESC among them), DEL and C1 controls (U+0080..U+009F);
    // carriage returns go too. Bytes that are not UTF-8 become U+FFFD, so no terminal reads
    // a stray byte as the start of a control sequence.
    static std::string forDisplay(std::string_view text, Lines lines = Lines::Keep);
};

}  // namespace pk
