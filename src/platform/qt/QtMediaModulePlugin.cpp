// The pocketkit-media module: Qt Multimedia players and sound effects, printing through Qt Print
// Support, and song tags read by TagLib, behind the QtMediaModule interface.

#include "platform/PrintPhotoPageRenderer.h"
#include "platform/qt/QtMediaModule.h"

#include <QAudioOutput>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace pk {
namespace {

class Player : public QObject, public QtMediaPlayer {
public:
    Player(QObject* parent, std::function<void()> finished) : QObject(parent) {
        player_->setAudioOutput(output_);
        if (finished)
            connect(player_, &QMediaPlayer::mediaStatusChanged, this,
                    [finished = std::move(finished)](QMediaPlayer::MediaStatus status) {
                        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                            finished();
                    });
    }

    // A player deleted with its owner calls no one back while its media player goes down.
    ~Player() override { player_->disconnect(this); }

    bool play(const QString& path, int loops, double volume) override {
        player_->stop();
        output_->setVolume(float(std::clamp(volume, 0.0, 1.0)));
        player_->setSource(QUrl::fromLocalFile(path));
        player_->setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1);
        player_->play();
        return player_->error() == QMediaPlayer::NoError;
    }
    void stop() override { player_->stop(); }
    bool isPlaying() const override { return player_->playbackState() == QMediaPlayer::PlayingState; }
    void dispose() override {
        player_->stop();
        deleteLater();
    }

private:
    QMediaPlayer* player_ = new QMediaPlayer(this);
    QAudioOutput* output_ = new QAudioOutput(this);
};

}  // namespace

class QtMediaModulePlugin : public QObject, public QtMediaModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PK_QT_MEDIA_MODULE_IID)
    Q_INTERFACES(pk::QtMediaModule)

public:
    QtMediaPlayer* newPlayer(QObject* parent, std::function<void()> finished) override {
        return new Player(parent, std::move(finished));
    }

    void playSoundEffect(const QString& path, QObject* parent) override {
        auto* effect = new QSoundEffect(parent);
        effect->setSource(QUrl::fromLocalFile(path));
        connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        effect->play();
    }

    QStringList printerNames() override {
        QStringList names;
        const QString preferred = QPrinterInfo::defaultPrinterName();
        if (!preferred.isEmpty()) names << preferred;
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            if (name != preferred) names << name;
        return names;
    }

    bool printPhoto(const QImage& picture, const QString& printerName, const QString& jobName) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        if (info.isNull()) return false;
        QPrinter printer(info, QPrinter::HighResolution);
        return printPicture(printer, picture, jobName);
    }

    bool printPicture(QPrinter& printer, const QImage& picture, const QString& jobName) override {
        if (picture.isNull()) {
            std::fprintf(stderr, "%s No image to draw!\n", "printPicture");
            return false;
        }
        printer.setDocName(jobName);
        printer.setFullPage(true);  // painter coordinates are paper coordinates
        printer.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
        QPainter painter;
        if (!painter.begin(&printer)) return false;
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
        const auto rect = PrintPhotoPageRenderer::imageRect(
            picture.width(), picture.height(), {paper.x(), paper.y(), paper.width(), paper.height()},
            {printable.x(), printable.y(), printable.width(), printable.height()}, "printPicture");
        if (rect) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setClipRect(paper);
            painter.drawImage(QRectF(rect->x, rect->y, rect->width, rect->height), picture);
        }
        return painter.end();
    }

    void readSongTags(const QString& path, QString& title, QString& artist) override {
        title.clear();
        artist.clear();
        TagLib::FileRef file(QFile::encodeName(path).constData(), false);
        if (file.isNull() || !file.tag()) return;
        title = QString::fromStdString(file.tag()->title().to8Bit(true));
        artist = QString::fromStdString(file.tag()->artist().to8Bit(true));
    }
};

}  // namespace pk

#include "QtMediaModulePlugin.moc"
