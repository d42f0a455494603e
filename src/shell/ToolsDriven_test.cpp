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
    // Opens the tool unless it is the one open; the one open before is left through "Apps".
    void switchTool(int& openTool, int tool) {
        if (openTool == tool) return;
        if (openTool >= 0) {
            screen->click("appsButton");
            ASSERT_TRUE(waitFor([&] { return depth() == 1; }));
        }
        open(tool);
        openTool = tool;
    }
    QString text(QQuickItem* scope, const QString& name) const {
        QQuickItem* it = findItem(scope, name, true);
        return it ? it->property("text").toString() : QString();
    }
    // Turns a picker wheel to the row with mouse-wheel notches, one row each.
    void turnTo(QQuickItem* wheel, int index) {
        ASSERT_TRUE(wheel);
        const int notches = index - wheel->property("currentIndex").toInt();
        screen->wheel(test::ScreenDriver::at(wheel), -notches);
        ASSERT_TRUE(settle());
        ASSERT_EQ(wheel->property("currentIndex").toInt(), index);
    }
    // Puts the date wheels under scope on a date: month first, then year, then day (the day
    // wheel's length follows the month).
    void pickDate(QQuickItem* wheels, QDate date) {
        ASSERT_TRUE(wheels);
        turnTo(findItem(wheels, "monthWheel", true), date.month() - 1);
        turnTo(findItem(wheels, "yearWheel", true), date.year() - wheels->property("firstYear").toInt());
        turnTo(findItem(wheels, "dayWheel", true), date.day() - 1);
    }
    void clickKeys(const QStringList& keys) {
        for (const QString& key : keys) {
            ASSERT_TRUE(screen->click("numPadKey_" + key));
        }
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
    // Two fingers on a touchpad, a row's height up: one year on; a finger tap on the row above
    // the centre: one year back.
    screen->touchpadScroll(centre, -rowHeight);
    EXPECT_TRUE(shows(flung + 4)) << shown().toStdString();
    ASSERT_TRUE(settle());
    screen->tap(centre - QPoint(0, rowHeight));
    EXPECT_TRUE(shows(flung + 3)) << shown().toStdString();
    ASSERT_TRUE(settle());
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
        ASSERT_NO_FATAL_FAILURE(switchTool(openTool, c.tool));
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

// ---- the number pad ----------------------------------------------------------------------------

// The field being edited (and, where it fits, what it drives) stays in sight above the pad.
TEST_F(ToolsDriven, NumberPadLeavesTheEditedFieldInSight) {
    struct Case {
        int tool;
        const char* field;
        const char* result;  // "" when only the field has to stay in sight
    };
    const Case cases[] = {
        {8, "unitInputField", "unitResultText"},
        {10, "originalPriceRow", ""},
        {10, "taxRow", ""},
        {9, "priceA", ""},
        {9, "sizeB", ""},
        {12, "lowestInput", ""},
        {12, "highestInput", ""},
        {7, "splitRow", "personTotalResult"},
    };
    const QRectF windowRect(0, 0, 320, 480);
    int openTool = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_NO_FATAL_FAILURE(switchTool(openTool, c.tool));
        QQuickItem* field = item(c.field);
        ASSERT_TRUE(field);
        screen->click(test::ScreenDriver::at(field, 0.8, 0.5));  // the value, right of the caption
        QQuickItem* pad = item("numPad");
        ASSERT_TRUE(pad);
        const auto clear = [&](const char* name) {
            QQuickItem* it = item(name);
            if (!it) return false;
            const QRectF r = test::ScreenDriver::sceneRect(it);
            return windowRect.contains(r) && !r.intersects(test::ScreenDriver::sceneRect(pad));
        };
        EXPECT_TRUE(waitFor([&] { return settle() && clear(c.field); }, 3000))
            << test::ScreenDriver::sceneRect(item(c.field)).top() << " pad "
            << test::ScreenDriver::sceneRect(pad).top();
        if (*c.result) EXPECT_TRUE(clear(c.result)) << test::ScreenDriver::sceneRect(item(c.result)).bottom();
    }
    // The pad starts from the count the split field shows.
    EXPECT_EQ(screen->text("numPadDisplay"), text(item("splitRow"), "splitRowField"));
}

// ---- main paths --------------------------------------------------------------------------------

// Date Calc: the days between two dates put on the wheels, and the weekday of a date.
TEST_F(ToolsDriven, DateCalcDaysBetweenAndWeekday) {
    open(1);
    ASSERT_TRUE(screen->click("dateCalcTab0"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(screen->click("dateCalcFirstField"));
    pickDate(item("dateCalcWheels"), QDate(2024, 2, 28));
    ASSERT_TRUE(screen->click("dateCalcSecondField"));
    ASSERT_TRUE(settle());
    pickDate(item("dateCalcWheels"), QDate(2025, 3, 1));
    EXPECT_EQ(text(item("dateCalcFirstField"), "fieldValue"), "Feb 28, 2024");
    EXPECT_EQ(text(item("dateCalcSecondField"), "fieldValue"), "Mar 1, 2025");
    EXPECT_EQ(text(item("dateCalcResult"), "dateCalcResultText"), "367");

    ASSERT_TRUE(screen->click("dateCalcTab2"));
    ASSERT_TRUE(settle());
    pickDate(item("dateCalcWheels"), QDate(2000, 1, 1));
    EXPECT_EQ(text(item("dateCalcFirstField"), "fieldValue"), "Jan 1, 2000");
    EXPECT_EQ(text(item("dateCalcResult"), "dateCalcResultText"), "Saturday");
}

// Days Until: an event a week ahead, typed and picked on the editor, listed with its countdown.
TEST_F(ToolsDriven, DaysUntilEventNextWeekCountsDown) {
    open(2);
    ASSERT_TRUE(screen->click("rightButton"));
    ASSERT_TRUE(waitFor([&] { return item("EventEditView") != nullptr; }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(screen->click("titleField"));
    screen->type("Trip");
    ASSERT_TRUE(screen->click("startsEndsRow"));
    ASSERT_TRUE(settle());
    const QDate start = QDate::currentDate().addDays(7);
    pickDate(item("dateWheels"), start);
    ASSERT_TRUE(screen->click("leftButton"));  // back to the main page
    ASSERT_TRUE(settle());
    ASSERT_TRUE(screen->click("countdownSwitch"));
    ASSERT_TRUE(screen->click("saveButton"));
    ASSERT_TRUE(waitFor([&] { return item("EventEditView") == nullptr; }));
    ASSERT_TRUE(settle());

    QQuickItem* list = item("daysUntilList");
    ASSERT_TRUE(list);
    EXPECT_EQ(text(list, "eventTitle"), "Trip");
    // Days, hours, minutes and seconds from now to the start (midnight of that day).
    const auto expectedDays = [&] {
        const qint64 seconds = QDateTime::currentDateTime().secsTo(QDateTime(start, QTime(0, 0)));
        return QString("D-%1").arg(seconds / 86400);
    };
    EXPECT_TRUE(waitFor([&] { return text(list, "countdown_days") == expectedDays(); }, 3000))
        << text(list, "countdown_days").toStdString();
    const int hours = text(list, "countdown_hours").toInt();
    EXPECT_GE(hours, 0);
    EXPECT_LT(hours, 24);
}

// Tip Calc: an amount typed on the pad's keys gives the tip and the totals.
TEST_F(ToolsDriven, TipFromTheKeys) {
    open(7);
    QQuickItem* amount = item("amountRow");
    ASSERT_TRUE(amount);
    screen->click(test::ScreenDriver::at(amount, 0.8, 0.5));
    ASSERT_TRUE(settle());
    clickKeys({"5", "0"});
    EXPECT_EQ(text(amount, "amountRowField"), "$50.00");
    EXPECT_EQ(text(item("tipResult"), "tipResultValue"), "$7.50");  // 15 % of the pre-tax amount
    // With the 5 % tax the bill is 52.50: 60.00 in all.
    EXPECT_EQ(text(item("taxValueRow"), "taxValueRowField"), "$52.50");
    EXPECT_EQ(text(item("totalResult"), "totalResultValue"), "$60.00");
}

// ---- the keyboard --------------------------------------------------------------------------

// Tip Calc from the keyboard: the amount typed on the keys, Return for "=", Escape closes the
// pad and, once it is down, leaves the tool.
TEST_F(ToolsDriven, TipFromTheKeyboard) {
    open(7);
    QQuickItem* amount = item("amountRow");
    ASSERT_TRUE(amount);
    screen->click(test::ScreenDriver::at(amount, 0.8, 0.5));
    ASSERT_TRUE(settle());
    screen->type("86.4");
    screen->key(Qt::Key_Return);
    EXPECT_EQ(text(amount, "amountRowField"), "$86.40");
    EXPECT_EQ(text(item("tipResult"), "tipResultValue"), "$12.96");  // 15 %
    // Backspace and Delete edit what the pad shows; the operators and brackets calculate.
    screen->key(Qt::Key_Delete);
    screen->type("(2+3)*4-1");
    screen->key(Qt::Key_Return);
    EXPECT_EQ(text(amount, "amountRowField"), "$19.00");
    screen->key(Qt::Key_Delete);
    screen->type("5");
    screen->key(Qt::Key_Backspace);
    screen->type("9");
    screen->key(Qt::Key_Return);
    EXPECT_EQ(text(amount, "amountRowField"), "$9.00");
    QQuickItem* pad = item("numPadDisplay");
    ASSERT_TRUE(pad);
    screen->key(Qt::Key_Escape);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(findItem(window->contentItem(), "numPadDisplay", true)) << "the pad is still up";
    EXPECT_EQ(depth(), 2);
    screen->key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return depth() == 1; })) << "Escape did not leave the tool";
}

// Return answers an alert with its default (last) button, Escape with its cancel (first); the
// screen below gets neither key.
TEST_F(ToolsDriven, AlertsAnswerReturnAndEscape) {
    ASSERT_TRUE(settle());
    const struct {
        Qt::Key key;
        int answer;
    } cases[] = {{Qt::Key_Return, 1}, {Qt::Key_Enter, 1}, {Qt::Key_Escape, 0}};
    for (const auto& c : cases) {
        int answer = -1;
        shell->host().showAlert(Alert{"Delete?", "", {"Cancel", "Delete"}}, [&answer](int i) { answer = i; });
        ASSERT_TRUE(waitFor([&] { return item("alertBox") != nullptr; }));
        screen->type("7");  // no other key answers
        EXPECT_EQ(answer, -1);
        screen->key(c.key);
        ASSERT_TRUE(waitFor([&] { return answer != -1; }, 2000)) << c.key;
        EXPECT_EQ(answer, c.answer) << c.key;
        EXPECT_EQ(depth(), 1);
    }
}

// Escape and Alt+Left are the back button: from a screen pushed inside a tool, then out of it.
TEST_F(ToolsDriven, EscapeAndAltLeftGoBack) {
    open(0);
    shell->host().pushScreen("CurrencyAddViewController", false);
    ASSERT_TRUE(waitFor([&] { return depth() == 3; }));
    ASSERT_TRUE(settle());
    screen->key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return depth() == 2; })) << depth();
    ASSERT_TRUE(settle());
    screen->key(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return depth() == 1; })) << depth();
    // Ctrl+Q quits.
    bool quit = false;
    QObject::connect(engine.get(), &QQmlEngine::quit, [&quit] { quit = true; });
    screen->key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return quit; }, 2000));
}

// The date wheels from the keyboard: a click gives a wheel the keys, Up/Down turn it a row,
// Page Up/Down a wheelful (five rows), End and Home its last and first rows; Tab and Shift+Tab go
// between the wheels.
TEST_F(ToolsDriven, WheelsAnswerTheKeyboard) {
    open(1);
    QQuickItem* wheels = item("dateCalcWheels");
    ASSERT_TRUE(wheels);
    QQuickItem* yearWheel = findItem(wheels, "yearWheel", true);
    QQuickItem* monthWheel = findItem(wheels, "monthWheel", true);
    ASSERT_TRUE(yearWheel && monthWheel);
    QQuickItem* first = item("dateCalcFirstField");
    ASSERT_TRUE(first);
    const QDate today = QDate::currentDate();
    const auto shown = [&] { return text(first, "fieldValue"); };
    const auto shows = [&](int year, int month) {
        return waitFor([&] { return shown() == longDate(year, month, today.day()); }, 3000);
    };
    const auto ringed = [&](QQuickItem* wheel) {
        QQuickItem* ring = findItem(wheel, "wheelFocus", true);
        return ring && ring->isVisible();
    };
    screen->click(test::ScreenDriver::at(yearWheel));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(ringed(yearWheel));
    EXPECT_TRUE(shows(today.year(), today.month())) << shown().toStdString();
    const struct {
        Qt::Key key;
        int years;
    } turns[] = {
        {Qt::Key_Down, 1}, {Qt::Key_PageDown, 6}, {Qt::Key_PageUp, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, -1}};
    for (const auto& t : turns) {
        screen->key(t.key);
        EXPECT_TRUE(shows(today.year() + t.years, today.month())) << t.key << " " << shown().toStdString();
    }
    // Back two wheels to the month: End is December, Home January; Tab goes on to the day wheel.
    screen->key(Qt::Key_Backtab, Qt::ShiftModifier);
    screen->key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(ringed(monthWheel));
    EXPECT_FALSE(ringed(yearWheel));
    screen->key(Qt::Key_End);
    EXPECT_TRUE(shows(today.year() - 1, 12)) << shown().toStdString();
    screen->key(Qt::Key_Home);
    EXPECT_TRUE(shows(today.year() - 1, 1)) << shown().toStdString();
    screen->key(Qt::Key_Tab);
    EXPECT_TRUE(ringed(findItem(wheels, "dayWheel", true)));
    EXPECT_FALSE(ringed(monthWheel));
}

// The springboard from the keyboard: Right and Left page it, Tab puts the keyboard on an icon,
// Return opens that tool.
TEST_F(ToolsDriven, SpringboardPagesAndOpensFromTheKeyboard) {
    ASSERT_TRUE(settle());
    QQuickItem* dots = item("pageIndicator");
    QQuickItem* pager = item("pager");
    ASSERT_TRUE(dots && pager);
    const int pages = dots->property("count").toInt();
    ASSERT_GE(pages, 2);
    const auto onPage = [&](int page) {
        return waitFor([&] {
            return dots->property("current").toInt() == page &&
                   qAbs(pager->property("contentX").toReal() - page * 320) < 1;
        });
    };
    screen->key(Qt::Key_Right);
    EXPECT_TRUE(onPage(1));
    for (int i = 0; i < pages; ++i) screen->key(Qt::Key_Right);  // stops at the last page
    EXPECT_TRUE(onPage(pages - 1));
    for (int i = 0; i < pages; ++i) screen->key(Qt::Key_Left);
    EXPECT_TRUE(onPage(0));
    // Tab: the first icon shows the keyboard's ring; Return opens its tool.
    screen->key(Qt::Key_Tab);
    QQuickItem* focused = window->activeFocusItem();
    ASSERT_TRUE(focused);
    ASSERT_TRUE(focused->objectName().startsWith("icon_")) << focused->objectName().toStdString();
    QQuickItem* ring = findItem(focused, "iconFocus", true);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(onPage(0));
    screen->key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return depth() == 2; }));
    EXPECT_EQ(window->property("screenNames").toStringList().size(), 1);
}

// A list from the keyboard: Down, Page Down, End, Up, Page Up and Home scroll the list in sight; Ctrl+F
// puts the keyboard on the screen's search field, which then takes the typing.
TEST_F(ToolsDriven, ListsScrollAndSearchFromTheKeyboard) {
    open(0);
    shell->host().pushScreen("CurrencyAddViewController", false);
    ASSERT_TRUE(waitFor([&] { return depth() == 3; }));
    ASSERT_TRUE(settle());
    QQuickItem* list = item("currencyAddList");
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitFor([&] { return list->property("count").toInt() > 20; }));
    // The list starts under the search bar once the screen is laid out.
    QQuickItem* search = item("currencySearchField");
    ASSERT_TRUE(search);
    ASSERT_TRUE(waitFor([&] {
        return list->y() >= search->mapToItem(list->parentItem(), QPointF(0, search->height())).y();
    }));
    ASSERT_TRUE(settle());
    const auto y = [&] { return list->property("contentY").toReal(); };
    const auto at = [&](const char* end) { return list->property(end).toBool(); };
    const qreal top = y();
    ASSERT_TRUE(at("atYBeginning"));
    screen->key(Qt::Key_Down);
    EXPECT_TRUE(waitFor([&] { return qAbs(y() - (top + 40)) < 1; }, 2000)) << y();
    screen->key(Qt::Key_PageDown);
    EXPECT_TRUE(waitFor([&] { return qAbs(y() - (top + list->height())) < 1; }, 2000)) << y();
    screen->key(Qt::Key_End);
    EXPECT_TRUE(waitFor([&] { return at("atYEnd"); }, 2000)) << y();
    const qreal bottom = y();
    screen->key(Qt::Key_Up);
    EXPECT_TRUE(waitFor([&] { return qAbs(y() - (bottom - 40)) < 1; }, 2000)) << y();
    screen->key(Qt::Key_PageUp);
    EXPECT_TRUE(waitFor([&] { return qAbs(y() - (bottom - list->height())) < 1; }, 2000)) << y();
    screen->key(Qt::Key_Home);
    EXPECT_TRUE(waitFor([&] { return at("atYBeginning"); }, 2000)) << y();
    EXPECT_FALSE(search->hasActiveFocus());
    screen->key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->hasActiveFocus());
    screen->type("yen");
    EXPECT_EQ(search->property("text").toString(), "yen");
}

// Unit: Temperature reached on the category wheel, 100 typed on the pad, °C to °F.
TEST_F(ToolsDriven, UnitsTemperatureFromTheWheels) {
    open(8);
    ASSERT_TRUE(screen->click("unitCategoriesButton"));
    ASSERT_TRUE(settle());
    turnTo(item("unitCategoryWheel"), 13);
    EXPECT_EQ(screen->text("unitCategoryName"), "Temperature");
    ASSERT_TRUE(screen->click("unitUnitsButton"));
    ASSERT_TRUE(settle());
    turnTo(item("unitFromWheel"), 0);
    turnTo(item("unitToWheel"), 1);
    ASSERT_TRUE(screen->click("unitInputField"));
    ASSERT_TRUE(settle());
    clickKeys({"1", "0", "0"});
    EXPECT_EQ(screen->text("unitInputText"), "100");
    EXPECT_EQ(screen->text("unitResultText"), "212");
    EXPECT_TRUE(screen->text("unitPairText").endsWith("°F")) << screen->text("unitPairText").toStdString();
}

// Sale Price: an original price typed on the pad, with the stored 30 % discount.
TEST_F(ToolsDriven, SalePriceFromTheKeys) {
    open(10);
    QQuickItem* original = item("originalPriceRow");
    ASSERT_TRUE(original);
    screen->click(test::ScreenDriver::at(original, 0.8, 0.5));
    ASSERT_TRUE(settle());
    clickKeys({"1", "0", "0"});
    EXPECT_EQ(text(original, "originalPriceRowField"), "$100.00");
    EXPECT_EQ(screen->text("salePrice"), "$70.00");
    EXPECT_EQ(screen->text("savings"), "$30.00");
}

// Price Grab: two offers typed field after field with "Next"; AC clears only the field being
// edited.
TEST_F(ToolsDriven, PriceGrabComparesAndClearsOneField) {
    open(9);
    ASSERT_TRUE(screen->click("priceA"));
    ASSERT_TRUE(settle());
    for (const char* key : {"3", "4", "2"}) {
        clickKeys({key});
        ASSERT_TRUE(screen->click("numPadNextButton"));
        ASSERT_TRUE(settle());
    }
    clickKeys({"3"});
    EXPECT_EQ(screen->text("unitPriceA"), "1.5");
    EXPECT_EQ(screen->text("unitPriceB"), "1.333");
    EXPECT_EQ(screen->text("resultCompare"), "A > B");

    clickKeys({"allClear"});
    EXPECT_EQ(screen->text("sizeB"), "0");
    EXPECT_EQ(screen->text("priceA"), "3");
    EXPECT_EQ(screen->text("priceB"), "4");
    EXPECT_EQ(screen->text("sizeA"), "2");
    EXPECT_EQ(screen->text("unitPriceA"), "1.5");
    EXPECT_EQ(screen->text("resultCompare"), "No Data");
}

// pCalendar: the start of a new period dragged on the year column of the date wheels.
TEST_F(ToolsDriven, PeriodStartDraggedOnTheWheels) {
    open(6);
    ASSERT_TRUE(screen->click("rightButton"));  // the list of periods
    ASSERT_TRUE(waitFor([&] { return item("periodList") != nullptr; }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(screen->click("rightButton"));  // a new period
    ASSERT_TRUE(waitFor([&] { return item("dateWheels") != nullptr; }));
    ASSERT_TRUE(settle());
    QQuickItem* wheels = item("dateWheels");
    QQuickItem* year = findItem(wheels, "yearWheel", true);
    ASSERT_TRUE(year);
    const int before = wheels->property("year").toInt();
    const int row = int(year->height() / 5);
    const QPoint centre = test::ScreenDriver::at(year);
    screen->drag(centre, centre - QPoint(0, 2 * row), 20, 40, 200);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waitFor([&] { return screen->text("value0").endsWith(QString::number(before + 2)); }, 3000))
        << screen->text("value0").toStdString();
}

// Loan: amount, term and rate typed on the pad, field after field with "Next", give the
// monthly payment and the totals once the pad is closed.
TEST_F(ToolsDriven, LoanFromTheKeys) {
    open(5);
    ASSERT_TRUE(screen->click("amountInput"));
    ASSERT_TRUE(settle());
    clickKeys({"1", "0", "0", "0", "0", "0"});
    ASSERT_TRUE(screen->click("numPadNextButton"));
    clickKeys({"3", "0"});  // years: the months are not asked for
    ASSERT_TRUE(screen->click("numPadNextButton"));
    clickKeys({"6"});
    EXPECT_EQ(screen->text("amountInput"), "$100,000.00");
    EXPECT_EQ(screen->text("termYearInput"), "30");
    EXPECT_EQ(screen->text("annualInterestRateInput"), "6");
    ASSERT_TRUE(screen->click("numPadCloseButton"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(text(item("monthlyPaymentResult"), "monthlyPaymentResultValue"), "$599.55");
    EXPECT_EQ(text(item("totalAmountResult"), "totalAmountResultValue"), "$215,838.19");
    EXPECT_EQ(text(item("totalInterestResult"), "totalInterestResultValue"), "$115,838.19");
}

}  // namespace
