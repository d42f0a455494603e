// The KeePass export checked by KeePassXC's own command-line tool.
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestEnv.h"
#include "wallet/WalletKdbxFile.h"
#include "wallet/WalletTesting.h"

#include <gtest/gtest.h>

using namespace pk;
using namespace pk::wallet;

namespace {

// A wallet home with helpers that run the command-line tools on it. Paths are put in single quotes
// for the shell, so a name given here must not contain one.
struct ExportHome {
    test::WalletHome h;
    std::string dir() const { return h.t.home.path(); }
    std::string put(const std::string& name, const std::string& content) const {
        const std::string p = dir() + "/" + name;
        // The temporary stream closes at the end of this statement, so the content is complete on
        // disk before a command reads it.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    // `wallet export` with the light key derivation; stderr joins the output.
    test::CliResult exportTo(const std::string& target, const std::string& extra) const {
        // The subshell's opening parenthesis stands before the program and its closing one after
        // the redirection, so error messages land in the output that the tests compare.
        return test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                            "wallet export '" + target + "' --home '" + dir() +
                                "' --kdf-memory-mib 1 --kdf-iterations 2 " + extra + " 2>&1 )");
    }
    // keepassxc-cli with the password on standard input.
    test::CliResult keepass(const std::string& password, const std::string& arguments) const {
        // The same file is rewritten on each call, so it holds only the latest input.
        const std::string in = put("kp-stdin.txt", password + "\n");
        return test::runCli("keepassxc-cli", arguments + " < '" + in + "'");
    }
};

// Starts like a JPEG but holds plain text after that, which is enough because the tests compare
// its bytes and do not decode it.
const std::string Jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + "picture bytes";

}  // namespace

// Follows one wallet all the way round: export, a look through keepassxc-cli, then import into a
// second wallet home.
TEST(WalletKdbxExport, KeePassXcOpensEveryItemFieldAndPicture) {
    ExportHome e;
    const std::string picture = "PKT_WALLET_PHOTO_IMAGE2027-01-04101010-7";
    // The wallet gets a key first, so that the exports further down can fail for want of it.
    ASSERT_TRUE(e.h.key.turnOn("wallet key", ""));
    // The records hold the awkward cases. A field called "Title" clashes with the item's own name,
    // the "&", "<" and quotes need escaping in XML, the memo has two lines, and both categories
    // use the identifier F1 for different fields.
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
    // Stored under the name that F3 holds, since the export finds a picture through the field's
    // value.
    ASSERT_TRUE(e.h.store.writePicture(picture, std::vector<std::uint8_t>(Jpeg.begin(), Jpeg.end())));

    // Both files end in a newline, yet "export pass" alone opens the database later, so the
    // newline must not count as part of the password.
    const std::string pw = e.put("pw.txt", "export pass\n"), key = e.put("key.txt", "wallet key\n");
    const std::string db = e.dir() + "/out.kdbx";
    // Without the wallet's key, or with a wrong one: an error and no file.
    EXPECT_EQ(e.exportTo(db, "--password-file '" + pw + "'").status, 1);
    // The password file doubles as the key file here, which offers "export pass" where "wallet
    // key" is needed.
    const auto wrong = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + pw + "'");
    EXPECT_EQ(wrong.out, "wrong key\n");
    // Checked after both refused exports, so it covers the missing key as well as the wrong one.
    EXPECT_FALSE(std::filesystem::exists(db));

    const auto ok = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + key + "'");
    ASSERT_EQ(ok.status, 0) << ok.out;
    // The mode given to the temporary file has to survive the move to the target name.
    EXPECT_EQ(std::filesystem::status(db).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);
    // No plain text of a secret in the file.
    const std::string bytes = readWholeFile(db).value_or("");
    // One value is a protected field and the other an ordinary title, so the search covers the
    // body of the database and not just its protected strings.
    EXPECT_EQ(bytes.find("s3cr&t"), std::string::npos);
    EXPECT_EQ(bytes.find("Visa"), std::string::npos);

    // The whole listing is compared, so an extra group or entry would fail the test as well as a
    // missing one.
    EXPECT_EQ(e.keepass("export pass", "ls -q -R '" + db + "'").out,
              "Cards/\n  Visa\nWeb & <mail>/\n  Mail \"home\"\n");
    // The -s switch shows protected values such as PIN in clear text. Attributes print in the
    // order asked for, and the last two lines are both the memo. The field "Title" is asked for as
    // "Title 2", the name stringName gives it.
    EXPECT_EQ(e.keepass("export pass",
                        "show -q -s -a Title -a Number -a PIN -a 'Title 2' -a Notes '" + db + "' Cards/Visa")
                  .out,
              "Visa\n4111 1111\n1234\nMs\ntwo\nlines\n");
    EXPECT_EQ(
        e.keepass("export pass", "show -q -s -a Password '" + db + "' 'Web & <mail>/Mail \"home\"'").out,
        "s3cr&t\n");
    const std::string out = e.dir() + "/front.jpg";
    // The attachment is named after the field "Front", not after the stored picture.
    EXPECT_EQ(e.keepass("export pass", "attachment-export -q '" + db + "' Cards/Visa Front.jpg '" + out + "'")
                  .status,
              0);
    EXPECT_EQ(readWholeFile(out).value_or(""), Jpeg);
    // The wrong password does not open it.
    EXPECT_NE(e.keepass("export pass!", "ls -q '" + db + "'").status, 0);
    // An existing file is never overwritten.
    const auto again = e.exportTo(db, "--password-file '" + pw + "' --key-file '" + key + "'");
    // Both password and key are right this time, so only the existing target can be the reason for
    // the failure.
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(readWholeFile(db).value_or(""), bytes);

    // Read back into another wallet: the picture returns as a sealed picture of an Image field.
    ExportHome back;
    // No key is turned on in this home, so the import below passes no --key-file.
    ASSERT_TRUE(back.h.store.load());
    const auto r = test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                                "wallet import '" + db + "' --home '" + back.dir() + "' --password-file '" +
                                    pw + "' 2>&1 )");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto loaded = back.h.store.load();
    ASSERT_TRUE(loaded);
    std::string front;
    // The loops stop at the first index without a record. Category and field are found by name, so
    // the test does not depend on the indexes or identifiers the import handed out.
    for (int t = 0; const PlistDict* cat = category(*loaded, t); ++t)
        if (text(*cat, TypeName) == "Cards")
            for (const auto& f : fieldsOf(*cat))
                if (f.type == "Image" && f.name == "Front")
                    for (int i = 0; const PlistDict* it = item(*loaded, t, i); ++i)
                        if (const PlistValue* v = valueOf(*it, f.id)) front = v->asString();
    // The field must hold a name in the store's own form, because the import stores the attachment
    // under a new name instead of keeping "Front.jpg".
    ASSERT_TRUE(WalletStore::isPictureName(front)) << front;
    const auto picBytes = back.h.store.readPicture(front);
    ASSERT_TRUE(picBytes);
    EXPECT_EQ(std::string(picBytes->begin(), picBytes->end()), Jpeg);
    // Reads the file directly, since readPicture gives the opened bytes and would not show in what
    // form they lie on disk.
    const std::string onDisk = readWholeFile(back.h.file(front)).value_or("");
    EXPECT_FALSE(WalletStore::isPlainPicture(std::vector<std::uint8_t>(onDisk.begin(), onDisk.end())));
}

// The refused files are tried before the good one on the same wallet, so each failure can be
// checked against one untouched starting state.
TEST(WalletKdbxImport, KeePassXcDatabaseJoinsTheWalletAndBadFilesChangeNothing) {
    ExportHome e;
    PlistDict w{{FormatVersion, "1.0"},
                {TypeInfoArray,
                 PlistArray{test::categoryRecord("T1", "Cards", {{"F1", "UserName", "Text", "Normal"}})}},
                {"T1", PlistArray{test::itemRecord("Old")}}};
    ASSERT_TRUE(e.h.store.save(w));
    const std::string db = e.dir() + "/kp.kdbx";
    // Takes the whole input rather than one password, because add -p reads the database password
    // and then the new entry's password twice.
    const auto kp = [&](const std::string& input, const std::string& arguments) {
        const std::string in = e.put("kp-stdin.txt", input);
        return test::runCli("keepassxc-cli", arguments + " < '" + in + "'");
    };
    // keepassxc-cli db-create writes KDBX 3.1; KeePassXC keeps KDBX 4 for a database that has
    // it, so the database starts as an export of an empty wallet and KeePassXC rewrites it whole.
    {
        ExportHome empty;
        // With an empty category list the export has no groups below its top one, so what
        // KeePassXC adds later is all there is to import.
        ASSERT_TRUE(empty.h.store.save(PlistDict{{FormatVersion, "1.0"}, {TypeInfoArray, PlistArray{}}}));
        // The database goes into the outer home, while its password file stays in the inner one,
        // which is needed only for this export.
        ASSERT_EQ(empty.exportTo(db, "--password-file '" + empty.put("pw.txt", "pw\n") + "'").status, 0);
    }
    // The group has the name of the wallet's category, so its entry Gold must join that category.
    // Visa is added to the top group instead, which the wallet has no category for.
    ASSERT_EQ(kp("pw\n", "mkdir -q '" + db + "' Cards").status, 0);
    ASSERT_EQ(kp("pw\nsecret2\nsecret2\n", "add -q -u bob --notes hello -p '" + db + "' Cards/Gold").status,
              0);
    ASSERT_EQ(
        kp("pw\nentrypw\nentrypw\n", "add -q -u alice --url https://x.example -p '" + db + "' Visa").status,
        0);

    const auto import = [&](const std::string& file, const std::string& password) {
        const std::string pw = e.put("pw.txt", password + "\n");
        return test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                            "wallet import '" + file + "' --home '" + e.dir() + "' --password-file '" + pw +
                                "' 2>&1 )");
    };
    // Taken before the first import and compared again after each refused file.
    const std::string before = e.h.raw();
    const std::string original = readWholeFile(db).value_or("");
    std::string damaged = original;
    // Flips a single bit halfway through the file, which falls in the encrypted blocks and not in
    // the header, as the expected message shows.
    damaged[damaged.size() / 2] ^= 1;
    const std::string bad = e.put("bad.kdbx", damaged);
    // A KDBX 4 file ends with an empty block of 36 bytes, a 32-byte HMAC and a 4-byte length.
    // Cutting 40 bytes removes it and the end of the block before it.
    const std::string cut = e.put("cut.kdbx", original.substr(0, original.size() - 40));
    struct Case {
        std::string file, password, out;
    };
    // The first message gives two causes because a failed key check cannot tell a wrong password
    // from a changed header. The later rows use the right password, so only the file can be at
    // fault.
    const Case refused[] = {
        {db, "wrong", "wallet: " + db + ": wrong password, or the file is damaged\n"},
        {bad, "pw", "wallet: " + bad + ": the file is damaged (a block does not authenticate)\n"},
        {cut, "pw", "wallet: " + cut + ": the file is damaged (truncated)\n"},
        {e.put("junk.kdbx", "not a database"), "pw",
         "wallet: " + e.dir() + "/junk.kdbx: not a KeePass database\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        const auto r = import(c.file, c.password);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, 1);
        // An error status alone would not show that the wallet was left as it was.
        EXPECT_EQ(e.h.raw(), before);
    }

    const auto ok = import(db, "pw");
    ASSERT_EQ(ok.status, 0) << ok.out;
    // Counts Gold and Visa; the item "Old" was there before.
    EXPECT_EQ(ok.out, "2 items imported\n");
    const auto loaded = e.h.store.load();
    ASSERT_TRUE(loaded);
    const PlistDict* cards = category(*loaded, 0);
    ASSERT_TRUE(cards);
    const auto fields = fieldsOf(*cards);
    ASSERT_EQ(fields.size(), 2u);  // UserName kept, Password added (the empty URL is not a value)
    EXPECT_EQ(fields[1].name, "Password");
    EXPECT_EQ(fields[1].style, "Password");
    // Imported entries are appended, so "Old" keeps index 0 and Gold follows at 1.
    const PlistDict* gold = item(*loaded, 0, 1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(text(*gold, ItemName), "Gold");
    // The string UserName found the field of that name, so its value sits under the existing
    // identifier F1.
    EXPECT_EQ(valueOf(*gold, "F1")->asString(), "bob");
    EXPECT_EQ(valueOf(*gold, fields[1].id)->asString(), "secret2");
    EXPECT_EQ(valueOf(*gold, Memo)->asString(), "hello");
    // The top group's entry makes a category of its name.
    const PlistDict* root = category(*loaded, 1);
    ASSERT_TRUE(root);
    // exportWallet gives the top group this name when it writes the database. The import's
    // fallback "KeePass" is for groups with an empty name.
    EXPECT_EQ(text(*root, TypeName), "Wallet");
    const PlistDict* visa = item(*loaded, 1, 0);
    ASSERT_TRUE(visa);
    EXPECT_EQ(text(*visa, ItemName), "Visa");
    // New fields get identifiers the test does not fix, so values are gathered by field name.
    // Comparing whole maps ignores the field order and also catches a value too many.
    std::map<std::string, std::string> byName;
    for (const auto& f : fieldsOf(*root))
        if (const PlistValue* v = valueOf(*visa, f.id); v && v->isString()) byName[f.name] = v->asString();
    EXPECT_EQ(byName, (std::map<std::string, std::string>{
                          {"Password", "entrypw"}, {"URL", "https://x.example"}, {"UserName", "alice"}}));
}

// Takes the second cipher through both directions, writing and reading, with KeePassXC as an
// independent check in between.
TEST(WalletKdbxExport, ChaCha20DatabaseOpensInKeePassXcAndReadsBack) {
    ExportHome e;
    PlistDict w{{FormatVersion, "1.0"},
                {TypeInfoArray,
                 PlistArray{test::categoryRecord("T1", "Bank", {{"F1", "PIN", "Number", "Password"}})}},
                {"T1", PlistArray{test::itemRecord("Savings", PlistDict{{"F1", "9876"}})}}};
    ASSERT_TRUE(e.h.store.save(w));
    const std::string pw = e.put("pw.txt", "pw\n"), db = e.dir() + "/c.kdbx";
    ASSERT_EQ(e.exportTo(db, "--cipher chacha20 --password-file '" + pw + "'").status, 0);
    EXPECT_EQ(e.keepass("pw", "show -q -s -a PIN '" + db + "' Bank/Savings").out, "9876\n");
    const auto r = test::runCli("( " + test::requiredEnv("POCKETKIT_CLI"),
                                "wallet import '" + db + "' --home '" + e.dir() + "' --password-file '" + pw +
                                    "' 2>&1 )");
    EXPECT_EQ(r.out, "1 items imported\n");
    const auto loaded = e.h.store.load();
    ASSERT_TRUE(loaded);
    // The import went back into the wallet the database came from. Entries are not matched with
    // existing items, so a second "Savings" stands at index 1.
    const PlistDict* again = item(*loaded, 0, 1);
    ASSERT_TRUE(again);
    // The PIN field has type Number, but a string matches a field of any type except Image, so F1
    // is used again.
    EXPECT_EQ(valueOf(*again, "F1")->asString(), "9876");
}

// The reasons the front ends tell the user, for files that are refused before and after the
// password.
TEST(WalletKdbxFile, TellsWhyAFileIsRefused) {
    ExportHome e;
    const PlistDict w{{FormatVersion, "1.0"},
                      {TypeInfoArray, PlistArray{test::categoryRecord("T1", "Bank", {})}},
                      {"T1", PlistArray{test::itemRecord("Savings")}}};
    const std::string db = e.dir() + "/w.kdbx";
    // The wallet has no Image field, so the picture folder and the key "k" play no part in this
    // export.
    ASSERT_EQ(WalletKdbxFile::exportWallet(db, false, w, e.dir(), "k", "pw", KdbxWriter::Cipher::Aes256,
                                           KdbxWriter::Argon2Params{1u << 20, 2, 2})
                  .status,
              WalletKdbxFile::ExportStatus::Done);
    std::string damaged = readWholeFile(db).value_or("");
    // The tenth byte from the end lies in the HMAC of the closing empty block. The header and
    // password checks still pass, so the failure is Damaged and not WrongPassword.
    damaged[damaged.size() - 10] ^= 1;
    using F = KdbxReader::Failure;
    // probe sees only the start of the file, and read is the result with the password. They differ
    // where the fault lies beyond what the start can show.
    struct Case {
        std::string path, password;
        F probe, read;
    };
    // The byte strings are given with their lengths, since one of them contains zero bytes that
    // would end a C string early. The last row passes a directory, which is refused because it is
    // not a regular file.
    const Case cases[] = {
        {db, "pw", F::None, F::None},
        {db, "pW", F::None, F::WrongPassword},
        {e.put("damaged.kdbx", damaged), "pw", F::None, F::Damaged},
        {e.put("notes.kdbx", "not a database"), "pw", F::NotKeePass, F::NotKeePass},
        {e.put("short.kdbx", std::string("\x03\xD9\xA2\x9A", 4)), "pw", F::NotKeePass, F::NotKeePass},
        {e.put("v3.kdbx", std::string("\x03\xD9\xA2\x9A\x67\xFB\x4B\xB5\x01\x00\x03\x00", 12)), "pw",
         F::OlderVersion, F::OlderVersion},
        {e.dir() + "/missing.kdbx", "pw", F::Unreadable, F::Unreadable},
        {e.dir(), "pw", F::Unreadable, F::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " / " + c.password);
        EXPECT_EQ(WalletKdbxFile::probe(c.path), c.probe);
        const auto r = WalletKdbxFile::readDatabase(c.path, c.password);
        EXPECT_EQ(r.failure, c.read) << r.error;
        // A failed read must hand back no groups, and the good one must hand back at least "Bank".
        EXPECT_EQ(r.groups.empty(), c.read != F::None);
    }
}

// An export replaces a file only when asked to, and leaves no temporary file behind either way.
TEST(WalletKdbxFile, ReplacesAnExistingFileOnlyWhenAsked) {
    ExportHome e;
    // Plain text will do, because writeBesideAndRename does not look at what the target holds.
    const std::string target = e.put("old.kdbx", "keep me");
    const std::vector<std::uint8_t> bytes{'n', 'e', 'w'};
    EXPECT_FALSE(WalletKdbxFile::writeBesideAndRename(target, bytes, false));
    EXPECT_EQ(readWholeFile(target).value_or(""), "keep me");
    EXPECT_TRUE(WalletKdbxFile::writeBesideAndRename(target, bytes, true));
    EXPECT_EQ(readWholeFile(target).value_or(""), "new");
    const std::string fresh = e.dir() + "/fresh.kdbx";
    // Without replace the same path that refused the old file must succeed when the name is free.
    EXPECT_TRUE(WalletKdbxFile::writeBesideAndRename(fresh, bytes, false));
    // Masking with all keeps the nine permission bits, so this asks for exactly 0600 after the
    // move.
    EXPECT_EQ(std::filesystem::status(fresh).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // rfind from position 0 matches only at the start of the name. The sweep runs last, so it
    // covers the refused write as well as the successful ones.
    for (const auto& entry : std::filesystem::directory_iterator(e.dir()))
        EXPECT_EQ(entry.path().filename().string().rfind(".pocketkit-export-", 0), std::string::npos)
            << entry.path();
}
