#include "platform/MimeMessage.h"

#include <algorithm>
#include <cstring>

namespace pk {

namespace {

// Encoded words carry at most this many bytes of text: "=?UTF-8?B?" + 56 base64 characters +
// "?=" is 68 characters, so "Subject: " and one word stay within 78.
constexpr size_t kWordBytes = 42;
// Longest header line the writer makes from a caller's text (addresses aside).
constexpr size_t kLineLimit = 78;
// Characters of an extended parameter value per numbered section.
constexpr size_t kSectionChars = 60;

bool printableAscii(unsigned char c) { return c >= 0x20 && c < 0x7F; }
// Letters and digits of ASCII whatever the locale says of other bytes.
bool asciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}
bool inSet(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }
bool control(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool allPrintable(const std::string& s) {
    for (unsigned char c : s)
        if (!printableAscii(c)) return false;
    return true;
}

// A header holds one line of text: control characters of a subject or a display name become
// spaces before the text is encoded.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (control(static_cast<unsigned char>(c))) c = ' ';
    return s;
}

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// An encoded word per piece of at most kWordBytes bytes, cut between UTF-8 sequences, the words
// on folded lines.
std::string encodedWords(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = std::min(text.size(), pos + kWordBytes);
        // Back up to the start of a sequence (a continuation byte is 10xxxxxx); a run of
        // continuation bytes longer than a word is cut where it is.
        size_t cut = end;
        while (cut > pos && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut > pos) end = cut;
        if (!out.empty()) out += "\r\n ";
        const std::string piece = text.substr(pos, end - pos);
        std::string b64 = MimeMessage::base64Lines(Bytes(piece.begin(), piece.end()));
        b64.erase(b64.find_last_not_of("\r\n") + 1);
        out += "=?UTF-8?B?" + b64 + "?=";
        pos = end;
    }
    return out;
}

// A name that may stand in a phrase as it is (atext and spaces).
bool plainPhrase(const std::string& s) {
    static const char* const specials = "!#$%&'*+-/=?^_`{|}~ ";
    if (s.find("=?") != std::string::npos) return false;
    for (unsigned char c : s)
        if (!asciiAlnum(c) && !inSet(specials, c)) return false;
    return true;
}

// A file name that may stand as a quoted parameter value as it is.
bool plainParameter(const std::string& s) {
    if (s.size() > kSectionChars) return false;
    for (unsigned char c : s)
        if (!printableAscii(c) || c == '"' || c == '\\') return false;
    return s.find("=?") == std::string::npos;
}

bool attributeChar(unsigned char c) { return asciiAlnum(c) || inSet("!#$&+-.^_`|~", c); }

bool tokenChar(unsigned char c) { return asciiAlnum(c) || inSet("!#$%&'*+-.^_`|~", c); }

// "type/subtype" with token characters only, else the generic type.
std::string safeMimeType(const std::string& type) {
    const size_t slash = type.find('/');
    bool ok = slash != std::string::npos && slash > 0 && slash + 1 < type.size() && type.size() <= 127;
    for (size_t i = 0; ok && i < type.size(); ++i)
        ok = i == slash || tokenChar(static_cast<unsigned char>(type[i]));
    return ok ? type : "application/octet-stream";
}

bool validBoundary(const std::string& b) {
    if (b.empty() || b.size() > 70) return false;
    for (unsigned char c : b)
        if (!asciiAlnum(c) && !inSet("'()+_,-./:=?", c)) return false;
    return true;
}

}  // namespace

std::string MimeMessage::base64Lines(const Bytes& data) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t lineLength = 0;
    for (size_t i = 0; i < data.size(); i += 3) {
        const unsigned n = (unsigned(data[i]) << 16) |
                           (i + 1 < data.size() ? unsigned(data[i + 1]) << 8 : 0) |
                           (i + 2 < data.size() ? unsigned(data[i + 2]) : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < data.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? alphabet[n & 63] : '=';
        lineLength += 4;
        if (lineLength == 76) {
            out += "\r\n";
            lineLength = 0;
        }
    }
    if (lineLength) out += "\r\n";
    return out;
}

std::string MimeMessage::headerText(const std::string& original, size_t nameLength) {
    const std::string text = oneLine(original);
    if (allPrintable(text) && text.find("=?") == std::string::npos &&
        nameLength + 2 + text.size() <= kLineLimit)
        return text;
    return encodedWords(text);
}

std::optional<std::string> MimeMessage::mailbox(const std::string& recipient, std::string& error) {
    const std::string s = trimmed(recipient);
    std::string display, address = s;
    const size_t open = s.rfind('<');
    if (!s.empty() && s.back() == '>' && open != std::string::npos) {
        address = s.substr(open + 1, s.size() - open - 2);
        display = trimmed(s.substr(0, open));
        if (display.size() >= 2 && display.front() == '"' && display.back() == '"') {
            std::string unquoted;
            for (size_t i = 1; i + 1 < display.size(); ++i) {
                if (display[i] == '\\' && i + 2 < display.size()) ++i;
                unquoted += display[i];
            }
            display = unquoted;
        }
    }
    if (address.empty()) {
        error = "a recipient has no address";
        return std::nullopt;
    }
    for (unsigned char c : address) {
        if (control(c)) {
            error = "a recipient's address holds a control character";
            return std::nullopt;
        }
        if (c == ' ' || inSet("<>()[],;:\\\"", c)) {
            error = "a recipient's address holds white space or a character that ends an address";
            return std::nullopt;
        }
    }
    const size_t at = address.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size()) {
        error = "a recipient is not an e-mail address";
        return std::nullopt;
    }
    if (address.size() > kMaxAddressLength) {
        error = "a recipient's address is too long";
        return std::nullopt;
    }
    display = trimmed(oneLine(display));
    if (display.empty()) return address;
    std::string phrase;
    if (plainPhrase(display)) {
        phrase = display;
    } else if (allPrintable(display) && display.find("=?") == std::string::npos) {
        phrase = "\"";
        for (char c : display) {
            if (c == '"' || c == '\\') phrase += '\\';
            phrase += c;
        }
        phrase += "\"";
    } else {
        phrase = encodedWords(display);
    }
    return phrase + " <" + address + ">";
}

std::string MimeMessage::parameter(const std::string& name, const std::string& value) {
    if (value.empty()) return {};
    if (plainParameter(value)) return ";\r\n " + name + "=\"" + value + "\"";
    // The extended form: the UTF-8 bytes, percent-encoded where they are not attribute characters.
    std::string encoded;
    for (unsigned char c : value) {
        if (attributeChar(c)) {
            encoded += static_cast<char>(c);
        } else {
            static const char* const hex = "0123456789ABCDEF";
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    if (encoded.size() <= kSectionChars) return ";\r\n " + name + "*=UTF-8''" + encoded;
    std::string out;
    size_t pos = 0;
    for (int section = 0; pos < encoded.size(); ++section) {
        size_t end = std::min(encoded.size(), pos + kSectionChars);
        // Never cut inside "%XX".
        if (end < encoded.size()) {
            if (encoded[end - 1] == '%')
                end -= 1;
            else if (end >= 2 && encoded[end - 2] == '%')
                end -= 2;
        }
        out += ";\r\n " + name + "*" + std::to_string(section) + "*=" + (section == 0 ? "UTF-8''" : "") +
               encoded.substr(pos, end - pos);
        pos = end;
    }
    return out;
}

MimeMessageText MimeMessage::write(const MailMessage& mail, const std::string& boundary) {
    if (!validBoundary(boundary)) return {{}, "the part boundary is not valid"};
    std::string m;
    m += "MIME-Version: 1.0\r\n";
    m += "X-Unsent: 1\r\n";
    if (!mail.recipients.empty()) {
        std::string to;
        for (const auto& r : mail.recipients) {
            std::string error;
            auto box = mailbox(r, error);
            if (!box) return {{}, error};
            to += (to.empty() ? "" : ",\r\n ") + *box;
        }
        m += "To: " + to + "\r\n";
    }
    m += "Subject: " + headerText(mail.subject, 7) + "\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    m += std::string("Content-Type: ") + (mail.bodyIsHtml ? "text/html" : "text/plain") +
         "; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(Bytes(mail.body.begin(), mail.body.end()));
    for (const auto& a : mail.attachments) {
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + safeMimeType(a.mimeType) + parameter("name", a.fileName) + "\r\n";
        m += "Content-Disposition: attachment" + parameter("filename", a.fileName) + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64Lines(a.data);
    }
    m += "--" + boundary + "--\r\n";
    return {m, {}};
}

}  // namespace pk
