// The KeePass export checked by KeePassXC's own command-line tool.
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestEnv.h"
#include "wallet/WalletTesting.h"

#include <gtest/gtest.h>

using namespace pk;
using namespace pk::wallet;

namespace {

struct ExportHome {
    test::WalletHome h;
    std::string dir() const { return h.t.home.path(); }
    std::string put(const std::string& name, const std::string& content) const {
        const std::string p = dir() + "/" + name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    // `wallet export` with the light key derivation; stderr joins the output.
    test::CliResult exportTo(const std::string& target, const std::string& extra) const {
        return test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                            "wallet export '" + target + "' --home '" + dir() +
                                "' --kdf-memory-mib 1 --kdf-iterations 2 " + extra + " 2>&1 )");
    }
    // keepassxc-cli with the password on standard input.
    test::CliResult keepass(const std::string& password, const std::string& arguments) const {
        const std::string in = put("kp-stdin.txt", password + "\n");
        return test::runCli("keepassxc-cli", arguments + " < '" + in + "'");
    }
};

const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "picture bytes";

}  // namespace

TEST(WalletKdbxExport, KeePassXcOpensEveryItemFieldAndPicture) {
    ExportHome e;
    const std::string picture = "PKT_WALLET_PHOTO_IMAGE2027-01-04101010-7";
    ASSERT_TRUE(e.h.key.turnOn("wallet key", ""));
    PlistDict w{{FormatVersion, "1.0"},
                {TypeInfoArray, PlistArray{test::categoryRecord("T1", "Cards",
                                                                {{"F1", "Number", "Number", "Normal"},
                                                                 {"F2", "PIN", "Number", "Password"},
                                                                 {"F3", "Front", "Image", "Normal"},
                                                                 {"F4", "Title", "Text", "Normal"}}),
                                           test::categoryRecord("T2", "Web & <mail>",
                                                                {{"F1", "Password", "Text", "Password"}})}},
                {"T1", PlistArray{test::itemRecord("Visa", PlistDict{{"F1", "4111 1111"},
                                                                     {"F2", "1234"},
                                                                     {"F3", picture},
                                                                     {"F4", "Ms"},
                                                                     {Memo, "two\nlines"}})}},
                {"T2", PlistArray{test::itemRecord("Mail \"home\"", PlistDict{{"F1", "s3cr&t"}})}}};
    ASSERT_TRUE(e.h.store.save(w));
    ASSERT_TRUE(e.h.store.writePicture(picture, std::vector<std::uint8_t>(Jpeg.begin(), Jpeg.end())));

    const std::string pw = e.put("pw.txt", "export pass\n"), key = e.put("key.txt", "wallet key\n");
    const std::string db = e.dir() + "/out.kdbx";
    // Without the wallet's key, or with a wrong one: an error and no file.
    EXPECT_EQ(e.exportTo(db, "--password-file '" + pw + "'").status, 1);
    const auto wrong = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + pw + "'");
    EXPECT_EQ(wrong.out, "wrong key\n");
    EXPECT_FALSE(std::filesystem::exists(db));

    const auto ok = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + key + "'");
    ASSERT_EQ(ok.status, 0) << ok.out;
    EXPECT_EQ(std::filesystem::status(db).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);
    // No plain text of a secret in the file.
    const std::string bytes = readWholeFile(db).value_or("");
    EXPECT_EQ(bytes.find("s3cr&t"), std::string::npos);
    EXPECT_EQ(bytes.find("Visa"), std::string::npos);

    EXPECT_EQ(e.keepass("export pass", "ls -q -R '" + db + "'").out,
              "Cards/\n  Visa\nWeb & <mail>/\n  Mail \"home\"\n");
    EXPECT_EQ(e.keepass("export pass",
                        "show -q -s -a Title -a Number -a PIN -a 'Title 2' -a Notes '" + db + "' Cards/Visa")
                  .out,
              "Visa\n4111 1111\n1234\nMs\ntwo\nlines\n");
    EXPECT_EQ(
        e.keepass("export pass", "show -q -s -a Password '" + db + "' 'Web & <mail>/Mail \"home\"'").out,
        "s3cr&t\n");
    const std::string out = e.dir() + "/front.jpg";
    EXPECT_EQ(e.keepass("export pass", "attachment-export -q '" + db + "' Cards/Visa Front.jpg '" + out + "'")
                  .status,
              0);
    EXPECT_EQ(readWholeFile(out).value_or(""), Jpeg);
    // The wrong password does not open it.
    EXPECT_NE(e.keepass("export pass!", "ls -q '" + db + "'").status, 0);
    // An existing file is never overwritten.
    const auto again = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + key + "'");
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(readWholeFile(db).value_or(""), bytes);
}
