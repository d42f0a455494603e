#pragma once
// Serves the theme pictures to QML as image://theme/<picture path>.
//
// Drawing a theme's icons and background costs more than the rest of the springboard's start
// (and loads the icon font), so each drawn picture is also kept as a file of raw pixels in a cache folder
// and mapped from there on later starts. The folder is named after the program file's size and
// time, so a new build draws its pictures afresh; folders of older builds are removed.

#include <QQuickImageProvider>
#include <QString>

namespace pk {

class ThemeImageProvider : public QQuickImageProvider {
public:
    // cacheDir empty: every picture is drawn, nothing is written.
    explicit ThemeImageProvider(QString cacheDir = {});
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QString cacheFile(const QString& id, QSize pixels) const;
    void prepareCacheFolder();

    QString cacheRoot_;
    QString cacheDir_;
    bool cacheReady_ = false;
};

}  // namespace pk
