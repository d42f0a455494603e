// The real window (Main.qml) over the real shell, off screen: the first-run alert, tapping an
// icon, the long press, opening Settings and changing the theme, and what is on screen after.
#include "AppShell.h"

#include "app/PasscodeLock.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/ScopedRegion.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "platform/DeviceStateReader.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <functional>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_ShellPlugin)

using namespace pk;

namespace {

using test::findItem;
using test::waitFor;

struct ShellTest : ::testing::Test {
    test::TempHome home;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> ownedWindow;
    QQuickWindow* window = nullptr;

    void SetUp() override {
        test::quickApp();
        ScreenCatalog::clear();
        // A stand-in for one tool's screen; the tools' own modules are tested on their own.
        ScreenCatalog::registerScreen("RulerViewController", "qrc:/shell_test/StandInTool.qml");
        shell = std::make_unique<AppShell>(AppPaths(home.path()));
        shell->setWindowScale(1);
        shell->launch();
        engine = std::make_unique<QQmlEngine>();
        ownedWindow = shell->load(*engine);
        window = ownedWindow.get();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        ownedWindow.reset();
        engine.reset();
        shell.reset();
        ScreenCatalog::clear();
    }

    QQuickItem* root() const { return window->contentItem(); }
    QQuickItem* item(const QString& name) const { return findItem(root(), name, true); }
    QQuickItem* stackTop() const {
        QQuickItem* stack = item("stack");
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    int depth() const { return item("stack")->property("depth").toInt(); }
    // Waits for the stack's transition to end (the stack takes no touches while it moves).
    void settle() {
        ASSERT_TRUE(waitFor([&] { return !item("stack")->property("busy").toBool(); }));
    }
    QPoint centerOf(QQuickItem* it) const {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }
    void tap(const QString& name) {
        QQuickItem* it = item(name);
        ASSERT_TRUE(it) << name.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, {}, centerOf(it));
    }
    QString textOf(QQuickItem* scope, const QString& name) const {
        QQuickItem* it = findItem(scope, name, true);
        return it ? it->property("text").toString() : QString();
    }
    MainViewController& main() { return shell->main(); }
};

}  // namespace

TEST_F(ShellTest, TapAnIconOpenSettingsAndComeBack) {
    // First run: the "What's New" alert is up; its button closes it.
    ASSERT_TRUE(waitFor([&] { return item("alertBox") != nullptr; }));
    EXPECT_EQ(textOf(root(), "alertTitle"), "What's New");
    tap("alertButton_0");
    EXPECT_TRUE(waitFor([&] { return item("alertBox") == nullptr; }));

    // The springboard: title, Settings button and the tools' icons with their names.
    QQuickItem* board = item("springboard");
    ASSERT_TRUE(board);
    EXPECT_EQ(item("rightButton")->property("text").toString(), "Settings");
    QQuickItem* ruler = item("icon_16");
    ASSERT_TRUE(ruler);
    EXPECT_EQ(textOf(ruler, "iconLabel"), "Ruler");

    // Tapping the Ruler icon opens its screen with the "Apps" button; "Apps" comes back.
    tap("icon_16");
    ASSERT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "standInTool"; }));
    EXPECT_EQ(main().currentToolID(), 16);
    EXPECT_EQ(textOf(stackTop(), "screenTitle"), "Ruler");
    QQuickItem* apps = findItem(stackTop(), "appsButton", true);
    ASSERT_TRUE(apps);
    EXPECT_EQ(apps->property("text").toString(), "Apps");
    EXPECT_TRUE(
        apps->property("picture").toString().startsWith("image://theme/Images/STheme08/bt_apps_ST08"));
    settle();  // the push transition
    QTest::mouseClick(window, Qt::LeftButton, {}, centerOf(apps));
    ASSERT_TRUE(waitFor([&] { return depth() == 1; }));
    settle();
    EXPECT_EQ(main().currentToolID(), -1);

    // A long press starts editing mode; the right-hand button says "Done" and ends it.
    QQuickItem* currency = item("icon_0");
    ASSERT_TRUE(currency);
    QTest::mousePress(window, Qt::LeftButton, {}, centerOf(currency));
    ASSERT_TRUE(waitFor([&] { return main().isLayoutEditingMode(); }, 2500));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centerOf(currency));
    ASSERT_TRUE(waitFor([&] { return item("rightButton")->property("text").toString() == "Done"; }));
    EXPECT_TRUE(waitFor([&] { return item("deleteBadge") != nullptr; }));
    tap("rightButton");
    EXPECT_FALSE(main().isLayoutEditingMode());
    EXPECT_EQ(item("rightButton")->property("text").toString(), "Settings");
    EXPECT_FALSE(item("deleteBadge"));

    // Settings, then Appearance (open on the page of the current theme): choose ST05 and save.
    tap("rightButton");
    ASSERT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "SettingsView"; }));
    EXPECT_EQ(textOf(stackTop(), "screenTitle"), "Settings");
    EXPECT_TRUE(textOf(stackTop(), "defaultAppRow").startsWith("Default App [ None ]"));
    settle();
    tap("appearanceRow");
    ASSERT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "ThemeSettingsView"; }));
    settle();
    tap("theme_ST05");
    tap("saveButton");
    ASSERT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "SettingsView"; }));
    EXPECT_EQ(main().springboardStyleName(), "ST08");  // not before the user leaves Settings
    settle();
    QQuickItem* done = findItem(stackTop(), "rightButton", true);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->property("text").toString(), "Done");
    QTest::mouseClick(window, Qt::LeftButton, {}, centerOf(done));
    ASSERT_TRUE(waitFor([&] { return depth() == 1; }));

    // Back on the springboard: the new theme is on screen.
    EXPECT_EQ(main().springboardStyleName(), "ST05");
    EXPECT_TRUE(
        item("springboardBackground")->property("source").toString().endsWith("Images/STheme05/bg_ST05.png"));
    EXPECT_TRUE(item("rightButton")->property("picture").toString().endsWith("Images/Theme/bt_black.png"));
    EXPECT_FALSE(item("logo"));  // ST05 shows the text title
    QQuickItem* loan = item("icon_5");
    ASSERT_TRUE(loan);
    EXPECT_TRUE(
        findItem(loan, "iconPicture", true)->property("source").toString().endsWith("bt_ST05_loan.png"));
    const QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(320, 480));
}

// The status bar's clock writes the time as the region does.
TEST_F(ShellTest, StatusBarClockInTheRegionsTimeStyle) {
    QQuickItem* bar = item("statusBar");
    ASSERT_TRUE(bar);
    const double morning = double(QDateTime(QDate(2026, 12, 15), QTime(11, 33, 20)).toSecsSinceEpoch());
    struct Case {
        const char* locale;
        const char* shown;
    };
    const Case cases[] = {{"de_DE", "11:33"}, {"en_US", "11:33 AM"}, {"fr_FR", "11:33"}};
    int second = 0;
    for (const auto& c : cases) {
        test::ScopedRegion region(c.locale);
        bar->setProperty("now", morning + second++);  // a new instant: the clock is written again
        EXPECT_EQ(textOf(bar, "clock"), c.shown) << c.locale;
    }
}

// Leaving the front closes what the host presents: the alert up, the sheet waiting behind it and
// the notice an answer brings; each answers as its cancel button.
TEST_F(ShellTest, AlertsAndSheetsCloseWhenTheApplicationLeavesTheFront) {
    ASSERT_TRUE(waitFor([&] { return item("alertBox") != nullptr; }));  // "What's New"
    std::vector<int> answers;
    shell->host().showActionSheet(ActionSheet{"Photo", "Cancel", "", {"Email Photo", "Print"}}, [&](int i) {
        answers.push_back(i);
        shell->host().showAlert(Alert{"Info", "after", {"OK"}}, {});
    });
    main().applicationWillResignActive();
    EXPECT_TRUE(waitFor([&] { return !item("alertBox") && !item("actionSheet"); }));
    EXPECT_EQ(answers, std::vector<int>{2});
    ASSERT_TRUE(test::waitForFrame(*window));
    EXPECT_FALSE(item("alertBox"));
    EXPECT_FALSE(item("actionSheet"));
}

// Settings' Security row behind the passcode: a wrong passcode, then at once the right one
// typed on the keyboard, opens Security.
TEST_F(ShellTest, AWrongPasscodeThenTheRightOneOpensSecurity) {
    ASSERT_TRUE(waitFor([&] { return item("alertBox") != nullptr; }));  // "What's New"
    tap("alertButton_0");
    ASSERT_TRUE(waitFor([&] { return item("alertBox") == nullptr; }));
    AppContext& ctx = shell->context();
    PasscodeLock lock(ctx.settings, ctx.host, ctx.build.passphrase);
    ASSERT_TRUE(lock.storePasscode("1234", ""));
    ctx.settings.setBool(PasscodeKeys::UseSimple, true);
    tap("rightButton");
    ASSERT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "SettingsView"; }));
    settle();
    tap("securityRow");
    ASSERT_TRUE(waitFor([&] { return item("PasscodeView") != nullptr; }));
    const auto type = [&](const char* digits) {
        for (const char* d = digits; *d; ++d) QTest::keyClick(window, *d);
    };
    type("0000");
    ASSERT_TRUE(waitFor([&] { return item("wrongPasscodeBar") != nullptr; }));
    type("1234");
    EXPECT_TRUE(waitFor([&] { return item("PasscodeView") == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return stackTop() && stackTop()->objectName() == "PasscodeSettingView"; }));
}

// A question longer than one line wraps whole in its sheet, nothing cut off.
TEST_F(ShellTest, ALongSheetQuestionIsShownWhole) {
    ASSERT_TRUE(waitFor([&] { return item("alertBox") != nullptr; }));  // "What's New"
    tap("alertButton_0");
    ASSERT_TRUE(waitFor([&] { return item("alertBox") == nullptr; }));
    const std::string question = "Are you going to replace existing data with the backup data?";
    shell->host().showActionSheet(ActionSheet{question, "Cancel", "", {"Replace"}}, [](int) {});
    ASSERT_TRUE(waitFor([&] { return item("sheetTitle") != nullptr; }));
    ASSERT_TRUE(test::waitForFrame(*window));
    QQuickItem* title = item("sheetTitle");
    EXPECT_EQ(title->property("text").toString().toStdString(), question);
    EXPECT_FALSE(title->property("truncated").toBool());
    EXPECT_GT(title->property("lineCount").toInt(), 1);
    EXPECT_GE(title->height(), title->property("contentHeight").toReal());
    test::saveSnapshot(*window, "ShellSheetQuestion");
}

// The status bar shows the batteries as the machine reports them, and none where it has none.
TEST(StatusBattery, GlyphFollowsTheReading) {
    struct Case {
        BatteryReading reading;
        const char* glyph;
    };
    const Case cases[] = {
        {{false, -1, BatteryState::Unknown}, ""},
        {{true, 0.5, BatteryState::Charging}, "battery_charging_full"},
        {{true, 1.0, BatteryState::Full}, "battery_full"},
        {{true, 0.97, BatteryState::Unplugged}, "battery_full"},
        {{true, 0.55, BatteryState::Unplugged}, "battery_3_bar"},
        {{true, 0.02, BatteryState::Unplugged}, "battery_0_bar"},
        {{true, -1, BatteryState::Unknown}, "battery_unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtHost::batteryGlyph(c.reading).toStdString(), c.glyph) << c.reading.level;
}

TEST_F(ShellTest, StatusBarShowsTheMachinesBattery) {
    QQuickItem* bar = findItem(root(), "statusBar");
    ASSERT_TRUE(bar);
    QQuickItem* battery = findItem(bar, "statusBattery");
    ASSERT_TRUE(battery);
    const QString expected = QtHost::batteryGlyph(DeviceStateReader().battery());
    EXPECT_EQ(battery->property("text").toString(), expected);
    EXPECT_EQ(battery->isVisible(), !expected.isEmpty());
}

// Started at login: the window stays hidden until something (an alarm ringing) raises it.
TEST(ShellHidden, StartsWithoutAWindowAndShowsOneWhenRaised) {
    test::quickApp();
    test::TempHome home;
    ScreenCatalog::clear();
    {
        AppShell shell{AppPaths(home.path())};
        shell.setWindowScale(1);
        shell.startHidden();
        shell.launch();
        QQmlEngine engine;
        std::unique_ptr<QQuickWindow> window = shell.load(engine);
        ASSERT_TRUE(window);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        emit shell.host().raiseRequested();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window.reset();
    }
    ScreenCatalog::clear();
}

// A QML warning in a screen test fails that test: the engine reports a broken binding as a
// warning about its file and line, and a component that cannot be made by name.
TEST(ScreenTestsOnQml, AQmlWarningFailsTheTest) {
    pk::test::quickApp();
    EXPECT_NONFATAL_FAILURE(QMessageLogger("qrc:/probe/Broken.qml", 2, nullptr)
                                .warning("ReferenceError: undefinedName is not defined"),
                            "undefinedName");
    EXPECT_NONFATAL_FAILURE(qWarning("QQmlComponent: Component is not ready"), "not ready");
    qWarning("No audio device detected");  // not QML: passes
}

// The screens take the window's shape: 320 points wide and as tall as the window gives, between
// the phone's 2:3 and 9:21; a wider window centres a 2:3 column, a taller one a 9:21 screen.
TEST_F(ShellTest, TheScreensTakeTheWindowsShape) {
    const struct {
        QSize window;
        double canvasHeight, scale;
    } cases[] = {
        {{320, 480}, 480, 1},                          // the phone
        {{360, 780}, 320 * 780 / 360.0, 360 / 320.0},  // 9:19.5
        {{320, 800}, 320 * 21 / 9.0, 1},               // taller than 9:21: capped
        {{600, 480}, 480, 1},                          // wider than 2:3: a column
    };
    QQuickItem* phone = findItem(root(), "phone");
    ASSERT_TRUE(phone);
    for (const auto& c : cases) {
        window->resize(c.window);
        waitFor(
            [&] {
                return std::abs(phone->height() - c.canvasHeight) < 0.01 &&
                       std::abs(phone->scale() - c.scale) < 0.001;
            },
            2000);
        EXPECT_NEAR(phone->height(), c.canvasHeight, 0.01) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(phone->scale(), c.scale, 0.001) << c.window.width() << "x" << c.window.height();
        // The springboard and the stack fill the screen below the status bar.
        QQuickItem* stack = findItem(root(), "stack");
        EXPECT_NEAR(stack->y() + stack->height(), c.canvasHeight, 0.01);
        const QRectF onWindow = phone->mapRectToScene(QRectF(0, 0, phone->width(), phone->height()));
        EXPECT_NEAR(onWindow.center().x(), c.window.width() / 2.0, 0.5);
        EXPECT_NEAR(onWindow.center().y(), c.window.height() / 2.0, 0.5);
    }
}

// A window fitted to the desktop opens at the size the user left it at.
TEST(ShellWindowSize, TheNextStartOpensAtTheSizeTheUserLeft) {
    test::quickApp();
    test::TempHome home;
    ScreenCatalog::clear();
    for (const QSize expected : {QSize(320, 480), QSize(400, 560)}) {
        AppShell shell{AppPaths(home.path())};
        shell.launch();
        QQmlEngine engine;
        const std::unique_ptr<QQuickWindow> window = shell.load(engine);
        ASSERT_TRUE(window);
        const double fit = shell.windowScale();
        EXPECT_EQ(window->size(), expected * fit);
        if (expected == QSize(320, 480)) {
            window->resize(QSize(400, 560) * fit);
            // Kept once the resizing has stopped.
            EXPECT_TRUE(waitFor(
                [&] { return shell.context().settings.stringForKey("kPocketkitWindowSize") == "400x560"; },
                3000));
        }
    }
}
