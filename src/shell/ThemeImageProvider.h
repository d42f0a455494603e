#pragma once
// Serves the theme pictures to QML as image://theme/<picture path>.

#include <QQuickImageProvider>

namespace pk {

class ThemeImageProvider : public QQuickImageProvider {
public:
    ThemeImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace pk
