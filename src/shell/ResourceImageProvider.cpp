#include "ResourceImageProvider.h"

#include "foundation/Resources.h"

#include <QFile>
#include <QImageReader>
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

}  // namespace

ResourceImageProvider::ResourceImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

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
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize readerOwn = reader.size();
    if (!readerOwn.isValid()) return {};
    if (size) *size = readerOwn;
    if (const QSize scaled = scaledFor(readerOwn); scaled != readerOwn) reader.setScaledSize(scaled);
    return reader.read();
}

}  // namespace pk
