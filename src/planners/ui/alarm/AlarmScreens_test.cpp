// The alarm clock's screens off screen on the scripted host's clock, driven as a person drives
// them: the face, its settings, the editor and the ring panels in one navigation stack, as the
// application shows them. An alarm added through the screens rings, snoozes and stops; the face
// keeps ticking after its settings. PK_SNAPSHOT_DIR=<dir> saves pictures of the screens.
#include "AlarmClockViewController.h"
#include "pk_alarm_ui_register.h"

#include "foundation/ScreenCatalog.h"
#include "foundation/ui/testing/QuickTest.h"
#include "planners/AlarmClock.h"
#include "planners/AlarmRules.h"
#include "planners/testing/AlarmTestContext.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_AlarmClockPlugin)

namespace pk {
namespace {

// The tool's navigation stack with the ring panels over it, as the window lays them out.
const char* const kWindow = R"(
import QtQuick
import QtQuick.Controls
import Pocketkit.AlarmClock
Item {
    StackView {
        objectName: "stack"
        anchors.fill: parent
        function pushView(file: string) { push(file, {}, StackView.Immediate) }
        function popView() { pop(StackView.Immediate) }
    }
    AlarmRingOverlay { anchors.fill: parent }
}
)";

// Waits for the next frame. The window draws only what changed: a still face gives no frame for
// a bare update request, so the window is told that it needs one.
bool drawn(QQuickWindow& window) {
    bool swapped = false;
    const auto connection =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window.update();
    const bool ok = test::waitFor([&swapped] { return swapped; });
    QObject::disconnect(connection);
    return ok;
}

// Shows the stack in the window.
bool load(test::QuickWindow& w) {
    QQmlComponent component(&w.engine);
    component.setData(kWindow, QUrl(QStringLiteral("qrc:/test/AlarmWindow.qml")));
    w.screen.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!w.screen) {
        ADD_FAILURE() << component.errorString().toStdString();
        return false;
    }
    w.window = std::make_unique<QQuickWindow>();
    w.window->resize(320, 460);
    w.screen->setParentItem(w.window->contentItem());
    w.screen->setSize(QSizeF(320, 460));
    w.window->show();
    w.window->requestActivate();
    return QTest::qWaitForWindowActive(w.window.get()) && drawn(*w.window);
}

struct AlarmScreensTest : ::testing::Test {
    test::AlarmTestContext t;
    std::unique_ptr<AlarmClock> engine;
    std::unique_ptr<test::MessageCollector> messages;
    size_t followed = 0;  // the host's calls already mirrored in the stack

    void SetUp() override {
        test::quickApp();
        messages = std::make_unique<test::MessageCollector>();
        ScreenCatalog::clear();
        registerToolModule_pk_alarm_ui();
        AppContext::setCurrent(&t.ctx);
        engine = std::make_unique<AlarmClock>(t.ctx);
        AlarmClock::setShared(engine.get());
        t.ctx.settings.setBool("AlarmNoticeV1.5.6Done", true);
        t.host.clock = AlarmRules::instantOf(2026, 3, 10, 7, 30, 0);  // Tuesday 07:30:00
    }
    void TearDown() override {
        AlarmClock::setShared(nullptr);
        engine.reset();
        AppContext::setCurrent(nullptr);
        ScreenCatalog::clear();
        EXPECT_TRUE(test::MessageCollector::list().isEmpty()) << messages->text();
        messages.reset();
    }

    // Shows in the stack the screens the controllers pushed and popped since the last look, as
    // the window does for the host.
    void follow(test::QuickWindow& w) {
        QQuickItem* stack = w.item("stack");
        ASSERT_NE(stack, nullptr);
        for (; followed < t.host.calls.size(); ++followed) {
            const std::string& call = t.host.calls[followed];
            if (call.rfind("pushScreen ", 0) == 0) {
                std::string name = call.substr(11);
                name = name.substr(0, name.find(' '));
                const auto view = ScreenCatalog::viewFor(name);
                ASSERT_TRUE(view) << name;
                QMetaObject::invokeMethod(stack, "pushView", Q_ARG(QString, QString::fromStdString(*view)));
            } else if (call.rfind("popScreen", 0) == 0) {
                QMetaObject::invokeMethod(stack, "popView");
            }
        }
        ASSERT_TRUE(drawn(*w.window));
    }
    // Clicks the item and shows what the click pushed or popped.
    void tap(test::QuickWindow& w, const char* objectName) {
        QQuickItem* target = w.item(objectName, true);
        ASSERT_NE(target, nullptr) << objectName;
        w.click(target);
        follow(w);
    }
    QString shown(test::QuickWindow& w, const char* objectName) {
        QQuickItem* item = w.item(objectName, true);
        return item ? item->property("source").toString() : QString();
    }
};

TEST_F(AlarmScreensTest, AnAlarmAddedOnTheScreensRingsSnoozesAndStops) {
    test::QuickWindow w;
    ASSERT_TRUE(load(w));
    t.host.pushScreen("AlarmClockViewController", false);
    follow(w);
    ASSERT_NE(w.item("alarmClockFace", true), nullptr);

    // A touch shows the buttons; the settings button opens the list.
    tap(w, "alarmClockFace");
    tap(w, "settingsButton");
    ASSERT_EQ(t.host.screenStack.back(), "AlarmSettingsViewController");
    EXPECT_FALSE(engine->alarmOn());

    // "Add Alarm...", "10 Minutes", Save: the alarm is armed at once, still on the list.
    tap(w, "addAlarmRow");
    ASSERT_TRUE(t.host.pressSheetButton("10 Minutes"));
    follow(w);
    ASSERT_EQ(t.host.screenStack.back(), "AlarmAddViewController");
    tap(w, "rightButton");
    ASSERT_EQ(t.host.screenStack.back(), "AlarmSettingsViewController");
    EXPECT_TRUE(engine->alarmOn()) << "saving the new alarm arms it";
    const auto next = engine->getAlarmTime();
    ASSERT_TRUE(next);
    EXPECT_DOUBLE_EQ(next->date, t.host.clock + 10 * 60);
    ASSERT_NE(w.item("alarmRows"), nullptr);
    EXPECT_EQ(w.item("alarmRows")->property("count").toInt(), 1);

    // Done: back on the face, which is still armed.
    tap(w, "appsButton");
    ASSERT_NE(w.item("alarmIndicator", true), nullptr);
    EXPECT_FALSE(w.item("alarmRingOverlay")->isVisible());

    // Ten minutes on the clock: the alarm rings over the face.
    t.host.advance(10 * 60);
    ASSERT_TRUE(drawn(*w.window));
    ASSERT_TRUE(w.item("alarmRingOverlay")->isVisible());
    ASSERT_NE(w.item("ringName", true), nullptr);
    EXPECT_EQ(w.item("ringName", true)->property("text").toString(), "Alarm");
    w.snapshot("alarm-ringing-over-face");

    // Snooze: quiet for the snooze's ten minutes, then it rings again.
    tap(w, "snoozeButton");
    EXPECT_FALSE(w.item("alarmRingOverlay")->isVisible());
    t.host.advance(10 * 60 - 1);
    EXPECT_FALSE(w.item("alarmRingOverlay")->isVisible());
    t.host.advance(1);
    ASSERT_TRUE(drawn(*w.window));
    ASSERT_TRUE(w.item("alarmRingOverlay")->isVisible());

    // Stop ends it; the one-time alarm is off now and nothing else is armed.
    tap(w, "stopButton");
    EXPECT_FALSE(w.item("alarmRingOverlay")->isVisible());
    EXPECT_TRUE(engine->ringing().empty());
    EXPECT_FALSE(engine->alarmOn());
    t.host.advance(60 * 60);
    EXPECT_FALSE(w.item("alarmRingOverlay")->isVisible());
}

TEST_F(AlarmScreensTest, TheFaceKeepsTickingAfterItsSettings) {
    t.ctx.settings.setString("kAlarmClockUse24HourFormat", "YES");
    test::QuickWindow w;
    ASSERT_TRUE(load(w));
    t.host.pushScreen("AlarmClockViewController", false);
    follow(w);
    auto* face = w.screen->findChild<AlarmClockViewController*>();
    ASSERT_NE(face, nullptr);
    const QString first = shown(w, "minuteOnesPicture");
    EXPECT_TRUE(first.endsWith("time_0.png")) << "[" << first.toStdString() << "]";  // 07:30

    tap(w, "alarmClockFace");
    tap(w, "settingsButton");
    ASSERT_EQ(t.host.screenStack.back(), "AlarmSettingsViewController");
    // Under its settings the face does not tick.
    EXPECT_FALSE(face->updateTimerRunning());
    t.host.advance(60);
    tap(w, "appsButton");
    ASSERT_NE(w.item("alarmClockFace", true), nullptr);
    EXPECT_TRUE(shown(w, "minuteOnesPicture").endsWith("time_1.png")) << "07:31 once back";
    t.host.advance(60);
    ASSERT_TRUE(drawn(*w.window));
    EXPECT_TRUE(shown(w, "minuteOnesPicture").endsWith("time_2.png")) << "and on: 07:32";
    w.snapshot("alarm-face-after-settings");
}

}  // namespace
}  // namespace pk
