#include "backup/BackupData.h"

#include "app/PasscodeLock.h"
#include "app/ToolRegistry.h"
#include "foundation/AppContext.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/SettingsStore.h"
#include "foundation/StampedName.h"
#include "planners/AlarmClock.h"
#include "planners/BlossomData.h"
#include "planners/DaysUntilData.h"
#include "wallet/WalletKey.h"
#include "wallet/WalletStore.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <set>
#include <sys/stat.h>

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

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileAtomically(path, std::string(bytes.begin(), bytes.end()));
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

// A plain name: one path part that is not hidden.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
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

// The settings as they were before a restore, to be put back when it fails.
void putBackSettings(SettingsStore& settings, const PlistDict& before) {
    const PlistDict now = settings.persistentValues();
    for (const auto& [key, value] : now)
        if (!before.count(key)) settings.removeObject(key);
    for (const auto& [key, value] : before)
        if (!(settings.persistentValues().count(key) && settings.persistentValues().at(key) == value))
            settings.setObject(key, value);
    settings.synchronize();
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
             {"kDefaultLastTimeEnterBackground", "kDefaultSettingsLastTimeActive",
              "kDefaultDaysUntilLastTimeActive", "kDefaultPCalendarLastTimeActive", BackupKeys::CloudAccount,
              BackupKeys::CloudCredentials, WalletStore::PasswordEnabled, "KeyWalletRegisteredPassword",
              "kWalletSecretInformation", "kWalletRequireKeyAfterMinutes", "kWalletLastTimeKeyActive",
              "KeyWalletPasswordHint", "KeyWalletPasswordHintEncrypted", BackupKeys::BackupFilePath,
              BackupKeys::AddAndRestore})
            k.emplace_back(key);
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
        if (folder) return name == kAlarmFolder || name == kSoundFolder || name == kPreferencesFolder;
        if (name == BackupFiles::Snapshot || name == settingsFile || name == BackupFiles::DashboardBackground)
            return true;
        if (name == std::string(kPreferencesFolder) + "/" + settingsFile) return true;
        if (isWalletPictureName(name) || isDaysUntilPhotoName(name)) return true;
        for (const std::string folderName : {kAlarmFolder, kSoundFolder}) {
            const std::string prefix = folderName + "/";
            if (name.rfind(prefix, 0) == 0 && isPlainName(name.substr(prefix.size()))) return true;
        }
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
    }
    if (auto it = d.find(BackupKeys::BackupDate); it != d.end() && !it->second.isDate())
        return fail("the backup date has the wrong type");
    if (auto it = d.find(BackupKeys::ApplicationName); it != d.end() && !it->second.isString())
        return fail("the application name has the wrong type");
    return true;
}

// ---- setting aside ------------------------------------------------------------------------------

std::optional<std::vector<std::string>> setAsideDataFiles(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    const fs::path aside = data / BackupFiles::SetAsideFolder;
    std::error_code ec;
    fs::remove_all(aside, ec);
    fs::create_directories(aside, ec);
    if (ec) return std::nullopt;
    // The settings file stays where it is (it is applied key by key); a copy lets a restore
    // that was interrupted put the earlier values back at the next start.
    const std::string settingsFile = env.paths.preferencesPath(env.build.applicationId);
    if (isFile(settingsFile)) {
        fs::create_directories(aside / kPreferencesFolder, ec);
        fs::copy_file(settingsFile, aside / kPreferencesFolder / fs::path(settingsFile).filename(),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) {
            fs::remove_all(aside, ec);
            return std::nullopt;
        }
    }
    std::vector<std::string> moved;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code e2;
        if (entry.is_directory(e2) && !entry.is_symlink(e2)) continue;
        if (name == BackupFiles::DeviceIdentifier) continue;
        moved.push_back(name);
    }
    std::sort(moved.begin(), moved.end());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        fs::rename(data / moved[i], aside / moved[i], ec);
        if (ec) {
            for (std::size_t j = 0; j < i; ++j) fs::rename(aside / moved[j], data / moved[j], ec);
            fs::remove_all(aside, ec);
            return std::nullopt;
        }
    }
    return moved;
}

bool returnSetAsideFiles(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    const fs::path aside = data / BackupFiles::SetAsideFolder;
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
    std::error_code ec;
    fs::remove_all(dataFolder(env) / BackupFiles::SetAsideFolder, ec);
}

bool recoverInterruptedRestore(const BackupEnvironment& env) {
    const fs::path data = dataFolder(env);
    std::error_code ec;
    bool left = false;
    if (fs::exists(data / BackupFiles::RestoreFolder, ec)) {
        fs::remove_all(data / BackupFiles::RestoreFolder, ec);
        left = true;
    }
    const fs::path aside = data / BackupFiles::SetAsideFolder;
    if (fs::is_directory(aside, ec)) {
        left = true;
        const fs::path settingsCopy = aside / kPreferencesFolder / settingsName(env);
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

bool applyBackupSnapshot(const BackupEnvironment& env, const std::string& snapshotPath,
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
            continue;
        } else if (list.form == Form::Data) {
            ok = writeBytes(path, value->asData().bytes);
        } else {
            ok = PlistFile::writeXml(path, *value);
        }
        if (!ok) return false;
        if (value && written) written->push_back(list.file);
    }
    return true;
}

// ---- repairs --------------------------------------------------------------------------------------

void fixUpAfterRestore(const BackupEnvironment& env) {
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

    settings.setBool(WalletStore::CleanupFlag, true);
    settings.synchronize();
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
            !isInterruptedWriteName(name))
            out.push_back(name);
    }
    for (const auto& rel : intoFolders)
        if (isFile(dataFolder(env) / rel)) out.push_back(rel);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Runs after the data were set aside: on failure everything is undone.
struct RestoreTransaction {
    const BackupEnvironment& env;
    PlistDict settingsBefore;
    std::vector<std::string> intoFolders;  // files moved into the data folder's folders
    bool setAside = false;

    explicit RestoreTransaction(const BackupEnvironment& e)
        : env(e), settingsBefore(e.settings.persistentValues()) {}

    void rollback() {
        std::error_code ec;
        for (const auto& rel : intoFolders) fs::remove(dataFolder(env) / rel, ec);
        if (setAside) {
            // What the restore wrote at the top level goes; the set-aside files come back.
            for (const auto& entry : fs::directory_iterator(dataFolder(env), ec)) {
                std::error_code e2;
                const std::string name = entry.path().filename().string();
                if (entry.is_regular_file(e2) && name != BackupFiles::DeviceIdentifier)
                    fs::remove(entry.path(), e2);
            }
            returnSetAsideFiles(env);
        }
        putBackSettings(env.settings, settingsBefore);
    }
};

RestoreResult failed(const std::string& reason) {
    RestoreResult r;
    r.reason = reason;
    return r;
}

void finishCommon(const BackupEnvironment& env) {
    DaysUntilData(env.paths.libraryDir(), [&env] { return now(env); }).renameAllImages();
    fixUpAfterRestore(env);
}

}  // namespace

RestoreResult completeRestoreFromZip(const BackupEnvironment& env, bool unpacked,
                                     const std::string& unpackFailure) {
    const fs::path data = dataFolder(env);
    const fs::path restore = data / BackupFiles::RestoreFolder;
    auto cleanup = [&] {
        std::error_code ec;
        fs::remove_all(restore, ec);
    };
    auto rearm = [&] {
        if (env.rearmAlarms) env.rearmAlarms();
    };
    if (!unpacked) {
        cleanup();
        rearm();
        return failed(unpackFailure.empty() ? "the archive cannot be read" : unpackFailure);
    }
    // Everything is checked before anything is set aside.
    const fs::path snapshotPath = restore / BackupFiles::Snapshot;
    if (!isFile(snapshotPath)) {
        cleanup();
        rearm();
        return failed("the archive holds no backup data");
    }
    auto snapshot = PlistFile::read(snapshotPath.string());
    std::string why;
    if (!snapshot || !isValidBackupSnapshot(*snapshot, &why)) {
        cleanup();
        rearm();
        return failed(snapshot ? why : "the backup data cannot be read");
    }

    RestoreTransaction tx(env);
    auto abort = [&](const std::string& reason) {
        tx.rollback();
        cleanup();
        discardSetAsideFiles(env);
        rearm();
        return failed(reason);
    };
    if (!setAsideDataFiles(env)) {
        cleanup();
        rearm();
        return failed("the current data cannot be set aside");
    }
    tx.setAside = true;
    if (!applyBackupSnapshot(env, snapshotPath.string())) return abort("the backup data cannot be written");
    std::error_code ec;
    fs::remove(snapshotPath, ec);

    RestoreResult result;
    const std::string settingsEntry = settingsEntryName(env);
    for (const auto& rel : filesUnder(restore)) {
        const fs::path from = restore / rel;
        if (rel == settingsEntry || rel == settingsName(env)) {
            if (auto keys = applyBackedUpSettings(env, from.string()))
                result.settingsApplied.insert(result.settingsApplied.end(), keys->begin(), keys->end());
            continue;
        }
        const fs::path to = data / rel;
        if (existsHere(to)) {
            // A clock face or sound already on the device keeps the device's file.
            fs::remove(from, ec);
            continue;
        }
        if (env.beforeWrite && !env.beforeWrite(rel)) return abort("\"" + rel + "\" cannot be written");
        fs::create_directories(to.parent_path(), ec);
        fs::rename(from, to, ec);
        if (ec) return abort("\"" + rel + "\" cannot be written");
        if (rel.find('/') != std::string::npos) tx.intoFolders.push_back(rel);
    }
    finishCommon(env);
    if (!env.settings.synchronize()) return abort("the settings cannot be written");

    result.ok = true;
    result.filesWritten = writtenFiles(env, tx.intoFolders);
    std::sort(result.settingsApplied.begin(), result.settingsApplied.end());
    result.settingsApplied.erase(std::unique(result.settingsApplied.begin(), result.settingsApplied.end()),
                                 result.settingsApplied.end());
    cleanup();
    discardSetAsideFiles(env);
    rearm();
    return result;
}

RestoreResult restoreFromArchive(const BackupEnvironment& env, const std::string& archivePath) {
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
    auto snapshot = PlistFile::read(snapshotPath);
    std::string why;
    if (!snapshot || !isValidBackupSnapshot(*snapshot, &why)) {
        fs::remove(snapshotPath, ec);
        returnSetAsideFiles(env);
        step.reason = snapshot ? why : "the backup data cannot be read";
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
    finishCommon(env);
    discardSetAsideFiles(env);
    if (env.rearmAlarms) env.rearmAlarms();
    result.ok = true;
    result.filesWritten = writtenFiles(env, {});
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
