#include "platform/qt/QtMediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <dlfcn.h>

namespace pk {

QString QtMediaModule::fileName() { return QStringLiteral("pocketkit-media.so"); }

QString QtMediaModule::path() {
    // Beside the executable in the build tree; in an install, in the private library folder
    // reached from the executable's folder (bin/../lib/pocketkit or its multiarch form).
    const QDir dir(QCoreApplication::applicationDirPath());
    const QString beside = dir.filePath(fileName());
#ifdef POCKETKIT_PRIVATE_DIR_FROM_BIN
    if (!QFileInfo::exists(beside)) {
        const QString installed =
            QDir::cleanPath(dir.filePath(QStringLiteral(POCKETKIT_PRIVATE_DIR_FROM_BIN "/") + fileName()));
        if (QFileInfo::exists(installed)) return installed;
    }
#endif
    return beside;
}

void QtMediaModule::openLibraries(const QString& path) {
    // Every symbol is bound now, on the caller's thread; the handle is kept (the module is never
    // unloaded either), and loading the plugin later opens the same object again.
    if (QFileInfo::exists(path)) ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NODELETE);
}

QtMediaModule* QtMediaModule::load(QString* error) {
    // Tried once per run: a missing module stays missing, and the reason is kept for every caller.
    static QString failure;
    static QtMediaModule* const module = []() -> QtMediaModule* {
        const QString path = QtMediaModule::path();
        if (!QFileInfo::exists(path)) {
            failure = QStringLiteral("%1 is missing").arg(QDir::toNativeSeparators(path));
            return nullptr;
        }
        // The loader stays alive (and the module loaded) until the process ends: its players
        // live as long as the host.
        static QPluginLoader loader(path);
        QObject* instance = loader.instance();
        auto* found = qobject_cast<QtMediaModule*>(instance);
        if (!found)
            failure =
                instance ? QStringLiteral("%1 is not the media module").arg(path) : loader.errorString();
        return found;
    }();
    if (error) *error = failure;
    return module;
}

}  // namespace pk
