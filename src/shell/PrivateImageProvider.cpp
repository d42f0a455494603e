#include "PrivateImageProvider.h"

#include "PrivatePictures.h"

#include <QImage>

namespace pk {

PrivateImageProvider::PrivateImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PrivateImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const auto bytes = PrivatePictures::read(id);
    QImage image;
    if (bytes)
        image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    if (size) *size = image.size();
    if (image.isNull() || (requestedSize.width() <= 0 && requestedSize.height() <= 0)) return image;
    // As an Image's sourceSize asks: both sides, or one with the other following the picture.
    QSize target = requestedSize;
    if (target.width() <= 0)
        target.setWidth(qMax(1, qRound(double(image.width()) * target.height() / image.height())));
    if (target.height() <= 0)
        target.setHeight(qMax(1, qRound(double(image.height()) * target.width() / image.width())));
    return target == image.size() ? image
                                  : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pk
