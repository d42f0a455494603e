// The springboard of the main controller, headless: pages and places, the long press, dragging
// across pages, deleting, the ST06 and ST03 themes, and what reaches "toolsconf.db".
#include "app/ui/PocketkitAppDelegate.h"

#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

using namespace pk;

namespace {

struct SpringboardTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<PocketkitAppDelegate> delegate;

    void SetUp() override {
        ScreenCatalog::clear();
        for (const char* s :
             {"CurrencyMainViewController", "LoanCalculatorViewController", "DateCalcMainViewController",
              "WebAppViewController", "SettingsViewController", "RulerViewController"})
            ScreenCatalog::registerScreen(s, s);
        // A registry that is past every upgrade, so that loading it adds nothing.
        for (const char* key : {RegistryKeys::V1_3_0Loaded, RegistryKeys::V1_3_3Loaded,
                                RegistryKeys::V1_4_0MenuLoaded, RegistryKeys::V1_7_5MenuLoaded})
            t.settings.setBool(key, true);
        t.settings.setString("kUpdateInfoV1_7_2Noticed", "YES");
    }
    void TearDown() override { ScreenCatalog::clear(); }

    ToolRegistry fileRegistry() { return ToolRegistry(t.paths.dataPath("toolsconf.db"), t.settings); }
    std::vector<ToolEntry> file() { return fileRegistry().readFile().value(); }

    // `shown` tools from the default list, then every other default entry hidden.
    void writeRegistry(size_t shown) {
        auto list = ToolRegistry::defaultRegistry(false);
        for (size_t i = 0; i < list.size(); ++i) list[i].enabled = i < shown ? "YES" : "NO";
        // A hidden user web app that must survive every save.
        list.insert(list.begin() + 1,
                    ToolEntry{14, "Hidden site", "NO", std::string("https://example.org/")});
        fileRegistry().writeFile(list);
    }

    MainViewController& launch(const std::string& theme = "ST08") {
        delegate = std::make_unique<PocketkitAppDelegate>(t.ctx);
        delegate->applicationDidFinishLaunching();
        auto& main = *delegate->mainViewController();
        main.viewDidAppear();
        if (theme != "ST08") {
            SpringboardTheme::chooseTheme(ThemeChoice::fromSettings(t.settings), theme).store(t.settings);
            main.buildSpringBoardView();
        }
        return main;
    }

    // Long press on the icon at `position` until editing mode starts.
    static void longPress(MainViewController& main, test::TestContext& t, int position) {
        main.touchDown(main.buttonIdAt(position));
        t.host.advance(1.5);
    }

    static std::vector<std::int64_t> ids(const std::vector<ToolEntry>& list, bool shownOnly) {
        std::vector<std::int64_t> out;
        for (const auto& e : list)
            if (!shownOnly || e.isEnabled()) out.push_back(e.toolId);
        return out;
    }
};

}  // namespace

TEST_F(SpringboardTest, TwentyToolsFitOnePageTwentyOneNeedTwo) {
    writeRegistry(20);
    auto& main = launch();
    EXPECT_EQ(main.pageCount(), 1);
    EXPECT_FALSE(main.pageIndicatorVisible());
    EXPECT_EQ(main.buttonModel()->count(), 20);

    writeRegistry(21);
    main.loadToolsconf();
    main.buildSpringBoardView();
    EXPECT_EQ(main.pageCount(), 2);
    EXPECT_TRUE(main.pageIndicatorVisible());
    EXPECT_DOUBLE_EQ(main.contentWidth(), 640);
    const auto* first = main.buttonModel()->find(main.buttonIdAt(0));
    const auto* last = main.buttonModel()->find(main.buttonIdAt(20));
    ASSERT_TRUE(first && last);
    EXPECT_DOUBLE_EQ(last->x, first->x + 320);  // column 0 of page 2
    EXPECT_DOUBLE_EQ(last->y, first->y);        // row 0
    EXPECT_EQ(last->page, 1);
    EXPECT_EQ(last->icon, "Images/STheme08/bt_ST08_" +
                              QString::fromStdString(ToolRegistry::iconName(last->toolId)) + ".png");
}

// A taller area takes more rows per page: the pages follow, the stored order does not change, and
// the icon that led the page on screen is still on the page shown; back at 419 points the 4 x 5
// grid returns.
TEST_F(SpringboardTest, TallerAreaFitsMoreRowsAndKeepsTheStoredOrder) {
    writeRegistry(40);
    auto& main = launch();
    ASSERT_EQ(main.pageCount(), 2);
    const auto before = file();
    main.pageControlValueChanged(1);
    ASSERT_EQ(main.currentPage(), 1);
    const int leading = main.buttonIdAt(20);

    const int icons = main.buttonModel()->count();
    main.setAreaHeight(706);  // 8 rows of 84 points
    EXPECT_EQ(main.rowsPerPage(), 8);
    EXPECT_EQ(main.pageCount(), (icons - 1) / 32 + 1);
    const auto* icon = main.buttonModel()->find(leading);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->page, 0);
    EXPECT_DOUBLE_EQ(icon->y, main.buttonModel()->find(main.buttonIdAt(0))->y + 5 * 84);
    EXPECT_EQ(main.currentPage(), 0);
    EXPECT_EQ(ids(file(), false), ids(before, false));

    main.setAreaHeight(SpringboardLayout::kAreaHeight);
    EXPECT_EQ(main.rowsPerPage(), 5);
    EXPECT_EQ(main.buttonModel()->find(leading)->page, 1);
    // A springboard built again (a theme chosen) keeps the taller area's rows.
    main.setAreaHeight(706);
    main.buildSpringBoardView();
    EXPECT_EQ(main.rowsPerPage(), 8);
}

// At start the view may take only the page on screen as rows; the other pages' buttons join at
// the end, each with the state it reached while held back.
TEST_F(SpringboardTest, RowsHeldToThePageOnScreenJoinLater) {
    writeRegistry(22);
    auto& main = launch();
    SpringboardButtonModel& model = *main.buttonModel();
    ASSERT_EQ(model.rowCount(), 22);
    const int onSecond = main.buttonIdAt(21);

    model.showOnlyPage(0);
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.count(), 22);
    model.update(onSecond, [](SpringboardButton& b) { b.badge = true; });  // held: no row to change
    model.remove(main.buttonIdAt(20));
    EXPECT_EQ(model.rowCount(), 20);
    EXPECT_EQ(model.count(), 21);
    // A taller area while held: the first page takes every button, then the 4 x 5 grid again.
    main.setAreaHeight(706);
    EXPECT_EQ(model.rowCount(), 21);
    main.setAreaHeight(SpringboardLayout::kAreaHeight);
    EXPECT_EQ(model.rowCount(), 20);

    model.showAllPages();
    ASSERT_EQ(model.rowCount(), 21);
    const QModelIndex last = model.index(20);
    EXPECT_EQ(model.data(last, SpringboardButtonModel::IdRole).toInt(), onSecond);
    EXPECT_TRUE(model.data(last, SpringboardButtonModel::BadgeRole).toBool());
    EXPECT_EQ(model.data(model.index(0), SpringboardButtonModel::IdRole).toInt(), main.buttonIdAt(0));
}

TEST_F(SpringboardTest, ShortPressOpensTheToolLongPressEntersEditingMode) {
    writeRegistry(20);
    auto& main = launch();
    const int currency = main.indexForToolID(ToolIds::Currency);
    main.touchDown(main.buttonIdAt(currency));
    t.host.advance(1.4);
    EXPECT_TRUE(main.longPressPending());
    main.touchUpInside(main.buttonIdAt(currency));
    EXPECT_FALSE(main.longPressPending());
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"CurrencyMainViewController"});
    t.host.advance(1);
    EXPECT_FALSE(main.isLayoutEditingMode());

    t.host.screenStack.clear();
    main.viewDidAppear();
    const int held = main.buttonIdAt(3);
    longPress(main, t, 3);
    ASSERT_TRUE(main.isLayoutEditingMode());
    EXPECT_EQ(main.rightButtonTitle(), "Done");
    EXPECT_EQ(main.draggedButton(), held);
    for (const auto& b : main.buttonModel()->buttons()) {
        EXPECT_TRUE(b.badge);
        EXPECT_EQ(b.wiggling, b.id != held);
        EXPECT_EQ(b.dragging, b.id == held);
    }
    // Touch-up outside before the time is up cancels the long press.
    main.exitEditingMode();
    main.touchDown(main.buttonIdAt(0));
    main.touchUpOutside(main.buttonIdAt(0));
    t.host.advance(2);
    EXPECT_FALSE(main.isLayoutEditingMode());
}

TEST_F(SpringboardTest, TapInEditingModeEndsTheDragAndOpensNothing) {
    writeRegistry(20);
    auto& main = launch();
    const int held = main.buttonIdAt(2);
    longPress(main, t, 2);
    main.touchUpInside(held);
    EXPECT_TRUE(t.host.screenStack.empty());
    EXPECT_EQ(main.draggedButton(), -1);
    EXPECT_TRUE(main.buttonModel()->find(held)->wiggling);
    // Another icon can be picked up and Done leaves editing mode.
    main.touchDown(main.buttonIdAt(5));
    EXPECT_EQ(main.draggedButton(), main.buttonIdAt(5));
    main.touchCancelled(main.buttonIdAt(5));
    main.rightButton();
    EXPECT_FALSE(main.isLayoutEditingMode());
    EXPECT_EQ(main.rightButtonTitle(), "Settings");
    for (const auto& b : main.buttonModel()->buttons()) EXPECT_FALSE(b.badge || b.wiggling || b.dragging);
    main.rightButton();
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"SettingsViewController"});
}

TEST_F(SpringboardTest, DragReordersSavesAtOnceAndTurnsPagesAtTheEdges) {
    writeRegistry(25);
    auto& main = launch();
    const auto before = main.registry().toolsconf();
    const int held = main.buttonIdAt(0);
    longPress(main, t, 0);

    // Over the third place of the first row: the icon moves there and the file follows.
    main.touchMoved(held, 200, 30);
    EXPECT_EQ(main.positionOfButton(held), 2);
    EXPECT_EQ(main.registry().toolsconf()[2].toolId, before[0].toolId);
    auto shownOnDisk = ids(file(), true);
    EXPECT_EQ(shownOnDisk[2], before[0].toolId);
    EXPECT_EQ(shownOnDisk[0], before[1].toolId);
    // The icon under the finger follows it; the others are at their places.
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(held)->x + 32, 200);
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(0))->x, main.layout().iconFrame(0).x);

    // Near the right edge of the first page: the page turns and the icon stays where it was.
    main.touchMoved(held, 310, 30);
    EXPECT_EQ(main.currentPage(), 1);
    EXPECT_EQ(main.positionOfButton(held), 2);
    t.host.advance(0.5);
    // On the second page, over its second place: position 21.
    main.touchMoved(held, 320 + 100, 30);
    EXPECT_EQ(main.positionOfButton(held), 21);
    EXPECT_EQ(ids(file(), true)[21], before[0].toolId);
    // Back near the left edge of the second page: the page turns back.
    main.touchMoved(held, 330, 200);
    EXPECT_EQ(main.currentPage(), 0);
    main.touchUpInside(held);
    main.exitEditingMode();

    // Hidden entries (the hidden web app among them) are all still in the file.
    const auto disk = file();
    EXPECT_EQ(disk.size(), ToolRegistry::defaultRegistry(false).size() + 1);
    EXPECT_EQ(disk[1].name, "Hidden site");
    EXPECT_EQ(ids(disk, true), ids(main.registry().toolsconf(), false));
}

TEST_F(SpringboardTest, DeleteConfirmedRemovesTheEntryAndKeepsHiddenOnes) {
    writeRegistry(21);
    auto& main = launch();
    const auto sizeBefore = file().size();
    longPress(main, t, 0);
    main.touchUpInside(main.draggedButton());
    const int loanButton = main.buttonIdAt(main.indexForToolID(ToolIds::Loan));

    main.deleteTool(loanButton);
    ASSERT_EQ(t.host.sheets.size(), 1u);
    EXPECT_EQ(t.host.sheets[0].sheet.title, "Delete “Loan”");
    EXPECT_EQ(t.host.sheets[0].sheet.destructiveButton, "Delete");
    EXPECT_EQ(t.host.sheets[0].sheet.cancelButton, "Cancel");
    t.host.pressSheetButton("Cancel");
    EXPECT_EQ(file().size(), sizeBefore);
    EXPECT_NE(main.indexForToolID(ToolIds::Loan), -1);

    main.deleteTool(loanButton);
    t.host.pressSheetButton("Delete");
    EXPECT_EQ(main.indexForToolID(ToolIds::Loan), -1);
    EXPECT_EQ(main.buttonModel()->count(), 20);
    EXPECT_EQ(main.pageCount(), 1);  // 20 icons left
    const auto disk = file();
    EXPECT_EQ(disk.size(), sizeBefore - 1);
    for (const auto& e : disk) EXPECT_NE(e.toolId, ToolIds::Loan);
    EXPECT_EQ(disk[1].name, "Hidden site");
    EXPECT_EQ(ids(disk, false).size() - ids(disk, true).size(), sizeBefore - 21);  // every hidden entry kept
    // The places are closed up.
    for (int i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(i))->x, main.layout().iconFrame(i).x);
}

TEST_F(SpringboardTest, ResigningActiveLeavesEditingModeAndSaves) {
    writeRegistry(10);
    auto& main = launch();
    const int held = main.buttonIdAt(0);
    longPress(main, t, 0);
    main.touchMoved(held, 280, 100);  // place 7
    delegate->applicationWillResignActive();
    EXPECT_FALSE(main.isLayoutEditingMode());
    EXPECT_EQ(main.positionOfButton(held), 7);
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(held)->x, main.layout().iconFrame(7).x);
    EXPECT_EQ(ids(file(), true), ids(main.registry().toolsconf(), false));
}

TEST_F(SpringboardTest, ST06HasFixedPlacesAndNoEditingMode) {
    writeRegistry(18);
    auto& main = launch("ST06");
    EXPECT_EQ(main.pageCount(), 2);
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(0))->x, 10);
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(0))->y, 67);
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(16))->x, 330);
    EXPECT_TRUE(main.darkLabels());
    EXPECT_TRUE(main.darkInfoButton());
    main.touchDown(main.buttonIdAt(0));
    t.host.advance(3);
    EXPECT_FALSE(main.isLayoutEditingMode());
    main.touchUpInside(main.buttonIdAt(0));  // still opens its tool
    EXPECT_EQ(main.currentToolID(), main.registry().toolsconf()[0].toolId);
}

TEST_F(SpringboardTest, ST03DesignedPagesAndWebApps) {
    writeRegistry(31);
    auto& main = launch("ST03");
    EXPECT_TRUE(main.designedPages());
    EXPECT_EQ(main.pageCount(), 3);  // no user web apps
    EXPECT_EQ(main.buttonModel()->count(), 0);
    EXPECT_EQ(main.backgroundPicture(), "bg_ST03.png");
    EXPECT_EQ(main.logoPicture(), "ST03_Pocketkit.png");
    main.designedButtonTapped(100 + ToolIds::Loan);
    EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"LoanCalculatorViewController"});

    // Two user web apps: the second one opens with its own entry.
    auto list = file();
    list.push_back(ToolEntry{14, "First", "YES", std::string("https://one.example/")});
    list.push_back(ToolEntry{14, "Second", "YES", std::string("https://two.example/")});
    fileRegistry().writeFile(list);
    t.host.screenStack.clear();
    main.enterSettings();
    main.viewDidAppear();  // back from Settings: rebuilt
    EXPECT_EQ(main.webAppsArray.size(), 2u);
    EXPECT_EQ(main.pageCount(), 3);  // 3 special places + 2 web apps
    main.webAppSelected(22001);
    EXPECT_EQ(main.currentToolID(), ToolIds::WebApp);
    EXPECT_EQ(main.getToolName(), "Second");
    EXPECT_EQ(t.host.screenStack.back(), "WebAppViewController");
}

TEST_F(SpringboardTest, ThemeChangedInSettingsReachesTheSpringboardOnReturn) {
    writeRegistry(12);
    auto& main = launch();
    EXPECT_EQ(main.springboardStyleName(), "ST08");
    main.enterSettings();
    SpringboardTheme::chooseTheme(ThemeChoice::fromSettings(t.settings), "ST02").store(t.settings);
    auto list = file();
    list[0].name = "Wake";
    fileRegistry().writeFile(list);
    main.viewDidAppear();
    EXPECT_EQ(main.springboardStyleName(), "ST02");
    EXPECT_EQ(main.backgroundPicture(), "Images/STheme02/bg_ST02.png");
    EXPECT_EQ(main.logoPicture(), "Images/STheme02/ST02_Pocketkit.png");
    EXPECT_EQ(main.buttonModel()->find(main.buttonIdAt(0))->name, "Wake");
    EXPECT_DOUBLE_EQ(main.buttonModel()->find(main.buttonIdAt(0))->width, 75);
}

TEST_F(SpringboardTest, ToolWithoutAPictureStillWorks) {
    fileRegistry().writeFile({ToolEntry{500, "Odd", "YES", {}}, ToolEntry{5, "Loan", "YES", {}}});
    auto& main = launch();
    ASSERT_EQ(main.buttonModel()->count(), 2);
    EXPECT_TRUE(main.buttonModel()->find(main.buttonIdAt(0))->icon.isEmpty());
    main.touchUpInside(main.buttonIdAt(0));  // opens nothing
    EXPECT_TRUE(t.host.screenStack.empty());
    longPress(main, t, 0);
    main.touchMoved(main.buttonIdAt(0), 100, 30);
    EXPECT_EQ(ids(file(), true), (std::vector<std::int64_t>{5, 500}));
}
