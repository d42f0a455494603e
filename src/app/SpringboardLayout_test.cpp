#include "app/ST03Springboard.h"
#include "app/SpringboardLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace pk;

TEST(SpringboardLayout, ToolIndexByPoint) {
    struct Case {
        const char* style;
        double x, y;
        int icons;
        int expected;
    };
    const Case cases[] = {
        {"ST08", 1, 1, 40, 0},      {"ST08", 319, 419, 40, 19},  // bottom-right corner of page 0
        {"ST08", 81, 1, 40, 1},                                  // second column
        {"ST08", 1, 85, 40, 4},                                  // second row (pitch 84)
        {"ST08", 1, 84, 40, 0},                                  // still the first row
        {"ST08", 321, 1, 40, 20},                                // page 1 starts at x = 320
        {"ST08", 639, 419, 40, 39}, {"ST08", 319, 419, 7, 6},    // past the last icon: the last position
        {"ST08", 900, 300, 7, 6},   {"ST08", -30, -30, 7, 0},    // outside the grid: the first position
        {"ST08", 0, 170, 40, 8},                                 // on the left edge: first column of its row
        {"ST02", 1, 80, 40, 0},                                  // ST02 rows are 80 points apart
        {"ST02", 1, 81, 40, 4},     {"ST02", 319, 418, 40, 19},  // below the fifth row stays on the page
        {"ST04", 1, 85, 40, 0},                                  // ST04 rows are 85 points apart
        {"ST04", 1, 86, 40, 4},     {"ST01", 1, 168, 40, 4},    {"ST01", 1, 169, 40, 8},
    };
    for (const auto& c : cases) {
        SpringboardLayout layout(c.style);
        EXPECT_EQ(layout.toolIndexByPoint(c.x, c.y, c.icons), c.expected)
            << c.style << " (" << c.x << ", " << c.y << ") of " << c.icons;
    }
}

TEST(SpringboardLayout, GridPlacesPitchesAndPages) {
    SpringboardLayout grid("ST08");
    EXPECT_EQ(grid.pageCount(0), 1);
    EXPECT_EQ(grid.pageCount(20), 1);
    EXPECT_EQ(grid.pageCount(21), 2);
    EXPECT_EQ(grid.pageCount(40), 2);
    EXPECT_EQ(grid.pageCount(41), 3);
    // Icon 20 is at column 0, row 0 of the second page.
    const LayoutRect first = grid.iconFrame(0), twentyFirst = grid.iconFrame(20);
    EXPECT_DOUBLE_EQ(twentyFirst.x - first.x, 320);
    EXPECT_DOUBLE_EQ(twentyFirst.y, first.y);
    EXPECT_DOUBLE_EQ(grid.iconFrame(1).x - first.x, 79);
    EXPECT_DOUBLE_EQ(grid.iconFrame(4).y - first.y, 84);
    EXPECT_DOUBLE_EQ(first.width, 64);
    EXPECT_DOUBLE_EQ(first.height, 64);
    // Every icon of a full page lies within the page and the area.
    for (int i = 0; i < 20; ++i) {
        const LayoutRect r = grid.iconFrame(i);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 320);
        EXPECT_LE(grid.labelFrame(i).y + grid.labelFrame(i).height, SpringboardLayout::kAreaHeight);
        // The centre of each place maps back to the place.
        EXPECT_EQ(grid.toolIndexByPoint(r.centerX(), r.centerY(), 20), i);
    }

    struct Style {
        const char* name;
        double pitch, w, h;
    } styles[] = {{"ST02", 80, 75, 74}, {"ST04", 85, 79, 87}, {"ST07", 84, 64, 64}};
    for (const auto& s : styles) {
        SpringboardLayout l(s.name);
        EXPECT_DOUBLE_EQ(l.iconFrame(4).y - l.iconFrame(0).y, s.pitch) << s.name;
        EXPECT_DOUBLE_EQ(l.iconFrame(0).width, s.w) << s.name;
        EXPECT_DOUBLE_EQ(l.iconFrame(0).height, s.h) << s.name;
        EXPECT_TRUE(l.editingAvailable());
    }
}

// A taller area holds a row more for each whole pitch beyond 419 points; the icons keep their
// order, fill the rows of a page before the next, and stay within the area.
TEST(SpringboardLayout, TallerAreasHoldMoreRows) {
    struct Case {
        const char* style;
        double height;
        int rows;
    } cases[] = {{"ST08", 419, 5}, {"ST08", 502.9, 5}, {"ST08", 503, 6}, {"ST08", 706, 8},   {"ST02", 706, 8},
                 {"ST04", 706, 8}, {"ST08", 100, 5},   {"ST06", 706, 5}, {"ST08", 1e300, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.height));
        SpringboardLayout l(c.style);
        l.setAreaHeight(c.height);
        EXPECT_EQ(l.rows(), c.rows);
        if (l.fixedPlaces()) {
            EXPECT_EQ(l.iconsPerPage(), 16);
            continue;
        }
        const int perPage = 4 * c.rows;
        EXPECT_EQ(l.iconsPerPage(), perPage);
        EXPECT_EQ(l.pageCount(perPage), 1);
        EXPECT_EQ(l.pageCount(perPage + 1), 2);
        EXPECT_DOUBLE_EQ(l.iconFrame(perPage).x - l.iconFrame(0).x, 320);
        for (int i = 0; i < 2 * perPage; ++i) {
            const LayoutRect r = l.iconFrame(i);
            EXPECT_EQ(l.pageOf(i), i / perPage);
            EXPECT_EQ(l.toolIndexByPoint(r.centerX(), r.centerY(), 2 * perPage), i);
            if (c.height > 419 && c.height < 1000)
                EXPECT_LE(l.labelFrame(i).y + l.labelFrame(i).height, c.height);
        }
    }
}

TEST(SpringboardLayout, ST06HasSixteenFixedPlacesAndNoEditing) {
    SpringboardLayout l("ST06");
    EXPECT_FALSE(l.editingAvailable());
    EXPECT_EQ(l.pageCount(16), 1);
    EXPECT_EQ(l.pageCount(17), 2);
    EXPECT_EQ(l.iconFrame(0), (LayoutRect{10, 67, 64, 64}));
    EXPECT_EQ(l.iconFrame(15), (LayoutRect{149, 342, 64, 64}));
    EXPECT_EQ(l.iconFrame(16), (LayoutRect{330, 67, 64, 64}));
    EXPECT_EQ(l.iconFrame(21), (LayoutRect{320 + 85, 109, 64, 64}));
    // Neighbouring names never touch: every pair of labels whose rows overlap keeps a gap.
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            const LayoutRect la = l.labelFrame(a), lb = l.labelFrame(b);
            if (a == b || la.x >= lb.x || la.y + la.height <= lb.y || lb.y + lb.height <= la.y) continue;
            EXPECT_GE(lb.x - (la.x + la.width), 3) << a << " " << b;
        }
}

TEST(SpringboardLayout, PageTurnsAtTheEdges) {
    struct Case {
        double x;
        int page, pages;
        std::optional<int> turn;
    };
    const Case cases[] = {
        {301, 0, 2, 1},
        {300, 0, 2, std::nullopt},
        {310, 0, 1, std::nullopt},  // last page
        {339, 1, 2, 0},
        {340, 1, 2, std::nullopt},
        {630, 1, 3, std::nullopt},  // from a later page the drag never turns forward
        {645, 2, 3, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpringboardLayout::pageTurn(c.x, c.page, c.pages), c.turn) << c.x << " on page " << c.page;
}

namespace {
std::vector<ToolEntry> shownTools(std::initializer_list<std::int64_t> ids) {
    std::vector<ToolEntry> out;
    for (auto id : ids)
        out.push_back(
            ToolEntry{id, id == 14 ? "Site" : ToolRegistry::defaultName(id).value_or("?"), "YES", {}});
    return out;
}
}  // namespace

TEST(ST03Springboard, PagesTagsAndWebApps) {
    // Without user web apps: the two designed pages and the special page.
    ST03Springboard plain(ToolRegistry::defaultRegistry(false));
    EXPECT_EQ(plain.pageCount(), 3);
    EXPECT_EQ(plain.specialSlotsUsed(), 3);
    int designed = 0;
    for (const auto& item : plain.items()) {
        if (item.kind != ST03Item::Kind::Designed) continue;
        ++designed;
        EXPECT_EQ(ST03Springboard::toolIdForTag(item.tag), item.toolId);
        EXPECT_EQ(item.labelTag, item.toolId >= 10000 ? item.toolId + 1000 : 200 + item.toolId);
        EXPECT_LT(item.page, 2);
    }
    EXPECT_EQ(designed, 28);

    // A hidden tool's designed place shows nothing; Mirror alone sits in the first place.
    auto tools = shownTools({0, 21, 14, 14});
    ST03Springboard sb(tools);
    EXPECT_EQ(sb.specialSlotsUsed(), 1);
    EXPECT_EQ(sb.webApps().size(), 2u);
    EXPECT_EQ(sb.webAppRegistryIndexes(), (std::vector<int>{2, 3}));
    EXPECT_EQ(sb.pageCount(), 3);
    std::map<std::int64_t, const ST03Item*> designedById;
    const ST03Item* mirror = nullptr;
    std::vector<const ST03Item*> webApps;
    for (const auto& item : sb.items()) {
        if (item.kind == ST03Item::Kind::Designed) designedById[item.toolId] = &item;
        if (item.kind == ST03Item::Kind::Special) mirror = &item;
        if (item.kind == ST03Item::Kind::WebApp) webApps.push_back(&item);
    }
    EXPECT_TRUE(designedById[0]->visible);
    EXPECT_FALSE(designedById[5]->visible);
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->tag, 21);
    EXPECT_LT(mirror->icon.y, 100);  // first row: placed higher
    ASSERT_EQ(webApps.size(), 2u);
    EXPECT_EQ(webApps[0]->tag, 22000);
    EXPECT_EQ(webApps[1]->tag, 22001);

    // 3 special places + 10 web apps need a second special page.
    auto many = shownTools({20, 10100, 14, 14, 14, 14, 14, 14, 14, 14, 14});
    EXPECT_EQ(ST03Springboard(many).pageCount(), 3);  // 3 + 9 = 12 places
    many.push_back(many.back());
    EXPECT_EQ(ST03Springboard(many).pageCount(), 4);
}
