#pragma once
// Serves the PNG pictures of the resources folder to QML as image://resource/<relative path>.
//
// A file URL is read by Qt's image reader with format detection, which in Qt 6.4 asks every
// installed image-format plugin about each picture before the built-in PNG reader gets it (about a
// million instructions a picture, a good part of a tool's opening where it shows a column of
// flags). Here the format is known and named. Only relative paths of ".png" files inside the
// resources folder are served.

#include <QQuickImageProvider>
#include <QString>

namespace pk {

class ResourceImageProvider : public QQuickImageProvider {
public:
    ResourceImageProvider();
    // `size` gets the picture's own size; a requested width or height (or both) scales it.
    // A null image for a path outside the resources, another kind of file or a missing one.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace pk
