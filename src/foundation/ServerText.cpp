#include "foundation/ServerText.h"

namespace pk {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `s` (shortest form, no
// surrogates, at most U+10FFFF), or 0.
size_t sequenceLength(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return 1;
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string ServerText::forDisplay(std::string_view text, Lines lines) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t n = sequenceLength(text);
        if (n == 0) {
            out += kReplacement;
            text.remove_prefix(1);
            continue;
        }
        const unsigned char b0 = static_cast<unsigned char>(text[0]);
        if (n == 1) {
            if (b0 == '\n' || b0 == '\t')
                out += lines == Lines::Keep ? static_cast<char>(b0) : ' ';
            else if (b0 >= 0x20 && b0 != 0x7F)
                out += static_cast<char>(b0);
        } else if (!(n == 2 && b0 == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0)) {
            out.append(text.substr(0, n));  // everything but the C1 controls U+0080..U+009F
        }
        text.remove_prefix(n);
    }
    return out;
}

}  // namespace pk
