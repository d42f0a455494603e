#include "platform/fake/FakeHost.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace pk {

namespace {

std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(std::vector<std::string>& out) : out_(out) {}
    void fillRect(double x, double y, double w, double h, Color) override {
        out_.push_back("fillRect " + fmt(x) + " " + fmt(y) + " " + fmt(w) + " " + fmt(h));
    }
    void strokeLine(double x1, double y1, double x2, double y2, double, Color) override {
        out_.push_back("line " + fmt(x1) + " " + fmt(y1) + " " + fmt(x2) + " " + fmt(y2));
    }
    void fillPie(double, double, double, double, double start, double sweep, Color) override {
        out_.push_back("pie " + fmt(start) + " " + fmt(sweep));
    }
    void drawText(double, double, double, double, const std::string& text, double, Color, TextAlign,
                  bool) override {
        out_.push_back("text " + text);
    }
    void drawImage(double, double, double w, double h, const Image&) override {
        out_.push_back("image " + fmt(w) + " " + fmt(h));
    }

private:
    std::vector<std::string>& out_;
};

}  // namespace

FakeHost::FakeHost() = default;

// ---- timers ----------------------------------------------------------------------------------

TimerId FakeHost::startTimer(double seconds, bool repeats, std::function<void()> fired) {
    const TimerId id = nextTimerId_++;
    timers_.push_back(Timer{id, clock + seconds, seconds, repeats, nextOrder_++, std::move(fired)});
    return id;
}

void FakeHost::cancelTimer(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

int FakeHost::pendingTimerCount() const { return static_cast<int>(timers_.size()); }

void FakeHost::advance(double seconds) {
    const double target = clock + seconds;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == timers_.end() || next->due > target) break;
        clock = std::max(clock, next->due);
        Timer t = *next;
        if (t.repeats && t.interval > 0) {
            next->due += t.interval;
            next->order = nextOrder_++;
        } else {
            timers_.erase(next);
        }
        if (t.fired) t.fired();
        runPosted();
    }
    clock = target;
}

void FakeHost::postToMainThread(std::function<void()> fn) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void FakeHost::runPosted() {
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(postedMutex_);
            if (posted_.empty()) return;
            fn = std::move(posted_.front());
            posted_.pop_front();
        }
        if (fn) fn();
    }
}

bool FakeHost::runPostedUntil(const std::function<bool()>& until) {
    // Waits for worker threads without a clock: yields between rounds, for a bounded count.
    for (int round = 0; round < 2'000'000; ++round) {
        runPosted();
        if (until()) return true;
        std::this_thread::yield();
    }
    return until();
}

// ---- notifications ---------------------------------------------------------------------------

void FakeHost::scheduleLocalNotification(const LocalNotification& n) {
    calls.push_back("scheduleLocalNotification " + n.alertBody);
    scheduled.push_back(n);
}

void FakeHost::cancelAllLocalNotifications() {
    calls.push_back("cancelAllLocalNotifications");
    scheduled.clear();
}

void FakeHost::presentLocalNotificationNow(const LocalNotification& n) {
    calls.push_back("presentLocalNotificationNow " + n.alertBody);
    presentedNotifications.push_back(n);
}

void FakeHost::setApplicationBadgeNumber(int number) {
    calls.push_back("setApplicationBadgeNumber " + std::to_string(number));
    badgeNumber = number;
}

// ---- motion ----------------------------------------------------------------------------------

void FakeHost::startAccelerometerUpdates(double intervalSeconds,
                                         std::function<void(const AccelerationSample&)> receiver) {
    calls.push_back("startAccelerometerUpdates " + fmt(intervalSeconds));
    accelInterval_ = intervalSeconds;
    accelReceiver_ = std::move(receiver);
}

void FakeHost::stopAccelerometerUpdates() {
    calls.push_back("stopAccelerometerUpdates");
    accelReceiver_ = nullptr;
}

void FakeHost::sendAcceleration(const AccelerationSample& s) {
    if (accelReceiver_) accelReceiver_(s);
}

// ---- audio -----------------------------------------------------------------------------------

void FakeHost::activatePlaybackAudio() { calls.push_back("activatePlaybackAudio"); }
void FakeHost::playSystemSound(int soundId) { calls.push_back("playSystemSound " + std::to_string(soundId)); }
bool FakeHost::playSoundEffect(const std::string& path) {
    calls.push_back("playSoundEffect " + path);
    return true;
}
void FakeHost::vibrate() { calls.push_back("vibrate"); }
bool FakeHost::playSound(const std::string& path, int loops, double volume) {
    calls.push_back("playSound " + path + " " + std::to_string(loops) + " " + fmt(volume));
    soundPlaying_ = true;
    return true;
}
void FakeHost::stopSound() {
    calls.push_back("stopSound");
    soundPlaying_ = false;
}
void FakeHost::playMusicItems(const std::vector<std::string>& itemIds) {
    calls.push_back("playMusicItems " + std::to_string(itemIds.size()));
    musicPlaying_ = !itemIds.empty();
}
void FakeHost::stopMusic() {
    calls.push_back("stopMusic");
    musicPlaying_ = false;
}

// ---- torch, camera, device -------------------------------------------------------------------

void FakeHost::setTorch(bool on) {
    calls.push_back(std::string("setTorch ") + (on ? "on" : "off"));
    torchOn = on;
    if (torchReceiver) torchReceiver(on);
}
void FakeHost::showFrontCameraPreview(bool show) {
    calls.push_back(std::string("showFrontCameraPreview ") + (show ? "on" : "off"));
}
void FakeHost::setBatteryMonitoringEnabled(bool enabled) {
    calls.push_back(std::string("setBatteryMonitoringEnabled ") + (enabled ? "on" : "off"));
}
void FakeHost::setIdleTimerDisabled(bool disabled) {
    calls.push_back(std::string("setIdleTimerDisabled ") + (disabled ? "yes" : "no"));
    idleTimerDisabled = disabled;
}

// ---- network ---------------------------------------------------------------------------------

bool FakeHost::hostReachable(const std::string& hostName) {
    calls.push_back("hostReachable " + hostName);
    auto it = reachableHosts.find(hostName);
    if (it != reachableHosts.end()) return it->second;
    return reachability != Reachability::NotReachable;
}

static HttpResponse scriptedReply(const std::map<std::string, HttpResponse>& replies, const std::string& url,
                                  const HttpLimits& limits) {
    auto it = replies.find(url);
    HttpResponse r;
    if (it == replies.end()) {
        r.error = "Connection refused";
    } else if (static_cast<std::int64_t>(it->second.body.size()) > limits.maxBodyBytes) {
        r.error = HttpResponse::kTooLarge;
    } else {
        r = it->second;
    }
    return r;
}

void FakeHost::httpGet(const std::string& url, const HttpLimits& limits,
                       std::function<void(const HttpResponse&)> done) {
    calls.push_back("httpGet " + url);
    httpLimits[url] = limits;
    HttpResponse r = scriptedReply(httpReplies, url, limits);
    auto deliver = [r, done = std::move(done)] {
        if (done) done(r);
    };
    if (deliverHttpImmediately)
        deliver();
    else
        pendingHttp_.push_back(deliver);
}

HttpResponse FakeHost::httpGetSync(const std::string& url, const HttpLimits& limits) {
    calls.push_back("httpGetSync " + url);
    httpLimits[url] = limits;
    return scriptedReply(httpReplies, url, limits);
}

TransferId FakeHost::download(const std::string& url, const std::string& destinationPath,
                              const HttpLimits& limits, std::function<void(const DownloadProgress&)> progress,
                              std::function<void(const HttpResponse&)> done) {
    calls.push_back("download " + url);
    httpLimits[url] = limits;
    const TransferId id = nextTransfer_++;
    HttpResponse r = scriptedReply(httpReplies, url, limits);
    auto deliver = [r, destinationPath, progress = std::move(progress), done = std::move(done)] {
        if (r.ok()) {
            if (progress)
                progress(DownloadProgress{static_cast<std::int64_t>(r.body.size()),
                                          static_cast<std::int64_t>(r.body.size())});
            std::ofstream out(destinationPath, std::ios::binary | std::ios::trunc);
            out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        }
        if (done) done(r);
    };
    if (deliverHttpImmediately)
        deliver();
    else
        pendingHttp_.push_back(deliver);
    return id;
}

void FakeHost::cancelTransfer(TransferId id) { calls.push_back("cancelTransfer " + std::to_string(id)); }

void FakeHost::httpPostForm(const std::string& url,
                            const std::vector<std::pair<std::string, std::string>>& fields,
                            const HttpLimits& limits, std::function<void(const HttpResponse&)> done) {
    std::string line = "httpPostForm " + url;
    for (const auto& [k, v] : fields) line += " " + k + "=" + v;
    calls.push_back(line);
    httpLimits[url] = limits;
    HttpResponse r = scriptedReply(httpReplies, url, limits);
    auto deliver = [r, done = std::move(done)] {
        if (done) done(r);
    };
    if (deliverHttpImmediately)
        deliver();
    else
        pendingHttp_.push_back(deliver);
}

void FakeHost::flushHttp() {
    while (!pendingHttp_.empty()) {
        auto fn = std::move(pendingHttp_.front());
        pendingHttp_.pop_front();
        fn();
    }
}

void FakeHost::setNetworkActivityIndicator(bool on) {
    calls.push_back(std::string("setNetworkActivityIndicator ") + (on ? "on" : "off"));
}

// ---- pictures --------------------------------------------------------------------------------

Image FakeHost::drawPicture(int width, int height, const std::function<void(Canvas&)>& draw) {
    calls.push_back("drawPicture " + std::to_string(width) + "x" + std::to_string(height));
    RecordingCanvas canvas(drawnCommands);
    if (draw) draw(canvas);
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.assign(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)) * 4,
                    255);
    return img;
}

// The fake "encoding" is a small header followed by the size, enough for round trips in tests.
std::optional<Image> FakeHost::decodeImage(const Bytes& encoded) {
    if (encoded.size() < 12 || encoded[0] != 'F' || encoded[1] != 'I' || encoded[2] != 'M' ||
        encoded[3] != 'G')
        return std::nullopt;
    auto rd = [&](size_t at) {
        return int(encoded[at]) | int(encoded[at + 1]) << 8 | int(encoded[at + 2]) << 16 |
               int(encoded[at + 3]) << 24;
    };
    Image img;
    img.width = rd(4);
    img.height = rd(8);
    img.rgba.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 255);
    return img;
}

static Bytes fakeEncode(const Image& image, char kind) {
    Bytes b{'F', 'I', 'M', 'G'};
    for (int v : {image.width, image.height})
        for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>((v >> s) & 0xff));
    b.push_back(static_cast<std::uint8_t>(kind));
    return b;
}

Bytes FakeHost::encodeJpeg(const Image& image, double quality) {
    calls.push_back("encodeJpeg " + fmt(quality));
    return fakeEncode(image, 'J');
}

Bytes FakeHost::encodePng(const Image& image) {
    calls.push_back("encodePng");
    return fakeEncode(image, 'P');
}

// ---- sharing ---------------------------------------------------------------------------------

void FakeHost::composeMail(const MailMessage& mail, std::function<void(MailResult)> done) {
    calls.push_back("composeMail " + mail.subject);
    mails.push_back(mail);
    if (done) done(mailResult);
}

void FakeHost::composeText(const std::string& number) { calls.push_back("composeText " + number); }

bool FakeHost::openUrl(const std::string& url) {
    calls.push_back("openUrl " + url);
    openedUrls.push_back(url);
    return true;
}

bool FakeHost::photoSourceAvailable(PhotoSource source) {
    return source == PhotoSource::Library || frontCamera;
}

void FakeHost::pickPhoto(PhotoSource source, std::function<void(std::optional<Bytes>)> done) {
    calls.push_back(std::string("pickPhoto ") + (source == PhotoSource::Camera ? "camera" : "library"));
    if (done) done(pickedPhoto);
}

void FakeHost::chooseFile(const FileRequest& request, std::function<void(std::optional<std::string>)> done) {
    calls.push_back(std::string("chooseFile ") + (request.save ? "save " : "open ") + request.suggestedName);
    fileRequests.push_back(request);
    if (done) done(chosenFile);
}

bool FakeHost::saveImageToAlbum(const Bytes& encoded) {
    calls.push_back("saveImageToAlbum");
    if (!albumWritable) return false;
    albumImages.push_back(encoded);
    return true;
}

std::vector<std::string> FakeHost::printerNames() {
    if (!printerAvailable) return {};
    return {"Office Printer"};
}

bool FakeHost::printPhoto(const Bytes& encoded, const std::string& printerName, const std::string& jobName) {
    calls.push_back("printPhoto " + printerName + ": " + jobName);
    if (!printerAvailable) return false;
    printedImages.push_back(encoded);
    return true;
}

bool FakeHost::printImage(const Bytes& encoded) {
    calls.push_back("printImage");
    printedImages.push_back(encoded);
    return true;
}

// ---- presentation ----------------------------------------------------------------------------

void FakeHost::showAlert(const Alert& alert, std::function<void(int)> done) {
    calls.push_back("showAlert " + alert.title + ": " + alert.message);
    alerts.push_back(PresentedAlert{alert, std::move(done), false});
}

void FakeHost::showActionSheet(const ActionSheet& sheet, std::function<void(int)> done) {
    calls.push_back("showActionSheet " + sheet.title);
    sheets.push_back(PresentedSheet{sheet, std::move(done), false});
}

void FakeHost::dismissPresented() {
    calls.push_back("dismissPresented");
    // An answer may present more (a notice after a dismissed choice): those close as well. A
    // callback that presents again at each answer stops after a bounded number of rounds.
    for (int round = 0; round < 16; ++round) {
        bool closed = false;
        for (size_t i = 0; i < alerts.size(); ++i) {
            if (alerts[i].dismissed) continue;
            alerts[i].dismissed = closed = true;
            if (auto done = alerts[i].done) done(0);
        }
        for (size_t i = 0; i < sheets.size(); ++i) {
            if (sheets[i].dismissed) continue;
            sheets[i].dismissed = closed = true;
            const ActionSheet& s = sheets[i].sheet;
            const int cancel = s.cancelButton.empty() ? -1
                                                      : (s.destructiveButton.empty() ? 0 : 1) +
                                                            static_cast<int>(s.otherButtons.size());
            if (auto done = sheets[i].done) done(cancel);
        }
        if (!closed) return;
    }
}

bool FakeHost::pressAlertButton(int index) {
    for (auto it = alerts.rbegin(); it != alerts.rend(); ++it) {
        if (it->dismissed) continue;
        if (index < 0 || index >= static_cast<int>(it->alert.buttons.size())) return false;
        it->dismissed = true;
        auto done = it->done;  // the callback may present further alerts
        if (done) done(index);
        return true;
    }
    return false;
}

bool FakeHost::pressAlertButton(const std::string& title) {
    for (auto it = alerts.rbegin(); it != alerts.rend(); ++it) {
        if (it->dismissed) continue;
        const auto& b = it->alert.buttons;
        auto pos = std::find(b.begin(), b.end(), title);
        if (pos == b.end()) return false;
        return pressAlertButton(static_cast<int>(pos - b.begin()));
    }
    return false;
}

static std::vector<std::string> sheetButtons(const ActionSheet& s) {
    std::vector<std::string> out;
    if (!s.destructiveButton.empty()) out.push_back(s.destructiveButton);
    out.insert(out.end(), s.otherButtons.begin(), s.otherButtons.end());
    if (!s.cancelButton.empty()) out.push_back(s.cancelButton);
    return out;
}

bool FakeHost::pressSheetButton(int index) {
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) {
        if (it->dismissed) continue;
        if (index < 0 || index >= static_cast<int>(sheetButtons(it->sheet).size())) return false;
        it->dismissed = true;
        auto done = it->done;
        if (done) done(index);
        return true;
    }
    return false;
}

bool FakeHost::pressSheetButton(const std::string& title) {
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) {
        if (it->dismissed) continue;
        auto b = sheetButtons(it->sheet);
        auto pos = std::find(b.begin(), b.end(), title);
        if (pos == b.end()) return false;
        return pressSheetButton(static_cast<int>(pos - b.begin()));
    }
    return false;
}

void FakeHost::pushScreen(const std::string& screenName, bool animated, ScreenRequest request) {
    calls.push_back("pushScreen " + screenName + (animated ? " animated" : ""));
    screenStack.push_back(screenName);
    screenRequests[screenName] = std::move(request);
}

void FakeHost::popScreen(bool animated) {
    calls.push_back(std::string("popScreen") + (animated ? " animated" : ""));
    if (!screenStack.empty()) screenStack.pop_back();
}

void FakeHost::popToRootScreen(bool animated) {
    calls.push_back(std::string("popToRootScreen") + (animated ? " animated" : ""));
    screenStack.clear();
}

void FakeHost::presentScreen(const std::string& screenName, bool animated, ScreenRequest request) {
    calls.push_back("presentScreen " + screenName + (animated ? " animated" : ""));
    presentedScreens.push_back(screenName);
    screenRequests[screenName] = std::move(request);
}

void FakeHost::dismissScreen(bool animated) {
    calls.push_back(std::string("dismissScreen") + (animated ? " animated" : ""));
    if (!presentedScreens.empty()) presentedScreens.pop_back();
}

ScreenRequest FakeHost::visibleScreenRequest() {
    const auto it = screenRequests.find(visibleScreen());
    return it == screenRequests.end() ? ScreenRequest{} : it->second;
}

std::string FakeHost::visibleScreen() {
    if (!presentedScreens.empty()) return presentedScreens.back();
    return topScreen();
}

std::string FakeHost::topScreen() { return screenStack.empty() ? std::string() : screenStack.back(); }

bool FakeHost::hasCall(const std::string& prefix) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; });
}

}  // namespace pk

namespace pk {

// ---- clipboard and cloud storage -------------------------------------------------------------

std::string FakeHost::clipboardText() {
    calls.push_back("clipboardText");
    return clipboard;
}

void FakeHost::deliverCloud(std::function<void()> fn) {
    if (deliverCloudImmediately)
        fn();
    else
        pendingCloud_.push_back(std::move(fn));
}

void FakeHost::flushCloud() {
    while (!pendingCloud_.empty()) {
        auto fn = std::move(pendingCloud_.front());
        pendingCloud_.pop_front();
        fn();
    }
}

void FakeHost::cancelCloudOperations() {
    calls.push_back("cancelCloudOperations");
    pendingCloud_.clear();
}

void FakeHost::cloudRemotes(std::function<void(std::vector<std::string>)> done) {
    calls.push_back("cloudRemotes");
    std::vector<std::string> names;
    for (const auto& [name, cloud] : clouds) names.push_back(name);
    deliverCloud([names, done = std::move(done)] { done(names); });
}

void FakeHost::cloudAccountEmail(const std::string& remote,
                                 std::function<void(std::optional<std::string>)> done) {
    calls.push_back("cloudAccountEmail " + remote);
    std::optional<std::string> email;
    if (auto it = clouds.find(remote); it != clouds.end()) email = it->second.email;
    deliverCloud([email, done = std::move(done)] { done(email); });
}

void FakeHost::cloudList(const std::string& remote, const std::string& folder,
                         std::function<void(const CloudListing&)> done) {
    calls.push_back("cloudList " + remote + ":" + folder);
    deliverCloud([this, remote, folder, done = std::move(done)] {
        CloudListing listing;
        auto it = clouds.find(remote);
        if (cloudFailing.count("list") || it == clouds.end()) {
            listing.result.error = "listing failed";
        } else if (!it->second.folders.count(folder)) {
            listing.result.missing = true;
            listing.result.error = "directory not found";
        } else {
            listing.result.ok = true;
            const std::string prefix = folder + "/";
            for (const auto& [path, content] : it->second.files)
                if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
                    listing.entries.push_back(
                        CloudEntry{path, false, static_cast<std::int64_t>(content.size()), false});
            for (const auto& sub : it->second.folders)
                if (sub.rfind(prefix, 0) == 0 && sub.find('/', prefix.size()) == std::string::npos)
                    listing.entries.push_back(CloudEntry{sub, true, 0, false});
        }
        done(listing);
    });
}

void FakeHost::cloudCreateFolder(const std::string& remote, const std::string& folder,
                                 std::function<void(const CloudResult&)> done) {
    calls.push_back("cloudCreateFolder " + remote + ":" + folder);
    deliverCloud([this, remote, folder, done = std::move(done)] {
        auto it = clouds.find(remote);
        if (cloudFailing.count("mkdir") || it == clouds.end())
            return done(CloudResult{false, false, "mkdir failed"});
        // Parents are made with the folder.
        for (std::size_t pos = folder.find('/'); pos != std::string::npos; pos = folder.find('/', pos + 1))
            it->second.folders.insert(folder.substr(0, pos));
        it->second.folders.insert(folder);
        done(CloudResult{true, false, {}});
    });
}

void FakeHost::cloudDeleteFile(const std::string& remote, const std::string& path,
                               std::function<void(const CloudResult&)> done) {
    calls.push_back("cloudDeleteFile " + remote + ":" + path);
    deliverCloud([this, remote, path, done = std::move(done)] {
        auto it = clouds.find(remote);
        if (cloudFailing.count("delete") || it == clouds.end() || !it->second.files.erase(path))
            return done(CloudResult{false, false, "delete failed"});
        done(CloudResult{true, false, {}});
    });
}

TransferId FakeHost::cloudUpload(const std::string& localPath, const std::string& remote,
                                 const std::string& remotePath, std::function<void(double)> progress,
                                 std::function<void(const CloudResult&)> done) {
    calls.push_back("cloudUpload " + remote + ":" + remotePath);
    const TransferId id = nextTransfer_++;
    deliverCloud([this, localPath, remote, remotePath, progress, done = std::move(done)] {
        if (progress) progress(0.5);
        std::ifstream in(localPath, std::ios::binary);
        auto it = clouds.find(remote);
        if (cloudFailing.count("upload") || !in || it == clouds.end())
            return done(CloudResult{false, false, "upload failed"});
        std::ostringstream content;
        content << in.rdbuf();
        it->second.files[remotePath] = content.str();
        if (progress) progress(1.0);
        done(CloudResult{true, false, {}});
    });
    return id;
}

TransferId FakeHost::cloudDownload(const std::string& remote, const std::string& remotePath,
                                   const std::string& localPath, std::function<void(double)> progress,
                                   std::function<void(const CloudResult&)> done) {
    calls.push_back("cloudDownload " + remote + ":" + remotePath);
    const TransferId id = nextTransfer_++;
    deliverCloud([this, localPath, remote, remotePath, progress, done = std::move(done)] {
        if (progress) progress(0.5);
        auto it = clouds.find(remote);
        if (cloudFailing.count("download") || it == clouds.end() || !it->second.files.count(remotePath))
            return done(CloudResult{false, false, "download failed"});
        std::ofstream out(localPath, std::ios::binary | std::ios::trunc);
        out << it->second.files[remotePath];
        out.close();
        if (progress) progress(1.0);
        done(CloudResult{true, false, {}});
    });
    return id;
}

}  // namespace pk
