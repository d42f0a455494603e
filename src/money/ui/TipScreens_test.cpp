// The tip, settings, sale-price and "Price Grab" screens off screen, as the application shows
// them: they load from the catalog without a QML warning, taps reach the controllers and the pad,
// and what the user reads follows. PK_TIP_SNAPSHOT_DIR=<dir> saves pictures of the screens.
#include "PriceCompareViewController.h"
#include "SalePriceViewController.h"
#include "TipsSettingTableViewController.h"
#include "TipsViewController.h"
#include "pk_tip_ui_register.h"

#include "foundation/DesktopHostOptions.h"
#include "foundation/InstructionAlert.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "money/MoneyTexts.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_TipPlugin)

namespace pk {
namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "tip_ui_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    return *instance;
}

QStringList& warnings() {
    static QStringList list;
    return list;
}

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings() << message;
}

using test::findItem;

// Polls until the condition holds or two seconds pass.
bool waitFor(const std::function<bool()>& condition) { return test::waitFor(condition, 2000); }

// A registered screen in a phone-sized window (320 x 460 under the status bar).
struct ScreenWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> screen;

    explicit ScreenWindow(const std::string& screenName) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        const auto view = ScreenCatalog::viewFor(screenName);
        if (!view) {
            ADD_FAILURE() << screenName << " is not registered";
            return;
        }
        QQmlComponent component(&engine, QUrl(QString::fromStdString(*view)));
        screen.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!screen) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(320, 460);
        screen->setParentItem(window->contentItem());
        screen->setSize(QSizeF(320, 460));
        bool drawn = false;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&drawn] { drawn = true; });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Input reaches the items once the first frame is on screen.
        EXPECT_TRUE(waitFor([&drawn] { return drawn; }));
        QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, nullptr, nullptr);
        // The pad slides below the screen as the first layout settles; it takes no touches
        // meant for the fields under it until it stops.
        EXPECT_TRUE(test::waitForStill(screen.get()));
    }
    QQuickItem* item(const QString& name) { return findItem(screen.get(), name); }
    QPoint centre(QQuickItem* target, double fx = 0.5) {
        return target->mapToScene(QPointF(target->width() * fx, target->height() / 2)).toPoint();
    }
    void click(const QString& name, double fx = 0.5) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre(target, fx));
    }
    void keys(std::initializer_list<const char*> names) {
        for (const char* key : names) click(QString("numPadKey_") + key);
    }
    // Waits for the pad to come to rest where it stays (shown) or below the window (hidden).
    bool padSettled(ANumPadViewController& pad) {
        QQuickItem* p = item("numPad");
        double last = -1e9;
        int still = 0;
        return waitFor([&] {
            const double y = p->y();
            still = y == last ? still + 1 : 0;
            last = y;
            const double bottom = p->parentItem()->height();
            const bool placed = pad.isVisible() ? y + p->height() <= bottom + 0.5 : y >= bottom;
            return placed && still >= 5;
        });
    }
    void snapshot(const char* name) {
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull());
        if (const char* dir = std::getenv("PK_TIP_SNAPSHOT_DIR"))
            image.save(QString("%1/%2.png").arg(dir, name));
    }
};

struct TipScreensTest : ::testing::Test {
    test::TestContext t;
    MoneyTexts texts;
    void SetUp() override {
        app();
        warnings().clear();
        qInstallMessageHandler(collectWarnings);
        ScreenCatalog::clear();
        registerToolModule_pk_tip_ui();
        AppContext::setCurrent(&t.ctx);
    }
    void TearDown() override {
        AppContext::setCurrent(nullptr);
        ScreenCatalog::clear();
        qInstallMessageHandler(nullptr);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join("\n").toStdString();
    }
};

TEST_F(TipScreensTest, TipTypedWithTheMouse) {
    t.settings.setString("kTipCalcDefaultsLastCurrencySymbol", texts.currencySymbol());
    ScreenWindow w("TipsViewController");
    ASSERT_TRUE(w.screen);
    auto* tips = w.screen->findChild<TipsViewController*>();
    ASSERT_NE(tips, nullptr);
    ANumPadViewController& pad = *tips->numPad();
    EXPECT_EQ(t.host.alerts.size(), 1u);  // "How To Use"
    EXPECT_TRUE(w.item("taxValueRow")->isVisible());

    w.click("taxValueRow", 0.8);
    EXPECT_EQ(tips->currentInput(), TipsViewController::TaxValue);
    ASSERT_TRUE(w.padSettled(pad));
    w.keys({"1", "0", "5"});
    EXPECT_EQ(tips->taxValueLabel().toStdString(), texts.moneyText(105));
    EXPECT_EQ(tips->amountText().toStdString(), texts.moneyText(100));  // at the default 5 %
    w.click("numPadNextButton");
    EXPECT_EQ(tips->currentInput(), TipsViewController::TaxRate);
    w.click("numPadNextButton");
    EXPECT_EQ(tips->currentInput(), TipsViewController::TipPercent);
    w.click("numPadNextButton");
    EXPECT_EQ(tips->currentInput(), TipsViewController::Split);
    // The pad starts from the count the field shows.
    EXPECT_EQ(w.item("numPadDisplay")->property("text").toString(), tips->splitLabel());
    w.keys({"clear", "4"});
    ASSERT_TRUE(w.padSettled(pad));
    // The split being typed moves into sight between the navigation bar and the pad.
    QQuickItem* split = w.item("splitRowField");
    ASSERT_NE(split, nullptr);
    const auto top = [&] { return split->mapToScene(QPointF(0, 0)).y(); };
    const auto padTop = [&] { return w.item("numPad")->mapToScene(QPointF(0, 0)).y(); };
    EXPECT_TRUE(waitFor([&] { return top() >= 44 && top() + split->height() / 2 <= padTop(); }))
        << top() << " " << padTop();
    EXPECT_FALSE(pad.nextButtonEnabled());
    w.snapshot("tip_pad");
    w.click("numPadCloseButton");
    ASSERT_TRUE(w.padSettled(pad));
    EXPECT_EQ(tips->personTotalLabel().toStdString(), texts.moneyText(30));  // (105 + 15) / 4

    // The tip choice: a tap on the second segment.
    QQuickItem* choice = w.item("tipChoice");
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier,
                      choice->mapToScene(QPointF(105, choice->height() / 2)).toPoint());
    EXPECT_EQ(tips->tipChoice(), 1);
    EXPECT_EQ(tips->tipPercentLabel(), "20%");
    // The rounding control: "Up" per person.
    QQuickItem* round = w.item("roundChoice");
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier,
                      round->mapToScene(QPointF(100, round->height() / 2)).toPoint());
    EXPECT_EQ(tips->roundMode(), 1);
    EXPECT_EQ(tips->personTotalLabel().toStdString(), texts.moneyText(32));  // (105 + 20) / 4 = 31.25, up
    w.click("helpButton");
    EXPECT_EQ(t.host.alerts.size(), 2u);
    w.snapshot("tip");
}

TEST_F(TipScreensTest, SettingsScreen) {
    ScreenWindow w("TipsSettingTableViewController");
    ASSERT_TRUE(w.screen);
    auto* settings = w.screen->findChild<TipsSettingTableViewController*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->roundingTarget(), 2);
    ASSERT_NE(w.item("roundingRow2"), nullptr);
    w.click("splitRowSwitch");
    EXPECT_FALSE(settings->useSplit());
    EXPECT_EQ(settings->roundingTarget(), 1);
    // The rows are built anew without "Person Total": wait until they are laid out.
    EXPECT_TRUE(waitFor([&] {
        QQuickItem* second = w.item("roundingRow1");
        return w.item("roundingRow2") == nullptr && second && second->y() > 0 && second->isVisible();
    }));
    w.click("roundingRow0");
    EXPECT_EQ(settings->roundingTarget(), 0);
    w.snapshot("tip_settings");
    w.click("rightButton");  // "Save"
    EXPECT_FALSE(t.settings.boolForKey("kUIDefaultTipsUseSplit"));
    EXPECT_EQ(t.settings.integerForKey("KeyTipCalcRoundingTarget"), 0);
}

TEST_F(TipScreensTest, SalePriceWithTheMouse) {
    ScreenWindow w("SalePriceViewController");
    ASSERT_TRUE(w.screen);
    auto* sale = w.screen->findChild<SalePriceViewController*>();
    ASSERT_NE(sale, nullptr);
    w.click("originalPriceRow", 0.8);
    ASSERT_TRUE(w.padSettled(*sale->numPad()));
    w.keys({"1", "0", "0"});
    w.click("numPadCloseButton");
    ASSERT_TRUE(w.padSettled(*sale->numPad()));
    EXPECT_EQ(w.item("salePrice")->property("text").toString().toStdString(), texts.moneyText(70));

    // A tap on the markdown slider's track: the slider snaps down to a multiple of 5.
    w.click("sliderMarkdown", 0.42);
    const double markdown = sale->sliderMarkdown();
    EXPECT_GT(markdown, 0);
    EXPECT_EQ(std::fmod(markdown, 5.0), 0);
    EXPECT_EQ(sale->markdownLabel().toStdString(), texts.decimalText(markdown));
    EXPECT_TRUE(waitFor([&] { return w.item("sliderMarkdown")->property("value").toDouble() == markdown; }));
    EXPECT_EQ(sale->currentInput(), SalePriceViewController::Markdown);
    w.snapshot("sale_price");
}

TEST_F(TipScreensTest, PriceGrabWithTheMouse) {
    // The chart is drawn and encoded by the desktop host, as in the application.
    QtHost host(desktopHostOptions(t.paths));
    AppContext ctx{host, t.settings, t.paths, t.build, {}};
    AppContext::setCurrent(&ctx);
    // The "How To Use" alert was seen (the desktop host would put it over the screen).
    t.settings.setBool(InstructionAlert::shownOnceKey(InstructionTool::PriceGrab), true);
    ScreenWindow w("PriceCompareViewController");
    ASSERT_TRUE(w.screen);
    auto* grab = w.screen->findChild<PriceCompareViewController*>();
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->chartScale(), 2);
    // The chart item shows the controller's picture, drawn at the window's picture scale.
    EXPECT_TRUE(
        waitFor([&] { return w.item("chart")->property("pictureSize").toSize() == QSize(640, 860); }));

    // A tap takes the pad; the values are typed on it directly (the mouse on the pad is the tip
    // screen's test) so that the picture below is the desktop host's.
    w.click("priceA");
    EXPECT_EQ(grab->currentInput(), PriceCompareViewController::PriceA);
    EXPECT_TRUE(grab->numPad()->isVisible());
    const char* digits[4] = {"3", "4", "2", "3"};
    for (int k = 0; k < 4; ++k) {
        grab->focusInput(k);
        grab->numPad()->respondToNumbers(digits[k]);
    }
    EXPECT_FALSE(grab->numPad()->nextButtonEnabled());
    grab->numPad()->hideNumPad();
    ASSERT_TRUE(w.padSettled(*grab->numPad()));
    EXPECT_EQ(w.item("resultCompare")->property("text").toString(), grab->resultCompare());
    EXPECT_EQ(grab->resultCompare(), "A > B");
    // The unit-price bars as drawn: A (blue, 75 points) and B (green, shorter) above the base line.
    const QImage shot = w.window->grabWindow();
    QQuickItem* chart = w.item("chart");
    const double base = PriceCheckerBarChartView::baseLine(2);
    const auto pixel = [&](double x, double y) {
        return shot.pixelColor(chart->mapToScene(QPointF(x, y)).toPoint());
    };
    const QColor a = pixel(150, base - 70), b = pixel(170, base - 30), aboveB = pixel(170, base - 72);
    EXPECT_GT(a.blue(), a.red() + 60) << a.name().toStdString();
    EXPECT_GT(b.green(), b.red() + 60) << b.name().toStdString();
    EXPECT_LT(aboveB.green(), 120) << aboveB.name().toStdString();  // B's bar is shorter
    w.snapshot("price_grab");
    AppContext::setCurrent(&t.ctx);
}

// The export button, tapped: the typed offers go to the mail composer as a CSV file.
TEST_F(TipScreensTest, PriceGrabExportButtonMailsTheOffers) {
    t.settings.setBool(InstructionAlert::shownOnceKey(InstructionTool::PriceGrab), true);
    ScreenWindow w("PriceCompareViewController");
    ASSERT_TRUE(w.screen);
    auto* grab = w.screen->findChild<PriceCompareViewController*>();
    ASSERT_NE(grab, nullptr);
    const char* digits[4] = {"3", "4", "2", "3"};
    for (int k = 0; k < 4; ++k) {
        grab->focusInput(k);
        grab->numPad()->respondToNumbers(digits[k]);
    }
    grab->numPad()->hideNumPad();
    ASSERT_TRUE(w.padSettled(*grab->numPad()));
    w.click("priceExportButton");
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const auto& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.mimeType, "text/csv");
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()),
              "offer,price,size,unit_price\r\nA,3,2,1.5\r\nB,4,3,1.333\r\n");
}

}  // namespace
}  // namespace pk
