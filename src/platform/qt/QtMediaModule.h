#pragma once
// Sound, music and printing of the desktop host live in a module of their own
// (pocketkit-media), built beside the executable and loaded on first use: Qt Multimedia, Qt
// Print Support (which brings Qt Widgets) and TagLib are then never loaded by a run that neither
// plays a sound, lists songs nor prints. This header is all the host and the module share.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>

class QImage;
class QPrinter;

namespace pk {

// One sound player of the module (a media player with its audio output).
class QtMediaPlayer {
public:
    virtual ~QtMediaPlayer() = default;
    // Plays the file from its start, `loops` more times after the first (-1: until stopped), at
    // `volume` (0…1, clamped). False when the player reports an error at once.
    virtual bool play(const QString& path, int loops, double volume) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Stops the player and deletes it once control returns to the event loop.
    virtual void dispose() = 0;
};

class QtMediaModule {
public:
    virtual ~QtMediaModule() = default;
    // A player owned by `parent`. `finished` (optional) is called when a file has played to its
    // end or cannot be played.
    virtual QtMediaPlayer* newPlayer(QObject* parent, std::function<void()> finished) = 0;
    // Plays a short sound once; the effect deletes itself when it has played.
    virtual void playSoundEffect(const QString& path, QObject* parent) = 0;
    // The printers the system knows, its default first.
    virtual QStringList printerNames() = 0;
    // Prints the picture on the named printer; false for an unknown printer or a null picture.
    virtual bool printPhoto(const QImage& picture, const QString& printerName, const QString& jobName) = 0;
    // One page with the picture placed by PrintPhotoPageRenderer, landscape when wider than tall.
    virtual bool printPicture(QPrinter& printer, const QImage& picture, const QString& jobName) = 0;
    // The title and artist in an audio file's tags (empty where the file has none or cannot be read).
    virtual void readSongTags(const QString& path, QString& title, QString& artist) = 0;

    // The module's file name, and its path: next to the executable, else in the installed
    // private library folder (the path next to the executable when neither has it).
    static QString fileName();
    static QString path();
    // Opens the module's library at `path` and the libraries it needs without making the module
    // (safe on any thread); they stay open, and `load` then finds them so. Does nothing when the
    // file is missing.
    static void openLibraries(const QString& path);
    // Loads the module on the first call (later calls return the same module); nullptr when it is
    // missing or cannot be loaded, with the reason in `error` when given.
    static QtMediaModule* load(QString* error = nullptr);
};

}  // namespace pk

#define PK_QT_MEDIA_MODULE_IID "org.pocketkit.QtMediaModule/1.0"
Q_DECLARE_INTERFACE(pk::QtMediaModule, PK_QT_MEDIA_MODULE_IID)
