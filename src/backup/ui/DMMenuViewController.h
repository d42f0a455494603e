#pragma once
// "Data Management": moves backups between this computer and three places: the Documents folder
// (file sharing), a cloud storage account reached through the host's cloud client, and the
// backup server (restore and removal only). One operation runs at a time; while it runs the
// progress panel shows and the table and "Done" are disabled.
//
// The screen is the archive worker's delegate; the archive itself, the restore pipeline and the
// snapshot are the backup core's (backup/BackupData.h, backup/MRKZip.h).

#include "app/PasscodeGuard.h"
#include "backup/BackupData.h"
#include "backup/BackupServer.h"
#include "backup/MRKZip.h"
#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <set>

namespace pk {

struct AppContext;

namespace BackupSettings {
inline constexpr const char* CloudEmail = "DBemailID";             // shown in the link footer
inline constexpr const char* CloudRemote = "kCloudStorageRemote";  // the linked storage's name
// "YES" when backups are protected with a password of the user's own (asked for at each backup,
// never stored); the archive is then AES-256 encrypted.
inline constexpr const char* ProtectWithPassword = "kBackupProtectWithPassword";
}  // namespace BackupSettings

// The cloud folder the backups lie in, inside the linked storage.
inline constexpr const char* kCloudBackupFolder = "Brightmill/Pocketkit";

// Whether a cloud listing's entry is a backup the screens may show, fetch or delete: a file
// directly in the backup folder whose name ends ".backup" (one path part, nothing to climb).
bool isCloudBackupEntry(const CloudEntry& entry);
// The entry's file name (its last path part).
std::string cloudEntryName(const CloudEntry& entry);
// A byte count as the progress panel shows it: below 1024 KB "%.2fKB", else "%.2fMB", always
// with a decimal point (not the region's separator).
std::string getLengthString(double bytes);
// The short date and time of the user's region.
std::string formatBackupDate(double seconds);

class DMMenuViewController : public QObject, public MRKZipDelegate {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int segment READ segment NOTIFY changed)
    Q_PROPERTY(QStringList segmentTitles READ segmentTitles CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool tableEnabled READ tableEnabled NOTIFY changed)
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY changed)
    Q_PROPERTY(bool panelShowsProgress READ panelShowsProgress NOTIFY changed)
    Q_PROPERTY(QString panelCounter READ panelCounter NOTIFY changed)
    Q_PROPERTY(double panelProgress READ panelProgress NOTIFY changed)
    Q_PROPERTY(bool panelCancelVisible READ panelCancelVisible NOTIFY changed)
    Q_PROPERTY(bool passwordPromptVisible READ passwordPromptVisible NOTIFY changed)
    Q_PROPERTY(QString passwordPromptTitle READ passwordPromptTitle NOTIFY changed)
    Q_PROPERTY(QString passwordPromptMessage READ passwordPromptMessage NOTIFY changed)
    Q_PROPERTY(QStringList passwordPromptFields READ passwordPromptFields NOTIFY changed)

public:
    static constexpr const char* ScreenName = "DMMenuViewController";
    static constexpr const char* FileListScreen = "BackupFileListViewController";
    static constexpr const char* CloudListScreen = "DropBoxFileListViewController";

    enum Segment { FileSharing = 0, Cloud = 1, Server = 2 };
    // What runs; it chooses the panel, the completion and the cellular prompt's follow-up.
    enum Activity {
        None = -1,
        FileSharingBackup = 0,
        FileSharingRestore = 1,
        CloudBackup = 2,
        CloudRestore = 3,
        ServerRestore = 6,
        CloudUpload = 9,
        CloudDownload = 10,
        ServerDownload = 11,
        ServerPictureDownload = 12,
        CloudFolderListing = 14,
    };

    explicit DMMenuViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit DMMenuViewController(AppContext& context, QObject* parent = nullptr);
    ~DMMenuViewController() override;

    QString title() const;
    int segment() const { return segment_; }
    QStringList segmentTitles() const;
    // [{header, footer, rows: [{key, title, enabled, grey}]}]
    QVariantList sections() const;
    QString notice() const;
    bool tableEnabled() const { return tableEnabled_; }
    bool panelVisible() const { return activity_ != None && panelShown_; }
    QString panelTitle() const;
    bool panelShowsProgress() const;
    QString panelCounter() const;
    double panelProgress() const { return progress_; }
    bool panelCancelVisible() const;
    Activity activity() const { return activity_; }
    // The password prompt over the screen: asked twice before a protected backup, once when an
    // archive to restore needs a password of the user's.
    bool passwordPromptVisible() const { return prompt_ != Prompt::None; }
    QString passwordPromptTitle() const;
    QString passwordPromptMessage() const { return QString::fromStdString(promptMessage_); }
    QStringList passwordPromptFields() const;
    bool protectsBackups() const;
    // The last-backup line of the chosen segment.
    std::string lastBackupLine() const { return lastBackup_; }

    // The screen shows (again): the Security guard, then a restore chosen in a list.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void selectionChanged(int segment);
    // A row was tapped, by its key ("backup", "restore", "help", "link", "unlink",
    // "serverRestore", "otherDevice", "sendId", "remove").
    Q_INVOKABLE void tapRow(const QString& key);
    // The panel's "Cancel".
    Q_INVOKABLE void cancelPanel();
    // The password prompt's "OK" with its fields' texts (in the order of passwordPromptFields),
    // and its "Cancel".
    Q_INVOKABLE void submitPassword(const QStringList& values);
    Q_INVOKABLE void cancelPassword();
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

    // The operations, by their names.
    void backupDataToiTunes();
    void restoreDatafromiTunes();
    void restoreDataFromFile(const std::string& path);
    void backupDatatoDropbox();
    void restoreDatafromDropBox();
    void checkDropboxforRestore();
    void checkPocketkitDir(const CloudListing& listing);
    void uploadFile();
    void updateBackupDateFromiTunes();
    void updateBackupDateFromDropbox(const CloudListing* listing);
    void updateBackupDateFromServer();
    void doRestoreFromServer();
    void sendRequestForRestoreFromServer();
    void downloadImageFromServer();
    void removeBackupOnServer();
    void enterUDID();
    void alertNoBackup();
    void alertNetworkNotAvailable();
    void checkNetworkStatus();
    void checkHostStatus();

    // MRKZipDelegate
    void CompletedProcess(bool success) override;
    void CompressProgress(double done, double total) override;

    // Whether the server date fetch has answered (tests wait for it).
    bool serverDateSearching() const { return searching_; }
    bool serverHasBackup() const { return serverHasBackup_; }
    bool archiveWorkerRunning() const { return zip_ && zip_->running(); }
    PasscodeGuard& guard() { return guard_; }
    // Panel and table state set directly by the screenshot tour.
    void showSampleProgress(Activity activity, double done, double total);
    // The screenshot tour: the next screen made opens as the stop asks ("cloud": a linked
    // storage with its last backup; "server": the server segment; "progress": a backup under way).
    static void prepareTourStop(const std::string& stop);

signals:
    void changed();

private:
    // The request a file list is opened with: its answer is the file restored on return.
    ScreenRequest fileListRequest();

    enum class Prompt { None, NewPassword, RestorePassword };
    struct ServerDownloads;
    BackupEnvironment env() const;
    std::string t(const std::string& key) const;
    void info(const std::string& message);
    void showActivityIndicator(Activity activity);
    void removeActivityIndicator();
    void setTableEnabled(bool enabled);
    void after(double seconds, std::function<void()> fn);
    bool cellular() const { return internet_ == Reachability::ViaCellular; }
    bool online() const { return internet_ != Reachability::NotReachable; }
    bool serverConfigured() const { return server_.configured(); }
    std::string cloudRemote() const;
    void listCloudFolder(bool forDateOnly);
    void createCloudFolderThenList();
    void completeiTunesBackup(bool success);
    void completeDropboxBackup(bool success);
    void completeRestoreFromZip(bool success, Activity which);
    void askCellular(bool upload);
    void cellularConfirmed();
    void askReplace(std::function<void()> replace, std::function<void()> cancel = {});
    void linkAccount();
    void unlinkAccount();
    void openHelp();
    void sendDeviceId();
    void setProgress(double done, double total);
    void startCloudDownload(const std::string& name, std::int64_t size);
    void finishServerDownloads();
    void serverRestoreFailed(const std::string& message);
    void finishServerRestore(bool picturesComplete);
    void cancelNetwork();
    void updateNotice();
    void applyTourStop();
    void startArchiveBackup(Activity which);
    void askPassword(Prompt kind, const std::string& message = {});

    AppContext& ctx_;
    PasscodeGuard guard_;
    BackupServer server_;
    int segment_ = FileSharing;
    Activity activity_ = None;
    bool panelShown_ = false;
    bool tableEnabled_ = true;
    bool cancelled_ = false;
    double progress_ = 0;
    double doneBytes_ = 0, totalBytes_ = 0;
    std::string lastBackup_;
    Reachability internet_ = Reachability::ViaWiFi;
    bool serverReachable_ = false;
    bool searching_ = false;
    bool serverHasBackup_ = false;
    std::optional<double> serverDate_;
    bool returningFromList_ = false;
    PlistDict chosenFile_;  // what the file list answered: {"path", "replace"}
    bool replace_ = false;

    Prompt prompt_ = Prompt::None;
    std::string promptMessage_;
    Activity promptActivity_ = None;  // what the prompt's answer continues
    // The password typed for the operation under way; only in memory, never stored or logged,
    // and forgotten once handed to the archive worker.
    std::string password_;

    std::unique_ptr<MRKZip> zip_;
    Activity zipActivity_ = None;  // what the archive worker is doing
    std::string restoreArchive_;   // the archive being restored
    std::optional<PreparedBackup> prepared_;
    std::string cloudArchivePath_, cloudArchiveName_;
    double cloudArchiveSize_ = 0;
    bool uploading_ = false;
    int restoreCandidates_ = 0;
    std::string restoreName_;
    std::int64_t restoreSize_ = 0;

    std::string deviceId_, restoreId_, otherDeviceId_;
    bool fromOtherDevice_ = false;
    std::shared_ptr<ServerDownloads> downloads_;
    std::set<TransferId> transfers_;

    std::unique_ptr<QThread> dateFetch_;  // a Qt thread: the host's request uses Qt timers
    Lifetime lifetime_;
};

}  // namespace pk
