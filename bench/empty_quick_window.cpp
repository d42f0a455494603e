// The baselines for the start-up benchmark, exiting as soon as their first frame is drawn
// (started the way pocketkit --first-frame is), 320 x 480 or the size --size WxH names (the
// benchmark passes the application window's size, so both draw as many pixels):
//
//   empty_quick_window [--size WxH]              an empty Qt Quick Window
//   empty_quick_window --controls [--size WxH]   an ApplicationWindow with one Qt Quick Controls Button
//   ... --stay                                   keeps running (the idle benchmark's baseline)
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    bool controls = false;
    bool stay = false;
    int width = 320, height = 480;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--controls"))
            controls = true;
        else if (!std::strcmp(argv[i], "--stay"))
            stay = true;
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc &&
                 std::sscanf(argv[++i], "%dx%d", &width, &height) != 2)
            return 2;
    }
    const QByteArray size = "width: " + QByteArray::number(width) + "; height: " + QByteArray::number(height);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    if (controls)
        engine.loadData("import QtQuick\nimport QtQuick.Controls\nApplicationWindow { " + size +
                        "; visible: true; color: \"black\"\n"
                        "    Button { anchors.centerIn: parent; text: \"Button\" } }");
    else
        engine.loadData("import QtQuick\nWindow { " + size + "; visible: true; color: \"black\" }");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    if (!stay)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    return app.exec();
}
