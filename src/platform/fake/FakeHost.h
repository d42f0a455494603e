#pragma once
// A scriptable host for tests: records every call, answers from values the test sets,
// runs timers on a virtual clock that the test advances, and keeps the presented alerts
// and action sheets so that a test can press their buttons.

#include "platform/HostServices.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace pk {

class FakeHost : public HostServices {
public:
    FakeHost();

    // ---- what the test scripts -------------------------------------------------------------
    double clock = 1'700'000'000.0;  // virtual "now"
    bool notificationsAvailable = true;
    bool accelerometerPresent = true;
    bool torchPresent = false;
    std::function<void(bool)> torchReceiver;  // hears every setTorch, e.g. an LED writer
    bool frontCamera = false;
    bool mailAvailable = true;
    bool printerAvailable = false;  // printerNames() gives "Office Printer"
    bool batteryFitted = true;
    bool albumWritable = true;  // saveImageToAlbum succeeds
    bool textAvailable = false;
    bool musicAvailable = false;
    double battery = -1;
    BatteryState batteryStateValue = BatteryState::Unknown;
    BatteryMeasurement batteryMeasured;
    std::optional<MemoryStatistics> memory;
    std::optional<StorageStatistics> storage;
    std::string osVersionValue = "1.0";
    std::string deviceIdentifierValue = std::string(40, 'a');
    std::optional<std::string> machine = std::string("x86_64");
    Reachability reachability = Reachability::ViaWiFi;
    std::map<std::string, bool> reachableHosts;       // absent host: reachable when online
    std::map<std::string, HttpResponse> httpReplies;  // by exact URL; absent: connection refused
    // The limits of the last request to each URL. A scripted body over the request's cap
    // answers as the platform does: HttpResponse::kTooLarge and no body.
    std::map<std::string, HttpLimits> httpLimits;
    MailResult mailResult = MailResult::Sent;
    bool deliverHttpImmediately = true;  // else queued until flushHttp()
    std::string clipboard;               // what clipboardText answers

    // Cloud storage kept in memory: per remote, its files (path -> content) and folders.
    struct FakeCloud {
        std::map<std::string, std::string> files;
        std::set<std::string> folders;
        std::optional<std::string> email;  // what cloudAccountEmail answers
    };
    std::map<std::string, FakeCloud> clouds;  // the configured remotes, by name
    // Operations that fail: "list", "mkdir", "delete", "upload", "download".
    std::set<std::string> cloudFailing;
    bool deliverCloudImmediately = true;  // else queued until flushCloud()

    // ---- what the test reads back ----------------------------------------------------------
    std::vector<std::string> calls;  // one line per call, e.g. "playSystemSound 1104"
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> presentedNotifications;
    int badgeNumber = 0;
    bool idleTimerDisabled = false;
    bool torchOn = false;
    std::vector<MailMessage> mails;
    std::vector<Bytes> albumImages;    // what saveImageToAlbum was given
    std::vector<Bytes> printedImages;  // what printImage / printPhoto were given
    std::vector<std::string> openedUrls;
    std::vector<std::string> screenStack;       // pushed screen names, bottom first
    std::vector<std::string> presentedScreens;  // modal screens, bottom first
    // The request each screen was last opened with, by name (tests edit the two lists above
    // directly, so the requests are not kept in step with them).
    std::map<std::string, ScreenRequest> screenRequests;
    struct PresentedAlert {
        Alert alert;
        std::function<void(int)> done;
        bool dismissed = false;
    };
    struct PresentedSheet {
        ActionSheet sheet;
        std::function<void(int)> done;
        bool dismissed = false;
    };
    std::vector<PresentedAlert> alerts;
    std::vector<PresentedSheet> sheets;

    // ---- test controls ---------------------------------------------------------------------
    // Moves the virtual clock forward, firing due timers in time order (equal times in start order).
    void advance(double seconds);
    // Presses a button of the newest undismissed alert / action sheet (by index or title).
    bool pressAlertButton(int index);
    bool pressAlertButton(const std::string& title);
    bool pressSheetButton(int index);
    bool pressSheetButton(const std::string& title);
    const PresentedAlert* lastAlert() const { return alerts.empty() ? nullptr : &alerts.back(); }
    int pendingTimerCount() const;
    // Feeds one accelerometer sample to the active receiver, if any.
    void sendAcceleration(const AccelerationSample& s);
    bool accelerometerRunning() const { return static_cast<bool>(accelReceiver_); }
    double accelerometerInterval() const { return accelInterval_; }
    // Delivers queued HTTP replies (when deliverHttpImmediately is false).
    void flushHttp();
    // Runs the functions posted to the main thread (worker threads may post at any time).
    void runPosted();
    // Runs posted functions until `until` holds; false when it does not within the loop limit.
    bool runPostedUntil(const std::function<bool()>& until);
    // Delivers queued cloud answers (when deliverCloudImmediately is false); a queued transfer
    // reports its half-way progress first.
    void flushCloud();
    int pendingCloudCount() const { return static_cast<int>(pendingCloud_.size()); }
    bool hasCall(const std::string& prefix) const;

    // ---- HostServices ----------------------------------------------------------------------
    double now() override { return clock; }
    TimerId startTimer(double seconds, bool repeats, std::function<void()> fired) override;
    void cancelTimer(TimerId id) override;
    void postToMainThread(std::function<void()> fn) override;

    bool localNotificationsAvailable() override { return notificationsAvailable; }
    void scheduleLocalNotification(const LocalNotification& n) override;
    void cancelAllLocalNotifications() override;
    std::vector<LocalNotification> scheduledLocalNotifications() override { return scheduled; }
    void presentLocalNotificationNow(const LocalNotification& n) override;
    void setApplicationBadgeNumber(int number) override;

    bool accelerometerAvailable() override { return accelerometerPresent; }
    void startAccelerometerUpdates(double intervalSeconds,
                                   std::function<void(const AccelerationSample&)> receiver) override;
    void stopAccelerometerUpdates() override;

    void activatePlaybackAudio() override;
    void playSystemSound(int soundId) override;
    bool playSoundEffect(const std::string& path) override;
    void vibrate() override;
    bool playSound(const std::string& path, int loops, double volume) override;
    void stopSound() override;
    bool isSoundPlaying() override { return soundPlaying_; }
    bool musicLibraryAvailable() override { return musicAvailable; }
    void playMusicItems(const std::vector<std::string>& itemIds) override;
    void stopMusic() override;
    bool isMusicPlaying() override { return musicPlaying_; }

    bool hasTorch() override { return torchPresent; }
    void setTorch(bool on) override;
    bool hasFrontCamera() override { return frontCamera; }
    void showFrontCameraPreview(bool show) override;

    void setBatteryMonitoringEnabled(bool enabled) override;
    double batteryLevel() override { return battery; }
    BatteryState batteryState() override { return batteryStateValue; }
    bool hasBattery() override { return batteryFitted; }
    BatteryMeasurement batteryMeasurement() override { return batteryMeasured; }
    std::optional<MemoryStatistics> memoryStatistics() override { return memory; }
    std::optional<StorageStatistics> storageStatistics(const std::string&) override { return storage; }
    std::string osVersion() override { return osVersionValue; }
    std::string deviceIdentifier() override { return deviceIdentifierValue; }
    std::optional<std::string> machineIdentifier() override { return machine; }
    void setIdleTimerDisabled(bool disabled) override;

    Reachability internetReachability() override { return reachability; }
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

    bool canSendMail() override { return mailAvailable; }
    void composeMail(const MailMessage& mail, std::function<void(MailResult)> done) override;
    bool canSendText() override { return textAvailable; }
    void composeText(const std::string& number) override;
    bool openUrl(const std::string& url) override;
    bool photoSourceAvailable(PhotoSource source) override;
    void pickPhoto(PhotoSource source, std::function<void(std::optional<Bytes>)> done) override;
    bool saveImageToAlbum(const Bytes& encoded) override;
    bool printImage(const Bytes& encoded) override;
    bool printingAvailable() override { return printerAvailable; }
    std::vector<std::string> printerNames() override;
    bool printPhoto(const Bytes& encoded, const std::string& printerName,
                    const std::string& jobName) override;

    std::string clipboardText() override;
    void chooseFile(const FileRequest& request,
                    std::function<void(std::optional<std::string>)> done) override;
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

    void showAlert(const Alert& alert, std::function<void(int)> done) override;
    void showActionSheet(const ActionSheet& sheet, std::function<void(int)> done) override;
    void dismissPresented() override;
    using HostServices::presentScreen;
    using HostServices::pushScreen;
    void pushScreen(const std::string& screenName, bool animated, ScreenRequest request) override;
    void popScreen(bool animated) override;
    void popToRootScreen(bool animated) override;
    void presentScreen(const std::string& screenName, bool animated, ScreenRequest request) override;
    ScreenRequest visibleScreenRequest() override;
    void dismissScreen(bool animated) override;
    std::string visibleScreen() override;
    std::string topScreen() override;

    // Commands recorded by drawPicture's canvas, one line each ("fillRect 0 0 320 480", "text Hello").
    std::vector<std::string> drawnCommands;
    std::optional<Bytes> pickedPhoto;       // what pickPhoto answers
    std::optional<std::string> chosenFile;  // what chooseFile answers (nullopt: cancelled)
    std::vector<FileRequest> fileRequests;  // what chooseFile was asked

private:
    struct Timer {
        TimerId id;
        double due;
        double interval;
        bool repeats;
        std::uint64_t order;
        std::function<void()> fired;
    };
    std::vector<Timer> timers_;
    TimerId nextTimerId_ = 1;
    std::uint64_t nextOrder_ = 0;
    std::function<void(const AccelerationSample&)> accelReceiver_;
    double accelInterval_ = 0;
    bool soundPlaying_ = false;
    bool musicPlaying_ = false;
    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    void deliverCloud(std::function<void()> fn);
    std::deque<std::function<void()>> pendingCloud_;
    std::deque<std::function<void()>> pendingHttp_;
    TransferId nextTransfer_ = 1;
};

}  // namespace pk
