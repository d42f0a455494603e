#include "ResourceImageProvider.h"

#include "foundation/Resources.h"

#include <QImageReader>

namespace pk {

ResourceImageProvider::ResourceImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ResourceImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString relative = id.section(QLatin1Char('?'), 0, 0);
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\')) ||
        relative.split(QLatin1Char('/')).contains(QStringLiteral("..")) ||
        !relative.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return {};
    QImageReader reader(QString::fromStdString(Resources::path(relative.toStdString())), "png");
    reader.setAutoDetectImageFormat(false);
    const QSize own = reader.size();
    if (!own.isValid()) return {};
    if (size) *size = own;
    // As an Image's sourceSize asks: both sides, or one with the other following the picture.
    QSize scaled = requestedSize;
    if (scaled.width() > 0 && scaled.height() <= 0)
        scaled.setHeight(qMax(1, qRound(double(own.height()) * scaled.width() / own.width())));
    else if (scaled.height() > 0 && scaled.width() <= 0)
        scaled.setWidth(qMax(1, qRound(double(own.width()) * scaled.height() / own.height())));
    if (scaled.width() > 0 && scaled.height() > 0 && scaled != own) reader.setScaledSize(scaled);
    return reader.read();
}

}  // namespace pk
