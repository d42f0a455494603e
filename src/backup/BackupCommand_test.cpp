// pocketkit-cli backup as a user runs it, checked with the standard zip tools; and the hostile
// archives every restore refuses, through the pipeline and through the command line alike.
#include "backup/BackupData.h"
#include "backup/BackupTesting.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace pk {
namespace {

using namespace pk::test;

// Runs a shell command; standard output and error together.
CliResult shell(const std::string& command) {
    CliResult r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string cli() { return requiredEnv("POCKETKIT_CLI"); }

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

TEST(BackupCommand, RoundTripThroughTheZipToolsAndASecondHome) {
    TestContext a;
    fillHome(a.paths, a.settings, a.build.passphrase);
    setProtectedSettings(a.settings, "a");
    const CliResult created = shell(cli() + " backup create --home " + a.home.path());
    ASSERT_EQ(created.status, 0) << created.out;
    const auto out = lines(created.out);
    ASSERT_EQ(out.size(), 9u) << created.out;
    EXPECT_EQ(out[0].substr(0, 13), "entry\tfulldb\t");
    EXPECT_EQ(out[1], std::string("entry\t") + kDDayPhoto + "\t10");
    EXPECT_EQ(out[3], "entry\tAlarm/face1.png\t10");
    const std::string archive =
        a.paths.documentsPath(backupArchiveName(BackupKind::FileSharing, std::time(nullptr)));
    EXPECT_EQ(out[8].substr(0, 8 + archive.size()), "archive\t" + archive);
    // The archive carries the Wallet and the settings: its owner alone may read it.
    EXPECT_EQ(std::filesystem::status(archive).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The zip tools see the entries in order, deflated and encrypted.
    const CliResult info = shell("zipinfo -v " + archive);
    ASSERT_EQ(info.status, 0) << info.out;
    size_t deflated = 0, encrypted = 0;
    for (size_t p = 0; (p = info.out.find("compression method:", p)) != std::string::npos; ++p)
        deflated += info.out.compare(info.out.find_first_not_of(' ', p + 19), 8, "deflated") == 0;
    for (size_t p = 0; (p = info.out.find("file security status:", p)) != std::string::npos; ++p)
        encrypted += info.out.compare(info.out.find_first_not_of(' ', p + 21), 9, "encrypted") == 0;
    EXPECT_EQ(deflated, 8u);
    EXPECT_EQ(encrypted, 8u);
    const CliResult names = shell("zipinfo -1 " + archive);
    EXPECT_EQ(lines(names.out)[0], "fulldb");
    EXPECT_EQ(lines(names.out)[4], "mp3/sound1.mp3");
    const CliResult settingsEntry = shell("unzip -p -P " + a.build.passphrase + " " + archive +
                                          " Preferences/" + a.build.applicationId + ".plist");
    ASSERT_EQ(settingsEntry.status, 0);
    EXPECT_NE(settingsEntry.out.find("kUserSomething"), std::string::npos);
    for (const auto& key : backupExcludedSettings())
        EXPECT_EQ(settingsEntry.out.find(key), std::string::npos) << key;
    EXPECT_NE(shell("unzip -t -P wrong-password " + archive).status, 0);

    const CliResult listed = shell(cli() + " backup list --home " + a.home.path());
    ASSERT_EQ(listed.status, 0);
    const std::string name = fs::path(archive).filename().string();
    EXPECT_EQ(listed.out.substr(0, name.size() + 1), name + "\t");
    EXPECT_EQ(listed.out.substr(listed.out.size() - 4), "\tok\n");

    // Restored into a second home, without and with a camera.
    for (const bool camera : {false, true}) {
        SCOPED_TRACE(camera ? "camera" : "no camera");
        TestContext b;
        setProtectedSettings(b.settings, "b");
        TempHome root;
        if (camera) writeText(fs::path(root.path()) / "sys/class/video4linux/video0/name", "cam");
        const CliResult restored = shell(cli() + " backup restore " + archive + " --home " + b.home.path() +
                                         " --root " + root.path());
        ASSERT_EQ(restored.status, 0) << restored.out;
        const auto got = lines(restored.out);
        EXPECT_NE(std::find(got.begin(), got.end(), "file\tmp3/sound1.mp3"), got.end());
        EXPECT_NE(std::find(got.begin(), got.end(), "file\twallet.db"), got.end());
        EXPECT_EQ(got.back().substr(0, 9), "settings\t");
        for (const char* same : {"dashboardSettings.db", "alarms.db", "blossomData.db", "Alarm/face1.png"})
            EXPECT_EQ(readText(fs::path(b.paths.libraryDir()) / same),
                      readText(fs::path(a.paths.libraryDir()) / same));
        b.settings.reload();
        EXPECT_EQ(b.settings.stringForKey("kUserSavedPasscode").value_or(""), "b:kUserSavedPasscode");
        EXPECT_EQ(b.settings.stringForKey("DBemailID").value_or(""), "b:DBemailID");
        EXPECT_FALSE(b.settings.boolForKey("KeyWalletPasswordEnabled"));
        EXPECT_EQ(b.settings.integerForKey("kDefaultDefaultAppID"), camera ? ToolIds::Mirror : -1);
        const auto registry = ToolRegistry(b.paths.dataPath("toolsconf.db"), b.settings).readFile();
        ASSERT_TRUE(registry);
        EXPECT_EQ(std::count_if(registry->begin(), registry->end(),
                                [](const ToolEntry& e) { return e.toolId == ToolIds::Mirror; }),
                  camera ? 1 : 0);
    }
}

// 7-Zip's command: "7zz" (Debian's 7zip) or "7z" (p7zip-full).
std::string sevenZip() {
    for (const char* name : {"7zz", "7z"})
        if (shell(std::string("command -v ") + name).status == 0) return name;
    return {};
}

// The files under a folder by relative path, with the snapshot's backup date left out (two
// backups are written at different moments).
std::map<std::string, std::string> entriesOf(const fs::path& folder) {
    auto tree = treeOf(folder);
    if (auto it = tree.find("fulldb"); it != tree.end()) {
        auto snapshot = PlistFile::read((folder / "fulldb").string());
        EXPECT_TRUE(snapshot && snapshot->isDict());
        PlistDict d = snapshot && snapshot->isDict() ? snapshot->asDict() : PlistDict{};
        EXPECT_EQ(d.erase(BackupKeys::BackupDate), 1u);
        it->second = PlistFile::toXml(PlistValue(d));
    }
    return tree;
}

TEST(BackupCommand, ProtectedWithTheUsersPassword) {
    const std::string sz = sevenZip();
    ASSERT_NE(sz, "") << "7-Zip is missing (tools/install-deps)";
    TestContext a;
    fillHome(a.paths, a.settings, a.build.passphrase);
    TempHome work;
    const fs::path dir = work.path();
    const std::string password = "Tr0ub4dor-horse";
    writeText(dir / "password", password + "\nsecond line\n");
    writeText(dir / "wrong", "Tr0ub4dor-hors\n");
    const std::string plain = (dir / "plain.backup").string(), sealed = (dir / "sealed.backup").string();
    const auto home = " --home " + a.home.path();
    ASSERT_EQ(shell(cli() + " backup create" + home + " --output " + plain).status, 0);
    const CliResult created = shell(cli() + " backup create" + home + " --output " + sealed +
                                    " --password-file " + (dir / "password").string());
    ASSERT_EQ(created.status, 0) << created.out;
    EXPECT_EQ(created.out.find(password), std::string::npos);

    // 7-Zip reads every entry as AES-256 and extracts the same names and bytes as the built-in
    // passphrase's archive gives; the built-in passphrase opens nothing of it.
    const CliResult listing = shell(sz + " l -slt -p" + password + " " + sealed);
    ASSERT_EQ(listing.status, 0) << listing.out;
    size_t methods = 0, aes = 0;
    for (const auto& line : lines(listing.out)) {
        methods += line.rfind("Method = ", 0) == 0;
        aes += line == "Method = AES-256 Deflate";
    }
    EXPECT_EQ(methods, 8u);
    EXPECT_EQ(aes, methods);
    const CliResult x = shell(sz + " x -y -p" + password + " -o" + (dir / "by7z").string() + " " + sealed);
    ASSERT_EQ(x.status, 0) << x.out;
    const CliResult u =
        shell("unzip -q -P " + a.build.passphrase + " -d " + (dir / "byunzip").string() + " " + plain);
    ASSERT_EQ(u.status, 0) << u.out;
    EXPECT_EQ(entriesOf(dir / "by7z"), entriesOf(dir / "byunzip"));
    EXPECT_EQ(entriesOf(dir / "by7z").size(), 11u);  // 8 files and the folders Alarm, mp3, Preferences
    EXPECT_NE(shell("unzip -t -P " + a.build.passphrase + " " + sealed).status, 0);
    EXPECT_NE(shell(sz + " t -p" + a.build.passphrase + " " + sealed).status, 0);

    // Restored: without the password and with a wrong one nothing changes; with it, it works.
    TestContext b;
    ::close(::open((b.home.path() + "/.pocketkit.lock").c_str(), O_RDWR | O_CREAT, 0600));
    const auto before = treeOf(b.home.path());
    const std::string restore = cli() + " backup restore " + sealed + " --home " + b.home.path();
    for (const auto& [args, message] : std::vector<std::pair<std::string, std::string>>{
             {"", "this backup is protected with a password"},
             {" --password-file " + (dir / "wrong").string(), "wrong password"}}) {
        const CliResult r = shell(restore + args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "backup restore: " + sealed + ": " + message + "\n");
        EXPECT_EQ(treeOf(b.home.path()), before);
    }
    const CliResult r = shell(restore + " --password-file " + (dir / "password").string());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* same :
         {"dashboardSettings.db", "alarms.db", "blossomData.db", "Alarm/face1.png", "mp3/sound1.mp3"})
        EXPECT_EQ(readText(fs::path(b.paths.libraryDir()) / same),
                  readText(fs::path(a.paths.libraryDir()) / same))
            << same;
    // The password given to the command line is not what restores the built-in passphrase's
    // archives: those still restore with it present.
    EXPECT_EQ(shell(cli() + " backup restore " + plain + " --home " + b.home.path() + " --password-file " +
                    (dir / "password").string())
                  .status,
              0);
}

// A home in use (clock faces in nested folders, sounds, photos, the wallet and its pictures,
// every tool's file, the settings) comes back whole in another home.
TEST(BackupCommand, PopulatedHomeComesBackWhole) {
    TestContext a, b;
    TempHome scratch, root;
    fillPopulatedHome(a.paths, a.settings, a.build.passphrase);
    writeText(fs::path(root.path()) / "sys/class/video4linux/video0/name", "cam");
    const std::string archive = scratch.path() + "/home.backup";
    const CliResult created =
        shell(cli() + " backup create --home " + a.home.path() + " --output " + archive);
    ASSERT_EQ(created.status, 0) << created.out;
    EXPECT_NE(created.out.find("entry\tAlarm/Flip/Black/common/f_bk_day_0.png\t"), std::string::npos);
    const CliResult restored =
        shell(cli() + " backup restore " + archive + " --home " + b.home.path() + " --root " + root.path());
    ASSERT_EQ(restored.status, 0) << restored.out;
    EXPECT_NE(restored.out.find("file\tAlarm/Flip/Black/common/f_bk_day_0.png\n"), std::string::npos);
    expectRestoredHome(a.paths, b.paths, b.settings);
}

TEST(BackupCommand, RefusedWhileTheApplicationHoldsTheHome) {
    TestContext b;
    fillHome(b.paths, b.settings, b.build.passphrase);
    const std::string archive = b.home.path() + "/a.zip";
    ASSERT_TRUE(makeArchive(archive, {{"fulldb", snapshotBytes()}}, b.build.passphrase, b.home.path()));
    const int fd = ::open((b.home.path() + "/.pocketkit.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const auto before = treeOf(b.home.path());
    const CliResult r = shell(cli() + " backup restore " + archive + " --home " + b.home.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "backup restore: " + archive + ": Pocketkit is running for this home\n");
    EXPECT_EQ(treeOf(b.home.path()), before);
    ::close(fd);
    EXPECT_EQ(shell(cli() + " backup restore " + archive + " --home " + b.home.path()).status, 0);
}

TEST(BackupCommand, BadUsageExitsTwo) {
    for (const char* args : {"", "frobnicate", "restore", "create --bogus", "list extra", "restore a b",
                             "create --password-file", "list --password-file x"})
        EXPECT_EQ(shell(cli() + " backup " + args).status, 2) << args;
}

// ---- hostile archives ------------------------------------------------------------------------------

struct Hostile {
    const char* name;
    std::function<void(const std::string& path, const BuildSettings& build, const std::string& scratch)> make;
    const char* reason;  // a part of the refusal's text
};

std::string zeros(size_t n) { return std::string(n, '\0'); }

// Replaces a marker byte in the archive's bytes (names are written twice: local and central).
void patchBytes(const std::string& path, const std::string& from, const std::string& to) {
    std::string bytes = readText(path);
    for (size_t p; (p = bytes.find(from)) != std::string::npos;) bytes.replace(p, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const std::vector<Hostile>& hostileCases() {
    static const std::vector<Hostile> cases = {
        {"Absolute",
         [](auto& p, auto&, auto& scratch) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.add(scratch + "/outside", "x");
         },
         "leaves the folder"},
        {"DotDot", [](auto& p, auto&, auto&) { ZipMaker(p).add("../x", "x"); }, "leaves the folder"},
        {"DeepDotDot", [](auto& p, auto&, auto&) { ZipMaker(p).add("a/../../x", "x"); }, "leaves the folder"},
        {"BackslashDotDot", [](auto& p, auto&, auto&) { ZipMaker(p).add("..\\x", "x"); },
         "leaves the folder"},
        {"Nul",
         [](auto& p, auto&, auto&) {
             {
                 ZipMaker z(p);
                 z.add("fulldb", snapshotBytes());
                 z.add("Alarm/aQb", "x");
             }
             patchBytes(p, "Alarm/aQb", std::string("Alarm/a\0b", 9));
         },
         "NUL"},
        {"Link",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.add("Alarm/face", "/etc/passwd", 0120777);
         },
         "is a link"},
        {"NestedDotDot", [](auto& p, auto&, auto&) { ZipMaker(p).add("Alarm/Flip/../../../x", "x"); },
         "leaves the folder"},
        {"NestedEmptyPart", [](auto& p, auto&, auto&) { ZipMaker(p).add("Alarm/Flip//x", "x"); },
         "leaves the folder"},
        {"NestedControlCharacter",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.add("Alarm/Flip/a\nb/x", "x");
         },
         "not part of a backup"},
        {"NestedUnderPreferences",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.add("Preferences/sub/x.plist", "x");
         },
         "not part of a backup"},
        {"NulInDashboardSettings",
         [](auto& p, auto& build, auto& scratch) {
             const std::string bytes = binaryPlistOf("kind", binaryText(std::string("clo\0ck", 6)));
             const PlistData data{std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
             makeArchive(p, {{"fulldb", snapshotBytes({{BackupKeys::DashBoardSettingList, data}})}},
                         build.passphrase, scratch);
         },
         "NUL"},
        {"NulInSnapshot",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p,
                         {{"fulldb", binaryPlistOf(BackupKeys::ApplicationName,
                                                   binaryText(std::string("iGear\0bag", 9)))}},
                         build.passphrase, scratch);
         },
         "NUL"},
        {"NulInSettings",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p,
                         {{"fulldb", snapshotBytes()},
                          {"Preferences/" + build.applicationId + ".plist",
                           binaryPlistOf("kUserSomething", binaryText(std::string("a\0b", 3)))}},
                         build.passphrase, scratch);
         },
         "NUL"},
        {"DateOutOfRange",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p,
                         {{"fulldb", snapshotBytes()},
                          {"Preferences/" + build.applicationId + ".plist",
                           binaryPlistOf("kUserSomething", binaryDate(1e300))}},
                         build.passphrase, scratch);
         },
         "date out of range"},
        {"DeviceIdentifier", [](auto& p, auto&, auto&) { ZipMaker(p).add(".deviceIdentifier", "x"); },
         "not part of a backup"},
        {"Registry",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.add("toolsconf.db", "x");
         },
         "not part of a backup"},
        {"FolderOutsideTheTrees", [](auto& p, auto&, auto&) { ZipMaker(p).add("Other/file", "x"); },
         "not part of a backup"},
        {"TooManyEntries",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             for (int i = 0; i < 10000; ++i) z.add("Alarm/a" + std::to_string(i), "");
         },
         "too many entries"},
        {"EntryBomb",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.addClaiming("Alarm/bomb", zeros(1024), (256ull << 20) + 1, 0);
         },
         "too large"},
        {"TotalBomb",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             for (int i = 0; i < 9; ++i)
                 z.addClaiming("Alarm/bomb" + std::to_string(i), zeros(1024), 250ull << 20, 0);
         },
         "too large when unpacked"},
        {"SizeLie",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             z.add("fulldb", snapshotBytes());
             z.addClaiming("Alarm/lie", zeros(1 << 20), 100, 0);
         },
         "larger than it says"},
        {"Truncated",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"fulldb", snapshotBytes()}, {"Alarm/x", std::string(5000, 'x')}},
                         build.passphrase, scratch);
             const std::string bytes = readText(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         },
         "not a ZIP archive"},
        {"WrongPassword",
         [](auto& p, auto&, auto& scratch) {
             makeArchive(p, {{"fulldb", snapshotBytes()}}, std::string("another-password"), scratch);
         },
         "password"},
        {"BadCrc",
         [](auto& p, auto&, auto&) {
             ZipMaker z(p);
             const std::string snap = snapshotBytes();
             z.addClaiming("fulldb", snap, snap.size(), ZipMaker::crcOf(snap) ^ 1);
         },
         "damaged entry \"fulldb\""},
        {"SameNameTwice",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"fulldb", snapshotBytes()}, {"Alarm/x", "first"}, {"Alarm\\x", "second"}},
                         build.passphrase, scratch);
         },
         "entry \"Alarm/x\" appears twice"},
        {"NameTooLong",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"fulldb", snapshotBytes()}, {"Alarm/" + std::string(300, 'a'), "x"}},
                         build.passphrase, scratch);
         },
         "has a name too long"},
        {"EncryptedBadCrc",
         [](auto& p, auto& build, auto& scratch) {
             const std::string face(300, 'f');
             makeArchive(p, {{"fulldb", snapshotBytes()}, {"Alarm/x", face}}, build.passphrase, scratch);
             // The low byte of the CRC, in the local and the central header; the cipher's header
             // check (the high byte) still passes.
             const uLong crc = ZipMaker::crcOf(face);
             std::string from(4, '\0'), to;
             for (int i = 0; i < 4; ++i) from[i] = static_cast<char>((crc >> (8 * i)) & 0xff);
             to = from;
             to[0] = static_cast<char>(to[0] ^ 1);
             patchBytes(p, from, to);
         },
         "damaged entry \"Alarm/x\" (its check value does not match)"},
        {"AesSameNameTwice",
         [](auto& p, auto&, auto& scratch) {
             MRKZip zip("", {}, 0);
             zip.createAesZipFile(p, "user password");
             writeText(fs::path(scratch) / "a", snapshotBytes());
             zip.addFileToZip(scratch + "/a", "fulldb");
             zip.addFileToZip(scratch + "/a", "fulldb");
             zip.closeZipFile();
         },
         "entry \"fulldb\" appears twice"},
        {"AesAuthenticationCode",
         [](auto& p, auto& build, auto& scratch) {
             MRKZip zip("", {}, 0);
             zip.createAesZipFile(p, build.passphrase);
             writeText(fs::path(scratch) / "a", snapshotBytes());
             zip.addFileToZip(scratch + "/a", "fulldb");
             zip.closeZipFile();
             // The last byte of the entry's data is its authentication code's.
             std::string bytes = readText(p);
             const size_t central = bytes.find("PK\x01\x02");
             auto u16 = [&](size_t at) {
                 return size_t(std::uint8_t(bytes[at])) | size_t(std::uint8_t(bytes[at + 1])) << 8;
             };
             const size_t packed = u16(central + 20) | u16(central + 22) << 16;
             const size_t local = u16(central + 42) | u16(central + 44) << 16;
             bytes[local + 30 + u16(local + 26) + u16(local + 28) + packed - 1] ^= 1;
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         },
         "damaged entry \"fulldb\" (ZIP bad Authentication code)"},
        {"NoSnapshot",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"Alarm/x", "x"}}, build.passphrase, scratch);
         },
         "holds no backup data"},
        {"SnapshotNotADictionary",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"fulldb", PlistFile::toXml(PlistValue(PlistArray{1}))}}, build.passphrase,
                         scratch);
         },
         "not a dictionary"},
        {"SnapshotListOfTheWrongType",
         [](auto& p, auto& build, auto& scratch) {
             makeArchive(p, {{"fulldb", snapshotBytes({{BackupKeys::DaysUntilList, "text"}})}},
                         build.passphrase, scratch);
         },
         "wrong type"},
    };
    return cases;
}

class HostileArchive : public ::testing::TestWithParam<Hostile> {};

// Each is refused by the pipeline and by the command line; the home stays byte for byte as it
// was, nothing is written outside it, no "restore" or "backupfolder" is left.
TEST_P(HostileArchive, IsRefusedAndChangesNothing) {
    const Hostile& c = GetParam();
    TestContext b;
    fillHome(b.paths, b.settings, b.build.passphrase);
    setProtectedSettings(b.settings, "b");
    ::close(::open((b.home.path() + "/.pocketkit.lock").c_str(), O_RDWR | O_CREAT, 0600));
    TempHome elsewhere;
    const std::string archive = elsewhere.path() + "/hostile.backup";
    c.make(archive, b.build, elsewhere.path());
    const auto before = treeOf(b.home.path());
    const auto elsewhereBefore = treeOf(elsewhere.path());
    const PlistDict settingsBefore = b.settings.persistentValues();

    BackupEnvironment env{b.paths, b.build, b.settings};
    const RestoreResult r = restoreFromArchive(env, archive);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    EXPECT_EQ(b.settings.persistentValues(), settingsBefore);
    EXPECT_EQ(treeOf(b.home.path()), before);
    EXPECT_EQ(treeOf(elsewhere.path()), elsewhereBefore);

    const CliResult cliRun = shell(cli() + " backup restore " + archive + " --home " + b.home.path());
    EXPECT_EQ(cliRun.status, 1);
    EXPECT_EQ(cliRun.out.rfind("backup restore: " + archive + ": ", 0), 0u) << cliRun.out;
    EXPECT_NE(cliRun.out.find(c.reason), std::string::npos) << cliRun.out;
    EXPECT_EQ(treeOf(b.home.path()), before);
    EXPECT_EQ(treeOf(elsewhere.path()), elsewhereBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileArchive, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pk
