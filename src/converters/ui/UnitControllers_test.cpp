// The unit converter's controllers, headless: values typed key by key on the real number pad,
// texts checked in the region the test runs in (registered for en_US and de_DE), files and
// favourites as the user leaves them.
#include "UnitFavoriteSetViewController.h"
#include "UnitFavoritesItemSetViewController.h"
#include "UnitMainViewController.h"

#include "converters/UnitConversion.h"
#include "foundation/CommonUI.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pk {
namespace {

using Tab = UnitConverterViewControllerV2;

// Presses pad keys: digits, '.' the region's separator key, + - x / and '<' backspace.
void press(ANumPadViewController& pad, const std::string& keys) {
    for (char c : keys) {
        if (c >= '0' && c <= '9')
            pad.respondToNumbers(QString(QChar(c)));
        else if (c == '.')
            pad.respondToDot();
        else if (c == '+' || c == '-' || c == 'x' || c == '/')
            pad.respondToOperator(QString(QChar(c)));
        else if (c == '<')
            pad.respondToBackspace();
        else if (c == '(')
            pad.respondToOpen();
        else
            ADD_FAILURE() << "no key for " << c;
    }
}

std::string s(const QString& q) { return q.toStdString(); }
bool german() { return CommonUI::userLocaleName() == "de_DE"; }

struct UnitTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<UnitMainViewController> tool;

    UnitMainViewController& open() {
        tool.reset();
        tool = std::make_unique<UnitMainViewController>(t.ctx);
        tool->viewWillAppear();
        return *tool;
    }
    Tab& all() { return *tool->allCategories(); }
    Tab& fav() { return *tool->favorites(); }
    std::vector<std::string> stored(const char* file) const {
        std::vector<std::string> out;
        if (const auto root = PlistFile::read(t.ctx.dataPath(file)); root && root->isArray())
            for (const auto& v : root->asArray()) out.push_back(v.isString() ? v.asString() : "?");
        return out;
    }
    void writeRaw(const char* file, const std::string& body) {
        ASSERT_TRUE(writeFileAtomically(
            t.ctx.dataPath(file),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n"));
    }
    int alertsWith(const std::string& message) const {
        int n = 0;
        for (const auto& a : t.host.alerts) n += a.alert.message == message;
        return n;
    }
};

TEST_F(UnitTest, FirstStartOnBothTabs) {
    open();
    EXPECT_EQ(tool->selectedTab(), 0);
    EXPECT_EQ(all().currentCategory(), UnitConversion::Angle);
    EXPECT_EQ(all().from(), 2);
    EXPECT_EQ(all().to(), 2);
    EXPECT_EQ(s(all().unitRows().at(2)), Strings::tr("unit", "circle"));
    EXPECT_EQ(all().unitRows().size(), 16);
    EXPECT_EQ(s(all().inputText()), "0");
    EXPECT_EQ(s(all().resultText()), "0");
    EXPECT_EQ(s(all().categoryName()), Strings::tr("unit", "Angle"));
    EXPECT_EQ(s(all().unitPairText()),
              Strings::tr("unit", "circle") + " \u27a4 " + Strings::tr("unit", "circle"));
    std::vector<std::string> expected(17, "2,2");
    expected.push_back("0,0");
    EXPECT_EQ(stored(UnitConverterState::kAllUnitsFileName), expected);

    // Favourites: both wheels on the first favourite of the angles.
    EXPECT_EQ(fav().currentCategory(), UnitConversion::Angle);
    EXPECT_EQ(fav().from(), 0);
    EXPECT_EQ(fav().unitForRow(fav().to()), 2);
    EXPECT_EQ(fav().unitRows().size(), 5);
    EXPECT_EQ(s(fav().unitRows().at(0)), Strings::tr("unit", "circle"));
    EXPECT_EQ(stored(UnitConverterState::kFavoritesFileName), std::vector<std::string>(18, "0,0"));
    EXPECT_TRUE(PlistFile::read(t.ctx.dataPath(UnitFavorites::kFileName)).has_value());
}

TEST_F(UnitTest, TypingOnThePadInTheRegionsFormat) {
    open();
    all().selectCategory(UnitConversion::Length);
    all().selectUnit(0, 18);  // meters
    all().selectUnit(1, 18);
    all().tapInput();
    auto& pad = *all().numPad();
    EXPECT_TRUE(pad.isVisible());
    press(pad, "1234.5");
    const std::string grouped = german() ? "1.234,5" : "1,234.5";
    EXPECT_EQ(s(all().inputText()), grouped);
    EXPECT_EQ(s(all().resultText()), grouped);
    EXPECT_EQ(t.settings.stringForKey(Tab::kLastInputKey), grouped);
    EXPECT_EQ(stored(UnitConverterState::kAllUnitsFileName).at(17), "9," + grouped);

    all().selectUnit(1, 4);  // centimeters
    EXPECT_EQ(s(all().resultText()), german() ? "123.450" : "123,450");
    EXPECT_EQ(s(all().unitPairText()),
              Strings::tr("unit", "meters") + " \u27a4 " + Strings::tr("unit", "centimeters"));
    EXPECT_EQ(s(all().toShortName()), Strings::tr("unitShort", "centimeters"));

    // Up to nine fraction digits, grouped.
    all().tapInput();
    press(pad, "1");
    all().selectUnit(0, 15);  // inches
    all().selectUnit(1, 16);  // kilometers
    EXPECT_EQ(s(all().resultText()), german() ? "0,0000254" : "0.0000254");
    all().selectUnit(1, 27);  // picometers
    EXPECT_EQ(s(all().resultText()), german() ? "25.400.000.000" : "25,400,000,000");

    // A tap starts a new value at 0.
    all().tapInput();
    EXPECT_EQ(s(all().inputText()), "0");
    EXPECT_EQ(s(pad.displayText()), "0");
    EXPECT_EQ(s(all().resultText()), "0");
    all().touchOutside();
    EXPECT_FALSE(pad.isVisible());
}

TEST_F(UnitTest, EachCategoryKeepsItsPairAndTheToolReopensWhereItWasLeft) {
    open();
    all().selectCategory(UnitConversion::Length);
    all().selectUnit(0, 15);
    all().selectUnit(1, 4);
    all().selectCategory(UnitConversion::Weight);
    all().selectUnit(0, 9);
    all().selectUnit(1, 6);
    all().swapButton();
    EXPECT_EQ(all().from(), 6);
    EXPECT_EQ(all().to(), 9);
    all().selectCategory(UnitConversion::Length);
    EXPECT_EQ(all().from(), 15);
    EXPECT_EQ(all().to(), 4);
    all().selectCategory(UnitConversion::Temperature);  // never visited: the default pair, clamped
    EXPECT_EQ(all().from(), 2);
    all().tapInput();
    press(*all().numPad(), "100");
    all().selectUnit(0, 0);
    all().selectUnit(1, 1);
    EXPECT_EQ(s(all().resultText()), "212");

    tool->selectTab(1);
    EXPECT_EQ(t.settings.integerForKey(UnitMainViewController::kSelectedViewKey), 1);
    t.reloadSettings();
    open();
    EXPECT_EQ(tool->selectedTab(), 1);
    EXPECT_EQ(all().currentCategory(), UnitConversion::Temperature);
    EXPECT_EQ(s(all().inputText()), "100");
    EXPECT_EQ(s(all().resultText()), "212");
    // The input is shared: the favourites tab reads it when it appears.
    EXPECT_EQ(s(fav().inputText()), "100");
    all().selectCategory(UnitConversion::Weight);
    EXPECT_EQ(all().from(), 6);
    EXPECT_EQ(all().to(), 9);
}

TEST_F(UnitTest, CategoryWheelAndUnitWheels) {
    open();
    EXPECT_FALSE(all().showingCategories());
    EXPECT_EQ(all().categoryRows().size(), 17);
    all().viewCategory();
    EXPECT_TRUE(all().showingCategories());
    all().selectCategory(UnitConversion::FuelConsumption);
    // The result follows at once; the unit wheels are reloaded when they are shown again.
    EXPECT_EQ(s(all().categoryName()), Strings::tr("unit", "Fuel Consumption"));
    EXPECT_EQ(all().unitRows().size(), 16);
    EXPECT_EQ(all().from(), 2);
    all().viewUnits();
    EXPECT_FALSE(all().showingCategories());
    EXPECT_EQ(all().unitRows().size(), 7);
    // 0 km/l is no economy at all: no finite consumption, shown as a dash.
    all().selectUnit(1, 3);
    EXPECT_EQ(s(all().inputText()), "0");
    EXPECT_EQ(s(all().resultText()), "\u2014");
}

TEST_F(UnitTest, ShakeClearsOnlyWhileTheSettingIsOn) {
    t.settings.setString("kDefaultUseShakeToAllClear", "NO");
    open();
    all().tapInput();
    press(*all().numPad(), "42");
    EXPECT_FALSE(t.host.accelerometerRunning());
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(s(all().inputText()), "42");

    t.settings.setString("kDefaultUseShakeToAllClear", "YES");
    tool->viewWillDisappear();
    tool->viewWillAppear();
    ASSERT_TRUE(t.host.accelerometerRunning());
    t.host.sendAcceleration({3, 0, 0});
    EXPECT_EQ(s(all().inputText()), "0");
    EXPECT_EQ(s(all().numPad()->displayText()), "0");
    EXPECT_EQ(t.settings.stringForKey(Tab::kLastInputKey), "0");
    tool->viewWillDisappear();
    EXPECT_FALSE(t.host.accelerometerRunning());
}

TEST_F(UnitTest, ClosingThePadOnAnUnfinishedExpressionShowsWhatIsConverted) {
    open();  // circle to circle: the result reads as the input
    for (const char* keys : {"12+", "12x(", "7/0"}) {
        all().tapInput();
        press(*all().numPad(), keys);
        all().touchOutside();
        EXPECT_FALSE(all().numPad()->isVisible());
        // A division by zero converts to no finite number: a dash.
        EXPECT_EQ(s(all().resultText()), keys == std::string("7/0") ? "\u2014" : s(all().inputText()))
            << keys;
        EXPECT_EQ(t.settings.stringForKey(Tab::kLastInputKey), s(all().inputText())) << keys;
    }
}

TEST_F(UnitTest, FavouritesEditorListsCountsThenFavourites) {
    UnitFavoriteSetViewController list(t.ctx);
    const QVariantList rows = list.rows();
    ASSERT_EQ(rows.size(), 17);
    EXPECT_EQ(rows[0].toMap().value("detail").toString(), "16 / 5");
    EXPECT_EQ(rows[13].toMap().value("detail").toString(), "5 / 5");
    EXPECT_EQ(s(rows[13].toMap().value("name").toString()), Strings::tr("unit", "Temperature"));
    list.selectRow(UnitConversion::Length);
    EXPECT_EQ(t.host.screenStack.back(), "UnitFavoritesItemSetViewController");
    EXPECT_EQ(UnitFavoritesItemSetViewController::categoryFrom(t.host.visibleScreenRequest()),
              UnitConversion::Length);
}

TEST_F(UnitTest, ANewFavouriteIsTheLastRowAndRemovalsStopAtTwo) {
    open();
    tool->selectTab(1);
    fav().selectUnit(0, 4);  // "sign", the last of the five
    fav().selectUnit(1, 3);  // "radian"
    tool->viewWillDisappear();

    UnitFavoritesItemSetViewController angles(t.ctx, UnitConversion::Angle);
    EXPECT_TRUE(angles.rows()[2].toMap().value("checked").toBool());
    EXPECT_FALSE(angles.rows()[0].toMap().value("checked").toBool());
    angles.selectRow(0);  // "arcminute": appended after the five
    EXPECT_EQ(UnitFavorites::loadOrCreate(t.ctx.dataPath(UnitFavorites::kFileName)).list(0),
              (std::vector<int>{2, 3, 5, 11, 14, 0}));
    for (int unit : {14, 11, 5}) angles.selectRow(unit);  // down to circle, degree, arcminute
    EXPECT_EQ(angles.favorites().list(0), (std::vector<int>{2, 3, 0}));
    angles.selectRow(3);
    EXPECT_EQ(alertsWith(Strings::tr("unit", "There must be at least two units selected.")), 0);
    angles.selectRow(2);  // only two left: refused
    ASSERT_EQ(alertsWith(Strings::tr("unit", "There must be at least two units selected.")), 1);
    EXPECT_EQ(t.host.alerts.back().alert.title, Strings::tr("common", "Info"));
    EXPECT_EQ(t.host.alerts.back().alert.buttons, std::vector<std::string>{Strings::tr("common", "OK")});
    EXPECT_TRUE(angles.rows()[2].toMap().value("checked").toBool());
    EXPECT_EQ(UnitFavorites::loadOrCreate(t.ctx.dataPath(UnitFavorites::kFileName)).list(0),
              (std::vector<int>{2, 0}));

    // Back on the favourites tab: rows 4 and 3 are beyond the two left, so both go to the last.
    tool->viewWillAppear();
    ASSERT_EQ(fav().unitRows().size(), 2);
    EXPECT_EQ(s(fav().unitRows().at(1)), Strings::tr("unit", "arcminute"));
    EXPECT_EQ(fav().from(), 1);
    EXPECT_EQ(fav().to(), 1);
    EXPECT_EQ(fav().unitForRow(fav().from()), 0);
    EXPECT_EQ(stored(UnitConverterState::kFavoritesFileName).at(0), "1,1");

    UnitFavoriteSetViewController list(t.ctx);
    EXPECT_EQ(list.rows()[0].toMap().value("detail").toString(), "16 / 2");
}

TEST_F(UnitTest, DamagedFilesOpenASensibleScreen) {
    // Wrong types, a category out of range, rows far beyond the lists, an empty list and only
    // three lists.
    std::string state = "<array>";
    for (int k = 0; k < 17; ++k) state += "<string>999,-5</string>";
    writeRaw(UnitConverterState::kAllUnitsFileName, state + "<string>99,7</string></array>");
    writeRaw(UnitConverterState::kFavoritesFileName, "<dict><key>x</key><integer>1</integer></dict>");
    writeRaw(UnitFavorites::kFileName,
             "<array><array/><array><integer>0</integer><integer>0</integer></array>"
             "<array><integer>3</integer><integer>1</integer></array></array>");
    t.settings.setInteger(Tab::kLastInputKey, 5);  // not a string
    t.settings.setInteger(UnitMainViewController::kSelectedViewKey, 7);
    open();
    EXPECT_EQ(tool->selectedTab(), 1);
    EXPECT_EQ(all().currentCategory(), 0);
    EXPECT_EQ(all().from(), 15);  // the last angle
    EXPECT_EQ(all().to(), 0);
    EXPECT_EQ(s(all().inputText()), "0");
    EXPECT_EQ(s(all().resultText()), "0");
    EXPECT_EQ(fav().currentCategory(), 0);
    EXPECT_EQ(fav().unitRows().size(), 5);  // the empty list took the default
    EXPECT_EQ(stored(UnitConverterState::kFavoritesFileName).size(), 18u);
    fav().selectCategory(UnitConversion::Area);  // "0, 0": one unit, so the default list
    EXPECT_EQ(fav().unitRows().size(), 5);       // reloaded only when the wheels show again
    fav().viewCategory();
    fav().viewUnits();
    EXPECT_EQ(fav().unitRows().size(), 11);
    fav().selectCategory(UnitConversion::Bits);
    fav().viewCategory();
    fav().viewUnits();
    EXPECT_EQ(fav().unitRows().size(), 2);
    EXPECT_EQ(s(fav().unitRows().at(0)), Strings::tr("unit", "kilobytes"));
}

}  // namespace
}  // namespace pk
