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
    for (const char* args : {"", "frobnicate", "restore", "create --bogus", "list extra", "restore a b"})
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
