#pragma once
// What a backup holds and how it comes back: the snapshot "fulldb" (one property list gathering
// the tools' data lists), the file list of an archive, the archive names, and the restore
// pipeline that sets the current data aside, writes the backed-up data back, applies the
// backed-up settings key by key and repairs what must not travel between devices.
//
// A restore is all or nothing: the archive is unpacked and every entry and the snapshot are
// checked before anything is set aside; when any later step fails, the files written go, the
// set-aside files come back and the settings take their earlier values again; a restore the
// process did not live to finish is undone the same way at the next start, by its journal
// (see setAsideDataFiles). The device's own secrets (passcode, Wallet key, cloud link) are never
// packed and never taken from a backup.
//
// Qt-free. The pipeline runs on the main thread; the packing and unpacking are MRKZip's.

#include "backup/MRKZip.h"
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class SettingsStore;
struct AppContext;

// What the backup and restore steps reach: the folders, the build settings, the settings store,
// the device's camera, the clock and the alarm engine.
struct BackupEnvironment {
    AppPaths paths;
    BuildSettings build;
    SettingsStore& settings;
    bool hasFrontCamera = false;
    std::function<double()> now = {};        // seconds since 1970-01-01 UTC
    std::function<void()> rearmAlarms = {};  // the running application's alarm engine; empty: none
    double closePauseSeconds = 1.0;          // MRKZip's pause before closing an archive
    // For tests that make a write fail: asked before each file a restore writes (its path
    // relative to the data folder); returning false fails that write.
    std::function<bool(const std::string& relativePath)> beforeWrite = {};
    // For tests that kill a restore: asked after each step of the pipeline (its name);
    // returning true stops the restore there as if the process had died: nothing after that
    // step runs, no cleanup either.
    std::function<bool(const std::string& step)> stopAfterStep = {};

    // The running application's: its host's camera and clock, its alarm engine.
    static BackupEnvironment forContext(AppContext& context);
};

enum class BackupKind { FileSharing, Cloud };

namespace BackupKeys {
inline constexpr const char* CurrencyList = "kBackupDataKeyCurrencyList";
inline constexpr const char* DaysUntilList = "kBackupDataKeyDaysUntilList";
inline constexpr const char* HolidaysList = "kBackupDataKeyHolidaysList";
inline constexpr const char* PCalendarDictionary = "kBackupDataKeyPCalendarDictionary";
inline constexpr const char* TranslatorList = "kBackupDataKeyTranslatorList";
inline constexpr const char* UnitList = "kBackupDataKeyUnitList";
inline constexpr const char* WalletList = "kBackupDataKeyWalletList";
inline constexpr const char* ToolsConfList = "kBackupDataKeyToolsConfList";
inline constexpr const char* DashBoardSettingList = "kBackupDataKeyDashBoardSettingList";
inline constexpr const char* AlarmList = "kBackupAlarmList";
inline constexpr const char* BackupDate = "kGearbagBackupDate";
inline constexpr const char* ApplicationName = "kBackupDataKeyApplicationName";
inline constexpr const char* ThisApplication = "iGearbag";
inline constexpr const char* OlderApplication = "9-Gearbag";
// Settings of the Data Management screen and the cloud link, never packed or restored.
inline constexpr const char* BackupFilePath = "BackupFilePath";
inline constexpr const char* AddAndRestore = "AddAndRestore";
inline constexpr const char* CloudAccount = "DBemailID";
inline constexpr const char* CloudCredentials = "kCloudStorageRemote";  // the linked cloud storage
}  // namespace BackupKeys

namespace BackupFiles {
inline constexpr const char* Snapshot = "fulldb";
inline constexpr const char* RestoreFolder = "restore";
inline constexpr const char* SetAsideFolder = "backupfolder";
inline constexpr const char* WalletPictures = "w.zip";
inline constexpr const char* DashboardBackground = "dashboardBackground.png";
inline constexpr const char* DeviceIdentifier = ".deviceIdentifier";
// The running restore's journal, in the data folder (see setAsideDataFiles).
inline constexpr const char* Journal = ".restoreJournal";
inline constexpr const char* Extension = ".backup";
}  // namespace BackupFiles

// The message a failed restore shows.
inline constexpr const char* kRestoreFailedMessage = "Data restore failed. Try again later.";

// ---- the snapshot and the file list ---------------------------------------------------------

// The snapshot of the data folder's lists, with the date and the application name.
PlistDict makeBackupSnapshot(const BackupEnvironment& env);
// Writes the snapshot to `path`, atomically, as an XML property list.
bool writeBackupSnapshot(const BackupEnvironment& env, const std::string& path);
// Writes the snapshot to `snapshotPath` and returns the archive's file list: the snapshot,
// the Days Until photos in list order, the settings copy at `settingsCopyPath` (when given and
// present) under "Preferences/<id>.plist", for file sharing "Alarm/..." and "mp3/...", then
// the Wallet pictures and the Dashboard background.
ZipFileList backupFileList(const BackupEnvironment& env, const std::string& snapshotPath, BackupKind kind,
                           const std::string& settingsCopyPath = {});
// "Pocketkit.yyyyMMddi.backup" (file sharing) or "Pocketkit.yyyyMMddc.backup" (cloud), local date.
std::string backupArchiveName(BackupKind kind, double now);

// A private folder (mode 0700) for the plaintext snapshot and settings copy of one backup;
// removed with everything in it when the object goes.
class PrivateTempFolder {
public:
    PrivateTempFolder();
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;
    bool valid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

// Everything an archive backup needs before MRKZip packs it. Keep it until CompletedProcess:
// its staging folder holds the files the list names.
struct PreparedBackup {
    std::string archivePath;  // in the documents folder
    std::string archiveName;
    ZipFileList files;
    std::shared_ptr<PrivateTempFolder> staging;
};
// Tidies the pictures (Days Until photos no event names, the Wallet clean-up when asked for),
// flushes the settings, writes the snapshot and the settings copy without the protected
// settings into a private folder, and builds the list. nullopt when the private folder or the
// snapshot cannot be written.
std::optional<PreparedBackup> prepareBackup(const BackupEnvironment& env, BackupKind kind);

// ---- settings -------------------------------------------------------------------------------

// Settings a backup never holds and a restore never takes: the passcode's, the last-active
// times, the cloud link, the Wallet key's, and the backup screen's own state.
const std::vector<std::string>& backupExcludedSettings();
bool isBackupExcludedSetting(const std::string& key);
// The settings copy a backup packs: the persistent settings less the excluded ones.
PlistDict backupSettingsCopy(const SettingsStore& settings);
// Takes the keys of a settings file, less the excluded ones, into the store and flushes;
// deletes the file in every case. Returns the keys applied, sorted; nullopt when the file was
// no dictionary.
std::optional<std::vector<std::string>> applyBackedUpSettings(const BackupEnvironment& env,
                                                              const std::string& settingsFilePath);

// ---- checking an archive's content ------------------------------------------------------------

// The names a backup archive may hold: "fulldb", "Preferences/<id>.plist", "<id>.plist",
// "dashboardBackground.png", Wallet pictures, Days Until photos, and under "Alarm/" and "mp3/"
// paths of any depth whose every part is a plain name (and folder entries on those paths and
// for "Preferences").
UnpackRules backupArchiveRules(const std::string& applicationId);
// "w.zip": Wallet pictures and the Dashboard background only.
UnpackRules walletPicturesRules();
// Whether a snapshot is a dictionary whose known keys hold values of their types, and whose
// data values that are property-list files (the tool registry, the Dashboard settings) parse
// cleanly; `reason` says what is wrong otherwise.
bool isValidBackupSnapshot(const PlistValue& snapshot, std::string* reason = nullptr);
// Whether property-list bytes parse, and parse cleanly: no NUL inside a string or a key, every
// date finite and within the years 1000 to 9999, no nesting deeper than the reader takes.
// `reason` says what is wrong otherwise.
bool backupPlistParsesCleanly(const std::string& bytes, std::string* reason = nullptr);

// ---- the restore pipeline ---------------------------------------------------------------------

// The outcome of a restore: the files written (relative to the data folder, sorted), the
// settings keys applied, and why it failed.
struct RestoreResult {
    bool ok = false;
    std::string reason;
    std::vector<std::string> filesWritten;
    std::vector<std::string> settingsApplied;
};

// A restore is undone from a journal in the data folder (".restoreJournal"), written and
// flushed to disk before the first file moves: it names the settings file's state (its copy
// lies in "backupfolder/Preferences"), every file set aside, and, each before it is made, every
// file and folder the restore creates inside the data folder's folders. From the set-aside on,
// the top level of the data folder is the restore's: whatever lies there that was not set
// aside (or not yet moved) is the restore's and goes on undo. A "commit" line ends it.

// Writes the journal, copies the settings file, and moves every file directly in the data
// folder (not folders, not the device identifier or the journal) into "backupfolder". Returns
// the names moved; nullopt when that failed (everything is back then) or when an earlier
// restore is still to be undone.
std::optional<std::vector<std::string>> setAsideDataFiles(const BackupEnvironment& env);
// Undoes the running restore by its journal: what it created goes, the set-aside files and the
// settings file come back, the settings store is reloaded; the journal goes. Without a journal
// (a folder left by an older version) the set-aside files are moved back.
bool returnSetAsideFiles(const BackupEnvironment& env);
// Commits the running restore: the journal is marked done, "backupfolder" and the journal go.
void discardSetAsideFiles(const BackupEnvironment& env);
// At start: a restore that was interrupted is undone by its journal (or finished, when it had
// been committed); "restore" goes. Returns whether anything was left.
bool recoverInterruptedRestore(const BackupEnvironment& env);

// Writes the snapshot's lists back to their files (absent lists delete their files, the tool
// registry excepted; older layouts converted; the period data through its restore merge in
// replace mode). Adds the files written (relative names) to `written`. False when the snapshot
// is unreadable or a file could not be written.
bool applyBackupSnapshot(const BackupEnvironment& env, const std::string& snapshotPath,
                         std::vector<std::string>* written = nullptr);
// The older product's holiday list: country numbers to codes; numbers from 84 up, negative,
// fractional or not numbers are dropped.
PlistArray convertOlderHolidayList(const PlistArray& numbers);
// The older product's currency entries: each rebuilt from elements 0, 1, 2, 4 and 5.
PlistArray convertOlderCurrencyList(const PlistArray& entries);

// Repairs after any restore: the Mirror entry to the device's camera, the Wallet key flags
// (the key asked for only when the restored wallet does not open with the built-in
// passphrase), the Wallet picture clean-up flag.
void fixUpAfterRestore(const BackupEnvironment& env);

// The archive branch, after MRKZip unpacked the archive into "restore" (`unpacked`: its
// outcome, `unpackFailure`: its reason). Checks, sets aside, applies, repairs, renames the Days
// Until photos, re-arms the alarms; rolls back on any failure. "restore" and "backupfolder" are
// gone afterwards in every case.
RestoreResult completeRestoreFromZip(const BackupEnvironment& env, bool unpacked,
                                     const std::string& unpackFailure = {});
// The whole archive restore on the calling thread: unpack (both passes) into "restore", then
// completeRestoreFromZip. `userPassword`: for an archive protected with the user's own password
// (empty: none; such an archive then fails with "this backup is protected with a password").
RestoreResult restoreFromArchive(const BackupEnvironment& env, const std::string& archivePath,
                                 const std::string& userPassword = {});

// The server branch. The data were set aside and the snapshot downloaded into the data folder
// at `snapshotPath`. Applies the snapshot (on failure: rolls back and says so); returns whether
// the restored Days Until list names photos to download before finishRestorewithextrafiles.
struct ServerRestoreStep {
    bool ok = false;
    bool needsImageDownload = false;
    std::string reason;
};
ServerRestoreStep doRestoreMainServer(const BackupEnvironment& env, const std::string& snapshotPath);
// Removes the Wallet key settings, applies the downloaded settings file ("<id>.plist" in the
// data folder), unpacks "w.zip", repairs, renames the Days Until photos, re-arms the alarms,
// and discards the set-aside files.
RestoreResult finishRestorewithextrafiles(const BackupEnvironment& env);
// Unpacks "w.zip" from the data folder into it (Wallet pictures and the background only) and
// deletes it. False when it could not be read.
bool unpackWalletPictures(const BackupEnvironment& env);

// ---- the documents folder ---------------------------------------------------------------------

struct BackupFileInfo {
    std::string name;
    std::uint64_t bytes = 0;
    double modified = 0;    // seconds since 1970
    bool readable = false;  // opens as a ZIP archive holding "fulldb"
};
// Every ".backup" file in the documents folder, by name.
std::vector<BackupFileInfo> listBackupFiles(const BackupEnvironment& env);

}  // namespace pk
