#include "platform/qt/QtHost.h"

#include "platform/DesktopEntry.h"
#include "platform/DeviceStateReader.h"
#include "platform/IioAccelerometer.h"
#include "platform/MimeMessage.h"
#include "platform/qt/QtMediaModule.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <linux/videodev2.h>
#include <optional>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace pk {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor toQColor(Color c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }

QImage toQImage(const Image& image) {
    if (image.isNull() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4) return {};
    QImage img(image.rgba.data(), image.width, image.height, image.width * 4, QImage::Format_RGBA8888);
    return img.copy();
}

Image fromQImage(const QImage& source) {
    Image out;
    if (source.isNull()) return out;
    QImage img = source.convertToFormat(QImage::Format_RGBA8888);
    out.width = img.width();
    out.height = img.height();
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + size_t(y) * size_t(out.width) * 4, img.constScanLine(y),
                    size_t(out.width) * 4);
    return out;
}

class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& p) : p_(p) {}
    void fillRect(double x, double y, double w, double h, Color c) override {
        p_.fillRect(QRectF(x, y, w, h), toQColor(c));
    }
    void strokeLine(double x1, double y1, double x2, double y2, double width, Color c) override {
        p_.setPen(QPen(toQColor(c), width));
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void fillPie(double x, double y, double w, double h, double startDeg, double sweepDeg, Color c) override {
        // Qt counts angles counter-clockwise in 1/16 degree; ours run clockwise from 3 o'clock.
        p_.setPen(Qt::NoPen);
        p_.setBrush(toQColor(c));
        p_.drawPie(QRectF(x, y, w, h), int(-startDeg * 16), int(-sweepDeg * 16));
    }
    void drawText(double x, double y, double w, double h, const std::string& text, double pointSize, Color c,
                  TextAlign align, bool bold) override {
        QFont f = p_.font();
        f.setPixelSize(std::max(1, int(pointSize)));
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(toQColor(c));
        int flags = Qt::AlignVCenter | (align == TextAlign::Left    ? Qt::AlignLeft
                                        : align == TextAlign::Right ? Qt::AlignRight
                                                                    : Qt::AlignHCenter);
        p_.drawText(QRectF(x, y, w, h), flags, qs(text));
    }
    void drawImage(double x, double y, double w, double h, const Image& image) override {
        p_.drawImage(QRectF(x, y, w, h), toQImage(image));
    }

private:
    QPainter& p_;
};

// Why the host itself stopped a reply (time-out, size cap), kept on the reply.
constexpr char kFailureProperty[] = "pkFailure";
// Redirects followed at most (each to an address no less safe), all within the one deadline.
constexpr int kMaxRedirects = 5;
void stopReply(QNetworkReply* reply, const QString& why) {
    if (reply->isFinished()) return;
    reply->setProperty(kFailureProperty, why);
    reply->abort();
}

// How much the network thread reads ahead of a reply's reader: without a window it reads at the
// link's speed into queued events, hundreds of megabytes before a cap checked on this thread
// can stop it.
constexpr qint64 kReadWindow = 256 * 1024;

// A total deadline (not an idle one: a server that trickles a byte at a time, or drips its
// headers, must still give up at the time) and a cap on the reply body, checked against the
// announced length as soon as the headers are in and against every byte received. Qt itself
// bounds the size of the headers.
void guardReply(QNetworkReply* reply, double deadlineSeconds, qint64 maxBodyBytes) {
    if (!(deadlineSeconds > 0)) deadlineSeconds = HttpLimits{}.deadlineSeconds;
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    QObject::connect(deadline, &QTimer::timeout, reply,
                     [reply] { stopReply(reply, QString::fromLatin1(HttpResponse::kTimedOut)); });
    deadline->start(int(std::min(deadlineSeconds * 1000.0, double(QtHost::kMaxTimerStepMs))));
    auto tooLarge = [reply, maxBodyBytes](qint64 bytes) {
        if (bytes > maxBodyBytes) stopReply(reply, QString::fromLatin1(HttpResponse::kTooLarge));
    };
    reply->setReadBufferSize(kReadWindow);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) tooLarge(length.toLongLong());
    });
}

// The body of an in-memory reply, taken out as it arrives (so the read window keeps moving) and
// stopped at the cap.
std::shared_ptr<QByteArray> collectBody(QNetworkReply* reply, qint64 maxBodyBytes) {
    auto body = std::make_shared<QByteArray>();
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, body, maxBodyBytes] {
        const QByteArray chunk = reply->readAll();
        if (body->size() + chunk.size() > maxBodyBytes) {
            body->clear();
            stopReply(reply, QString::fromLatin1(HttpResponse::kTooLarge));
            return;
        }
        body->append(chunk);
    });
    return body;
}

// A failure below HTTP (refused, reset, cancelled, stopped by the host): whatever body arrived
// is incomplete. HTTP error statuses map to codes from ContentAccessDeniedError up.
std::optional<std::string> transportFailure(QNetworkReply* reply) {
    const QString stopped = reply->property(kFailureProperty).toString();
    if (!stopped.isEmpty()) return stopped.toStdString();
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied) return std::nullopt;
    if (error == QNetworkReply::OperationCanceledError) return std::string("The request was cancelled");
    std::string text = reply->errorString().toStdString();
    return text.empty() ? std::string("No reply") : text;
}

HttpResponse responseFrom(QNetworkReply* reply, QByteArray& body, qint64 maxBodyBytes) {
    HttpResponse r;
    if (!transportFailure(reply)) {
        const QByteArray rest = reply->readAll();
        if (body.size() + rest.size() > maxBodyBytes)
            reply->setProperty(kFailureProperty, QString::fromLatin1(HttpResponse::kTooLarge));
        else
            body.append(rest);
    }
    if (auto failure = transportFailure(reply)) {
        r.error = *failure;
        return r;  // nothing of an unfinished reply is kept
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.status = status.isValid() ? status.toInt() : 0;
    r.body.assign(body.constData(), size_t(body.size()));
    if (r.status == 0) {
        r.error = reply->errorString().toStdString();
        if (r.error.empty()) r.error = "No reply";
    }
    return r;
}

// The HTTP status of a reply. A local file (downloads bundled with the application) reads as
// 200 when it could be opened and 404 when not, so that it takes the same path as a server's.
int statusOf(QNetworkReply* reply) {
    if (reply->url().isLocalFile()) return reply->error() == QNetworkReply::NoError ? 200 : 404;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

// "bytes START-END/TOTAL" or "bytes */TOTAL": the start (-1 for "*") and the total (-1 for "*").
std::pair<qint64, qint64> contentRange(QNetworkReply* reply) {
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s+(?:(\\d+)-\\d+|\\*)/(\\d+|\\*)\\s*$"));
    const auto m = form.match(QString::fromLatin1(reply->rawHeader("Content-Range")));
    if (!m.hasMatch()) return {-1, -1};
    const qint64 start = m.captured(1).isEmpty() ? -1 : m.captured(1).toLongLong();
    const qint64 total = m.captured(2) == QLatin1String("*") ? -1 : m.captured(2).toLongLong();
    return {start, total};
}

// Whether a video capture device is plugged in, asked of the kernel's video devices directly:
// enumerating cameras through the multimedia backend starts its whole pipeline machinery, which
// costs more than everything else the springboard does at start.
bool videoCaptureDevicePresent() {
    const QDir devices(QStringLiteral("/sys/class/video4linux"));
    for (const QString& name : devices.entryList({QStringLiteral("video*")}, QDir::Dirs | QDir::System)) {
        const QByteArray node = QByteArray("/dev/") + name.toLocal8Bit();
        const int fd = ::open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        v4l2_capability caps{};
        const bool capture =
            ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0 &&
            ((caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities) &
                (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
        ::close(fd);
        if (capture) return true;
    }
    return false;
}

}  // namespace

// Networking is set up on first use: the springboard needs none of it, and loading the
// reachability backend (a plugin that talks to the network manager) costs start-up time.
QtHost::QtHost(QtHostOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

QNetworkAccessManager* QtHost::network() {
    if (!network_) network_ = new QNetworkAccessManager(this);
    return network_;
}

QtHost::~QtHost() = default;

std::string QtHost::outboxDir() const { return options_.homeDir + "/Outbox"; }

// ---- clock and timers --------------------------------------------------------------------------

double QtHost::now() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

QtHost::TimerStep QtHost::nextTimerStep(double remainingSeconds) {
    // Within half a millisecond counts as due: a Qt timer cannot wait less than one.
    if (!(remainingSeconds * 1000.0 >= 0.5)) return {true, 0};
    const double ms = std::ceil(remainingSeconds * 1000.0 - 0.5);
    return {false, ms >= kMaxTimerStepMs ? kMaxTimerStepMs : int(ms)};
}

double QtHost::steadySeconds() const {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(clock.nsecsElapsed()) / 1e9;
}

TimerId QtHost::startTimer(double seconds, bool repeats, std::function<void()> fired) {
    const TimerId id = nextTimer_++;
    seconds = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds);  // an infinite wait never fires
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id] { onTimerStep(id); });
    timers_.insert(id, HostTimer{timer, seconds, steadySeconds() + seconds, repeats, std::move(fired)});
    const TimerStep step = nextTimerStep(seconds);
    timer->start(step.waitMs);
    return id;
}

void QtHost::onTimerStep(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const double now = steadySeconds();
    const TimerStep step = nextTimerStep(it->deadline - now);
    if (!step.due) {
        it->timer->start(step.waitMs);
        return;
    }
    std::function<void()> fired = it->fired;
    if (it->repeats) {
        // The next round counts from this round's time, so short intervals do not drift; a
        // round missed entirely (the machine slept) is not made up.
        it->deadline = std::max(it->deadline + it->interval, now);
        it->timer->start(nextTimerStep(it->deadline - now).waitMs);
    } else {
        it->timer->deleteLater();
        timers_.erase(it);
    }
    if (fired) fired();
}
void QtHost::cancelTimer(TimerId id) {
    if (QTimer* t = timers_.take(id).timer) {
        t->stop();
        t->deleteLater();
    }
}

void QtHost::postToMainThread(std::function<void()> fn) {
    QMetaObject::invokeMethod(
        this, [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

// ---- notifications -----------------------------------------------------------------------------

void QtHost::scheduleLocalNotification(const LocalNotification& n) {
    const std::uint64_t key = nextNotification_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, key] { armNotification(key); });
    notifications_[key] = ScheduledNotification{n, timer};
    armNotification(key);
    handOverAlarm(n);
}

void QtHost::armNotification(std::uint64_t key) {
    // Fire dates are wall-clock times: each step measures what remains against the clock anew.
    auto it = notifications_.find(key);
    if (it == notifications_.end()) return;
    const TimerStep step = nextTimerStep(it->second.notification.fireDate - now());
    if (step.due) {
        deliverNotification(key);
        return;
    }
    it->second.timer->start(step.waitMs);
}

void QtHost::deliverNotification(std::uint64_t key) {
    auto it = notifications_.find(key);
    if (it == notifications_.end()) return;
    LocalNotification n = it->second.notification;
    it->second.timer->deleteLater();
    notifications_.erase(it);
    // An alarm that the running application rings itself needs no notification sound on top.
    if (n.userInfo.count("AlarmID") && dueReceiver_) n.soundName.reset();
    presentLocalNotificationNow(n);
    deliverDueNotification(n);
}

void QtHost::setDueNotificationReceiver(std::function<void(const LocalNotification&)> receiver) {
    dueReceiver_ = std::move(receiver);
}

bool QtHost::closedWindowAlarmsReady() {
    if (!systemdAlarms_ && !options_.alarmProgramPath.empty()) {
        systemdAlarms_ = std::make_unique<SystemdAlarmTimers>(
            options_.homeDir, options_.alarmProgramPath,
            options_.runCommand ? options_.runCommand : CommandRunner(&SystemdAlarmTimers::runProcess),
            SystemdAlarmTimers::sessionEnvironment());
        // The service manager's commands take tens of milliseconds each (the first one runs while
        // the main screen comes up): one worker runs them in the order they were asked for, and
        // the host waits for it when it goes, so alarms handed over on closing are not lost.
        alarmCommands_ = std::make_unique<QThreadPool>();
        alarmCommands_->setMaxThreadCount(1);
        // Timers an earlier run left behind give way to this process's own.
        alarmCommands_->start([timers = systemdAlarms_.get()] { timers->cancelAll(); });
        return false;
    }
    return systemdAlarms_ != nullptr;
}

void QtHost::handOverAlarm(const LocalNotification& n) {
    // Alarms, and Days Until's alerts and badge counts; a notification with nothing to show stays.
    if (!n.userInfo.count("AlarmID") && n.alertBody.empty() && !n.badgeNumber) return;
    closedWindowAlarmsReady();
    if (systemdAlarms_) alarmCommands_->start([timers = systemdAlarms_.get(), n] { timers->schedule(n); });
}

void QtHost::stopHandedOverAlarms() {
    if (closedWindowAlarmsReady())
        alarmCommands_->start([timers = systemdAlarms_.get()] { timers->cancelAll(); });
}

void QtHost::deliverDueNotification(const LocalNotification& n) {
    if (!n.userInfo.count("AlarmID")) return;
    emit raiseRequested();
    if (dueReceiver_) dueReceiver_(n);
}

void QtHost::cancelAllLocalNotifications() {
    stopHandedOverAlarms();
    for (auto& [key, s] : notifications_) {
        s.timer->stop();
        s.timer->deleteLater();
    }
    notifications_.clear();
}

std::vector<LocalNotification> QtHost::scheduledLocalNotifications() {
    std::vector<LocalNotification> out;
    for (const auto& [key, s] : notifications_) out.push_back(s.notification);
    return out;
}

std::string QtHost::notificationSoundFile(const std::string& soundName) const {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9]+)?$"));
    if (soundName.empty() || soundName == "default" || options_.soundsDir.empty() ||
        !plain.match(qs(soundName)).hasMatch())
        return {};
    const std::string stem = soundName.substr(0, soundName.rfind('.'));
    for (const std::string& candidate :
         {options_.soundsDir + "/" + stem + ".wav", options_.soundsDir + "/" + soundName})
        if (QFileInfo(qs(candidate)).isFile()) return candidate;
    return {};
}

void QtHost::presentLocalNotificationNow(const LocalNotification& n) {
    if (n.badgeNumber) setApplicationBadgeNumber(*n.badgeNumber);
    // The sound goes with the desktop notification (its server plays it); without a
    // notification server the host plays it itself.
    const std::string sound = n.soundName ? notificationSoundFile(*n.soundName) : std::string();
    QVariantMap hints;
    if (!sound.empty())
        hints["sound-file"] = qs(sound);
    else if (n.soundName == std::optional<std::string>("default"))
        hints["sound-name"] = QStringLiteral("message-new-instant");
    // The notification server finds the application's name and icon through its desktop entry.
    hints["desktop-entry"] = QString::fromLatin1(kDesktopId);
    bool shown = false;
    if (!n.alertBody.empty()) {
        QDBusInterface notify("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                              "org.freedesktop.Notifications", QDBusConnection::sessionBus());
        if (notify.isValid()) {
            const QDBusMessage reply =
                notify.call("Notify", QStringLiteral("Pocketkit"), 0u, QString::fromLatin1(kDesktopId),
                            QStringLiteral("Pocketkit"), qs(n.alertBody), QStringList(), hints, -1);
            shown = reply.type() == QDBusMessage::ReplyMessage;
        }
    }
    if (!shown && !sound.empty()) playSoundEffect(sound);
    emit notificationDelivered(qs(n.alertBody), qs(sound));
}

void QtHost::setApplicationBadgeNumber(int number) {
    if (badge_ == number) return;
    badge_ = number;
    publishLauncherBadge(number);
    emit badgeNumberChanged();
}

void QtHost::publishLauncherBadge(int number) {
    // The launcher-entry signal that Plasma's task manager, Dash to Dock, Plank and others show
    // as a count on the application's icon. Without a session bus nothing is sent.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QString entry = QGuiApplication::desktopFileName();
    if (entry.isEmpty()) entry = QString::fromLatin1(kDesktopId);
    if (!entry.endsWith(QLatin1String(".desktop"))) entry += QLatin1String(".desktop");
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/pocketkit"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("count"), QVariant::fromValue<qint64>(number));
    properties.insert(QStringLiteral("count-visible"), number != 0);
    signal << QStringLiteral("application://") + entry << properties;
    bus.send(signal);
}

// ---- audio -------------------------------------------------------------------------------------

void QtHost::prepareFirstUse(bool clickSound, std::function<void()> done) {
    if (firstUse_) {
        done();
        return;
    }
    const QString media = clickSound && !options_.clickSoundPath.empty() ? QtMediaModule::path() : QString();
    firstUse_ = std::make_unique<QThreadPool>();
    firstUse_->setMaxThreadCount(1);
    firstUse_->start([this, media, done = std::move(done)] {
        // A picture read without a format name is offered to every image-format plugin first:
        // reading a small one here loads them all (the loader keeps them for the run).
        QBuffer png;
        png.open(QIODevice::ReadWrite);
        QImage(1, 1, QImage::Format_RGB32).save(&png, "PNG");
        png.seek(0);
        QImageReader(&png).canRead();
        if (!media.isEmpty()) QtMediaModule::openLibraries(media);
        QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
    });
}

void QtHost::playSystemSound(int) {
    // The desktop has no system click; a short bundled click stands in when present.
    const QString click = QString::fromStdString(options_.clickSoundPath);
    if (!click.isEmpty() && QFileInfo::exists(click)) playSoundEffect(click.toStdString());
}

bool QtHost::playSoundEffect(const std::string& path) {
    if (!QFileInfo::exists(qs(path))) {
        std::fprintf(stderr, "NSURL is nil for path: %s\n", path.c_str());
        return false;
    }
    QtMediaModule* module = media();
    if (!module) return false;
    module->playSoundEffect(qs(path), this);
    return true;
}

QtMediaModule* QtHost::media() {
    QString error;
    QtMediaModule* module = QtMediaModule::load(&error);
    static bool told = false;
    if (!module && !told) {
        told = true;
        std::fprintf(stderr, "Sound and printing are unavailable: %s\n", qPrintable(error));
    }
    return module;
}

bool QtHost::playSound(const std::string& path, int loops, double volume) {
    if (!QFileInfo::exists(qs(path))) return false;
    if (!player_) {
        QtMediaModule* module = media();
        if (!module) return false;
        player_ = module->newPlayer(this, {});
    }
    player_->play(qs(path), loops, volume);
    return true;
}

void QtHost::vibrate() { emit attentionRequested(); }

bool QtHost::playAlarmSound(int player, const std::string& path, int loops, double volume) {
    if (!QFileInfo(qs(path)).isReadable()) return false;
    QtMediaPlayer*& p = alarmPlayers_[player];
    if (!p) {
        QtMediaModule* module = media();
        if (!module) {
            alarmPlayers_.erase(player);
            return false;
        }
        p = module->newPlayer(this, {});
    }
    return p->play(qs(path), loops, volume);
}

// ---- music --------------------------------------------------------------------------------------

bool QtHost::musicLibraryAvailable() {
    if (!music_) music_ = std::make_unique<MusicLibrary>(options_.musicDir);
    return music_->available();
}

std::vector<MusicItem> QtHost::musicItems() {
    if (!musicLibraryAvailable()) return {};
    return music_->items();
}

void QtHost::playMusicItems(const std::vector<std::string>& itemIds) {
    stopMusic();
    if (!musicLibraryAvailable()) return;
    for (const std::string& id : itemIds) {
        bool ok = false;
        const qint64 value = QString::fromStdString(id).toLongLong(&ok);
        if (!ok) continue;
        if (auto path = music_->pathOf(value)) musicQueue_.push_back(*path);
    }
    if (!musicPlayer_) {
        QtMediaModule* module = media();
        if (!module) {
            musicQueue_.clear();
            return;
        }
        // The next song starts when one ends or cannot be played; the player is this host's
        // child, so the call never outlives the host.
        musicPlayer_ = module->newPlayer(this, [this] { playNextSong(); });
    }
    playNextSong();
}

void QtHost::playNextSong() {
    if (!musicPlayer_ || musicQueue_.empty()) return;
    const std::string path = musicQueue_.front();
    musicQueue_.erase(musicQueue_.begin());
    musicPlayer_->play(qs(path), 0, 1.0);
}

void QtHost::stopMusic() {
    musicQueue_.clear();
    if (musicPlayer_) musicPlayer_->stop();
}

bool QtHost::isMusicPlaying() { return musicPlayer_ && musicPlayer_->isPlaying(); }

void QtHost::stopAlarmSound(int player) {
    auto it = alarmPlayers_.find(player);
    if (it == alarmPlayers_.end()) return;
    it->second->dispose();
    alarmPlayers_.erase(it);
}

void QtHost::stopSound() {
    if (player_) player_->stop();
}

bool QtHost::isSoundPlaying() { return player_ && player_->isPlaying(); }

// ---- device state ------------------------------------------------------------------------------

TorchLed& QtHost::torch() {
    if (!torch_) torch_ = std::make_unique<TorchLed>();
    return *torch_;
}
bool QtHost::hasTorch() { return torch().available(); }
void QtHost::setTorch(bool on) { torch().setOn(on); }

double QtHost::batteryLevel() { return DeviceStateReader().battery().level; }
BatteryState QtHost::batteryState() { return DeviceStateReader().battery().state; }
BatteryMeasurement QtHost::batteryMeasurement() { return DeviceStateReader().battery().measured; }
bool QtHost::hasBattery() { return DeviceStateReader().battery().present; }

QString QtHost::statusBatteryGlyph() const { return batteryGlyph(DeviceStateReader().battery()); }

QString QtHost::batteryGlyph(const BatteryReading& battery) {
    if (!battery.present) return {};
    if (battery.state == BatteryState::Charging) return QStringLiteral("battery_charging_full");
    if (battery.state == BatteryState::Full) return QStringLiteral("battery_full");
    if (battery.level < 0) return QStringLiteral("battery_unknown");
    if (battery.level >= 0.95) return QStringLiteral("battery_full");
    // Six bars, each a sixth of the charge; an almost empty battery shows its empty outline.
    const int bars = std::clamp(static_cast<int>(battery.level * 6.0), 0, 6);
    return QStringLiteral("battery_%1_bar").arg(bars);
}

std::optional<MemoryStatistics> QtHost::memoryStatistics() {
    return DeviceStateReader().memory(DeviceStateReader::pageSize());
}

std::optional<StorageStatistics> QtHost::storageStatistics(const std::string& path) {
    return DeviceStateReader::storage(path);
}

std::string QtHost::osVersion() { return QSysInfo::productVersion().toStdString(); }

std::string QtHost::deviceIdentifier() {
    // Created once per installation and kept in the data folder.
    const QString path = QString::fromStdString(options_.dataDir + "/.deviceIdentifier");
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray id = f.readAll().trimmed();
        static const QRegularExpression hex40("^[0-9a-f]{40}$");
        if (hex40.match(QString::fromLatin1(id)).hasMatch()) return id.toStdString();
    }
    QByteArray raw(20, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), 5);
    const std::string id = raw.toHex().toStdString();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(QByteArray::fromStdString(id));
    return id;
}

std::optional<std::string> QtHost::machineIdentifier() {
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    return std::string(u.machine);
}

void QtHost::setIdleTimerDisabled(bool disabled) {
    QDBusInterface saver("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                         "org.freedesktop.ScreenSaver", QDBusConnection::sessionBus());
    if (!saver.isValid()) return;
    if (disabled && !idleInhibitCookie_) {
        QDBusReply<uint> reply =
            saver.call("Inhibit", QStringLiteral("Pocketkit"), QStringLiteral("Tool in use"));
        if (reply.isValid()) idleInhibitCookie_ = reply.value();
    } else if (!disabled && idleInhibitCookie_) {
        saver.call("UnInhibit", idleInhibitCookie_);
        idleInhibitCookie_ = 0;
    }
}

// ---- network -----------------------------------------------------------------------------------

Reachability QtHost::internetReachability() {
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    Q_UNUSED(loaded);
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return Reachability::ViaWiFi;  // no backend: assume the desktop is online
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Reachability::NotReachable;
    return Reachability::ViaWiFi;
}

bool QtHost::hostReachable(const std::string& hostName) {
    // Answered from the network state alone: a name lookup here would block the main thread
    // (for seconds when the resolver is slow). A name that does not resolve makes the request
    // itself fail, and its failure path reports it.
    if (hostName.empty()) return false;
    // A server on this machine answers whatever the desktop says about its network.
    if (hostName == "localhost" || hostName == "::1" || hostName.rfind("127.", 0) == 0) return true;
    return internetReachability() != Reachability::NotReachable;
}

QNetworkReply* QtHost::startGet(const std::string& url, qint64 resumeFrom) {
    QNetworkRequest request{QUrl(qs(url))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    if (resumeFrom > 0) request.setRawHeader("Range", "bytes=" + QByteArray::number(resumeFrom) + "-");
    return network()->get(request);
}

void QtHost::httpGet(const std::string& url, const HttpLimits& limits,
                     std::function<void(const HttpResponse&)> done) {
    QNetworkReply* reply = startGet(url);
    guardReply(reply, limits.deadlineSeconds, limits.maxBodyBytes);
    auto body = collectBody(reply, limits.maxBodyBytes);
    connect(reply, &QNetworkReply::finished, this,
            [reply, body, max = limits.maxBodyBytes, done = std::move(done)] {
                HttpResponse r = responseFrom(reply, *body, max);
                reply->deleteLater();
                if (done) done(r);
            });
}

HttpResponse QtHost::httpGetSync(const std::string& url, const HttpLimits& limits) {
    // Runs on the calling thread with its own manager and event loop.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(qs(url))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = manager.get(request);
    guardReply(reply, limits.deadlineSeconds, limits.maxBodyBytes);
    auto body = collectBody(reply, limits.maxBodyBytes);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    HttpResponse r = responseFrom(reply, *body, limits.maxBodyBytes);
    delete reply;
    return r;
}

TransferId QtHost::download(const std::string& url, const std::string& destinationPath,
                            const HttpLimits& limits, std::function<void(const DownloadProgress&)> progress,
                            std::function<void(const HttpResponse&)> done) {
    const TransferId id = nextTransfer_++;
    // The body goes to a partial file beside the target; a partial file left by an earlier
    // attempt is resumed from where it stopped. Only a body received whole and written whole
    // is renamed into place.
    const QString partial = qs(destinationPath) + ".download";
    const QFileInfo partialInfo(partial);
    const qint64 have = partialInfo.exists() ? partialInfo.size() : 0;
    auto file = std::make_shared<QFile>(partial);
    QNetworkReply* reply = startGet(url, have);
    // Stopped at the caller's deadline, when the file would grow past the cap, and (when the
    // caller asks) when nothing arrives for a while.
    guardReply(reply, limits.deadlineSeconds, std::max<qint64>(0, limits.maxBodyBytes - have));
    auto* stalled = new QTimer(reply);
    stalled->setSingleShot(true);
    connect(stalled, &QTimer::timeout, reply,
            [reply] { stopReply(reply, QStringLiteral("The download stalled")); });
    if (limits.stallSeconds > 0)
        stalled->start(int(std::min(limits.stallSeconds * 1000.0, double(kMaxTimerStepMs))));
    transfers_.insert(id, reply);

    struct State {
        bool opened = false;
        QString writeFailure;  // set when the partial file could not be written; it is removed
    };
    auto state = std::make_shared<State>();
    auto writeFailed = [reply, state, file, partial] {
        state->writeFailure = QStringLiteral("Cannot write the downloaded file");
        if (state->opened) file->close();
        QFile::remove(partial);  // what was written cannot be trusted for a resume
        reply->abort();
    };

    const qint64 maxFileBytes = limits.maxBodyBytes;
    connect(reply, &QNetworkReply::readyRead, this,
            [reply, file, state, have, writeFailed, stalled, maxFileBytes] {
                if (stalled->isActive()) stalled->start();
                if (!state->writeFailure.isEmpty()) return;
                if (!state->opened) {
                    const int status = statusOf(reply);
                    if (status < 200 || status >= 300) return;  // error bodies are not written
                    const bool append = status == 206 && have > 0;
                    if (append && contentRange(reply).first != have) {
                        // A range other than the one asked for: start again from the beginning.
                        stopReply(reply, QStringLiteral("The server sent another part of the file"));
                        QFile::remove(file->fileName());
                        return;
                    }
                    state->opened = file->open(append ? (QIODevice::WriteOnly | QIODevice::Append)
                                                      : (QIODevice::WriteOnly | QIODevice::Truncate));
                    if (!state->opened) return writeFailed();
                }
                const QByteArray chunk = reply->readAll();
                // Counted as written, not as reported later: the file never grows past the cap.
                if (file->size() + chunk.size() > maxFileBytes) {
                    stopReply(reply, QString::fromLatin1(HttpResponse::kTooLarge));
                    return;
                }
                if (file->write(chunk) != chunk.size()) writeFailed();
            });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [reply, progress, have](qint64 received, qint64 total) {
                const int status = statusOf(reply);
                const qint64 base = status == 206 ? have : 0;
                if (progress) progress(DownloadProgress{base + received, total < 0 ? -1 : base + total});
            });
    connect(reply, &QNetworkReply::finished, this,
            [this, id, reply, file, state, have, destinationPath, partial, writeFailed, stalled, maxFileBytes,
             done = std::move(done)] {
                stalled->stop();
                transfers_.remove(id);
                auto failure = transportFailure(reply);
                const int status = statusOf(reply);
                if (state->opened && state->writeFailure.isEmpty()) {
                    QByteArray rest = failure ? QByteArray() : reply->readAll();
                    if (file->size() + rest.size() > maxFileBytes) {
                        failure = std::string(HttpResponse::kTooLarge);
                        rest.clear();
                    }
                    // The data must reach the disk before the file counts as complete.
                    if (file->write(rest) != rest.size() || !file->flush() || ::fsync(file->handle()) != 0)
                        writeFailed();
                    else {
                        file->close();
                        if (file->error() != QFileDevice::NoError) writeFailed();
                    }
                }
                HttpResponse r;
                r.status = status;
                auto finish = [&](qint64 expectedSize) {
                    // Renamed over the target in one step, and only at the size the server named.
                    const qint64 size = QFileInfo(partial).size();
                    if (expectedSize >= 0 && size != expectedSize) {
                        r.error = "The download is incomplete";
                        return;
                    }
                    if (std::rename(partial.toLocal8Bit().constData(), destinationPath.c_str()) != 0)
                        r.error = "Cannot move the downloaded file";
                };
                if (!state->writeFailure.isEmpty()) {
                    r.error = state->writeFailure.toStdString();
                } else if (failure) {
                    r.error = *failure;
                    // A reply past its limits leaves nothing behind; after a broken connection
                    // or a stall the partial file stays for a resume.
                    if (*failure == HttpResponse::kTooLarge || *failure == HttpResponse::kTimedOut)
                        QFile::remove(partial);
                } else if (status == 416 && have > 0) {
                    // Nothing left to send: the partial file already holds the whole file, unless
                    // the server names another size, in which case it is not this file.
                    const qint64 total = contentRange(reply).second;
                    if (total >= 0 && total != have) {
                        QFile::remove(partial);
                        r.error = "The partial download does not match the file";
                    } else {
                        r.status = 200;
                        finish(have);
                    }
                } else if (status >= 200 && status < 300) {
                    qint64 expected = -1;
                    if (status == 206)
                        expected = contentRange(reply).second;
                    else if (reply->header(QNetworkRequest::ContentLengthHeader).isValid())
                        expected = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                    if (!state->opened) {
                        // An empty body: an empty file.
                        QFile empty(partial);
                        if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
                            r.error = "Cannot write the downloaded file";
                    }
                    if (r.error.empty()) finish(expected);
                } else {
                    const QByteArray body = reply->readAll();
                    r.body.assign(body.constData(), size_t(body.size()));
                }
                reply->deleteLater();
                if (done) done(r);
            });
    return id;
}

void QtHost::cancelTransfer(TransferId id) {
    if (QPointer<QNetworkReply> reply = transfers_.take(id); reply) reply->abort();
}

void QtHost::httpPostForm(const std::string& url,
                          const std::vector<std::pair<std::string, std::string>>& fields,
                          const HttpLimits& limits, std::function<void(const HttpResponse&)> done) {
    QNetworkRequest request{QUrl(qs(url))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QByteArray form;
    for (const auto& [name, value] : fields) {
        if (!form.isEmpty()) form += '&';
        form += QUrl::toPercentEncoding(qs(name)) + '=' + QUrl::toPercentEncoding(qs(value));
    }
    QNetworkReply* reply = network()->post(request, form);
    guardReply(reply, limits.deadlineSeconds, limits.maxBodyBytes);
    auto body = collectBody(reply, limits.maxBodyBytes);
    connect(reply, &QNetworkReply::finished, this,
            [reply, body, max = limits.maxBodyBytes, done = std::move(done)] {
                HttpResponse r = responseFrom(reply, *body, max);
                reply->deleteLater();
                if (done) done(r);
            });
}

void QtHost::setNetworkActivityIndicator(bool on) {
    if (networkActivity_ == on) return;
    networkActivity_ = on;
    emit networkActivityChanged();
}

// ---- pictures ----------------------------------------------------------------------------------

Image QtHost::drawPicture(int width, int height, const std::function<void(Canvas&)>& draw) {
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        PainterCanvas canvas(p);
        if (draw) draw(canvas);
    }
    return fromQImage(img);
}

std::optional<Image> QtHost::decodeImage(const Bytes& encoded) {
    // Photos carry their orientation in EXIF; the reader turns them upright.
    QByteArray data(reinterpret_cast<const char*>(encoded.data()), qsizetype(encoded.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage img = reader.read();
    if (img.isNull()) return std::nullopt;
    return fromQImage(img);
}

Bytes QtHost::encodeJpeg(const Image& image, double quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    toQImage(image)
        .convertToFormat(QImage::Format_RGB888)
        .save(&buffer, "JPG", int(std::clamp(quality, 0.0, 1.0) * 100));
    return Bytes(out.begin(), out.end());
}

Bytes QtHost::encodePng(const Image& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    toQImage(image).save(&buffer, "PNG");
    return Bytes(out.begin(), out.end());
}

// ---- sharing -----------------------------------------------------------------------------------

bool QtHost::canSendMail() { return !QStandardPaths::findExecutable("xdg-open").isEmpty(); }

std::string QtHost::mimeMessage(const MailMessage& mail, const std::string& boundary) {
    return MimeMessage::write(mail, boundary).text;
}

void QtHost::composeMail(const MailMessage& mail, std::function<void(MailResult)> done) {
    QDir().mkpath(qs(outboxDir()));
    const QString name = QString("mail-%1.eml").arg(QDateTime::currentMSecsSinceEpoch());
    const QString path = qs(outboxDir()) + "/" + name;
    const std::string boundary =
        "pocketkit-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16).toStdString();
    const MimeMessageText message = MimeMessage::write(mail, boundary);
    if (!message.ok()) {
        std::fprintf(stderr, "Mail not composed: %s\n", message.error.c_str());
        if (done) done(MailResult::Failed);
        return;
    }
    QFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              f.write(QByteArray::fromStdString(message.text)) >= 0;
    f.close();
    if (ok) ok = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (done) done(ok ? MailResult::Saved : MailResult::Failed);
}

bool QtHost::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(qs(url))); }

bool QtHost::photoSourceAvailable(PhotoSource source) {
    if (source == PhotoSource::Library) return true;
    return videoCaptureDevicePresent();
}

void QtHost::pickPhoto(PhotoSource source, std::function<void(std::optional<Bytes>)> done) {
    if (!photoSourceAvailable(source)) {
        if (done) done(std::nullopt);
        return;
    }
    const int id = nextRequest_++;
    pendingPhotos_.insert(id, std::move(done));
    emit photoPickRequested(id, source == PhotoSource::Camera);
}

std::optional<Bytes> QtHost::readPickedPhoto(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxPhotoBytes) return std::nullopt;
    const QByteArray bytes = f.read(kMaxPhotoBytes + 1);
    if (bytes.size() > kMaxPhotoBytes) return std::nullopt;
    // Only pictures: anything Qt cannot decode is refused here rather than by each tool.
    QImage probe;
    if (!probe.loadFromData(bytes)) return std::nullopt;
    return Bytes(bytes.begin(), bytes.end());
}

QString QtHost::captureFolder() const {
    const QString dir =
        QDir::tempPath() + "/pocketkit-capture-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir;
}

void QtHost::photoPickFinished(int requestId, const QUrl& file, bool temporary) {
    auto done = pendingPhotos_.take(requestId);
    std::optional<Bytes> picked;
    if (file.isLocalFile()) {
        const QString path = file.toLocalFile();
        picked = readPickedPhoto(path);
        // Only captures this host wrote are removed; a chosen library file is the user's.
        if (temporary && QFileInfo(path).absolutePath() == QFileInfo(captureFolder()).absoluteFilePath())
            QFile::remove(path);
    }
    if (done) done(std::move(picked));
}

void QtHost::chooseFile(const FileRequest& request, std::function<void(std::optional<std::string>)> done) {
    const int id = nextRequest_++;
    pendingFiles_.insert(id, std::move(done));
    QStringList filters;
    for (const auto& f : request.nameFilters) filters << qs(f);
    emit fileChooseRequested(id, request.save, qs(request.title), qs(request.suggestedName), filters);
}

void QtHost::fileChooseFinished(int requestId, const QUrl& file) {
    auto done = pendingFiles_.take(requestId);
    std::optional<std::string> path;
    if (file.isLocalFile() && !file.toLocalFile().isEmpty()) path = file.toLocalFile().toStdString();
    if (done) done(std::move(path));
}

std::vector<std::string> QtHost::printerNames() {
    std::vector<std::string> names;
    if (QtMediaModule* module = media())
        for (const QString& name : module->printerNames()) names.push_back(name.toStdString());
    return names;
}

bool QtHost::printPhoto(const Bytes& encoded, const std::string& printerName, const std::string& jobName) {
    const auto picture = decodeImage(encoded);
    if (!picture) return false;
    QtMediaModule* module = media();
    return module && module->printPhoto(toQImage(*picture), qs(printerName), qs(jobName));
}

// A desktop webcam faces the user: it counts as a front camera.
bool QtHost::hasFrontCamera() { return videoCaptureDevicePresent(); }

bool QtHost::saveImageToAlbum(const Bytes& encoded) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (dir.isEmpty()) return false;
    QDir().mkpath(dir);
    QImage img;
    if (!img.loadFromData(encoded.data(), int(encoded.size()))) return false;
    return img.save(dir + QString("/Pocketkit-%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
}

// ---- presentation ------------------------------------------------------------------------------

void QtHost::showAlert(const Alert& alert, std::function<void(int)> done) {
    const int id = nextRequest_++;
    pendingAlerts_.insert(id, std::move(done));
    QStringList buttons;
    for (const auto& b : alert.buttons) buttons << qs(b);
    emit alertRequested(id, qs(alert.title), qs(alert.message), buttons);
}

void QtHost::alertFinished(int requestId, int buttonIndex) {
    auto done = pendingAlerts_.take(requestId);
    if (done) done(buttonIndex);
}

void QtHost::showActionSheet(const ActionSheet& sheet, std::function<void(int)> done) {
    const int id = nextRequest_++;
    pendingSheets_.insert(id, std::move(done));
    QStringList buttons;
    int destructive = -1, cancel = -1;
    if (!sheet.destructiveButton.empty()) {
        destructive = int(buttons.size());
        buttons << qs(sheet.destructiveButton);
    }
    for (const auto& b : sheet.otherButtons) buttons << qs(b);
    if (!sheet.cancelButton.empty()) {
        cancel = int(buttons.size());
        buttons << qs(sheet.cancelButton);
    }
    emit sheetRequested(id, qs(sheet.title), buttons, destructive, cancel);
}

void QtHost::sheetFinished(int requestId, int buttonIndex) {
    auto done = pendingSheets_.take(requestId);
    if (done) done(buttonIndex);
}

void QtHost::pushScreen(const std::string& screenName, bool animated, ScreenRequest request) {
    const std::string view = options_.resolveView ? options_.resolveView(screenName) : std::string();
    // Entered before the view is asked for: its controller reads the request as it is created.
    if (!view.empty()) stack_.push_back({screenName, std::move(request)});
    emit pushRequested(qs(screenName), qs(view), animated);
}

void QtHost::popScreen(bool animated) {
    if (!stack_.empty()) stack_.pop_back();
    emit popRequested(animated);
}

void QtHost::popToRootScreen(bool animated) {
    stack_.clear();
    emit popToRootRequested(animated);
}

void QtHost::presentScreen(const std::string& screenName, bool animated, ScreenRequest request) {
    const std::string view = options_.resolveView ? options_.resolveView(screenName) : std::string();
    if (!view.empty()) presented_.push_back({screenName, std::move(request)});
    emit presentRequested(qs(screenName), qs(view), animated);
}

void QtHost::dismissScreen(bool animated) {
    if (presented_.empty()) return;
    presented_.pop_back();
    emit dismissRequested(animated);
}

ScreenRequest QtHost::visibleScreenRequest() {
    if (!presented_.empty()) return presented_.back().request;
    return stack_.empty() ? ScreenRequest{} : stack_.back().request;
}

std::string QtHost::visibleScreen() { return presented_.empty() ? topScreen() : presented_.back().name; }

std::string QtHost::topScreen() { return stack_.empty() ? std::string() : stack_.back().name; }

// ---- motion ------------------------------------------------------------------------------------

bool QtHost::accelerometerAvailable() { return IioAccelerometer::find(options_.iioDevicesDir).has_value(); }

void QtHost::startAccelerometerUpdates(double intervalSeconds,
                                       std::function<void(const AccelerationSample&)> receiver) {
    stopAccelerometerUpdates();
    auto sensor = IioAccelerometer::find(options_.iioDevicesDir);
    if (!sensor || !receiver) return;
    accelerometerReceiver_ = std::move(receiver);
    accelerometerTimer_ = new QTimer(this);
    accelerometerTimer_->setInterval(std::max(1, static_cast<int>(std::lround(intervalSeconds * 1000))));
    accelerometerTimer_->setTimerType(Qt::PreciseTimer);
    connect(accelerometerTimer_, &QTimer::timeout, this, [this, sensor = *sensor] {
        if (const auto sample = sensor.read(); sample && accelerometerReceiver_) {
            auto receiver = accelerometerReceiver_;  // the receiver may stop the updates
            receiver(*sample);
        }
    });
    accelerometerTimer_->start();
}

void QtHost::stopAccelerometerUpdates() {
    accelerometerReceiver_ = nullptr;
    if (!accelerometerTimer_) return;
    accelerometerTimer_->stop();
    accelerometerTimer_->deleteLater();
    accelerometerTimer_ = nullptr;
}

}  // namespace pk
