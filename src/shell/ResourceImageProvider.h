#pragma once
// Serves the PNG pictures of the resources folder to QML as image://resource/<relative path>.
//
// Qt's image reader, even with the format named, asks every image-format plugin (and every
// static plugin the program carries) about each picture before its PNG reader gets it: about a
// million instructions a picture, a good part of a tool's opening where it shows a column of
// flags. The plain 8-bit RGB and RGBA pictures the resources hold are therefore decoded here with
// libpng, into the very pixels Qt's reader gives, where they are asked for at their own size (as
// at twice the scale); other sizes and kinds go to Qt's reader, and what it scaled is kept as raw
// pixels in a cache folder for the next time. Only relative paths of ".png" files inside the
// resources folder are served.

#include <QQuickImageProvider>
#include <QString>

namespace pk {

class ResourceImageProvider : public QQuickImageProvider {
public:
    // cacheDir: where pictures asked for at another size are kept once scaled (empty: nowhere).
    explicit ResourceImageProvider(QString cacheDir = {});
    // `size` gets the picture's own size; a requested width or height (or both) scales it.
    // A null image for a path outside the resources, another kind of file or a missing one.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Larger files are not pictures of the resources.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

private:
    QString cacheDir_;
};

}  // namespace pk
