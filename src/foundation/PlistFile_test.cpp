#include "foundation/PlistFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
        {"1900-01-01T00:00:00Z", -2208988800.0},  {"2100-12-31T00:00:00Z", 4133894400.0},
        {"1932-12-13T20:45:51Z", -1169176449.0},  {"2069-01-19T03:14:08Z", 3125790848.0},
        {"1969-12-31T23:59:59Z", -1.0},           {"2024-02-29T12:30:00Z", 1709209800.0},
        {"1000-01-01T00:00:00Z", -30610224000.0}, {"9999-12-31T23:59:59Z", 253402300799.0},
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
