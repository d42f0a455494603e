// pocketkit: the application window.
#include "AppShell.h"

#include "app/Resources.h"

#include <QDir>
#include <QQmlExtensionPlugin>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>

// The QML modules linked into the application.
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

namespace {

struct Options {
    QString screenshotDir;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshots") && i + 1 < argc) o.screenshotDir = QString::fromLocal8Bit(argv[++i]);
    }
    return o;
}

// Saves a picture of the window once the current frame is on screen.
void saveScreenshotThenQuit(QQuickWindow* window, const QString& dir) {
    QDir().mkpath(dir);
    QTimer::singleShot(300, window, [window, dir] {
        const QImage shot = window->grabWindow();
        const QString path = dir + "/springboard.png";
        if (shot.isNull() || !shot.save(path)) {
            std::fprintf(stderr, "Could not save %s\n", qPrintable(path));
            QCoreApplication::exit(1);
            return;
        }
        std::fprintf(stderr, "Saved %s\n", qPrintable(path));
        QCoreApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Pocketkit");
    const Options options = parse(argc, argv);

    pk::AppShell shell(pk::AppPaths::fromEnvironment());
    shell.launch();

    QQmlApplicationEngine engine;
    // Static QML modules live in the resources; Qt 6.4 does not search there by default.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties({{"shell", QVariant::fromValue<QObject*>(&shell)}});
    engine.load(QUrl("qrc:/Pocketkit/Shell/Main.qml"));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;

    if (!options.screenshotDir.isEmpty()) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, dir = options.screenshotDir] {
            static bool once = false;
            if (once) return;
            once = true;
            saveScreenshotThenQuit(window, dir);
        });
        // Software rendering offscreen may not report swaps: fall back to a timer.
        QTimer::singleShot(3000, window, [window, dir = options.screenshotDir] { saveScreenshotThenQuit(window, dir); });
    }
    return app.exec();
}
