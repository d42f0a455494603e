// The accessibility check on a small window: it finds a button without a name and a pressable
// area that is not a control, and passes named controls, press guards and hidden items.
#include "AccessibilityCheck.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace {

// The faults on a 320 x 480 window holding `items`.
QStringList faultsOf(const QByteArray& items) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 320; height: 480; visible: true\n" + items + "\n}",
                      QUrl("qrc:/Fixture.qml"));
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) return {"no window"};
    QCoreApplication::processEvents();
    return pk::AccessibilityCheck::faults(*window);
}

TEST(AccessibilityCheck, FindsControlsAReaderCannotName) {
    struct Case {
        const char* items;
        int faults;
        const char* says;
    };
    const Case cases[] = {
        {"Rectangle { width: 40; height: 40; Accessible.role: Accessible.Button; MouseArea { anchors.fill: "
         "parent } }",
         2, "a button without a name"},
        {"Rectangle { objectName: \"bare\"; width: 40; height: 40; MouseArea { anchors.fill: parent } }", 1,
         "a pressable area that is not a named control"},
        {"Rectangle { width: 40; height: 40; Accessible.role: Accessible.CheckBox; Accessible.name: "
         "\"Sound\"\n"
         "  MouseArea { anchors.fill: parent } }",
         0, ""},
        {"MouseArea { anchors.fill: parent; property bool pressGuard: true }", 0, ""},
        {"Rectangle { visible: false; width: 40; height: 40; MouseArea { anchors.fill: parent } }", 0, ""},
        {"Rectangle { x: 400; width: 40; height: 40; MouseArea { anchors.fill: parent } }", 0, ""},
        {"Rectangle { width: 40; height: 40; Accessible.role: Accessible.EditableText; Accessible.name: \" "
         "\" }",
         1, "a field without a name"},
    };
    for (const Case& c : cases) {
        const QStringList faults = faultsOf(c.items);
        EXPECT_EQ(faults.size(), c.faults) << c.items << "\n" << faults.join('\n').toStdString();
        if (c.faults > 0 && !faults.isEmpty())
            EXPECT_TRUE(faults.first().startsWith(c.says)) << faults.first().toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The tree is built only while accessibility is on, as a screen reader turns it on.
    pk::AccessibilityCheck::activate();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
