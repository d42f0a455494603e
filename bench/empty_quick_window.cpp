// The baselines for the start-up benchmark, exiting as soon as their first frame is drawn
// (started the way pocketkit --first-frame is), both of the application's size:
//
//   empty_quick_window              an empty Qt Quick Window
//   empty_quick_window --controls   an ApplicationWindow with one Qt Quick Controls Button
//   ... --stay                      keeps running (the idle benchmark's baseline)
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstring>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QUICK_BACKEND", "software");
    const bool controls = argc > 1 && !std::strcmp(argv[1], "--controls");
    const bool stay = argc > 2 && !std::strcmp(argv[2], "--stay");
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    if (controls)
        engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                        "ApplicationWindow { width: 320; height: 480; visible: true; color: \"black\"\n"
                        "    Button { anchors.centerIn: parent; text: \"Button\" } }");
    else
        engine.loadData(
            "import QtQuick\nWindow { width: 320; height: 480; visible: true; color: \"black\" }");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    if (!stay)
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
    return app.exec();
}
