#include "ThemeImageProvider.h"

#include "ThemePaintersStamp.h"
#include "ThemePictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pk {

namespace {

const QString kFolderPrefix = QStringLiteral("theme-pictures-");

// The cached file: a small header and the pixels as drawn, premultiplied, or without alpha when
// the picture is opaque (the renderer takes either format as it is). PNG files of the same pictures
// cost more to decode than to draw again.
constexpr char kMagic[4] = {'P', 'K', 'T', 'P'};
struct Header {
    char magic[4];
    qint32 width, height, bytesPerLine, format;
    char reserved[12];  // the pixels start 32 bytes in
};
static_assert(sizeof(Header) == 32);

struct Mapping {
    void* address;
    size_t length;
};

// The file is mapped, not read: the picture's pixels are the file's pages in the page cache, so a
// start neither copies them nor makes memory for them.
QImage readPicture(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    void* address = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= off_t(sizeof(Header)))
        address = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (address == MAP_FAILED) return {};
    const size_t length = size_t(st.st_size);
    Header h{};
    std::memcpy(&h, address, sizeof h);
    const auto format = QImage::Format(h.format);
    const bool valid = std::memcmp(h.magic, kMagic, 4) == 0 &&
                       (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) &&
                       h.width > 0 && h.height > 0 && h.width <= 8192 && h.height <= 8192 &&
                       h.bytesPerLine == h.width * 4 &&
                       length == sizeof h + size_t(h.bytesPerLine) * size_t(h.height);
    if (!valid) {
        ::munmap(address, length);
        return {};
    }
    return QImage(
        static_cast<const uchar*>(address) + sizeof h, h.width, h.height, h.bytesPerLine, format,
        [](void* info) {
            const auto* mapping = static_cast<Mapping*>(info);
            ::munmap(mapping->address, mapping->length);
            delete mapping;
        },
        new Mapping{address, length});
}

bool isOpaque(const QImage& image) {
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < image.width(); ++column)
            if (qAlpha(pixel[column]) != 255) return false;
    }
    return true;
}

bool writePicture(const QString& file, const QImage& drawn) {
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (isOpaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
    const Header h{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]},
                   image.width(),
                   image.height(),
                   image.width() * 4,
                   qint32(image.format()),
                   {}};
    // Written whole or not at all: a start that stops half way leaves no broken picture.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    for (int row = 0; row < image.height(); ++row)
        out.write(reinterpret_cast<const char*>(image.constScanLine(row)), h.bytesPerLine);
    return out.commit();
}

// Names what draws the pictures: the painters' sources (their digest, made by the build) and the
// Qt that renders them. Relinking the program with the same painters keeps the cache.
QString buildStamp() {
    const QByteArray key = QByteArrayLiteral(PK_THEME_PAINTERS_STAMP) + '-' + qVersion();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

ThemeImageProvider::ThemeImageProvider(QString cacheDir)
    : QQuickImageProvider(QQuickImageProvider::Image), cacheRoot_(std::move(cacheDir)) {
    if (!cacheRoot_.isEmpty()) cacheDir_ = QDir(cacheRoot_).filePath(kFolderPrefix + buildStamp());
}

QString ThemeImageProvider::cacheFile(const QString& id, QSize pixels) const {
    // The picture path is hashed, so no name from QML can point outside the folder.
    const QByteArray key =
        id.toUtf8() + '@' + QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height());
    return QDir(cacheDir_).filePath(
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) + ".pixels");
}

void ThemeImageProvider::prepareCacheFolder() {
    if (cacheReady_) return;
    cacheReady_ = true;
    QDir root(cacheRoot_);
    for (const QString& old : root.entryList({kFolderPrefix + '*'}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (root.filePath(old) != cacheDir_) QDir(root.filePath(old)).removeRecursively();
    QDir().mkpath(cacheDir_);
}

QImage ThemeImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QSize pixels = requestedSize;
    if (pixels.width() <= 0 || pixels.height() <= 0) pixels = {};
    const QString file = cacheDir_.isEmpty() ? QString() : cacheFile(id, pixels);
    if (!file.isEmpty()) {
        QImage cached = readPicture(file);
        if (!cached.isNull() && (pixels.isEmpty() || cached.size() == pixels)) {
            if (size) *size = cached.size();
            return cached;
        }
    }
    // Pictures are drawn at the size asked for; a missing one comes back empty and shows nothing.
    QImage image = ThemePictures::draw(id, pixels);
    if (!image.isNull() && !file.isEmpty()) {
        prepareCacheFolder();
        writePicture(file, image);
    }
    if (size) *size = image.size();
    return image;
}

}  // namespace pk
