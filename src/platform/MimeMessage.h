#pragma once
// A composed mail as a MIME message (the ".eml" file a mail program opens): headers, the body and
// each attachment in base64.
//
// Nothing the caller passes reaches a header as it is: a subject or a recipient's display name
// is one line (its control characters become spaces) and, when it is not plain printable ASCII,
// goes as RFC 2047 encoded words (folded to short lines); an
// attachment's file name that is not a plain name goes as an RFC 2231 parameter, a MIME type that
// is not type/subtype becomes "application/octet-stream". So no line break, quote or semicolon of
// the caller's text can add a header or a parameter. An address that holds a control character,
// white space or a character that would end it is refused with a clear error; nothing is written
// then.

#include "platform/HostServices.h"

#include <optional>
#include <string>

namespace pk {

struct MimeMessageText {
    std::string text;   // the whole message, CRLF line ends; empty when refused
    std::string error;  // why the message was refused; names no address
    bool ok() const { return error.empty(); }
};

class MimeMessage {
public:
    static constexpr size_t kMaxAddressLength = 254;

    // The message with the given part boundary (the caller makes it unique).
    static MimeMessageText write(const MailMessage& mail, const std::string& boundary);

    // ---- the pieces, for the tests -----------------------------------------------------------
    // `text` as an unstructured header value after a header name of `nameLength` characters and
    // ": ": as it is when it is short printable ASCII, else encoded words on folded lines.
    static std::string headerText(const std::string& text, size_t nameLength);
    // One recipient ("name@example.org" or "Display Name <name@example.org>") as a mailbox of the
    // "To" header, or nullopt with `error` set.
    static std::optional<std::string> mailbox(const std::string& recipient, std::string& error);
    // The parameter `name` (filename, name) with `value`: quoted when it is a plain name, else in
    // the extended form, split into numbered sections when long. Starts with ";" and a folded
    // line; empty for an empty value.
    static std::string parameter(const std::string& name, const std::string& value);
    static std::string base64Lines(const Bytes& data);
};

}  // namespace pk
