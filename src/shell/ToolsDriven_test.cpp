// The whole application in a real window, off screen, used as a person uses it: the mouse
// presses, drags and flicks the wheels, turns the mouse wheel, clicks toolbar buttons and the
// number pad's keys; the tests read what the screen shows.
#include "AppShell.h"
#include "ToolModules.h"

#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "foundation/ui/testing/ScreenDriver.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)

using namespace pk;

namespace {

using test::findItem;
using test::waitFor;

struct ToolsDriven : ::testing::Test {
    test::TempHome home;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<test::ScreenDriver> screen;

    static void SetUpTestSuite() {
        test::quickApp();
        ScreenCatalog::clear();
        registerToolModules();
    }
    void SetUp() override {
        shell = std::make_unique<AppShell>(AppPaths(home.path()));
        shell->setWindowScale(1);
        shell->launch();
        engine = std::make_unique<QQmlEngine>();
        window = shell->load(*engine);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        screen = std::make_unique<test::ScreenDriver>(window.get());
        dismissAlerts();
    }
    void TearDown() override {
        screen.reset();
        window.reset();
        engine.reset();
        shell.reset();
    }

    QQuickItem* item(const QString& name) const { return screen->item(name); }
    QQuickItem* stack() const { return item("stack"); }
    QQuickItem* top() const {
        return stack() ? stack()->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    int depth() const { return stack()->property("depth").toInt(); }
    bool settle() {
        return waitFor([&] { return stack() && !stack()->property("busy").toBool(); }) &&
               test::waitForStill(window->contentItem());
    }
    // Closes the alerts a first start and a first open show ("What's New", "How To Use").
    void dismissAlerts() {
        for (int i = 0; i < 4; ++i) {
            if (!waitFor([&] { return item("alertBox") != nullptr; }, i == 0 ? 3000 : 600)) return;
            screen->click("alertButton_0");
            waitFor([&] { return item("alertBox") == nullptr; }, 2000);
        }
    }
    // Clicks the tool's icon on the springboard and waits for its screen.
    void open(int toolId) {
        ASSERT_TRUE(settle());
        QQuickItem* icon = item(QString("icon_%1").arg(toolId));
        ASSERT_TRUE(icon) << toolId;
        screen->click(test::ScreenDriver::at(icon));
        ASSERT_TRUE(waitFor([&] { return depth() == 2; })) << toolId;
        ASSERT_TRUE(settle());
        dismissAlerts();
        ASSERT_TRUE(settle());
    }
    QString text(QQuickItem* scope, const QString& name) const {
        QQuickItem* it = findItem(scope, name, true);
        return it ? it->property("text").toString() : QString();
    }
    static QString longDate(int y, int m, int d) {
        return QLocale().toString(QDate(y, m, d), QStringLiteral("MMM d, yyyy"));
    }
};

// ---- date wheels ------------------------------------------------------------------------------

// Turning a wheel of the shared date wheels commits its date: a slow drag, a flick, mouse-wheel
// notches and a click on a neighbouring row each move the date the field and the result show.
TEST_F(ToolsDriven, DateCalcWheelsCommitTheirDate) {
    open(1);
    QQuickItem* wheels = item("dateCalcWheels");
    ASSERT_TRUE(wheels);
    QQuickItem* yearWheel = findItem(wheels, "yearWheel", true);
    ASSERT_TRUE(yearWheel);
    QQuickItem* first = item("dateCalcFirstField");
    ASSERT_TRUE(first);
    const QDate today = QDate::currentDate();
    const auto shown = [&] { return text(first, "fieldValue"); };
    const auto shows = [&](int year) {
        return waitFor([&] { return shown() == longDate(year, today.month(), today.day()); }, 3000);
    };
    const int rowHeight = int(yearWheel->height() / 5);
    const QPoint centre = test::ScreenDriver::at(yearWheel);

    // A slow drag of two rows upwards: two years on.
    screen->drag(centre, centre - QPoint(0, 2 * rowHeight), 20, 40, 200);
    EXPECT_TRUE(shows(today.year() + 2)) << shown().toStdString();
    // A flick downwards: earlier years, wherever it comes to rest, and the field follows.
    screen->flick(centre, centre + QPoint(0, 2 * rowHeight), 1500);
    ASSERT_TRUE(waitFor([&] { return !yearWheel->property("moving").toBool(); }, 8000));
    const int flung = wheels->property("year").toInt();
    EXPECT_LT(flung, today.year() + 2);
    EXPECT_TRUE(shows(flung)) << shown().toStdString();
    // Notches: one row each.
    screen->wheel(centre, -3);
    EXPECT_TRUE(shows(flung + 3)) << shown().toStdString();
    screen->wheel(centre, 1);
    EXPECT_TRUE(shows(flung + 2)) << shown().toStdString();
    // A click on the row below the centre: one year on.
    screen->click(centre + QPoint(0, rowHeight));
    EXPECT_TRUE(shows(flung + 3)) << shown().toStdString();
    // "To" stays today: the days between follow the wheel.
    const qint64 days = QDate(flung + 3, today.month(), today.day()).daysTo(today);
    EXPECT_EQ(text(item("dateCalcResult"), "dateCalcResultText"), QLocale().toString(days));
}

// Every picker wheel: one mouse-wheel notch turns it one row, a click on the row below the
// centre brings that row to the centre, and the screen's text that follows the wheel changes.
TEST_F(ToolsDriven, EveryWheelTurnsOneRowPerNotchAndClick) {
    struct Case {
        int tool;
        const char* opener;  // a button that brings the wheel in sight, or ""
        const char* wheel;
        const char* shown;  // the text that follows the wheel
    };
    const Case cases[] = {
        {1, "", "monthWheel", "dateCalcFirstField"},
        {1, "", "dayWheel", "dateCalcFirstField"},
        {1, "", "yearWheel", "dateCalcFirstField"},
        {8, "unitCategoriesButton", "unitCategoryWheel", "unitCategoryName"},
        {8, "", "unitFromWheel", "unitPairText"},
        {8, "", "unitToWheel", "unitPairText"},
    };
    int openTool = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        if (openTool != c.tool) {
            if (openTool >= 0) {
                screen->click("appsButton");
                ASSERT_TRUE(waitFor([&] { return depth() == 1; }));
            }
            open(c.tool);
            openTool = c.tool;
        }
        if (*c.opener) {
            screen->click(c.opener);
            ASSERT_TRUE(settle());
        }
        QQuickItem* wheel = item(c.wheel);
        ASSERT_TRUE(wheel);
        QQuickItem* shownItem = item(c.shown);
        ASSERT_TRUE(shownItem);
        const auto shown = [&] {
            QQuickItem* value = findItem(shownItem, "fieldValue", true);
            return (value ? value : shownItem)->property("text").toString();
        };
        // Start away from the ends so that either way is open.
        const int count = wheel->property("count").toInt();
        ASSERT_GE(count, 5);
        const int rowHeight = int(wheel->height() / wheel->property("visibleItemCount").toInt());
        const QPoint centre = test::ScreenDriver::at(wheel);
        for (int i = 0; i < 2 && wheel->property("currentIndex").toInt() < 2; ++i) screen->wheel(centre, -1);
        ASSERT_TRUE(settle());
        const int start = wheel->property("currentIndex").toInt();
        const QString before = shown();

        screen->wheel(centre, -1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(wheel->property("currentIndex").toInt(), (start + 1) % count);
        EXPECT_NE(shown(), before);
        screen->wheel(centre, 1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start);
        EXPECT_EQ(shown(), before);
        screen->click(centre + QPoint(0, rowHeight));
        ASSERT_TRUE(settle());
        EXPECT_EQ(wheel->property("currentIndex").toInt(), (start + 1) % count);
        EXPECT_NE(shown(), before);
        screen->click(centre - QPoint(0, rowHeight));
        ASSERT_TRUE(settle());
        EXPECT_EQ(wheel->property("currentIndex").toInt(), start);
        EXPECT_EQ(shown(), before);
        if (*c.opener) {
            screen->click("unitUnitsButton");
            ASSERT_TRUE(settle());
        }
    }
}

// ---- full-screen tools' toolbars ---------------------------------------------------------------

// A toolbar of a full-screen tool that hid while left alone: the pointer brought to one of its
// buttons brings it up, and one click there acts; a double click on Apps leaves the tool once and
// nothing of it reaches the springboard under the pointer.
TEST_F(ToolsDriven, FullScreenToolbarButtonsActOnOneClick) {
    enum Kind { Selects, Opens, Exits };  // an exit is clicked twice in a row
    struct Case {
        int tool;
        const char* button;
        Kind kind;
    };
    const Case cases[] = {
        {4, "slopeButton", Selects}, {4, "exitButton", Exits},  {11, "submenu_Color", Selects},
        {11, "exitButton", Exits},   {20, "exitButton", Exits}, {20, "settingsButton", Opens},
    };
    int openTool = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (openTool != c.tool) {
            open(c.tool);
            openTool = c.tool;
        }
        const auto inSight = [&] {
            QQuickItem* b = item(c.button);
            return b && QRectF(0, 0, 320, 480).contains(test::ScreenDriver::sceneRect(b));
        };
        // Where the button is while the toolbar is up (a touch on the screen brings it).
        screen->move(QPoint(160, 150));
        if (!waitFor(inSight, 500)) screen->click(QPoint(160, 150));
        ASSERT_TRUE(waitFor(inSight, 3000));
        ASSERT_TRUE(settle());
        QQuickItem* button = item(c.button);
        ASSERT_TRUE(button);
        const QPoint at = test::ScreenDriver::at(button);
        // Left alone, the toolbar goes; the pointer over the button brings it back before the
        // click.
        ASSERT_TRUE(waitFor([&] { return !inSight(); }, 8000));
        screen->move(at);
        ASSERT_TRUE(waitFor(inSight, 2000));
        ASSERT_TRUE(settle());
        if (c.kind == Selects) {
            EXPECT_FALSE(button->property("selected").toBool());
            screen->click(at);
            EXPECT_TRUE(waitFor([&] { return button->property("selected").toBool(); }, 2000));
        } else if (c.kind == Opens) {
            screen->click(at);
            EXPECT_TRUE(waitFor([&] { return depth() == 3; }, 3000));
        } else {
            screen->doubleClick(at);
            EXPECT_TRUE(waitFor([&] { return depth() == 1; }, 3000));
            ASSERT_TRUE(settle());
            EXPECT_EQ(depth(), 1);  // the springboard, with no tool opened under the pointer
            EXPECT_EQ(shell->main().currentToolID(), -1);
            openTool = -1;
        }
    }
}

}  // namespace
