#include "platform/qt/QtHost.h"

#include "platform/IioAccelerometer.h"

#include <algorithm>
#include <cmath>


#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHostInfo>
#include <QImage>
#include <QImageWriter>
#include <QMediaPlayer>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <fstream>
#include <sstream>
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
        std::memcpy(out.rgba.data() + size_t(y) * size_t(out.width) * 4, img.constScanLine(y), size_t(out.width) * 4);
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

HttpResponse responseFrom(QNetworkReply* reply) {
    HttpResponse r;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.status = status.isValid() ? status.toInt() : 0;
    const QByteArray body = reply->readAll();
    r.body.assign(body.constData(), size_t(body.size()));
    if (r.status == 0) {
        r.error = reply->error() == QNetworkReply::OperationCanceledError ? "The request timed out or was cancelled"
                                                                          : reply->errorString().toStdString();
        if (r.error.empty()) r.error = "No reply";
    }
    return r;
}

std::string base64Lines(const Bytes& data) {
    QByteArray b64 = QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())).toBase64();
    std::string out;
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        out.append(b64.constData() + i, size_t(std::min<qsizetype>(76, b64.size() - i)));
        out += "\r\n";
    }
    return out;
}

std::string encodedHeader(const std::string& text) {
    // Non-ASCII header text is sent as an RFC 2047 encoded word.
    for (unsigned char c : text)
        if (c >= 0x80 || c < 0x20)
            return "=?UTF-8?B?" + QByteArray::fromStdString(text).toBase64().toStdString() + "?=";
    return text;
}

}  // namespace

QtHost::QtHost(QtHostOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    network_ = new QNetworkAccessManager(this);
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

QtHost::~QtHost() = default;

std::string QtHost::outboxDir() const { return options_.homeDir + "/Outbox"; }

// ---- clock and timers --------------------------------------------------------------------------

double QtHost::now() { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

TimerId QtHost::startTimer(double seconds, bool repeats, std::function<void()> fired) {
    const TimerId id = nextTimer_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(!repeats);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(std::max(0, int(seconds * 1000.0 + 0.5)));
    connect(timer, &QTimer::timeout, this, [this, id, repeats, fired = std::move(fired)] {
        if (!repeats) {
            if (QTimer* t = timers_.take(id)) t->deleteLater();
        }
        if (fired) fired();
    });
    timers_.insert(id, timer);
    timer->start();
    return id;
}

void QtHost::cancelTimer(TimerId id) {
    if (QTimer* t = timers_.take(id)) {
        t->stop();
        t->deleteLater();
    }
}

void QtHost::postToMainThread(std::function<void()> fn) {
    QMetaObject::invokeMethod(this, [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

// ---- notifications -----------------------------------------------------------------------------

void QtHost::scheduleLocalNotification(const LocalNotification& n) {
    const std::uint64_t key = nextNotification_++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    const double delay = std::max(0.0, n.fireDate - now());
    timer->setInterval(int(std::min(delay * 1000.0, 2.0e9)));
    connect(timer, &QTimer::timeout, this, [this, key] { deliverNotification(key); });
    notifications_[key] = ScheduledNotification{n, timer};
    timer->start();
}

void QtHost::deliverNotification(std::uint64_t key) {
    auto it = notifications_.find(key);
    if (it == notifications_.end()) return;
    LocalNotification n = it->second.notification;
    it->second.timer->deleteLater();
    notifications_.erase(it);
    presentLocalNotificationNow(n);
}

void QtHost::cancelAllLocalNotifications() {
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

void QtHost::presentLocalNotificationNow(const LocalNotification& n) {
    if (n.badgeNumber) setApplicationBadgeNumber(*n.badgeNumber);
    if (!n.alertBody.empty()) {
        QDBusInterface notify("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                              "org.freedesktop.Notifications", QDBusConnection::sessionBus());
        if (notify.isValid())
            notify.call("Notify", QStringLiteral("Pocketkit"), 0u, QString(), QStringLiteral("Pocketkit"),
                        qs(n.alertBody), QStringList(), QVariantMap(), -1);
    }
    emit notificationDelivered(qs(n.alertBody));
}

void QtHost::setApplicationBadgeNumber(int number) {
    if (badge_ == number) return;
    badge_ = number;
    emit badgeNumberChanged();
}

// ---- audio -------------------------------------------------------------------------------------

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
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(qs(path)));
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying()) effect->deleteLater();
    });
    effect->play();
    return true;
}

bool QtHost::playSound(const std::string& path, int loops, double volume) {
    if (!QFileInfo::exists(qs(path))) return false;
    if (!player_) {
        player_ = new QMediaPlayer(this);
        audioOutput_ = new QAudioOutput(this);
        player_->setAudioOutput(audioOutput_);
    }
    player_->stop();
    audioOutput_->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    player_->setSource(QUrl::fromLocalFile(qs(path)));
    player_->setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1);
    player_->play();
    return true;
}

void QtHost::stopSound() {
    if (player_) player_->stop();
}

bool QtHost::isSoundPlaying() { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

// ---- device state ------------------------------------------------------------------------------

namespace {
struct PowerSupply {
    bool found = false;
    double level = -1;
    BatteryState state = BatteryState::Unknown;
};

PowerSupply readBattery() {
    PowerSupply out;
    QDir dir("/sys/class/power_supply");
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        auto read = [&](const char* file) {
            QFile f(dir.filePath(name + "/" + file));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
        };
        if (read("type") != "Battery") continue;
        out.found = true;
        bool ok = false;
        int capacity = read("capacity").toInt(&ok);
        if (ok) out.level = std::clamp(capacity, 0, 100) / 100.0;
        const QString status = read("status");
        if (status == "Charging")
            out.state = BatteryState::Charging;
        else if (status == "Full")
            out.state = BatteryState::Full;
        else if (status == "Discharging" || status == "Not charging")
            out.state = BatteryState::Unplugged;
        break;
    }
    return out;
}
}  // namespace

double QtHost::batteryLevel() { return readBattery().level; }
BatteryState QtHost::batteryState() { return readBattery().state; }

std::optional<MemoryStatistics> QtHost::memoryStatistics() {
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    std::map<std::string, std::uint64_t> kb;
    std::string key;
    std::uint64_t value;
    std::string unit;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        if (ls >> key >> value) {
            if (!key.empty() && key.back() == ':') key.pop_back();
            kb[key] = value;
        }
    }
    if (!kb.count("MemTotal") || !kb.count("MemFree")) return std::nullopt;
    const long page = ::sysconf(_SC_PAGESIZE);
    MemoryStatistics m;
    m.pageSize = page > 0 ? std::uint64_t(page) : 4096;
    auto pages = [&](std::uint64_t kib) { return kib * 1024 / m.pageSize; };
    m.freePages = pages(kb["MemFree"]);
    m.activePages = pages(kb["Active"]);
    m.inactivePages = pages(kb["Inactive"]);
    // Memory the kernel keeps for itself or that cannot be paged out.
    m.wiredPages = pages(kb["Unevictable"] + kb["SUnreclaim"] + kb["KernelStack"] + kb["PageTables"]);
    return m;
}

std::optional<StorageStatistics> QtHost::storageStatistics(const std::string& path) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return std::nullopt;
    return StorageStatistics{std::uint64_t(s.f_blocks) * s.f_frsize, std::uint64_t(s.f_bavail) * s.f_frsize};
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
    QDBusInterface saver("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
                         QDBusConnection::sessionBus());
    if (!saver.isValid()) return;
    if (disabled && !idleInhibitCookie_) {
        QDBusReply<uint> reply = saver.call("Inhibit", QStringLiteral("Pocketkit"), QStringLiteral("Tool in use"));
        if (reply.isValid()) idleInhibitCookie_ = reply.value();
    } else if (!disabled && idleInhibitCookie_) {
        saver.call("UnInhibit", idleInhibitCookie_);
        idleInhibitCookie_ = 0;
    }
}

// ---- network -----------------------------------------------------------------------------------

Reachability QtHost::internetReachability() {
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info) return Reachability::ViaWiFi;  // no backend: assume the desktop is online
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected) return Reachability::NotReachable;
    return Reachability::ViaWiFi;
}

bool QtHost::hostReachable(const std::string& hostName) {
    if (internetReachability() == Reachability::NotReachable) return false;
    QHostInfo info = QHostInfo::fromName(qs(hostName));
    return info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
}

QNetworkReply* QtHost::startGet(const std::string& url, double timeoutSeconds, qint64 resumeFrom) {
    QNetworkRequest request{QUrl(qs(url))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (timeoutSeconds > 0) request.setTransferTimeout(int(timeoutSeconds * 1000));
    if (resumeFrom > 0) request.setRawHeader("Range", "bytes=" + QByteArray::number(resumeFrom) + "-");
    return network_->get(request);
}

void QtHost::httpGet(const std::string& url, double timeoutSeconds, std::function<void(const HttpResponse&)> done) {
    QNetworkReply* reply = startGet(url, timeoutSeconds);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        HttpResponse r = responseFrom(reply);
        reply->deleteLater();
        if (done) done(r);
    });
}

HttpResponse QtHost::httpGetSync(const std::string& url, double timeoutSeconds) {
    // Runs on the calling thread with its own manager and event loop.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(qs(url))};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (timeoutSeconds > 0) request.setTransferTimeout(int(timeoutSeconds * 1000));
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    HttpResponse r = responseFrom(reply);
    delete reply;
    return r;
}

TransferId QtHost::download(const std::string& url, const std::string& destinationPath,
                            std::function<void(const DownloadProgress&)> progress,
                            std::function<void(const HttpResponse&)> done) {
    const TransferId id = nextTransfer_++;
    // The body goes to a partial file beside the target; a partial file left by an earlier
    // attempt is resumed from where it stopped.
    const QString partial = qs(destinationPath) + ".download";
    const qint64 have = QFileInfo(partial).exists() ? QFileInfo(partial).size() : 0;
    auto file = std::make_shared<QFile>(partial);
    QNetworkReply* reply = startGet(url, 0, have);
    transfers_.insert(id, reply);
    auto opened = std::make_shared<bool>(false);
    auto failed = std::make_shared<bool>(false);

    connect(reply, &QNetworkReply::readyRead, this, [reply, file, opened, failed, have] {
        if (*failed) return;
        if (!*opened) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status >= 300) return;  // error bodies are not written
            const bool append = status == 206 && have > 0;
            *opened = file->open(append ? (QIODevice::WriteOnly | QIODevice::Append)
                                        : (QIODevice::WriteOnly | QIODevice::Truncate));
            if (!*opened) {
                *failed = true;
                reply->abort();
                return;
            }
        }
        file->write(reply->readAll());
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, progress, have](qint64 received, qint64 total) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const qint64 base = status == 206 ? have : 0;
        if (progress) progress(DownloadProgress{base + received, total < 0 ? -1 : base + total});
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, id, reply, file, opened, failed, destinationPath, partial, done = std::move(done)] {
                transfers_.remove(id);
                if (*opened) {
                    file->write(reply->readAll());
                    file->close();
                }
                HttpResponse r;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                r.status = status.isValid() ? status.toInt() : 0;
                if (*failed) {
                    r.error = "Cannot write the downloaded file";
                } else if (reply->error() != QNetworkReply::NoError && r.status == 0) {
                    r.error = reply->errorString().toStdString();  // the partial file stays for a resume
                } else if (r.status >= 200 && r.status < 300) {
                    QFile::remove(qs(destinationPath));
                    if (!QFile::rename(partial, qs(destinationPath))) r.error = "Cannot move the downloaded file";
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

void QtHost::httpPostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                          double timeoutSeconds, std::function<void(const HttpResponse&)> done) {
    QNetworkRequest request{QUrl(qs(url))};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (timeoutSeconds > 0) request.setTransferTimeout(int(timeoutSeconds * 1000));
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(qs(name)) + '=' + QUrl::toPercentEncoding(qs(value));
    }
    QNetworkReply* reply = network_->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        HttpResponse r = responseFrom(reply);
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
    QImage img;
    if (!img.loadFromData(encoded.data(), int(encoded.size()))) return std::nullopt;
    return fromQImage(img);
}

Bytes QtHost::encodeJpeg(const Image& image, double quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    toQImage(image).convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", int(std::clamp(quality, 0.0, 1.0) * 100));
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
    std::string m;
    m += "MIME-Version: 1.0\r\n";
    m += "X-Unsent: 1\r\n";
    if (!mail.recipients.empty()) {
        m += "To: ";
        for (size_t i = 0; i < mail.recipients.size(); ++i) m += (i ? ", " : "") + mail.recipients[i];
        m += "\r\n";
    }
    m += "Subject: " + encodedHeader(mail.subject) + "\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    m += std::string("Content-Type: ") + (mail.bodyIsHtml ? "text/html" : "text/plain") + "; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(Bytes(mail.body.begin(), mail.body.end()));
    for (const auto& a : mail.attachments) {
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + a.mimeType + "; name=\"" + a.fileName + "\"\r\n";
        m += "Content-Disposition: attachment; filename=\"" + a.fileName + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64Lines(a.data);
    }
    m += "--" + boundary + "--\r\n";
    return m;
}

void QtHost::composeMail(const MailMessage& mail, std::function<void(MailResult)> done) {
    QDir().mkpath(qs(outboxDir()));
    const QString name = QString("mail-%1.eml").arg(QDateTime::currentMSecsSinceEpoch());
    const QString path = qs(outboxDir()) + "/" + name;
    const std::string boundary = "pocketkit-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16).toStdString();
    QFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              f.write(QByteArray::fromStdString(mimeMessage(mail, boundary))) >= 0;
    f.close();
    if (ok) ok = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (done) done(ok ? MailResult::Saved : MailResult::Failed);
}

bool QtHost::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(qs(url))); }

void QtHost::pickPhoto(PhotoSource, std::function<void(std::optional<Bytes>)> done) {
    if (done) done(std::nullopt);
}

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

void QtHost::pushScreen(const std::string& screenName, bool animated) {
    const std::string view = options_.resolveView ? options_.resolveView(screenName) : std::string();
    if (!view.empty()) stack_.push_back(screenName);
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

void QtHost::presentScreen(const std::string& screenName, bool animated) {
    const std::string view = options_.resolveView ? options_.resolveView(screenName) : std::string();
    if (!view.empty()) presented_.push_back(screenName);
    emit presentRequested(qs(screenName), qs(view), animated);
}

void QtHost::dismissScreen(bool animated) {
    if (presented_.empty()) return;
    presented_.pop_back();
    emit dismissRequested(animated);
}

std::string QtHost::visibleScreen() { return presented_.empty() ? topScreen() : presented_.back(); }

std::string QtHost::topScreen() { return stack_.empty() ? std::string() : stack_.back(); }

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
