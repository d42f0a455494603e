// The composed mail's headers: hostile subjects, display names, addresses, file names and types
// never add a header or a parameter; refused addresses say why; and a mail parser reads back
// exactly the headers, names and attachments written.
#include "platform/MimeMessage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace pk;

namespace {

// The header names of a header block, with folded lines joined; fails on a bare CR or LF and on
// a line longer than the limit of the message format.
std::vector<std::string> headerNames(const std::string& block) {
    // Splits on CRLF only, so a lone CR or LF stays inside a line and is caught by the check on
    // it. The checks are EXPECTs, so the walk goes on and the caller still gets the names.
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos < block.size()) {
        const size_t end = block.find("\r\n", pos);
        // The last line has no CRLF, because parse() cuts the block just before the blank line.
        const std::string line = block.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line break in: " << line;
        EXPECT_LE(line.size(), 998u);
        // A line that starts with a space or tab continues the header before it. Text that
        // smuggled in a line break without such a space would show up here as an extra name.
        if (!line.empty() && line[0] != ' ' && line[0] != '\t')
            names.push_back(line.substr(0, line.find(':')));
        if (end == std::string::npos) break;
        pos = end + 2;
    }
    return names;
}

struct Parts {
    std::vector<std::string> top;                 // the message's headers
    std::vector<std::vector<std::string>> parts;  // each part's headers
};

// Cuts a message into header blocks: the top one ends at the first blank line, and each delimiter
// line opens a part whose headers run to the next blank line. Contents are not looked at.
Parts parse(const std::string& m, const std::string& boundary) {
    Parts out;
    const size_t headEnd = m.find("\r\n\r\n");
    EXPECT_NE(headEnd, std::string::npos);
    out.top = headerNames(m.substr(0, headEnd));
    // The leading CRLF ties the boundary to the start of a line, and the trailing one keeps the
    // closing "--BOUNDARY--" from counting as a part. When a body is empty, the leading CRLF is
    // the end of the blank line after its headers.
    const std::string delimiter = "\r\n--" + boundary + "\r\n";
    for (size_t p = m.find(delimiter); p != std::string::npos; p = m.find(delimiter, p + 1)) {
        const size_t start = p + delimiter.size();
        out.parts.push_back(headerNames(m.substr(start, m.find("\r\n\r\n", start) - start)));
    }
    return out;
}

// The lists are compared as whole vectors, so the order in which write() puts out the headers
// matters as well as their names.
const std::vector<std::string> kTop = {"MIME-Version", "X-Unsent", "To", "Subject", "Content-Type"};
const std::vector<std::string> kBody = {"Content-Type", "Content-Transfer-Encoding"};
const std::vector<std::string> kAttachment = {"Content-Type", "Content-Disposition",
                                              "Content-Transfer-Encoding"};

}  // namespace

TEST(MimeMessage, HostileTextsAddNoHeaderOrParameter) {
    struct Case {
        const char* what;
        MailMessage mail;
        const char* expect;  // a piece of the message that must be there
    };
    // With the "Ü" in front this encodes to 6 + 200 = 206 characters, which parameter() splits
    // into sections of 60, 60, 60 and 26.
    const std::string longName(200, 'n');
    // In a subject or display name CR and LF become one space each, hence the double space before
    // "Bcc:". The 120-byte subject makes words of 42, 42 and 36 bytes, so a fold must appear
    // between them. Text already holding "=?" is encoded again, or a mail program would decode it
    // into something the caller did not write.
    const std::vector<Case> cases = {
        {"subject with a header",
         {"Hi\r\nBcc: evil@example.org", "", false, {"a@example.org"}, {}},
         "Subject: Hi  Bcc: evil@example.org\r\n"},
        {"subject with a header in UTF-8",
         {"Zahlung\r\nBcc: ä", "", false, {"a@example.org"}, {}},
         "Subject: =?UTF-8?B?WmFobHVuZyAgQmNjOiDDpA==?=\r\n"},
        {"long subject", {std::string(120, 's'), "", false, {"a@example.org"}, {}}, "?=\r\n =?UTF-8?B?"},
        {"subject that looks encoded",
         {"=?UTF-8?B?QmNjOg==?=", "", false, {"a@example.org"}, {}},
         "Subject: =?UTF-8?B?PT9VVEYtOD9CP1FtTmpPZz09Pz0=?="},
        {"display name with a header",
         {"s", "", false, {"Evil\r\nBcc: x@example.org <a@example.org>"}, {}},
         "To: \"Evil  Bcc: x@example.org\" <a@example.org>"},
        {"display name with a comma",
         {"s", "", false, {"\"Doe, John\" <j@example.org>"}, {}},
         "To: \"Doe, John\" <j@example.org>"},
        {"display name in UTF-8",
         {"s", "", false, {"Jörg <j@example.org>", "b@example.org"}, {}},
         "To: =?UTF-8?B?SsO2cmc=?= <j@example.org>,\r\n b@example.org"},
        {"file name with a header",
         {"s", "", false, {}, {{Bytes{'x'}, "text/plain", "a.txt\"\r\nContent-Type: text/html"}}},
         "filename*=UTF-8''a.txt%22%0D%0AContent-Type%3A%20text%2Fhtml"},
        {"file name in UTF-8",
         {"s", "", false, {}, {{Bytes{'x'}, "text/plain", "Zeitplan März.txt"}}},
         "name*=UTF-8''Zeitplan%20M%C3%A4rz.txt"},
        {"long file name",
         {"s", "", false, {}, {{Bytes{'x'}, "text/plain", "Ü" + longName}}},
         "filename*0*=UTF-8''%C3%9C"},
        {"type with a header",
         {"s", "", false, {}, {{Bytes{'x'}, "text/plain\r\nX-Evil: 1", "a.txt"}}},
         "Content-Type: application/octet-stream;\r\n name=\"a.txt\""},
        {"plain report",
         {"Loan", "", false, {}, {{Bytes{'x'}, "image/jpg", "LoanSchedule"}}},
         "Content-Disposition: attachment;\r\n filename=\"LoanSchedule\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed boundary cannot collide with the contents, since they go out in base64, whose
        // alphabet has no '-'.
        const MimeMessageText m = MimeMessage::write(c.mail, "BOUNDARY");
        ASSERT_TRUE(m.ok()) << m.error;
        EXPECT_NE(m.text.find(c.expect), std::string::npos) << m.text;
        const Parts p = parse(m.text, "BOUNDARY");
        std::vector<std::string> top = kTop;
        // write() leaves out "To" when there are no recipients; it is the third name in kTop.
        if (c.mail.recipients.empty()) top.erase(top.begin() + 2);
        EXPECT_EQ(p.top, top);
        // The body part is there even when the body is empty. The check must stop the test, as the
        // lines below index into the parts.
        ASSERT_EQ(p.parts.size(), 1 + c.mail.attachments.size());
        EXPECT_EQ(p.parts[0], kBody);
        for (size_t i = 1; i < p.parts.size(); ++i) EXPECT_EQ(p.parts[i], kAttachment);
    }
}

TEST(MimeMessage, AddressesThatCouldBreakTheHeaderAreRefused) {
    struct Case {
        std::string recipient;
        const char* error;
    };
    // The first bad character decides the error: in the first case the CR comes before the space,
    // so it is reported as a control character. The explicit length 14 keeps the text after the
    // NUL. The long address has 250 + 12 = 262 characters, over the limit of 254.
    const std::vector<Case> cases = {
        {"a@example.org\r\nBcc: evil@example.org", "a recipient's address holds a control character"},
        {"Name <a@example.org\n>", "a recipient's address holds a control character"},
        {std::string("a@exa\0mple.org", 14), "a recipient's address holds a control character"},
        {"a@example.org, evil@example.org",
         "a recipient's address holds white space or a character that ends an address"},
        {"a@example.org>Bcc", "a recipient's address holds white space or a character that ends an address"},
        {"nobody", "a recipient is not an e-mail address"},
        {"Name <@example.org>", "a recipient is not an e-mail address"},
        {"  ", "a recipient has no address"},
        {"<>", "a recipient has no address"},
        {std::string(250, 'a') + "@example.org", "a recipient's address is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipient);
        // A good recipient goes first, so the refusal comes with part of the message already
        // built, and the text must still be empty.
        const MimeMessageText m =
            MimeMessage::write(MailMessage{"s", "", false, {"ok@example.org", c.recipient}, {}}, "BOUNDARY");
        EXPECT_EQ(m.error, c.error);
        EXPECT_TRUE(m.text.empty());
        EXPECT_EQ(m.error.find(c.recipient), std::string::npos) << "the error names no address";
    }
}

TEST(MimeMessage, Base64LinesAreCutAt76) {
    EXPECT_EQ(MimeMessage::base64Lines(Bytes{'a', 'b'}), "YWI=\r\n");
    EXPECT_EQ(MimeMessage::base64Lines(Bytes{}), "");
    // 57 bytes fill one line of 76 characters, so 115 bytes make two full lines and one byte over.
    // 0xFF splits into 63 and 48, '/' and 'w', then two pads.
    const std::string lines = MimeMessage::base64Lines(Bytes(57 * 2 + 1, 0xFF));
    EXPECT_EQ(lines, std::string(76, '/') + "\r\n" + std::string(76, '/') + "\r\n" + "/w==\r\n");
}

// Python's mail parser reads exactly the headers, names and attachments that were written.
TEST(MimeMessage, AMailParserReadsBackWhatWasWritten) {
    // The exit status is zero only if python3 starts and can import the package; otherwise the
    // test is skipped, not failed.
    if (std::system("python3 -c 'import email.policy' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 with its email package is not installed";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pk-mime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The second recipient's escaped quotes are undone and then escaped again by mailbox(). The
    // last file name is plain but 94 characters long, over the 60 allowed for the quoted form, so
    // it goes out in two sections.
    const MailMessage mail{"Zeitplan\r\nBcc: evil@example.org",
                           "body",
                           false,
                           {"Evil\r\nBcc: x@example.org <a@example.org>",
                            "\"Doe, \\\"J\\\"\" <j@example.org>", "Jörg Ä <b@example.org>"},
                           {{Bytes{'1', '2'}, "text/plain", "März \"plan\".txt\r\nX-Evil: 1"},
                            {Bytes{'3'}, "image/jpg", std::string(90, 'L') + ".jpg"}}};
    const MimeMessageText m = MimeMessage::write(mail, "pocketkit-1f");
    ASSERT_TRUE(m.ok()) << m.error;
    // Binary mode keeps the CRLF line ends as written.
    std::ofstream(dir / "mail.eml", std::ios::binary) << m.text;
    // The last line printed counts the defects the parser noted; zeros mean it had nothing to
    // complain about in the message or its parts.
    std::ofstream(dir / "read.py") << R"(import sys, email, email.policy
msg = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
print(list(msg.keys()))
print([(a.display_name, a.addr_spec) for a in msg['To'].addresses])
print(repr(str(msg['Subject'])))
for part in msg.iter_attachments():
    print(list(part.keys()), repr(part.get_filename()), part.get_content_type(), part.get_payload(decode=True))
print(len(msg.defects), sum(len(p.defects) for p in msg.walk()))
)";
    const std::string command = "python3 " + (dir / "read.py").string() + " " + (dir / "mail.eml").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[512];
    // Reads until the script closes its output; closing the pipe earlier could cut it off while
    // still printing.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int status = ::pclose(pipe);
    // Removed before the assertions below, so a failed comparison leaves no folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0) << out;
    const std::string attachment = "['Content-Type', 'Content-Disposition', 'Content-Transfer-Encoding'] ";
    // The file name comes back with its line break intact, as percent-encoding carries it as data,
    // while the subject and display name come back with two spaces in its place.
    EXPECT_EQ(out, "['MIME-Version', 'X-Unsent', 'To', 'Subject', 'Content-Type']\n"
                   "[('Evil  Bcc: x@example.org', 'a@example.org'), ('Doe, \"J\"', 'j@example.org'), "
                   "('Jörg Ä', 'b@example.org')]\n"
                   "'Zeitplan  Bcc: evil@example.org'\n" +
                       attachment + "'März \"plan\".txt\\r\\nX-Evil: 1' text/plain b'12'\n" + attachment +
                       "'" + std::string(90, 'L') + ".jpg' image/jpg b'3'\n" + "0 0\n");
}
