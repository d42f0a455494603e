#pragma once
// Homes full of tool data and hand-made archives (good and hostile), for the backup tests.

#include "app/PasscodeLock.h"
#include "app/ToolRegistry.h"
#include "backup/BackupData.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "planners/DaysUntilData.h"
#include "wallet/WalletContainer.h"
#include "wallet/WalletStore.h"

#include <gtest/gtest.h>

#include <minizip/zip.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pk::test {

namespace fs = std::filesystem;

inline void writeText(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readText(const fs::path& path) {
    return readWholeFile(path.string()).value_or("<missing>");
}

// Every file under a folder with its content, by relative path.
inline std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        out[rel] = it->is_regular_file() ? readText(it->path()) : std::string("<folder>");
    }
    return out;
}

inline constexpr const char* kDDayPhoto = "ddayimage2020-01-02101010";
inline constexpr const char* kWalletPicture = "PKT_WALLET_PHOTO_IMAGE2020-01-02101010-7";

// The settings every backup must leave on the device: each protected key with a value of the
// home's own (`tag` tells two homes apart).
inline void setProtectedSettings(SettingsStore& s, const std::string& tag) {
    for (const auto& key : backupExcludedSettings()) s.setString(key, tag + ":" + key);
    s.synchronize();
}

// A home with every data file, pictures, a clock face and a sound, the given wallet key, and the
// Mirror tool in the registry.
inline void fillHome(const AppPaths& paths, SettingsStore& settings, const std::string& walletKey) {
    const fs::path data = paths.libraryDir();
    auto plist = [&](const char* name, const PlistValue& v) {
        PlistFile::writeXml((data / name).string(), v);
    };
    plist("currencyCodesData.db", PlistArray{PlistArray{"USD", "EUR", 1.5, "x", true}});
    plist("DDayData.db", PlistArray{PlistDict{{"kKeyForDDayTitle", "Trip"},
                                              {"kKeyForDDayDate", PlistDate{1.9e9}},
                                              {"kKeyForDDayImageFilename", kDDayPhoto}}});
    plist("holidayNations.db", PlistArray{"US", "DE"});
    plist("blossomData.db", PlistDict{{"history", PlistArray{}}, {"TimeDifference", 3600}});
    plist("translatorFavorites.db", PlistArray{PlistDict{{"from", "en"}, {"to", "de"}}});
    plist("unitFavorites.db", PlistArray{PlistArray{1, 2, 3}});
    plist("alarms.db", PlistArray{PlistDict{{"name", "Wake"}, {"time", PlistDate{1.9e9}}}});
    ToolRegistry registry((data / "toolsconf.db").string(), settings);
    registry.writeFile(ToolRegistry::defaultRegistry(true));
    plist("dashboardSettings.db", PlistArray{PlistDict{{"kind", "clock"}, {"shown", true}}});
    const std::string plain = PlistFile::toXml(PlistValue(PlistDict{{"Version", "1.0"}}));
    const auto sealed = WalletContainer::seal(WalletContainer::Bytes(plain.begin(), plain.end()), walletKey);
    writeText(data / "wallet.db", std::string(sealed->begin(), sealed->end()));
    writeText(data / kDDayPhoto, "dday photo");
    writeText(data / kWalletPicture, "wallet picture");
    writeText(data / (std::string(kWalletPicture) + "thumb"), "wallet thumb");
    writeText(data / "dashboardBackground.png", "background");
    writeText(data / "Alarm" / "face1.png", "clock face");
    writeText(data / "mp3" / "sound1.mp3", "sound");
    writeText(data / "unitConverterData.db", "unit state");
    writeText(data / ".deviceIdentifier", "device-a");
    settings.setString("kUserSomething", "kept");
    settings.setInteger("kDefaultDefaultAppID", ToolIds::Mirror);
    settings.synchronize();
}

// A home in use: fillHome's files plus installed clock faces that keep their pictures in
// folders of their own, sounds in a folder, and the modes the tools' writers give (the wallet,
// its pictures and the settings the owner's alone).
inline void fillPopulatedHome(const AppPaths& paths, SettingsStore& settings, const std::string& walletKey) {
    fillHome(paths, settings, walletKey);
    const fs::path data = paths.libraryDir();
    for (const char* rel :
         {"Alarm/Flip/Black/common/f_bk_day_0.png", "Alarm/Flip/Black/common/f_bk_day_1.png",
          "Alarm/Flip/Black/f_bk_bg.png", "Alarm/Neon/n_0.png", "mp3/Birds/morning.mp3"})
        writeText(data / rel, std::string("picture ") + rel);
    for (const auto& entry : fs::recursive_directory_iterator(data))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
    for (const std::string name :
         {std::string("wallet.db"), std::string(kWalletPicture), std::string(kWalletPicture) + "thumb",
          std::string("Preferences/") + BuildSettings::compiledDefaults().applicationId + ".plist"})
        fs::permissions(data / name, fs::perms(0600));
}

struct TreeEntry {
    bool folder = false;
    unsigned mode = 0;
    std::string bytes;
    bool operator==(const TreeEntry&) const = default;
};

// Every file and folder under `root` with its permission bits and bytes, by relative path.
inline std::map<std::string, TreeEntry> treeWithModes(const fs::path& root) {
    std::map<std::string, TreeEntry> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        TreeEntry e;
        e.folder = entry.is_directory();
        e.mode = static_cast<unsigned>(fs::symlink_status(entry.path()).permissions()) & 07777u;
        if (!e.folder) e.bytes = readText(entry.path());
        out[fs::relative(entry.path(), root).generic_string()] = std::move(e);
    }
    return out;
}

// What differs between two trees ("" when nothing): each path only in one, or whose kind,
// mode or bytes differ.
inline std::string treeDifference(const std::map<std::string, TreeEntry>& got,
                                  const std::map<std::string, TreeEntry>& want) {
    std::string out;
    for (const auto& [rel, e] : got)
        if (!want.count(rel))
            out += "+" + rel + " ";
        else if (!(want.at(rel) == e))
            out += "~" + rel + " ";
    for (const auto& [rel, e] : want)
        if (!got.count(rel)) out += "-" + rel + " ";
    return out;
}

// After a restore of `from`'s backup into the fresh home `to` (with a camera, so the registry
// is left as it is): every file the backup carries is back with its bytes and mode (Days Until
// photos under fresh names), every setting that travels has its value, the settings file is
// private, and the restore left nothing of its own.
inline void expectRestoredHome(const AppPaths& from, const AppPaths& to, SettingsStore& toSettings) {
    const auto a = treeWithModes(from.libraryDir());
    const auto b = treeWithModes(to.libraryDir());
    const std::string settingsFile =
        "Preferences/" + BuildSettings::compiledDefaults().applicationId + ".plist";
    for (const auto& [rel, entry] : a) {
        if (rel == ".deviceIdentifier" || rel == "unitConverterData.db" || rel == settingsFile ||
            rel == "DDayData.db" || DaysUntilData::isPhotoName(rel))
            continue;
        auto it = b.find(rel);
        if (it == b.end()) {
            ADD_FAILURE() << rel << " did not come back";
            continue;
        }
        EXPECT_EQ(it->second.folder, entry.folder) << rel;
        // The wallet's loader may bring a restored wallet's format up to date: it must open.
        if (rel != "wallet.db") EXPECT_TRUE(it->second.bytes == entry.bytes) << rel << " differs";
        // The settings file's folder is the user's alone on any device it comes back to.
        if (rel == "Preferences")
            EXPECT_EQ(it->second.mode, 0700u) << rel << std::oct << ": " << it->second.mode;
        else
            EXPECT_EQ(it->second.mode, entry.mode) << rel << std::oct << ": " << it->second.mode;
    }
    WalletStore wallet(to.libraryDir(), toSettings, BuildSettings::compiledDefaults().passphrase, "");
    EXPECT_TRUE(wallet.opensWith(BuildSettings::compiledDefaults().passphrase));
    for (const char* own : {"restore", "backupfolder", ".restoreJournal"}) EXPECT_FALSE(b.count(own)) << own;
    ASSERT_TRUE(b.count(settingsFile));
    EXPECT_EQ(b.at(settingsFile).mode, 0600u);

    // The events come back in order, each photo under a fresh name with its bytes and mode.
    const auto eventsA = PlistFile::read(from.dataPath("DDayData.db"));
    const auto eventsB = PlistFile::read(to.dataPath("DDayData.db"));
    ASSERT_TRUE(eventsA && eventsB);
    ASSERT_EQ(eventsA->asArray().size(), eventsB->asArray().size());
    for (std::size_t i = 0; i < eventsA->asArray().size(); ++i) {
        PlistDict ea = eventsA->asArray()[i].asDict(), eb = eventsB->asArray()[i].asDict();
        const std::string photoA = DDayItem::imageFilename(ea), photoB = DDayItem::imageFilename(eb);
        ASSERT_TRUE(a.count(photoA) && b.count(photoB)) << photoA << " / " << photoB;
        EXPECT_TRUE(b.at(photoB) == a.at(photoA)) << photoB;
        ea.erase("kKeyForDDayImageFilename"), eb.erase("kKeyForDDayImageFilename");
        EXPECT_EQ(ea, eb);
    }

    SettingsStore settingsA(from.preferencesPath(BuildSettings::compiledDefaults().applicationId));
    toSettings.reload();
    for (const auto& [key, value] : settingsA.persistentValues()) {
        if (isBackupExcludedSetting(key) || key == WalletStore::CleanupFlag) continue;
        const auto got = toSettings.objectForKey(key);
        EXPECT_TRUE(got && *got == value) << key;
    }
}

// An archive written entry by entry with minizip, as a hostile sender could.
class ZipMaker {
public:
    explicit ZipMaker(const std::string& path) : zf_(zipOpen64(path.c_str(), APPEND_STATUS_CREATE)) {}
    ~ZipMaker() { close(); }
    void close() {
        if (zf_) zipClose(zf_, nullptr);
        zf_ = nullptr;
    }
    // A plain deflated entry; `unixMode` goes into the external attributes when given.
    void add(const std::string& name, const std::string& content, unsigned unixMode = 0) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>(unixMode) << 16;
        zipOpenNewFileInZip4_64(zf_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0,
                                -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, unixMode ? (3 << 8) : 0, 0, 0);
        zipWriteInFileInZip(zf_, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zf_);
    }
    // An entry whose header says `declaredSize` and `crc`, holding `content` deflated.
    void addClaiming(const std::string& name, const std::string& content, std::uint64_t declaredSize,
                     uLong crc) {
        zip_fileinfo info{};
        std::string packed(compressBound(static_cast<uLong>(content.size())) + 64, '\0');
        z_stream z{};
        deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        z.avail_in = static_cast<uInt>(content.size());
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FINISH);
        packed.resize(z.total_out);
        deflateEnd(&z);
        zipOpenNewFileInZip4_64(zf_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 1,
                                -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0, 0);
        zipWriteInFileInZip(zf_, packed.data(), static_cast<unsigned>(packed.size()));
        zipCloseFileInZipRaw64(zf_, declaredSize, crc);
    }
    static uLong crcOf(const std::string& s) {
        return crc32(crc32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(s.data()),
                     static_cast<uInt>(s.size()));
    }

private:
    zipFile zf_;
};

// An encrypted archive made by the wrapper's own steps from {entry name, content} pairs.
inline bool makeArchive(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& entries,
                        const std::optional<std::string>& password, const fs::path& scratch) {
    MRKZip zip("", {}, 0);
    if (!zip.createZipFile(path, password)) return false;
    int n = 0;
    for (const auto& [name, content] : entries) {
        const fs::path source = scratch / ("source" + std::to_string(n++));
        writeText(source, content);
        if (!zip.addFileToZip(source.string(), name)) return false;
    }
    return zip.closeZipFile();
}

// A binary property list of one dictionary {key: value}, with the value's object given as its
// encoded bytes: what a hand-made file can hold and the writers never write.
inline std::string binaryPlistOf(const std::string& key, const std::string& valueObject) {
    std::string out = "bplist00";
    const std::size_t dict = out.size();
    out += "\xD1\x01\x02";
    const std::size_t keyAt = out.size();
    out += static_cast<char>(0x50 | key.size()) + key;
    const std::size_t valueAt = out.size();
    out += valueObject;
    const std::size_t table = out.size();
    out += static_cast<char>(dict), out += static_cast<char>(keyAt), out += static_cast<char>(valueAt);
    out += std::string(6, '\0') + "\x01\x01";
    auto be64 = [&](std::uint64_t v) {
        for (int i = 7; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    be64(3), be64(0), be64(table);
    return out;
}
// A text object holding the ASCII `text` as it is, a NUL included (in UTF-16: libplist cuts an
// ASCII text at a NUL itself, but keeps a UTF-16 one whole).
inline std::string binaryText(const std::string& text) {
    std::string out(1, static_cast<char>(0x60 | text.size()));
    for (char c : text) out += std::string(1, '\0') + c;
    return out;
}
// A date object of `seconds` since 2001.
inline std::string binaryDate(double seconds) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    std::string out = "\x33";
    for (int i = 7; i >= 0; --i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
    return out;
}

// A valid snapshot's bytes.
inline std::string snapshotBytes(const PlistDict& extra = {}) {
    PlistDict d{{BackupKeys::ApplicationName, BackupKeys::ThisApplication},
                {BackupKeys::BackupDate, PlistDate{1.7e9}},
                {BackupKeys::HolidaysList, PlistArray{"FR"}}};
    for (const auto& [k, v] : extra) d[k] = v;
    return PlistFile::toXml(PlistValue(d));
}

}  // namespace pk::test
