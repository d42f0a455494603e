#pragma once
// The current theme for every screen's QML: turns theme picture paths into image URLs (served by
// the application's picture provider; empty where no provider is installed, so a missing picture
// shows nothing) and tells the tools' "Apps" button which picture to wear.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

class QQmlEngine;
class QJSEngine;

namespace pk {

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString springboardStyle READ springboardStyle NOTIFY changed)
    Q_PROPERTY(QString buttonStyle READ buttonStyle NOTIFY changed)
    Q_PROPERTY(QString appsButtonPicture READ appsButtonPicture NOTIFY changed)
    Q_PROPERTY(bool darkButtonText READ darkButtonText NOTIFY changed)
    Q_PROPERTY(bool picturesAvailable READ picturesAvailable CONSTANT)
    // Device pixels per point of the window: pictures are asked for at their size in points times
    // this, so that they are drawn (and kept) no larger than the window shows them.
    Q_PROPERTY(double pictureScale READ pictureScale CONSTANT)

public:
    // The scheme under which the application serves theme pictures.
    static constexpr const char* PictureScheme = "image://theme/";
    // The scheme under which it serves the PNG pictures of the resources folder.
    static constexpr const char* ResourceScheme = "image://resource/";

    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);
    // The application installs the picture provider and says so before loading any QML.
    static void setPicturesAvailable(bool available);
    // The URL of a PNG picture of the resources folder ("flags/world.png"): from the application's
    // provider once it is installed, else a file URL.
    static QString resourcePicture(const std::string& relative);
    // The window's device pixels per point (2 unless the application says otherwise).
    static void setPictureScale(double scale);

    QString springboardStyle() const { return springboard_; }
    QString buttonStyle() const { return button_; }
    QString appsButtonPicture() const;
    bool darkButtonText() const;
    bool picturesAvailable() const;
    double pictureScale() const;

    // The URL of a theme picture path ("" for an empty path or without a provider).
    Q_INVOKABLE QString picture(const QString& path) const;
    // Reads the theme settings again (after the Appearance screen saved them).
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    explicit Theme(QObject* parent = nullptr);
    QString springboard_ = "ST08";
    QString button_ = "ST08";
};

}  // namespace pk
