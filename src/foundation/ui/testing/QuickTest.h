#pragma once
// Tests of QML screens, off screen: one application object, a window holding a screen from the
// catalog (or inline QML), items found by object name, clicks at their centres, waiting on a
// condition with a deadline instead of fixed sleeps, QML warnings collected, and pictures saved
// to $PK_SNAPSHOT_DIR when it is set.

#include "foundation/ScreenCatalog.h"
#include "foundation/ui/testing/QmlProblems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace pk::test {

// Passes every message on and fails the running test on a QML warning or error, so a screen
// whose bindings or components break cannot pass (tests that expect a warning collect it with a
// MessageCollector instead).
inline QtMessageHandler& standardMessageHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
inline void failOnQmlProblems(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QtMessageHandler standard = standardMessageHandler()) standard(type, context, message);
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    const bool fromQml = file.startsWith(QLatin1String("qrc:")) || file.startsWith(QLatin1String("file:"));
    if (type != QtDebugMsg && type != QtInfoMsg && (fromQml || isQmlProblem(message)))
        ADD_FAILURE() << "QML: " << file.toStdString() << ":" << context.line << ": "
                      << message.toStdString();
}

// The process's one application object, made on first use.
inline QGuiApplication& quickApp() {
    static int argc = 1;
    static char name[] = "pocketkit_ui_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        auto* app = new QGuiApplication(argc, argv);
        standardMessageHandler() = qInstallMessageHandler(&failOnQmlProblems);
        return app;
    }();
    return *instance;
}

// The first item below root (root included) with the object name; with visibleOnly, hidden
// items and their children are passed over.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName, bool visibleOnly = false) {
    if (!root || (visibleOnly && !root->isVisible())) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, objectName, visibleOnly)) return found;
    return nullptr;
}

// Runs the event loop until the condition holds or the deadline passes; says whether it held.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return condition();
        QTest::qWait(10);
    }
    return true;
}

// Whether any item below root reports that it is still moving (views expose a "moving"
// property on their slide and turn animations).
inline bool anyMoving(QQuickItem* root) {
    if (!root) return false;
    if (root->property("moving").toBool()) return true;
    for (QQuickItem* child : root->childItems())
        if (anyMoving(child)) return true;
    return false;
}

// Waits until nothing below root is moving.
inline bool waitForStill(QQuickItem* root, int timeoutMs = 5000) {
    return waitFor([root] { return !anyMoving(root); }, timeoutMs);
}

// Waits until the window has drawn a frame (layouts settle in the frame after a change).
inline bool waitForFrame(QQuickWindow& window, int timeoutMs = 5000) {
    bool drawn = false;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    window.requestUpdate();
    const bool ok = QTest::qWaitForWindowExposed(&window) && waitFor([&drawn] { return drawn; }, timeoutMs);
    QObject::disconnect(connection);
    return ok;
}

inline QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Saves a picture of the window as $PK_SNAPSHOT_DIR/<name>.png when the variable is set.
inline void saveSnapshot(QQuickWindow& window, const QString& name) {
    const QImage image = window.grabWindow();
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    const QString dir = qEnvironmentVariable("PK_SNAPSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

// Warnings and errors Qt reports while installed (QML binding errors included).
class MessageCollector {
public:
    MessageCollector() {
        list().clear();
        previous_ = qInstallMessageHandler(&MessageCollector::collect);
    }
    ~MessageCollector() { qInstallMessageHandler(previous_); }
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;
    static QStringList& list() {
        static QStringList messages;
        return messages;
    }
    std::string text() const { return list().join("\n").toStdString(); }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) list() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// One screen in a phone-sized window (320 x 460 points: the screen below the status bar).
class QuickWindow {
public:
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> screen;

    explicit QuickWindow(QSize size = QSize(320, 460)) : size_(size) {
        quickApp();
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    // The view the catalog registers for a screen.
    bool loadScreen(const std::string& screenName) {
        const auto view = ScreenCatalog::viewFor(screenName);
        if (!view) {
            ADD_FAILURE() << screenName << " is not registered";
            return false;
        }
        QQmlComponent component(&engine, QUrl(QString::fromStdString(*view)));
        return show(component);
    }
    // Inline QML, resolved as if it were the file at url.
    bool loadQml(const QByteArray& qml, const QUrl& url = QUrl(QStringLiteral("qrc:/test/Inline.qml"))) {
        QQmlComponent component(&engine);
        component.setData(qml, url);
        return show(component);
    }

    QQuickItem* item(const QString& objectName, bool visibleOnly = false) const {
        return findItem(screen.get(), objectName, visibleOnly);
    }
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
    }
    void click(const QString& objectName) {
        QQuickItem* target = item(objectName);
        ASSERT_NE(target, nullptr) << objectName.toStdString();
        click(target);
    }
    void snapshot(const QString& name) { saveSnapshot(*window, name); }

private:
    bool show(QQmlComponent& component) {
        screen.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!screen) {
            ADD_FAILURE() << component.errorString().toStdString();
            return false;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(size_);
        screen->setParentItem(window->contentItem());
        screen->setSize(QSizeF(size_));
        // Layouts settle in the first frame: wait for it before anything is clicked.
        window->show();
        window->requestActivate();
        // Panels that slide into place when the screen first lays out (a pad moving below the
        // screen) take no touches meant for what lies under them until they stop.
        return QTest::qWaitForWindowActive(window.get()) && waitForFrame(*window) &&
               waitForStill(screen.get());
    }
    QSize size_;
};

// A window with a navigation stack, as the application has, that views are pushed onto (at once,
// without their transition); QML warnings are collected.
struct StackWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* root = nullptr;
    QList<QQmlError> warnings;

    StackWindow() {
        engine.addImportPath("qrc:/");
        QObject::connect(&engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& w) { warnings += w; });
        QQmlComponent c(&engine);
        c.setData(R"(
import QtQuick
import QtQuick.Controls
Window {
    width: 320; height: 460; visible: true; color: "#efeff4"
    StackView { id: stack; anchors.fill: parent }
    function push(url) { stack.push(url, {}, StackView.Immediate) }
    function top() { return stack.currentItem }
})",
                  QUrl());
        root = c.create();
        if (!root) std::fprintf(stderr, "%s\n", qPrintable(c.errorString()));
        window.reset(qobject_cast<QQuickWindow*>(root));
    }
    QQuickItem* push(const std::string& view) {
        QVariant ret;
        QMetaObject::invokeMethod(root, "push", Q_ARG(QVariant, QString::fromStdString(view)));
        EXPECT_TRUE(test::waitForFrame(*window));
        QMetaObject::invokeMethod(root, "top", Q_RETURN_ARG(QVariant, ret));
        return qvariant_cast<QQuickItem*>(ret);
    }
};

}  // namespace pk::test
