// The number pad's screen controller and its view, off screen: the controller's properties,
// signals and delegate, then the NumPad view rendered in the "." and "," key layouts, its keys'
// titles, and keys pressed with the mouse.
#include "ANumPadViewController.h"

#include "foundation/AppContext.h"
#include "foundation/SettingsStore.h"
#include "foundation/testing/ScopedRegion.h"
#include "foundation/ui/testing/QuickTest.h"
#include "platform/fake/FakeHost.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)

using pk::ANumPadViewController;

namespace {

struct Context {
    pk::FakeHost host;
    pk::SettingsStore settings{::testing::TempDir() + "pk_numpad_ui_settings.plist"};
    pk::AppContext context{host, settings, pk::AppPaths(::testing::TempDir()), pk::BuildSettings{}, {}};
    Context() { settings.setString("kDefaultSoundEffectOn", "YES"); }
};

// A tool-like page holding the pad, in an off-screen window.
struct PadWindow : pk::test::QuickWindow {
    QQuickItem* pad = nullptr;
    ANumPadViewController* controller = nullptr;

    PadWindow() : QuickWindow(QSize(360, 640)) {
        loadQml(R"(
            import QtQuick
            import Pocketkit.NumPad
            Item {
                width: 360; height: 640
                property int allClears: 0
                NumPad { id: pad; objectName: "pad" }
                Connections {
                    target: pad.controller
                    function onCommitAllClear() { allClears++ }
                }
            })",
                QUrl(QStringLiteral("qrc:/numpad_test/Page.qml")));
        pad = item("pad");
        controller = pad ? pad->property("controller").value<ANumPadViewController*>() : nullptr;
    }

    QQuickItem* key(const QString& name) { return pk::test::findItem(pad, "numPadKey_" + name); }
    void click(const QString& name) { QuickWindow::click(key(name)); }
    bool waitForSlide() {
        return pk::test::waitFor([&] { return !pad->property("moving").toBool(); });
    }
};

}  // namespace

TEST(ANumPadViewController, PropertiesSignalsAndDelegate) {
    pk::test::quickApp();
    Context c;
    ANumPadViewController pad(c.context);
    int displayChanges = 0, targetChanges = 0, values = 0;
    QObject::connect(&pad, &ANumPadViewController::displayTextChanged, [&] { ++displayChanges; });
    QObject::connect(&pad, &ANumPadViewController::targetTextChanged, [&] {
        ++targetChanges;
        EXPECT_EQ(pad.targetText(), QString::number(pad.result()));
    });
    QObject::connect(&pad, &ANumPadViewController::valueChanged, [&] { ++values; });
    pad.setText("0");
    pad.respondToNumbers("5");
    pad.respondToOperator("x");
    pad.respondToNumbers("2");
    EXPECT_EQ(pad.displayText(), "5x2");
    EXPECT_EQ(pad.targetText(), "10");
    EXPECT_EQ(displayChanges, 4);
    EXPECT_EQ(targetChanges, 2);  // "5", then "10" (the "5x" step keeps "5")
    EXPECT_EQ(values, 3);
    EXPECT_EQ(c.host.calls.size(), 3u);  // one key click per key

    // AC without commitAllClear acts as C.
    pad.respondToAC();
    EXPECT_EQ(pad.displayText(), "0");

    // A connected commitAllClear takes over AC.
    int allClears = 0;
    auto connection = QObject::connect(&pad, &ANumPadViewController::commitAllClear, [&] { ++allClears; });
    pad.respondToNumbers("7");
    pad.respondToAC();
    EXPECT_EQ(allClears, 1);
    EXPECT_EQ(pad.displayText(), "7");
    QObject::disconnect(connection);
    pad.respondToAC();
    EXPECT_EQ(pad.displayText(), "0");

    // So does a C++ delegate's.
    int delegateClears = 0;
    pk::ANumPadViewControllerDelegate d;
    d.commitAllClear = [&] { ++delegateClears; };
    pad.setDelegate(d);
    pad.respondToNumbers("4");
    pad.respondToAC();
    EXPECT_EQ(delegateClears, 1);
    EXPECT_EQ(pad.displayText(), "4");
}

TEST(ANumPadViewController, CloseTurnsCalculatingIntoZero) {
    pk::test::quickApp();
    Context c;
    ANumPadViewController pad(c.context);
    std::string field;
    pad.setTextfield(pk::NumPadTarget{[&](const std::string& t) { field = t; }, 300, 30});
    pad.setContainerY(0);
    pad.setText("0");
    pad.showNumPad();
    EXPECT_TRUE(pad.isVisible());
    EXPECT_EQ(pad.containerY(), -186);
    pad.respondToOpen();
    EXPECT_EQ(pad.state(), 1);
    EXPECT_EQ(field, "Calculating...");

    QString shownAtClose;
    QObject::connect(&pad, &ANumPadViewController::commitClose, [&] { shownAtClose = pad.targetText(); });
    pad.hideNumPad();
    EXPECT_FALSE(pad.isVisible());
    EXPECT_EQ(shownAtClose, "0");
    EXPECT_EQ(field, "0");
    EXPECT_EQ(pad.containerY(), 0);
}

TEST(NumPadView, LoadsFromItsResourcePath) {
    pk::test::quickApp();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Pocketkit/NumPad/NumPad.qml")));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
}

TEST(NumPadView, KeyLayoutsAndRendering) {
    pk::test::quickApp();
    const struct {
        const char* lang;
        const char* separator;
    } layouts[] = {{"en_US.UTF-8", "."}, {"de_DE.UTF-8", ","}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.lang);
        pk::test::ScopedRegion region(std::string(layout.lang).substr(0, 5));
        Context c;
        pk::AppContext::setCurrent(&c.context);
        PadWindow w;
        pk::AppContext::setCurrent(nullptr);
        ASSERT_NE(w.controller, nullptr);

        // Titles: digits, the region's separator, the four operators, brackets, C, AC, "=".
        const struct {
            const char* name;
            QString title;
        } keys[] = {
            {"0", "0"},
            {"1", "1"},
            {"2", "2"},
            {"3", "3"},
            {"4", "4"},
            {"5", "5"},
            {"6", "6"},
            {"7", "7"},
            {"8", "8"},
            {"9", "9"},
            {"separator", layout.separator},
            {"plus", "+"},
            {"minus", "-"},
            {"times", "x"},
            {"divide", "/"},
            {"plusMinus", "+/-"},
            {"open", "("},
            {"close", ")"},
            {"clear", "C"},
            {"allClear", "AC"},
            {"equals", "="},
            {"backspace", QString::fromUtf8("\u232B")},
        };
        // Hidden below the page until shown, its keys not made yet; then in view with all its
        // keys, and "Next" only when enabled.
        EXPECT_FALSE(w.pad->isVisible());
        EXPECT_EQ(w.key("7"), nullptr);
        w.controller->setText("0");
        w.controller->showNumPad();
        for (const auto& k : keys) {
            QQuickItem* item = w.key(k.name);
            ASSERT_NE(item, nullptr) << k.name;
            EXPECT_EQ(item->property("title").toString(), k.title) << k.name;
        }
        ASSERT_TRUE(w.waitForSlide());
        EXPECT_TRUE(w.pad->isVisible());
        EXPECT_DOUBLE_EQ(w.pad->y() + w.pad->height(), 640);
        QQuickItem* next = pk::test::findItem(w.pad, "numPadNextButton");
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->isVisible());
        w.controller->setNextButtonEnabled(true);
        EXPECT_TRUE(next->isVisible());

        // Keys pressed with the mouse: 1 sep 5 + 2 is 3.5 in the region's writing.
        for (const char* name : {"1", "separator", "5", "plus", "2"}) w.click(name);
        EXPECT_EQ(w.controller->displayText(), "1" + QString(layout.separator) + "5+2");
        EXPECT_EQ(w.controller->targetText(), "3" + QString(layout.separator) + "5");
        EXPECT_EQ(pk::test::findItem(w.pad, "numPadDisplay")->property("text").toString(),
                  w.controller->displayText());
        EXPECT_EQ(c.host.calls.size(), 6u);  // the click of showing and one per key

        // The page's commitAllClear handler takes AC.
        w.click("allClear");
        EXPECT_EQ(w.screen->property("allClears").toInt(), 1);
        EXPECT_EQ(w.controller->displayText(), "1" + QString(layout.separator) + "5+2");

        // The rendered pad: the "7" key is drawn in the digit keys' colour.
        const QImage image = w.window->grabWindow();
        ASSERT_FALSE(image.isNull());
        w.snapshot(QStringLiteral("numpad_") + (layout.separator == std::string(".") ? "dot" : "comma"));
        QQuickItem* seven = w.key("7");
        const QPointF p = seven->mapToScene(QPointF(seven->width() / 2, 4));
        EXPECT_EQ(image.pixelColor(p.toPoint()).name(), QStringLiteral("#333336"));

        // The close button slides the pad out.
        QQuickItem* close = pk::test::findItem(w.pad, "numPadCloseButton");
        ASSERT_NE(close, nullptr);
        const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        EXPECT_FALSE(w.controller->isVisible());
        ASSERT_TRUE(w.waitForSlide());
        EXPECT_FALSE(w.pad->isVisible());
    }
}
