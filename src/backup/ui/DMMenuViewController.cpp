#include "backup/ui/DMMenuViewController.h"

#include "foundation/AppContext.h"
#include "foundation/CommonUI.h"
#include "foundation/PlistFile.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"
#include "planners/DaysUntilData.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <utility>

namespace fs = std::filesystem;

namespace pk {

namespace {

constexpr const char* kTable = "backup";
constexpr double kDeferredStart = 0.1;  // lets the panel show before the work begins
// The backup server's replies: the snapshot whose date is read on the worker thread, the
// removal's answer, and the files of a restore (their partial files go when they fail).
constexpr HttpLimits kServerDateLimits{20, 64 * 1024 * 1024};
constexpr HttpLimits kRemoveLimits{20, 64 * 1024};
constexpr HttpLimits kServerFileLimits{60 * 60, 2LL * 1024 * 1024 * 1024, 60};
constexpr const char* kNoNetworkMessage =
    "Pocketkit™ was unable to establish a network connection to fulfill your request. Please check your "
    "network connection and try again.";
constexpr const char* kBackupFailed = "Backup failed. Try again later.";
// Said when a backup or a restore has finished well, so the user knows the work is done.
constexpr const char* kBackupComplete = "Backup complete.";
constexpr const char* kRestoreComplete = "Restore complete.";
constexpr const char* kReplaceQuestion = "Are you going to replace existing data with the backup data?";

std::string fixed2(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buf, end) : "0.00";
}

std::string lastPathComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string fileAddress(const std::string& path) {
    std::string out = "file://";
    for (unsigned char c : path) {
        if (c == '/')
            out += '/';
        else
            out += BackupServer::percentEncode(std::string(1, static_cast<char>(c)));
    }
    return out;
}

QVariantMap row(const std::string& key, const std::string& title, bool enabled = true, bool grey = false) {
    return {{"key", QString::fromStdString(key)},
            {"title", QString::fromStdString(title)},
            {"enabled", enabled},
            {"grey", grey}};
}

// A row with a switch that shows `on`; tapping it toggles.
QVariantMap switchRow(const std::string& key, const std::string& title, bool on, bool enabled = true) {
    QVariantMap r = row(key, title, enabled);
    r["switch"] = true;
    r["on"] = on;
    return r;
}

QVariantMap section(const std::string& header, QVariantList rows, const std::string& footer = {}) {
    return {{"header", QString::fromStdString(header)},
            {"footer", QString::fromStdString(footer)},
            {"rows", rows}};
}

}  // namespace

// ---- helpers shared with the lists -------------------------------------------------------------

bool isCloudBackupEntry(const CloudEntry& entry) {
    if (entry.isFolder || entry.isDeleted) return false;
    const std::string prefix = std::string(kCloudBackupFolder) + "/";
    if (entry.path.rfind(prefix, 0) != 0) return false;
    const std::string name = entry.path.substr(prefix.size());
    const std::string ext = BackupFiles::Extension;
    return name.size() > ext.size() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.front() != '.' &&
           name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

std::string cloudEntryName(const CloudEntry& entry) { return lastPathComponent(entry.path); }

std::string getLengthString(double bytes) {
    const double kb = bytes / 1024.0;
    if (kb < 1024.0) return fixed2(kb) + "KB";
    return fixed2(kb / 1024.0) + "MB";
}

std::string formatBackupDate(double seconds) {
    const icu::Locale locale(CommonUI::userLocaleName().c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, locale));
    if (!format) return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(seconds * 1000.0), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// ---- the server restore's downloads -----------------------------------------------------------

struct DMMenuViewController::ServerDownloads {
    std::unique_ptr<PrivateTempFolder> folder;  // snapshot, settings and "w.zip" until checked
    int pending = 0;
    bool success = true;
    bool snapshotMissing = false;
    bool dataSetAside = false;         // the device's data wait in "backupfolder"
    std::vector<std::string> written;  // files put into the data folder since
    int picturesFailed = 0;
    std::map<TransferId, std::pair<std::int64_t, std::int64_t>> progress;  // received, expected
};

// ---- the screen ----------------------------------------------------------------------------------

DMMenuViewController::DMMenuViewController(QObject* parent)
    : DMMenuViewController(AppContext::require(ScreenName), parent) {}

DMMenuViewController::DMMenuViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      guard_(context.host, context.settings, context.build.passphrase, ScreenName),
      server_(context.build.backupServer) {
    deviceId_ = ctx_.host.deviceIdentifier();
    restoreId_ = deviceId_;
    internet_ = ctx_.host.internetReachability();
    serverReachable_ = false;
    updateBackupDateFromiTunes();
    applyTourStop();
}

namespace {
std::string& pendingTourStop() {
    static std::string stop;
    return stop;
}
}  // namespace

void DMMenuViewController::prepareTourStop(const std::string& stop) { pendingTourStop() = stop; }

void DMMenuViewController::applyTourStop() {
    const std::string stop = std::exchange(pendingTourStop(), std::string());
    if (stop == "cloud") {
        segment_ = Cloud;
        lastBackup_ = t("Last Backup") + ":" + backupArchiveName(BackupKind::Cloud, ctx_.host.now());
    } else if (stop == "server") {
        segment_ = Server;
        lastBackup_ = serverConfigured() ? t("NoNetworkBackup") : Strings::tr("NoBackupServerConfigured");
    } else if (stop == "progress") {
        showSampleProgress(FileSharingBackup, 700 * 1024.0, 1.5 * 1024 * 1024);
    }
}

DMMenuViewController::~DMMenuViewController() {
    lifetime_.end();
    cancelNetwork();
    zip_.reset();
    if (dateFetch_) dateFetch_->wait();
}

BackupEnvironment DMMenuViewController::env() const { return BackupEnvironment::forContext(ctx_); }

std::string DMMenuViewController::t(const std::string& key) const { return Strings::tr(kTable, key); }

QString DMMenuViewController::tr(const QString& text) const {
    return QString::fromStdString(t(text.toStdString()));
}

void DMMenuViewController::info(const std::string& message) {
    showInfoAlert(ctx_.host, t("Info"), t(message), t("OK"));
}

QString DMMenuViewController::title() const { return QString::fromStdString(t("Data Management")); }

QStringList DMMenuViewController::segmentTitles() const {
    return {QString::fromStdString(t("iTunes")), QString::fromStdString(t("Dropbox")),
            QString::fromStdString(t("Server"))};
}

std::string DMMenuViewController::cloudRemote() const {
    return ctx_.settings.stringForKey(BackupSettings::CloudRemote).value_or("");
}

QVariantList DMMenuViewController::sections() const {
    QVariantList out;
    if (segment_ != FileSharing && !online()) {
        out << section({}, {row("none", t("No Network Available"), false)});
        return out;
    }
    switch (segment_) {
    case FileSharing:
        out << section(t("iTunes File Sharing"),
                       {row("backup", t("Backup")), row("restore", t("Restore")),
                        switchRow("protect", t("Protect Backups with a Password"), protectsBackups())},
                       lastBackup_);
        out << section({}, {row("help", t("Help"))});
        break;
    case Cloud: {
        const bool linked = !cloudRemote().empty();
        if (linked)
            out << section(t("Dropbox"),
                           {row("backup", t("Backup")), row("restore", t("Restore")),
                            switchRow("protect", t("Protect Backups with a Password"), protectsBackups())},
                           lastBackup_);
        std::string footer;
        const auto email = ctx_.settings.stringForKey(BackupSettings::CloudEmail);
        if (linked && email && !email->empty())
            footer = t("Pocketkit™ is linked to [") + *email + "] \n" + t("Dropbox account.");
        out << section({}, {linked ? row("unlink", t("Unlink account")) : row("link", t("Link account"))},
                       footer);
        break;
    }
    case Server: {
        const bool usable = serverConfigured() && serverReachable_;
        out << section(t("BRIGHTMILL Server"), {row("serverRestore", t("Restore"), usable, !usable)},
                       lastBackup_);
        out << section({}, {row("otherDevice", t("Restore from Other Device"), usable, !usable),
                            row("sendId", t("Send Device ID"), usable, !usable)});
        out << section({}, {row("remove", t("Remove Backup from Server"), usable, !usable)});
        break;
    }
    }
    return out;
}

QString DMMenuViewController::notice() const {
    return QString::fromStdString(segment_ == FileSharing ? t("iTunes Backup Notice")
                                                          : t("Dropbox Backup Notice"));
}

void DMMenuViewController::updateNotice() { emit changed(); }

// ---- panel -----------------------------------------------------------------------------------------

QString DMMenuViewController::panelTitle() const {
    switch (activity_) {
    case FileSharingBackup:
    case CloudBackup:
        return QString::fromStdString(t("Gathering Data ...."));
    case FileSharingRestore:
    case CloudRestore:
    case ServerRestore:
        return QString::fromStdString(t("Restoring Data ..."));
    case CloudUpload:
        return QString::fromStdString(t("Uploading Data ..."));
    case CloudDownload:
    case ServerDownload:
        return QString::fromStdString(t("Downloading Data ..."));
    case ServerPictureDownload:
        return QString::fromStdString(t("Downloading Photo ..."));
    default:
        return {};
    }
}

bool DMMenuViewController::panelShowsProgress() const {
    switch (activity_) {
    case FileSharingBackup:
    case CloudBackup:
    case ServerRestore:
    case CloudUpload:
    case CloudDownload:
    case ServerDownload:
    case ServerPictureDownload:
        return true;
    default:
        return false;
    }
}

bool DMMenuViewController::panelCancelVisible() const {
    switch (activity_) {
    case FileSharingBackup:
    case FileSharingRestore:
    case CloudBackup:
    case CloudRestore:
    case ServerRestore:
    case ServerDownload:
    case ServerPictureDownload:
    case CloudFolderListing:
        return true;
    default:
        return false;
    }
}

QString DMMenuViewController::panelCounter() const {
    return QString::fromStdString(getLengthString(doneBytes_) + "/" + getLengthString(totalBytes_));
}

void DMMenuViewController::setProgress(double done, double total) {
    doneBytes_ = done;
    totalBytes_ = total;
    progress_ = total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0;
    emit changed();
}

void DMMenuViewController::showActivityIndicator(Activity activity) {
    activity_ = activity;
    panelShown_ = true;
    tableEnabled_ = false;
    setProgress(0, 0);
    ctx_.host.setIdleTimerDisabled(true);
    emit changed();
}

void DMMenuViewController::removeActivityIndicator() {
    if (panelShown_) ctx_.host.setIdleTimerDisabled(false);
    panelShown_ = false;
    activity_ = None;
    emit changed();
}

void DMMenuViewController::setTableEnabled(bool enabled) {
    tableEnabled_ = enabled;
    emit changed();
}

void DMMenuViewController::showSampleProgress(Activity activity, double done, double total) {
    showActivityIndicator(activity);
    setProgress(done, total);
}

void DMMenuViewController::after(double seconds, std::function<void()> fn) {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.startTimer(seconds, false, [alive, fn = std::move(fn)] {
        if (alive.alive()) fn();
    });
}

// ---- navigation and segments ---------------------------------------------------------------------

void DMMenuViewController::viewWillAppear() {
    guard_.viewWillAppear();
    if (!returningFromList_) {
        emit changed();
        return;
    }
    returningFromList_ = false;
    const PlistDict chosen = std::exchange(chosenFile_, {});
    const auto path = chosen.find("path");
    if (path == chosen.end() || path->second.toString().empty()) {
        removeActivityIndicator();
        setTableEnabled(true);
        return;
    }
    const auto replace = chosen.find("replace");
    replace_ = replace != chosen.end() && replace->second.toBool();
    const Activity restore =
        activity_ == CloudRestore || segment_ == Cloud ? CloudRestore : FileSharingRestore;
    showActivityIndicator(restore);
    if (restore == FileSharingRestore) updateBackupDateFromiTunes();
    const std::string file = path->second.toString();
    after(kDeferredStart, [this, file] { restoreDataFromFile(file); });
}

ScreenRequest DMMenuViewController::fileListRequest() {
    // The list answers with the file to restore; without an answer ("Back") nothing is restored.
    return ScreenRequest{{}, lifetime_.guard([this](const PlistDict& chosen) { chosenFile_ = chosen; })};
}

void DMMenuViewController::done() {
    if (!tableEnabled_) return;
    ctx_.host.popScreen(true);
}

void DMMenuViewController::checkNetworkStatus() { internet_ = ctx_.host.internetReachability(); }

void DMMenuViewController::checkHostStatus() {
    serverReachable_ = serverConfigured() && online() && ctx_.host.hostReachable(server_.hostName());
}

void DMMenuViewController::selectionChanged(int segment) {
    if (!tableEnabled_ || segment < FileSharing || segment > Server) return;
    segment_ = segment;
    checkNetworkStatus();
    serverReachable_ = false;
    lastBackup_.clear();
    if (segment_ == FileSharing) updateBackupDateFromiTunes();
    if (segment_ != FileSharing && !online()) {
        emit changed();
        alertNetworkNotAvailable();
        return;
    }
    checkHostStatus();
    if (segment_ == Server) {
        if (!serverConfigured())
            lastBackup_ = Strings::tr("NoBackupServerConfigured");
        else
            updateBackupDateFromServer();
    } else if (segment_ == Cloud && !cloudRemote().empty()) {
        showActivityIndicator(CloudFolderListing);
        listCloudFolder(true);
    }
    updateNotice();
}

void DMMenuViewController::tapRow(const QString& keyText) {
    if (!tableEnabled_) return;
    const std::string key = keyText.toStdString();
    checkNetworkStatus();
    if (segment_ != FileSharing && !online()) return alertNetworkNotAvailable();
    if (key == "protect" && segment_ != Server) {
        ctx_.settings.setObject(BackupSettings::ProtectWithPassword,
                                PlistValue(protectsBackups() ? "NO" : "YES"));
        ctx_.settings.synchronize();
        emit changed();
        return;
    }
    if (segment_ == FileSharing) {
        if (key == "backup") {
            if (protectsBackups()) {
                promptActivity_ = FileSharingBackup;
                return askPassword(Prompt::NewPassword, t("ProtectBackupsNotice"));
            }
            startArchiveBackup(FileSharingBackup);
        } else if (key == "restore") {
            restoreDatafromiTunes();
        } else if (key == "help") {
            openHelp();
        }
    } else if (segment_ == Cloud) {
        if (key == "link") {
            linkAccount();
        } else if (key == "unlink") {
            unlinkAccount();
        } else if (key == "backup") {
            if (protectsBackups()) {
                promptActivity_ = CloudBackup;
                return askPassword(Prompt::NewPassword, t("ProtectBackupsNotice"));
            }
            startArchiveBackup(CloudBackup);
        } else if (key == "restore") {
            activity_ = CloudRestore;
            setTableEnabled(false);
            listCloudFolder(false);
        }
    } else {
        checkHostStatus();
        if (!serverConfigured() || !serverReachable_) {
            emit changed();
            return;  // the rows are grey and do nothing
        }
        if (key == "serverRestore") {
            if (!serverHasBackup_) return alertNoBackup();
            activity_ = ServerRestore;
            setTableEnabled(false);
            restoreId_ = deviceId_;
            fromOtherDevice_ = false;
            if (cellular()) return askCellular(false);
            doRestoreFromServer();
        } else if (key == "otherDevice") {
            enterUDID();
        } else if (key == "sendId") {
            sendDeviceId();
        } else if (key == "remove") {
            removeBackupOnServer();
        }
    }
}

// ---- alerts and prompts ----------------------------------------------------------------------------

void DMMenuViewController::alertNoBackup() { info("Backup data does not exist."); }

void DMMenuViewController::alertNetworkNotAvailable() { info(kNoNetworkMessage); }

void DMMenuViewController::askReplace(std::function<void()> replace, std::function<void()> cancel) {
    ActionSheet sheet{t(kReplaceQuestion), t("Cancel"), t("Replace"), {}};
    ctx_.host.showActionSheet(sheet, [replace = std::move(replace), cancel = std::move(cancel)](int index) {
        if (index == 0)
            replace();
        else if (cancel)
            cancel();
    });
}

void DMMenuViewController::askCellular(bool upload) {
    ActionSheet sheet{upload ? t("Upload via 2G/3G") : t("Download via 2G/3G"),
                      t("Cancel"),
                      {},
                      {upload ? t("Upload 2G/3G") : t("Download 2G/3G")}};
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showActionSheet(sheet, [this, alive](int index) {
        if (!alive.alive()) return;
        if (index == 0)
            cellularConfirmed();
        else {
            activity_ = None;
            setTableEnabled(true);
        }
    });
}

// ---- the backup password ---------------------------------------------------------------------------

bool DMMenuViewController::protectsBackups() const {
    return ctx_.settings.boolForKey(BackupSettings::ProtectWithPassword);
}

void DMMenuViewController::startArchiveBackup(Activity which) {
    if (which == FileSharingBackup) {
        showActivityIndicator(FileSharingBackup);
        after(kDeferredStart, [this] { backupDataToiTunes(); });
        return;
    }
    activity_ = CloudBackup;
    setTableEnabled(false);
    if (cellular()) return askCellular(true);
    showActivityIndicator(CloudBackup);
    after(kDeferredStart, [this] { backupDatatoDropbox(); });
}

void DMMenuViewController::askPassword(Prompt kind, const std::string& message) {
    prompt_ = kind;
    promptMessage_ = message;
    setTableEnabled(false);
}

QString DMMenuViewController::passwordPromptTitle() const {
    if (prompt_ == Prompt::None) return {};
    return QString::fromStdString(t(prompt_ == Prompt::NewPassword ? "Protect Backup" : "Protected Backup"));
}

QStringList DMMenuViewController::passwordPromptFields() const {
    switch (prompt_) {
    case Prompt::NewPassword:
        return {QString::fromStdString(t("Password")), QString::fromStdString(t("Password again"))};
    case Prompt::RestorePassword:
        return {QString::fromStdString(t("Password"))};
    default:
        return {};
    }
}

void DMMenuViewController::submitPassword(const QStringList& values) {
    if (prompt_ == Prompt::None) return;
    const std::string first = values.isEmpty() ? std::string() : values[0].toStdString();
    if (first.empty()) {
        promptMessage_ = t("Enter a password.");
        return emit changed();
    }
    if (prompt_ == Prompt::NewPassword && (values.size() < 2 || values[1] != values[0])) {
        promptMessage_ = t("The passwords do not match.");
        return emit changed();
    }
    const Prompt answered = prompt_;
    prompt_ = Prompt::None;
    promptMessage_.clear();
    password_ = first;
    if (answered == Prompt::NewPassword) return startArchiveBackup(promptActivity_);
    // The archive is read again, this time with the password.
    const std::string archive = restoreArchive_;
    showActivityIndicator(promptActivity_);
    after(kDeferredStart, [this, archive] { restoreDataFromFile(archive); });
}

void DMMenuViewController::cancelPassword() {
    if (prompt_ == Prompt::None) return;
    const Prompt answered = prompt_;
    prompt_ = Prompt::None;
    promptMessage_.clear();
    password_.clear();
    // A downloaded cloud archive is not kept once its restore is given up.
    if (answered == Prompt::RestorePassword && promptActivity_ == CloudRestore && !restoreArchive_.empty()) {
        std::error_code ec;
        fs::remove(restoreArchive_, ec);
    }
    activity_ = None;
    setTableEnabled(true);
    if (segment_ == FileSharing) updateBackupDateFromiTunes();
}

void DMMenuViewController::cellularConfirmed() {
    switch (activity_) {
    case CloudBackup:
        showActivityIndicator(CloudBackup);
        after(kDeferredStart, [this] { backupDatatoDropbox(); });
        break;
    case CloudRestore:
        restoreDatafromDropBox();
        break;
    case ServerRestore:
        doRestoreFromServer();
        break;
    case CloudDownload:
        listCloudFolder(false);
        break;
    default:
        setTableEnabled(true);
    }
}

void DMMenuViewController::cancelPanel() {
    if (!panelCancelVisible()) return;
    cancelled_ = true;
    switch (activity_) {
    case FileSharingBackup:
    case FileSharingRestore:
    case CloudBackup:
    case CloudRestore:
        if (zip_) zip_->cancelOperation();
        break;
    default:
        cancelNetwork();
        break;
    }
    const bool setAside = downloads_ && downloads_->dataSetAside;
    if (downloads_) {
        // The downloaded files go; the device's data come back as they were.
        std::error_code ec;
        for (const auto& name : downloads_->written) fs::remove(ctx_.dataPath(name), ec);
        if (setAside) returnSetAsideFiles(env());
        downloads_.reset();
    }
    removeActivityIndicator();
    setTableEnabled(true);
}

void DMMenuViewController::cancelNetwork() {
    // A cancelled transfer may report at once, and its report edits the set: work on a copy.
    const std::set<TransferId> running = std::exchange(transfers_, {});
    for (TransferId id : running) ctx_.host.cancelTransfer(id);
    ctx_.host.cancelCloudOperations();
}

// ---- file sharing ------------------------------------------------------------------------------------

void DMMenuViewController::updateBackupDateFromiTunes() {
    std::optional<fs::file_time_type> latest;
    std::error_code ec;
    for (fs::directory_iterator it(ctx_.paths.documentsDir(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= 7 || name.compare(name.size() - 7, 7, BackupFiles::Extension) != 0) continue;
        std::error_code tec;
        const auto time = it->last_write_time(tec);
        if (!tec && (!latest || time > *latest)) latest = time;
    }
    if (!latest) {
        lastBackup_ = t("Backup data does not exist.");
    } else {
        const auto sys = std::chrono::file_clock::to_sys(*latest);
        const double seconds = std::chrono::duration<double>(sys.time_since_epoch()).count();
        lastBackup_ = t("Last Backup") + "    " + formatBackupDate(seconds);
    }
    emit changed();
}

void DMMenuViewController::backupDataToiTunes() {
    const BackupEnvironment e = env();
    prepared_ = prepareBackup(e, BackupKind::FileSharing);
    if (!prepared_) {
        removeActivityIndicator();
        setTableEnabled(true);
        showInfoAlert(ctx_.host, backupArchiveName(BackupKind::FileSharing, ctx_.host.now()),
                      t(kBackupFailed), t("OK"));
        return;
    }
    zip_ = std::make_unique<MRKZip>(
        ctx_.build.passphrase,
        [&host = ctx_.host](std::function<void()> fn) { host.postToMainThread(std::move(fn)); },
        e.closePauseSeconds);
    zip_->setDelegate(this);
    if (protectsBackups()) zip_->setUserPassword(std::exchange(password_, {}));
    zipActivity_ = FileSharingBackup;
    cancelled_ = false;
    if (!zip_->CreateZipFileWithList(prepared_->archivePath, prepared_->files)) CompletedProcess(false);
}

void DMMenuViewController::completeiTunesBackup(bool success) {
    const std::string name =
        prepared_ ? prepared_->archiveName : backupArchiveName(BackupKind::FileSharing, ctx_.host.now());
    prepared_.reset();  // the staged snapshot and settings copy go
    removeActivityIndicator();
    setTableEnabled(true);
    if (success) {
        updateBackupDateFromiTunes();
        info(kBackupComplete);
    } else if (!cancelled_) {
        // The archive is written beside its name and renamed into place only when whole, so a
        // failed backup leaves no partial archive (and keeps an earlier one of the same day).
        showInfoAlert(ctx_.host, name, t(kBackupFailed), t("OK"));
    }
}

void DMMenuViewController::restoreDatafromiTunes() {
    // Every ".backup" file at any depth of the documents folder; the last one found is remembered.
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(ctx_.paths.documentsDir(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 7 && name.compare(name.size() - 7, 7, BackupFiles::Extension) == 0 &&
            it->is_regular_file())
            found.push_back(it->path().string());
    }
    if (found.empty()) return alertNoBackup();
    activity_ = FileSharingRestore;
    if (found.size() == 1) {
        setTableEnabled(false);
        const std::string path = found.back();
        askReplace(
            [this, path] {
                replace_ = true;
                showActivityIndicator(FileSharingRestore);
                after(kDeferredStart, [this, path] { restoreDataFromFile(path); });
            },
            [this] {
                activity_ = None;
                setTableEnabled(true);
            });
        return;
    }
    setTableEnabled(false);
    returningFromList_ = true;
    ctx_.host.pushScreen(FileListScreen, true, fileListRequest());
}

void DMMenuViewController::restoreDataFromFile(const std::string& path) {
    const BackupEnvironment e = env();
    zipActivity_ = activity_ == CloudRestore ? CloudRestore : FileSharingRestore;
    restoreArchive_ = path;
    zip_ = std::make_unique<MRKZip>(
        ctx_.build.passphrase,
        [&host = ctx_.host](std::function<void()> fn) { host.postToMainThread(std::move(fn)); },
        e.closePauseSeconds);
    zip_->setDelegate(this);
    zip_->setUnpackRules(backupArchiveRules(ctx_.build.applicationId));
    zip_->setUserPassword(std::exchange(password_, {}));
    cancelled_ = false;
    std::error_code ec;
    fs::remove_all(ctx_.dataPath(BackupFiles::RestoreFolder), ec);
    if (!zip_->UnzipFile(path, ctx_.dataPath(BackupFiles::RestoreFolder))) CompletedProcess(false);
}

void DMMenuViewController::completeRestoreFromZip(bool success, Activity which) {
    const std::string archive = restoreArchive_;
    const MRKZip::PasswordProblem problem = zip_ ? zip_->passwordProblem() : MRKZip::PasswordProblem::None;
    const RestoreResult result = pk::completeRestoreFromZip(env(), success && !cancelled_,
                                                            zip_ ? zip_->failureReason() : std::string());
    if (!result.ok) std::fprintf(stderr, "pocketkit: restore not applied: %s\n", result.reason.c_str());
    // An archive protected with a password of the user's: nothing changed; ask for it (again)
    // and keep the archive for the next try.
    if (!success && !cancelled_ && problem != MRKZip::PasswordProblem::None) {
        removeActivityIndicator();
        promptActivity_ = which;
        return askPassword(Prompt::RestorePassword,
                           problem == MRKZip::PasswordProblem::Wrong ? t("Wrong password. Try again.") : "");
    }
    // A downloaded cloud archive is not kept.
    if (which == CloudRestore && !archive.empty()) {
        std::error_code ec;
        fs::remove(archive, ec);
    }
    if (cancelled_) return;  // the panel went with the cancel
    removeActivityIndicator();
    setTableEnabled(true);
    if (segment_ == FileSharing) updateBackupDateFromiTunes();
    info(result.ok ? kRestoreComplete : kRestoreFailedMessage);
}

void DMMenuViewController::CompressProgress(double done, double total) {
    if (cancelled_) return;
    setProgress(done, total);
}

void DMMenuViewController::CompletedProcess(bool success) {
    const Activity finished = zipActivity_;
    zipActivity_ = None;
    switch (finished) {
    case FileSharingBackup:
        if (cancelled_) {
            prepared_.reset();
            return;
        }
        return completeiTunesBackup(success);
    case CloudBackup:
        if (cancelled_) {
            prepared_.reset();
            std::error_code ec;
            fs::remove(cloudArchivePath_, ec);
            return;
        }
        return completeDropboxBackup(success);
    case FileSharingRestore:
    case CloudRestore:
        return completeRestoreFromZip(success, finished);
    default:
        return;
    }
}

void DMMenuViewController::openHelp() {
    const std::string page = ctx_.build.helpPage;
    if (page.empty()) {
        // The page shipped with the application needs no network.
        ctx_.host.openUrl(fileAddress(Resources::path("help/backup.html")));
        return;
    }
    if (!online()) return alertNetworkNotAvailable();
    ctx_.host.openUrl(page);
}

// ---- cloud -------------------------------------------------------------------------------------------

void DMMenuViewController::linkAccount() {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.cloudRemotes([this, alive](std::vector<std::string> remotes) {
        if (!alive.alive()) return;
        if (remotes.empty()) {
            showInfoAlert(ctx_.host, t("Link account"), t("NoCloudStorage"), t("OK"));
            return;
        }
        ActionSheet sheet{t("ChooseCloudStorage"), t("Cancel"), {}, remotes};
        ctx_.host.showActionSheet(sheet, [this, alive, remotes](int index) {
            if (!alive.alive()) return;
            if (index < 0 || index >= static_cast<int>(remotes.size())) return emit changed();
            const std::string remote = remotes[static_cast<std::size_t>(index)];
            ctx_.settings.setObject(BackupSettings::CloudRemote, PlistValue(remote));
            ctx_.settings.setObject(BackupSettings::CloudEmail, PlistValue(remote));
            ctx_.settings.synchronize();
            emit changed();
            ctx_.host.cloudAccountEmail(remote, [this, alive, remote](std::optional<std::string> email) {
                if (!alive.alive()) return;
                if (email && cloudRemote() == remote) {
                    ctx_.settings.setObject(BackupSettings::CloudEmail, PlistValue(*email));
                    ctx_.settings.synchronize();
                }
                selectionChanged(Cloud);
            });
        });
    });
}

void DMMenuViewController::unlinkAccount() {
    // Pocketkit forgets the storage; the user's rclone configuration stays as it is.
    ctx_.settings.removeObject(BackupSettings::CloudRemote);
    ctx_.settings.removeObject(BackupSettings::CloudEmail);
    ctx_.settings.synchronize();
    lastBackup_.clear();
    showInfoAlert(ctx_.host, t("Account Unlinked!"), t("Your dropbox account has been unlinked."), t("OK"));
    emit changed();
}

void DMMenuViewController::listCloudFolder(bool forDateOnly) {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.cloudList(cloudRemote(), kCloudBackupFolder,
                        [this, alive, forDateOnly](const CloudListing& listing) {
                            if (!alive.alive()) return;
                            if (forDateOnly) {
                                if (activity_ != CloudFolderListing) return;  // cancelled
                                updateBackupDateFromDropbox(&listing);
                                removeActivityIndicator();
                                setTableEnabled(true);
                                return;
                            }
                            checkPocketkitDir(listing);
                        });
}

void DMMenuViewController::updateBackupDateFromDropbox(const CloudListing* listing) {
    std::string last;
    if (listing && listing->result.ok)
        for (const CloudEntry& e : listing->entries)
            if (isCloudBackupEntry(e)) last = cloudEntryName(e);
    lastBackup_ = last.empty() ? t("Backup data does not exist.") : t("Last Backup") + ":" + last;
    emit changed();
}

void DMMenuViewController::backupDatatoDropbox() {
    const BackupEnvironment e = env();
    prepared_ = prepareBackup(e, BackupKind::Cloud);
    if (!prepared_) {
        removeActivityIndicator();
        setTableEnabled(true);
        showInfoAlert(ctx_.host, backupArchiveName(BackupKind::Cloud, ctx_.host.now()), t(kBackupFailed),
                      t("OK"));
        return;
    }
    cloudArchivePath_ = prepared_->archivePath;
    cloudArchiveName_ = prepared_->archiveName;
    zip_ = std::make_unique<MRKZip>(
        ctx_.build.passphrase,
        [&host = ctx_.host](std::function<void()> fn) { host.postToMainThread(std::move(fn)); },
        e.closePauseSeconds);
    zip_->setDelegate(this);
    if (protectsBackups()) zip_->setUserPassword(std::exchange(password_, {}));
    zipActivity_ = CloudBackup;
    cancelled_ = false;
    if (!zip_->CreateZipFileWithList(prepared_->archivePath, prepared_->files)) CompletedProcess(false);
}

void DMMenuViewController::completeDropboxBackup(bool success) {
    prepared_.reset();
    std::error_code ec;
    cloudArchiveSize_ = success ? static_cast<double>(fs::file_size(cloudArchivePath_, ec)) : 0;
    if (!success || ec) {
        fs::remove(cloudArchivePath_, ec);
        removeActivityIndicator();
        setTableEnabled(true);
        showInfoAlert(ctx_.host, cloudArchiveName_, t(kBackupFailed), t("OK"));
        return;
    }
    showActivityIndicator(CloudUpload);
    uploading_ = true;
    listCloudFolder(false);
}

void DMMenuViewController::createCloudFolderThenList() {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.cloudCreateFolder(cloudRemote(), kCloudBackupFolder, [this, alive](const CloudResult& r) {
        if (!alive.alive()) return;
        if (!r.ok) {
            if (uploading_) {
                uploading_ = false;
                std::error_code ec;
                fs::remove(cloudArchivePath_, ec);
                removeActivityIndicator();
                setTableEnabled(true);
                showInfoAlert(ctx_.host, cloudArchiveName_, t(kBackupFailed), t("OK"));
                return;
            }
            removeActivityIndicator();
            setTableEnabled(true);
            return;
        }
        listCloudFolder(false);
    });
}

void DMMenuViewController::checkPocketkitDir(const CloudListing& listing) {
    if (uploading_) {
        if (!listing.result.ok) return createCloudFolderThenList();
        const std::string target = std::string(kCloudBackupFolder) + "/" + cloudArchiveName_;
        const bool present =
            std::any_of(listing.entries.begin(), listing.entries.end(),
                        [&](const CloudEntry& e) { return !e.isFolder && e.path == target; });
        if (!present) return uploadFile();
        // A backup of the same day is replaced: deleted first, then uploaded.
        const LifetimeToken alive = lifetime_.token();
        ctx_.host.cloudDeleteFile(cloudRemote(), target, [this, alive](const CloudResult&) {
            if (!alive.alive()) return;
            uploadFile();
        });
        return;
    }
    // A restore: the backups in the folder.
    if (!listing.result.ok && !listing.result.missing) {
        removeActivityIndicator();
        setTableEnabled(true);
        activity_ = None;
        return info(kRestoreFailedMessage);
    }
    restoreCandidates_ = 0;
    restoreName_.clear();
    for (const CloudEntry& e : listing.entries) {
        if (!isCloudBackupEntry(e)) continue;
        if (restoreCandidates_++ == 0) {
            restoreName_ = cloudEntryName(e);
            restoreSize_ = e.size;
        }
    }
    activity_ = CloudRestore;
    checkDropboxforRestore();
}

void DMMenuViewController::uploadFile() {
    const LifetimeToken alive = lifetime_.token();
    const double size = cloudArchiveSize_;
    ctx_.host.cloudUpload(
        cloudArchivePath_, cloudRemote(), std::string(kCloudBackupFolder) + "/" + cloudArchiveName_,
        [this, alive, size](double fraction) {
            if (alive.alive() && activity_ == CloudUpload) setProgress(fraction * size, size);
        },
        [this, alive](const CloudResult& r) {
            if (!alive.alive()) return;
            uploading_ = false;
            std::error_code ec;
            fs::remove(cloudArchivePath_, ec);  // the local copy is not kept either way
            removeActivityIndicator();
            setTableEnabled(true);
            if (r.ok) {
                lastBackup_ = t("Last Backup") + ":" + cloudArchiveName_;
                emit changed();
                info(kBackupComplete);
            } else {
                showInfoAlert(ctx_.host, cloudArchiveName_, t(kBackupFailed), t("OK"));
            }
        });
}

void DMMenuViewController::checkDropboxforRestore() {
    if (restoreCandidates_ == 0) {
        removeActivityIndicator();
        activity_ = None;
        setTableEnabled(true);
        return alertNoBackup();
    }
    if (cellular()) return askCellular(false);
    restoreDatafromDropBox();
}

void DMMenuViewController::restoreDatafromDropBox() {
    if (restoreCandidates_ == 1) {
        const std::string name = restoreName_;
        const std::int64_t size = restoreSize_;
        askReplace([this, name, size] { replace_ = true, startCloudDownload(name, size); },
                   [this] {
                       activity_ = None;
                       setTableEnabled(true);
                   });
        return;
    }
    returningFromList_ = true;
    ctx_.host.pushScreen(CloudListScreen, true, fileListRequest());
}

void DMMenuViewController::startCloudDownload(const std::string& name, std::int64_t size) {
    const std::string local = ctx_.paths.documentsPath(name);
    showActivityIndicator(CloudDownload);
    const LifetimeToken alive = lifetime_.token();
    const double total = static_cast<double>(size);
    ctx_.host.cloudDownload(
        cloudRemote(), std::string(kCloudBackupFolder) + "/" + name, local,
        [this, alive, total](double fraction) {
            if (alive.alive() && activity_ == CloudDownload) setProgress(fraction * total, total);
        },
        [this, alive, local](const CloudResult& r) {
            if (!alive.alive()) return;
            if (!r.ok) {
                removeActivityIndicator();
                setTableEnabled(true);
                return info(kRestoreFailedMessage);
            }
            showActivityIndicator(CloudRestore);
            after(kDeferredStart, [this, local] { restoreDataFromFile(local); });
        });
}

// ---- server ------------------------------------------------------------------------------------------

void DMMenuViewController::updateBackupDateFromServer() {
    if (!serverReachable_) {
        lastBackup_ = t("NoNetworkBackup");
        emit changed();
        return;
    }
    if (searching_) return;  // a fetch is under way
    if (dateFetch_) dateFetch_->wait();
    searching_ = true;
    lastBackup_ = t("Searching ...");
    emit changed();
    const std::string address = server_.snapshotAddress(deviceId_);
    HostServices& host = ctx_.host;
    const LifetimeToken alive = lifetime_.token();
    dateFetch_.reset(QThread::create([this, &host, alive, address] {
        const HttpResponse r = host.httpGetSync(address, kServerDateLimits);
        host.postToMainThread([this, alive, r] {
            if (!alive.alive()) return;
            searching_ = false;
            serverDate_.reset();
            serverHasBackup_ = false;
            if (r.ok()) {
                const auto found = BackupServer::snapshotDate(r.body);
                serverHasBackup_ = found.isSnapshot;
                serverDate_ = found.date;
            }
            if (!r.error.empty() || r.status == 0) {
                // No answer: the server cannot be reached now.
                serverReachable_ = false;
                if (segment_ == Server) lastBackup_ = t("NoNetworkBackup");
            } else if (segment_ == Server) {
                if (!serverHasBackup_)
                    lastBackup_ = t("Backup data does not exist.");
                else
                    lastBackup_ = t("Last Backup") + "    " +
                                  (serverDate_ ? formatBackupDate(*serverDate_) : t("None"));
            }
            emit changed();
        });
    }));
    dateFetch_->start();
}

void DMMenuViewController::doRestoreFromServer() {
    checkHostStatus();
    if (!serverReachable_) {
        activity_ = None;
        setTableEnabled(true);
        return alertNetworkNotAvailable();
    }
    setTableEnabled(false);
    askReplace([this] { replace_ = true, sendRequestForRestoreFromServer(); },
               [this] {
                   activity_ = None;
                   setTableEnabled(true);
               });
}

void DMMenuViewController::enterUDID() {
    const std::string pasted = ctx_.host.clipboardText();
    if (BackupServer::isDeviceIdentifier(pasted)) otherDeviceId_ = pasted;
    if (otherDeviceId_.empty()) {
        showInfoAlert(ctx_.host, t("Info"), t("HOW_TO_RESTORE_FROM"), t("OK"));
        return;
    }
    fromOtherDevice_ = true;
    restoreId_ = otherDeviceId_;
    activity_ = ServerRestore;
    setTableEnabled(false);
    if (cellular()) return askCellular(false);
    doRestoreFromServer();
}

void DMMenuViewController::sendDeviceId() {
    if (!ctx_.host.canSendMail()) return info("NoEmail");
    MailMessage mail;
    mail.subject = t("Sending UDID");
    mail.body = deviceId_;
    ctx_.host.composeMail(mail, [](MailResult) {});
}

void DMMenuViewController::sendRequestForRestoreFromServer() {
    restoreId_ = fromOtherDevice_ ? otherDeviceId_ : deviceId_;
    cancelNetwork();
    cancelled_ = false;
    auto downloads = std::make_shared<ServerDownloads>();
    downloads->folder = std::make_unique<PrivateTempFolder>();
    if (!downloads->folder->valid()) return serverRestoreFailed(kRestoreFailedMessage);
    downloads_ = downloads;
    showActivityIndicator(ServerDownload);
    // Into the private folder under fixed names; nothing of the device's data is touched until
    // the snapshot has arrived and been checked.
    const std::vector<std::pair<std::string, std::string>> files = {
        {restoreId_, "snapshot"},
        {ctx_.build.applicationId + ".plist", "settings.plist"},
        {BackupFiles::WalletPictures, "w.zip"},
    };
    const LifetimeToken alive = lifetime_.token();
    for (const auto& [remoteName, localName] : files) {
        const bool isSnapshot = localName == "snapshot";
        const std::string local = downloads->folder->file(localName);
        ++downloads->pending;
        auto id = std::make_shared<TransferId>(0);
        *id = ctx_.host.download(
            server_.fileAddress(restoreId_, remoteName), local, kServerFileLimits,
            [this, alive, downloads, id](const DownloadProgress& p) {
                if (!alive.alive() || downloads_ != downloads) return;
                downloads->progress[*id] = {p.received, std::max<std::int64_t>(p.expected, p.received)};
                double done = 0, total = 0;
                for (const auto& [tid, rt] : downloads->progress)
                    done += double(rt.first), total += double(rt.second);
                setProgress(done, total);
            },
            [this, alive, downloads, id, isSnapshot, local](const HttpResponse& r) {
                if (!alive.alive() || downloads_ != downloads) return;
                transfers_.erase(*id);
                std::error_code ec;
                if (!r.ok()) {
                    fs::remove(local, ec);
                    fs::remove(local + ".download", ec);
                    if (r.status == 404 && r.error.empty()) {
                        // The settings file and "w.zip" may be absent; an absent snapshot means
                        // there is no backup.
                        if (isSnapshot) downloads->snapshotMissing = true;
                    } else {
                        downloads->success = false;
                    }
                }
                if (--downloads->pending == 0) finishServerDownloads();
            });
        transfers_.insert(*id);
    }
}

void DMMenuViewController::serverRestoreFailed(const std::string& message) {
    if (downloads_) {
        std::error_code ec;
        for (const auto& name : downloads_->written) fs::remove(ctx_.dataPath(name), ec);
        if (downloads_->dataSetAside) returnSetAsideFiles(env());
        downloads_.reset();
    }
    removeActivityIndicator();
    setTableEnabled(true);
    if (!message.empty()) info(message);
}

void DMMenuViewController::finishServerDownloads() {
    if (cancelled_ || !downloads_) return;
    ServerDownloads& d = *downloads_;
    if (!d.success) return serverRestoreFailed(kRestoreFailedMessage);
    if (d.snapshotMissing) {
        serverRestoreFailed({});
        return alertNoBackup();
    }
    const std::string snapshotPath = d.folder->file("snapshot");
    std::string reason = "it cannot be read";
    std::optional<PlistValue> snapshot;
    if (const auto bytes = readWholeFile(snapshotPath); bytes && backupPlistParsesCleanly(*bytes, &reason))
        snapshot = PlistFile::parse(*bytes);
    if (!snapshot || !isValidBackupSnapshot(*snapshot, &reason)) {
        std::fprintf(stderr, "pocketkit: the server's snapshot is not usable: %s\n", reason.c_str());
        return serverRestoreFailed(kRestoreFailedMessage);
    }
    // The settings are checked as well before anything of the device's is touched.
    if (std::error_code ec; fs::exists(d.folder->file("settings.plist"), ec)) {
        const auto bytes = readWholeFile(d.folder->file("settings.plist"));
        if (!bytes || !backupPlistParsesCleanly(*bytes, &reason)) {
            std::fprintf(stderr, "pocketkit: the server's settings are not usable: %s\n", reason.c_str());
            return serverRestoreFailed(kRestoreFailedMessage);
        }
    }
    const BackupEnvironment e = env();
    if (!setAsideDataFiles(e)) return serverRestoreFailed(kRestoreFailedMessage);
    d.dataSetAside = true;
    std::error_code ec;
    const std::vector<std::pair<std::string, std::string>> extras = {
        {"settings.plist", ctx_.build.applicationId + ".plist"}, {"w.zip", BackupFiles::WalletPictures}};
    for (const auto& [from, to] : extras) {
        if (!fs::exists(d.folder->file(from), ec)) continue;
        fs::copy_file(d.folder->file(from), ctx_.dataPath(to), fs::copy_options::overwrite_existing, ec);
        if (ec) return serverRestoreFailed(kRestoreFailedMessage);
        d.written.push_back(to);
    }
    showActivityIndicator(ServerRestore);
    const ServerRestoreStep step = doRestoreMainServer(e, snapshotPath);
    if (!step.ok) {
        std::fprintf(stderr, "pocketkit: server restore not applied: %s\n", step.reason.c_str());
        return serverRestoreFailed(kRestoreFailedMessage);
    }
    if (step.needsImageDownload)
        downloadImageFromServer();
    else
        finishServerRestore(true);
}

void DMMenuViewController::downloadImageFromServer() {
    auto downloads = downloads_;
    if (!downloads) return;
    std::vector<std::string> names;
    const auto events = PlistFile::read(ctx_.dataPath(DaysUntilData::kFileName));
    if (events && events->isArray()) {
        for (const PlistValue& event : events->asArray()) {
            const PlistValue* v = event.find(DDayKeys::ImageFilename);
            if (!v || !v->isString() || v->asString().empty()) continue;
            const std::string& name = v->asString();
            if (!DaysUntilData::isPhotoName(name)) {
                std::fprintf(stderr, "pocketkit: skipped a photo name that is not one of ours\n");
                continue;
            }
            std::error_code ec;
            if (fs::exists(ctx_.dataPath(name), ec) ||
                std::find(names.begin(), names.end(), name) != names.end())
                continue;
            names.push_back(name);
        }
    }
    if (names.empty()) return finishServerRestore(true);
    showActivityIndicator(ServerPictureDownload);
    const LifetimeToken alive = lifetime_.token();
    downloads->pending = static_cast<int>(names.size());
    downloads->progress.clear();
    for (const std::string& name : names) {
        auto id = std::make_shared<TransferId>(0);
        const std::string local = ctx_.dataPath(name);
        *id = ctx_.host.download(
            server_.fileAddress(restoreId_, name), local, kServerFileLimits,
            [this, alive, downloads, id](const DownloadProgress& p) {
                if (!alive.alive() || downloads_ != downloads) return;
                downloads->progress[*id] = {p.received, std::max<std::int64_t>(p.expected, p.received)};
                double done = 0, total = 0;
                for (const auto& [tid, rt] : downloads->progress)
                    done += double(rt.first), total += double(rt.second);
                setProgress(done, total);
            },
            [this, alive, downloads, id, name, local](const HttpResponse& r) {
                if (!alive.alive() || downloads_ != downloads) return;
                transfers_.erase(*id);
                std::error_code ec;
                if (r.ok()) {
                    downloads->written.push_back(name);
                } else {
                    ++downloads->picturesFailed;
                    fs::remove(local + ".download", ec);
                }
                if (--downloads->pending == 0 && !cancelled_)
                    finishServerRestore(downloads->picturesFailed == 0);
            });
        transfers_.insert(*id);
    }
}

void DMMenuViewController::finishServerRestore(bool picturesComplete) {
    showActivityIndicator(ServerRestore);
    const RestoreResult result = finishRestorewithextrafiles(env());
    downloads_.reset();
    removeActivityIndicator();
    setTableEnabled(true);
    if (!result.ok) {
        std::fprintf(stderr, "pocketkit: server restore not finished: %s\n", result.reason.c_str());
        return info(kRestoreFailedMessage);
    }
    info(picturesComplete ? kRestoreComplete : "SomePicturesNotRestored");
}

void DMMenuViewController::removeBackupOnServer() {
    if (!serverHasBackup_) return alertNoBackup();
    // Removal cannot be undone: it is asked first.
    ActionSheet sheet{t("RemoveBackupQuestion"), t("Cancel"), t("Remove"), {}};
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showActionSheet(sheet, [this, alive](int index) {
        if (!alive.alive() || index != 0) return;
        cancelNetwork();
        setTableEnabled(false);
        ctx_.host.httpPostForm(server_.removeAddress(), {{"uuid", deviceId_}}, kRemoveLimits,
                               [this, alive](const HttpResponse& r) {
                                   if (!alive.alive()) return;
                                   setTableEnabled(true);
                                   if (!r.ok()) return info("Remove backup data failed.");
                                   info("Backup data has been removed from the server successfully.");
                                   updateBackupDateFromServer();
                                   serverHasBackup_ = false;
                               });
    });
}

}  // namespace pk
