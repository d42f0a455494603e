// The currency screens' controllers, headless on the scripted host: typing an amount on the
// real number pad in the list view, the picker view's conversion and pocket guide, the main
// screen's start, flip and first-use alert, and the Add and Edit screens.
#include "CurrencyAddViewController.h"
#include "CurrencyMainViewController.h"
#include "CurrencySettingViewController.h"
#include "CurrencyViewController.h"
#include "CurrencyViewControllerV2.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/ScopedRegion.h"
#include "foundation/testing/TestContext.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateSource.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <algorithm>

using namespace pk;

namespace {

constexpr double kHour = 3600;

struct CurrencyScreens : ::testing::Test {
    test::TestContext t;

    CurrencyScreens() { t.settings.registerDefault("kDefaultCurrencyUpdateRatesAuto", PlistValue("YES")); }

    std::string path() { return t.ctx.dataPath("currencyCodesData.db"); }
    void writeFavorites(std::vector<std::pair<std::string, double>> rates, double ageHours = 1) {
        PlistArray list;
        for (const auto& [code, rate] : rates)
            list.push_back(PlistArray{PlistValue(code), PlistValue(code + " name"), PlistValue(rate),
                                      PlistValue(PlistDate{t.host.clock - ageHours * kHour}),
                                      PlistValue("xx")});
        ASSERT_TRUE(PlistFile::writeXml(path(), list));
    }
    static QString rowValue(const CurrencyViewControllerV2& v, int i) {
        return v.rows().at(i).toMap().value("valueText").toString();
    }
    static QString rowDetail(const CurrencyViewControllerV2& v, int i) {
        return v.rows().at(i).toMap().value("detailText").toString();
    }
    static void type(ANumPadViewController* pad, const std::string& keys) {
        for (char k : keys) {
            if (k == '.')
                pad->respondToDot();
            else if (k == '+' || k == '-' || k == 'x' || k == '/')
                pad->respondToOperator(QString(QChar(k)));
            else if (k == '=')
                pad->respondToFinish();
            else
                pad->respondToNumbers(QString(QChar(k)));
        }
    }
};

}  // namespace

TEST_F(CurrencyScreens, ListViewTypesAnAmountAndTheOtherRowsFollowWhenThePadCloses) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}, {"JPY", 90}});
    CurrencyViewControllerV2 view(t.ctx, nullptr);
    view.viewWillAppear();
    ASSERT_EQ(view.rows().size(), 3);
    EXPECT_EQ(view.selectedIndex(), 0);
    EXPECT_EQ(rowValue(view, 0), "$0.00");
    EXPECT_EQ(rowDetail(view, 0), "USD");
    EXPECT_EQ(rowDetail(view, 1), "EUR, Rates = 0.75");
    EXPECT_EQ(rowDetail(view, 2), "JPY, Rates = 90");

    view.selectRow(0);
    ANumPadViewController* pad = view.numPad();
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->displayText(), "0");
    EXPECT_EQ(pad->labelCurrencyCode(), "USD");
    type(pad, "1");
    EXPECT_EQ(rowValue(view, 0), "$1.00");
    type(pad, "00");
    EXPECT_EQ(rowValue(view, 0), "$100.00");
    EXPECT_EQ(rowValue(view, 1), "€0.00");  // the others follow only when the pad closes
    pad->hideNumPad();
    EXPECT_FALSE(pad->isVisible());
    EXPECT_DOUBLE_EQ(view.baseValue(), 100);
    EXPECT_EQ(rowValue(view, 0), "$100.00");
    EXPECT_EQ(rowValue(view, 1), "€75.00");
    EXPECT_EQ(rowValue(view, 2), "¥9,000");
    EXPECT_EQ(t.settings.stringForKey("CurrencyConversionValue"), "100.000000");
    EXPECT_EQ(t.settings.stringForKey("kCurrencySelectedCurrency"), "USD");

    // With the yen selected, 9000 shows 100 in the dollar row.
    view.selectRow(2);
    EXPECT_EQ(t.settings.stringForKey("kCurrencySelectedCurrency"), "JPY");
    EXPECT_EQ(rowValue(view, 2), "¥0");
    type(pad, "9000");
    pad->hideNumPad();
    EXPECT_EQ(rowValue(view, 0), "$100.00");
    EXPECT_EQ(rowValue(view, 1), "€75.00");
    EXPECT_EQ(rowDetail(view, 2), "JPY");
    EXPECT_EQ(rowDetail(view, 0), "USD, Rates = 0.011111");

    // An expression works too, and a new showing brings the stored amount back.
    view.selectRow(1);
    type(pad, "10x3");
    EXPECT_EQ(rowValue(view, 1), "€30.00");
    pad->hideNumPad();
    CurrencyViewControllerV2 again(t.ctx, nullptr);
    again.viewWillAppear();
    EXPECT_EQ(again.selectedIndex(), 1);
    EXPECT_EQ(rowValue(again, 1), "€30.00");
    EXPECT_EQ(rowValue(again, 0), "$40.00");
}

TEST_F(CurrencyScreens, ListViewClosingOnAnUnfinishedExpressionGivesZero) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}});
    CurrencyViewControllerV2 view(t.ctx, nullptr);
    view.viewWillAppear();
    view.selectRow(1);
    view.numPad()->respondToOpen();
    view.numPad()->respondToOpen();
    type(view.numPad(), "5");  // "((5" cannot be evaluated yet
    EXPECT_EQ(rowValue(view, 1), "Calculating...");
    view.numPad()->hideNumPad();
    EXPECT_EQ(view.baseValue(), 0);
    EXPECT_EQ(rowValue(view, 0), "$0.00");
}

TEST_F(CurrencyScreens, ListViewShakeClearsThePadAndItsRow) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}});
    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    CurrencyViewControllerV2 view(t.ctx, nullptr);
    view.viewWillAppear();
    view.startShake();
    ASSERT_TRUE(t.host.accelerometerRunning());
    view.selectRow(0);
    type(view.numPad(), "42");
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(rowValue(view, 0), "0");
    EXPECT_EQ(view.numPad()->displayText(), "0");
    EXPECT_EQ(view.numPad()->result(), 0);
    view.stopShake();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(CurrencyScreens, PickerViewConvertsAndFillsThePocketGuide) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}, {"JPY", 90}});
    t.settings.setString("kCurrencySelectedCurrency", "JPY");
    t.settings.setString("CurrencyCodeConvertTo", "USD");
    CurrencyViewController view(t.ctx, nullptr);
    view.viewWillAppear();
    EXPECT_EQ(view.fromCode(), "JPY");
    EXPECT_EQ(view.toCode(), "USD");
    EXPECT_TRUE(view.hintVisible());
    EXPECT_EQ(view.hintText(), "Tap here to enter amount.");
    auto guide = [&] {
        std::vector<std::pair<QString, QString>> out;
        for (const auto& g : view.pocketGuide())
            out.emplace_back(g.toMap()["fromText"].toString(), g.toMap()["toText"].toString());
        return out;
    };
    EXPECT_EQ(
        guide(),
        (std::vector<std::pair<QString, QString>>{
            {"¥500", "$5.56"}, {"¥1,000", "$11.11"}, {"¥10,000", "$111.11"}, {"¥100,000", "$1,111.11"}}));
    EXPECT_EQ(view.fromLabel(), "Japanese Yen(¥)");
    EXPECT_EQ(view.toLabel(), "US Dollar($), Rate=0.011");

    view.tapAmount();
    EXPECT_FALSE(view.hintVisible());
    EXPECT_TRUE(view.numPad()->isVisible());
    type(view.numPad(), "9000");
    EXPECT_EQ(view.amountText(), "9,000");
    EXPECT_EQ(view.resultText(), "100.00");
    EXPECT_EQ(t.settings.stringForKey("CurrencyConversionValue"), "9000.000000");

    view.swapButton();  // USD -> JPY
    EXPECT_EQ(t.settings.stringForKey("kCurrencySelectedCurrency"), "USD");
    EXPECT_EQ(t.settings.stringForKey("CurrencyCodeConvertTo"), "JPY");
    EXPECT_EQ(view.amountText(), "9,000.00");
    EXPECT_EQ(view.resultText(), "810,000");
    EXPECT_EQ(guide().front(), (std::pair<QString, QString>{"$5.00", "¥450"}));
    EXPECT_EQ(guide().size(), 4u);
    EXPECT_EQ(guide().back().first, "$500.00");

    view.selectTo(1);  // EUR
    EXPECT_EQ(view.resultText(), "6,750.00");
    view.selectFrom(7);  // beyond the list: the first row
    EXPECT_EQ(view.fromCode(), "USD");

    view.clearByShake();
    EXPECT_EQ(view.amountText(), "0.00");
    EXPECT_EQ(t.settings.stringForKey("CurrencyConversionValue"), "0.000000");
}

TEST_F(CurrencyScreens, MainScreenUpdatesStaleRatesOnFirstBuildAndShowsTheHelpOnce) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}, {"JPY", 90}}, 13);
    // No rate server is set: the ECB's daily rates (per euro: 2 dollars, 300 yen).
    HttpResponse reply;
    reply.status = 200;
    reply.body =
        "<Cube><Cube time='2024-04-19'><Cube currency='USD' rate='2'/><Cube currency='JPY' rate='300'/>"
        "</Cube></Cube>";
    t.host.httpReplies[CurrencyRateSource::fromBuild(t.ctx.build).address] = reply;
    {
        CurrencyMainViewController main(t.ctx);
        EXPECT_EQ(main.currentViewName(), "kCurrencyViewNameCurrencyPicker");
        main.viewWillAppear();
        EXPECT_FALSE(t.host.hasCall("httpGet "));  // the update waits until the screen is in place
        main.viewDidAppear();
        EXPECT_TRUE(t.host.hasCall("httpGet "));
        EXPECT_EQ(findCurrency(CurrencyFavorites::readFavorites(path(), ""), "EUR")->rate, 0.5);
        EXPECT_FALSE(main.pickerView()->lastUpdateText().isEmpty());
        ASSERT_EQ(t.host.alerts.size(), 1u);
        EXPECT_EQ(t.host.alerts[0].alert.title, "How To Use");
        EXPECT_TRUE(t.settings.boolForKey("DoNotShowInstructionForCurrency"));

        main.flipView();
        EXPECT_EQ(main.currentViewName(), "kCurrencyViewNameCurrencyTable");
        EXPECT_EQ(t.settings.stringForKey("kCurrencyLastViewName"), "kCurrencyViewNameCurrencyTable");
        EXPECT_EQ(main.tableView()->rows().size(), 3);

        main.addButton();
        EXPECT_EQ(t.host.screenStack.back(), "CurrencyAddViewController");
        t.settings.setBool("kCurrencyFavoritesUpdated", true);
        main.viewWillAppear();
        EXPECT_FALSE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));
    }
    // A second start shows the list view and no help.
    t.host.calls.clear();
    CurrencyMainViewController main(t.ctx);
    EXPECT_TRUE(main.showingTable());
    main.viewWillAppear();
    main.viewDidAppear();
    EXPECT_EQ(t.host.alerts.size(), 1u);
    EXPECT_FALSE(t.host.hasCall("httpGet "));  // the rates are fresh now
}

TEST_F(CurrencyScreens, ReShowingAViewRunsTheAutomaticCheck) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}}, 1);
    CurrencyViewControllerV2 view(t.ctx, nullptr);
    view.viewWillAppear();
    writeFavorites({{"USD", 1}, {"EUR", 0.75}}, 20);
    t.host.reachableHosts[CurrencyRateSource::fromBuild(t.ctx.build).host] = true;
    view.viewWillAppear();  // second showing: stale rates are fetched (here: refused)
    EXPECT_TRUE(t.host.hasCall("httpGet "));
    EXPECT_FALSE(view.updating());
    EXPECT_TRUE(t.host.alerts.empty());  // an automatic update fails silently
}

// Offline, every opening tries the automatic update and fails without an alert; the update
// time shows how old the rates are. The user's own update button does alert.
TEST_F(CurrencyScreens, OfflineOpeningsAreSilentAndOnlyTheButtonAlerts) {
    t.settings.setBool("DoNotShowInstructionForCurrency", true);
    const double twoYears = 2 * 365 * 24;
    writeFavorites({{"USD", 1}, {"EUR", 0.75}, {"JPY", 90}}, twoYears);
    for (int opening = 0; opening < 3; ++opening) {
        CurrencyMainViewController main(t.ctx);
        main.viewWillAppear();
        main.viewDidAppear();
        EXPECT_FALSE(main.pickerView()->updating());
        EXPECT_EQ(main.pickerView()->lastUpdateText().toStdString(),
                  "Last Update : " + CurrencyRateUpdater::formatUpdateTime(t.host.clock - twoYears * kHour));
    }
    EXPECT_EQ(std::count(t.host.calls.begin(), t.host.calls.end(),
                         "httpGet " + CurrencyRateSource::fromBuild(t.ctx.build).address),
              3);
    EXPECT_TRUE(t.host.alerts.empty());

    CurrencyMainViewController main(t.ctx);
    main.viewWillAppear();
    main.viewDidAppear();
    main.pickerView()->updateButton();
    t.host.advance(0.5);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "Info");
}

// A fresh home converts from the region's currency to the euro, or to the dollar where the
// region pays in euros.
TEST(CurrencyDefaults, TheFirstPairFollowsTheRegion) {
    const struct {
        const char* locale;
        const char* from;
        const char* to;
    } cases[] = {{"sv_SE", "SEK", "EUR"}, {"de_DE", "EUR", "USD"}, {"en_US", "USD", "EUR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedRegion region(c.locale);
        test::TestContext t;
        CurrencyViewController picker(t.ctx, nullptr);
        picker.viewWillAppear();
        EXPECT_EQ(picker.fromCode().toStdString(), c.from);
        EXPECT_EQ(picker.toCode().toStdString(), c.to);
        CurrencyViewControllerV2 list(t.ctx, nullptr);
        list.viewWillAppear();
        EXPECT_EQ(list.rows().at(0).toMap().value("code").toString().toStdString(), c.from);
        EXPECT_TRUE(list.rows().at(0).toMap().value("selected").toBool());
    }
}

TEST_F(CurrencyScreens, AddScreenChecksAndKeepsAtLeastTwo) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}});
    CurrencyAddViewController add(t.ctx);
    EXPECT_EQ(add.title(), "Add Currency");
    EXPECT_TRUE(add.isChecked("USD"));
    EXPECT_FALSE(add.isChecked("SEK"));
    const QVariantList sections = add.sections();
    ASSERT_GT(sections.size(), 20);
    EXPECT_EQ(sections[0].toMap()["letter"].toString(), "A");
    EXPECT_EQ(sections[0].toMap()["rows"].toList()[0].toMap()["text"].toString(), "AED : UAE Dirham");

    add.toggle("EUR");
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, "There must be at least two currencies selected.");
    EXPECT_EQ(add.favorites().size(), 2u);
    EXPECT_FALSE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));

    add.toggle("SEK");
    add.toggle("CHF");
    const CurrencyList stored = CurrencyFavorites::readFavorites(path(), "");
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].code, "CHF");
    EXPECT_EQ(stored[1].code, "SEK");
    EXPECT_EQ(stored[2].rate, 1);  // kept favourites keep their rates
    EXPECT_EQ(stored[3].rate, 0.75);
    EXPECT_TRUE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));
    add.toggle("USD");
    EXPECT_FALSE(add.isChecked("USD"));

    add.setSearchText("krona");
    QVariantList found = add.sections();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].toMap()["letter"].toString(), "");
    QStringList texts;
    for (const auto& r : found[0].toMap()["rows"].toList()) texts << r.toMap()["text"].toString();
    EXPECT_EQ(texts, (QStringList{"ISK : Iceland Krona", "SEK : Swedish Krona"}));
    EXPECT_TRUE(add.indexLetters().isEmpty());

    t.settings.setBool("kCurrencyFavoritesUpdated", false);
    add.setAutoUpdate(false);
    EXPECT_EQ(t.settings.stringForKey("kDefaultCurrencyUpdateRatesAuto"), "NO");
    EXPECT_FALSE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));
    add.setAutoUpdate(true);
    EXPECT_TRUE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));
}

TEST_F(CurrencyScreens, EditScreenReordersAndDeletesDownToTwo) {
    writeFavorites({{"USD", 1}, {"EUR", 0.75}, {"JPY", 90}});
    CurrencySettingViewController edit(t.ctx);
    EXPECT_EQ(edit.header(), "Re-order or Delete Favorites");
    edit.moveRow(2, 0);
    EXPECT_EQ(edit.rows()[0].toMap()["code"].toString(), "JPY");
    EXPECT_EQ(CurrencyFavorites::readFavorites(path(), "")[0].code, "JPY");
    EXPECT_TRUE(t.settings.boolForKey("kCurrencyFavoritesUpdated"));
    EXPECT_TRUE(edit.deleteRow(1));
    EXPECT_FALSE(edit.canDelete());
    EXPECT_FALSE(edit.deleteRow(0));
    EXPECT_EQ(CurrencyFavorites::readFavorites(path(), "").size(), 2u);
}
