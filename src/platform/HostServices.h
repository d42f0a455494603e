#pragma once
// The one door from the tools' logic to the platform: timers and the clock, notifications,
// motion, audio, torch and camera, device state, network, pictures, sharing and presentation.
// Everything is called on the main thread and every callback arrives on the main thread.

#include "platform/PlistValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pk {

using TimerId = std::uint64_t;
using TransferId = std::uint64_t;
using Bytes = std::vector<std::uint8_t>;

// What a screen is opened with: its arguments, and the callback that receives its result. The
// screen calls `done` at most once, with what it answers (an edited item, a chosen file); a screen
// left without answering never calls it.
struct ScreenRequest {
    PlistDict arguments;
    std::function<void(const PlistDict& result)> done;

    // The argument `key`, or a null value when it is absent.
    const PlistValue& argument(const std::string& key) const {
        static const PlistValue none;
        const auto it = arguments.find(key);
        return it == arguments.end() ? none : it->second;
    }
    bool has(const std::string& key) const { return arguments.count(key) != 0; }
    // Hands the result to whoever opened the screen, once.
    void answer(const PlistDict& result) {
        if (auto fn = std::exchange(done, nullptr)) fn(result);
    }
};

// ---- notifications ---------------------------------------------------------------------------

enum class RepeatInterval { None, Minute, Hour, Day, Week, Month, Year };

struct LocalNotification {
    double fireDate = 0;  // seconds since 1970-01-01 UTC
    std::string alertBody;
    std::optional<std::string> alertAction;
    std::optional<std::string> soundName;  // a bundled sound file, or "default"
    std::optional<int> badgeNumber;
    RepeatInterval repeatInterval = RepeatInterval::None;
    std::map<std::string, std::int64_t> userInfo;  // e.g. "AlarmID"
};

// ---- motion ----------------------------------------------------------------------------------

struct AccelerationSample {
    double x = 0, y = 0, z = 0;  // in units of standard gravity
};

// ---- device state ----------------------------------------------------------------------------

enum class BatteryState { Unknown, Unplugged, Charging, Full };

// What the batteries measure of themselves, each absent when the platform does not say.
struct BatteryMeasurement {
    std::optional<double> minutesToEmpty;  // at the present draw, while discharging
    std::optional<double> minutesToFull;   // at the present charge rate, while charging
    std::optional<double> watts;           // the rate of charge or discharge
    std::optional<double> health;          // full capacity over design capacity (0..1, or above)
    std::optional<int> cycleCount;         // of the first battery that counts them
};

struct MemoryStatistics {
    std::uint64_t freePages = 0, activePages = 0, inactivePages = 0, wiredPages = 0;
    std::uint64_t pageSize = 0;
};

struct StorageStatistics {
    std::uint64_t totalBytes = 0, freeBytes = 0;
};

// ---- network ---------------------------------------------------------------------------------

enum class Reachability { NotReachable, ViaWiFi, ViaCellular };

struct HttpResponse {
    int status = 0;  // HTTP status, 0 when no reply arrived
    std::string body;
    std::string error;  // transport failure (time-out, refused, ...); empty when a reply arrived
    bool ok() const { return error.empty() && status >= 200 && status < 300; }

    // The errors of a request stopped at its limits (HttpLimits).
    static constexpr const char* kTooLarge = "The reply is too large";
    static constexpr const char* kTimedOut = "The request timed out";
};

// The limits of one HTTP request, set by the caller to fit what the reply carries. Past either
// the request fails (HttpResponse::kTooLarge, kTimedOut) and nothing of the reply is kept: no
// body, and a download leaves no partial file behind.
struct HttpLimits {
    // The whole request, from connecting to the last byte; a server that trickles a byte at a
    // time still ends here.
    double deadlineSeconds = 60;
    // The largest reply body taken, whether the server announces it or just sends it; for a
    // download, the largest file (counting the part already held).
    std::int64_t maxBodyBytes = 1024 * 1024;
    // Downloads only: nothing received for this long fails too (the partial file stays for a
    // later resume). 0: no such limit.
    double stallSeconds = 0;
};

struct DownloadProgress {
    std::int64_t received = 0;
    std::int64_t expected = -1;  // -1 when the server did not say
};

// ---- pictures --------------------------------------------------------------------------------

// A decoded picture: 8-bit RGBA rows, top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool isNull() const { return width <= 0 || height <= 0; }
};

struct Color {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1
};

enum class TextAlign { Left, Center, Right };

// Drawing commands for an off-screen picture; points are the picture's pixels.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fillRect(double x, double y, double w, double h, Color c) = 0;
    virtual void strokeLine(double x1, double y1, double x2, double y2, double width, Color c) = 0;
    // A pie slice of the ellipse in the rectangle; angles in degrees, 0 = 3 o'clock, clockwise.
    virtual void fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg,
                         Color c) = 0;
    virtual void drawText(double x, double y, double w, double h, const std::string& text, double pointSize,
                          Color c, TextAlign align, bool bold = false) = 0;
    virtual void drawImage(double x, double y, double w, double h, const Image& image) = 0;
};

// ---- sharing ---------------------------------------------------------------------------------

struct MailAttachment {
    Bytes data;
    std::string mimeType;
    std::string fileName;
};

struct MailMessage {
    std::string subject;
    std::string body;
    bool bodyIsHtml = false;
    std::vector<std::string> recipients;
    std::vector<MailAttachment> attachments;
};

enum class MailResult { Sent, Saved, Cancelled, Failed };

enum class PhotoSource { Camera, Library };

// A file the user names in the desktop's file chooser: an existing one to open, or where to
// save (the chooser itself does not ask about replacing an existing file; the caller does).
struct FileRequest {
    bool save = false;
    std::string title;
    std::string suggestedName;             // save: the name offered
    std::vector<std::string> nameFilters;  // "KeePass databases (*.kdbx)"
};

// ---- presentation ----------------------------------------------------------------------------

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // in order; index 0 is the cancel/only button
};

struct ActionSheet {
    std::string title;
    std::string cancelButton;       // may be empty
    std::string destructiveButton;  // may be empty
    std::vector<std::string> otherButtons;
    // Button indexes reported: destructive first (when present), then the others, then cancel.
};

// ---- cloud storage ---------------------------------------------------------------------------

// One item of a cloud folder listing. `path` is the item's path inside the remote, "/"-separated.
struct CloudEntry {
    std::string path;
    bool isFolder = false;
    std::int64_t size = 0;
    bool isDeleted = false;
};

struct CloudResult {
    bool ok = false;
    bool missing = false;  // the asked-for folder or file does not exist
    std::string error;     // a short description for the log; never holds credentials
};

struct CloudListing {
    CloudResult result;
    std::vector<CloudEntry> entries;
};

// ----------------------------------------------------------------------------------------------

class HostServices {
public:
    virtual ~HostServices() = default;

    // Clock and main-loop timers.
    virtual double now() = 0;  // seconds since 1970-01-01 UTC
    virtual TimerId startTimer(double seconds, bool repeats, std::function<void()> fired) = 0;
    virtual void cancelTimer(TimerId id) = 0;
    // Runs fn on the main loop soon (used by worker threads to hand results back).
    virtual void postToMainThread(std::function<void()> fn) = 0;

    // Local notifications and the application badge.
    virtual bool localNotificationsAvailable() = 0;
    virtual void scheduleLocalNotification(const LocalNotification& n) = 0;
    virtual void cancelAllLocalNotifications() = 0;
    virtual std::vector<LocalNotification> scheduledLocalNotifications() = 0;
    virtual void presentLocalNotificationNow(const LocalNotification& n) = 0;
    virtual void setApplicationBadgeNumber(int number) = 0;

    // Motion: one receiver at a time.
    virtual bool accelerometerAvailable() = 0;
    virtual void startAccelerometerUpdates(double intervalSeconds,
                                           std::function<void(const AccelerationSample&)> receiver) = 0;
    virtual void stopAccelerometerUpdates() = 0;

    // Audio. The key click and sound effects are played unconditionally here; callers honour
    // the sound-effect setting.
    virtual void activatePlaybackAudio() = 0;
    virtual void playSystemSound(int soundId) = 0;  // 1104 = key click
    virtual bool playSoundEffect(const std::string& path) = 0;
    virtual void vibrate() = 0;
    virtual bool playSound(const std::string& path, int loops, double volume) = 0;  // loops -1 = forever
    virtual void stopSound() = 0;
    virtual bool isSoundPlaying() = 0;
    virtual bool musicLibraryAvailable() = 0;
    virtual void playMusicItems(const std::vector<std::string>& itemIds) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() = 0;

    // Torch and camera.
    virtual bool hasTorch() = 0;
    virtual void setTorch(bool on) = 0;
    virtual bool hasFrontCamera() = 0;
    virtual void showFrontCameraPreview(bool show) = 0;

    // Device state.
    virtual void setBatteryMonitoringEnabled(bool enabled) = 0;
    virtual double batteryLevel() = 0;  // 0..1, negative when unknown
    virtual BatteryState batteryState() = 0;
    // False when the device has no battery at all (a desktop computer); a battery whose level
    // is unknown still counts.
    virtual bool hasBattery() { return true; }
    // What the batteries measure of themselves, where the platform tells (nothing by default).
    virtual BatteryMeasurement batteryMeasurement() { return {}; }
    virtual std::optional<MemoryStatistics> memoryStatistics() = 0;
    virtual std::optional<StorageStatistics> storageStatistics(const std::string& path) = 0;
    virtual std::string osVersion() = 0;
    virtual std::string deviceIdentifier() = 0;  // 40 hexadecimal characters, stable per installation
    virtual std::optional<std::string> machineIdentifier() = 0;  // the uname machine field
    virtual void setIdleTimerDisabled(bool disabled) = 0;

    // Network.
    virtual Reachability internetReachability() = 0;
    virtual bool hostReachable(const std::string& hostName) = 0;
    // Every request carries its limits (size cap and deadline); redirects are followed only
    // to an address no less safe, and `ok()` only for a 2xx reply.
    virtual void httpGet(const std::string& url, const HttpLimits& limits,
                         std::function<void(const HttpResponse&)> done) = 0;
    virtual HttpResponse httpGetSync(const std::string& url, const HttpLimits& limits) = 0;
    // The body goes to a partial file beside the destination, renamed into place only when it
    // arrived whole.
    virtual TransferId download(const std::string& url, const std::string& destinationPath,
                                const HttpLimits& limits,
                                std::function<void(const DownloadProgress&)> progress,
                                std::function<void(const HttpResponse&)> done) = 0;
    virtual void cancelTransfer(TransferId id) = 0;
    virtual void httpPostForm(const std::string& url,
                              const std::vector<std::pair<std::string, std::string>>& fields,
                              const HttpLimits& limits, std::function<void(const HttpResponse&)> done) = 0;
    virtual void setNetworkActivityIndicator(bool on) = 0;

    // Pictures.
    virtual Image drawPicture(int width, int height, const std::function<void(Canvas&)>& draw) = 0;
    virtual std::optional<Image> decodeImage(const Bytes& encoded) = 0;
    virtual Bytes encodeJpeg(const Image& image, double quality) = 0;
    virtual Bytes encodePng(const Image& image) = 0;

    // Sharing and outside applications.
    virtual bool canSendMail() = 0;
    virtual void composeMail(const MailMessage& mail, std::function<void(MailResult)> done) = 0;
    virtual bool canSendText() = 0;
    virtual void composeText(const std::string& number) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool photoSourceAvailable(PhotoSource source) = 0;
    virtual void pickPhoto(PhotoSource source, std::function<void(std::optional<Bytes>)> done) = 0;
    virtual bool saveImageToAlbum(const Bytes& encoded) = 0;
    virtual bool printImage(const Bytes& encoded) = 0;
    // Whether a printer can be reached now (the "Print" action is offered only then).
    virtual bool printingAvailable() { return !printerNames().empty(); }
    // The printers that can be reached now, the default first.
    virtual std::vector<std::string> printerNames() { return {}; }
    // Prints a picture as a photo on one page of the named printer (landscape when wider than
    // tall, placed by PrintPhotoPageRenderer); false when the job could not be started.
    virtual bool printPhoto(const Bytes& encoded, const std::string& printerName,
                            const std::string& jobName) {
        (void)encoded, (void)printerName, (void)jobName;
        return false;
    }

    // The text on the system clipboard; empty when it holds none.
    virtual std::string clipboardText() { return {}; }

    // Asks the user for a file; `done` gets its local path, or nullopt when the user cancelled
    // (or no chooser exists). It answers once, on the main thread.
    virtual void chooseFile(const FileRequest& request,
                            std::function<void(std::optional<std::string>)> done) {
        (void)request;
        if (done) done(std::nullopt);
    }

    // Cloud storage: the user's storage accounts ("remotes"), each named by the user's own
    // configuration of the platform's storage client. Paths inside a remote are relative to
    // its root, "/"-separated. Every operation answers once, on the main thread.
    // The configured remotes, in the configuration's order; empty when none (or no client).
    virtual void cloudRemotes(std::function<void(std::vector<std::string>)> done) { done({}); }
    // The e-mail address of the remote's account, when the service tells it.
    virtual void cloudAccountEmail(const std::string& remote,
                                   std::function<void(std::optional<std::string>)> done) {
        (void)remote;
        done(std::nullopt);
    }
    virtual void cloudList(const std::string& remote, const std::string& folder,
                           std::function<void(const CloudListing&)> done) {
        (void)remote, (void)folder;
        done(CloudListing{CloudResult{false, false, "no cloud storage"}, {}});
    }
    virtual void cloudCreateFolder(const std::string& remote, const std::string& folder,
                                   std::function<void(const CloudResult&)> done) {
        (void)remote, (void)folder;
        done(CloudResult{false, false, "no cloud storage"});
    }
    virtual void cloudDeleteFile(const std::string& remote, const std::string& path,
                                 std::function<void(const CloudResult&)> done) {
        (void)remote, (void)path;
        done(CloudResult{false, false, "no cloud storage"});
    }
    // Transfers report progress as the fraction done (0..1) and end with `done` unless cancelled.
    virtual TransferId cloudUpload(const std::string& localPath, const std::string& remote,
                                   const std::string& remotePath, std::function<void(double)> progress,
                                   std::function<void(const CloudResult&)> done) {
        (void)localPath, (void)remote, (void)remotePath, (void)progress;
        done(CloudResult{false, false, "no cloud storage"});
        return 0;
    }
    virtual TransferId cloudDownload(const std::string& remote, const std::string& remotePath,
                                     const std::string& localPath, std::function<void(double)> progress,
                                     std::function<void(const CloudResult&)> done) {
        (void)localPath, (void)remote, (void)remotePath, (void)progress;
        done(CloudResult{false, false, "no cloud storage"});
        return 0;
    }
    // Stops every running cloud operation; their `done` callbacks are not called.
    virtual void cancelCloudOperations() {}

    // Presentation. `done` receives the index of the pressed button.
    virtual void showAlert(const Alert& alert, std::function<void(int)> done = {}) = 0;
    virtual void showActionSheet(const ActionSheet& sheet, std::function<void(int)> done = {}) = 0;
    // Closes every alert and action sheet on screen, and those waiting to show, as if its cancel
    // (or only) button had been pressed; what their answers present closes too. The application
    // does it whenever it leaves the front, so that nothing waits over the screen on return.
    virtual void dismissPresented() = 0;
    // Screens are named by their controller class; the front end maps names to views. A screen
    // is opened with a request (its arguments and where its result goes), which stays with the
    // screen while it is shown; its controller reads it with visibleScreenRequest() as the view
    // creates it. The two-argument forms open a screen with no arguments.
    virtual void pushScreen(const std::string& screenName, bool animated, ScreenRequest request) = 0;
    void pushScreen(const std::string& screenName, bool animated) { pushScreen(screenName, animated, {}); }
    virtual void popScreen(bool animated) = 0;
    virtual void popToRootScreen(bool animated) = 0;
    // Modal screens: shown over the navigation stack (and over each other), closed from the top.
    virtual void presentScreen(const std::string& screenName, bool animated, ScreenRequest request) = 0;
    void presentScreen(const std::string& screenName, bool animated) {
        presentScreen(screenName, animated, {});
    }
    // The request the visible screen was opened with; an empty one when it had none.
    virtual ScreenRequest visibleScreenRequest() = 0;
    virtual void dismissScreen(bool animated) = 0;
    // The screen the user sees: the newest presented screen, else the top of the navigation
    // stack; "" for the main screen.
    virtual std::string visibleScreen() = 0;
    // The top of the navigation stack, presented screens aside; "" for the main screen.
    virtual std::string topScreen() = 0;
};

// Convenience for the common one-button alert ("Info" / "OK" style).
inline void showInfoAlert(HostServices& host, const std::string& title, const std::string& message,
                          const std::string& button) {
    host.showAlert(Alert{title, message, {button}});
}

}  // namespace pk
