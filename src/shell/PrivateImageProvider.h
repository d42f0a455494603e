#pragma once
// Serves the pictures of PrivatePictures' readers to QML as image://private/<source>/<name>,
// decoded in memory: the clear picture is never written to a file.

#include <QQuickImageProvider>

namespace pk {

class PrivateImageProvider : public QQuickImageProvider {
public:
    PrivateImageProvider();
    // `size` gets the picture's own size; a requested width or height (or both) scales it.
    // A null image when no reader knows the picture.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace pk
