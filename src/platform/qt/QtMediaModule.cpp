#include "platform/qt/QtMediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace pk {

QString QtMediaModule::fileName() { return QStringLiteral("pocketkit-media.so"); }

QtMediaModule* QtMediaModule::load(QString* error) {
    // Tried once per run: a missing module stays missing, and the reason is kept for every caller.
    static QString failure;
    static QtMediaModule* const module = []() -> QtMediaModule* {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName());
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
