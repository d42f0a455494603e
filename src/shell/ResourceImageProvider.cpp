#include "ResourceImageProvider.h"

#include "foundation/Resources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace pk {

namespace {

// The picture's bytes as libpng reads them, with where it has got to.
struct Source {
    const unsigned char* bytes;
    size_t size;
    size_t at;
};

void readFromSource(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "truncated");
    std::memcpy(out, source->bytes + source->at, length);
    source->at += length;
}

void quietWarning(png_structp, png_const_charp) {}

// The header fields that decide whether the short way below applies.
struct Header {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
};

// Reads the rows of an 8-bit RGB or RGBA, non-interlaced picture without a transparency chunk into
// `rows` (height pointers to 4 x width bytes each), in the order Qt's own PNG reader gives them:
// blue, green, red, alpha (0xff for RGB) in memory, that is ARGB32 or RGB32 on a little-endian
// machine, no gamma applied. With `rows` null only the header is read. Only plain data lives here,
// because libpng leaves this function by longjmp on damage.
bool readPng(const unsigned char* bytes, size_t size, Header* header, png_bytep* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Source source{bytes, size, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readFromSource);
    png_read_info(png, info);
    png_get_IHDR(png, info, &header->width, &header->height, &header->depth, &header->colour,
                 &header->interlace, nullptr, nullptr);
    const bool plain = header->depth == 8 && header->interlace == PNG_INTERLACE_NONE &&
                       (header->colour == PNG_COLOR_TYPE_RGB || header->colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
                       !png_get_valid(png, info, PNG_INFO_tRNS);
    if (plain && rows) {
        png_set_bgr(png);
        if (header->colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != png_size_t(header->width) * 4) png_error(png, "row size");
        png_read_image(png, rows);
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return plain;
}

// The picture decoded at its own size, or a null image where the short way does not apply.
QImage decodePlainPng(const QByteArray& file) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are laid out for a little-endian ARGB32");
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    const auto size = size_t(file.size());
    Header header;
    if (!readPng(bytes, size, &header, nullptr) || header.width == 0 || header.height == 0 ||
        header.width > 8192 || header.height > 8192)
        return {};
    QImage image(int(header.width), int(header.height),
                 header.colour == PNG_COLOR_TYPE_RGB ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull()) return {};
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = image.scanLine(int(y));
    if (!readPng(bytes, size, &header, rows.data())) return {};
    return image;
}

// A picture decoded and scaled by Qt's reader, kept as raw pixels: a small header, then the rows
// in the reader's own format (ARGB32 or RGB32), so that the copy is the reader's picture exactly.
constexpr char kMagic[4] = {'P', 'K', 'R', 'P'};
struct CachedHeader {
    char magic[4];
    qint32 width, height, format;
};
static_assert(sizeof(CachedHeader) == 16);

QImage readCached(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() < qint64(sizeof(CachedHeader)) || in.size() > (64 << 20))
        return {};
    const QByteArray bytes = in.readAll();
    CachedHeader h{};
    std::memcpy(&h, bytes.constData(), sizeof h);
    const auto format = QImage::Format(h.format);
    if (std::memcmp(h.magic, kMagic, 4) != 0 ||
        (format != QImage::Format_ARGB32 && format != QImage::Format_RGB32) || h.width <= 0 ||
        h.height <= 0 || h.width > 4096 || h.height > 4096 ||
        bytes.size() != qsizetype(sizeof h) + qsizetype(h.width) * 4 * h.height)
        return {};
    QImage image(h.width, h.height, format);
    if (image.isNull()) return {};
    for (int y = 0; y < h.height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof h + qsizetype(y) * h.width * 4,
                    size_t(h.width) * 4);
    return image;
}

void writeCached(const QString& file, const QImage& image) {
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) return;
    QDir().mkpath(QFileInfo(file).path());
    const CachedHeader h{
        {kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, image.width(), image.height(), qint32(image.format())};
    // Written whole or not at all.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    out.commit();
}

}  // namespace

ResourceImageProvider::ResourceImageProvider(QString cacheDir)
    : QQuickImageProvider(QQuickImageProvider::Image), cacheDir_(std::move(cacheDir)) {}

QImage ResourceImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString relative = id.section(QLatin1Char('?'), 0, 0);
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\')) ||
        relative.split(QLatin1Char('/')).contains(QStringLiteral("..")) ||
        !relative.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return {};
    const QString path = QString::fromStdString(Resources::path(relative.toStdString()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return {};
    const QByteArray bytes = file.readAll();
    file.close();
    // The size from the header chunk, which a PNG file begins with after its signature.
    QSize own;
    if (bytes.size() >= 24 && std::memcmp(bytes.constData() + 12, "IHDR", 4) == 0) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
        const auto word = [b](int at) {
            return qint64(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
        };
        own = QSize(int(qMin<qint64>(word(16), 1 << 20)), int(qMin<qint64>(word(20), 1 << 20)));
    }
    // As an Image's sourceSize asks: both sides, or one with the other following the picture.
    const auto scaledFor = [&requestedSize](const QSize& own) {
        QSize scaled = requestedSize;
        if (scaled.width() > 0 && scaled.height() <= 0)
            scaled.setHeight(qMax(1, qRound(double(own.height()) * scaled.width() / own.width())));
        else if (scaled.height() > 0 && scaled.width() <= 0)
            scaled.setWidth(qMax(1, qRound(double(own.width()) * scaled.height() / own.height())));
        return scaled.width() > 0 && scaled.height() > 0 ? scaled : own;
    };
    if (!own.isEmpty() && scaledFor(own) == own) {
        const QImage image = decodePlainPng(bytes);
        if (!image.isNull()) {
            if (size) *size = image.size();
            return image;
        }
    }
    // Another size (Qt's reader scales with a filter of its own while decoding, which the
    // pictures keep), other kinds of PNG (palettes, grey, 16 bits, interlaced, transparency
    // chunks) and damaged files (which the reader refuses): Qt's reader.
    // Scaled pictures are kept in the cache folder under a digest of the file's bytes, the size and
    // the Qt that scaled them, so a changed picture or another Qt never finds an old copy.
    QString cached;
    if (!cacheDir_.isEmpty() && !own.isEmpty()) {
        const QSize scaled = scaledFor(own);
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(bytes);
        digest.addData(QByteArray::number(scaled.width()) + 'x' + QByteArray::number(scaled.height()) + '-' +
                       qVersion());
        cached = QDir(cacheDir_).filePath(QString::fromLatin1(digest.result().toHex().left(32)) + ".pkrp");
        QImage image = readCached(cached);
        if (!image.isNull() && image.size() == scaled) {
            if (size) *size = own;
            return image;
        }
    }
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize readerOwn = reader.size();
    if (!readerOwn.isValid()) return {};
    if (size) *size = readerOwn;
    if (const QSize scaled = scaledFor(readerOwn); scaled != readerOwn) reader.setScaledSize(scaled);
    const QImage image = reader.read();
    if (!image.isNull() && !cached.isEmpty() && readerOwn == own) writeCached(cached, image);
    return image;
}

}  // namespace pk
