// Every screen of the currency converter opens offscreen in a navigation stack, as the
// application opens it, binds to its controller without QML errors and draws. With
// PK_SNAPSHOT_DIR=<dir> the pictures are saved there.
#include "pk_currency_ui_register.h"

#include "foundation/AppContext.h"
#include "foundation/PlistFile.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "money/CurrencyRateUpdater.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <tuple>

Q_IMPORT_QML_PLUGIN(Pocketkit_CurrencyPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

using namespace pk;

namespace {

struct Window : test::StackWindow {
    // Waits until the slides and turns have ended, then saves a picture.
    void save(const QString& name) {
        EXPECT_TRUE(test::waitForStill(window->contentItem())) << name.toStdString();
        test::saveSnapshot(*window, name);
    }
};

struct CurrencyViews : ::testing::Test {
    test::TestContext t;
    CurrencyViews() {
        t.settings.registerDefault("kDefaultCurrencyUpdateRatesAuto", PlistValue("NO"));
        t.settings.setBool("DoNotShowInstructionForCurrency", true);
        t.ctx.toolName = [](std::int64_t) { return std::optional<std::string>("Currency"); };
        AppContext::setCurrent(&t.ctx);
        ScreenCatalog::clear();
        registerToolModule_pk_currency_ui();
    }
    ~CurrencyViews() override { AppContext::setCurrent(nullptr); }
};

}  // namespace

TEST_F(CurrencyViews, EveryScreenOpensAndDraws) {
    for (const char* name :
         {"CurrencyMainViewController", "CurrencyAddViewController", "CurrencySettingViewController"}) {
        SCOPED_TRACE(name);
        const auto view = ScreenCatalog::viewFor(name);
        ASSERT_TRUE(view);
        Window w;
        ASSERT_TRUE(w.root);
        QQuickItem* screen = w.push(*view);
        ASSERT_NE(screen, nullptr);
        for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
        const QImage shot = w.window->grabWindow();
        EXPECT_FALSE(shot.isNull());
        w.save(name);
    }
}

TEST_F(CurrencyViews, ListViewWithThePadAndThePickerWithAnAmount) {
    Window w;
    QQuickItem* screen = w.push(*ScreenCatalog::viewFor("CurrencyMainViewController"));
    ASSERT_NE(screen, nullptr);
    QObject* main = screen->property("controller").value<QObject*>();
    ASSERT_NE(main, nullptr);
    QObject* picker = main->property("pickerView").value<QObject*>();
    QMetaObject::invokeMethod(picker, "tapAmount");
    QObject* pad = picker->property("numPad").value<QObject*>();
    for (const char* k : {"1", "2", "5"})
        QMetaObject::invokeMethod(pad, "respondToNumbers", Q_ARG(QString, k));
    w.save("CurrencyPickerTyping");
    QMetaObject::invokeMethod(pad, "hideNumPad");
    w.save("CurrencyPicker");
    EXPECT_EQ(picker->property("amountText").toString(), "125.00");

    QMetaObject::invokeMethod(main, "flipView");
    w.save("CurrencyList");
    QObject* list = main->property("tableView").value<QObject*>();
    QMetaObject::invokeMethod(list, "selectRow", Q_ARG(int, 1));
    QObject* listPad = list->property("numPad").value<QObject*>();
    for (const char* k : {"4", "0"})
        QMetaObject::invokeMethod(listPad, "respondToNumbers", Q_ARG(QString, k));
    w.save("CurrencyListTyping");
    QMetaObject::invokeMethod(listPad, "hideNumPad");
    w.save("CurrencyListConverted");
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}

// Offline with two-year-old rates: opening the tool tries the automatic update without an
// alert and the toolbar shows the rates' date; the update button, tapped, does alert.
TEST_F(CurrencyViews, OfflineTheToolbarShowsTheRatesAgeAndOnlyTheButtonAlerts) {
    t.settings.setString("kDefaultCurrencyUpdateRatesAuto", "YES");
    const double rateTime = t.host.clock - 2 * 365 * 86400.0;
    PlistArray list;
    for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.75}, {"JPY", 90.0}})
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{rateTime}), PlistValue("xx")});
    ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("currencyCodesData.db"), list));
    Window w;
    ASSERT_NE(w.push(*ScreenCatalog::viewFor("CurrencyMainViewController")), nullptr);
    ASSERT_TRUE(test::waitFor([&] { return t.host.hasCall("httpGet "); }));
    EXPECT_TRUE(t.host.alerts.empty());
    QQuickItem* label = test::findItem(w.window->contentItem(), "currencyLastUpdate", true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString().toStdString(),
              "Last Update : " + CurrencyRateUpdater::formatUpdateTime(rateTime));

    QQuickItem* button = test::findItem(w.window->contentItem(), "currencyUpdateButton", true);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, test::centreOf(button));
    t.host.advance(0.5);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "Info");
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// EUR and JPY were updated today; THB still has the bundled rate of 2024: the list shows the
// date and the mark under THB only.
TEST_F(CurrencyViews, ListViewShowsTheDateOfAnOldRate) {
    t.host.clock = 1767225600;  // 2026-01-01
    const double today = t.host.clock;
    PlistArray list;
    for (auto [code, rate, time] : {std::tuple{"USD", 1.0, today},
                                    {"EUR", 0.9, today},
                                    {"JPY", 150.0, today},
                                    {"THB", 36.6, 1713484800.0}})  // 2024-04-19
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{time}), PlistValue("us")});
    ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("currencyCodesData.db"), list));
    t.settings.setString("kCurrencyLastViewName", "kCurrencyViewNameCurrencyTable");
    Window w;
    QQuickItem* screen = w.push(*ScreenCatalog::viewFor("CurrencyMainViewController"));
    ASSERT_NE(screen, nullptr);
    QQuickItem* thb = nullptr;
    ASSERT_TRUE(test::waitFor([&] { return (thb = test::findItem(screen, "currencyRateDate_THB", true)); }));
    const std::string text = thb->property("text").toString().toStdString();
    EXPECT_EQ(text.rfind("rate of ", 0), 0u) << text;
    EXPECT_NE(text.find("2024"), std::string::npos) << text;
    EXPECT_NE(text.find("more than a week old"), std::string::npos) << text;
    for (const char* code : {"EUR", "JPY", "USD"}) {
        QQuickItem* item = test::findItem(screen, QString("currencyRateDate_") + code);
        ASSERT_NE(item, nullptr) << code;
        EXPECT_FALSE(item->isVisible()) << code;
    }
    w.save("CurrencyListOldRate");
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}

// The converter's two-wheel face: a pair with THB's old rate says so under the amounts; a pair
// of current rates says nothing.
TEST_F(CurrencyViews, ConverterShowsTheDateOfAnOldRateOfThePair) {
    t.host.clock = 1767225600;  // 2026-01-01
    const double today = t.host.clock;
    PlistArray list;
    for (auto [code, rate, time] :
         {std::tuple{"USD", 1.0, today}, {"EUR", 0.9, today}, {"THB", 36.6, 1713484800.0}})  // 2024-04-19
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{time}), PlistValue("us")});
    ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("currencyCodesData.db"), list));
    for (const auto& [to, old] : {std::pair{"THB", true}, std::pair{"EUR", false}}) {
        SCOPED_TRACE(to);
        t.settings.setString("kCurrencySelectedCurrency", "USD");
        t.settings.setString("CurrencyCodeConvertTo", to);
        Window w;
        QQuickItem* screen = w.push(*ScreenCatalog::viewFor("CurrencyMainViewController"));
        ASSERT_NE(screen, nullptr);
        QQuickItem* note = nullptr;
        ASSERT_TRUE(test::waitFor([&] { return (note = test::findItem(screen, "currencyRateNote")); }));
        const std::string text = note->property("text").toString().toStdString();
        if (old) {
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(text.rfind("THB: rate of ", 0), 0u) << text;
            EXPECT_NE(text.find("2024"), std::string::npos) << text;
            EXPECT_NE(text.find("more than a week old"), std::string::npos) << text;
            w.save("CurrencyConverterOldRate");
        } else {
            EXPECT_FALSE(note->isVisible()) << text;
        }
        for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
    }
}

// On the Edit screen the user types a rate for THB: it is stored, dated now and marked as
// theirs; text that is not a rate changes nothing.
TEST_F(CurrencyViews, EditScreenTakesARateTypedByHand) {
    PlistArray list;
    for (auto [code, rate] : {std::pair{"USD", 1.0}, {"EUR", 0.9}, {"THB", 36.6}})
        list.push_back(PlistArray{PlistValue(code), PlistValue(code), PlistValue(rate),
                                  PlistValue(PlistDate{1713484800}), PlistValue("us")});
    const std::string path = t.ctx.dataPath("currencyCodesData.db");
    ASSERT_TRUE(PlistFile::writeXml(path, list));
    Window w;
    QQuickItem* screen = w.push(*ScreenCatalog::viewFor("CurrencySettingViewController"));
    ASSERT_NE(screen, nullptr);
    auto typeRate = [&](const char* code, const QString& text) {
        QQuickItem* field = test::findItem(screen, QString("currencyRate_") + code, true);
        if (!field) return false;
        QTest::mouseClick(w.window.get(), Qt::LeftButton, {}, test::centreOf(field));
        QTest::keyClick(w.window.get(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) QTest::keyClick(w.window.get(), c.toLatin1());
        QTest::keyClick(w.window.get(), Qt::Key_Return);
        // The entry is taken on Return; the frame after it is only a settle (an unchanged screen
        // may draw none).
        test::waitForFrame(*w.window, 1000);
        return true;
    };
    auto thb = [&] {
        return *findCurrency(currencyListFromPlist(PlistFile::read(path).value_or(PlistValue())), "THB");
    };
    ASSERT_TRUE(typeRate("THB", "abc"));
    EXPECT_EQ(thb().rate, 36.6);
    EXPECT_FALSE(thb().rateSetByUser());

    ASSERT_TRUE(typeRate("THB", "35,25"));
    EXPECT_EQ(thb().rate, 35.25);
    EXPECT_TRUE(thb().rateSetByUser());
    EXPECT_EQ(thb().rateTimeSeconds(), t.host.clock);
    QQuickItem* mark = test::findItem(screen, "currencySetByUser_THB", true);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->property("text").toString(), "set by you");
    EXPECT_EQ(test::findItem(screen, "currencyRate_THB")->property("text").toString(), "35.25");
    EXPECT_FALSE(test::findItem(screen, "currencyRate_USD")->isEnabled());
    w.save("CurrencyEditTypedRate");
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}
