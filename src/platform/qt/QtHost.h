#pragma once
// The desktop binding of the host services: Qt timers and networking, sound and printing (through
// the pocketkit-media module, loaded on first use),
// battery and memory from /sys and /proc, pictures through QImage, and presentation requests
// handed to the QML shell as signals.

#include "platform/AlarmHostServices.h"
#include "platform/DeviceStateReader.h"
#include "platform/HostServices.h"
#include "platform/TorchLed.h"
#include "platform/qt/MusicLibrary.h"
#include "platform/qt/QtHostOptions.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QImage;
class QThreadPool;

namespace pk {

class QtMediaModule;
class QtMediaPlayer;

class QtHost : public QObject, public HostServices, public AlarmHostServices {
    Q_OBJECT
    Q_PROPERTY(bool networkActivity READ networkActivity NOTIFY networkActivityChanged)
    Q_PROPERTY(int badgeNumber READ badgeNumber NOTIFY badgeNumberChanged)

public:
    explicit QtHost(QtHostOptions options, QObject* parent = nullptr);
    ~QtHost() override;

    bool networkActivity() const { return networkActivity_; }
    int badgeNumber() const { return badge_; }
    // Where composed mails are written as MIME messages before the mail client opens them.
    std::string outboxDir() const;
    // The status bar's battery: a Material Icons glyph name for the batteries as they are now,
    // "" when the machine has none (nothing is shown then).
    Q_INVOKABLE QString statusBatteryGlyph() const;
    static QString batteryGlyph(const BatteryReading& battery);

    // The shell reports which button closed a presented alert or action sheet.
    Q_INVOKABLE void alertFinished(int requestId, int buttonIndex);
    Q_INVOKABLE void sheetFinished(int requestId, int buttonIndex);
    // The shell reports the picture chosen for a photo request: a local file URL, or "" when the
    // user cancelled. `temporary` files (camera captures) are removed once read.
    Q_INVOKABLE void photoPickFinished(int requestId, const QUrl& file, bool temporary);
    // The shell reports the file the user named for a file request: a local file URL, or ""
    // when the chooser was cancelled.
    Q_INVOKABLE void fileChooseFinished(int requestId, const QUrl& file);
    // Where camera captures are written before they are read back.
    Q_INVOKABLE QString captureFolder() const;
    // Largest picture file accepted from the chooser or the camera.
    static constexpr qint64 kMaxPhotoBytes = 64 * 1024 * 1024;
    // Reads a picked picture: its bytes when the file is a picture Qt can decode, else nullopt.
    static std::optional<Bytes> readPickedPhoto(const QString& path);

    // ---- HostServices ----------------------------------------------------------------------
    double now() override;
    TimerId startTimer(double seconds, bool repeats, std::function<void()> fired) override;
    void cancelTimer(TimerId id) override;
    void postToMainThread(std::function<void()> fn) override;

    bool localNotificationsAvailable() override { return true; }
    void scheduleLocalNotification(const LocalNotification& n) override;
    void cancelAllLocalNotifications() override;
    std::vector<LocalNotification> scheduledLocalNotifications() override;
    void presentLocalNotificationNow(const LocalNotification& n) override;
    // The bundled file a notification's sound name plays ("schoolbell_bg.caf" is the WAV
    // "schoolbell_bg.wav" of the sounds folder); "" for "default", unknown or unsafe names.
    std::string notificationSoundFile(const std::string& soundName) const;
    void setApplicationBadgeNumber(int number) override;
    // Shows the badge on the launcher icon (com.canonical.Unity.LauncherEntry "Update").
    void publishLauncherBadge(int number);

    // The kernel's IIO accelerometer, polled at the asked interval.
    bool accelerometerAvailable() override;
    void startAccelerometerUpdates(double intervalSeconds,
                                   std::function<void(const AccelerationSample&)> receiver) override;
    void stopAccelerometerUpdates() override;

    void activatePlaybackAudio() override {}
    void playSystemSound(int soundId) override;
    bool playSoundEffect(const std::string& path) override;
    // Prepares, on a worker thread, what the first use of pictures and sounds would otherwise do
    // while the user waits, then calls `done` on this thread (at once on a second call):
    // - the image-format plugins: the first picture read in a run loads and asks each of them;
    // - with `clickSound`, the media module's libraries (opening them is nearly all of the first
    //   key click's cost).
    void prepareFirstUse(bool clickSound, std::function<void()> done);
    void vibrate() override;
    bool playSound(const std::string& path, int loops, double volume) override;
    void stopSound() override;
    bool isSoundPlaying() override;
    // Music: the songs of the user's music folder, played one after another.
    bool musicLibraryAvailable() override;
    void playMusicItems(const std::vector<std::string>& itemIds) override;
    void stopMusic() override;
    bool isMusicPlaying() override;
    std::vector<MusicItem> musicItems() override;
    // Alarm sounds: one player per key, all able to play at once.
    bool playAlarmSound(int player, const std::string& path, int loops, double volume) override;
    void stopAlarmSound(int player) override;
    void dismissPresented() override { emit dismissPresentedRequested(); }
    bool needsKeepAwakeAudio() override { return false; }  // a desktop application stays awake
    void setDueNotificationReceiver(std::function<void(const LocalNotification&)> receiver) override;
    // A scheduled notification came due (or the program was started to ring one): the alarm
    // engine hears of it and the window comes forward.
    void deliverDueNotification(const LocalNotification& n);

    // The kernel's torch or flash LED, when there is one this user may drive.
    bool hasTorch() override;
    void setTorch(bool on) override;
    bool hasFrontCamera() override;
    void showFrontCameraPreview(bool) override {}

    void setBatteryMonitoringEnabled(bool) override {}
    double batteryLevel() override;
    BatteryState batteryState() override;
    BatteryMeasurement batteryMeasurement() override;
    bool hasBattery() override;
    std::optional<MemoryStatistics> memoryStatistics() override;
    std::optional<StorageStatistics> storageStatistics(const std::string& path) override;
    std::string osVersion() override;
    std::string deviceIdentifier() override;
    std::optional<std::string> machineIdentifier() override;
    void setIdleTimerDisabled(bool disabled) override;

    Reachability internetReachability() override;
    bool hostReachable(const std::string& hostName) override;
    void httpGet(const std::string& url, const HttpLimits& limits,
                 std::function<void(const HttpResponse&)> done) override;
    HttpResponse httpGetSync(const std::string& url, const HttpLimits& limits) override;
    TransferId download(const std::string& url, const std::string& destinationPath, const HttpLimits& limits,
                        std::function<void(const DownloadProgress&)> progress,
                        std::function<void(const HttpResponse&)> done) override;
    void cancelTransfer(TransferId id) override;
    void httpPostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                      const HttpLimits& limits, std::function<void(const HttpResponse&)> done) override;
    void setNetworkActivityIndicator(bool on) override;

    Image drawPicture(int width, int height, const std::function<void(Canvas&)>& draw) override;
    std::optional<Image> decodeImage(const Bytes& encoded) override;
    Bytes encodeJpeg(const Image& image, double quality) override;
    Bytes encodePng(const Image& image) override;

    bool canSendMail() override;
    void composeMail(const MailMessage& mail, std::function<void(MailResult)> done) override;
    bool canSendText() override { return false; }
    void composeText(const std::string&) override {}
    bool openUrl(const std::string& url) override;
    // The library is a file chooser (the desktop's own through its portal where one runs); the
    // camera is offered only when a video input exists.
    bool photoSourceAvailable(PhotoSource source) override;
    void pickPhoto(PhotoSource source, std::function<void(std::optional<Bytes>)> done) override;
    bool saveImageToAlbum(const Bytes& encoded) override;
    bool printImage(const Bytes&) override { return false; }
    std::vector<std::string> printerNames() override;
    bool printPhoto(const Bytes& encoded, const std::string& printerName,
                    const std::string& jobName) override;

    // The desktop clipboard's text.
    std::string clipboardText() override;
    void chooseFile(const FileRequest& request,
                    std::function<void(std::optional<std::string>)> done) override;
    // Cloud storage through rclone (the program named in the options): the remotes of the
    // user's rclone configuration (RCLONE_CONFIG or rclone's default file). Each operation runs
    // rclone with an argument list, never through a shell; its output and the configuration
    // never reach the log.
    void cloudRemotes(std::function<void(std::vector<std::string>)> done) override;
    void cloudAccountEmail(const std::string& remote,
                           std::function<void(std::optional<std::string>)> done) override;
    void cloudList(const std::string& remote, const std::string& folder,
                   std::function<void(const CloudListing&)> done) override;
    void cloudCreateFolder(const std::string& remote, const std::string& folder,
                           std::function<void(const CloudResult&)> done) override;
    void cloudDeleteFile(const std::string& remote, const std::string& path,
                         std::function<void(const CloudResult&)> done) override;
    TransferId cloudUpload(const std::string& localPath, const std::string& remote,
                           const std::string& remotePath, std::function<void(double)> progress,
                           std::function<void(const CloudResult&)> done) override;
    TransferId cloudDownload(const std::string& remote, const std::string& remotePath,
                             const std::string& localPath, std::function<void(double)> progress,
                             std::function<void(const CloudResult&)> done) override;
    void cancelCloudOperations() override;
    // The fraction done from one line of rclone's JSON log, when the line carries transfer stats.
    static std::optional<double> rcloneProgressFromLogLine(const QByteArray& line);

    void showAlert(const Alert& alert, std::function<void(int)> done) override;
    void showActionSheet(const ActionSheet& sheet, std::function<void(int)> done) override;
    using HostServices::presentScreen;
    using HostServices::pushScreen;
    void pushScreen(const std::string& screenName, bool animated, ScreenRequest request) override;
    void popScreen(bool animated) override;
    void popToRootScreen(bool animated) override;
    void presentScreen(const std::string& screenName, bool animated, ScreenRequest request) override;
    void dismissScreen(bool animated) override;
    ScreenRequest visibleScreenRequest() override;
    std::string visibleScreen() override;
    std::string topScreen() override;
    int presentedCount() const { return static_cast<int>(presented_.size()); }

    // A Qt timer counts milliseconds in an int (about 24.8 days). Longer waits run in steps of
    // at most kMaxTimerStepMs, each re-armed with what then remains, so they end at their time.
    static constexpr int kMaxTimerStepMs = 24 * 60 * 60 * 1000;
    struct TimerStep {
        bool due = false;  // the time has come: fire now
        int waitMs = 0;    // otherwise wait this long, then ask again
    };
    static TimerStep nextTimerStep(double remainingSeconds);

    // The MIME message that composeMail writes (see MimeMessage); empty when it is refused.
    static std::string mimeMessage(const MailMessage& mail, const std::string& boundary);

signals:
    void alertRequested(int requestId, const QString& title, const QString& message,
                        const QStringList& buttons);
    void sheetRequested(int requestId, const QString& title, const QStringList& buttons, int destructiveIndex,
                        int cancelIndex);
    void pushRequested(const QString& screenName, const QString& view, bool animated);
    void popRequested(bool animated);
    void popToRootRequested(bool animated);
    void presentRequested(const QString& screenName, const QString& view, bool animated);
    void dismissRequested(bool animated);
    // The shell opens the file chooser (camera false) or the camera page for a photo request.
    void photoPickRequested(int requestId, bool camera);
    // The shell opens the desktop's file chooser for opening or saving a file.
    void fileChooseRequested(int requestId, bool save, const QString& title, const QString& suggestedName,
                             const QStringList& nameFilters);
    // A notification was presented, with the sound file that goes with it ("" for none).
    void notificationDelivered(const QString& body, const QString& soundFile);
    // An alarm came due while the window is hidden or behind others: the shell raises it.
    void raiseRequested();
    // The shell closes its alerts and action sheets as cancelled.
    void dismissPresentedRequested();
    // The desktop's stand-in for vibration: the window asks for the user's attention.
    void attentionRequested();
    void networkActivityChanged();
    void badgeNumberChanged();

private:
    TorchLed& torch();  // found the first time it is asked for

    std::unique_ptr<TorchLed> torch_;

    struct RcloneOutcome {
        int exitCode = -1;  // -1: rclone could not be started or crashed
        QByteArray output;  // standard output
    };
    // Runs rclone with the arguments; `done` gets its outcome unless the run is cancelled.
    // `logLine` (optional) receives each line rclone writes to its log.
    TransferId runRclone(const QStringList& arguments, std::function<void(const RcloneOutcome&)> done,
                         std::function<void(const QByteArray&)> logLine = {});
    QHash<TransferId, QPointer<QObject>> cloudRuns_;
    QNetworkReply* startGet(const std::string& url, qint64 resumeFrom = 0);
    QNetworkAccessManager* network();
    void deliverNotification(std::uint64_t key);
    // Closed-window alarms: each alarm notification is also handed to the user's service manager.
    void handOverAlarm(const LocalNotification& n);
    // Makes the hand-over on first use (clearing timers an earlier run left); true when it
    // existed before.
    bool closedWindowAlarmsReady();
    void stopHandedOverAlarms();
    std::unique_ptr<SystemdAlarmTimers> systemdAlarms_;
    std::unique_ptr<QThreadPool> alarmCommands_;  // after systemdAlarms_: goes (and waits) first
    // The media module, loaded on the first sound or print; nullptr (after one message on the
    // log) when it cannot be loaded.
    QtMediaModule* media();
    std::map<int, QtMediaPlayer*> alarmPlayers_;
    std::unique_ptr<MusicLibrary> music_;
    QtMediaPlayer* musicPlayer_ = nullptr;
    std::vector<std::string> musicQueue_;  // paths still to play
    void playNextSong();
    std::function<void(const LocalNotification&)> dueReceiver_;
    void armNotification(std::uint64_t key);

    QtHostOptions options_;
    QNetworkAccessManager* network_ = nullptr;
    struct HostTimer {
        QTimer* timer = nullptr;
        double interval = 0;  // seconds
        double deadline = 0;  // on the steady clock, seconds
        bool repeats = false;
        std::function<void()> fired;
    };
    void onTimerStep(TimerId id);
    double steadySeconds() const;
    QHash<TimerId, HostTimer> timers_;
    TimerId nextTimer_ = 1;
    QHash<TransferId, QPointer<QNetworkReply>> transfers_;
    TransferId nextTransfer_ = 1;
    struct ScheduledNotification {
        LocalNotification notification;
        QTimer* timer;
    };
    std::map<std::uint64_t, ScheduledNotification> notifications_;
    std::uint64_t nextNotification_ = 1;
    int badge_ = 0;
    bool networkActivity_ = false;
    int nextRequest_ = 1;
    QHash<int, std::function<void(int)>> pendingAlerts_;
    QHash<int, std::function<void(int)>> pendingSheets_;
    QHash<int, std::function<void(std::optional<Bytes>)>> pendingPhotos_;
    QHash<int, std::function<void(std::optional<std::string>)>> pendingFiles_;
    QtMediaPlayer* player_ = nullptr;
    std::uint32_t idleInhibitCookie_ = 0;
    QTimer* accelerometerTimer_ = nullptr;
    std::function<void(const AccelerationSample&)> accelerometerReceiver_;
    struct ScreenEntry {
        std::string name;
        ScreenRequest request;
    };
    std::vector<ScreenEntry> stack_;         // the navigation stack's screens, bottom first
    std::vector<ScreenEntry> presented_;     // the presented screens, bottom first
    std::unique_ptr<QThreadPool> firstUse_;  // last: goes (and waits) first
};

}  // namespace pk
