#include "ThemeImageProvider.h"

#include "ThemePictures.h"

namespace pk {

ThemeImageProvider::ThemeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ThemeImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QSize pixels = requestedSize;
    if (pixels.width() <= 0 || pixels.height() <= 0) pixels = {};
    // Pictures are drawn at the size asked for; a missing one comes back empty and shows nothing.
    QImage image = ThemePictures::draw(id, pixels);
    if (size) *size = image.size();
    return image;
}

}  // namespace pk
