#include "backup/BackupData.h"

#include "app/PasscodeLock.h"
#include "app/ToolRegistry.h"
#include "foundation/AppContext.h"
#include "foundation/AppPaths.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/SettingsStore.h"
#include "foundation/StampedName.h"
#include "foundation/ToolModule.h"
#include "planners/AlarmClock.h"
#include "planners/BlossomData.h"
#include "planners/DaysUntilData.h"
#include "wallet/WalletKey.h"
#include "wallet/WalletStore.h"

#include <minizip/unzip.h>
#include <plist/plist.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pk {

namespace {

constexpr const char* kCurrencyFile = "currencyCodesData.db";
constexpr const char* kHolidaysFile = "holidayNations.db";
constexpr const char* kBlossomFile = "blossomData.db";
constexpr const char* kTranslatorFile = "translatorFavorites.db";
constexpr const char* kUnitFile = "unitFavorites.db";
constexpr const char* kToolsConfFile = "toolsconf.db";
constexpr const char* kDashboardFile = "dashboardSettings.db";
constexpr const char* kDefaultAppKey = "kDefaultDefaultAppID";
constexpr const char* kAlarmFolder = "Alarm";
constexpr const char* kSoundFolder = "mp3";
constexpr const char* kPreferencesFolder = "Preferences";

enum class Form { Array, Dict, Data };

struct SnapshotList {
    const char* key;
    const char* file;
    Form form;
};

// The snapshot's lists in the order they are written and applied.
const SnapshotList kLists[] = {
    {BackupKeys::CurrencyList, kCurrencyFile, Form::Array},
    {BackupKeys::DaysUntilList, DaysUntilData::kFileName, Form::Array},
    {BackupKeys::HolidaysList, kHolidaysFile, Form::Array},
    {BackupKeys::PCalendarDictionary, kBlossomFile, Form::Dict},
    {BackupKeys::TranslatorList, kTranslatorFile, Form::Array},
    {BackupKeys::UnitList, kUnitFile, Form::Array},
    {BackupKeys::WalletList, WalletStore::FileName, Form::Data},
    {BackupKeys::ToolsConfList, kToolsConfFile, Form::Data},
    {BackupKeys::DashBoardSettingList, kDashboardFile, Form::Data},
    {BackupKeys::AlarmList, AlarmStore::kFileName, Form::Array},
};

// The older product's country numbers, in its order.
const char* const kOlderCountries[] = {
    "AR", "AU", "AT", "BE", "BW", "BR", "CM", "CA", "CF", "CL", "CN", "CO", "HR", "CZ", "DK", "DO", "EC",
    "EG", "SV", "GQ", "EE", "FI", "FR", "DE", "GR", "GT", "GN", "GW", "HN", "HK", "HU", "ID", "IE", "IT",
    "CI", "JM", "JP", "IL", "JO", "KE", "LV", "LI", "LT", "LU", "MO", "MG", "ML", "MT", "MU", "MX", "MD",
    "AN", "NZ", "NI", "NE", "NO", "PA", "PY", "PE", "PH", "PL", "PT", "PR", "QA", "KR", "RE", "RO", "RU",
    "SA", "SN", "SG", "SK", "ZA", "ES", "SE", "CH", "TW", "TR", "AE", "GB", "UY", "US", "VI", "VE"};
static_assert(std::size(kOlderCountries) == 84);

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

bool existsHere(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string settingsName(const BackupEnvironment& env) { return env.build.applicationId + ".plist"; }

std::string settingsEntryName(const BackupEnvironment& env) {
    return std::string(kPreferencesFolder) + "/" + settingsName(env);
}

fs::path dataFolder(const BackupEnvironment& env) { return env.paths.libraryDir(); }

double now(const BackupEnvironment& env) {
    return env.now ? env.now() : static_cast<double>(std::time(nullptr));
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, mode_t mode) {
    return writeFileAtomically(path, std::string(bytes.begin(), bytes.end()), {}, mode);
}

// Reads a list's file in its form; nullopt when missing or not of that form.
std::optional<PlistValue> readList(const std::string& path, Form form) {
    if (!isFile(path)) return std::nullopt;
    if (form == Form::Data) {
        auto raw = readWholeFile(path);
        if (!raw) return std::nullopt;
        return PlistValue(PlistData{std::vector<std::uint8_t>(raw->begin(), raw->end())});
    }
    auto value = PlistFile::read(path);
    if (!value) return std::nullopt;
    if (form == Form::Array && !value->isArray()) return std::nullopt;
    if (form == Form::Dict && !value->isDict()) return std::nullopt;
    return value;
}

bool isWalletPictureName(const std::string& name) {
    return isStampedName(name, "PKT_WALLET_PHOTO_IMAGE", "thumb");
}
bool isDaysUntilPhotoName(const std::string& name) { return isStampedName(name, "ddayimage", "thumbnail"); }

// A plain name: one path part, not "." or "..", without a slash, backslash, NUL or other
// control character.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

// A relative path of one or more plain names joined by "/".
bool isPlainPath(const std::string& path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        if (!isPlainName(path.substr(start, end == std::string::npos ? std::string::npos : end - start)))
            return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// Files only their owner may read (the wallet, its pictures, the settings file: AppPaths says
// which) get 0600; everything else a restore writes gets the mode the tools' own writers give.
mode_t restoredMode(const std::string& relativePath) { return AppPaths::newFileMode(relativePath); }

// A simulated kill (see BackupEnvironment::stopAfterStep): unwinds to the pipeline's entry
// point, which returns without cleaning up.
struct RestoreStopped {};

void step(const BackupEnvironment& env, const std::string& name) {
    if (env.stopAfterStep && env.stopAfterStep(name)) throw RestoreStopped{};
}

// Files (not folders) under `root` at any depth, relative to it with "/", sorted.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            out.push_back(fs::relative(it->path(), root, ec).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// ---- the environment ----------------------------------------------------------------------------

BackupEnvironment BackupEnvironment::forContext(AppContext& context) {
    BackupEnvironment env{context.paths, context.build, context.settings};
    env.hasFrontCamera = context.host.hasFrontCamera();
    HostServices* host = &context.host;
    env.now = [host] { return host->now(); };
    env.rearmAlarms = [] {
        if (AlarmClock* engine = AlarmClock::shared()) engine->setAlarmTimer();
    };
    return env;
}

// ---- the snapshot and the file list ---------------------------------------------------------

PlistDict makeBackupSnapshot(const BackupEnvironment& env) {
    PlistDict snapshot;
    for (const auto& list : kLists)
        if (auto value = readList(env.paths.dataPath(list.file), list.form))
            snapshot[list.key] = std::move(*value);
    snapshot[BackupKeys::BackupDate] = PlistValue(PlistDate{now(env)});
    snapshot[BackupKeys::ApplicationName] = PlistValue(BackupKeys::ThisApplication);
    return snapshot;
}

bool writeBackupSnapshot(const BackupEnvironment& env, const std::string& path) {
    return PlistFile::writeXml(path, PlistValue(makeBackupSnapshot(env)));
}

ZipFileList backupFileList(const BackupEnvironment& env, const std::string& snapshotPath, BackupKind kind,
                           const std::string& settingsCopyPath) {
    ZipFileList list;
    if (writeBackupSnapshot(env, snapshotPath) && isFile(snapshotPath))
        list.push_back({snapshotPath, fs::path(snapshotPath).filename().string()});

    const fs::path data = dataFolder(env);
    if (auto events = PlistFile::read((data / DaysUntilData::kFileName).string());
        events && events->isArray()) {
        for (const auto& event : events->asArray()) {
            if (!event.isDict()) continue;
            const std::string name = DDayItem::imageFilename(event.asDict());
            if (!name.empty() && isFile(data / name)) list.push_back({(data / name).string(), name});
        }
    }
    if (!settingsCopyPath.empty() && isFile(settingsCopyPath))
        list.push_back({settingsCopyPath, settingsEntryName(env)});

    if (kind == BackupKind::FileSharing) {
        for (const char* folder : {kAlarmFolder, kSoundFolder})
            for (const auto& rel : filesUnder(data / folder))
                list.push_back({(data / folder / rel).string(), std::string(folder) + "/" + rel});
    }
    for (const auto& rel : filesUnder(data)) {
        if (rel.rfind(WalletStore::PicturePrefix, 0) == 0 || rel == BackupFiles::DashboardBackground)
            list.push_back({(data / rel).string(), fs::path(rel).filename().string()});
    }
    return list;
}

std::string backupArchiveName(BackupKind kind, double when) {
    const std::time_t t = static_cast<std::time_t>(when);
    std::tm local{};
    ::localtime_r(&t, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return std::string("Pocketkit.") + date + (kind == BackupKind::FileSharing ? "i" : "c") +
           BackupFiles::Extension;
}

PrivateTempFolder::PrivateTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pocketkit-backup-XXXXXX";
    if (::mkdtemp(pattern.data())) {
        ::chmod(pattern.c_str(), 0700);
        path_ = pattern;
    }
}

PrivateTempFolder::~PrivateTempFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string PrivateTempFolder::file(const std::string& name) const {
    return (fs::path(path_) / name).string();
}

std::optional<PreparedBackup> prepareBackup(const BackupEnvironment& env, BackupKind kind) {
    DaysUntilData(env.paths.libraryDir(), [&env] { return now(env); }).removeUnlinkedImages();
    WalletStore(env.paths.libraryDir(), env.settings, env.build.passphrase,
                Resources::path("wallet/wallet_type_info.plist"))
        .cleanupImagesIfNeeded();
    env.settings.synchronize();

    PreparedBackup out;
    out.staging = std::make_shared<PrivateTempFolder>();
    if (!out.staging->valid()) return std::nullopt;
    out.archiveName = backupArchiveName(kind, now(env));
    out.archivePath = env.paths.documentsPath(out.archiveName);
    // A snapshot an older version left in the documents folder goes.
    std::error_code ec;
    fs::remove(env.paths.documentsPath(BackupFiles::Snapshot), ec);

    const std::string settingsCopy = out.staging->file(settingsName(env));
    if (!writeFileAtomically(settingsCopy, PlistFile::toXml(PlistValue(backupSettingsCopy(env.settings))), {},
                             0600))
        return std::nullopt;
    const std::string snapshot = out.staging->file(BackupFiles::Snapshot);
    out.files = backupFileList(env, snapshot, kind, settingsCopy);
    if (out.files.empty() || out.files.front().newname != BackupFiles::Snapshot) return std::nullopt;
    return out;
}

// ---- settings -----------------------------------------------------------------------------------

const std::vector<std::string>& backupExcludedSettings() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* key : PasscodeLock::protectedKeys()) k.emplace_back(key);
        for (const char* key :
             {"kDefaultLastTimeEnterBackground", "kDefaultSettingsLastTimeActive", BackupKeys::CloudAccount,
              BackupKeys::CloudCredentials, BackupKeys::BackupFilePath, BackupKeys::AddAndRestore})
            k.emplace_back(key);
        // The settings each tool keeps to the device.
        for (const ToolModule& m : toolModules())
            for (const char* key : m.secretSettings) k.emplace_back(key);
        std::sort(k.begin(), k.end());
        k.erase(std::unique(k.begin(), k.end()), k.end());
        return k;
    }();
    return keys;
}

bool isBackupExcludedSetting(const std::string& key) {
    const auto& keys = backupExcludedSettings();
    return std::binary_search(keys.begin(), keys.end(), key);
}

PlistDict backupSettingsCopy(const SettingsStore& settings) {
    PlistDict copy;
    for (const auto& [key, value] : settings.persistentValues())
        if (!isBackupExcludedSetting(key)) copy[key] = value;
    return copy;
}

std::optional<std::vector<std::string>> applyBackedUpSettings(const BackupEnvironment& env,
                                                              const std::string& settingsFilePath) {
    auto value = PlistFile::read(settingsFilePath);
    std::error_code ec;
    fs::remove(settingsFilePath, ec);
    if (!value || !value->isDict()) return std::nullopt;
    std::vector<std::string> applied;
    for (const auto& [key, v] : value->asDict()) {
        if (isBackupExcludedSetting(key)) continue;
        env.settings.setObject(key, v);
        applied.push_back(key);
    }
    env.settings.synchronize();
    return applied;
}

// ---- checking an archive's content ----------------------------------------------------------------

UnpackRules backupArchiveRules(const std::string& applicationId) {
    UnpackRules rules;
    const std::string settingsFile = applicationId + ".plist";
    rules.allowName = [settingsFile](const std::string& name, bool folder) {
        // Downloaded clock faces and sounds, at any depth (a clock face keeps its pictures in
        // folders of its own).
        for (const std::string tree : {kAlarmFolder, kSoundFolder}) {
            if (name == tree) return folder;
            const std::string prefix = tree + "/";
            if (name.rfind(prefix, 0) == 0) return isPlainPath(name.substr(prefix.size()));
        }
        if (folder) return name == kPreferencesFolder;
        if (name == BackupFiles::Snapshot || name == settingsFile || name == BackupFiles::DashboardBackground)
            return true;
        if (name == std::string(kPreferencesFolder) + "/" + settingsFile) return true;
        if (isWalletPictureName(name) || isDaysUntilPhotoName(name)) return true;
        return false;
    };
    return rules;
}

UnpackRules walletPicturesRules() {
    UnpackRules rules;
    rules.allowName = [](const std::string& name, bool folder) {
        return !folder && (isWalletPictureName(name) || name == BackupFiles::DashboardBackground);
    };
    return rules;
}

bool isValidBackupSnapshot(const PlistValue& snapshot, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    if (!snapshot.isDict()) return fail("the backup data are not a dictionary");
    const PlistDict& d = snapshot.asDict();
    for (const auto& list : kLists) {
        const PlistValue* v = snapshot.find(list.key);
        if (!v) continue;
        const bool ok = list.form == Form::Array  ? v->isArray()
                        : list.form == Form::Dict ? v->isDict()
                                                  : v->isData();
        if (!ok) return fail(std::string("\"") + list.key + "\" has the wrong type");
        // The tool registry and the Dashboard settings travel as their files' bytes; the tools
        // read them as property lists, so they must be clean ones. The wallet is sealed.
        if (list.form == Form::Data && list.key != std::string(BackupKeys::WalletList)) {
            const auto& bytes = v->asData().bytes;
            std::string why;
            if (!backupPlistParsesCleanly(std::string(bytes.begin(), bytes.end()), &why))
                return fail(std::string("\"") + list.key + "\" " + why);
        }
    }
    if (auto it = d.find(BackupKeys::BackupDate); it != d.end() && !it->second.isDate())
        return fail("the backup date has the wrong type");
    if (auto it = d.find(BackupKeys::ApplicationName); it != d.end() && !it->second.isString())
        return fail("the application name has the wrong type");
    return true;
}

namespace {

constexpr int kMaxPlistDepth = 256;
// Years 1000 to 9999, in seconds since 1970: what a property list's date text can hold.
constexpr std::int64_t kEarliestDate = -30610224000;
constexpr std::int64_t kLatestDate = 253402300799;

// The seconds since 1970 of a date node, through its text form (the node's accessor carries
// only 32-bit seconds); nullopt when that form is not a date of four-digit years.
std::optional<std::int64_t> dateNodeSeconds(plist_t node) {
    plist_t root = plist_new_array();
    plist_array_append_item(root, plist_copy(node));
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(root, &xml, &len);
    plist_free(root);
    std::optional<std::int64_t> out;
    if (xml) {
        const std::string text(xml, len);
        const auto at = text.find("<date>");
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
        if (at != std::string::npos &&
            std::sscanf(text.c_str() + at + 6, "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &sec,
                        &used) == 6 &&
            used == 20 && y >= 1000 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h <= 23 && mi <= 59 &&
            sec <= 60) {
            std::tm t{};
            t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi,
            t.tm_sec = sec;
            out = static_cast<std::int64_t>(::timegm(&t));
        }
    }
    if (xml) plist_to_xml_free(xml);
    return out;
}

bool plistNodeIsClean(plist_t node, int depth, std::string& reason) {
    if (depth > kMaxPlistDepth) {
        reason = "is nested too deeply";
        return false;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t len = 0;
        const char* text = plist_get_string_ptr(node, &len);
        if (!text || std::strlen(text) != len) {
            reason = "holds a text with a NUL in it";
            return false;
        }
        return true;
    }
    case PLIST_DATE: {
        const auto seconds = dateNodeSeconds(node);
        if (!seconds || *seconds < kEarliestDate || *seconds > kLatestDate) {
            reason = "holds a date out of range";
            return false;
        }
        return true;
    }
    case PLIST_ARRAY: {
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
            if (!plistNodeIsClean(plist_array_get_item(node, i), depth + 1, reason)) return false;
        return true;
    }
    case PLIST_DICT: {
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        bool ok = true;
        while (ok) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) {
                std::free(key);
                break;
            }
            // A key cut short by a NUL (or given twice) finds another value, or none.
            if (!key || plist_dict_get_item(node, key) != value) {
                reason = "holds a key with a NUL in it, or one key twice";
                ok = false;
            } else {
                ok = plistNodeIsClean(value, depth + 1, reason);
            }
            std::free(key);
        }
        std::free(it);
        return ok;
    }
    case PLIST_BOOLEAN:
    case PLIST_UINT:
    case PLIST_REAL:
    case PLIST_DATA:
        return true;
    default:
        reason = "holds a value of an unknown kind";
        return false;
    }
}

}  // namespace

bool backupPlistParsesCleanly(const std::string& bytes, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    if (bytes.empty() || bytes.size() > 0x7fffffffu) return fail("is not a property list");
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return fail("is not a property list");
    std::string why;
    const bool ok = plistNodeIsClean(root, 0, why);
    plist_free(root);
    return ok ? true : fail(why);
}

// ---- setting aside ------------------------------------------------------------------------------

namespace {

constexpr const char* kJournalHeader = "pocketkit restore journal 1";

fs::path journalPath(const BackupEnvironment& env) { return dataFolder(env) / BackupFiles::Journal; }
fs::path asidePath(const BackupEnvironment& env) { return dataFolder(env) / BackupFiles::SetAsideFolder; }
fs::path settingsCopyPath(const BackupEnvironment& env) {
    return asidePath(env) / kPreferencesFolder / settingsName(env);
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Journal lines are "<word> <path>"; a path's "%", control characters and DEL are written as
// "%XX" so that every line is one line.
std::string escapePath(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c < 0x20 || c == 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> unescapePath(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// Appends one line and flushes it to disk before the step it announces is taken.
bool appendJournal(const BackupEnvironment& env, const std::string& line) {
    const int fd = ::open(journalPath(env).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const std::string text = line + "\n";
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    return ok;
}

struct Journal {
    bool settingsPresent = false;
    std::vector<std::string> aside;    // top-level names, in the order they are moved
    std::vector<std::string> created;  // paths inside the data folder's folders, in order made
    bool committed = false;
};

// A journal's complete lines (a line cut short by a kill was never acted on); nullopt when it
// is not one.
std::optional<Journal> readJournal(const BackupEnvironment& env) {
    auto text = readWholeFile(journalPath(env).string());
    if (!text) return std::nullopt;
    Journal j;
    std::size_t start = 0;
    bool first = true;
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text->substr(start, end - start);
        if (first) {
            if (line != kJournalHeader) return std::nullopt;
            first = false;
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        std::optional<std::string> path;
        if (space != std::string::npos) path = unescapePath(line.substr(space + 1));
        if (word == "commit") {
            j.committed = true;
        } else if (word == "settings" && path) {
            j.settingsPresent = *path == "present";
        } else if (word == "aside" && path && isPlainName(*path)) {
            j.aside.push_back(*path);
        } else if (word == "create" && path && isPlainPath(*path)) {
            j.created.push_back(*path);
        } else {
            return std::nullopt;
        }
    }
    if (first) return std::nullopt;
    return j;
}

// Puts the data folder back as the journal found it, then drops the journal.
bool undoJournal(const BackupEnvironment& env, const Journal& j) {
    const fs::path data = dataFolder(env);
    const fs::path aside = asidePath(env);
    std::error_code ec;
    // What the restore made inside the folders, newest first.
    for (auto it = j.created.rbegin(); it != j.created.rend(); ++it) fs::remove_all(data / *it, ec);
    // The top level: what was not set aside, or set aside and not yet moved, is the restore's.
    const std::set<std::string> asideNames(j.aside.begin(), j.aside.end());
    std::vector<fs::path> restoreOwn;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        std::error_code e2;
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(e2) && !entry.is_symlink(e2)) continue;
        if (name == BackupFiles::Journal || name == BackupFiles::DeviceIdentifier) continue;
        if (asideNames.count(name) && !existsHere(aside / name)) continue;  // never moved
        restoreOwn.push_back(entry.path());
    }
    for (const auto& p : restoreOwn) fs::remove(p, ec);
    bool ok = true;
    for (const auto& name : j.aside) {
        if (!existsHere(aside / name)) continue;
        std::error_code e2;
        fs::rename(aside / name, data / name, e2);
        if (e2) ok = false;
    }
    const fs::path settingsFile = env.paths.preferencesPath(env.build.applicationId);
    if (j.settingsPresent) {
        // Without a copy the restore had not reached the settings yet.
        if (isFile(settingsCopyPath(env))) {
            std::error_code e2;
            fs::create_directories(settingsFile.parent_path(), e2);
            fs::rename(settingsCopyPath(env), settingsFile, e2);
            if (e2) ok = false;
        }
    } else {
        fs::remove(settingsFile, ec);
    }
    syncFolder(settingsFile.parent_path());
    syncFolder(data);
    if (ok) {
        fs::remove_all(aside, ec);
        fs::remove(journalPath(env), ec);
        syncFolder(data);
    }
    env.settings.reload();
    return ok;
}

// Marks the journal done; from then on a recovery finishes the restore instead of undoing it.
void commitJournal(const BackupEnvironment& env) {
    appendJournal(env, "commit");
    step(env, "committed");
    std::error_code ec;
    fs::remove_all(asidePath(env), ec);
    step(env, "set-aside files discarded");
    fs::remove(journalPath(env), ec);
    syncFolder(dataFolder(env));
}

// The files a restore makes inside the data folder's folders are journaled, each before it is
// made: the folders on the way that are missing, then the file.
bool journalCreation(const BackupEnvironment& env, const std::string& relativePath) {
    const fs::path data = dataFolder(env);
    std::error_code ec;
    std::string prefix;
    const fs::path rel(relativePath);
    std::vector<std::string> parts;
    for (const auto& part : rel) parts.push_back(part.string());
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        prefix += (i ? "/" : "") + parts[i];
        if (existsHere(data / prefix)) continue;
        if (!appendJournal(env, "create " + escapePath(prefix))) return false;
        fs::create_directory(data / prefix, ec);
        if (ec) return false;
    }
    return appendJournal(env, "create " + escapePath(relativePath));
}

std::optional<std::vector<std::string>> setAsideImpl(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    const fs::path aside = asidePath(env);
    std::error_code ec;
    if (existsHere(journalPath(env))) return std::nullopt;  // an earlier restore is not undone yet
    fs::remove_all(aside, ec);
    // Unflushed settings are part of what comes back.
    env.settings.synchronize();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code e2;
        if (entry.is_directory(e2) && !entry.is_symlink(e2)) continue;
        if (name == BackupFiles::DeviceIdentifier || name == BackupFiles::Journal) continue;
        names.push_back(name);
    }
    if (ec) return std::nullopt;
    std::sort(names.begin(), names.end());
    const std::string settingsFile = env.paths.preferencesPath(env.build.applicationId);
    const bool settingsPresent = isFile(settingsFile);

    std::string text = std::string(kJournalHeader) + "\n";
    text += std::string("settings ") + (settingsPresent ? "present" : "absent") + "\n";
    for (const auto& name : names) text += "aside " + escapePath(name) + "\n";
    if (!writeFileAtomically(journalPath(env).string(), text, {}, 0600)) return std::nullopt;
    syncFolder(data);
    step(env, "journal written");

    auto undo = [&]() -> std::optional<std::vector<std::string>> {
        if (auto j = readJournal(env)) undoJournal(env, *j);
        return std::nullopt;
    };
    fs::create_directories(aside, ec);
    if (ec) return undo();
    if (settingsPresent) {
        // The copy keeps the file's mode: on undo it becomes the settings file again.
        auto bytes = readWholeFile(settingsFile);
        struct stat st {};
        fs::create_directories(settingsCopyPath(env).parent_path(), ec);
        if (!bytes || ::stat(settingsFile.c_str(), &st) != 0 ||
            !writeFileAtomically(settingsCopyPath(env).string(), *bytes, {}, st.st_mode & 07777))
            return undo();
        syncFolder(settingsCopyPath(env).parent_path());
        step(env, "settings copied");
    }
    for (const auto& name : names) {
        fs::rename(data / name, aside / name, ec);
        if (ec) return undo();
        step(env, "set aside " + name);
    }
    syncFolder(aside);
    syncFolder(data);
    return names;
}

}  // namespace

std::optional<std::vector<std::string>> setAsideDataFiles(const BackupEnvironment& env) {
    try {
        return setAsideImpl(env);
    } catch (const RestoreStopped&) {
        return std::nullopt;
    }
}

bool returnSetAsideFiles(const BackupEnvironment& env) {
    if (existsHere(journalPath(env))) {
        if (auto j = readJournal(env)) return undoJournal(env, *j);
    }
    // A folder an older version left: its files come back over what is there.
    const fs::path data = dataFolder(env);
    const fs::path aside = asidePath(env);
    std::error_code ec;
    if (!fs::is_directory(aside, ec)) return true;
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(aside, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code e2;
        if (name == kPreferencesFolder && entry.is_directory(e2)) continue;
        fs::remove_all(data / name, e2);
        fs::rename(entry.path(), data / name, e2);
        if (e2) ok = false;
    }
    if (ok) fs::remove_all(aside, ec);
    return ok;
}

void discardSetAsideFiles(const BackupEnvironment& env) {
    if (existsHere(journalPath(env))) {
        try {
            commitJournal(env);
        } catch (const RestoreStopped&) {
        }
        return;
    }
    std::error_code ec;
    fs::remove_all(asidePath(env), ec);
}

bool recoverInterruptedRestore(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    std::error_code ec;
    bool left = false;
    if (fs::exists(data / BackupFiles::RestoreFolder, ec)) {
        fs::remove_all(data / BackupFiles::RestoreFolder, ec);
        left = true;
    }
    if (existsHere(journalPath(env))) {
        left = true;
        const auto j = readJournal(env);
        if (j && j->committed) {
            fs::remove_all(asidePath(env), ec);
            fs::remove(journalPath(env), ec);
            syncFolder(data);
            return left;
        }
        if (j) {
            if (!undoJournal(env, *j))
                std::cerr << "pocketkit: an interrupted restore could not be undone completely\n";
            return left;
        }
        // Not one of ours: the set-aside files come back as an older version's would.
        std::cerr << "pocketkit: the restore journal cannot be read\n";
        fs::remove(journalPath(env), ec);
    }
    const fs::path aside = asidePath(env);
    if (fs::is_directory(aside, ec)) {
        left = true;
        const fs::path settingsCopy = settingsCopyPath(env);
        if (isFile(settingsCopy)) {
            const std::string settingsFile = env.paths.preferencesPath(env.build.applicationId);
            fs::create_directories(fs::path(settingsFile).parent_path(), ec);
            fs::rename(settingsCopy, settingsFile, ec);
            env.settings.reload();
        }
        if (returnSetAsideFiles(env)) fs::remove_all(aside, ec);
    }
    return left;
}

// ---- applying the snapshot ------------------------------------------------------------------------

PlistArray convertOlderHolidayList(const PlistArray& numbers) {
    PlistArray codes;
    for (const auto& v : numbers) {
        std::optional<std::int64_t> n;
        if (v.isInteger()) {
            n = v.asInteger();
        } else if (v.isReal()) {
            const double d = v.asReal();
            if (d == d && d >= 0 && d < 84 && d == static_cast<double>(static_cast<std::int64_t>(d)))
                n = static_cast<std::int64_t>(d);
        }
        if (n && *n >= 0 && *n < 84) codes.emplace_back(kOlderCountries[*n]);
    }
    return codes;
}

PlistArray convertOlderCurrencyList(const PlistArray& entries) {
    PlistArray out;
    for (const auto& entry : entries) {
        if (!entry.isArray()) continue;
        const PlistArray& old = entry.asArray();
        PlistArray rebuilt;
        for (std::size_t i : {0, 1, 2, 4, 5})
            if (i < old.size()) rebuilt.push_back(old[i]);
        out.emplace_back(std::move(rebuilt));
    }
    return out;
}

namespace {

bool applySnapshotImpl(const BackupEnvironment& env, const std::string& snapshotPath,
                       std::vector<std::string>* written) {
    auto snapshot = PlistFile::read(snapshotPath);
    if (!snapshot || !isValidBackupSnapshot(*snapshot)) return false;
    const PlistDict& d = snapshot->asDict();
    const PlistValue* appName = snapshot->find(BackupKeys::ApplicationName);
    const bool older = appName && appName->isString() && appName->asString() == BackupKeys::OlderApplication;

    for (const auto& list : kLists) {
        const std::string path = env.paths.dataPath(list.file);
        auto it = d.find(list.key);
        std::optional<PlistValue> value;
        if (it != d.end()) value = it->second;
        if (value && list.key == std::string(BackupKeys::CurrencyList)) {
            if (value->asArray().empty())
                value.reset();
            else if (older)
                value = PlistValue(convertOlderCurrencyList(value->asArray()));
        }
        if (value && older && list.key == std::string(BackupKeys::HolidaysList))
            value = PlistValue(convertOlderHolidayList(value->asArray()));

        if (env.beforeWrite && value && !env.beforeWrite(list.file)) return false;
        bool ok = true;
        if (list.key == std::string(BackupKeys::PCalendarDictionary)) {
            ok = BlossomData::restoreMerge(path, value, true, BlossomData::offsetFromGMT(now(env)));
        } else if (!value) {
            if (list.key == std::string(BackupKeys::ToolsConfList)) continue;
            std::error_code ec;
            fs::remove(path, ec);
            step(env, std::string("removed ") + list.file);
            continue;
        } else if (list.form == Form::Data) {
            ok = writeBytes(path, value->asData().bytes, restoredMode(list.file));
        } else {
            ok = PlistFile::writeXml(path, *value);
        }
        if (!ok) return false;
        step(env, std::string("wrote ") + list.file);
        if (value && written) written->push_back(list.file);
    }
    return true;
}

}  // namespace

bool applyBackupSnapshot(const BackupEnvironment& env, const std::string& snapshotPath,
                         std::vector<std::string>* written) {
    try {
        return applySnapshotImpl(env, snapshotPath, written);
    } catch (const RestoreStopped&) {
        return false;
    }
}

// ---- repairs --------------------------------------------------------------------------------------

namespace {

void fixUpImpl(const BackupEnvironment& env) {
    SettingsStore& settings = env.settings;
    // The Mirror tool needs a front camera.
    ToolRegistry registry(env.paths.dataPath(kToolsConfFile), settings);
    if (auto entries = registry.readFile()) {
        auto mirror = std::find_if(entries->begin(), entries->end(),
                                   [](const ToolEntry& e) { return e.toolId == ToolIds::Mirror; });
        if (env.hasFrontCamera && mirror == entries->end()) {
            for (const auto& e : ToolRegistry::defaultRegistry(true))
                if (e.toolId == ToolIds::Mirror) entries->push_back(e);
            registry.writeFile(*entries);
        } else if (!env.hasFrontCamera && mirror != entries->end()) {
            std::cerr << "Mirror tools found and removed.\n";
            entries->erase(std::remove_if(entries->begin(), entries->end(),
                                          [](const ToolEntry& e) { return e.toolId == ToolIds::Mirror; }),
                           entries->end());
            registry.writeFile(*entries);
        }
    }
    if (!env.hasFrontCamera && settings.objectForKey(kDefaultAppKey) &&
        settings.integerForKey(kDefaultAppKey) == ToolIds::Mirror) {
        settings.setInteger(kDefaultAppKey, -1);
        std::cerr << "Mirror app as a default app found and removed.\n";
        settings.synchronize();
    }
    step(env, "mirror repaired");

    // The Wallet's key: the device's own key settings are gone with the restored wallet; the key
    // is asked for only when the restored wallet does not open with the built-in passphrase.
    settings.setBool(WalletStore::PasswordEnabled, false);
    settings.removeObject("KeyWalletRegisteredPassword");
    settings.removeObject("kWalletSecretInformation");
    settings.synchronize();
    WalletStore wallet(env.paths.libraryDir(), settings, env.build.passphrase,
                       Resources::path("wallet/wallet_type_info.plist"));
    if (wallet.exists() && !wallet.loadWith(env.build.passphrase)) {
        settings.setBool(WalletStore::PasswordEnabled, true);
        settings.synchronize();
    }
    step(env, "wallet key repaired");

    settings.setBool(WalletStore::CleanupFlag, true);
    settings.synchronize();
    step(env, "picture clean-up asked for");
}

}  // namespace

void fixUpAfterRestore(const BackupEnvironment& env) {
    try {
        fixUpImpl(env);
    } catch (const RestoreStopped&) {
    }
}

// ---- the archive branch -----------------------------------------------------------------------------

namespace {

// The files a restore leaves that it wrote: every top-level file of the data folder (the
// earlier ones were set aside) and the files it moved into the folders.
std::vector<std::string> writtenFiles(const BackupEnvironment& env,
                                      const std::vector<std::string>& intoFolders) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataFolder(env), ec)) {
        std::error_code e2;
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(e2) && name != BackupFiles::DeviceIdentifier &&
            name != BackupFiles::Journal && !isInterruptedWriteName(name))
            out.push_back(name);
    }
    for (const auto& rel : intoFolders)
        if (isFile(dataFolder(env) / rel)) out.push_back(rel);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

RestoreResult failed(const std::string& reason) {
    RestoreResult r;
    r.reason = reason;
    return r;
}

// Private files are the owner's alone, whoever wrote them last (the settings store and the
// archive's files are written with other modes).
void keepPrivateFilesPrivate(const BackupEnvironment& env) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataFolder(env), ec)) {
        const std::string name = entry.path().filename().string();
        if (isFile(entry.path()) && AppPaths::isPrivateFile(name)) ::chmod(entry.path().c_str(), 0600);
    }
    const std::string settingsFile = env.paths.preferencesPath(env.build.applicationId);
    if (isFile(settingsFile)) ::chmod(settingsFile.c_str(), 0600);
    // The folders a restore made (the settings file's among them) are the user's alone too.
    env.paths.ensureFolders();
}

void finishCommon(const BackupEnvironment& env) {
    DaysUntilData(env.paths.libraryDir(), [&env] { return now(env); }).renameAllImages();
    step(env, "photos renamed");
    fixUpImpl(env);
}

// The settings file an unpacked archive holds, when it holds one.
std::optional<fs::path> unpackedSettings(const BackupEnvironment& env, const fs::path& restore) {
    for (const fs::path& p : {restore / settingsEntryName(env), restore / settingsName(env)})
        if (isFile(p)) return p;
    return std::nullopt;
}

RestoreResult completeImpl(const BackupEnvironment& env, bool unpacked, const std::string& unpackFailure) {
    const fs::path data = dataFolder(env);
    const fs::path restore = data / BackupFiles::RestoreFolder;
    auto cleanup = [&] {
        std::error_code ec;
        fs::remove_all(restore, ec);
    };
    auto rearm = [&] {
        if (env.rearmAlarms) env.rearmAlarms();
    };
    auto refuse = [&](const std::string& reason) {
        cleanup();
        rearm();
        return failed(reason);
    };
    if (!unpacked) return refuse(unpackFailure.empty() ? "the archive cannot be read" : unpackFailure);
    // Everything is checked before anything is set aside.
    const fs::path snapshotPath = restore / BackupFiles::Snapshot;
    if (!isFile(snapshotPath)) return refuse("the archive holds no backup data");
    std::string why;
    const auto snapshotBytes = readWholeFile(snapshotPath.string());
    if (!snapshotBytes || !backupPlistParsesCleanly(*snapshotBytes, &why))
        return refuse("the backup data " + (snapshotBytes ? why : std::string("cannot be read")));
    auto snapshot = PlistFile::parse(*snapshotBytes);
    if (!snapshot || !isValidBackupSnapshot(*snapshot, &why))
        return refuse(snapshot ? why : "the backup data cannot be read");
    if (auto settingsFile = unpackedSettings(env, restore)) {
        const auto bytes = readWholeFile(settingsFile->string());
        if (!bytes || !backupPlistParsesCleanly(*bytes, &why))
            return refuse("the backed-up settings " + (bytes ? why : std::string("cannot be read")));
    }

    auto abort = [&](const std::string& reason) {
        returnSetAsideFiles(env);
        return refuse(reason);
    };
    if (!setAsideImpl(env)) return refuse("the current data cannot be set aside");
    if (!applySnapshotImpl(env, snapshotPath.string(), nullptr))
        return abort("the backup data cannot be written");
    std::error_code ec;
    fs::remove(snapshotPath, ec);

    RestoreResult result;
    std::vector<std::string> intoFolders;
    const std::string settingsEntry = settingsEntryName(env);
    for (const auto& rel : filesUnder(restore)) {
        const fs::path from = restore / rel;
        if (rel == settingsEntry || rel == settingsName(env)) {
            if (auto keys = applyBackedUpSettings(env, from.string()))
                result.settingsApplied.insert(result.settingsApplied.end(), keys->begin(), keys->end());
            step(env, "settings applied");
            continue;
        }
        const fs::path to = data / rel;
        if (existsHere(to)) {
            // A clock face or sound already on the device keeps the device's file.
            fs::remove(from, ec);
            continue;
        }
        if (env.beforeWrite && !env.beforeWrite(rel)) return abort("\"" + rel + "\" cannot be written");
        const bool inFolder = rel.find('/') != std::string::npos;
        if (inFolder && !journalCreation(env, rel)) return abort("\"" + rel + "\" cannot be written");
        fs::rename(from, to, ec);
        if (ec) return abort("\"" + rel + "\" cannot be written");
        ::chmod(to.c_str(), restoredMode(rel));
        if (inFolder) intoFolders.push_back(rel);
        step(env, "moved " + rel);
    }
    finishCommon(env);
    if (!env.settings.synchronize()) return abort("the settings cannot be written");
    keepPrivateFilesPrivate(env);
    syncFolder(data);
    step(env, "restored");

    result.ok = true;
    result.filesWritten = writtenFiles(env, intoFolders);
    std::sort(result.settingsApplied.begin(), result.settingsApplied.end());
    result.settingsApplied.erase(std::unique(result.settingsApplied.begin(), result.settingsApplied.end()),
                                 result.settingsApplied.end());
    commitJournal(env);
    cleanup();
    rearm();
    return result;
}

}  // namespace

RestoreResult completeRestoreFromZip(const BackupEnvironment& env, bool unpacked,
                                     const std::string& unpackFailure) {
    try {
        return completeImpl(env, unpacked, unpackFailure);
    } catch (const RestoreStopped&) {
        return failed("stopped");
    }
}

RestoreResult restoreFromArchive(const BackupEnvironment& env, const std::string& archivePath,
                                 const std::string& userPassword) {
    MainThreadQueue queue;
    struct Done : MRKZipDelegate {
        std::optional<bool> success;
        void CompletedProcess(bool ok) override { success = ok; }
    } done;
    const std::string restore = (dataFolder(env) / BackupFiles::RestoreFolder).string();
    std::error_code ec;
    fs::remove_all(restore, ec);
    std::string reason;
    {
        MRKZip zip(env.build.passphrase, queue.poster(), 0);
        zip.setDelegate(&done);
        zip.setUnpackRules(backupArchiveRules(env.build.applicationId));
        zip.setUserPassword(userPassword);
        if (!isFile(archivePath)) {
            return failed("no such file");
        }
        if (!zip.UnzipFile(archivePath, restore)) return failed("the archive cannot be read");
        queue.runUntil([&] { return done.success.has_value(); });
        reason = zip.failureReason();
    }
    return completeRestoreFromZip(env, *done.success, reason);
}

// ---- the server branch -------------------------------------------------------------------------------

ServerRestoreStep doRestoreMainServer(const BackupEnvironment& env, const std::string& snapshotPath) {
    ServerRestoreStep step;
    std::error_code ec;
    std::string why = "cannot be read";
    std::optional<PlistValue> snapshot;
    if (const auto bytes = readWholeFile(snapshotPath); bytes && backupPlistParsesCleanly(*bytes, &why))
        snapshot = PlistFile::parse(*bytes);
    if (!snapshot) why = "the backup data " + why;
    if (!snapshot || !isValidBackupSnapshot(*snapshot, &why)) {
        fs::remove(snapshotPath, ec);
        returnSetAsideFiles(env);
        step.reason = why;
        return step;
    }
    if (!applyBackupSnapshot(env, snapshotPath)) {
        fs::remove(snapshotPath, ec);
        for (const auto& list : kLists) fs::remove(env.paths.dataPath(list.file), ec);
        returnSetAsideFiles(env);
        step.reason = "the backup data cannot be written";
        return step;
    }
    fs::remove(snapshotPath, ec);
    step.ok = true;
    if (auto events = PlistFile::read(env.paths.dataPath(DaysUntilData::kFileName));
        events && events->isArray())
        step.needsImageDownload = !events->asArray().empty();
    return step;
}

RestoreResult finishRestorewithextrafiles(const BackupEnvironment& env) {
    RestoreResult result;
    for (const char* key : {"KeyWalletPasswordHint", "KeyWalletPasswordHintEncrypted",
                            "KeyWalletRegisteredPassword", "kWalletSecretInformation"})
        env.settings.removeObject(key);
    env.settings.synchronize();
    const std::string downloaded = env.paths.dataPath(settingsName(env));
    if (isFile(downloaded))
        if (auto keys = applyBackedUpSettings(env, downloaded)) result.settingsApplied = *keys;
    if (isFile(env.paths.dataPath(BackupFiles::WalletPictures))) unpackWalletPictures(env);
    try {
        finishCommon(env);
    } catch (const RestoreStopped&) {
        return failed("stopped");
    }
    keepPrivateFilesPrivate(env);
    result.ok = true;
    result.filesWritten = writtenFiles(env, {});
    discardSetAsideFiles(env);
    if (env.rearmAlarms) env.rearmAlarms();
    return result;
}

bool unpackWalletPictures(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    const std::string archive = (data / BackupFiles::WalletPictures).string();
    const fs::path staging = data / BackupFiles::RestoreFolder;
    std::error_code ec;
    fs::remove_all(staging, ec);
    std::vector<std::string> names;
    const bool ok = MRKZip::unpackNow(archive, staging.string(), env.build.passphrase, walletPicturesRules(),
                                      nullptr, &names);
    if (ok)
        for (const auto& name : names) {
            fs::remove_all(data / name, ec);
            fs::rename(staging / name, data / name, ec);
            ::chmod((data / name).c_str(), restoredMode(name));
        }
    fs::remove_all(staging, ec);
    fs::remove(archive, ec);
    return ok;
}

// ---- the documents folder ---------------------------------------------------------------------------

std::vector<BackupFileInfo> listBackupFiles(const BackupEnvironment& env) {
    std::vector<BackupFileInfo> out;
    std::error_code ec;
    const std::string ext = BackupFiles::Extension;
    for (const auto& entry : fs::directory_iterator(env.paths.documentsDir(), ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code e2;
        if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        if (!entry.is_regular_file(e2)) continue;
        BackupFileInfo info;
        info.name = name;
        info.bytes = entry.file_size(e2);
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) == 0) info.modified = static_cast<double>(st.st_mtime);
        if (unzFile uf = unzOpen64(entry.path().c_str())) {
            info.readable = unzLocateFile(uf, BackupFiles::Snapshot, 1) == UNZ_OK;
            unzClose(uf);
        }
        out.push_back(std::move(info));
    }
    std::sort(out.begin(), out.end(),
              [](const BackupFileInfo& a, const BackupFileInfo& b) { return a.name < b.name; });
    return out;
}

}  // namespace pk
