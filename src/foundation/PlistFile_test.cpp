#include "foundation/PlistFile.h"

#include "foundation/AppPaths.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace pk;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("pk-plist-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

PlistValue sampleValue() {
    PlistDict inner{{"flag", true}, {"count", -3}, {"ratio", 0.83}};
    PlistArray arr{PlistValue(1), PlistValue("two"), PlistValue(PlistDate{1262304000}),
                   PlistValue(PlistData{{0, 1, 2, 255}}), PlistValue(inner)};
    return PlistValue(PlistDict{{"array", arr}, {"name", "Pocketkit \"<&>\" ü"}, {"empty", PlistArray{}}});
}

}  // namespace

TEST(PlistFile, XmlAndBinaryRoundTripEveryKind) {
    const PlistValue v = sampleValue();
    auto fromXml = PlistFile::parse(PlistFile::toXml(v));
    ASSERT_TRUE(fromXml);
    EXPECT_EQ(*fromXml, v);
    auto fromBin = PlistFile::parse(PlistFile::toBinary(v));
    ASSERT_TRUE(fromBin);
    EXPECT_EQ(*fromBin, v);
}

TEST(PlistFile, UnparsableInputReadsAsNoData) {
    const std::string xml = PlistFile::toXml(sampleValue());
    const std::vector<std::string> bad = {
        "",
        "garbage",
        std::string("\0\x01\x02\xff\xfe", 5),
        xml.substr(0, xml.size() / 2),
        PlistFile::toBinary(sampleValue()).substr(0, 20),
        "bplist00",
        "<plist><array><string>x</array>",
    };
    for (const auto& b : bad) EXPECT_FALSE(PlistFile::parse(b)) << b.size();
}

TEST(PlistFile, MissingFileReadsAsNoData) { EXPECT_FALSE(PlistFile::read("/nonexistent/dir/file.db")); }

TEST(PlistFile, InterruptedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = (dir.path / "toolsconf.db").string();
    ASSERT_TRUE(PlistFile::writeXml(path, PlistValue(PlistArray{PlistValue("old")})));
    const auto before = readWholeFile(path);

    bool ok = writeFileAtomically(path, PlistFile::toXml(PlistValue(PlistArray{PlistValue("new")})),
                                  [] { return false; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(readWholeFile(path), before);
    auto v = PlistFile::read(path);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->asArray().at(0).asString(), "old");

    ASSERT_TRUE(PlistFile::writeXml(path, PlistValue(PlistArray{PlistValue("new")})));
    EXPECT_EQ(PlistFile::read(path)->asArray().at(0).asString(), "new");
}

// Saving unchanged contents leaves the file alone (no new inode, so no flush to disk); a change of
// contents or of permission bits replaces it.
TEST(PlistFile, SavingTheSameBytesAgainKeepsTheFile) {
    TempDir dir;
    const std::string path = (dir.path / "settings.plist").string();
    struct stat first {
    }, again{};
    ASSERT_TRUE(writeFileAtomically(path, "same"));
    ASSERT_EQ(::stat(path.c_str(), &first), 0);
    ASSERT_TRUE(writeFileAtomically(path, "same"));
    ASSERT_EQ(::stat(path.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, first.st_ino);

    ASSERT_TRUE(writeFileAtomically(path, "same", {}, 0600));
    ASSERT_EQ(::stat(path.c_str(), &again), 0);
    EXPECT_NE(again.st_ino, first.st_ino);
    EXPECT_EQ(again.st_mode & 0777, 0600u);

    ASSERT_TRUE(writeFileAtomically(path, "other", {}, 0600));
    EXPECT_EQ(readWholeFile(path), "other");
}

TEST(PlistFile, WrittenFilesLoadInAStandardPlistReader) {
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    TempDir dir;
    const std::string path = (dir.path / "sample.db").string();
    ASSERT_TRUE(PlistFile::writeXml(path, sampleValue()));
    const std::string cmd = "python3 -c \"import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
                            "assert d['array'][1]=='two' and d['array'][4]['count']==-3\" '" +
                            path + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

// Dates far from 2001 (the loan start date picker offers 1900 to 2100) come back as the same
// instant from both file forms, and other readers see the same calendar day.
TEST(PlistFile, DatesFarFromTheReferenceYearRoundTrip) {
    struct Case {
        const char* text;
        double seconds;  // since 1970-01-01 UTC
    };
    const Case cases[] = {
        {"1900-01-01T00:00:00Z", -2208988800.0},
        {"2100-12-31T00:00:00Z", 4133894400.0},
        {"1932-12-13T20:45:51Z", -1169176449.0},
        {"2069-01-19T03:14:08Z", 3125790848.0},
        {"1969-12-31T23:59:59Z", -1.0},
        {"2024-02-29T12:30:00Z", 1709209800.0},
        {"1000-01-01T00:00:00Z", -30610224000.0},
        {"9999-12-31T23:59:59Z", 253402300799.0},
        // Around the ends of the seconds since 2001 that fit 31 bits.
        {"2001-01-01T00:00:00Z", 978307200.0},
        {"2000-12-31T23:59:59Z", 978307199.0},
        {"2001-01-01T00:00:01Z", 978307201.0},
        {"2069-01-19T03:14:06Z", 3125790846.0},
        {"2069-01-19T03:14:07Z", 3125790847.0},
        {"2069-01-19T03:14:05Z", 3125790845.0},
    };
    for (const auto& c : cases) {
        const PlistValue v(PlistArray{PlistValue(PlistDate{c.seconds})});
        const std::string xml = PlistFile::toXml(v);
        EXPECT_NE(xml.find(std::string("<date>") + c.text + "</date>"), std::string::npos) << c.text << "\n"
                                                                                           << xml;
        auto fromXml = PlistFile::parse(xml);
        ASSERT_TRUE(fromXml) << c.text;
        EXPECT_EQ(*fromXml, v) << c.text << " read back as " << fromXml->asArray().at(0).asDate().seconds;
        auto fromBin = PlistFile::parse(PlistFile::toBinary(v));
        ASSERT_TRUE(fromBin) << c.text;
        EXPECT_EQ(*fromBin, v) << c.text << " read back as " << fromBin->asArray().at(0).asDate().seconds;
    }
}

TEST(PlistFile, FractionsOfASecondSurviveTheBinaryForm) {
    const PlistValue v(PlistArray{PlistValue(PlistDate{1262304000.25}),
                                  PlistValue(PlistDate{-100.5 + 978307200}),
                                  PlistValue(PlistDate{-2208988800.0})});
    auto fromBin = PlistFile::parse(PlistFile::toBinary(v));
    ASSERT_TRUE(fromBin);
    EXPECT_EQ(*fromBin, v);
}

namespace {

// Whether the property-list library itself takes the bytes: the fixtures below are lists it
// accepts, so that what refuses them is the NUL or date check and not a broken layout.
bool libraryAccepts(const std::string& bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return false;
    plist_free(root);
    return true;
}

// `bytes` with the middle byte of the first "<|>" made a NUL.
std::string withNulAtMark(std::string bytes) {
    const auto at = bytes.find("<|>");
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) bytes[at + 1] = '\0';
    return bytes;
}

// A binary list holding one date whose stored double (seconds since 2001) is `stored`.
std::string binaryDate(double stored) {
    const double placeholder = 1234.5;
    std::string bytes =
        PlistFile::toBinary(PlistValue(PlistArray{PlistValue(PlistDate{placeholder + 978307200})}));
    auto bigEndian = [](double d) {
        uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof d);
        std::string out(8, '\0');
        for (int i = 7; i >= 0; --i, bits >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(bits & 0xff);
        return out;
    };
    const auto at = bytes.find("\x33" + bigEndian(placeholder));
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) bytes.replace(at + 1, 8, bigEndian(stored));
    return bytes;
}

}  // namespace

// A NUL inside a string or a key, in either form, makes the whole file read as damaged (the
// library would otherwise stop the process on the string and cut the key short).
TEST(PlistFile, TextWithANulCharacterIsDamage) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    const PlistValue keyMark(PlistDict{{"key<|>name", PlistValue("value")}});
    const PlistValue stringMark(PlistDict{{"key", PlistValue("a<|>z")}});
    const PlistValue wide(PlistArray{PlistValue("\xc3\xbc<|>")});  // "ü" makes the string UTF-16
    std::string wideNul = PlistFile::toBinary(wide);
    const auto bar = wideNul.find(std::string("\0|", 2));  // '|' as a UTF-16 unit
    ASSERT_NE(bar, std::string::npos);
    wideNul[bar + 1] = '\0';
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"XML string", head + "<array><string>a" + std::string(1, '\0') + "b</string></array></plist>"},
        {"XML key",
         head + "<dict><key>a" + std::string(1, '\0') + "b</key><string>v</string></dict></plist>"},
        {"XML character reference", head + "<array><string>a&#0;b</string></array></plist>"},
        {"binary string", withNulAtMark(PlistFile::toBinary(stringMark))},
        {"binary key", withNulAtMark(PlistFile::toBinary(keyMark))},
        {"binary UTF-16 string", wideNul},
    };
    for (const auto& [label, bytes] : cases) {
        if (std::string(label).rfind("binary", 0) == 0) EXPECT_TRUE(libraryAccepts(bytes)) << label;
        EXPECT_FALSE(PlistFile::parse(bytes)) << label;
        EXPECT_FALSE(PlistFile::isClean(bytes)) << label;
    }
    // The unpatched lists are sound, so the check is on the NUL and not on the layout.
    for (const PlistValue& v : {keyMark, stringMark, wide})
        EXPECT_EQ(PlistFile::parse(PlistFile::toBinary(v)), v);

    TempDir dir;
    const std::string path = (dir.path / "toolsconf.db").string();
    ASSERT_TRUE(writeFileAtomically(path, cases[0].second));
    EXPECT_FALSE(PlistFile::read(path));
}

// Dates that are not numbers or lie outside years 1 to 9999 are damage; the ends are read.
TEST(PlistFile, DatesOutsideTheReadableYearsAreDamage) {
    constexpr double kOffset = 978307200.0;
    const double refused[] = {std::nan(""),
                              HUGE_VAL,
                              -HUGE_VAL,
                              1e300,
                              -1e300,
                              253402300800.0 - kOffset,   // 10000-01-01
                              -62135596801.0 - kOffset};  // one second before year 1
    for (double stored : refused) {
        EXPECT_TRUE(libraryAccepts(binaryDate(stored))) << stored;
        EXPECT_FALSE(PlistFile::parse(binaryDate(stored))) << stored;
    }
    for (double seconds : {-62135596800.0, 253402300799.0}) {
        const auto v = PlistFile::parse(binaryDate(seconds - kOffset));
        ASSERT_TRUE(v) << seconds;
        EXPECT_EQ(v->asArray().at(0).asDate().seconds, seconds);
    }
}

namespace {
unsigned modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

TEST(PlistFile, PrivateFilesAreNamedInOnePlace) {
    const std::pair<const char*, bool> cases[] = {
        {"wallet.db", true},
        {"/home/Library/wallet.db", true},
        {"PKT_WALLET_PHOTO_IMAGE2027-01-0412000000-1", true},
        {"PKT_WALLET_PHOTO_IMAGE2027-01-0412000000-1thumb", true},
        {"Library/Preferences/org.example.pocketkit.plist", true},
        {"Documents/Pocketkit.20270104i.backup", true},
        {"wallet.db.damaged", true},
        {"wallet.db.damaged.3", true},
        {"alarms.db", false},
        {"Library/other.plist", false},
        {"wallet.db.old", false},
        {"DDayData.db.damaged", false},
    };
    for (const auto& [path, isPrivate] : cases) EXPECT_EQ(AppPaths::isPrivateFile(path), isPrivate) << path;
}

// Whoever writes a private file, it is left readable by its owner alone, in a folder of its
// own; any other file keeps the bits the user gave it when it is replaced.
TEST(PlistFile, ReplacingAFileKeepsItsModeAndPrivateFilesStayPrivate) {
    TempDir dir;
    const std::string wallet = (dir.path / "wallet.db").string();
    const std::string settings = (dir.path / "Preferences" / "org.example.app.plist").string();
    const std::string alarms = (dir.path / "alarms.db").string();

    ASSERT_TRUE(writeFileAtomically(wallet, "sealed"));
    EXPECT_EQ(modeOf(wallet), 0600u);
    ::chmod(wallet.c_str(), 0644);
    ASSERT_TRUE(writeFileAtomically(wallet, "sealed again", {}, 0644));
    EXPECT_EQ(modeOf(wallet), 0600u);

    ASSERT_TRUE(PlistFile::writeXml(settings, PlistValue(PlistDict{{"k", PlistValue("v")}})));
    EXPECT_EQ(modeOf(settings), 0600u);
    EXPECT_EQ(modeOf((dir.path / "Preferences").string()), 0700u);

    ASSERT_TRUE(PlistFile::writeXml(alarms, PlistValue(PlistArray{})));
    EXPECT_EQ(modeOf(alarms), 0644u);
    ::chmod(alarms.c_str(), 0640);
    ASSERT_TRUE(PlistFile::writeXml(alarms, PlistValue(PlistArray{PlistValue(1)})));
    EXPECT_EQ(modeOf(alarms), 0640u);
}
